/*
 * Runs the window in which a language pair, word selection, filters, format and character set are
 * picked for a wordlist, and starts its export. Load fills the lists, and a click on one of them
 * goes through UpdateStates, which works out from the two chosen names what is shown and enabled.
 * ExportClick turns the choices into a mode and a type for ExportWordlist. Exporting and BreakFlag
 * tie the buttons to a running export: while Exporting is set, a request to close only raises
 * BreakFlag.
 */
#include "export/export_list.h"

#include "data/char_sets.h"
#include "data/data_state.h"
#include "data/language_notes.h"
#include "data/languages.h"
#include "platform/files.h"
#include "platform/installation_files.h"
#include "platform/window_positions.h"

#include <cstdio>
#include <memory>

namespace wendra {

namespace {

// Compared with the names from LanguageTable, so it has to match the spelling there exactly.
constexpr const char* kEsperantoName = "Esperanto";
constexpr int kFrameListHeight = 2760;
constexpr int kFullListHeight = 4320;

} // namespace

// A total of 0 or less counts as 1 to avoid a division by zero: 0 of 0 gives 0.0 %, and 1 of 8
// gives 12.5 %.
std::string ExportPercentText(std::int64_t visited, std::int64_t total) {
    if (total <= 0) total = 1;
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %%", 100.0 * static_cast<double>(visited) / static_cast<double>(total));
    return text;
}

// Sets only the captions and starting choices; the lists, which need the data, wait for Load.
ExportList::ExportList(DataState& data, ExportChoices choices)
    : Window(WindowKind::ExportList), data_(data), choices_(choices) {
    Caption = "Exporting wordlists";
    VanTaalLabel.Caption = "From";
    NaarTaalLab.Caption = "To";
    CharSetLab.Caption = "Character set";
    WSelect.Caption = "Word selection";
    OTWords.Caption = "Only translatable words";
    OTWords.Value = true;
    OUWords.Caption = "Only untranslatable words";
    AWords.Caption = "All words";
    Export.Caption = "&Export";
    Break.Caption = "&Break";
    Break.Enabled = false;
    CloseExp.Caption = "&Close";
    DoneL.Caption = "Done:";
    DonePerc.Caption = "0 %";
    DoneL.Visible = DonePerc.Visible = false;
    Filters.Caption = "&Filters";
    ExclDescr.Caption = "Exclude &descriptions";
    ExclExpr.Caption = "Exclude &expressions";
    ExclCap.Caption = "Exclude &capitalized words";
    ExclPropNoun.Caption = "Exclude &proper names";
    ExclOrdNoun.Caption = "Exclude &ordinary nouns";
    ExclAdjectives.Caption = "Exclude &adjectives";
    ExclAdverbs.Caption = "Exclude a&dverbs";
    ExclVerbs.Caption = "Exclude &verbs";
    ExclOthers.Caption = "Exclude other &word types";
    Formats.Caption = "For&mats";
    FType1.Caption = "Type 1A";
    FType1.Checked = true;
    FType1B.Caption = "Type 1B";
    FType2.Caption = "Type 2A";
    FType2B.Caption = "Type 2B";
    FTypeTab.Caption = "&Tab-separated (UTF-8)";
}

void ExportList::Load() {
    WindowPosition pos = ReadWindowPosition(data_.S, kRecExportList);
    Left = pos.Left;
    Top = pos.Top;
    Width = pos.Width;
    Height = pos.Height;
    BreakFlag = false;
    FromLan.Clear();
    ToLan.Clear();
    // Both lists take the rows in table order, so the Source and Target numbers serve as list
    // indices below; a number outside the list is passed over.
    for (const auto& row : data_.Lang.LanguageTable) {
        FromLan.AddItem(row.Name);
        ToLan.AddItem(row.Name);
    }
    const int count = static_cast<int>(FromLan.Items.size());
    if (choices_.Source >= 0 && choices_.Source < count) FromLan.ListIndex = choices_.Source;
    if (choices_.Target >= 0 && choices_.Target < count) ToLan.ListIndex = choices_.Target;
    CharSets.Clear();
    Bases.clear();
    // CharSets and Bases must grow together, because CharSetsDblClick finds the base by the index
    // in the list.
    for (auto& set : LoadExportCharSets(data_)) {
        CharSets.AddItem(set.Name);
        Bases.push_back(set.Base);
    }
    // Comes after the selections, since it reads the chosen names.
    UpdateStates();
}

void ExportList::Unload() {
    WriteWindowPosition(data_.S, kRecExportList, Left, Top, Width, Height);
    // The pointer and BatchReading belong to the shared data and outlive this window, so they are
    // reset here.
    data_.S.UI.SetPointer(Pointer::Normal);
    data_.Lookup.BatchReading = false;
    BreakFlag = true;
    if (Window* main = data_.S.Windows.Find(WindowKind::MainWin)) {
        (void)main;
        data_.S.Windows.Show(WindowKind::MainWin);
    }
}

bool ExportList::QueryUnload() {
    // Closing while an export runs interrupts it; the window closes when it has finished.
    if (Exporting) {
        BreakFlag = true;
        return false;
    }
    return true;
}

void ExportList::UpdateStates() {
    const std::string from = FromLan.Text();
    const std::string to = ToLan.Text();
    // True for two different languages of which neither is Esperanto. The word selection is then
    // shown, and the height for the character sets drops from 4320 to 2760.
    const bool frame = !from.empty() && !to.empty() && from != to && from != kEsperantoName && to != kEsperantoName;
    WSelect.Visible = OTWords.Visible = OUWords.Visible = AWords.Visible = frame;
    CharSetsHeight = frame ? kFrameListHeight : kFullListHeight;
    const bool esperanto = from == kEsperantoName;
    for (MenuItem* item : {&ExclPropNoun, &ExclOrdNoun, &ExclAdjectives, &ExclAdverbs, &ExclVerbs, &ExclOthers}) {
        item->Enabled = esperanto;
        // A disabled filter also loses its mark, because FilterClick ignores disabled items and
        // could not clear it. The filters for descriptions, expressions and capitalized words are
        // left alone.
        if (!esperanto) item->Checked = false;
    }
}

void ExportList::FromLanClick() {
    // A percentage still on show would belong to an export made before this choice.
    DoneL.Visible = DonePerc.Visible = false;
    UpdateStates();
}

void ExportList::ToLanClick() {
    DoneL.Visible = DonePerc.Visible = false;
    UpdateStates();
}

void ExportList::CharSetsClick() {
    DoneL.Visible = DonePerc.Visible = false;
    UpdateStates();
}

void ExportList::BackgroundClick() {
    FromLan.ListIndex = -1;
    FromLanClick();
    ToLan.ListIndex = -1;
    ToLanClick();
}

void ExportList::CharSetsDblClick() {
    const int i = CharSets.ListIndex;
    if (i < 0 || i >= static_cast<int>(Bases.size())) return;
    const std::string& base = Bases[static_cast<std::size_t>(i)];
    if (base == kUnicodeCharSetBase || base == kUtf8CharSetBase) {
        data_.S.UI.Beep();
        return;
    }
    choices_.Chosen.Name = CharSets.Items[static_cast<std::size_t>(i)];
    choices_.Chosen.Base = base;
    // This window is hidden only when the other one was shown, so the user is not left without
    // either.
    if (data_.S.Windows.Show(WindowKind::ShCharSets)) data_.S.Windows.Hide(WindowKind::ExportList);
}

void ExportList::FilterClick(MenuItem& item) {
    if (item.Enabled) item.Checked = !item.Checked;
}

// Comparing addresses marks the clicked item and clears the rest. An item outside these five would
// clear them all, and Format would then answer Type1A.
void ExportList::FormatClick(MenuItem& item) {
    for (MenuItem* f : {&FType1, &FType1B, &FType2, &FType2B, &FTypeTab}) f->Checked = f == &item;
}

ExportFormat ExportList::Format() const {
    if (FType1B.Checked) return ExportFormat::Type1B;
    if (FType2.Checked) return ExportFormat::Type2A;
    if (FType2B.Checked) return ExportFormat::Type2B;
    if (FTypeTab.Checked) return ExportFormat::TabSeparated;
    return ExportFormat::Type1A;
}

// A missing language is tested before a single Esperanto, so Esperanto without a target gives 4,
// not 3. With both chosen, 3 is from Esperanto, 2 into it and 1 without it; 0 means that a message
// was shown and nothing is exported.
int ExportList::ChooseMode() {
    const std::string from = FromLan.Text();
    const std::string to = ToLan.Text();
    if (from == kEsperantoName && to == kEsperantoName) {
        data_.S.Message("You cannot select Esperanto twice.");
        return 0;
    }
    if (from.empty() && to.empty()) {
        data_.S.Message("You should first select two languages.");
        return 0;
    }
    if (from.empty()) return 5;
    if (to.empty()) return 4;
    if (from == kEsperantoName) return 3;
    if (to == kEsperantoName) return 2;
    return 1;
}

void ExportList::ExportClick() {
    const int mode = ChooseMode();
    if (mode == 0) return;
    const ExportFormat f = Format();
    // Type 2B gives 2 and true, Type 1A gives 1 and false. Tab-separated gives the same pair as
    // Type 1A, so these arguments alone do not tell the two apart.
    const int type = f == ExportFormat::Type2A || f == ExportFormat::Type2B ? 2 : 1;
    ExportWordlist(mode, type, f == ExportFormat::Type1B || f == ExportFormat::Type2B);
}

void ExportList::BreakClick() { BreakFlag = true; }

void ExportList::CloseExpClick() {
    // Tested here as well as in QueryUnload, so that this button does not ask for an unload during
    // an export.
    if (Exporting) {
        BreakFlag = true;
        return;
    }
    data_.S.Windows.Unload(WindowKind::ExportList);
}

int ExportList::CharSetLevel(const std::string& base, const std::string& fileBase) {
    // The namespace is needed: without it the name would find this member, which hides the free
    // function.
    return wendra::CharSetLevel(data_, base, fileBase);
}

bool ExportList::ConfirmCharSet(const std::string& languageName, int level) {
    return RefuseCharSet(data_, languageName, level);
}

void RegisterExportList(DataState& data, ExportChoices choices) {
    // The factory holds data by reference, so data must outlive the registration; choices is
    // copied into it and passed on to each window it makes.
    data.S.Windows.Register(WindowKind::ExportList,
                            [&data, choices] { return std::make_unique<ExportList>(data, choices); });
}

} // namespace wendra
