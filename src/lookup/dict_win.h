#pragma once
// The dictionary window: the input field in the source language's script, the lookup through
// Esperanto, the result page three results at a time, the output script choice, and the
// buttons of the practice file. One window per language pair.

#include "data/dictionary_set.h"
#include "lookup/dict_tables.h"
#include "platform/controls.h"
#include "platform/shell.h"
#include "platform/window.h"
#include "script/char_num.h"

#include <array>
#include <string>
#include <vector>

namespace wendra {

struct Program;

// The script menu items of one side, in script-number order (index = script number).
struct ScriptMenu {
    MenuItem Menu; // the submenu itself ("&Input script" / "Output script" until load)
    std::array<MenuItem, 12> Items{};
};

// Which control has the focus (the window model keeps it, so that the focus events of the
// old window run in the same order in tests and on screen).
enum class DictFocus { None, Input, NewWord, Other };

// One line slot of the result page.
struct ResultSlot {
    CharText EspWord;          // the headword as character numbers
    std::string HeadwordLetters;
    int HeadwordEnd = 0;       // twips
    bool HeadwordClickable = false;
    std::int64_t EspEntryNumber = 0;
    CharText TransLine;
    std::string LineLetters;
    int TransCount = 0;
    std::array<int, 16> TransStart{};
    std::array<int, 16> TransEnd{};
    std::array<bool, 16> TransClickable{};
    bool Excluded = false;
};

class DictWin : public Window {
public:
    explicit DictWin(Program& program);

    // Controls.
    PictureBox VTaalInv;  // the input field
    PictureBox NTaalDisp; // the result page
    Button EnterWord;
    Button NewWord;
    Button NewVocPage;
    Button BrowseBut;
    Button CloseDictionary;
    Button SelPra;
    Button AddWord;
    Button DelWord;
    std::array<CheckBox, 3> Exclude;
    Label NumEntries, Entries, CurPFile, CurrFile;
    Label lblOpm;
    Timer Timer1;
    MenuItem Schrift;
    ScriptMenu InvSchrift;
    ScriptMenu UitvSchrift;
    MenuItem PasteMen;
    DictFocus Focus = DictFocus::None;
    Pointer CurrentPointer = Pointer::Normal;

    // Window state.
    int SourceScript = 4;
    int TargetScript = 4;
    int OutputConversion = 0;
    bool KeyDownHandled = false;
    bool EntryFromInput = false;
    bool PracticeOpen = false;
    std::int32_t PracticeCount = 0;
    std::array<bool, kMaxResults + 1> ExcludeFlags{};
    // Set by the command-line lookup, which reads the results from Set.Results: the window then
    // lays out no result page and seeks no entry for the marks under the typed word.
    bool ResultsOnly = false;

    // Lookup state.
    DictionarySet Set;
    DictTables Tables;
    CharText SearchChars;
    int SearchLength = 0;
    std::int64_t InputEntryNumber = 0;
    bool InputFound = false;
    bool BaseFormPending = false;
    int BaseFormLength = 0;
    bool Searched = false;

    // Result page state.
    std::array<ResultSlot, 4> Slots{}; // slot 0 is the typed word
    int SlotCounter = 0;
    int EspWordIndex = 0;
    int TransLineIndex = 0;
    int TransIndex = 0;
    int ShownCount = 0;
    int PageLines = 0;
    int PageNumber = 0;
    std::string LastMessage; // the last lookup message, for the command line
    int RemarkTop = 0;       // twips, position of lblOpm on the result page
    int RemarkLeft = 0;

    // The output items in menu order.
    static const std::array<int, 10>& OutputItemOrder();
    static const std::array<int, 10>& InputItemOrder();
    static const char* ScriptItemCaption(int script);

    void Load() override { LoadDictionaryWindow(); }
    void Unload() override { CloseDictionaryWindow(); }
    void Activate() override;

    void LoadDictionaryWindow();
    void CloseDictionaryWindow();
    void ChooseOutputScript(int script);
    void WindowKeyDown(int keyCode, int shift);
    void FieldKeyPress(int charCode);
    // Focus changes, with the focus events of the controls.
    void SetFocus(DictFocus focus);
    void StartNewWord();
    void FieldLostFocus();
    void ClickInputField();
    void NewWordClick();
    void RetryBaseForm();
    void TimerTick();
    void OpenBrowser();
    void SaveInputImage();
    void ResizeResultPage(int windowWidthTwips);

    // The lookup.
    void LookUpWord();
    void SearchWord();
    void ShowNextPage();

    // The result page.
    void DrawResultPage(bool nextPage);
    void SelectHeadword(int i);
    // A press of the left button at (x, y) twips on translation line i (0..2).
    void SelectTranslation(int i, int x);
    void ShowRemark(int i, int x, int y);
    void HideRemark();
    // The pointer over a headword line's hit area (true when the hand shows).
    bool HandOverHeadword(int i, int x, int yInArea, int areaHeight);

    // "&Paste": types the clipboard word into the input field.
    void PasteWord();
    // "&Open practice file", "&Add" and "&Delete".
    void PracticeFileCommand();

    // Types a text into the input field as if each character had been composed.
    void TypeCharacters(const CharText& chars);

private:
    void ClearField();
    void ResetPage();
    void ShowMessage(const std::string& text);
    Program& program_;
};

// The translations of a translation line, split at the separators (";" and the phonetic ";"),
// without surrounding blanks.
std::vector<CharText> SplitTranslations(const CharText& line);

void RegisterDictWin(Program& program);

} // namespace wendra
