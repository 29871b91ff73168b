#include "qt/window_host.h"

#include "app/program.h"
#include "platform/errors.h"
#include "platform/settings.h"
#include "qt/picture_box.h"
#include "qt/picture_view.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMoveEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

namespace wendra::qt {

ModelView::ModelView(Window& model, QtWindowHost& host) : QWidget(nullptr), model_(model), host_(host) {
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void ModelView::Dispatch(const std::function<void()>& handler) {
    if (!detached_) host_.Dispatch(handler);
}

int ModelView::TwipsPerPixel() const { return host_.Prog().PixelSize > 0 ? host_.Prog().PixelSize : 15; }

bool ModelView::CloseByEscape(const QKeyEvent& event) {
    if (event.key() != Qt::Key_Escape || event.modifiers() != Qt::NoModifier) return false;
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (button->window() != this || !button->isVisible() || !button->isEnabled()) continue;
        if (button->text().remove('&') != "Close") continue;
        button->click();
        return true;
    }
    return false;
}

void ModelView::keyPressEvent(QKeyEvent* event) {
    // Keys the window's widgets left alone end here.
    if (CloseByEscape(*event)) return;
    QWidget::keyPressEvent(event);
}

void ModelView::closeEvent(QCloseEvent* event) {
    // The model decides; the view is destroyed when the model unloads.
    event->ignore();
    if (!detached_) host_.CloseRequested(model_);
}

void ModelView::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Until the first show has placed the window, moves come from the window manager framing it.
    if (detached_ || !placed_) return;
    // pos() of a top-level window is its frame's position, in device-independent pixels.
    const int twips = TwipsPerPixel();
    model_.Left = pos().x() * twips;
    model_.Top = pos().y() * twips;
}

void ModelView::PlaceFromModel() {
    const int twips = TwipsPerPixel();
    hasWanted_ = model_.Left > 0 || model_.Top > 0;
    wanted_ = QPoint(model_.Left / twips, model_.Top / twips);
}

namespace {

QRect AvailableArea(const QWidget& widget, const QPoint& near) {
    QScreen* screen = QGuiApplication::screenAt(near);
    if (!screen) screen = widget.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QPoint PlaceInside(const QRect& area, QSize frame, QPoint wanted) {
    // A window larger than the area keeps its top-left corner (and so its title bar) inside.
    const int x = std::max(area.left(), std::min(wanted.x(), area.right() + 1 - frame.width()));
    const int y = std::max(area.top(), std::min(wanted.y(), area.bottom() + 1 - frame.height()));
    return {x, y};
}

// How long the window manager is given to frame a new window.
constexpr int kFramingDelayMs = 150;

} // namespace

void ModelView::ApplyPlace() {
    const QRect area = AvailableArea(*this, hasWanted_ ? wanted_ : QPoint());
    // The size the user gave the window last time, never below what its contents need.
    const int twips = TwipsPerPixel();
    if (model_.Width > 0 && model_.Height > 0)
        resize(QSize(model_.Width / twips, model_.Height / twips).expandedTo(minimumSizeHint()));
    // Before the window manager framed the window its frame is not known: allow for a title bar.
    QSize frame = frameGeometry().size();
    if (frame == size()) frame += QSize(8, 32);
    QSize fitted = size().boundedTo(area.size() - (frame - size()));
    if (fitted != size()) resize(fitted.expandedTo(minimumSizeHint()).boundedTo(area.size()));
    frame = frameGeometry().size() == size() ? size() + QSize(8, 32) : frameGeometry().size();
    const QPoint wanted = hasWanted_ ? wanted_
                                     : QPoint(area.left() + (area.width() - frame.width()) / 2,
                                              area.top() + (area.height() - frame.height()) / 2);
    move(PlaceInside(area, frame, wanted));
}

void ModelView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (detached_ || !placed_) return;
    const int twips = TwipsPerPixel();
    model_.Width = width() * twips;
    model_.Height = height() * twips;
}

namespace {

constexpr const char* kBaseZoom = "wendraBaseZoom";

std::string ZoomKey(const Window& model) { return std::string("zoom.") + WindowName(model.Kind()); }

// The glyph pictures of a view, each with the zoom it has of its own.
template <class F> void ForEachPicture(QWidget& view, F f) {
    // PictureBox has no meta-object of its own, so findChildren could not tell it from any widget.
    for (QWidget* w : view.findChildren<QWidget*>()) {
        if (auto* box = dynamic_cast<PictureBox*>(w)) f(*box);
        if (auto* picture = dynamic_cast<PictureView*>(w)) f(*picture);
    }
}

} // namespace

void ModelView::InstallZoom() {
    zoomInstalled_ = true;
    bool pictures = false;
    ForEachPicture(*this, [&](auto& w) {
        w.setProperty(kBaseZoom, w.Zoom());
        pictures = true;
    });
    if (!pictures) return;
    auto* larger = new QAction("&Larger text", this);
    larger->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    auto* smaller = new QAction("&Smaller text", this);
    smaller->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    auto* normal = new QAction("&Normal size", this);
    normal->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(larger, &QAction::triggered, this, [this] { SetTextZoom(zoom_ + 1); });
    connect(smaller, &QAction::triggered, this, [this] { SetTextZoom(zoom_ - 1); });
    connect(normal, &QAction::triggered, this, [this] { SetTextZoom(1); });
    for (QAction* a : {larger, smaller, normal}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    if (auto* bar = findChild<QMenuBar*>()) {
        QMenu* menu = bar->addMenu("&Zoom");
        menu->addActions({larger, smaller, normal});
    }
    const std::string stored = ReadSetting(host_.Prog(), ZoomKey(model_));
    const int zoom = stored.empty() ? 1 : std::atoi(stored.c_str());
    if (zoom > 1) SetTextZoom(zoom);
}

namespace {

// The least size of the window with its frame, once its layout has taken the pictures' sizes.
QSize LeastFramedSize(QWidget& window) {
    if (QLayout* l = window.layout()) l->activate();
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    return window.minimumSizeHint().expandedTo(window.minimumSize()) + frame;
}

} // namespace

void ModelView::SetTextZoom(int zoom) {
    zoom = std::clamp(zoom, 1, kMaxZoom);
    if (zoom == zoom_) return;
    const int before = zoom_;
    const QSize sizeBefore = size();
    auto apply = [this](int z) {
        ForEachPicture(*this, [&](auto& w) { w.SetZoom(std::max(1, w.property(kBaseZoom).toInt()) * z); });
    };
    apply(zoom);
    const QScreen* s = screen();
    const QRect room = s ? s->availableGeometry() : QRect();
    const QSize least = LeastFramedSize(*this);
    // A step that would make the window larger than the screen is not taken: its buttons
    // would be out of reach.
    if (zoom > before && s && (least.width() > room.width() || least.height() > room.height())) {
        apply(before);
        LeastFramedSize(*this);
        resize(sizeBefore);
        QApplication::beep();
        return;
    }
    zoom_ = zoom;
    // A window grown past the screen's edge moves back inside it.
    if (s && isVisible()) {
        const QPoint at = frameGeometry().topLeft();
        const int x = std::max(room.left(), std::min(at.x(), room.right() + 1 - least.width()));
        const int y = std::max(room.top(), std::min(at.y(), room.bottom() + 1 - least.height()));
        if (x != at.x() || y != at.y()) move(x, y);
    }
    if (!detached_) WriteSetting(host_.Prog(), ZoomKey(model_), zoom == 1 ? "" : std::to_string(zoom));
}

void ModelView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!zoomInstalled_) InstallZoom();
    if (placed_) return;
    ApplyPlace();
    const QPoint target = pos();
    const int twips = TwipsPerPixel();
    model_.Left = target.x() * twips;
    model_.Top = target.y() * twips;
    // Before the window manager has framed the window, X servers may take the position for the
    // client area and the frame then lands a title bar higher. Once framed, the frame is put
    // where it was asked for; only then do moves count as the user's.
    QTimer::singleShot(kFramingDelayMs, this, [this, target] {
        if (detached_) return;
        if (pos() != target) move(target);
        placed_ = true;
    });
}

QtWindowHost::QtWindowHost(Program& program) : program_(program) {
    retry_.setSingleShot(true);
    QObject::connect(&retry_, &QTimer::timeout, [this] { RunWaiting(); });
}

QtWindowHost::~QtWindowHost() {
    for (auto& [model, view] : views_) delete view;
    for (auto& view : dying_) delete view.data();
}

ModelView* QtWindowHost::ViewOf(const Window& model) const {
    auto it = views_.find(&model);
    return it == views_.end() ? nullptr : it->second;
}

bool QtWindowHost::Dispatch(const std::function<void()>& handler) {
    ++depth_;
    bool alive = true;
    try {
        handler();
    } catch (const ProgramEnd&) {
        alive = false;
    } catch (const WendraError& e) {
        program_.Message("Error " + std::to_string(e.Number()) + ": " + e.what(), MsgIcon::Stop);
    } catch (const std::exception& e) {
        program_.Message(std::string("Unexpected error: ") + e.what(), MsgIcon::Stop);
    }
    --depth_;
    if (program_.Ending) alive = false;
    if (!alive) {
        QCoreApplication::exit(0);
        return false;
    }
    if (depth_ == 0) {
        program_.Windows.Collect();
        SyncAll();
        if (!waiting_.empty()) retry_.start(0);
    }
    return true;
}

bool QtWindowHost::Busy() const {
    if (depth_ > 0 || QApplication::activePopupWidget()) return true;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return false;
    const auto* view = dynamic_cast<const ModelView*>(modal);
    return !view || view->Detached() || !closable_ || !closable_(view->Model());
}

void QtWindowHost::WhenIdle(std::function<void()> task) {
    waiting_.push_back(std::move(task));
    RunWaiting();
}

void QtWindowHost::RunWaiting() {
    // While busy, look again shortly: a dialog of the front end's own may end without an event
    // of ours.
    constexpr int kRetryMs = 100;
    while (!waiting_.empty()) {
        if (Busy()) {
            if (!retry_.isActive()) retry_.start(kRetryMs);
            return;
        }
        std::function<void()> task = std::move(waiting_.front());
        waiting_.erase(waiting_.begin());
        if (!Dispatch(task)) return;
    }
}

void QtWindowHost::BringToFront() {
    ModelView* front = nullptr;
    for (Window* w : program_.Windows.Loaded()) {
        ModelView* view = ViewOf(*w);
        if (!view || !w->Visible) continue;
        if (view->isMinimized()) view->showNormal();
        front = view;
    }
    if (auto* modal = dynamic_cast<ModelView*>(QApplication::activeModalWidget())) front = modal;
    if (!front) return;
    front->raise();
    front->activateWindow();
}

void QtWindowHost::CloseRequested(Window& model) {
    Window* target = &model;
    Dispatch([this, target] {
        if (!target->QueryUnload()) return;
        program_.Windows.Unload(target->Kind());
        // The program ends when no window is left open.
        bool anyVisible = false;
        for (Window* w : program_.Windows.Loaded()) anyVisible = anyVisible || w->Visible;
        if (!anyVisible) program_.End();
    });
}

void QtWindowHost::SyncAll() {
    for (auto& [model, view] : views_) view->Sync();
}

void QtWindowHost::Created(Window& window) {
    auto it = factories_.find(window.Kind());
    if (it == factories_.end()) return;
    ModelView* view = it->second(window, *this);
    if (!view) return;
    views_[&window] = view;
    view->Sync();
}

void QtWindowHost::Shown(Window& window, bool modal) {
    ModelView* view = ViewOf(window);
    if (!view) return;
    view->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    view->Sync();
    view->show();
    view->raise();
    view->activateWindow();
}

void QtWindowHost::Hidden(Window& window) {
    if (ModelView* view = ViewOf(window)) view->hide();
}

void QtWindowHost::Destroyed(Window& window) {
    auto it = views_.find(&window);
    if (it == views_.end()) return;
    ModelView* view = it->second;
    views_.erase(it);
    view->Detach();
    view->hide();
    // The view may be running the event that unloaded its model: it is deleted afterwards.
    view->deleteLater();
    dying_.erase(std::remove_if(dying_.begin(), dying_.end(), [](const auto& v) { return v.isNull(); }), dying_.end());
    dying_.emplace_back(view);
}

void QtWindowHost::Changed(Window& window) {
    if (ModelView* view = ViewOf(window)) view->Sync();
}

} // namespace wendra::qt
