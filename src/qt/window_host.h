#pragma once
// The Qt side of the Desktop: one view widget per window model. Views mirror their model
// (Sync) and forward events through Dispatch, which runs the handler, catches the end of the
// program and unexpected errors at the event boundary, destroys unloaded windows and lets
// every open view mirror its model again.

#include "platform/window.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

namespace wendra {
struct Program;
}

namespace wendra::qt {

class QtWindowHost;

// Base of the views: a top-level widget bound to one window model.
class ModelView : public QWidget {
public:
    ModelView(Window& model, QtWindowHost& host);
    Window& Model() const { return model_; }
    QtWindowHost& Host() const { return host_; }
    // Mirrors the model's state into the widgets.
    virtual void Sync() = 0;
    // Runs an event handler of the model (see QtWindowHost::Dispatch); nothing once the model
    // has been unloaded.
    void Dispatch(const std::function<void()>& handler);
    // Twips per screen pixel (the session's PixelSize, 15 when it has none).
    int TwipsPerPixel() const;
    // The zoom of the window's own text (its glyph pictures) in whole steps, 1 to kMaxZoom;
    // each window keeps its own with the settings. Ctrl+Plus, Ctrl+Minus and Ctrl+0 (and the
    // Zoom menu of a window with a menu bar) change it. A step that would make the window larger
    // than its screen beeps and is not taken; a window grown past the screen's edge moves inside.
    static constexpr int kMaxZoom = 4;
    int TextZoom() const { return zoom_; }
    void SetTextZoom(int zoom);
    // The model is gone: the view only waits to be deleted.
    void Detach() { detached_ = true; }
    bool Detached() const { return detached_; }

    // Escape without modifiers presses the window's Close button, when it has one that is
    // shown and enabled; true when it did.
    bool CloseByEscape(const QKeyEvent& event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Places the window's frame at the model's Left/Top (twips) when it is first shown, inside
    // the available area of the screen; a window without a stored position is centred.
    void PlaceFromModel();

private:
    // Moves the frame to the stored place, kept inside the screen's available area.
    void ApplyPlace();
    // Adds the zoom keys and menu and takes the stored zoom (once, when first shown).
    void InstallZoom();
    int zoom_ = 1;
    bool zoomInstalled_ = false;
    bool placed_ = false; // the first show has placed the window
    QPoint wanted_;       // the frame position asked for, in device-independent pixels
    bool hasWanted_ = false;

    Window& model_;
    QtWindowHost& host_;
    bool detached_ = false;
};

class QtWindowHost : public WindowHost {
public:
    using ViewFactory = std::function<ModelView*(Window& model, QtWindowHost& host)>;

    explicit QtWindowHost(Program& program);
    ~QtWindowHost() override;

    Program& Prog() const { return program_; }
    void RegisterView(WindowKind kind, ViewFactory factory) { factories_[kind] = std::move(factory); }
    ModelView* ViewOf(const Window& model) const;

    // Runs `handler` as one event: ProgramEnd ends the event loop, other errors are reported,
    // then unloaded windows are destroyed and every view syncs. Returns false when the
    // program ended.
    bool Dispatch(const std::function<void()>& handler);
    // Runs `task` (through Dispatch) once the program waits for the user again: at once when
    // no event is running and no dialog is open, else as soon as they have ended. Tasks run in
    // the order they came.
    void WhenIdle(std::function<void()> task);
    // True while an event runs (a message box, a file dialog or a long operation letting events
    // run inside it) or a dialog is open that a task must not run under. A modal window that
    // `closable` accepts does not count: the task closes it itself.
    bool Busy() const;
    void SetClosableWhileModal(std::function<bool(const Window&)> closable) { closable_ = std::move(closable); }
    // Restores the program's minimised windows and raises the one the user works in: a modal
    // window, else the window loaded last of those shown.
    void BringToFront();
    // The user closed a window by its frame.
    void CloseRequested(Window& model);
    void SyncAll();

    void Created(Window& window) override;
    void Shown(Window& window, bool modal) override;
    void Hidden(Window& window) override;
    void Destroyed(Window& window) override;
    void Changed(Window& window) override;

private:
    Program& program_;
    std::map<WindowKind, ViewFactory> factories_;
    std::map<const Window*, ModelView*> views_;
    std::vector<QPointer<ModelView>> dying_; // unloaded, deleted later

    int depth_ = 0;
    std::vector<std::function<void()>> waiting_; // tasks for WhenIdle, oldest first
    QTimer retry_;                               // runs the waiting tasks again
    std::function<bool(const Window&)> closable_;
    void RunWaiting();
};

// Registers the views of every window this front end has.
void RegisterViews(QtWindowHost& host);

} // namespace wendra::qt
