#include "qt/export_list_view.h"

#include "export/export_list.h"
#include "qt/frame_layout.h"
#include "qt/widgets.h"

#include <QActionGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace wendra::qt {

namespace {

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
        if (i == 3) filters->addSeparator();
        Filters[i] = filters->addAction(Q(filterItems[static_cast<std::size_t>(i)]->Caption));
        Filters[i]->setCheckable(true);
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
    auto listClick = [this](QListWidget* list, void (ExportList::*handler)(), ListBox ExportList::*box) {
        connect(list, &QListWidget::currentRowChanged, this, [this, handler, box](int row) {
            if (syncing_) return;
            Dispatch([this, handler, box, row] {
                (export_.*box).ListIndex = row;
                (export_.*handler)();
            });
        });
    };
    listClick(FromLan, &ExportList::FromLanClick, &ExportList::FromLan);
    listClick(ToLan, &ExportList::ToLanClick, &ExportList::ToLan);
    listClick(CharSets, &ExportList::CharSetsClick, &ExportList::CharSets);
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
    auto option = [this](QRadioButton* b, OptionButton ExportList::*o) {
        connect(b, &QRadioButton::toggled, this, [this, o](bool on) {
            if (syncing_ || !on) return;
            Dispatch([this, o] {
                export_.OTWords.Value = export_.OUWords.Value = export_.AWords.Value = false;
                (export_.*o).Value = true;
            });
        });
    };
    option(OTWords, &ExportList::OTWords);
    option(OUWords, &ExportList::OUWords);
    option(AWords, &ExportList::AWords);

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
    resize(720, 420);
    PlaceFromModel();
}

void ExportListView::mousePressEvent(QMouseEvent* event) {
    // A click on the window's background clears both language lists.
    if (event->button() == Qt::LeftButton) Dispatch([this] { export_.BackgroundClick(); });
    ModelView::mousePressEvent(event);
}

void ExportListView::Sync() {
    syncing_ = true;
    setWindowTitle(Q(export_.Caption));
    Mirror(export_.FromLan, FromLan);
    Mirror(export_.ToLan, ToLan);
    Mirror(export_.CharSets, CharSets);
    Mirror(export_.VanTaalLabel, VanTaalLabel);
    Mirror(export_.NaarTaalLab, NaarTaalLab);
    Mirror(export_.CharSetLab, CharSetLab);
    WSelect->setTitle(Q(export_.WSelect.Caption));
    WSelect->setVisible(export_.WSelect.Visible);
    const std::pair<const OptionButton*, QRadioButton*> options[] = {
        {&export_.OTWords, OTWords}, {&export_.OUWords, OUWords}, {&export_.AWords, AWords}};
    for (const auto& [o, b] : options) {
        b->setText(Q(o->Caption));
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
    Break->setCursor(Qt::ArrowCursor);
    syncing_ = false;
}

} // namespace wendra::qt
