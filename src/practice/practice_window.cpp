/*
 * Runs the vocabulary practice: it picks an entry, shows its Esperanto headword and the source
 * language's translation, and checks the translation the user types. NextQuestion chooses a
 * number, FetchCandidate reads the entry behind it, and ShowCandidate draws it and opens the
 * answer box. The key handlers then fill the shared text field until CheckAnswer compares its
 * characters with the entry's list and ShowSolution closes the question. LoadWordTest must have
 * opened the files first, and CloseWordTest releases them. A long search lets events in, so the
 * handlers test Searching before they change anything the search depends on.
 */
#include "practice/practice_window.h"

#include "data/data_state.h"
#include "data/dictionary_files.h"
#include "data/esperanto_db.h"
#include "data/languages.h"
#include "lookup/dict_tables.h"
#include "lookup/lookup_service.h"
#include "platform/errors.h"
#include "platform/file_checks.h"
#include "platform/files.h"
#include "platform/items.h"
#include "platform/window_positions.h"
#include "script/key_map.h"
#include "script/letter_conversion.h"
#include "script/text_field.h"
#include "script/unicode_text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

namespace wendra {

namespace {

constexpr int kPenX = 100;
constexpr int kPenY = 220;
constexpr CharNum kSeparator = kCharSemicolon;
constexpr CharNum kPhoneticSeparator = kCharPhoneticSemicolon;

constexpr const char* kMsgFileEmpty = "This file is empty.";
constexpr const char* kMsgNothingToAsk = "There is no word left to ask in this selection.";

// Either form of semicolon can end a translation, so splitting, drawing and trimming a list all
// test through here.
bool IsSeparator(CharNum c) { return c == kSeparator || c == kPhoneticSeparator; }
bool RightToLeft(int script) { return script == kScriptHebrew || script == kScriptArabic; }

std::string Upper(std::string s) {
    // The cast matters for accented letters: toupper is undefined for negative char values.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string WithoutFinalSeparator(std::string dir) {
    // PRAK given with its own separator ends in two.
    while (dir.size() > 1 && dir.back() == kPathSeparator) dir.pop_back();
    return dir;
}

// A whole number typed into a field; nullopt for anything else.
std::optional<std::int64_t> WholeNumber(const std::string& text) {
    // Blanks around the number are dropped, so " 12 " gives 12, while "-3", "1 2" and an empty
    // field give nullopt. Ten digits at most always fit stoll's range, so it cannot throw here;
    // whether the number suits the source is left to the caller's range check.
    std::size_t a = text.find_first_not_of(' ');
    if (a == std::string::npos) return std::nullopt;
    std::size_t b = text.find_last_not_of(' ');
    const std::string digits = text.substr(a, b - a + 1);
    if (digits.empty() || digits.size() > 10 ||
        !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    return std::stoll(digits);
}

// The counted characters of a word typed into the answer box.
CharText TypedAnswer(const TextField& f) {
    CharText typed;
    // CharAt counts from 1.
    for (int i = 1; i <= f.CharCount; ++i) typed.push_back(f.CharAt(i));
    return typed;
}

} // namespace

// Turns the type and subtype numbers of the Esperanto table into a label. An unlisted subtype
// falls back to the general word of its type: type 3 gives "transitive verb" for subtype 2 but
// "verb" for subtype 5. Types that ignore the subtype have one label.
const char* PracticeTypeLabel(int type, int subType) {
    switch (type) {
    case 0: return subType == 0 ? "proper name" : "noun";
    case 1: return "adjective";
    case 2: return subType == 1 ? "adverbial expression" : "adverb";
    case 3: return subType == 1 ? "intransitive verb" : subType == 2 ? "transitive verb" : "verb";
    case 4: return subType == 1 ? "nominal numeral" : "numeral";
    case 5: return "preposition";
    case 6: return "interjection";
    case 7:
        switch (subType) {
        case 0: return "personal pronoun";
        case 1: return "interrogative pronoun";
        case 2: return "relative pronoun";
        default: return "pronoun";
        }
    case 8: return "conjunction";
    case 9: return "expression";
    case 10: return "particle";
    case 11: return subType == 0 ? "definite article" : subType == 1 ? "indefinite article" : "article";
    default: return "unspecified type";
    }
}

// True when the answer equals one whole piece of the separated list, blanks around either side
// aside. With the list "huis; woning;" the pieces are "huis", "woning" and an empty one, so
// "woning" matches and "won" does not. Characters are compared by number, so case and accents
// count, and an answer that itself contains a separator cannot match.
bool AnswerMatches(std::span<const CharNum> list, std::span<const CharNum> answer) {
    // Blanks around the typed word do not count either.
    while (!answer.empty() && answer.front() == kCharBlank) answer = answer.subspan(1);
    while (!answer.empty() && answer.back() == kCharBlank) answer = answer.first(answer.size() - 1);
    // An empty answer has to be refused here, since it would equal the empty piece after a final
    // separator.
    if (answer.empty()) return false;
    std::size_t start = 0;
    // The bound is inclusive so that a start just past a final separator is still a valid, empty
    // piece; the step to end + 1 then ends the loop.
    while (start <= list.size()) {
        std::size_t end = start;
        while (end < list.size() && !IsSeparator(list[end])) ++end;
        std::size_t a = start, b = end;
        while (a < b && list[a] == kCharBlank) ++a;
        while (b > a && list[b - 1] == kCharBlank) --b;
        if (b - a == answer.size() && std::equal(answer.begin(), answer.end(), list.begin() + static_cast<long>(a)))
            return true;
        start = end + 1;
    }
    return false;
}

// Share of right answers with one decimal: 8 asked and 3 wrong give "62.5 %". Before the first
// question it is "100.0 %", which also avoids dividing by zero.
std::string ScoreText(int asked, int wrong) {
    const double score = asked > 0 ? (asked - wrong) * 100.0 / asked : 100.0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", score);
    return std::string(buf) + " %";
}

// Sets only captions, defaults and empty pictures; what depends on the languages or on open files
// waits for LoadWordTest.
WordTest::WordTest(DataState& data) : Window(WindowKind::WordTest), data_(data) {
    Caption = "Vocabulary practising";
    Frame1.Caption = "Source selection";
    SDict.Caption = "Dictionary";
    SDict.Value = true;
    SPrac.Caption = "Practice file";
    SelPra.Caption = "Select file";
    SelPra.Enabled = false;
    SourceL.Caption = "Source:";
    VanafWoord.Caption = "From word:";
    TotEnMetWoord.Caption = "To word:";
    Label2.Caption = "Current word:";
    RandomWord.Caption = "Random sequence";
    AllWords.Caption = "All words";
    AllWords.Value = true;
    ErrWords.Caption = "Only errors";
    WisFouten.Caption = "&Erase errors";
    InitPoint.Caption = "&Score 100%";
    EspDispEnab.Value = true;
    TxtEspVis.Caption = "Esperanto words visible";
    VTaalDispEnab.Value = true;
    AutoCorrect.Caption = "Spelling auto-correction";
    Label3.Caption = "Type:";
    WAantal.Caption = "Words:";
    VWords.Caption = "0";
    FoutLab.Caption = "Errors:";
    AantalFouten.Caption = "0";
    ScoringsPerc.Caption = "Score:";
    ScoreVeld.Caption = ScoreText(0, 0);
    NewWord.Caption = "&Next word";
    BreakGen.Caption = "&Break";
    BreakGen.Enabled = false;
    SluitTestForm.Caption = "&Close";
    Timer1.Interval = 300;
    Timer1.Enabled = true;
    const Rgb white = MakeRgb(255, 255, 255);
    EDisp.Pic = Picture(320, 40, white);
    VTaalDisp.Pic = Picture(480, 40, white);
    AnsPict.Pic = Picture(480, 40, white);
}

std::string WordTest::TargetName() const {
    // Rows count from 1, hence the - 1 for the table; without a row the bare language code serves
    // as the name.
    const int row = LanguageRowOf(data_, data_.S.TargetCode);
    return row > 0 ? data_.Lang.LanguageTable[static_cast<std::size_t>(row - 1)].Name : data_.S.TargetCode;
}

std::string WordTest::SourceName() const {
    const int row = LanguageRowOf(data_, data_.S.SourceCode);
    return row > 0 ? data_.Lang.LanguageTable[static_cast<std::size_t>(row - 1)].Name : data_.S.SourceCode;
}

// When the set has no separate target entry file, the source's files stand in for it, so callers
// need not know which of the two was opened.
const LanguageFiles& WordTest::TargetFiles() const { return Set.Target.VO0 ? Set.Target : Set.Source; }

// The first record is not an entry, so a file of 5001 records has 5000 entries, held in records 2
// to 5001. An empty or missing file gives 0.
std::int64_t WordTest::DictionaryEntries() const {
    const LanguageFiles& t = TargetFiles();
    return t.VO0 ? std::max<std::int64_t>(0, RecordCountOf(*t.VO0, kEntryRecordLength) - 1) : 0;
}

// Opens everything the practice needs, then derives the controls from it. The order counts: the
// error records must be loaded before the error controls are set, and the dictionary must be open
// before the range can be taken from its entry count.
void WordTest::LoadWordTest() {
    DataState& p = data_;
    // 1. Position; the Esperanto table; practice mode.
    WindowPosition pos = ReadWindowPosition(p.S, kRecWordTest);
    Left = pos.Left;
    Top = pos.Top;
    Width = pos.Width;
    Height = pos.Height;
    // Stays set for as long as the window is loaded; CloseWordTest clears it again.
    p.Lookup.BatchReading = true;

    // 2. The languages and their scripts.
    const std::string& source = p.S.SourceCode;
    const std::string& target = p.S.TargetCode;
    SourceIsEsperanto = source == kEsperantoCode;
    SameLanguage = source == target;
    VTaal.Caption = SourceName() + " words visible";
    LReq.Caption = SourceName() + " translation required";
    SourceScript = PrimaryScript(source);
    TargetScript = PrimaryScript(target);

    // Holds the path being opened, so that an error without a file name of its own can still be
    // reported with one. It is emptied while the dictionary set opens, as no single path would be
    // right for that step.
    std::string opening = EsperantoDatabasePath(p);
    try {
        EspDb = Database::Open(opening, false, true);
        EspTable = EspDb.OpenTable(db::kEsperanto, true);
        EspTable.SetIndex(db::kEntry);
        opening.clear();
        OpenDictionarySet(p, Set, true);
        // The error file is read whole and rewritten whole, never written in place. One that
        // could not be opened has been reported: the errors are then kept for this session only,
        // and the file is neither rewritten nor removed.
        errorPath_ = Set.ErrorFile ? Set.ErrorFile->Path() : std::string();
        Set.ErrorFile.reset();
        opening = errorPath_;
        if (!errorPath_.empty()) Errors = PracticeRecords::Load(errorPath_);
    } catch (const WendraError& e) {
        ReportErrorAndEnd(p.S, e.File().empty() ? opening : e.File(), e.Number());
    }
    // The spelling auto-correction has nothing to correct with when T's database lacks it.
    try {
        const std::string path = LanguageDatabasePath(p, target);
        // A missing database is no error: AltSpellings then stays unopened, as it does after a
        // failed open.
        if (!path.empty() && FileExists(path)) {
            TargetDb = Database::Open(path, false, true);
            AltSpellings = TargetDb.OpenTable(db::kAltSpellings, true);
            AltSpellings.SetIndex(db::kPrimaryKey);
        }
    } catch (const WendraError&) {
        AltSpellings = {};
    }

    // 3. Counters and the error options.
    Asked = Wrong = 0;
    UpdateErrorControls();
    // 4. The range.
    FromNo = 1;
    CurrentNo = FromNo;
    PracSource = kFromDictionary;
    // The range controls work with 32-bit numbers, so a larger count is cut to the highest one.
    ToNo = static_cast<std::int32_t>(std::min<std::int64_t>(DictionaryEntries(), INT32_MAX));
    VWoord.Text = std::to_string(FromNo);
    TMWoord.Text = std::to_string(ToNo);
    // 5. The displays that make no sense for the pair.
    if (SourceIsEsperanto || SameLanguage) {
        if (SourceIsEsperanto) {
            EspDispEnab.Value = true;
        } else {
            // Practising a language against itself works from the dictionary only, so the choice
            // of source is locked.
            SDict.Enabled = false;
            SPrac.Enabled = false;
        }
        EspDispEnab.Visible = TxtEspVis.Visible = false;
        VTaalDispEnab.Enabled = VTaal.Enabled = VTaalReq.Enabled = LReq.Enabled = false;
        // Disabling is not enough: ShowCandidate looks at the Value alone when it decides whether
        // to draw the source translation.
        VTaalDispEnab.Value = VTaalReq.Value = false;
    }
    // 6.
    random_.seed(std::random_device{}());
    Source.Caption = " " + TargetName() + " dictionary";
    Focus = TestFocus::NextWord;
}

// Undoes LoadWordTest: tables are released before the databases they belong to, and the dictionary
// files are closed before the error file may be removed.
void WordTest::CloseWordTest() {
    DataState& p = data_;
    AltSpellings = {};
    TargetDb = {};
    EspTable = {};
    EspDb = {};
    Set.Close();
    // Without errors recorded the error file goes.
    if (!WisFouten.Enabled && !errorPath_.empty()) {
        // The error code form of remove does not throw on a file system error, so a file that
        // cannot be deleted does not stop the window from closing.
        std::error_code ec;
        std::filesystem::remove(ResolvePath(errorPath_), ec);
        ForgetDirectoryListing(errorPath_);
    }
    p.Lookup.BatchReading = false;
    WriteWindowPosition(p.S, kRecWordTest, Left, Top, Width, Height);
    if (p.S.Windows.Find(WindowKind::MainWin)) p.S.Windows.Show(WindowKind::MainWin);
}

void WordTest::CloseClick() {
    if (BeepIfSearching()) return;
    data_.S.Windows.Unload(WindowKind::WordTest);
}

// Closing by the frame during a search only asks the search to stop. NextQuestion is then still
// running below the event that got here and goes on using this object, so the window has to stay;
// the user can close it once the search has ended.
bool WordTest::QueryUnload() {
    if (!Searching) return true;
    StopSearch = true;
    data_.S.UI.Beep();
    return false;
}

// True means the action is refused. NextQuestion handles events between candidates, so a click can
// arrive in mid-search, when a changed range, source or option would upset the loop.
bool WordTest::BeepIfSearching() {
    if (!Searching) return false;
    data_.S.UI.Beep();
    return true;
}

// Without errors the choice goes back to all words, as "Only errors" would have nothing to ask and
// its button can no longer be used.
void WordTest::UpdateErrorControls() {
    const bool any = ErrorCount(Errors) > 0;
    AllWords.Enabled = ErrWords.Enabled = WisFouten.Enabled = any;
    if (!any) {
        AllWords.Value = true;
        ErrWords.Value = false;
    }
}

void WordTest::ChooseDictionary() {
    if (BeepIfSearching()) return;
    SDict.Value = true;
    SPrac.Value = false;
    SelPra.Enabled = false;
    // The range and the caption are the dictionary's again, so that no range of a file is
    // asked in the dictionary.
    if (PracSource != kFromDictionary) {
        PracSource = kFromDictionary;
        FromNo = 1;
        ToNo = static_cast<std::int32_t>(std::min<std::int64_t>(DictionaryEntries(), INT32_MAX));
        CurrentNo = FromNo;
        VWoord.Text = std::to_string(FromNo);
        TMWoord.Text = std::to_string(ToNo);
        Source.Caption = " " + TargetName() + " dictionary";
    }
}

// Only the buttons change here. PracSource and the range stay with the old source until SelectFile
// has accepted a file, so leaving the file dialog without a choice keeps a usable selection.
void WordTest::ChoosePracticeSource() {
    if (BeepIfSearching()) return;
    SDict.Value = false;
    SPrac.Value = true;
    SelPra.Enabled = true;
}

// Replaces the source by a word list or a practice file, told apart by the extension. Everything
// is read into locals and checked first, and each refusal returns before a member changes, so the
// earlier source, range and caption survive a bad file.
void WordTest::SelectFile() {
    if (BeepIfSearching()) return;
    DataState& p = data_;
    FileDialogRequest request;
    request.Title = "Select practice file";
    request.InitialDir = WithoutFinalSeparator(p.S.PracticeDir);
    request.Filter = std::string("Practice files (*") + kPracticeFileExt + ";*" + kWordListExt + ")|*" +
                     kPracticeFileExt + ";*" + kWordListExt;
    request.DefaultExt = std::string(kPracticeFileExt).substr(1);
    const std::optional<std::string> chosen = p.S.UI.FileDialog(request);
    if (!chosen || chosen->empty()) return;
    const std::string& name = *chosen;
    const std::optional<std::string> path = FindCaseInsensitive(name);
    if (!path || !IsRegularFile(*path)) {
        p.S.Message("The file " + name + " does not exist.", MsgIcon::None);
        return;
    }
    std::int32_t items = 0;
    int source = kFromPracticeFile;
    // The name is put in capitals for the comparison, so "words" lists are recognised in any
    // letter case as long as kWordListExt itself is in capitals.
    if (Upper(name).ends_with(kWordListExt)) {
        std::vector<std::string> lines;
        try {
            lines = TextLines(ReadTextFile(*path));
        } catch (const WendraError&) {
            p.S.Message("The file " + name + " could not be opened.", MsgIcon::Exclamation);
            return;
        }
        if (lines.empty()) {
            p.S.Message(kMsgFileEmpty, MsgIcon::None);
            return;
        }
        WordList = std::move(lines);
        items = static_cast<std::int32_t>(std::min<std::size_t>(WordList.size(), INT32_MAX));
        source = kFromWordList;
    } else {
        PracticeRecords file;
        try {
            file = PracticeRecords::Load(*path);
        } catch (const WendraError&) {
            p.S.Message("The file " + name + " could not be opened.", MsgIcon::Exclamation);
            return;
        }
        // DictionaryEntries() + 1 is the number of the last entry record in the target dictionary.
        const PracticeFileCheck check = CheckPracticeFile(file, DictionaryEntries() + 1);
        if (check.State == PracticeFileState::Damaged) {
            p.S.Message("The file " + name + " is not a practice file, or it is damaged.", MsgIcon::Exclamation);
            return;
        }
        if (check.State == PracticeFileState::New || PracticeItemCount(file) == 0) {
            p.S.Message(kMsgFileEmpty, MsgIcon::None);
            return;
        }
        // Tested before the entry numbers, so that a file made for another language is reported as
        // such and not as one with unknown entries.
        if (check.Code != p.S.TargetCode) {
            p.S.Message("This file does not contain " + TargetName() + " words.", MsgIcon::None);
            return;
        }
        if (check.State == PracticeFileState::OtherEntries) {
            p.S.Message("The practice file " + name + " lists entries that are not in the " + TargetName() +
                            " dictionary.",
                        MsgIcon::Exclamation);
            return;
        }
        Practice = std::move(file);
        items = check.Count;
    }
    // The file is accepted: source, range and caption change together, and the range covers all
    // its items.
    PracSource = source;
    ToNo = items;
    FromNo = 1;
    CurrentNo = FromNo;
    VWoord.Text = std::to_string(FromNo);
    TMWoord.Text = std::to_string(ToNo);
    ChosenFile = *path;
    Source.Caption = " " + std::filesystem::path(*path).filename().string();
}

// Accepts 1 to ToNo; anything else beeps and puts the old number back in the field. CurrentNo is
// set to the item number itself because NextQuestion adds 1 first: after 5 it becomes 6, which
// stands for item 5.
bool WordTest::SetFromWord(const std::string& text) {
    if (BeepIfSearching()) return false;
    const auto n = WholeNumber(text);
    if (!n || *n < 1 || *n > ToNo) {
        data_.S.UI.Beep();
        VWoord.Text = std::to_string(FromNo);
        return false;
    }
    FromNo = static_cast<std::int32_t>(*n);
    VWoord.Text = std::to_string(FromNo);
    CurrentNo = FromNo;
    return true;
}

bool WordTest::SetToWord(const std::string& text) {
    if (BeepIfSearching()) return false;
    // The last item of the source: the dictionary's entries, or the items of the file.
    std::int64_t last = DictionaryEntries();
    if (PracSource == kFromPracticeFile) last = PracticeItemCount(Practice);
    if (PracSource == kFromWordList) last = static_cast<std::int64_t>(WordList.size());
    const auto n = WholeNumber(text);
    if (!n || *n < FromNo || *n > last) {
        data_.S.UI.Beep();
        TMWoord.Text = std::to_string(ToNo);
        return false;
    }
    // CurrentNo may now lie past the end. NextQuestion copes with that: at 40 with a new end of
    // 30, 41 is above 31 and the sequence starts over at FromNo.
    ToNo = static_cast<std::int32_t>(*n);
    TMWoord.Text = std::to_string(ToNo);
    return true;
}

void WordTest::ToggleRandom(bool value) {
    if (BeepIfSearching()) return;
    RandomWord.Value = value;
    // Going back to the start makes a sequence switched on again begin with the first word of the
    // range.
    CurrentNo = FromNo;
}

void WordTest::ChooseAllWords() {
    if (BeepIfSearching()) return;
    AllWords.Value = true;
    ErrWords.Value = false;
}

void WordTest::ChooseOnlyErrors() {
    if (BeepIfSearching()) return;
    if (!ErrWords.Enabled) return;
    ErrWords.Value = true;
    AllWords.Value = false;
    ErrorPos = 1; // the next question is the first error entry
}

void WordTest::EraseErrorsClick() {
    if (BeepIfSearching()) return;
    // The copy lets SaveErrors bring the records back when the file cannot be written. The
    // controls are updated after that, so they then stay enabled.
    const PracticeRecords before = Errors;
    EraseErrors(Errors);
    SaveErrors(before);
    UpdateErrorControls();
}

// Restarts the counts only; the recorded errors and the place in the range are kept.
void WordTest::ResetScore() {
    if (BeepIfSearching()) return;
    Wrong = 0;
    Score = 100;
    Asked = 0;
    ScoreVeld.Caption = ScoreText(0, 0);
    VWords.Caption = "0";
    AantalFouten.Caption = "0";
}

void WordTest::SetOption(CheckBox& box, bool value) {
    if (BeepIfSearching()) return;
    box.Value = value;
}

// Clears the picture and draws the text from the starting pen position, at the right for Hebrew
// and Arabic. The drawing state is shared with the answer box, so the current script is switched
// for the drawing and put back afterwards.
void WordTest::DrawText(Picture& pic, const CharText& text, int script, bool blankAfterSeparator) {
    ScriptState& s = data_.Script;
    TextField& f = s.Field();
    FieldBusyScope busy(f);
    pic.Clear();
    const int savedScript = s.CurrentScript;
    s.CurrentScript = script;
    f.PenX = RightToLeft(script) ? RightToLeftStart(s, pic) : kPenX;
    f.PenY = kPenY;
    for (CharNum c : text) {
        AppendChar(s, c, pic);
        if (blankAfterSeparator && IsSeparator(c)) AppendChar(s, kCharBlank, pic);
    }
    s.CurrentScript = savedScript;
}

void WordTest::SetFocus(TestFocus focus) {
    // Going to the answer box again is not skipped, because each question needs it emptied and set
    // up anew.
    if (focus == Focus && focus != TestFocus::Answer) return;
    ScriptState& s = data_.Script;
    TextField& f = s.Field();
    if (Focus == TestFocus::Answer && focus != TestFocus::Answer) {
        // The caret is taken off while the box still has the focus state it was drawn under.
        DrawCaret(s, kErase, AnsPict.Pic, CaretSideOf(TargetScript));
        AnsPict.Pic.Tag.clear();
    }
    Focus = focus;
    if (focus != TestFocus::Answer) return;
    // The answer box starts empty, in T's script with T's keyboard.
    AnsPict.Pic.Clear();
    AnsPict.Pic.Tag = "A";
    // Setting the count to 0 is what discards the previous answer, since TypedAnswer reads only
    // CharCount characters.
    f.CharCount = 0;
    f.InputFull = false;
    s.CurrentScript = TargetScript;
    f.SourceScript = TargetScript;
    f.PenX = RightToLeft(TargetScript) ? RightToLeftStart(s, AnsPict.Pic) : kPenX;
    f.PenY = kPenY;
    keys_.KeyDownHandled = false;
    // T's keyboard map is read once: while the window is open no other window types.
    if (!data_.S.Headless && keyMapScript_ != TargetScript) {
        LoadKeyMap(s, TargetScript);
        keyMapScript_ = TargetScript;
    }
}

bool WordTest::FetchCandidate() {
    const LanguageFiles& t = TargetFiles();
    if (!t.VO0 || !t.VO1 || !t.VO2) return false;
    const std::int64_t records = RecordCountOf(*t.VO0, kEntryRecordLength);
    std::int64_t record = 0;
    if (ErrWords.Value) {
        record = Errors.Get(ErrorPos);
    } else if (PracSource == kFromDictionary) {
        record = CurrentNo;
    } else if (PracSource == kFromPracticeFile) {
        record = Practice.Get(static_cast<std::int64_t>(CurrentNo) + 1);
    } else {
        const std::int64_t line = static_cast<std::int64_t>(CurrentNo) - 1;
        if (line < 1 || line > static_cast<std::int64_t>(WordList.size())) return false;
        const std::string& word = WordList[static_cast<std::size_t>(line - 1)];
        CharText chars;
        for (unsigned char c : word) {
            // The Esperanto key reading comes first; a character without one is taken as an
            // ordinary letter.
            const CharNum n = EsperantoKeyToNumber(c);
            chars.push_back(n > 0 ? n : LetterToNumber(c));
        }
        record = chars.empty() ? 0 : BinarySearch(*t.VO0, *t.VO1, SearchedFile::Entries, MakeSearchKey(chars));
        if (record == 0) {
            // Unknown words are normally skipped silently; the /C option names each one with its
            // line.
            if (data_.S.CommandOptions.find("/C") != std::string::npos)
                data_.S.Message("The word \"" + word + "\" in record " + std::to_string(line) + " is unknown.",
                                MsgIcon::None);
            return false;
        }
    }
    // A record number read from a file is used only when it is an entry of T's dictionary.
    if (!IsEntryRecord(record, records)) return false;
    try {
        const EntryRecord e = ReadEntryRecord(*t.VO0, record);
        EspWord = StoredToNumbers(ReadStoredText(*t.VO1, e.HeadwordPos, e.HeadwordLen));
        TransText = StoredToNumbers(ReadStoredText(*t.VO2, e.TranslationPos, e.TranslationLen));
    } catch (const WendraError&) {
        return false; // a damaged entry is passed over like an unknown word
    }
    // Set only after both texts were read, as RecordError stores this number when the answer is
    // wrong.
    CurrentRecord = record;
    return true;
}

// Looks the headword up in the source language's own files. An unknown word, a missing file or a
// damaged entry all leave SourceTrans empty, which ShowCandidate takes as no translation.
void WordTest::ReadSourceTranslation() {
    SourceTrans.clear();
    if (SourceIsEsperanto || SameLanguage) return;
    // S's translation of the headword comes from S's own files.
    const LanguageFiles& s = Set.Source;
    if (!s.VO0 || !s.VO1 || !s.VO2) return;
    try {
        // The headword must still be without its separator here, or the search key would not
        // match.
        const std::int64_t p = BinarySearch(*s.VO0, *s.VO1, SearchedFile::Entries, MakeSearchKey(EspWord));
        if (p == 0) return;
        const EntryRecord e = ReadEntryRecord(*s.VO0, p);
        SourceTrans = StoredToNumbers(ReadStoredText(*s.VO2, e.TranslationPos, e.TranslationLen));
    } catch (const WendraError&) {
        SourceTrans.clear();
    }
}

// Puts the fetched entry on the screen and opens the answer box, or returns false when a required
// source translation is missing.
bool WordTest::ShowCandidate() {
    DataState& p = data_;
    // One less than CurrentNo is the item number the user knows from the range fields.
    CurrWord.Caption = CurrentNo - 1 > 0 ? std::to_string(CurrentNo - 1) : "";
    TransText.push_back(kSeparator);
    // A word without the S translation required is passed over before anything is drawn.
    ReadSourceTranslation();
    if (VTaalReq.Value && VTaalReq.Enabled && SourceTrans.empty()) return false;
    if (EspDispEnab.Value) DrawText(EDisp.Pic, EspWord, kScriptLatin, false);
    // The part of speech from the Esperanto table.
    WType.Caption.clear();
    // The type is only a hint, so a failing table leaves it blank and the question is still asked.
    try {
        if (EspTable.IsOpen() && SeekEsperantoEntry(EspTable, NumbersToEsperantoLetters(EspWord))) {
            const int type = static_cast<int>(EspTable.Field(db::kType).AsLong());
            const int subType = static_cast<int>(EspTable.Field(db::kSubType).AsLong());
            WType.Caption = PracticeTypeLabel(type, subType);
        }
    } catch (const WendraError&) {
        WType.Caption.clear();
    }
    if (!SourceIsEsperanto && VTaalDispEnab.Value) DrawText(VTaalDisp.Pic, SourceTrans, SourceScript, true);
    p.S.UI.SetPointer(Pointer::Normal);
    // Added only now, because the drawing and both lookups above need the bare headword.
    // ShowSolution takes the final separator off again.
    EspWord.push_back(kSeparator);
    HasQuestion = true;
    Answered = false;
    SetFocus(TestFocus::Answer);
    return true;
}

void WordTest::EndSearch() {
    StopSearch = false;
    Searching = false;
    BreakGen.Enabled = false;
}

// Searches for the next candidate that can be asked and shows it. The number of tries is limited
// to the size of the range, or of the error list, so the search ends even when no candidate
// qualifies.
void WordTest::NextQuestion() {
    if (BeepIfSearching()) return;
    DataState& p = data_;
    // Leaving the answer box first takes the caret away before the picture is cleared and makes
    // the key handlers ignore typing during the search.
    SetFocus(TestFocus::Other);
    EDisp.Pic.Clear();
    VTaalDisp.Pic.Clear();
    AnsPict.Pic.Clear();
    WType.Caption.clear();
    HasQuestion = false;
    HourglassPointer hourglass(p.S.UI);
    FieldBusyScope busy(p.Script.Field());

    const bool errorsOnly = ErrWords.Value;
    // Error entries take positions 2 to 1 + count, so this is the last position.
    const std::int64_t lastError = 1 + ErrorCount(Errors);
    // A request tries each candidate once at most: then there is nothing left to ask.
    const std::int64_t candidates = errorsOnly ? lastError - 1 : std::max<std::int64_t>(0, ToNo - FromNo + 1);
    StopSearch = false;
    for (std::int64_t tried = 0;; ++tried) {
        if (tried >= candidates || StopSearch) {
            // EndSearch clears StopSearch, so its value is kept to tell a break by the user from a
            // search that ran out.
            const bool broken = StopSearch;
            EndSearch();
            SetFocus(TestFocus::NextWord);
            if (!broken) p.S.Message(kMsgNothingToAsk, MsgIcon::None);
            return;
        }
        // 2. The candidate.
        if (errorsOnly) {
            // With three errors the positions run 2, 3, 4 and then 2 again; a position of 1, set
            // by ChooseOnlyErrors, leads to 2.
            ErrorPos = ErrorPos + 1 > lastError || ErrorPos < 1 ? 2 : ErrorPos + 1;
        } else if (RandomWord.Value && tried == 0) {
            // The test on tried above guarantees at least one candidate, so the lower bound cannot
            // exceed the upper. For items 3 to 5 the pick is 4, 5 or 6; after a rejected 5 the
            // search goes on with 6 and then 4, which covers the range once.
            std::uniform_int_distribution<std::int32_t> pick(FromNo + 1, ToNo + 1);
            CurrentNo = pick(random_);
        } else {
            // After a random first pick the search goes on in sequence, so that it ends.
            CurrentNo = CurrentNo + 1 > ToNo + 1 || CurrentNo < FromNo ? FromNo + 1 : CurrentNo + 1;
        }
        // 3 to 8.
        if (FetchCandidate() && ShowCandidate()) {
            EndSearch();
            return;
        }
        // 5. Searching on: the window stays responsive, and "&Break" may end the search.
        Searching = true;
        BreakGen.Enabled = true;
        // Handlers run inside this call. They may set StopSearch, which the top of the loop looks
        // at before the next candidate.
        p.S.UI.DoEvents();
    }
}

void WordTest::BreakClick() {
    // The flag is set only during a search, so a late click cannot leave a stop request behind.
    if (Searching) StopSearch = true;
}

void WordTest::WindowKeyDown(int keyCode, int shift) {
    if (Searching) return;
    // Enter alone carries the user through the practice: in the answer box it checks the answer,
    // which moves the focus to the next word button, where it asks the next question.
    if (keyCode == kKeyEnter) {
        if (Focus == TestFocus::Answer && HasQuestion && !Answered)
            CheckAnswer();
        else if (Focus == TestFocus::NextWord)
            NextQuestion();
        return;
    }
    if (Focus != TestFocus::Answer || !HasQuestion || Answered) return;
    keys_.KeyDown(data_.Script, keyCode, shift, AnsPict.Pic);
}

void WordTest::AnswerKeyPress(int charCode) {
    // Enter is left out because WindowKeyDown has already dealt with it; it must not become a
    // character of the answer.
    if (Searching || Focus != TestFocus::Answer || !HasQuestion || Answered || charCode == kKeyEnter) return;
    keys_.KeyPress(data_.Script, charCode, AnsPict.Pic);
}

// Types a character given as UTF-8 text. False means nothing was taken, either because no question
// is open or because the conversion gave nothing or a lone question mark.
bool WordTest::TypeLayoutCharacter(const std::string& utf8) {
    TextField& f = data_.Script.Field();
    if (Focus != TestFocus::Answer || !HasQuestion || Answered || utf8.empty()) return false;
    const CharText chars = LetterNumbersOfUtf8(data_.Script, utf8);
    if (chars.empty() || chars == CharText{kCharQuestionMark}) return false;
    for (CharNum c : chars) {
        // Characters beyond the limit are dropped, and the field is marked full below.
        if (f.CharCount >= kInputLimit) break;
        ComposeChar(data_.Script, c, AnsPict.Pic);
    }
    if (f.CharCount >= kInputLimit) f.InputFull = true;
    return true;
}

// Enters characters that are already numbered, under the same conditions and limit as typing.
void WordTest::TypeAnswer(const CharText& chars) {
    if (Focus != TestFocus::Answer || !HasQuestion || Answered) return;
    TextField& f = data_.Script.Field();
    for (CharNum c : chars) {
        if (f.CharCount >= kInputLimit) break;
        ComposeChar(data_.Script, c, AnsPict.Pic);
    }
    if (f.CharCount >= kInputLimit) f.InputFull = true;
}

void WordTest::ShowSolution() {
    // The list shown is the one CheckAnswer compares with, so the user sees just what would have
    // been accepted.
    CharText list = SameLanguage ? EspWord : TransText;
    if (!list.empty() && IsSeparator(list.back())) list.pop_back();
    DrawCaret(data_.Script, kErase, AnsPict.Pic, CaretSideOf(TargetScript));
    AnsPict.Pic.Tag.clear();
    DrawText(AnsPict.Pic, list, SameLanguage ? kScriptLatin : TargetScript, true);
    // From here on keys, clicks and checks ignore this question, so it cannot be counted twice.
    Answered = true;
    SetFocus(TestFocus::NextWord);
}

// Clicking the box gives the solution away without counting the question as asked or wrong.
void WordTest::ClickAnswer() {
    if (BeepIfSearching()) return;
    if (!HasQuestion || Answered) return;
    ShowSolution();
}

// Counts the question, brings the typed word into the form used by the lists, and compares. The
// order matters: the spelling is standardised first and converted to the stored form second, and
// the typed characters are copied before ShowSolution draws over the answer box.
void WordTest::CheckAnswer() {
    if (!HasQuestion || Answered) return;
    DataState& p = data_;
    ++Asked;
    CharText typed = TypedAnswer(p.Script.Field());
    // 2. A variant spelling counts as its standard form.
    if (AutoCorrect.Value) {
        // A failing lookup leaves the word as typed, so it is still judged.
        try {
            if (auto standard = StandardSpellingIn(AltSpellings, typed, p.S.TargetCode, TargetScript))
                typed = std::move(*standard);
        } catch (const WendraError&) {
            // no correction
        }
    }
    // 3, 4.
    const CharText& list = SameLanguage ? EspWord : TransText;
    // An answer is compared as the lists write it (a Dutch ĳ as its two letters).
    if (!SameLanguage) typed = AsStoredWord(p.S.TargetCode, typed);
    if (!AnswerMatches(list, typed)) {
        p.S.UI.Beep();
        ++Wrong;
        AllWords.Enabled = ErrWords.Enabled = WisFouten.Enabled = true;
        // When only errors are practised the entry comes from the error records already, so it is
        // not added again.
        if (!ErrWords.Value) RecordError();
    }
    // 5, 6.
    ShowSolution();
    // Asked was raised above, so it is at least 1 here.
    Score = static_cast<float>((Asked - Wrong) * 100.0 / Asked);
    ScoreVeld.Caption = ScoreText(Asked, Wrong);
    VWords.Caption = std::to_string(Asked);
    AantalFouten.Caption = std::to_string(Wrong);
}

void WordTest::RecordError() {
    const PracticeRecords before = Errors;
    AppendError(Errors, static_cast<std::int32_t>(CurrentRecord));
    SaveErrors(before);
}

// Writes the records, or puts the earlier ones back and says so when that fails, so that memory
// and file do not drift apart. Callers therefore change Errors first and pass the state from
// before. Without an error file the change simply stays in memory.
void WordTest::SaveErrors(const PracticeRecords& before) {
    if (errorPath_.empty()) return; // no error file this session
    try {
        Errors.Save();
    } catch (const WendraError&) {
        Errors = before;
        data_.S.Message("The error file " + errorPath_ + " could not be written.", MsgIcon::Exclamation);
    }
}

void WordTest::TimerTick() {
    // The caret rests during a search, since the timer can fire from within DoEvents while the
    // pictures are being redrawn.
    if (Searching) return;
    Picture* surfaces[] = {&EDisp.Pic, &VTaalDisp.Pic, &AnsPict.Pic};
    BlinkCaret(data_.Script, surfaces, data_.Script.CurrentScript);
}

void RegisterWordTest(DataState& data) {
    // The factory keeps a reference to data, which must therefore outlive the registration and
    // every window made by it.
    data.S.Windows.Register(WindowKind::WordTest, [&data] { return std::make_unique<WordTest>(data); });
}

} // namespace wendra
