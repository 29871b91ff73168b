/*
 * Shows the pattern and the running counts of a search, with a button that passes a click to the
 * model. The constructor builds the widgets and their layout, while captions, counts, pointers and
 * the picture's size are taken from the model at each Sync. The picture box points straight into
 * the model, so the model must outlive the view.
 */
#include "qt/sh_prog_view.h"

#include "app/program.h"
#include "lookup/sh_prog.h"
#include "qt/picture_box.h"
#include "qt/widgets.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace wendra::qt {

namespace {
Qt::CursorShape CursorOf(Pointer p) {
    switch (p) {
    case Pointer::Hourglass: return Qt::WaitCursor;
    case Pointer::Hand: return Qt::PointingHandCursor;
    case Pointer::Normal: break;
    }
    return Qt::ArrowCursor;
}
} // namespace

ShProgView::ShProgView(ShProg& model, QtWindowHost& host) : ModelView(model, host), prog_(model) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Pattern = new PictureBox(&model.Pattern.Pic, host.Prog().PixelSize, this);
    ReadCaption = new QLabel(this);
    Gelezen = new QLabel(this);
    MatchedCaption = new QLabel(this);
    Geselecteerd = new QLabel(this);
    for (QLabel* l : {Gelezen, Geselecteerd}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Room for seven digits is reserved so that the layout stays still while the counts grow.
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
    }
    SelBreak = new QPushButton(this);
    connect(SelBreak, &QPushButton::clicked, this, [this] { Dispatch([this] { prog_.SelBreakClick(); }); });
    auto* counts = new QGridLayout;
    counts->addWidget(ReadCaption, 0, 0);
    counts->addWidget(Gelezen, 0, 1);
    counts->addWidget(MatchedCaption, 1, 0);
    counts->addWidget(Geselecteerd, 1, 1);
    counts->addWidget(SelBreak, 0, 2, 2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Pattern);
    layout->addLayout(counts);
    PlaceFromModel();
}

void ShProgView::Sync() {
    setWindowTitle(Q(prog_.Caption));
    Mirror(prog_.ReadCaption, ReadCaption);
    Mirror(prog_.Gelezen, Gelezen);
    Mirror(prog_.MatchedCaption, MatchedCaption);
    Mirror(prog_.Geselecteerd, Geselecteerd);
    Mirror(prog_.SelBreak, SelBreak);
    setCursor(CursorOf(prog_.WindowPointer));
    // The button gets a pointer of its own; without one it would inherit the window's, such as the
    // hourglass.
    SelBreak->setCursor(CursorOf(prog_.BreakPointer));
    // The picture may have changed size since the last Sync, so the box is fitted before it is
    // repainted.
    Pattern->FitToPicture();
    Pattern->update();
}

} // namespace wendra::qt
