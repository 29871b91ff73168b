/*
 * Builds the widgets of the main window once, in the constructor, and from then on passes state
 * between them and the model. A user action travels from a widget's signal through Dispatch into a
 * method of the model, and Sync hands the model's controls to Mirror for the way back. The
 * selected row of a list takes a shorter path: it is written straight into the model's ListIndex.
 * Labels and buttons are created without text, so they depend on the first Sync.
 */
#include "qt/main_win_view.h"

#include "app/main_win.h"
#include "qt/frame_layout.h"
#include "qt/widgets.h"

#include <QGridLayout>
#include <QMenu>
#include <QMenuBar>

namespace wendra::qt {

MainWinView::MainWinView(MainWin& model, QtWindowHost& host) : ModelView(model, host), main_(model) {
    // Lets Qt fill the widget with the palette's Window colour, the role that is replaced just
    // below.
    setAutoFillBackground(true);
    QPalette pal = palette();
    // BackColor is read as 0xRRGGBB: 0xC0D0E0 gives red 0xC0, green 0xD0 and blue 0xE0.
    pal.setColor(QPalette::Window,
                 QColor((model.BackColor >> 16) & 0xff, (model.BackColor >> 8) & 0xff, model.BackColor & 0xff));
    setPalette(pal);

    Menu = new QMenuBar(this);
    QMenu* subst = Menu->addMenu(Q(model.OpsPar.Caption));
    // Both bounds are included and the values between them must be consecutive, since they also
    // index the Substitution array, here and in Sync.
    for (int s = MainWin::kAA; s <= MainWin::kRR; ++s) {
        auto which = static_cast<MainWin::Substitution>(s);
        Substitution[s] = subst->addAction(Q(model.SubstitutionItem(which).Caption));
        // Qt flips the mark of a checkable action by itself before it emits triggered, so the mark
        // changes ahead of the model's ToggleSubstitution.
        Substitution[s]->setCheckable(true);
        connect(Substitution[s], &QAction::triggered, this,
                [this, which] { Dispatch([this, which] { main_.ToggleSubstitution(which); }); });
    }
    QMenu* help = Menu->addMenu(Q(model.Help.Caption));
    Contents = help->addAction(Q(model.Contents.Caption));
    SearchForHelp = help->addAction(Q(model.SearchForHelp.Caption));
    connect(Contents, &QAction::triggered, this, [this] { Dispatch([this] { main_.ShowHelpContents(); }); });
    connect(SearchForHelp, &QAction::triggered, this, [this] { Dispatch([this] { main_.SearchHelp(); }); });

    VanTaal = new QListWidget(this);
    NaarTaal = new QListWidget(this);
    for (QListWidget* list : {VanTaal, NaarTaal}) {
        list->setFont(QFont("Arial", 10));
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setMinimumSize(180, 260);
        // The list with the keyboard focus is framed in the highlight colour, also before a
        // language is chosen in it.
        list->setStyleSheet("QListWidget:focus { border: 2px solid palette(highlight); }");
    }
    VanTaalLabel = new QLabel(this);
    NaarTaalLabel = new QLabel(this);
    // A row of -1 means that no item is current and is stored as it is. The signal also fires when
    // code moves the current row, not only on a click.
    connect(VanTaal, &QListWidget::currentRowChanged, this, [this](int row) { main_.VanTaal.ListIndex = row; });
    connect(NaarTaal, &QListWidget::currentRowChanged, this, [this](int row) { main_.NaarTaal.ListIndex = row; });
    connect(VanTaal, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // The row number is taken while the item surely exists; the dispatched lambda then needs
        // no pointer to it.
        int row = VanTaal->row(item);
        Dispatch([this, row] { main_.ShowLanguageInfo(row); });
    });
    // The model is told the row but not which of the two lists it came from.
    connect(NaarTaal, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        int row = NaarTaal->row(item);
        Dispatch([this, row] { main_.ShowLanguageInfo(row); });
    });

    OpenWoordenboek = new QPushButton(this);
    Practise = new QPushButton(this);
    Export = new QPushButton(this);
    ConfigKeyBoard = new QPushButton(this);
    Einde = new QPushButton(this);
    connect(OpenWoordenboek, &QPushButton::clicked, this, [this] { Dispatch([this] { main_.OpenDictionary(); }); });
    connect(Practise, &QPushButton::clicked, this, [this] { Dispatch([this] { main_.OpenPractice(); }); });
    connect(Export, &QPushButton::clicked, this, [this] { Dispatch([this] { main_.OpenExport(); }); });
    connect(ConfigKeyBoard, &QPushButton::clicked, this, [this] { Dispatch([this] { main_.OpenKeyboardConfig(); }); });
    connect(Einde, &QPushButton::clicked, this, [this] { Dispatch([this] { main_.ExitProgram(); }); });

    auto* lists = new QGridLayout;
    lists->addWidget(VanTaalLabel, 0, 0);
    lists->addWidget(NaarTaalLabel, 0, 1);
    lists->addWidget(VanTaal, 1, 0);
    lists->addWidget(NaarTaal, 1, 1);
    // The layouts and widgets named here must exist already. Einde goes into a button group of its
    // own, apart from the four others.
    BuildFrame(*this, {.Menu = Menu,
                       .Body = lists,
                       .Side = ButtonColumn({OpenWoordenboek, Practise, Export, ConfigKeyBoard}, {Einde})});
    PlaceFromModel();
}

// Relies on every widget pointer having been set by the constructor. The titles of the two menus
// are read once, there, and are not refreshed here.
void MainWinView::Sync() {
    setWindowTitle(Q(main_.Caption));
    Mirror(main_.VanTaal, VanTaal);
    Mirror(main_.NaarTaal, NaarTaal);
    Mirror(main_.VanTaalLabel, VanTaalLabel);
    Mirror(main_.NaarTaalLabel, NaarTaalLabel);
    Mirror(main_.OpenWoordenboek, OpenWoordenboek);
    Mirror(main_.Practise, Practise);
    Mirror(main_.Export, Export);
    Mirror(main_.ConfigKeyBoard, ConfigKeyBoard);
    Mirror(main_.Einde, Einde);
    for (int s = MainWin::kAA; s <= MainWin::kRR; ++s)
        Mirror(main_.SubstitutionItem(static_cast<MainWin::Substitution>(s)), Substitution[s]);
    Mirror(main_.Contents, Contents);
    Mirror(main_.SearchForHelp, SearchForHelp);
}

} // namespace wendra::qt
