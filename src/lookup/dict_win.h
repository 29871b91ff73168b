#pragma once
// The dictionary window: the input field in the source language's script, the lookup through
// Esperanto, the result page as many results at a time as its height holds, the output script choice, and the
// buttons of the practice file. One window per language pair.

#include "data/dictionary_set.h"
#include "data/practice_file.h"
#include "lookup/dict_tables.h"
#include "lookup/lookup_rules.h"
#include "lookup/lookup_service.h"
#include "platform/controls.h"
#include "platform/shell.h"
#include "platform/window.h"
#include "script/char_num.h"
#include "script/output_conversion.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace wendra {

struct DataState;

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
    CharText EspWord; // the headword as character numbers
    std::string HeadwordLetters;
    int HeadwordEnd = 0; // twips
    bool HeadwordClickable = false;
    std::int64_t EspEntryNumber = 0;
    CharText TransLine;
    int TransCount = 0;
    std::array<int, 16> TransStart{};
    std::array<int, 16> TransEnd{};
    std::array<bool, 16> TransClickable{};
    bool Excluded = false;
};

// Where a point of the result page falls (DictWin::HitTestResultPage): the headword line or
// the translation line of a result slot, and on it the headword or the translation that has an
// entry. Each slot has two lines of hit area, beginning ten pixels above the line's pen.
struct PageHit {
    enum class Line { None, Headword, Translation };
    Line What = Line::None;
    int Slot = 0;            // the result slot, 1..PageCapacity (Slots[Slot]); 0 with Line::None
    int YInLine = 0;         // twips below the top of the line's hit area
    int LineHeight = 0;      // twips, the height of a line's hit area
    bool OnHeadword = false; // on the headword of an entry (the hand shows there)
    int Translation = 0;     // on a translation line: the translation with an entry under x (1..15), or 0
};

class DictWin : public Window {
public:
    explicit DictWin(DataState& data);

    // The most results a page shows, however tall it is.
    static constexpr int kMaxPageSlots = 12;
    // The height a result takes on the page: its headword line and its translation line.
    static constexpr int kSlotPixels = 80;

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
    std::array<CheckBox, kMaxPageSlots> Exclude; // beside the results of the page, 0..PageCapacity-1
    Label NumEntries, Entries, CurPFile, CurrFile;
    Label lblOpm;
    Timer Timer1;
    MenuItem Schrift;
    ScriptMenu InvSchrift;
    ScriptMenu UitvSchrift;
    MenuItem PasteMen;
    MenuItem CopyMen;     // copies the shown results as text
    MenuItem SavePicture; // saves the picture of the input field
    DictFocus Focus = DictFocus::None;
    Pointer CurrentPointer = Pointer::Normal;

    // Window state.
    int SourceScript = 4;
    int TargetScript = 4;
    int OutputConversion = 0;
    OutputConversionState OutputState; // the state the output conversion keeps within a line
    bool KeyDownHandled = false;
    bool EntryFromInput = false;
    bool PracticeOpen = false;
    std::int32_t PracticeCount = 0;
    PracticeRecords PracticeFile;                     // the open practice file's records (PracticeOpen)
    std::array<bool, kMaxResults + 1> ExcludeFlags{}; // by result, from 1

    // Lookup state: the service of the window's language pair (its dictionary set and
    // databases) and what the last lookup gave.
    LookupService Service;
    DictionarySet& Set = Service.Set;
    DictTables& Tables = Service.Tables;
    LookupAnswer Answer;
    // The word looked up last (SearchChars[1 .. SearchLength]; SearchChars[0] is unused).
    CharText SearchChars;
    int SearchLength = 0;
    std::int64_t InputEntryNumber = 0;
    bool InputFound = false;
    bool Searched = false;

    // Result page state.
    std::array<ResultSlot, kMaxPageSlots + 1> Slots{}; // slot 0 is the typed word
    int PageCapacity = 3;                              // the results a page shows, from its height
    int SlotCounter = 0;
    int EspWordIndex = 0;
    int TransLineIndex = 0;
    int TransIndex = 0;
    int ShownCount = 0;
    int PageLines = 0;
    int PageNumber = 0;
    int PageStart = 0;       // the results shown before the current page
    std::string LastMessage; // the last lookup message
    int RemarkTop = 0;       // twips, position of lblOpm on the result page
    int RemarkLeft = 0;

    // The output items in menu order.
    static const std::array<int, 10>& OutputItemOrder();
    static const std::array<int, 10>& InputItemOrder();
    static const char* ScriptItemCaption(int script);

    // The windows that belong to the dictionary window and close with it: the entry and
    // inflection windows opened from its results, and the browser.
    static bool IsDependentWindow(WindowKind kind);

    void Load() override { LoadDictionaryWindow(); }
    void Unload() override { CloseDictionaryWindow(); }
    void Activate() override;

    void LoadDictionaryWindow();
    void CloseDictionaryWindow();
    void ChooseOutputScript(int script);
    void WindowKeyDown(int keyCode, int shift);
    void FieldKeyPress(int charCode);
    // A character that the desktop's keyboard layout or input method typed and that the
    // Western code page lacks (UTF-8): typed into the field as that character when the master
    // list has it. False when the field does not take it (then the program's own keyboard map
    // handles the key).
    bool TypeLayoutCharacter(const std::string& utf8);
    // Focus changes, with the focus events of the controls.
    void SetFocus(DictFocus focus);
    void StartNewWord();
    // The focus comes back to the field by the keyboard (Tab): a word that was looked up stays,
    // with its results, and typing goes on after it.
    void ReenterField();
    // F1: the help document.
    void ShowHelp();
    void FieldLostFocus();
    void ClickInputField();
    void NewWordClick();
    void TimerTick();
    void OpenBrowser();
    // Asks for a file name and saves the picture of the input field there as a bitmap.
    void SaveInputImage();
    // The result page's widget has this size now (pixels of the picture): the page takes it,
    // shows as many results as its height holds, and the results shown are drawn again from
    // the first one of the page.
    void ResizeResultPage(int widthPixels, int heightPixels);

    // The words looked up, the latest last, at most kHistoryLength; HistoryIndex is the one
    // shown (History.size() when the field holds a new word).
    static constexpr std::size_t kHistoryLength = 50;
    std::vector<CharText> History;
    std::size_t HistoryIndex = 0;
    // Alt+Left and Alt+Right: looks up the word before or after the one shown.
    void HistoryBack();
    void HistoryForward();
    // Takes the history of the source language from the settings.
    void LoadHistory();

    // Editing the word in the field as in a text field: the caret moves over the typed
    // characters, and Backspace, Delete, typing and paste act at the caret. Caret is the number
    // of characters before the caret, or -1 with the caret after the last one (the pen then
    // stands where the next character goes, as without editing).
    enum class CaretMove { Left, Right, Home, End };
    int Caret = -1;
    void MoveCaret(CaretMove move);
    void DeleteAtCaret();

    // The lookup.
    void LookUpWord();
    void ShowNextPage();
    // The page before the current one (PageUp); a beep on the first page.
    void ShowPreviousPage();
    // Every result of the lookup (not only the page) as text: the headword, a tab and the
    // translations in the chosen output script separated by "; ", one result a line.
    std::string ShownResultsText();
    // The results on the page as lines of text, as a screen reader reads them: for each the
    // headword, then its translations separated by "; ".
    std::string PageText() const;
    // A result's translations as the output script shows them, separated by "; ".
    std::string ShownTranslations(const LookupResult& r) const;
    // The word in the field as text, and the caret's place in it (characters before it).
    std::string FieldText() const;
    int FieldCaret() const;
    // A translation line as the page draws it: through the output script's conversion.
    CharText ShownTranslation(const CharText& line) const;
    // Puts ShownResultsText on the clipboard (a beep when no result is shown).
    void CopyResults();

    // The result page.
    void DrawResultPage(bool nextPage);
    // What the point (x, y), in twips of the result page, falls on.
    PageHit HitTestResultPage(int x, int y) const;
    // The pointer moved to (x, y) twips on the result page: the hand over a headword or a
    // translation with an entry, and the remark of a translation.
    void ResultPageMoved(int x, int y);
    // A press of the left button at (x, y) twips on the result page: opens the entry of the
    // headword or of the translation there.
    void ResultPagePressed(int x, int y);
    // A press on the headword line of page line i (0..2).
    void SelectHeadword(int i);
    // When nothing was found: the message and the suggestions of the answer as the first two
    // lines of the page, each suggestion underlined; ShownSuggestions holds them and
    // SuggestionSpans where each lies on its line (twips, from x to x).
    void DrawSuggestionLine();
    std::vector<CharText> ShownSuggestions;
    std::vector<std::pair<int, int>> SuggestionSpans;
    int SuggestionLineTop = 0, SuggestionLineBottom = 0; // the suggestions' line, twips from y to y
    // The suggestion (from 0) under x twips on the suggestion line, or -1.
    int SuggestionAt(int x, int y) const;
    // Types suggestion i (from 0) into the field and looks it up: a click on it, or Alt+1 ..
    // Alt+3 while the page shows suggestions; a beep for one that is not shown.
    void LookUpSuggestion(int i);
    // Alt+1 .. Alt+3: the entry of the headword of page line i (0..2); from Esperanto the first
    // line stands for the typed word, whose entry opens as by a click on the field.
    void OpenResultEntry(int i);
    // A press of the left button at x twips on translation line i (0..2).
    void SelectTranslation(int i, int x);
    // The pointer at x twips, y twips below the top of the hit area of translation line i.
    void ShowRemark(int i, int x, int y);
    void HideRemark();
    // The key under which the target's database keeps translation t (from 1) of a slot's line:
    // the stored characters, whatever the page shows for them, so that the translation's row is
    // found in every script and output conversion; "" for a slot without an entry.
    std::string TranslationKeyOf(const ResultSlot& slot, int t) const;

    // "&Paste": types the clipboard text into the input field (paste.cpp).
    void PasteText();
    // The window is activated after an "OpenDict" command: paste and look the word up.
    void RunPendingLookup();

    // The practice file (practice_commands.cpp): "&Open practice file", a click on Exclude(i),
    // "&Add" and "&Delete".
    void OpenPracticeFile();
    void ToggleExclude(int i, bool value);
    void AddToPracticeFile();
    void DeleteFromPracticeFile();

    // Types a text into the input field as if each character had been composed.
    void TypeCharacters(const CharText& chars);

private:
    // The typed word as the lookup sees it: its characters, its letters and where the pen
    // stood after it.
    struct TypedInput {
        CharText Chars;
        std::string Letters;
        double PenX = 0;
    };

    void ClearField();
    void ResetPage();
    // Runs `edit` (a key of the field) at the caret: the characters before the caret are
    // typed again, `edit` acts after them, and the characters after the caret follow.
    void AtCaret(const std::function<void()>& edit);
    // The word drawn again with the caret after `caret` characters (-1 or the count: the end).
    void PlaceCaret(const CharText& word, int caret);
    // Leaves the caret after the last character, where a lookup and the underlines want the pen.
    void CaretToEnd();
    double caretEndPen_ = 0; // the pen after the last character while Caret >= 0
    void RememberLookup(const CharText& word);
    // Types `word` into the emptied field from its start, in the source script.
    void RetypeField(const CharText& word);
    void LookUpFromHistory(std::size_t index);
    // Draws the page again from PageStart, keeping the input field's pen and the focus.
    void RedrawResultPage();
    // Draws the next page (from ShownCount), the input field keeping its word and pen.
    void DrawPageKeepingField();
    void ShowMessage(const std::string& text);
    // The .VO0 record numbers of the last lookup's results that "&Add" and "&Delete" take: not
    // excluded, and entries of the source language's files (a user dictionary's result has none).
    std::vector<std::int32_t> PracticeEntries() const;
    // Writes the practice file after a change; false (with a message, the records restored)
    // when it cannot be written.
    bool SavePracticeFile(const PracticeRecords& before);
    // True when `word` is an Esperanto headword of the target's files.
    bool IsHeadword(const CharText& word) const;

    // The lookup (lookup.cpp): the service's lookup, with the progress window of a pattern scan.
    LookupAnswer RunLookup(const CharText& word);
    // The underline under a typed Esperanto word that has an entry, up to the pen after it.
    void MarkInputEntry(double penX);

    // The result page (result_page.cpp).
    void StartResultPage(bool nextPage);
    void DrawResultSlot(ResultSlot& slot, int result);
    bool PageEndsAfter(int result, int count);
    void FinishResultPage();
    void DrawHeadword(ResultSlot& slot, const CharText& headword);
    void UnderlineHeadword(ResultSlot& slot);
    void DrawTranslationLine(ResultSlot& slot, const CharText& translations);
    void DrawTranslationChar(ResultSlot& slot, std::size_t i);
    void MarkTranslationEntries(ResultSlot& slot);
    void MarkTranslation(ResultSlot& slot, int t, int y, Table& table);
    void DrawRemarkMark(int x);
    // Off the translation lines no remark shows, and the hand only over a headword's entry.
    void PointOffTranslations(const PageHit& hit);

    DataState& data_;
    bool fromHistory_ = false; // the lookup running was asked for by HistoryBack/HistoryForward
};

void RegisterDictWin(DataState& data);

} // namespace wendra
