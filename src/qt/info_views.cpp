/*
 * Builds two information windows, one for a language and one for the code chart of a character
 * set, and ties their widgets to a model. Each constructor creates the widgets, connects clicks to
 * model methods through Dispatch, lays everything out with BuildFrame and ends with
 * PlaceFromModel. In the other direction, Sync copies captions, texts and lists from the model's
 * members to the widgets of the same name.
 */
#include "qt/info_views.h"

#include "app/program.h"
#include "browse/lang_info.h"
#include "browse/sh_char_sets.h"
#include "qt/frame_layout.h"
#include "qt/picture_view.h"
#include "qt/widgets.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace wendra::qt {

LangInfoView::LangInfoView(LangInfo& model, QtWindowHost& host) : ModelView(model, host), info_(model) {
    UserDict = new QPushButton(this);
    CloseInfo = new QPushButton(this);
    Course = new QPushButton(this);
    VocSize = new QPushButton(this);
    // The inner lambda names a model method and the outer one hands it to Dispatch, so a click
    // never calls the model directly. The other buttons follow the same pattern.
    connect(UserDict, &QPushButton::clicked, this, [this] { Dispatch([this] { info_.UserDictClick(); }); });
    connect(CloseInfo, &QPushButton::clicked, this, [this] { Dispatch([this] { info_.CloseInfoClick(); }); });
    connect(Course, &QPushButton::clicked, this, [this] { Dispatch([this] { info_.CourseClick(); }); });
    connect(VocSize, &QPushButton::clicked, this, [this] { Dispatch([this] { info_.VocSizeClick(); }); });
    // The lists are in a fixed-width font, so that the territories' status texts line up.
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Charsets = new QListWidget(this);
    Affil = new QListWidget(this);
    Regios = new QListWidget(this);
    for (QListWidget* l : {Charsets, Affil, Regios}) {
        l->setFont(fixed);
        // These lists are for reading only, so their rows can't be selected.
        l->setSelectionMode(QAbstractItemView::NoSelection);
    }
    // Reserves the width of 52 characters. In a font with 8 pixels to a character that is 52 * 8 =
    // 416 pixels, with the list's frame and scroll bar taken out of it.
    Regios->setMinimumWidth(QFontMetrics(fixed).horizontalAdvance(QString(52, 'x')));
    Label3 = new QLabel(this);
    Label2 = new QLabel(this);
    Status = new QLabel(this);
    Territories = new QLabel(this);
    Taal = new QLabel(this);
    QFont bold = Taal->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    Taal->setFont(bold);
    // Without this, Qt guesses the format from the text, and a text that looks like HTML would be
    // rendered as markup.
    for (QLabel* l : {Label3, Label2, Status, Territories, Taal}) l->setTextFormat(Qt::PlainText);

    auto* grid = new QGridLayout;
    grid->addWidget(Taal, 0, 0, 1, 2);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Label3, 1, 1);
    grid->addWidget(Affil, 2, 0);
    grid->addWidget(Charsets, 2, 1);
    grid->addWidget(Status, 3, 0, 1, 2);
    grid->addWidget(Territories, 4, 0, 1, 2);
    grid->addWidget(Regios, 5, 0, 1, 2);
    // The two list rows share the spare height 1 to 2: of 300 spare pixels the upper lists get 100
    // and Regios gets 200. The label rows don't grow.
    grid->setRowStretch(2, 1);
    grid->setRowStretch(5, 2);
    BuildFrame(*this, {.Body = grid, .Side = ButtonColumn({Course, UserDict, VocSize}, {CloseInfo})});
    resize(640, 480);
    PlaceFromModel();
}

// Copies from the model to the widgets and never back. A widget added to this view needs its own
// line here, or it won't follow the model.
void LangInfoView::Sync() {
    setWindowTitle(Q(info_.Caption));
    Mirror(info_.UserDict, UserDict);
    Mirror(info_.CloseInfo, CloseInfo);
    Mirror(info_.Course, Course);
    Mirror(info_.VocSize, VocSize);
    Mirror(info_.Charsets, Charsets);
    Mirror(info_.Affil, Affil);
    Mirror(info_.Regios, Regios);
    Mirror(info_.Label3, Label3);
    Mirror(info_.Label2, Label2);
    Mirror(info_.Status, Status);
    Mirror(info_.Territories, Territories);
    Mirror(info_.Taal, Taal);
}

// The two pictures belong to the model, and this view receives their addresses. The model must
// therefore outlive the view.
ShCharSetsView::ShCharSetsView(ShCharSets& model, QtWindowHost& host) : ModelView(model, host), chart_(model) {
    CharTable = new PictureView(this);
    CharTable->SetPicture(&model.CharTable.Pic);
    CharTable->setObjectName("CharTable");
    // Translates a press in widget pixels to the units of SelectCell by multiplying with
    // PixelSize: at a PixelSize of 15, a press at (10, 4) arrives as (150, 60).
    connect(CharTable, &PictureView::Pressed, this, [this](int x, int y, Qt::MouseButton button) {
        const int ps = Host().Prog().PixelSize;
        // Buttons are passed as numbers: left is 1, right is 2 and any other button is 4.
        const int b = button == Qt::LeftButton ? 1 : button == Qt::RightButton ? 2 : 4;
        Dispatch(
            [this, b, x, y, ps] { chart_.SelectCell(b, static_cast<double>(x) * ps, static_cast<double>(y) * ps); });
    });
    SelChar = new PictureView(this);
    SelChar->SetPicture(&model.SelChar.Pic);
    SelChar->SetZoom(2);
    SetName = new QLabel(this);
    XNummer = new QLabel(this);
    XValue = new QLabel(this);
    SelectedChar = new QLabel(this);
    Tekencode = new QLabel(this);
    ShCharCode = new QLabel(this);
    Label2 = new QLabel(this);
    UniNo = new QLabel(this);
    // Plain text keeps a character such as "<" from being taken as the start of markup.
    for (QLabel* l : {SetName, XNummer, XValue, SelectedChar, Tekencode, ShCharCode, Label2, UniNo})
        l->setTextFormat(Qt::PlainText);
    QFont bold = SetName->font();
    bold.setBold(true);
    SetName->setFont(bold);
    SluitConfig = new QPushButton(this);
    connect(SluitConfig, &QPushButton::clicked, this, [this] { Dispatch([this] { chart_.SluitConfigClick(); }); });

    auto* details = new QGridLayout;
    // The enlarged character spans all four rows at the left, with captions in column 1 and values
    // in column 2. Column 2 takes the spare width, so the captions stay close to their values.
    details->addWidget(SelChar, 0, 0, 4, 1);
    details->addWidget(SelectedChar, 0, 1, 1, 2);
    details->addWidget(XNummer, 1, 1);
    details->addWidget(XValue, 1, 2);
    details->addWidget(Tekencode, 2, 1);
    details->addWidget(ShCharCode, 2, 2);
    details->addWidget(Label2, 3, 1);
    details->addWidget(UniNo, 3, 2);
    details->setColumnStretch(2, 1);
    // The braces give the chart stretch 1, so it takes the spare height while the name above and
    // the details below keep theirs.
    BuildFrame(*this, {.Body = Column({SetName, {CharTable, 1}, details}), .Side = ButtonColumn({}, {SluitConfig})});
    PlaceFromModel();
}

void ShCharSetsView::Sync() {
    setWindowTitle(Q(chart_.Caption));
    Mirror(chart_.SetName, SetName);
    Mirror(chart_.XNummer, XNummer);
    Mirror(chart_.XValue, XValue);
    Mirror(chart_.SelectedChar, SelectedChar);
    Mirror(chart_.Tekencode, Tekencode);
    Mirror(chart_.ShCharCode, ShCharCode);
    Mirror(chart_.Label2, Label2);
    Mirror(chart_.UniNo, UniNo);
    Mirror(chart_.SluitConfig, SluitConfig);
    // The pictures have no Mirror call: they are drawn from the model's own data, so a repaint has
    // to be requested. update() queues that repaint and doesn't paint at once.
    CharTable->update();
    SelChar->update();
}

} // namespace wendra::qt
