/*
 * Builds the window in which a character is picked from a table and bound to a key, and ties it to
 * its model. Presses in the table, clicks in the key list and menu choices go to the KeyConfig
 * through Dispatch. Sync brings the model's state back to the widgets, with syncing_ set meanwhile
 * so that the key list's handler ignores signals raised by the refresh.
 */
#include "qt/key_config_view.h"

#include "app/program.h"
#include "qt/frame_layout.h"
#include "qt/picture_view.h"
#include "qt/widgets.h"
#include "script/key_config.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

#include <functional>

namespace wendra::qt {

namespace {

// The character table: a picture view that also reports double clicks.
class TableView : public PictureView {
public:
    using PictureView::PictureView;
    // May stay empty; the event handler tests it before the call.
    std::function<void()> DoubleClicked;

protected:
    // The base version isn't called: QWidget's would pass the event on to mousePressEvent, and the
    // second click would count as another press.
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && DoubleClicked) DoubleClicked();
    }
};

// Room left beside and below the character table for the key list and the other rows.
constexpr int kSideRoom = 260;
constexpr int kOtherRowsRoom = 260;

} // namespace

KeyConfigView::KeyConfigView(KeyConfig& model, QtWindowHost& host) : ModelView(model, host), config_(model) {
    Menu = new QMenuBar(this);
    QMenu* scripts = Menu->addMenu(Q(model.ScriptMenu.Caption));
    // Each action's lambda copies its own `i`, so the position in the menu is also the script
    // number that ChooseScript receives.
    for (int i = 0; i < KeyConfig::kMenuScripts; ++i) {
        ScriptItems[i] = scripts->addAction(Q(model.ScriptItems[static_cast<std::size_t>(i)].Caption));
        ScriptItems[i]->setCheckable(true);
        connect(ScriptItems[i], &QAction::triggered, this,
                [this, i] { Dispatch([this, i] { config_.ChooseScript(i); }); });
    }

    // Kept in a local of the derived type because CharTable is a plain PictureView pointer,
    // through which DoubleClicked can't be reached.
    auto* table = new TableView(this);
    table->SetPicture(&model.CharTable.Pic);
    table->DoubleClicked = [this] { Dispatch([this] { config_.CharTableDoubleClicked(); }); };
    CharTable = table;
    connect(CharTable, &PictureView::Pressed, this, [this](int x, int y, Qt::MouseButton button) {
        if (button != Qt::LeftButton) return;
        // SelectChar takes model units, so the pixel position is multiplied by PixelSize: x = 20
        // at a PixelSize of 15 becomes 300.
        int ps = Host().Prog().PixelSize;
        Dispatch([this, x, y, ps] { config_.SelectChar(static_cast<double>(x) * ps, static_cast<double>(y) * ps); });
    });
    // The table scrolls where the screen is too small for it (a scale factor of 2 on a laptop).
    auto* tableArea = new QScrollArea(this);
    tableArea->setFrameShape(QFrame::NoFrame);
    // The scroll area takes over ownership of the table and becomes the item that is placed in the
    // layout.
    tableArea->setWidget(CharTable);
    // With 1366 x 768 available, room is 1106 x 508, so a table of 1200 x 480 gets a minimum of
    // 1106 x 480 and scrolls sideways if it isn't given more. A room below 200 x 150 is raised to
    // that, and a smaller table keeps its own size. Without a screen the full table size is the
    // minimum.
    const QSize wanted = CharTable->sizeHint();
    QSize room = wanted;
    if (QScreen* screen = QGuiApplication::primaryScreen())
        room = screen->availableGeometry().size() - QSize(kSideRoom, kOtherRowsRoom);
    tableArea->setMinimumSize(wanted.boundedTo(room.expandedTo(QSize(200, 150))));
    SelChar = new PictureView(this);
    SelChar->SetPicture(&model.SelChar.Pic);
    SelChar->SetZoom(2);

    MapKeys = new QListWidget(this);
    MapKeys->setSelectionMode(QAbstractItemView::SingleSelection);
    MapKeys->setMinimumWidth(140);
    // A key is bound when the user clicks an item or presses Enter on it; moving through the
    // list with the arrow keys binds nothing, since every binding rewrites the map at once.
    auto bind = [this](QListWidgetItem* item) {
        // The row is looked up before Dispatch, so the action carries a number and doesn't depend
        // on the item still existing. A row of -1 means that the item isn't in the list.
        int row = MapKeys->row(item);
        if (syncing_ || row < 0) return;
        Dispatch([this, row] { config_.MapKeysClicked(row); });
    };
    connect(MapKeys, &QListWidget::itemClicked, this, bind);
    connect(MapKeys, &QListWidget::itemActivated, this, bind);

    MapKeysLabel = new QLabel(this);
    SelectedChar = new QLabel(this);
    UniNo = new QLabel(this);
    UniNoLabel = new QLabel(this);
    ShCharCode = new QLabel(this);
    ShCharCodeLabel = new QLabel(this);
    ShowCurrKey = new QLabel(this);
    ShowCurrKeyLabel = new QLabel(this);
    SelScript = new QLabel(this);
    QFont bold = SelScript->font();
    bold.setBold(true);
    SelScript->setFont(bold);
    SluitConfig = new QPushButton(this);
    connect(SluitConfig, &QPushButton::clicked, this, [this] { Dispatch([this] { config_.Close(); }); });

    auto* details = new QGridLayout;
    details->addWidget(SelChar, 0, 0, 3, 1);
    details->addWidget(SelectedChar, 0, 1, 1, 2);
    details->addWidget(UniNoLabel, 1, 1);
    details->addWidget(UniNo, 1, 2);
    details->addWidget(ShCharCodeLabel, 2, 1);
    details->addWidget(ShCharCode, 2, 2);
    details->addWidget(ShowCurrKeyLabel, 3, 1);
    details->addWidget(ShowCurrKey, 3, 2);
    details->setColumnStretch(2, 1);

    // The table area and the key list have stretch 1 in their columns, so both grow with the
    // window's height while labels and details keep theirs.
    BuildFrame(*this, {.Menu = Menu,
                       .Body = Column({SelScript, {tableArea, 1}, details}),
                       .Side = Column({MapKeysLabel, {MapKeys, 1}, SluitConfig})});
    PlaceFromModel();
}

// Everything between setting and clearing syncing_ may change the key list without binding a key.
// An early return added here would have to clear the flag, or the list would stop responding.
void KeyConfigView::Sync() {
    syncing_ = true;
    setWindowTitle(Q(config_.Caption));
    Mirror(config_.MapKeys, MapKeys);
    // Set before the texts are copied, so that a character such as "<" is shown as itself and not
    // read as markup.
    for (QLabel* l : {SelectedChar, UniNo, ShCharCode, ShowCurrKey, SelScript}) l->setTextFormat(Qt::PlainText);
    Mirror(config_.MapKeysLabel, MapKeysLabel);
    Mirror(config_.SelectedChar, SelectedChar);
    Mirror(config_.UniNo, UniNo);
    Mirror(config_.UniNoLabel, UniNoLabel);
    Mirror(config_.ShCharCode, ShCharCode);
    Mirror(config_.ShCharCodeLabel, ShCharCodeLabel);
    // A label shows "&&" as one "&".
    Mirror(config_.ShowCurrKey, ShowCurrKey);
    // Has to follow the Mirror call, which supplies the text that is shortened here.
    ShowCurrKey->setText(ShowCurrKey->text().replace("&&", "&"));
    Mirror(config_.ShowCurrKeyLabel, ShowCurrKeyLabel);
    Mirror(config_.SelScript, SelScript);
    Mirror(config_.SluitConfig, SluitConfig);
    for (int i = 0; i < KeyConfig::kMenuScripts; ++i)
        Mirror(config_.ScriptItems[static_cast<std::size_t>(i)], ScriptItems[i]);
    // The pictures are drawn from the model's data, so they need a repaint request where the
    // labels get a new text.
    CharTable->update();
    SelChar->update();
    syncing_ = false;
}

} // namespace wendra::qt
