/*
 * Shows how far a sort has come and limits how often the widgets are refreshed. Sync either
 * mirrors the model at once or leaves that to a single-shot timer, and both paths end in
 * MirrorNow, which restarts the clock they are measured by.
 */
#include "qt/msg_sorting_view.h"

#include "data/msg_sorting.h"
#include "qt/widgets.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace wendra::qt {

MsgSortingView::MsgSortingView(MsgSorting& model, QtWindowHost& host) : ModelView(model, host), sorting_(model) {
    // Customised hints replace the default ones, so only a title is asked for and no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Progress = new QProgressBar(this);
    Progress->setTextVisible(false);
    Tekst = new QLabel(this);
    lblPer = new QLabel(this);
    lblPer->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Progress);
    layout->addWidget(Tekst);
    layout->addWidget(lblPer);
    setMinimumWidth(360);
    pending_ = new QTimer(this);
    pending_->setSingleShot(true);
    connect(pending_, &QTimer::timeout, this, [this] { MirrorNow(); });
}

void MsgSortingView::Sync() {
    const bool newPhase = Q(sorting_.Tekst.Caption) != phase_;
    // An unchanged text 5 ms after the last refresh has to wait; a new text is shown at once. An
    // invalid clock means that nothing was mirrored yet.
    if (newPhase || !sinceMirror_.isValid() || sinceMirror_.elapsed() >= kFrameMs) {
        MirrorNow();
    } else if (!pending_->isActive()) {
        // A timer that already runs is left alone, as it will show whatever the model holds when
        // it fires.
        pending_->start(kFrameMs);
    }
}

void MsgSortingView::MirrorNow() {
    pending_->stop();
    // A frame still pending when the creation ended: the model is gone, the view waits to be deleted.
    if (Detached()) return;
    sinceMirror_.start();
    phase_ = Q(sorting_.Tekst.Caption);
    setWindowTitle(Q(sorting_.Caption));
    qt::Mirror(sorting_.Progress, Progress);
    qt::Mirror(sorting_.Tekst, Tekst);
    qt::Mirror(sorting_.lblPer, lblPer);
}

} // namespace wendra::qt
