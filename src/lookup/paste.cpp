#include "lookup/paste.h"

#include "lookup/dict_win.h"

#include "data/data_state.h"
#include "data/dictionary_files.h"
#include "platform/errors.h"
#include "script/composition.h"
#include "script/key_codes.h"
#include "script/language_traits.h"
#include "script/script_state.h"
#include "script/text_field.h"
#include "script/typed_forms.h"
#include "script/unicode_text.h"

#include <algorithm>
#include <array>

namespace wendra {

namespace {

constexpr std::size_t kPasteLimit = kInputLimit;

// The Esperanto letters with a circumflex or a breve.
bool IsEsperantoLetter(char32_t u) {
    constexpr std::array<char32_t, 12> kLetters = {0x108, 0x109, 0x11C, 0x11D, 0x124, 0x125,
                                                   0x134, 0x135, 0x15C, 0x15D, 0x16C, 0x16D};
    return std::find(kLetters.begin(), kLetters.end(), u) != kLetters.end();
}

// The h-system: a letter followed by h stands for the letter with a circumflex.
struct Digraph {
    char32_t First, Second, Letter;
};
constexpr std::array<Digraph, 10> kHSystem = {{{'C', 'h', 0x108},
                                               {'c', 'h', 0x109},
                                               {'G', 'h', 0x11C},
                                               {'g', 'h', 0x11D},
                                               {'H', 'h', 0x124},
                                               {'h', 'h', 0x125},
                                               {'J', 'h', 0x134},
                                               {'j', 'h', 0x135},
                                               {'S', 'h', 0x15C},
                                               {'s', 'h', 0x15D}}};

// Replaces every pair in the order of the table, as one replacement after the other would.
void ReplacePairs(std::u32string& text, char32_t first, char32_t second, char32_t letter) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == first && i + 1 < text.size() && text[i + 1] == second) {
            out.push_back(letter);
            ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    text = std::move(out);
}

// The text as a paste takes it: control characters as blanks, no blanks at either end, at
// most 60 characters.
std::u32string PastedPart(const std::string& utf8) {
    std::u32string text = CodePointsOfUtf8(utf8);
    for (char32_t& u : text)
        if (u < 0x20 || u == 0x7F || u == 0xA0) u = ' ';
    const auto first = text.find_first_not_of(U' ');
    if (first == std::u32string::npos) return {};
    text = text.substr(first, text.find_last_not_of(U' ') - first + 1);
    if (text.size() > kPasteLimit) text.resize(kPasteLimit);
    return text;
}

} // namespace

PastedText PasteCharacters(ScriptState& state, const std::string& sourceCode, const std::string& utf8, bool hSystem) {
    PastedText pasted;
    std::u32string text = PastedPart(utf8);
    constexpr char32_t kIJ = 0x132, kij = 0x133;
    if (sourceCode == kEsperantoCode && hSystem && std::none_of(text.begin(), text.end(), IsEsperantoLetter)) {
        for (const Digraph& d : kHSystem) ReplacePairs(text, d.First, d.Second, d.Letter);
    } else if (TraitsOf(sourceCode).JoinsIJ) {
        ReplacePairs(text, 'I', 'J', kIJ);
        ReplacePairs(text, 'i', 'j', kij);
    }
    CharText letters;
    letters.reserve(text.size());
    for (char32_t u : text) {
        if (u == kIJ || u == kij) {
            letters.push_back(u == kIJ ? kCharCapitalIJ : kCharSmallIJ);
            continue;
        }
        std::string one;
        AppendUtf8(one, u);
        const CharText n = LetterNumbersOfUtf8(state, one);
        // A character the master list lacks reads as "?": it is left out, not shown as another.
        if (n.size() != 1 || (n[0] == kCharQuestionMark && u != '?') || n[0] <= 0) {
            ++pasted.Dropped;
            continue;
        }
        letters.push_back(n[0]);
    }
    pasted.Chars = TypedForms(InputLanguage(state), letters);
    return pasted;
}

void DictWin::PasteText() {
    DataState& p = data_;
    const std::string text = p.S.UI.ClipboardText();
    if (text.empty()) return;
    // The field takes the focus: a field that did not have it starts a new word.
    SetFocus(DictFocus::Input);
    p.S.UI.DoEvents();
    PastedText pasted = PasteCharacters(p.Script, p.S.SourceCode, text);
    // An Esperanto word with an h of its own (flughaveno) is no h-system text: when the
    // dictionary has the word as pasted and not with the h-system's letters, it stays.
    if (p.S.SourceCode == kEsperantoCode) {
        PastedText plain = PasteCharacters(p.Script, p.S.SourceCode, text, false);
        if (plain.Chars != pasted.Chars && IsHeadword(plain.Chars) && !IsHeadword(pasted.Chars))
            pasted = std::move(plain);
    }
    if (pasted.Dropped > 0) p.S.UI.Beep();
    TextField& f = p.Script.Field();
    AtCaret([&] {
        for (CharNum c : pasted.Chars) {
            if (f.CharCount >= kInputLimit) break;
            TypeChar(p.Script, c, VTaalInv.Pic);
        }
    });
    if (f.CharCount >= kInputLimit) f.InputFull = true;
}

bool DictWin::IsHeadword(const CharText& word) const {
    const LanguageFiles& t = Set.Target;
    if (word.empty() || !t.VO0 || !t.VO1) return false;
    try {
        return BinarySearch(*t.VO0, *t.VO1, SearchedFile::Entries, MakeSearchKey(word)) != 0;
    } catch (const WendraError&) {
        return false;
    }
}

void DictWin::RunPendingLookup() {
    if (!data_.Lookup.PendingDdeLookup) return;
    data_.Lookup.PendingDdeLookup = false;
    PasteText();
    if (data_.Script.Field().CharCount > 0) LookUpWord();
}

} // namespace wendra
