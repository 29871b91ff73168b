/*
 * Drives a session from its main window: it finds the data directory, fills the two language
 * lists, opens the required files, restores the window position and then passes control to the
 * other windows. StartSession has to run first, because the handlers depend on the language table,
 * directories and help file it sets up. What the user picks travels through the shared Program
 * object: a handler checks the list indexes, stores language codes or row numbers there, and
 * OpenOther swaps the windows. Commands from another program set the same lists and then take the
 * same path as a user's choice.
 */
#include "app/main_win.h"

#include "app/installation_check.h"

#include "app/program.h"
#include "data/languages.h"
#include "lookup/dict_win.h"
#include "platform/errors.h"
#include "platform/file_checks.h"
#include "platform/files.h"
#include "platform/installation_files.h"
#include "platform/window_positions.h"
#include "script/glyph_record.h"

#include <filesystem>

namespace wendra {

namespace {

// Where an installed program's data lie, relative to its directory (set by the build).
constexpr const char* kInstalledDataDir = WENDRA_INSTALLED_DATA_DIR;

// A directory with the separator appended: always after an environment value, only when
// missing after the program's own directory.
std::string WithSeparator(const std::string& dir, bool always) {
    // The empty test comes before back(), which must not be called on an empty string.
    if (always || dir.empty() || dir.back() != kPathSeparator) return dir + kPathSeparator;
    return dir;
}

// Splits at each ";" and keeps empty fields between separators: "a;;b" gives "a", "" and "b". A
// closing ";" adds no field, so "a;b;" gives two, and an empty text gives none.
std::vector<std::string> SplitFields(const std::string& text) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t pos = text.find(';', start);
        if (pos == std::string::npos) {
            // A final field without a trailing ";" counts.
            if (start < text.size()) fields.push_back(text.substr(start));
            break;
        }
        fields.push_back(text.substr(start, pos - start));
        start = pos + 1;
    }
    return fields;
}

} // namespace

// A non-empty environment value wins without a look at the disk; the other two candidates count
// only if they hold the language list. When neither does, the program's directory is returned, so
// the result is never empty and ends in a separator, and callers can append a file name directly.
std::string DataDirFrom(const std::string& envValue, const std::string& programDir) {
    if (!envValue.empty()) return WithSeparator(envValue, true);
    const std::string own = WithSeparator(programDir, false);
    if (IsRegularFile(own + kLanguageListFile)) return own;
    // An installed program: its data lie in their own directory beside the programs'.
    std::string installed = std::filesystem::path(own + kInstalledDataDir).lexically_normal().string();
    // Normalising can leave the path with or without a final separator, depending on how the
    // constant ends, so one is added only when missing.
    if (!installed.empty() && installed.back() != kPathSeparator) installed += kPathSeparator;
    if (IsRegularFile(installed + kLanguageListFile)) return installed;
    return own;
}

MainWin::MainWin(Program& program) : Window(WindowKind::MainWin), program_(program) {
    VanTaal.FontName = "Arial";
    NaarTaal.FontName = "Arial";
    VanTaalLabel.Caption = "From";
    NaarTaalLabel.Caption = "To";
    OpenWoordenboek.Caption = "&Dictionary";
    Practise.Caption = "&Practise";
    Export.Caption = "&Export";
    ConfigKeyBoard.Caption = "&Keyboard config.";
    Einde.Caption = "E&xit";
    OpsPar.Caption = "&Substitutions";
    AA_Conversie.Caption = "&AA substitution";
    AE_Conversie.Caption = "A&E substitution";
    IJ_Conversie.Caption = "&IJ substitution";
    OE_Conversie.Caption = "&OE substitution";
    UE_Conversie.Caption = "&UE substitution";
    RR_Conversie.Caption = "&RR substitution";
    Help.Caption = "&Help";
    Contents.Caption = "&Contents";
    SearchForHelp.Caption = "&Search for help on ...";
    // The loops over the substitutions rely on the enumerators being consecutive, with kAA first
    // and kRR last.
    for (int s = kAA; s <= kRR; ++s) SubstitutionItem(static_cast<Substitution>(s)).Checked = true;
}

MenuItem& MainWin::SubstitutionItem(Substitution s) {
    switch (s) {
    case kAA: return AA_Conversie;
    case kAE: return AE_Conversie;
    case kIJ: return IJ_Conversie;
    case kOE: return OE_Conversie;
    case kUE: return UE_Conversie;
    case kRR: break;
    }
    return RR_Conversie;
}

// Returns a reference into the program's script state, so a write through it changes the setting
// itself. A new substitution needs a case here and in SubstitutionItem.
bool& MainWin::SubstitutionSwitch(Substitution s) {
    switch (s) {
    case kAA: return program_.Script.Subst.SubstAA;
    case kAE: return program_.Script.Subst.SubstAE;
    case kIJ: return program_.Script.Subst.SubstIJ;
    case kOE: return program_.Script.Subst.SubstOE;
    case kUE: return program_.Script.Subst.SubstUE;
    case kRR: break;
    }
    return program_.Script.Subst.SubstRR;
}

// The steps build on each other: the help file path needs DataDir, and the file steps need it too.
// Before each file step `handling` is set to the file concerned, so that an error carrying no file
// name can still be reported against one.
void MainWin::StartSession() {
    HourglassPointer hourglass(program_.UI);
    std::string handling;
    try {
        program_.ProgramTitle = kProgramTitle;
        program_.Windows.MessageTitle = program_.ProgramTitle;
        ScreenInfo screen = program_.UI.Screen();
        // A screen that reports no usable value counts as 15 twips per pixel, which is 96 pixels
        // to the inch (1440 / 96). The line height is then 21 pixels, or 315 twips.
        program_.PixelSize = screen.TwipsPerPixel > 0 ? screen.TwipsPerPixel : 15;
        program_.LineHeight = program_.PixelSize * 21;
        Caption = program_.ProgramTitle;

        // The default code is read again by the language list; asking here keeps the order of
        // the start-up steps (it also stores the decimal separator).
        DefaultLanguageCode(program_.Data);
        program_.CommandOptions = program_.Env.Get("WDRCOM");
        // A data directory that is already set is kept; the environment and the program's
        // directory are consulted only when it is empty.
        if (program_.DataDir.empty())
            program_.DataDir = DataDirFrom(program_.Env.Get("WDR"), program_.Env.ProgramDir());
        program_.HelpFile = program_.DataDir + kHelpFile;
        // Practice files are the user's: without PRAK they go to the user's data folder of an
        // installed program.
        program_.PracticeDir = DataDirFrom(program_.Env.Get("PRAK"),
                                           program_.UserDir.empty() ? program_.Env.ProgramDir() : program_.UserDir);

        handling = program_.DataDir + kLanguageListFile;
        LoadLanguageTable(program_.Data, VanTaal, NaarTaal);

        handling = program_.DataDir + kGlyphFontFile;
        try {
            OpenRequiredFiles(program_);
        } catch (const ProgramEnd&) {
            // The window is unloaded before the end of the program is passed on to the caller.
            program_.Windows.Unload(WindowKind::MainWin);
            throw;
        }

        program_.Script.Subst.SubstIJ = program_.Script.Subst.SubstAE = program_.Script.Subst.SubstOE = true;
        program_.Script.Subst.SubstAA = program_.Script.Subst.SubstUE = program_.Script.Subst.SubstRR = true;
        // Switches and check marks are set together, so the menu agrees with the script state from
        // the start.
        for (int s = kAA; s <= kRR; ++s) SubstitutionItem(static_cast<Substitution>(s)).Checked = true;

        handling = program_.DataDir + kWindowPositionsFile;
        WindowPosition pos = ReadWindowPosition(program_, kRecMainWin);
        Left = pos.Left;
        Top = pos.Top;
        Width = pos.Width;
        Height = pos.Height;
    } catch (const WendraError& e) {
        ReportErrorAndEnd(program_, e.File().empty() ? handling : e.File(), e.Number());
    }
}

// Swaps this window for another. If the other one reports that it was not shown, or fails with a
// WendraError, this window is shown again, so the user is not left without one; the error still
// goes on to the caller.
void MainWin::OpenOther(WindowKind kind) {
    if (!program_.Windows.IsAvailable(kind)) {
        program_.Windows.Load(kind); // says that the window is not available yet
        return;
    }
    program_.Windows.Hide(WindowKind::MainWin);
    try {
        if (!program_.Windows.Show(kind)) program_.Windows.Show(WindowKind::MainWin);
    } catch (const WendraError&) {
        program_.Windows.Show(WindowKind::MainWin);
        throw;
    }
}

void MainWin::OpenDictionary() {
    if (VanTaal.ListIndex < 0) {
        program_.Message("Please choose the language from which you want to translate words.");
        return;
    }
    if (NaarTaal.ListIndex < 0) {
        program_.Message("Please choose the language to which you want to translate words.");
        return;
    }
    // Only Esperanto on both sides is refused; another language may be paired with itself here,
    // unlike in OpenPractice.
    if (VanTaal.Text() == "Esperanto" && NaarTaal.Text() == "Esperanto") {
        program_.Message("You cannot select Esperanto here.");
        return;
    }
    const auto& table = program_.Data.Lang.LanguageTable;
    // List row i stands for table row i. An index beyond the table leaves the previous code in
    // place. Both codes must be stored before OpenOther.
    if (VanTaal.ListIndex < static_cast<int>(table.size())) program_.SourceCode = table[VanTaal.ListIndex].Code;
    if (NaarTaal.ListIndex < static_cast<int>(table.size())) program_.TargetCode = table[NaarTaal.ListIndex].Code;
    OpenOther(WindowKind::DictWin);
}

void MainWin::OpenPractice() {
    if (VanTaal.ListIndex < 0) {
        program_.Message("Please select the language in which words will be shown.");
        return;
    }
    if (NaarTaal.ListIndex < 0) {
        program_.Message("Please select the language for which you want to practise your vocabulary.");
        return;
    }
    // This test precedes the Esperanto one, so Esperanto chosen twice gets the message about
    // different languages. Esperanto is refused only as the target, not as the source.
    if (VanTaal.Text() == NaarTaal.Text()) {
        program_.Message("You must select two different languages.");
        return;
    }
    if (NaarTaal.Text() == "Esperanto") {
        program_.Message("You cannot select Esperanto here.");
        return;
    }
    // The practice window reads the pair from the session, as the dictionary window does.
    const auto& table = program_.Data.Lang.LanguageTable;
    if (VanTaal.ListIndex < static_cast<int>(table.size())) program_.SourceCode = table[VanTaal.ListIndex].Code;
    if (NaarTaal.ListIndex < static_cast<int>(table.size())) program_.TargetCode = table[NaarTaal.ListIndex].Code;
    OpenOther(WindowKind::WordTest);
}

void MainWin::OpenExport() {
    // The raw row indexes are handed over without a check, so a negative one, meaning no choice,
    // can reach the export window.
    program_.ExportSource = VanTaal.ListIndex;
    program_.ExportTarget = NaarTaal.ListIndex;
    OpenOther(WindowKind::ExportList);
}

void MainWin::OpenKeyboardConfig() { OpenOther(WindowKind::KeyConfig); }

void MainWin::ShowLanguageInfo(int listIndex) {
    if (listIndex < 0) return;
    // InfoLanguage counts from 1: the first row, index 0, becomes 1.
    program_.InfoLanguage = listIndex + 1;
    OpenOther(WindowKind::LangInfo);
}

// The check mark is copied from the switch after the flip, not flipped by itself, so the two
// cannot drift apart.
void MainWin::ToggleSubstitution(Substitution s) {
    bool& value = SubstitutionSwitch(s);
    value = !value;
    SubstitutionItem(s).Checked = value;
}

void MainWin::ShowHelpContents() { program_.UI.ShowHelp(program_.HelpFile, HelpCommand::Contents); }

void MainWin::SearchHelp() { program_.UI.ShowHelp(program_.HelpFile, HelpCommand::Search); }

void MainWin::ExitProgram() {
    program_.Windows.Unload(WindowKind::MainWin);
    program_.End();
}

// Counts fields without looking the codes up: "OpenDict;X;Y" is accepted, while "OpenDict;X;" has
// only two fields and is refused. Fields after the third are ignored.
bool MainWin::IsAcceptedCommand(const std::string& command) {
    std::vector<std::string> fields = SplitFields(command);
    if (fields.empty()) return false;
    if (fields[0] == "Run") return true;
    // Without both codes an "OpenDict" cannot name a pair: refused.
    return fields[0] == "OpenDict" && fields.size() >= 3;
}

// The result says only that the command was accepted: it is true even when OpenDictionary does no
// more than show a message. "Run" needs no further action.
bool MainWin::ExecuteCommand(const std::string& command) {
    if (!IsAcceptedCommand(command)) return false;
    std::vector<std::string> fields = SplitFields(command);
    if (fields[0] == "Run") return true;
    const auto& table = program_.Data.Lang.LanguageTable;
    // A code that matches no row leaves the list's current selection as it was.
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].Code == fields[1]) {
            VanTaal.ListIndex = static_cast<int>(i);
            break;
        }
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].Code == fields[2]) {
            NaarTaal.ListIndex = static_cast<int>(i);
            break;
        }
    }
    // Set before the window opens, so that the request is already waiting when the dictionary
    // window is activated.
    program_.Data.Lookup.PendingDdeLookup = true;
    // The dictionary window may already be open for another pair: it is closed first, so that
    // the command's pair takes effect.
    if (program_.Windows.Find(WindowKind::DictWin)) program_.Windows.Unload(WindowKind::DictWin);
    OpenDictionary();
    // The lookup runs now: a window manager may keep a window opened for another program from
    // becoming active, and activation is where the window would otherwise take the word.
    if (auto* dict = program_.Windows.FindAs<DictWin>(WindowKind::DictWin)) dict->Activate();
    // A pending lookup is only for the dictionary window this command opened.
    if (!program_.Windows.Find(WindowKind::DictWin)) program_.Data.Lookup.PendingDdeLookup = false;
    // The list selections were changed from code here, not by the user, so the window is reported
    // as changed.
    program_.Windows.Changed(*this);
    return true;
}

// Writes the same record that StartSession reads, so the next session opens with this position and
// size.
void MainWin::EndSession() { WriteWindowPosition(program_, kRecMainWin, Left, Top, Width, Height); }

} // namespace wendra
