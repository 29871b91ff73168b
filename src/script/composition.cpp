#include "script/composition.h"

#include "platform/picture.h"
#include "script/char_info.h"
#include "script/digraphs.h"
#include "script/language_traits.h"
#include "script/marks.h"
#include "script/script_state.h"
#include "script/shaping.h"
#include "script/text_field.h"
#include "script/typed_forms.h"

#include <exception>
#include <span>

namespace wendra {

namespace {

// Letters by their character numbers: capitals 1-26, small letters 59-84.
constexpr CharNum Small(char c) { return static_cast<CharNum>(c - 'a' + 59); }
constexpr CharNum Capital(char c) { return static_cast<CharNum>(c - 'A' + 1); }

// These five repeat numbers that script/char_num.h also names (409 is kCharGreekSmallSigma, 356 is
// kCharRaiseSign), so a renumbering has to reach both places.
constexpr CharNum kSigma = 409;
constexpr CharNum kFinalSigma = 410;
constexpr CharNum kGreekMark = 1023;
constexpr CharNum kDoubleAcuteKey = 353;
constexpr CharNum kRaiseLowerKey = 356;

CharNum Last(const ScriptState& state) { return state.Field().LastChar(); }
CharNum BeforeLast(const ScriptState& state) { return state.Field().CharAt(state.Field().CharCount - 1); }
bool AnyTyped(const ScriptState& state) { return state.Field().CharCount > 0; }

// The typed characters, CharStack[1] .. CharStack[CharCount].
std::span<const CharNum> Typed(const ScriptState& state) {
    const TextField& f = state.Field();
    std::size_t count = f.CharCount > 0 ? static_cast<std::size_t>(f.CharCount) : 0;
    if (count + 1 > f.CharStack.size()) count = f.CharStack.empty() ? 0 : f.CharStack.size() - 1;
    return std::span<const CharNum>(f.CharStack.data() + (count ? 1 : 0), count);
}

// Hepburn spellings typed by the user become the Kunrei spelling the dictionary uses.
void JapaneseRules(ScriptState& state, CharNum c, Picture& surface) {
    if (!AnyTyped(state)) return;
    CharNum last = Last(state);
    if (c == Small('u') && (last == Capital('F') || last == Small('f'))) {
        DeleteLast(state, surface);
        TypeChar(state, last == Capital('F') ? Capital('H') : Small('h'), surface);
    } else if ((c == Small('a') || c == Small('o') || c == Small('u')) &&
               (last == Capital('J') || last == Small('j'))) {
        DeleteLast(state, surface);
        TypeChar(state, last == Capital('J') ? Capital('Z') : Small('z'), surface);
        TypeChar(state, Small('y'), surface);
    } else if (c == Small('i') && (last == Capital('J') || last == Small('j'))) {
        DeleteLast(state, surface);
        TypeChar(state, last == Capital('J') ? Capital('Z') : Small('z'), surface);
    } else if ((c == Small('b') || c == Small('m') || c == Small('p')) && last == Small('m')) {
        DeleteLast(state, surface);
        TypeChar(state, Small('n'), surface);
    }

    if (state.Field().CharCount < 2) return;
    if (c != Small('a') && c != Small('i') && c != Small('u') && c != Small('o')) return;
    last = Last(state);
    CharNum prev = BeforeLast(state);
    if (last == Small('h') && (prev == Capital('S') || prev == Small('s'))) {
        DeleteLast(state, surface);
        if (c != Small('i')) TypeChar(state, Small('y'), surface);
    } else if (last == Small('h') && (prev == Capital('C') || prev == Small('c'))) {
        DeleteLast(state, surface);
        DeleteLast(state, surface);
        TypeChar(state, prev == Capital('C') ? Capital('T') : Small('t'), surface);
        if (c != Small('i')) TypeChar(state, Small('y'), surface);
    } else if (c == Small('u') && last == Small('s') && (prev == Capital('T') || prev == Small('t'))) {
        DeleteLast(state, surface);
    }
}

// A final sigma before a further letter becomes a plain sigma again; a vowel after the
// separate mark takes the mark.
void GreekRules(ScriptState& state, int key, CharNum& c, Picture& surface) {
    // Each sigma is entered in its final form, since it may turn out to end the word. The next
    // character makes it plain, unless that is a space key, a comma (38) or a semicolon (40).
    if (c == kSigma) c = kFinalSigma;
    if (key == ' ' || !AnyTyped(state)) return;
    CharNum last = Last(state);
    if (last == kFinalSigma && c != 38 && c != 40) {
        RemoveLastPlain(state, surface);
        TypeChar(state, kSigma, surface);
    } else if (last == kGreekMark) {
        // Pairs of plain capital vowel and the number that replaces it after the mark: 1023 then
        // 369 removes the mark and leaves 613 to be appended. Before any other character the mark
        // stays.
        static const CharNum kVowels[][2] = {{369, 613}, {373, 614}, {375, 375}, {377, 616},
                                             {383, 617}, {387, 618}, {392, 619}};
        for (const auto& v : kVowels) {
            if (c != v[0]) continue;
            RemoveLastPlain(state, surface);
            c = v[1];
            break;
        }
    }
}

// Sara am typed after a tone mark (the order people type น้ำ in, and the desktop's layout
// sends): the field keeps sara am before the tone mark, which is drawn above it, so the tone
// mark is taken off, sara am goes onto the letter and the tone mark follows it.
void SaraAmAfterToneMark(ScriptState& state, CharNum& c, Picture& surface) {
    if (!AnyTyped(state) || !IsToneMarkAfterSaraAm(c, Last(state))) return;
    const CharNum tone = Last(state);
    DeleteLast(state, surface);
    TypeChar(state, c, surface);
    c = tone;
}

// The rules of the language being typed; false when the key adds no character.
bool LanguageRules(ScriptState& state, const std::string& language, int key, CharNum& c, Picture& surface) {
    switch (TraitsOf(language).Typing) {
    case TypingRule::Japanese: JapaneseRules(state, c, surface); break;
    case TypingRule::Thai:
        if (c == kCharThaiSaraE && AnyTyped(state) && Last(state) == kCharThaiSaraE) {
            c = kCharThaiSaraAe;
            DeleteLast(state, surface);
        }
        SaraAmAfterToneMark(state, c, surface);
        break;
    case TypingRule::Lao:
        if (c == kCharLaoSaraE && AnyTyped(state) && Last(state) == kCharLaoSaraE) {
            c = kCharLaoSaraAe;
            DeleteLast(state, surface);
        }
        SaraAmAfterToneMark(state, c, surface);
        break;
    case TypingRule::Devanagari:
        c = ComposeDevanagari(state, c, surface);
        if (c == kNoChar) return false;
        break;
    case TypingRule::ModernGreek:
    case TypingRule::ClassicalGreek: GreekRules(state, key, c, surface); break;
    case TypingRule::Hebrew: ShapeHebrewKey(state, c, surface); break;
    case TypingRule::Arabic: ShapeArabicKey(state, c, surface); break;
    case TypingRule::None: break;
    }
    return true;
}

// The double acute key after o u O U gives the letter with a double acute.
void DoubleAcute(ScriptState& state, CharNum& c, Picture& surface) {
    if (c != kDoubleAcuteKey || !AnyTyped(state)) return;
    // Letter and result: o is 73 and becomes 335, u is 79, O is 15, U is 21. After any other
    // letter c stays 353 and is appended as a sign of its own.
    static const CharNum kPairs[][2] = {{73, 335}, {79, 336}, {15, 332}, {21, 333}};
    CharNum last = Last(state);
    for (const auto& p : kPairs) {
        if (last != p[0]) continue;
        DeleteLast(state, surface);
        c = p[1];
        return;
    }
}

// The raise/lower key: a digit becomes a raised digit, a raised digit a lowered one, and n a
// raised n.
void RaiseOrLower(ScriptState& state, CharNum& c, Picture& surface) {
    if (c != kRaiseLowerKey || !AnyTyped(state)) return;
    CharNum last = Last(state);
    CharNum result = 0;
    // Pressing the key repeatedly walks a digit through its forms: 2 is 29, becomes 29 - 27 + 100
    // = 102 raised, then 102 - 100 + 49 = 51 lowered. A lowered digit matches no range, so the
    // key's own sign is appended after it.
    if (last >= 27 && last <= 36)
        result = static_cast<CharNum>(last - 27 + 100);
    else if (last == Small('n'))
        result = 1250;
    else if (last >= 100 && last <= 109)
        result = static_cast<CharNum>(last - 100 + 49);
    if (result == 0) return;
    DeleteLast(state, surface);
    c = result;
}

void AppendAndPush(ScriptState& state, CharNum c, Picture& surface) {
    AppendChar(state, c, surface);
    if (!state.Field().NotDrawn) PushChar(state.Field(), c);
}

// Declared early because ComposeKey and ComposeChar call it from outside the unnamed namespace,
// before its definition.
void ComposeNumber(ScriptState& state, int key, CharNum c, Picture& surface);

} // namespace

// Looked up on each call: while the practice window exists the rules follow the target language,
// otherwise the source language.
std::string InputLanguage(const ScriptState& state) {
    return state.S.Windows.Find(WindowKind::WordTest) ? state.S.TargetCode : state.S.SourceCode;
}

// False means keyCode now holds a code for ComposeKey; true leaves the key to KeyPress. Shift is
// tested before Ctrl, so Ctrl+Shift+A is not translated, while Ctrl+A becomes 1.
bool TranslateKeyDown(ScriptState& state, int& keyCode, int shift) {
    if (shift & kShiftMask) {
        if (keyCode >= kKeyF1 && keyCode <= kKeyF1 + 11) {
            keyCode = keyCode - kKeyF1 + kCodeShiftF1;
            return false;
        }
        return true;
    }
    if (shift & kCtrlMask) {
        if (keyCode >= 'A' && keyCode <= 'Z') {
            keyCode = keyCode - 'A' + 1;
            // Ctrl+K toggles raw input. Code 11 still goes on to ComposeKey, which has no accent
            // for it and beeps.
            if (keyCode == 11) state.Keyboard.RawInput = !state.Keyboard.RawInput;
            return false;
        }
        return true;
    }
    if (keyCode >= kKeyF1 && keyCode <= kKeyF1 + 11) {
        keyCode = keyCode - kKeyF1 + kCodeF1;
        return false;
    }
    return true;
}

CharNum KeyToChar(const ScriptState& state, int key, KeySource source) {
    if (key == ' ') return kCharBlank;
    if (key == kKeyEnter) return kCharLineBreak;
    const KeyMap& map = state.Keyboard.Map;
    // The source matters here: a typed character whose code lies in this range must not be taken
    // for a function key.
    if (source == KeySource::Special && key >= kCodeF1 && key <= kCodeF1 + 35)
        return map.NumberOfFunctionKey(key - kCodeF1 + 1);
    if (key < 0 || key > 255) return 0;
    return map.NumberOfKey(static_cast<unsigned char>(key));
}

void AddAccent(ScriptState& state, int kind, Picture& surface) {
    if (!AnyTyped(state)) {
        state.S.UI.Beep();
        return;
    }
    CharNum c = Last(state);
    ComposeAccent(state.S, state.CurrentScript, c, kind);
    if (c == 0) {
        state.S.UI.Beep();
        DrawCaret(state, kDraw, surface, CaretSideOf(state.CurrentScript));
        return;
    }
    DeleteLast(state, surface);
    AppendAndPush(state, c, surface);
}

void ComposeKey(ScriptState& state, int key, Picture& surface, KeySource source) {
    if (key == kKeyEnter) return;
    DrawCaret(state, kErase, surface, CaretSideOf(state.CurrentScript));

    if (key >= 0 && key < 27) {
        bool ng = TraitsOf(InputLanguage(state)).Typing == TypingRule::ModernGreek;
        switch (key) {
        case kKeyBackspace: DeleteLast(state, surface); return;
        case 1: AddAccent(state, ng ? 11 : 1, surface); return; // Ctrl+A acute
        case 2: AddAccent(state, ng ? 11 : 6, surface); return; // Ctrl+B breve
        case 3: AddAccent(state, ng ? 11 : 3, surface); return; // Ctrl+C circumflex
        case 4: AddAccent(state, 4, surface); return;           // Ctrl+D diaeresis
        case 7: AddAccent(state, 2, surface); return;           // Ctrl+G grave
        case 12: AddAccent(state, 5, surface); return;          // Ctrl+L macron
        case 16: AddAccent(state, 9, surface); return;          // Ctrl+P dot above
        case 17: AddAccent(state, 8, surface); return;          // Ctrl+Q caron
        case 19: AddAccent(state, 7, surface); return;          // Ctrl+S cedilla
        case 21: AddAccent(state, 10, surface); return;         // Ctrl+U phonetic mark
        case 20: AddAccent(state, 11, surface); return;         // Ctrl+T tilde
        default:
            state.S.UI.Beep();
            DrawCaret(state, kDraw, surface, CaretSideOf(state.CurrentScript));
            return;
        }
    }

    CharNum c = KeyToChar(state, key, source);
    if (c == 0) {
        state.S.UI.Beep();
        DrawCaret(state, kDraw, surface, CaretSideOf(state.CurrentScript));
        return;
    }

    ComposeNumber(state, key, c, surface);
}

void ComposeChar(ScriptState& state, CharNum c, Picture& surface) {
    DrawCaret(state, kErase, surface, CaretSideOf(state.CurrentScript));
    if (TraitsOf(InputLanguage(state)).Typing == TypingRule::Devanagari) DropJoiningVirama(state, c, surface);
    ComposeNumber(state, 0, c, surface);
}

namespace {

// The rules that follow a key's character: the digraphs, the spelling rules of the language
// being typed, the double acute and the raised and lowered letters; then the character is
// drawn and stacked.
void ComposeNumber(ScriptState& state, int key, CharNum c, Picture& surface) {
    std::string language = InputLanguage(state);
    if (std::optional<CharNum> combined = ApplyDigraph(state, language, c, Typed(state))) {
        DeleteLast(state, surface);
        c = *combined;
    }

    // A failure inside the rules does not lose the key: the character reached so far is
    // appended.
    try {
        if (!LanguageRules(state, language, key, c, surface)) {
            DrawCaret(state, kDraw, surface, CaretSideOf(state.CurrentScript));
            return;
        }
        DoubleAcute(state, c, surface);
        RaiseOrLower(state, c, surface);
    } catch (const std::exception&) {}
    AppendAndPush(state, c, surface);
    state.Field().NextComposed = false; // a conjunct that could not be drawn marks nothing
}

} // namespace

void InputKeys::KeyDown(ScriptState& state, int keyCode, int shift, Picture& surface) {
    TextField& field = state.Field();
    if (keyCode == kKeyBackspace) field.InputFull = false;
    if (field.InputFull) return;
    if (TranslateKeyDown(state, keyCode, shift)) {
        KeyDownHandled = false;
        return;
    }
    ComposeKey(state, keyCode, surface);
    KeyDownHandled = true;
    if (field.CharCount >= kInputLimit) field.InputFull = true;
}

void InputKeys::KeyPress(ScriptState& state, int charCode, Picture& surface) {
    TextField& field = state.Field();
    if (field.InputFull || KeyDownHandled) return;
    ComposeKey(state, charCode, surface, KeySource::Typed);
    if (field.CharCount >= kInputLimit) field.InputFull = true;
}

} // namespace wendra
