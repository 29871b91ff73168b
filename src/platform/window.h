#pragma once
// Window models and the Desktop that opens, shows, hides and unloads them. The front end
// implements WindowHost to give each model a view; tests run the same flow without one.

#include "platform/version.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace wendra {

class Shell;

enum class WindowKind {
    MainWin,
    DictWin,
    NLForm,
    NLFlexion,
    EspDefFrm,
    EspFlexion,
    LangInfo,
    WordTest,
    ShProg,
    ExportList,
    ShCharSets,
    KeyConfig,
    ENForm,
    ENFlexion,
    FRForm,
    FRFlexion,
    DictBrowse,
    UserDictForm,
    frmUserDictExport,
    Fonts,
    CourseForm,
    MsgSorting,
};

// The model name ("DictWin") and a description for people ("dictionary window").
const char* WindowName(WindowKind kind);
const char* WindowDescription(WindowKind kind);

class Window {
public:
    explicit Window(WindowKind kind) : kind_(kind) {}
    virtual ~Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    WindowKind Kind() const { return kind_; }

    std::string Caption;
    int Left = 0;   // twips
    int Top = 0;    // twips
    int Width = 0;  // twips, the size the user gave the window; 0: its own size
    int Height = 0; // twips
    bool Visible = false;
    bool Modal = false;

    // Called once when the window is created, before it is shown (restore the position,
    // fill the controls, open files).
    virtual void Load() {}
    // Called once when the window is closed (save the position, close files).
    virtual void Unload() {}
    // Called when the window becomes the active window.
    virtual void Activate() {}
    // Called when the user closes the window by its frame; false keeps it open.
    virtual bool QueryUnload() { return true; }

private:
    WindowKind kind_;
};

class WindowHost {
public:
    virtual ~WindowHost() = default;
    virtual void Created(Window& window) = 0;
    virtual void Shown(Window& window, bool modal) = 0;
    virtual void Hidden(Window& window) = 0;
    virtual void Destroyed(Window& window) = 0;
    // The model changed outside an event of its own view; the view should mirror it again.
    virtual void Changed(Window& window) = 0;
};

class Desktop {
public:
    using Factory = std::function<std::unique_ptr<Window>()>;

    explicit Desktop(Shell& shell) : shell_(shell) {}
    void SetHost(WindowHost* host) { host_ = host; }
    WindowHost* Host() const { return host_; }

    // Title of the "not available yet" message.
    std::string MessageTitle = kProgramTitle;

    void Register(WindowKind kind, Factory factory) { factories_[kind] = std::move(factory); }
    bool IsAvailable(WindowKind kind) const { return factories_.count(kind) != 0; }

    // The loaded instance of a window, or nullptr.
    Window* Find(WindowKind kind) const;
    template <class T> T* FindAs(WindowKind kind) const { return dynamic_cast<T*>(Find(kind)); }

    // Creates and loads a window (not shown). For a window that this build does not have
    // yet, says so in a message and returns nullptr.
    Window* Load(WindowKind kind);
    // Loads if needed, shows and activates. Modal windows block in the front end until closed; in
    // tests Show returns at once and the test drives the modal window.
    Window* Show(WindowKind kind, bool modal = false);
    void Hide(WindowKind kind);
    // Unloads a window: its Unload runs now; the object itself is destroyed by Collect, so a
    // window may unload itself from its own event handler.
    void Unload(WindowKind kind);
    // Unloads every window, last loaded first.
    void UnloadAll();
    // Destroys windows unloaded since the last call (the front end calls it after each event).
    void Collect() { graveyard_.clear(); }
    // Tells the host that a window's state changed.
    void Changed(Window& window) {
        if (host_) host_->Changed(window);
    }
    std::vector<Window*> Loaded() const;

private:
    Shell& shell_;
    WindowHost* host_ = nullptr;
    std::map<WindowKind, Factory> factories_;
    std::vector<std::unique_ptr<Window>> loaded_;
    std::vector<std::unique_ptr<Window>> graveyard_;
};

} // namespace wendra
