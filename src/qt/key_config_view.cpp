/*
 * Connects the keyboard configuration model to its window. Clicks and keys on the character table,
 * the key list and the script menu become calls on the model, made through Dispatch, and Sync
 * copies the model's state back into the widgets. The selection lives in the model only: the arrow
 * keys compute a target cell and select it by the same SelectChar call as a mouse press. The flag
 * syncing_ keeps list signals raised during Sync from being taken as the user's choice.
 */
#include "qt/key_config_view.h"

#include "app/program.h"
#include "qt/frame_layout.h"
#include "qt/picture_view.h"
#include "qt/widgets.h"
#include "script/key_config.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <algorithm>
#include <cmath>

#include <functional>

namespace wendra::qt {

namespace {

// The character table: a picture view that also reports double clicks and the keys that move
// in it, and shows when it has the focus.
class TableView : public PictureView {
public:
    using PictureView::PictureView;
    // Both callbacks may be empty and are tested before each call.
    std::function<void()> DoubleClicked;
    std::function<void(int key)> KeyMoved;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && DoubleClicked) DoubleClicked();
    }
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // With Ctrl or Alt held the key is not a move in the table, so it goes on to the base
            // class. Shift does not matter here.
            if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) break;
            if (KeyMoved) KeyMoved(event->key());
            return;
        default: break;
        }
        PictureView::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override {
        PictureView::focusInEvent(event);
        // The focus frame is drawn in paintEvent according to hasFocus(), so gaining or losing the
        // focus needs a repaint to show or remove it.
        update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        PictureView::focusOutEvent(event);
        update();
    }
    void paintEvent(QPaintEvent* event) override {
        PictureView::paintEvent(event);
        if (!hasFocus()) return;
        QPainter painter(this);
        QPen pen(palette().color(QPalette::Highlight));
        pen.setWidth(2);
        painter.setPen(pen);
        // Around the part the scroll area shows, so that the frame is seen.
        painter.drawRect(visibleRegion().boundingRect().adjusted(1, 1, -1, -1));
    }
};

// Room left beside and below the character table for the key list and the other rows.
constexpr int kSideRoom = 260;
constexpr int kOtherRowsRoom = 260;

} // namespace

KeyConfigView::KeyConfigView(KeyConfig& model, QtWindowHost& host) : ModelView(model, host), config_(model) {
    Menu = new QMenuBar(this);
    QMenu* scripts = Menu->addMenu(Q(model.ScriptMenu.Caption));
    for (int i = 0; i < KeyConfig::kMenuScripts; ++i) {
        ScriptItems[i] = scripts->addAction(Q(model.ScriptItems[static_cast<std::size_t>(i)].Caption));
        ScriptItems[i]->setCheckable(true);
        // The signal triggered comes from choosing the item, not from setting its check mark in
        // code, so Sync can update the marks without choosing a script again.
        connect(ScriptItems[i], &QAction::triggered, this,
                [this, i] { Dispatch([this, i] { config_.ChooseScript(i); }); });
    }

    auto* table = new TableView(this);
    table->SetPicture(&model.CharTable.Pic);
    table->DoubleClicked = [this] { Dispatch([this] { config_.CharTableDoubleClicked(); }); };
    table->KeyMoved = [this](int key) { MoveInTable(key); };
    table->setFocusPolicy(Qt::StrongFocus);
    CharTable = table;
    connect(CharTable, &PictureView::Pressed, this, [this](int x, int y, Qt::MouseButton button) {
        if (button != Qt::LeftButton) return;
        // The view reports pixels while the model's cells are measured in finer units, PixelSize
        // of them to a pixel. With a PixelSize of 15, a press at x = 20 reaches SelectChar as 300.
        int ps = Host().Prog().PixelSize;
        Dispatch([this, x, y, ps] { config_.SelectChar(static_cast<double>(x) * ps, static_cast<double>(y) * ps); });
    });
    // The table scrolls where the screen is too small for it (a scale factor of 2 on a laptop).
    auto* tableArea = new QScrollArea(this);
    tableArea_ = tableArea;
    tableArea->setFocusPolicy(Qt::NoFocus);
    tableArea->setFrameShape(QFrame::NoFrame);
    tableArea->setWidget(CharTable);
    const QSize wanted = CharTable->sizeHint();
    QSize room = wanted;
    if (QScreen* screen = QGuiApplication::primaryScreen())
        room = screen->availableGeometry().size() - QSize(kSideRoom, kOtherRowsRoom);
    // The minimum is the table's full size, cut down to what the screen leaves, but that limit
    // never falls below 200 by 150. A table of 1200 by 900 on an available area of 1366 by 768
    // gets 1106 by 508, and the scroll area handles the rest.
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
        int row = MapKeys->row(item);
        // row() gives -1 for an item that is not in the list. The flag is tested as well because
        // Sync changes this list.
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

    // The stretches give spare height to the table on the left and to the key list on the right;
    // the other rows keep their natural height.
    BuildFrame(*this, {.Menu = Menu,
                       .Body = Column({SelScript, {tableArea, 1}, details}),
                       .Side = Column({MapKeysLabel, {MapKeys, 1}, SluitConfig})});
    PlaceFromModel();
}

void KeyConfigView::MoveInTable(int key) {
    const auto& cells = config_.Repertoire();
    const int count = static_cast<int>(cells.size());
    // An empty table has no cell to go to; past this point count is at least 1, so cell 1 and cell
    // count both exist.
    if (count == 0) return;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Enter acts on the selected cell and does nothing when none is selected.
        if (config_.Selected() > 0) Dispatch([this] { config_.CharTableDoubleClicked(); });
        return;
    }
    const int current = config_.Selected(); // 1-based, 0: none
    int target = current;
    // Selected() counts from 1 and the vector from 0, so this takes a 1-based number and must not
    // be called with 0.
    auto cell = [&](int i) -> const KeyConfig::Placed& { return cells[static_cast<std::size_t>(i - 1)]; };
    switch (key) {
    // With nothing selected, the first arrow key in any direction selects cell 1. Otherwise Right
    // and Left follow the order of the cells, running on from one row to the next, and stop at the
    // last and first cell.
    case Qt::Key_Right: target = current == 0 ? 1 : std::min(count, current + 1); break;
    case Qt::Key_Left: target = current == 0 ? 1 : std::max(1, current - 1); break;
    case Qt::Key_Home: target = 1; break;
    case Qt::Key_End: target = count; break;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (current == 0) {
            target = 1;
            break;
        }
        // The cell of the row above or below whose pen stands nearest the current one's.
        const double x = cell(current).X, y = cell(current).Y;
        const bool down = key == Qt::Key_Down;
        double rowY = 0;
        bool found = false;
        // The first pass finds the nearest row in the wanted direction: the smallest Y above the
        // current one for Down, the largest Y below it for Up. With rows at 0, 300 and 600 and the
        // current cell at 300, Down gives 600 and Up gives 0.
        for (int i = 1; i <= count; ++i) {
            const double cy = cell(i).Y;
            if ((down && cy > y && (!found || cy < rowY)) || (!down && cy < y && (!found || cy > rowY))) {
                rowY = cy;
                found = true;
            }
        }
        // There is no row beyond the first or last one, so the selection stays where it is.
        if (!found) return;
        double best = -1;
        // The second pass compares only cells whose Y equals rowY exactly, which relies on the
        // cells of a row sharing one Y value. On a tie the earlier cell wins: from X = 100, cells
        // at 60 and 140 are equally near and the one at 60 is taken.
        for (int i = 1; i <= count; ++i) {
            if (cell(i).Y != rowY) continue;
            const double distance = std::abs(cell(i).X - x);
            if (best < 0 || distance < best) {
                best = distance;
                target = i;
            }
        }
        break;
    }
    default: return;
    }
    // At an edge of the table the target is the current cell, and the model is not called.
    if (target == current || target < 1) return;
    // A press at the cell's pen on its line's bottom finds that cell and no earlier one.
    const KeyConfig::Placed chosen = cell(target);
    const double y = chosen.Y + Host().Prog().LineHeight;
    // The position is captured by value, and chosen is itself a copy, so the scrolling below does
    // not depend on what the call does to the cells.
    Dispatch([this, x = chosen.X, y] { config_.SelectChar(x, y); });
    // PixelSize is a divisor below, so 15 stands in when it is not positive.
    const int ps = Host().Prog().PixelSize > 0 ? Host().Prog().PixelSize : 15;
    // DeviceZoom counts device pixels, whereas the scroll area works in logical ones. A zoom of 3
    // on a screen with ratio 2 gives a scale of 1.5, so with a PixelSize of 15 an X of 600 lies at
    // 600 / 15 * 1.5 = 60.
    const double scale = CharTable->DeviceZoom() / CharTable->devicePixelRatioF();
    tableArea_->ensureVisible(static_cast<int>(chosen.X / ps * scale), static_cast<int>(chosen.Y / ps * scale), 40,
                              static_cast<int>(Host().Prog().LineHeight / ps * scale));
}

void KeyConfigView::Sync() {
    // Set before the key list is mirrored and cleared at the end, so that an item signal in
    // between cannot bind a key.
    syncing_ = true;
    setWindowTitle(Q(config_.Caption));
    Mirror(config_.MapKeys, MapKeys);
    // These labels can show characters such as "<"; as plain text they are never interpreted as
    // markup.
    for (QLabel* l : {SelectedChar, UniNo, ShCharCode, ShowCurrKey, SelScript}) l->setTextFormat(Qt::PlainText);
    Mirror(config_.MapKeysLabel, MapKeysLabel);
    Mirror(config_.SelectedChar, SelectedChar);
    Mirror(config_.UniNo, UniNo);
    Mirror(config_.UniNoLabel, UniNoLabel);
    Mirror(config_.ShCharCode, ShCharCode);
    Mirror(config_.ShCharCodeLabel, ShCharCodeLabel);
    // A label shows "&&" as one "&".
    Mirror(config_.ShowCurrKey, ShowCurrKey);
    // This has to follow Mirror, which supplies the text being changed.
    ShowCurrKey->setText(ShowCurrKey->text().replace("&&", "&"));
    Mirror(config_.ShowCurrKeyLabel, ShowCurrKeyLabel);
    Mirror(config_.SelScript, SelScript);
    Mirror(config_.SluitConfig, SluitConfig);
    for (int i = 0; i < KeyConfig::kMenuScripts; ++i)
        Mirror(config_.ScriptItems[static_cast<std::size_t>(i)], ScriptItems[i]);
    // The two pictures have no Mirror call, so they are asked to repaint after the model may have
    // redrawn them.
    CharTable->update();
    SelChar->update();
    syncing_ = false;
}

} // namespace wendra::qt
