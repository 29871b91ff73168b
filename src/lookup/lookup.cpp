// The lookup of the dictionary window: standard spelling, the Esperanto table, the search of
// the lookup mode with its fallbacks, and the messages.

#include "lookup/dict_win.h"

#include "app/program.h"
#include "data/languages.h"
#include "lookup/internal/letters.h"
#include "lookup/lookup_rules.h"
#include "platform/errors.h"

#include <array>
#include "script/display_codes.h"
#include "script/letter_conversion.h"
#include "script/text_field.h"

namespace wendra {

using lookup_internal::LettersOf;
using lookup_internal::NumbersOfEsperantoCode;
using lookup_internal::NumbersOfLetters;

namespace {

constexpr int kInputPenX = 100;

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
constexpr int kInputPenY = 220;

// The typed word's characters (1 .. CharCount).
CharText TypedWord(const TextField& f) {
    CharText word;
    word.reserve(static_cast<std::size_t>(std::max(0, f.CharCount)));
    for (int i = 1; i <= f.CharCount; ++i) word.push_back(f.CharAt(i));
    return word;
}

} // namespace

void DictWin::LookUpWord() {
    Program& p = program_;
    TextField& f = p.Field;
    Searched = true;
    f.InputFull = false;
    double penX = f.PenX;
    DrawCaret(p, kErase, VTaalInv.Pic, kSideLeftToRight);

    SearchChars.assign(1, kNoChar);
    for (int i = 1; i <= f.CharCount; ++i) SearchChars.push_back(f.CharAt(i));
    SearchLength = f.CharCount;

    // Standard spelling.
    CharText typed = TypedWord(f);
    std::string key = NumbersToText(typed, p.Lang.CurrentScript);
    std::string letters = LettersOf(typed);
    try {
        if (Tables.AltSpellings.IsOpen() && !key.empty()) {
            Tables.AltSpellings.Seek("=", FieldValue(key));
            if (!Tables.AltSpellings.NoMatch()) {
                std::string standard = Tables.AltSpellings.Field("StandaardSpelling").Text();
                CharText chars;
                for (unsigned char c : standard) {
                    if (p.Lang.SourceCode == "ES") {
                        chars.push_back(LetterToNumber(c));
                    } else if (p.Lang.CurrentScript == kScriptCyrillic) {
                        chars.push_back(CyrillicCodeToNumber(c));
                    } else if (p.Lang.SourceCode == "JA") {
                        chars.push_back(JapaneseLetterToNumber(c));
                    } else {
                        chars.push_back(LetterToNumber(c));
                    }
                }
                VTaalInv.Pic.Clear();
                f.CharCount = 0;
                f.PenX = kInputPenX;
                f.PenY = kInputPenY;
                TypeCharacters(chars);
                penX = f.PenX;
                typed = TypedWord(f);
                letters = LettersOf(typed);
                SearchChars.assign(1, kNoChar);
                SearchChars.insert(SearchChars.end(), typed.begin(), typed.end());
                SearchLength = f.CharCount;
            }
        }

        // The Esperanto table, for an Esperanto source.
        InputEntryNumber = 0;
        if (p.Lang.SourceCode == "ES" && !ResultsOnly && SeekEsperantoEntry(Tables.EspTable, letters)) {
            InputEntryNumber = Tables.EspTable.Field("Nummer").AsLong();
            int px = p.PixelSize > 0 ? p.PixelSize : 15;
            int x1 = kInputPenX / px;
            int x2 = static_cast<int>((penX + 50) / px);
            int y = kInputPenY / px;
            Rgb magenta = PaletteColour(13);
            if (!Tables.EspTable.Field("Descr").IsNull()) VTaalInv.Pic.Line(x1, y + 23, x2, y + 23, magenta);
            VTaalInv.Pic.Line(x1, y + 26, x2, y + 26, magenta);
            InputFound = true;
            Slots[0].EspWord = typed;
            Slots[0].HeadwordLetters = letters;
            Slots[0].EspEntryNumber = InputEntryNumber;
        }
    } catch (const WendraError& e) {
        if (e.Number() != kErrMissingField) throw;
    }

    SearchWord();

    if (Set.Results.ResultRecords[1] != -1 && PracticeOpen) {
        AddWord.Enabled = true;
        if (PracticeCount > 0) DelWord.Enabled = true;
    }
    SetFocus(DictFocus::NewWord);
}

void DictWin::SearchWord() {
    Program& p = program_;
    HourglassPointer hourglass(p.UI);
    FieldBusyScope busy(p.Field);

    BaseFormPending = false;
    ResultList& r = Set.Results;
    r.Clear();
    r.ResultCount = -1;
    CharText word(SearchChars.begin() + (SearchChars.empty() ? 0 : 1), SearchChars.end());
    word.resize(static_cast<std::size_t>(std::max(0, SearchLength)));

    auto finish = [&] {
        if (r.ResultCount == -1) {
            ShowMessage("Unable to translate this word into the destination language.");
            return;
        }
        if (r.ResultCount == -2) {
            ShowMessage("There were no words found with this pattern.");
            return;
        }
        r.ResultRecords[1] = r.ResultCount < 0 ? -1 : r.ResultCount;
        if (!ResultsOnly) DrawResultPage(false);
    };
    if (word.empty()) {
        finish();
        return;
    }

    const int mode = p.Lookup.LookupMode;
    if (mode == kLookupFromEsperanto) {
        const bool inFiles = LookupEsperantoWord(p, Set, word, 1);
        const std::int64_t record = inFiles ? r.ResultRecords[2] : 0;
        int count = inFiles ? 1 : 0;
        if (p.Lookup.TargetUserDictOpen && Tables.TargetUserDict.IsOpen()) {
            Tables.TargetUserDict.Seek("=", FieldValue(LettersOf(word)));
            if (!Tables.TargetUserDict.NoMatch() && count < kMaxResults) {
                ++count;
                CharText line = NumbersOfLetters(Tables.TargetUserDict.Field("Vertaling").Text());
                r.ResultTranslations[static_cast<std::size_t>(count)] = line;
                r.TranslationLengths[static_cast<std::size_t>(count)] = static_cast<int>(line.size()) * 2;
            }
        }
        if (count == 1 && (!inFiles || EntriesMayContinue(Set, record, word)) && HomonymsMayExist(Set, word)) {
            // Numbered homonyms: word1 .. word9; at most nine lines in all.
            for (CharNum d = kFirstHomonymDigit; d <= kLastHomonymDigit && count < 9; ++d) {
                CharText numbered = word;
                numbered.push_back(d);
                if (LookupEsperantoWord(p, Set, numbered, count + 1)) ++count;
            }
        }
        if (count == 0) {
            if (auto other = OtherCase(word[0])) {
                CharText swapped = word;
                swapped[0] = *other;
                if (LookupEsperantoWord(p, Set, swapped, 1)) count = 1;
            }
        }
        if (count == 0 && LookupEsperantoPlaceName(p, Set, word, 1)) count = 1;
        if (count == 0) {
            if (auto base = EsperantoBaseForm(word)) {
                SearchChars.assign(1, kNoChar);
                SearchChars.insert(SearchChars.end(), base->begin(), base->end());
                BaseFormLength = static_cast<int>(base->size());
                BaseFormPending = true;
                return;
            }
            ShowMessage("No translations found.");
            return;
        }
        r.ResultCount = count;
        finish();
        return;
    }

    auto searchMode = [&](const CharText& w, bool withUserDict) {
        if (mode == kLookupIntoEsperanto) {
            // Wildcards go to the pattern search once the program has it; until then the word
            // is looked up as it stands.
            LookupNationalWord(p, Set, w);
            if (withUserDict && p.Lookup.SourceUserDictOpen) AddUserDictMatches(p, Set, w);
        } else {
            LookupViaEsperanto(p, Set, w);
            for (int k = 1; k <= r.Stored(); ++k) {
                const CharText& line = r.ResultTranslations[static_cast<std::size_t>(k)];
                if (!line.empty() && line[0] == kCharQuestionMark)
                    LookupEsperantoPlaceName(p, Set, r.ResultHeadwords[static_cast<std::size_t>(k)], k);
            }
        }
    };
    searchMode(word, true);
    if (r.ResultCount == -1) {
        if (auto other = OtherCase(word[0])) {
            CharText swapped = word;
            swapped[0] = *other;
            SearchChars[1] = *other;
            r.Clear();
            r.ResultCount = -1;
            searchMode(swapped, false);
            if (r.ResultCount == -1 && mode == kLookupIntoEsperanto) {
                SearchChars[1] = word[0];
                LookupPlaceName(p, Set, word);
            }
        }
    }
    finish();
}

void DictWin::ShowNextPage() { DrawResultPage(true); }

} // namespace wendra
