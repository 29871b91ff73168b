/*
 * Names the window kinds and runs the life cycle of the window models. Load builds a model through
 * its registered factory, Show loads it if needed, tells the host and activates it, and Unload
 * moves it from loaded_ to graveyard_, where the object stays alive until Collect. Host calls and
 * window handlers can re-enter the Desktop and close the very window being handled, so Load and
 * Show look the kind up again with Find before they go on.
 */
#include "platform/window.h"

#include "platform/shell.h"

#include <algorithm>

namespace wendra {

const char* WindowName(WindowKind kind) {
    switch (kind) {
    case WindowKind::MainWin: return "MainWin";
    case WindowKind::DictWin: return "DictWin";
    case WindowKind::NLForm: return "NLForm";
    case WindowKind::NLFlexion: return "NLFlexion";
    case WindowKind::EspDefFrm: return "EspDefFrm";
    case WindowKind::EspFlexion: return "EspFlexion";
    case WindowKind::LangInfo: return "LangInfo";
    case WindowKind::WordTest: return "WordTest";
    case WindowKind::ShProg: return "ShProg";
    case WindowKind::ExportList: return "ExportList";
    case WindowKind::ShCharSets: return "ShCharSets";
    case WindowKind::KeyConfig: return "KeyConfig";
    case WindowKind::ENForm: return "ENForm";
    case WindowKind::ENFlexion: return "ENFlexion";
    case WindowKind::FRForm: return "FRForm";
    case WindowKind::FRFlexion: return "FRFlexion";
    case WindowKind::DictBrowse: return "DictBrowse";
    case WindowKind::UserDictForm: return "UserDictForm";
    case WindowKind::frmUserDictExport: return "frmUserDictExport";
    case WindowKind::Fonts: return "Fonts";
    case WindowKind::CourseForm: return "CourseForm";
    case WindowKind::MsgSorting: return "MsgSorting";
    }
    // Reached only by a value that matches no case above. The switch has no default, so a new kind
    // needs its own case here and in WindowDescription.
    return "";
}

const char* WindowDescription(WindowKind kind) {
    switch (kind) {
    case WindowKind::MainWin: return "main window";
    case WindowKind::DictWin: return "dictionary window";
    case WindowKind::NLForm: return "Dutch dictionary entry";
    case WindowKind::NLFlexion: return "Dutch inflection window";
    case WindowKind::EspDefFrm: return "Esperanto dictionary entry";
    case WindowKind::EspFlexion: return "Esperanto inflection window";
    case WindowKind::LangInfo: return "language information window";
    case WindowKind::WordTest: return "vocabulary practice window";
    case WindowKind::ShProg: return "pattern search progress window";
    case WindowKind::ExportList: return "wordlist export window";
    case WindowKind::ShCharSets: return "character set viewer";
    case WindowKind::KeyConfig: return "keyboard configuration window";
    case WindowKind::ENForm: return "English dictionary entry";
    case WindowKind::ENFlexion: return "English inflection window";
    case WindowKind::FRForm: return "French dictionary entry";
    case WindowKind::FRFlexion: return "French inflection window";
    case WindowKind::DictBrowse: return "dictionary browser";
    case WindowKind::UserDictForm: return "user dictionary window";
    case WindowKind::frmUserDictExport: return "user dictionary export window";
    case WindowKind::Fonts: return "font settings window";
    case WindowKind::CourseForm: return "course reader";
    case WindowKind::MsgSorting: return "sort progress window";
    }
    return "";
}

// Searches loaded_ only: a window in graveyard_ counts as gone, although its object still exists.
Window* Desktop::Find(WindowKind kind) const {
    for (const auto& w : loaded_)
        if (w->Kind() == kind) return w.get();
    return nullptr;
}

Window* Desktop::Load(WindowKind kind) {
    if (Window* w = Find(kind)) return w;
    auto it = factories_.find(kind);
    if (it == factories_.end()) {
        // For DictBrowse without a factory the text reads "The dictionary browser is not available
        // yet."
        shell_.MsgBox("The " + std::string(WindowDescription(kind)) + " is not available yet.", MsgButtons::Ok,
                      MsgIcon::Information, MessageTitle);
        return nullptr;
    }
    std::unique_ptr<Window> window = it->second();
    Window* raw = window.get();
    // Listed before its Load runs, so that code called from there finds this window instead of
    // creating a second one.
    loaded_.push_back(std::move(window));
    try {
        raw->Load();
    } catch (...) {
        // A window whose load failed is not kept.
        auto pos = std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& p) { return p.get() == raw; });
        if (pos != loaded_.end()) {
            // Parked rather than destroyed, since the object's own code may still be on the call
            // stack. Its Unload is not run.
            graveyard_.push_back(std::move(*pos));
            loaded_.erase(pos);
        }
        throw;
    }
    if (host_ && Find(kind) == raw) host_->Created(*raw);
    // The window may have unloaded itself in Load, or been unloaded during Created; the caller
    // then gets nullptr.
    return Find(kind) == raw ? raw : nullptr;
}

Window* Desktop::Show(WindowKind kind, bool modal) {
    Window* w = Load(kind);
    if (!w) return nullptr;
    w->Visible = true;
    w->Modal = modal;
    if (host_) host_->Shown(*w, modal);
    // Shown can block until a modal window is closed, and w may be destroyed by then, so the
    // pointer is compared before it is used.
    if (Find(kind) == w) w->Activate();
    return Find(kind);
}

void Desktop::Hide(WindowKind kind) {
    Window* w = Find(kind);
    if (!w) return;
    w->Visible = false;
    if (host_) host_->Hidden(*w);
}

void Desktop::Unload(WindowKind kind) {
    auto pos = std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& p) { return p->Kind() == kind; });
    if (pos == loaded_.end()) return;
    std::unique_ptr<Window> w = std::move(*pos);
    // Taken off the list before its Unload runs: a nested Unload of the same kind finds nothing
    // and returns, so the handler is not run twice.
    loaded_.erase(pos);
    w->Visible = false;
    graveyard_.push_back(std::move(w));
    // Refers to the window itself, not to the vector's slot, so it stays valid if Unload closes
    // further windows and graveyard_ grows.
    Window& ref = *graveyard_.back();
    ref.Unload();
    if (host_) host_->Destroyed(ref);
}

void Desktop::UnloadAll() {
    while (!loaded_.empty()) Unload(loaded_.back()->Kind());
}

// A snapshot, so the caller may unload windows while walking it; the pointers hold until Collect
// destroys the unloaded ones.
std::vector<Window*> Desktop::Loaded() const {
    std::vector<Window*> out;
    for (const auto& w : loaded_) out.push_back(w.get());
    return out;
}

} // namespace wendra
