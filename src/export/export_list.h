#pragma once
// The export window: a word list of one language, or of a language pair through Esperanto,
// written to a file in a chosen character set (an 8-bit set of EXPORT.GEG, Unicode, UTF-8),
// with filters, four list formats and a tab-separated one, suitability checks, the rank file
// of a sorted export, progress and "&Break".

#include "data/char_sets.h"
#include "platform/controls.h"
#include "platform/window.h"
#include "script/char_num.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace wendra {

struct DataState;

// What the export window is opened with: the main window's list positions, and where the
// chosen set is left for the code chart.
struct ExportChoices {
    int& Source;
    int& Target;
    CharSetChoice& Chosen;
};

// The list formats: Type 1 or 2 with A or B, and the tab-separated UTF-8 list.
enum class ExportFormat { Type1A, Type1B, Type2A, Type2B, TabSeparated };

// What an export ended with.
enum class ExportOutcome { NotStarted, Written, Interrupted, Failed };

class ExportList : public Window {
public:
    ExportList(DataState& data, ExportChoices choices);

    ListBox FromLan;
    ListBox ToLan;
    ListBox CharSets;
    Label VanTaalLabel, NaarTaalLab, CharSetLab;
    Label WSelect; // the frame "Word selection"
    OptionButton OTWords, OUWords, AWords;
    Button Export, Break, CloseExp;
    Label DoneL, DonePerc, ShowEntries;
    MenuItem Filters;
    MenuItem ExclDescr, ExclExpr, ExclCap, ExclPropNoun, ExclOrdNoun, ExclAdjectives, ExclAdverbs, ExclVerbs,
        ExclOthers;
    MenuItem Formats;
    MenuItem FType1, FType1B, FType2, FType2B, FTypeTab;
    int CharSetsHeight = 4320; // twips

    // The bases of the sets in CharSets, in the same order.
    std::vector<std::string> Bases;
    bool BreakFlag = false;
    bool Exporting = false;
    ExportOutcome LastOutcome = ExportOutcome::NotStarted;
    std::string LastFile; // the list written last
    std::int64_t EntriesWritten = 0;

    void Load() override;
    void Unload() override;
    bool QueryUnload() override;

    void FromLanClick();
    void ToLanClick();
    void CharSetsClick();
    // A click outside every control: both language lists lose their selection.
    void BackgroundClick();
    // Opens the code chart of the set (beeps for Unicode).
    void CharSetsDblClick();
    void FilterClick(MenuItem& item);
    void FormatClick(MenuItem& item);
    void ExportClick();
    void BreakClick();
    void CloseExpClick();

    ExportFormat Format() const;
    // Which mode the two lists give (1 to 5), or 0 after the message of a wrong choice.
    int ChooseMode();
    // The whole export of `mode`; type 1 or 2, B with word-class tags (wordlist_export.cpp).
    void ExportWordlist(int mode, int type, bool b);

    // Suitability: the level of a set for a language (3 when its notes do not name it), and the
    // question asked for it; true means stop.
    int CharSetLevel(const std::string& base, const std::string& fileBase);
    bool ConfirmCharSet(const std::string& languageName, int level);

private:
    void UpdateStates();
    DataState& data_;
    ExportChoices choices_;
};

// The percentage of the progress label: "12.3 %".
std::string ExportPercentText(std::int64_t visited, std::int64_t total);

void RegisterExportList(DataState& data, ExportChoices choices);

} // namespace wendra
