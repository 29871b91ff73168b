#pragma once
// The view of the sort progress window.

#include "qt/window_host.h"

#include <QElapsedTimer>
#include <QString>

class QLabel;
class QProgressBar;
class QTimer;

namespace wendra {
class MsgSorting;
}

namespace wendra::qt {

class MsgSortingView : public ModelView {
public:
    MsgSortingView(MsgSorting& model, QtWindowHost& host);
    void Sync() override;

    QProgressBar* Progress;
    QLabel* Tekst;
    QLabel* lblPer;

private:
    // Mirrors the model at once.
    void MirrorNow();

    MsgSorting& sorting_;
    // The model changes after every record; the widgets follow at most every kFrameMs, which
    // is as often as a screen can show it, and the last change is mirrored by the timer.
    static constexpr int kFrameMs = 20;
    QElapsedTimer sinceMirror_;
    QTimer* pending_;
    QString phase_;
};

} // namespace wendra::qt
