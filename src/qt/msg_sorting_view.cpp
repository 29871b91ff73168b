#include "qt/msg_sorting_view.h"

#include "data/msg_sorting.h"
#include "qt/widgets.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace wendra::qt {

MsgSortingView::MsgSortingView(MsgSorting& model, QtWindowHost& host) : ModelView(model, host), sorting_(model) {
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
}

void MsgSortingView::Sync() {
    setWindowTitle(Q(sorting_.Caption));
    Mirror(sorting_.Progress, Progress);
    Mirror(sorting_.Tekst, Tekst);
    Mirror(sorting_.lblPer, lblPer);
}

} // namespace wendra::qt
