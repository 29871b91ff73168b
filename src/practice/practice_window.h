#pragma once
// The practice window "Vocabulary practising": asks the words of the target language T (the
// list "To" of the main window) for Esperanto headwords, with their translation into the
// source language S when wanted, from T's dictionary, a practice file (.PRA) or a word list
// (.BVF); checks the typed answers, keeps the score and collects the wrong answers in the
// error file T-S.ERR of the data directory.

#include "data/dictionary_set.h"
#include "data/practice_file.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "platform/window.h"
#include "script/char_num.h"
#include "script/composition.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace wendra {

struct DataState;

// Which control has the focus.
enum class TestFocus { None, Answer, NextWord, Other };

// Where the questions come from (PracSource).
enum PracticeSource : int { kFromDictionary = 0, kFromPracticeFile = 1, kFromWordList = 2 };

// The practice label of an Esperanto word's Type and SubType.
const char* PracticeTypeLabel(int type, int subType);

// True when `answer` is one of the words of `list`: it occurs with a separator (";" or the
// phonetic ";") or the start of the list before it and a separator or the end after it. Blanks
// around a listed word do not count.
bool AnswerMatches(std::span<const CharNum> list, std::span<const CharNum> answer);

// The score as the window shows it: "##0.0" with a point, then " %".
std::string ScoreText(int asked, int wrong);

class WordTest : public Window {
public:
    explicit WordTest(DataState& data);

    // Controls.
    Label Frame1;
    OptionButton SDict, SPrac;
    Button SelPra;
    Label SourceL, Source;
    Label VanafWoord;
    TextBox VWoord;
    Label TotEnMetWoord;
    TextBox TMWoord;
    Label Label2, CurrWord;
    CheckBox RandomWord;
    OptionButton AllWords, ErrWords;
    Button WisFouten;
    Button InitPoint;
    CheckBox EspDispEnab;
    Label TxtEspVis;
    CheckBox VTaalDispEnab;
    Label VTaal;
    CheckBox VTaalReq;
    Label LReq;
    CheckBox AutoCorrect;
    PictureBox EDisp, VTaalDisp, AnsPict;
    Label Label3, WType;
    Label WAantal, VWords;
    Label FoutLab, AantalFouten;
    Label ScoringsPerc, ScoreVeld;
    Button NewWord, BreakGen, SluitTestForm;
    Timer Timer1;
    TestFocus Focus = TestFocus::None;

    // Practice state.
    int PracSource = kFromDictionary;
    std::int32_t FromNo = 1, ToNo = 0, CurrentNo = 1;
    std::int64_t ErrorPos = 1;
    int Asked = 0, Wrong = 0;
    float Score = 100;
    bool Searching = false;
    bool StopSearch = false;
    bool SourceIsEsperanto = false;
    bool SameLanguage = false;
    int TargetScript = 4;
    int SourceScript = 4;

    // The current question.
    bool HasQuestion = false;
    bool Answered = false;
    std::int64_t CurrentRecord = 0; // its .VO0 record in T's files
    CharText EspWord;               // the Esperanto headword, with a separator appended
    CharText TransText;             // T's translations, with a separator appended
    CharText SourceTrans;           // S's translations, empty when S has none

    // Files and tables.
    DictionarySet Set;
    Database EspDb;
    Table EspTable;
    Database TargetDb;
    Table AltSpellings;
    PracticeRecords Errors;
    PracticeRecords Practice;
    std::vector<std::string> WordList; // the lines of a word list
    std::string ChosenFile;

    void Load() override { LoadWordTest(); }
    void Unload() override { CloseWordTest(); }
    // While a search runs the window stays: the close ends the search first.
    bool QueryUnload() override;

    void LoadWordTest();
    void CloseWordTest();
    // "&Close".
    void CloseClick();

    // Source selection.
    void ChooseDictionary();
    void ChoosePracticeSource();
    void SelectFile();
    // "From word:" and "To word:" take a new value (the text typed); false when refused.
    bool SetFromWord(const std::string& text);
    bool SetToWord(const std::string& text);
    void ToggleRandom(bool value);
    void ChooseAllWords();
    void ChooseOnlyErrors();
    void EraseErrorsClick();
    void ResetScore();
    // The check boxes; each beeps while a search runs.
    void SetOption(CheckBox& box, bool value);

    // "&Next word" (or Enter on it): the next question.
    void NextQuestion();
    // "&Break": ends the search that is running.
    void BreakClick();

    // The answer box.
    void SetFocus(TestFocus focus);
    void WindowKeyDown(int keyCode, int shift);
    void AnswerKeyPress(int charCode);
    bool TypeLayoutCharacter(const std::string& utf8);
    void TypeAnswer(const CharText& chars);
    void ClickAnswer();
    void CheckAnswer();
    void TimerTick();

    // The number of entries of T's dictionary.
    std::int64_t DictionaryEntries() const;
    // T's files: the target's, or with S = T the source's.
    const LanguageFiles& TargetFiles() const;

private:
    // One candidate of the next question; false when the item is not there (an unknown
    // word, a record number outside the dictionary).
    bool FetchCandidate();
    // Steps 4 to 8 of the next question for the entry found; false when the search goes on.
    bool ShowCandidate();
    void EndSearch();
    void ShowSolution();
    void DrawText(Picture& pic, const CharText& text, int script, bool blankAfterSeparator);
    void ReadSourceTranslation();
    void RecordError();
    void SaveErrors(const PracticeRecords& before);
    void UpdateErrorControls();
    bool BeepIfSearching();
    std::string TargetName() const;
    std::string SourceName() const;

    DataState& data_;
    InputKeys keys_;
    std::mt19937 random_;
    std::string errorPath_;
    int keyMapScript_ = 0; // the script whose keyboard map was loaded for the answer box
};

void RegisterWordTest(DataState& data);

} // namespace wendra
