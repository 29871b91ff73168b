#pragma once
// The view of the sort progress window.

#include "qt/window_host.h"

class QLabel;
class QProgressBar;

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
    MsgSorting& sorting_;
};

} // namespace wendra::qt
