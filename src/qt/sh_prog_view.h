#pragma once
// The view of the pattern search's progress window.

#include "qt/window_host.h"

class QLabel;
class QPushButton;

namespace wendra {
class ShProg;
}

namespace wendra::qt {

class PictureBox;

class ShProgView : public ModelView {
public:
    ShProgView(ShProg& model, QtWindowHost& host);
    void Sync() override;

    PictureBox* Pattern;
    QLabel* ReadCaption;
    QLabel* Gelezen;
    QLabel* MatchedCaption;
    QLabel* Geselecteerd;
    QPushButton* SelBreak;

private:
    ShProg& prog_;
};

} // namespace wendra::qt
