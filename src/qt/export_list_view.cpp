/*
 * Lets the user choose languages, character set, filters, format and kind of words for an export,
 * and shows its progress. A choice is written into the ExportList model or handed to its click
 * method inside Dispatch, and Sync copies the model back into the widgets. Filling a list or
 * setting a radio button fires the same signals as a click, so Sync raises syncing_ while it works
 * and those handlers then return at once.
 */
#include "qt/export_list_view.h"

#include "export/export_list.h"
#include "qt/frame_layout.h"
#include "qt/widgets.h"

#include <QActionGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace wendra::qt {

namespace {

// The order here ties menu items to actions: the constructor and Sync both pair entry i with
// Filters[i]. A new filter needs a larger array here and in the class, and a higher bound in both
// loops.
std::array<MenuItem*, 9> FilterItems(ExportList& m) {
    return {&m.ExclDescr,      &m.ExclExpr,    &m.ExclCap,   &m.ExclPropNoun, &m.ExclOrdNoun,
            &m.ExclAdjectives, &m.ExclAdverbs, &m.ExclVerbs, &m.ExclOthers};
}

std::array<MenuItem*, 5> FormatItems(ExportList& m) {
    return {&m.FType1, &m.FType1B, &m.FType2, &m.FType2B, &m.FTypeTab};
}

} // namespace

ExportListView::ExportListView(ExportList& model, QtWindowHost& host) : ModelView(model, host), export_(model) {
    Menu = new QMenuBar(this);
    QMenu* filters = Menu->addMenu(Q(model.Filters.Caption));
    auto filterItems = FilterItems(model);
    for (int i = 0; i < 9; ++i) {
        // The line sets the first three filters, ExclDescr, ExclExpr and ExclCap, apart from the
        // six that follow.
        if (i == 3) filters->addSeparator();
        Filters[i] = filters->addAction(Q(filterItems[static_cast<std::size_t>(i)]->Caption));
        Filters[i]->setCheckable(true);
        // The pointer leads to a member of the model and not into the local array, so the lambda
        // can keep it after the constructor has ended.
        MenuItem* item = filterItems[static_cast<std::size_t>(i)];
        connect(Filters[i], &QAction::triggered, this,
                [this, item] { Dispatch([this, item] { export_.FilterClick(*item); }); });
    }
    QMenu* formats = Menu->addMenu(Q(model.Formats.Caption));
    auto formatItems = FormatItems(model);
    for (int i = 0; i < 5; ++i) {
        Formats[i] = formats->addAction(Q(formatItems[static_cast<std::size_t>(i)]->Caption));
        Formats[i]->setCheckable(true);
        MenuItem* item = formatItems[static_cast<std::size_t>(i)];
        connect(Formats[i], &QAction::triggered, this,
                [this, item] { Dispatch([this, item] { export_.FormatClick(*item); }); });
    }

    FromLan = new QListWidget(this);
    ToLan = new QListWidget(this);
    CharSets = new QListWidget(this);
    for (QListWidget* l : {FromLan, ToLan, CharSets}) l->setSelectionMode(QAbstractItemView::SingleSelection);
    FromLan->setObjectName("FromLan");
    ToLan->setObjectName("ToLan");
    CharSets->setObjectName("CharSets");
    struct ListHook {
        QListWidget* List;
        void (ExportList::*Handler)();
        ListBox ExportList::*Box;
    };
    // One lambda serves all three lists through pointers to members. The row is stored in the
    // model's list before the click method runs, so the method finds the new choice there. Qt
    // reports row -1 when no item is current.
    const ListHook hooks[] = {{FromLan, &ExportList::FromLanClick, &ExportList::FromLan},
                              {ToLan, &ExportList::ToLanClick, &ExportList::ToLan},
                              {CharSets, &ExportList::CharSetsClick, &ExportList::CharSets}};
    for (const ListHook& hook : hooks) {
        ExportList* model = &export_;
        connect(hook.List, &QListWidget::currentRowChanged, this, [this, model, hook](int row) {
            if (syncing_) return;
            Dispatch([model, hook, row] {
                (model->*hook.Box).ListIndex = row;
                (model->*hook.Handler)();
            });
        });
    }
    connect(CharSets, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        const int row = CharSets->row(item);
        Dispatch([this, row] {
            export_.CharSets.ListIndex = row;
            export_.CharSetsDblClick();
        });
    });
    VanTaalLabel = new QLabel(this);
    NaarTaalLab = new QLabel(this);
    CharSetLab = new QLabel(this);

    WSelect = new QGroupBox(this);
    OTWords = new QRadioButton(WSelect);
    OUWords = new QRadioButton(WSelect);
    AWords = new QRadioButton(WSelect);
    auto* frame = new QVBoxLayout(WSelect);
    for (QRadioButton* b : {OTWords, OUWords, AWords}) frame->addWidget(b);
    const std::pair<QRadioButton*, OptionButton ExportList::*> options[] = {
        {OTWords, &ExportList::OTWords}, {OUWords, &ExportList::OUWords}, {AWords, &ExportList::AWords}};
    for (const auto& [button, option] : options) {
        ExportList* model = &export_;
        connect(button, &QRadioButton::toggled, this, [this, model, option](bool on) {
            // A change of choice fires twice, for the button that goes off and for the one that
            // goes on. Going from OTWords to AWords, the first is dropped and only the second
            // clears the three values and sets AWords.
            if (syncing_ || !on) return;
            Dispatch([model, option] {
                model->OTWords.Value = model->OUWords.Value = model->AWords.Value = false;
                (model->*option).Value = true;
            });
        });
    }

    Export = new QPushButton(this);
    Break = new QPushButton(this);
    CloseExp = new QPushButton(this);
    connect(Export, &QPushButton::clicked, this, [this] { Dispatch([this] { export_.ExportClick(); }); });
    // Break is pressed while the export runs inside another event: it only sets the flag.
    connect(Break, &QPushButton::clicked, this, [this] { export_.BreakClick(); });
    connect(CloseExp, &QPushButton::clicked, this, [this] { Dispatch([this] { export_.CloseExpClick(); }); });
    DoneL = new QLabel(this);
    DonePerc = new QLabel(this);
    ShowEntries = new QLabel(this);
    // Plain text keeps Qt from reading signs such as < in an entry as markup.
    ShowEntries->setTextFormat(Qt::PlainText);
    ShowEntries->setMinimumWidth(220);

    auto* lists = new QGridLayout;
    lists->addWidget(VanTaalLabel, 0, 0);
    lists->addWidget(NaarTaalLab, 0, 1);
    lists->addWidget(CharSetLab, 0, 2);
    lists->addWidget(FromLan, 1, 0, 2, 1);
    lists->addWidget(ToLan, 1, 1, 2, 1);
    lists->addWidget(CharSets, 1, 2);
    lists->addWidget(WSelect, 2, 2);
    lists->setColumnStretch(2, 1);
    auto* progress = new QHBoxLayout;
    progress->addWidget(DoneL);
    progress->addWidget(DonePerc);
    progress->addWidget(ShowEntries, 1);
    BuildFrame(
        *this,
        {.Menu = Menu, .Body = Column({{lists, 1}, progress}), .Side = ButtonColumn({Export, Break}, {CloseExp})});
    PlaceFromModel();
}

void ExportListView::FitLists() {
    // The language lists take the width of their names and the character sets the rest, at
    // least the width of theirs, so that no name is cut at a large scale factor.
    sized_ = true;
    auto contentWidth = [](QListWidget* l) {
        int widest = 0;
        for (int i = 0; i < l->count(); ++i)
            widest = std::max(widest, l->fontMetrics().horizontalAdvance(l->item(i)->text()));
        // Adds frame, scroll bar and a margin to the longest name: with a name of 80, a frame of 1
        // and a bar of 14 the width is 80 + 2 + 14 + 16 = 112.
        return widest + 2 * l->frameWidth() + l->verticalScrollBar()->sizeHint().width() + 16;
    };
    FromLan->setMaximumWidth(contentWidth(FromLan));
    ToLan->setMaximumWidth(contentWidth(ToLan));
    CharSets->setMinimumWidth(contentWidth(CharSets));
    // The order matters: the minimum of 560 by 400 is applied first and the screen last, so on a
    // smaller screen the window still fits. A Width other than 0 in the model means that the
    // window keeps the size it has.
    QSize size = sizeHint().expandedTo(QSize(560, 400));
    if (QScreen* screen = QGuiApplication::primaryScreen()) size = size.boundedTo(screen->availableGeometry().size());
    if (export_.Width == 0) resize(size);
}

void ExportListView::mousePressEvent(QMouseEvent* event) {
    // A click on the window's background clears both language lists.
    if (event->button() == Qt::LeftButton) Dispatch([this] { export_.BackgroundClick(); });
    ModelView::mousePressEvent(event);
}

ExportListView::~ExportListView() {
    // The lists are deleted later, by the base class, and may then still report a change of row.
    // The connected lambda would read members of this view that no longer exist, so it is cut off
    // first.
    for (QListWidget* l : {FromLan, ToLan, CharSets}) l->disconnect(this);
}

void ExportListView::Sync() {
    // The flag must be lowered again at the end; an early return in between would leave the lists
    // and radio buttons deaf to the user.
    syncing_ = true;
    setWindowTitle(Q(export_.Caption));
    Mirror(export_.FromLan, FromLan);
    Mirror(export_.ToLan, ToLan);
    Mirror(export_.CharSets, CharSets);
    // Runs once, and only when both lists have names, because the widths are measured from their
    // texts.
    if (!sized_ && CharSets->count() > 0 && FromLan->count() > 0) FitLists();
    Mirror(export_.VanTaalLabel, VanTaalLabel);
    Mirror(export_.NaarTaalLab, NaarTaalLab);
    Mirror(export_.CharSetLab, CharSetLab);
    WSelect->setTitle(Q(export_.WSelect.Caption));
    WSelect->setVisible(export_.WSelect.Visible);
    const std::pair<const OptionButton*, QRadioButton*> options[] = {
        {&export_.OTWords, OTWords}, {&export_.OUWords, OUWords}, {&export_.AWords, AWords}};
    for (const auto& [o, b] : options) {
        b->setText(Q(o->Caption));
        // An exclusive group does not let its checked button be switched off. When the model goes
        // from OTWords to AWords, the false for OTWords has no effect, and the true for AWords
        // then clears it.
        b->setChecked(o->Value);
    }
    Mirror(export_.Export, Export);
    Mirror(export_.Break, Break);
    Mirror(export_.CloseExp, CloseExp);
    Mirror(export_.DoneL, DoneL);
    Mirror(export_.DonePerc, DonePerc);
    Mirror(export_.ShowEntries, ShowEntries);
    auto filterItems = FilterItems(export_);
    for (int i = 0; i < 9; ++i) Mirror(*filterItems[static_cast<std::size_t>(i)], Filters[i]);
    auto formatItems = FormatItems(export_);
    for (int i = 0; i < 5; ++i) Mirror(*formatItems[static_cast<std::size_t>(i)], Formats[i]);
    setCursor(export_.Exporting ? Qt::WaitCursor : Qt::ArrowCursor);
    // A child without a cursor of its own takes over the window's, so Break gets an arrow to show
    // that it can be clicked while the export runs.
    Break->setCursor(Qt::ArrowCursor);
    syncing_ = false;
}

} // namespace wendra::qt
