#include "qt/course_form_view.h"

#include "app/program.h"
#include "browse/course_form.h"
#include "qt/frame_layout.h"
#include "qt/picture_box.h"
#include "qt/widgets.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace wendra::qt {

CourseFormView::CourseFormView(CourseForm& model, QtWindowHost& host) : ModelView(model, host), course_(model) {
    LeesVenster = new PictureBox(&model.LeesVenster.Pic, host.Prog().PixelSize, this);
    LeesVenster->FollowSize(240, 160, [this](int w, int h) {
        width_ = w;
        height_ = h;
        resized_->start();
    });
    resized_ = new QTimer(this);
    resized_->setSingleShot(true);
    resized_->setInterval(120);
    connect(resized_, &QTimer::timeout, this, [this] { Dispatch([this] { course_.Resize(width_, height_); }); });
    Contents = new QListWidget(this);
    Contents->setMaximumWidth(220);
    connect(Contents, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const int row = Contents->row(item);
        Dispatch([this, row] { course_.ContentsDblClick(row); });
    });
    CloseDoc = new QPushButton(this);
    LPage = new QPushButton(this);
    PPage = new QPushButton(this);
    NPage = new QPushButton(this);
    FPage = new QPushButton(this);
    connect(CloseDoc, &QPushButton::clicked, this, [this] { Host().CloseRequested(Model()); });
    connect(LPage, &QPushButton::clicked, this, [this] { Dispatch([this] { course_.LPageClick(); }); });
    connect(PPage, &QPushButton::clicked, this, [this] { Dispatch([this] { course_.PPageClick(); }); });
    connect(NPage, &QPushButton::clicked, this, [this] { Dispatch([this] { course_.NPageClick(); }); });
    connect(FPage, &QPushButton::clicked, this, [this] { Dispatch([this] { course_.FPageClick(); }); });
    PageNum = new QLabel(this);
    Label2 = new QLabel(this);
    CLabel = new QLabel(this);
    auto* pageRow = new QHBoxLayout;
    pageRow->addWidget(Label2);
    pageRow->addWidget(PageNum, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {FPage, PPage, NPage, LPage}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(CloseDoc);
    auto* body = new QHBoxLayout;
    body->addLayout(Column({CLabel, {Contents, 1}, pageRow}));
    body->addLayout(Column({{LeesVenster, 1}, buttons}), 1);
    BuildFrame(*this, {.Body = body});
    resize(880, 600); // room for a page of some length, unless the window has a size of its own
    PlaceFromModel();
}

void CourseFormView::keyPressEvent(QKeyEvent* event) {
    // The reading keys: PageDown and PageUp turn the pages, Home and End go to the first and
    // last one, Escape closes the window.
    switch (event->key()) {
    case Qt::Key_PageDown: Dispatch([this] { course_.NPageClick(); }); return;
    case Qt::Key_PageUp: Dispatch([this] { course_.PPageClick(); }); return;
    case Qt::Key_Home: Dispatch([this] { course_.FPageClick(); }); return;
    case Qt::Key_End: Dispatch([this] { course_.LPageClick(); }); return;
    case Qt::Key_Escape: Host().CloseRequested(Model()); return;
    default: break;
    }
    ModelView::keyPressEvent(event);
}

void CourseFormView::Sync() {
    setWindowTitle(Q(course_.Caption));
    Mirror(course_.Contents, Contents);
    Mirror(course_.CloseDoc, CloseDoc);
    Mirror(course_.LPage, LPage);
    Mirror(course_.PPage, PPage);
    Mirror(course_.NPage, NPage);
    Mirror(course_.FPage, FPage);
    Mirror(course_.PageNum, PageNum);
    Mirror(course_.Label2, Label2);
    Mirror(course_.CLabel, CLabel);
    LeesVenster->update();
    // After a drawing the focus goes where the model puts it (the next page button after a
    // full page), so that the page keys reach the window and not the contents list.
    if (course_.Focus != focus_) {
        focus_ = course_.Focus;
        if (focus_ == "NPage") NPage->setFocus();
        if (focus_ == "PPage") PPage->setFocus();
        if (focus_ == "FPage") FPage->setFocus();
    }
}

} // namespace wendra::qt
