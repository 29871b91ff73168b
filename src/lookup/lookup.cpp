// The lookup of the dictionary window: standard spelling, the Esperanto table, the search of
// the lookup mode with its fallbacks, and the messages.

#include "lookup/dict_win.h"

#include "data/user_dict.h"

#include "data/data_state.h"
#include "data/languages.h"
#include "lookup/internal/letters.h"
#include "lookup/lookup_rules.h"
#include "lookup/pattern_search.h"
#include "lookup/sh_prog.h"
#include "platform/errors.h"
#include "script/digraphs.h"
#include "script/display_codes.h"
#include "script/letter_conversion.h"
#include "script/text_field.h"

#include <algorithm>
#include <array>

namespace wendra {

using lookup_internal::LettersOf;
using lookup_internal::NumbersOfLetters;

namespace {

constexpr int kInputPenX = 100;
constexpr int kInputPenY = 220;
// A word of mode 1 and its numbered homonyms fill at most nine lines.
constexpr int kMaxHomonymLines = 9;

constexpr const char* kMsgCannotTranslate = "Unable to translate this word into the destination language.";
constexpr const char* kMsgNoPatternMatch = "There were no words found with this pattern.";
constexpr const char* kMsgNoTranslations = "No translations found.";

// The smallest number whose Cyrillic display code is c, or 41 ("?").
CharNum CyrillicCodeToNumber(unsigned char c) {
    static const std::array<CharNum, 256> table = [] {
        std::array<CharNum, 256> t{};
        for (int n = 4096; n >= 1; --n) {
            char code = DisplayChar(DisplayEncoding::Cyrillic, static_cast<CharNum>(n));
            if (code == '?' && n != kCharQuestionMark) continue;
            t[static_cast<unsigned char>(code)] = static_cast<CharNum>(n);
        }
        return t;
    }();
    return table[c] == 0 ? kCharQuestionMark : table[c];
}

} // namespace

// The characters of a standard spelling as the AltSpellings table stores it: letters, or for
// a Cyrillic input script display codes, or Japanese letters.
CharText StandardSpellingChars(const std::string& standard, const std::string& sourceCode, int script) {
    CharText chars;
    for (unsigned char c : standard) {
        if (sourceCode == "ES") {
            chars.push_back(LetterToNumber(c));
        } else if (script == kScriptCyrillic) {
            chars.push_back(CyrillicCodeToNumber(c));
        } else if (sourceCode == "JA") {
            chars.push_back(JapaneseLetterToNumber(c));
        } else {
            chars.push_back(LetterToNumber(c));
        }
    }
    return chars;
}

namespace {

// The typed word's characters (1 .. CharCount).
CharText TypedWord(const TextField& f) {
    CharText word;
    word.reserve(static_cast<std::size_t>(std::max(0, f.CharCount)));
    for (int i = 1; i <= f.CharCount; ++i) word.push_back(f.CharAt(i));
    return word;
}

} // namespace

void DictWin::LookUpWord() {
    DataState& p = data_;
    TextField& f = p.Script.Field;
    Searched = true;
    f.InputFull = false;
    const double penX = f.PenX;
    DrawCaret(p.Script, kErase, VTaalInv.Pic, kSideLeftToRight);

    SearchChars.assign(1, kNoChar);
    for (int i = 1; i <= f.CharCount; ++i) SearchChars.push_back(f.CharAt(i));
    SearchLength = f.CharCount;
    if (!ResultsOnly) RememberLookup(CharText(SearchChars.begin() + 1, SearchChars.end()));

    TypedInput typed{TypedWord(f), {}, penX};
    typed.Letters = LettersOf(typed.Chars);
    const std::string key = NumbersToText(typed.Chars, p.Script.CurrentScript);
    try {
        ApplyStandardSpelling(key, typed);
        MarkInputEntry(typed);
    } catch (const WendraError& e) {
        if (e.Number() != kErrMissingField) throw;
    }

    SearchWord();
    // A dictionary file cut short by another program while it was read: what the lookup found
    // cannot be trusted, and the files stay damaged until the window opens them again.
    if (const ByteFile* damaged = Set.DamagedFile()) {
        Set.Results.Clear();
        throw WendraError(kErrDeviceIo, damaged->Path(),
                          "The file " + damaged->Path() +
                              " was changed by another program while it was read; open the dictionary again.");
    }

    // The page was drawn with the field's pen and character stack: the field holds its word
    // again, so that Enter looks the shown word up again and typing goes on after it.
    f.CharCount = 0;
    for (int i = 1; i <= SearchLength && i < static_cast<int>(SearchChars.size()); ++i)
        PushChar(p.Script.Field, SearchChars[static_cast<std::size_t>(i)]);
    f.PenX = typed.PenX;
    f.PenY = kInputPenY;
    p.Script.CurrentScript = SourceScript;

    if (Set.Results.ResultRecords[1] != ResultList::kNotFound && PracticeOpen) {
        AddWord.Enabled = true;
        if (PracticeCount > 0) DelWord.Enabled = true;
    }
    SetFocus(DictFocus::NewWord);
}

void DictWin::ApplyStandardSpelling(const std::string& key, TypedInput& typed) {
    DataState& p = data_;
    TextField& f = p.Script.Field;
    if (!Tables.AltSpellings.IsOpen() || key.empty()) return;
    Tables.AltSpellings.Seek("=", FieldValue(key));
    if (Tables.AltSpellings.NoMatch()) return;
    const std::string standard = Tables.AltSpellings.Field(db::kStandaardSpelling).Text();
    const CharText chars = StandardSpellingChars(standard, p.S.SourceCode, p.Script.CurrentScript);
    VTaalInv.Pic.Clear();
    f.CharCount = 0;
    f.PenX = kInputPenX;
    f.PenY = kInputPenY;
    TypeCharacters(chars);
    typed.PenX = f.PenX;
    typed.Chars = TypedWord(f);
    typed.Letters = LettersOf(typed.Chars);
    SearchChars.assign(1, kNoChar);
    SearchChars.insert(SearchChars.end(), typed.Chars.begin(), typed.Chars.end());
    SearchLength = f.CharCount;
}

void DictWin::MarkInputEntry(const TypedInput& typed) {
    DataState& p = data_;
    InputEntryNumber = 0;
    if (p.S.SourceCode != "ES" || ResultsOnly || !SeekEsperantoEntry(Tables.EspTable, typed.Letters)) return;
    InputEntryNumber = Tables.EspTable.Field(db::kNummer).AsLong();
    const int px = p.S.PixelSize > 0 ? p.S.PixelSize : 15;
    const int x1 = kInputPenX / px;
    const int x2 = static_cast<int>((typed.PenX + 50) / px);
    const int y = kInputPenY / px;
    const Rgb magenta = PaletteColour(13);
    if (!Tables.EspTable.Field(db::kDescr).IsNull()) VTaalInv.Pic.Line(x1, y + 23, x2, y + 23, magenta);
    VTaalInv.Pic.Line(x1, y + 26, x2, y + 26, magenta);
    InputFound = true;
    Slots[0].EspWord = typed.Chars;
    Slots[0].HeadwordLetters = typed.Letters;
    Slots[0].EspEntryNumber = InputEntryNumber;
}

void DictWin::SearchWord() {
    DataState& p = data_;
    HourglassPointer hourglass(p.S.UI);
    FieldBusyScope busy(p.Script.Field);

    BaseFormPending = false;
    ResultList& r = Set.Results;
    r.Clear();
    r.ResultCount = ResultList::kNotFound;
    const CharText word = SearchedWord();
    if (word.empty()) {
        ShowSearchOutcome();
        return;
    }
    const LookupModeValue mode = p.Lookup.LookupMode;
    if (mode == kLookupFromEsperanto) {
        SearchEsperantoWord(word);
        return;
    }
    // The Dutch dictionary writes "ij" as its two letters; typing and pasting make it one.
    SearchNationalWord(p.S.SourceCode == "NL" ? WithIJLetters(word) : word, mode);
    ShowSearchOutcome();
}

CharText DictWin::SearchedWord() const {
    CharText word(SearchChars.begin() + (SearchChars.empty() ? 0 : 1), SearchChars.end());
    word.resize(static_cast<std::size_t>(std::max(0, SearchLength)));
    return word;
}

void DictWin::SearchEsperantoWord(const CharText& word) {
    int count = CountEsperantoTranslations(word);
    if (count == 0) count = RetryEsperantoWord(word);
    if (count == 0) {
        if (StartBaseFormRetry(word)) return;
        ShowMessage(kMsgNoTranslations);
        return;
    }
    Set.Results.ResultCount = count;
    ShowSearchOutcome();
}

int DictWin::CountEsperantoTranslations(const CharText& word) {
    const bool inFiles = LookupEsperantoWord(data_, Set, word, 1);
    const std::int64_t record = inFiles ? Set.Results.ResultRecords[2] : 0;
    int count = AddTargetUserDictTranslation(word, inFiles ? 1 : 0);
    if (count == 1 && (!inFiles || EntriesMayContinue(Set, record, word)) && HomonymsMayExist(Set, word))
        count = AddNumberedHomonyms(word, count);
    return count;
}

int DictWin::AddTargetUserDictTranslation(const CharText& word, int count) {
    if (!data_.Lookup.TargetUserDictOpen || !Tables.TargetUserDict.IsOpen()) return count;
    Tables.TargetUserDict.Seek("=", FieldValue(LettersOf(word)));
    if (Tables.TargetUserDict.NoMatch() || count >= kMaxResults) return count;
    ++count;
    CharText line = UserDictNumbers(Tables.TargetUserDict.Field(db::kVertaling).Text());
    ResultList& r = Set.Results;
    r.ResultTranslations[static_cast<std::size_t>(count)] = line;
    r.TranslationLengths[static_cast<std::size_t>(count)] = static_cast<int>(line.size()) * 2;
    return count;
}

int DictWin::AddNumberedHomonyms(const CharText& word, int count) {
    for (CharNum d = kFirstHomonymDigit; d <= kLastHomonymDigit && count < kMaxHomonymLines; ++d) {
        CharText numbered = word;
        numbered.push_back(d);
        if (LookupEsperantoWord(data_, Set, numbered, count + 1)) ++count;
    }
    return count;
}

int DictWin::RetryEsperantoWord(const CharText& word) {
    if (auto other = OtherCase(word[0])) {
        CharText swapped = word;
        swapped[0] = *other;
        if (LookupEsperantoWord(data_, Set, swapped, 1)) return 1;
    }
    return LookupEsperantoPlaceName(data_, Set, word, 1) ? 1 : 0;
}

bool DictWin::StartBaseFormRetry(const CharText& word) {
    auto base = EsperantoBaseForm(word);
    if (!base) return false;
    SearchChars.assign(1, kNoChar);
    SearchChars.insert(SearchChars.end(), base->begin(), base->end());
    BaseFormLength = static_cast<int>(base->size());
    BaseFormPending = true;
    return true;
}

void DictWin::SearchNationalWord(const CharText& word, LookupModeValue mode) {
    SearchInMode(word, mode, true);
    // A pattern that nothing fits is tried in the other case too, as a word that is not found.
    const int count = Set.Results.ResultCount;
    if (count == ResultList::kNotFound || count == ResultList::kNoPatternMatch) RetryWithOtherCase(word, mode);
}

void DictWin::SearchInMode(const CharText& word, LookupModeValue mode, bool withUserDict) {
    DataState& p = data_;
    if (mode == kLookupIntoEsperanto) {
        if (AnalysePattern(word).IsPattern) {
            RunPatternSearch(word);
            return;
        }
        LookupNationalWord(p, Set, word);
        if (withUserDict && p.Lookup.SourceUserDictOpen) AddUserDictMatches(p, Set, word);
        return;
    }
    LookupViaEsperanto(p, Set, word);
    ResultList& r = Set.Results;
    for (int k = 1; k <= r.Stored(); ++k) {
        const CharText& line = r.ResultTranslations[static_cast<std::size_t>(k)];
        if (!line.empty() && line[0] == kCharQuestionMark)
            LookupEsperantoPlaceName(p, Set, r.ResultHeadwords[static_cast<std::size_t>(k)], k);
    }
}

namespace {

// The pattern search yields to the user interface after this many index records (and after
// every match), so that the counters move and Break answers while a full scan stays fast.
constexpr std::int64_t kPatternYieldRecords = 128;

// Hides the dictionary window and shows the progress window while alive; on every way out the
// progress window closes and the dictionary window shows again.
class PatternProgressWindow {
public:
    PatternProgressWindow(DataState& data, const CharText& pattern) : data_(data) {
        Desktop& windows = data.S.Windows;
        if (!windows.IsAvailable(WindowKind::ShProg)) RegisterShProg(data);
        windows.Hide(WindowKind::DictWin);
        if (auto* w = dynamic_cast<ShProg*>(windows.Show(WindowKind::ShProg))) w->ShowPattern(pattern);
    }
    ~PatternProgressWindow() {
        data_.S.Windows.Unload(WindowKind::ShProg);
        data_.S.Windows.Show(WindowKind::DictWin);
    }
    PatternProgressWindow(const PatternProgressWindow&) = delete;
    PatternProgressWindow& operator=(const PatternProgressWindow&) = delete;

    // Looked up each time, so that nothing dangles.
    ShProg* Get() const { return data_.S.Windows.FindAs<ShProg>(WindowKind::ShProg); }

private:
    DataState& data_;
};

} // namespace

void DictWin::RunPatternSearch(const CharText& word) {
    DataState& p = data_;
    p.Lookup.PatternBreak = false;
    if (ResultsOnly) {
        PatternSearch(Set, word);
        return;
    }
    PatternProgressWindow window(p, word);
    int shownMatches = 0;
    PatternSearch(Set, word, [&](std::int64_t read, int matched) {
        if (read % kPatternYieldRecords == 0 || matched != shownMatches) {
            shownMatches = matched;
            if (ShProg* w = window.Get()) w->ShowCounts(read, matched);
            p.S.UI.DoEvents();
        }
        return p.Lookup.PatternBreak;
    });
}

void DictWin::RetryWithOtherCase(const CharText& word, LookupModeValue mode) {
    auto other = OtherCase(word[0]);
    if (!other) return;
    ResultList& r = Set.Results;
    CharText swapped = word;
    swapped[0] = *other;
    SearchChars[1] = *other;
    r.Clear();
    r.ResultCount = ResultList::kNotFound;
    SearchInMode(swapped, mode, false);
    if (r.ResultCount == ResultList::kNoPatternMatch) {
        SearchChars[1] = word[0];
        return;
    }
    if (r.ResultCount == ResultList::kNotFound && mode == kLookupIntoEsperanto) {
        SearchChars[1] = word[0];
        LookupPlaceName(data_, Set, word);
    }
}

void DictWin::ShowSearchOutcome() {
    ResultList& r = Set.Results;
    if (r.ResultCount == ResultList::kNotFound) {
        ShowMessage(kMsgCannotTranslate);
        return;
    }
    if (r.ResultCount == ResultList::kNoPatternMatch) {
        ShowMessage(kMsgNoPatternMatch);
        return;
    }
    r.ResultRecords[1] = r.ResultCount < 0 ? ResultList::kNotFound : r.ResultCount;
    if (!ResultsOnly) DrawResultPage(false);
}

void DictWin::ShowNextPage() { DrawResultPage(true); }

} // namespace wendra
