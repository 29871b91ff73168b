#include "script/composition.h"

#include "app/program.h"
#include "platform/picture.h"
#include "script/digraphs.h"
#include "script/text_field.h"
#include "script/char_info.h"

#include <exception>
#include <span>

namespace wendra {

namespace {

// Letters by their character numbers: capitals 1-26, small letters 59-84.
constexpr CharNum Small(char c) { return static_cast<CharNum>(c - 'a' + 59); }
constexpr CharNum Capital(char c) { return static_cast<CharNum>(c - 'A' + 1); }

constexpr CharNum kSigma = 409;
constexpr CharNum kFinalSigma = 410;
constexpr CharNum kGreekMark = 1023;
constexpr CharNum kDoubleAcuteKey = 353;
constexpr CharNum kRaiseLowerKey = 356;

int CaretSide(const Program& program) {
    int s = program.Lang.CurrentScript;
    return s == kScriptHebrew || s == kScriptArabic ? kSideRightToLeft : kSideLeftToRight;
}

CharNum Last(const Program& program) { return program.Field.LastChar(); }
CharNum BeforeLast(const Program& program) { return program.Field.CharAt(program.Field.CharCount - 1); }
bool AnyTyped(const Program& program) { return program.Field.CharCount > 0; }

// The typed characters, CharStack[1] .. CharStack[CharCount].
std::span<const CharNum> Typed(const Program& program) {
    const TextField& f = program.Field;
    std::size_t count = f.CharCount > 0 ? static_cast<std::size_t>(f.CharCount) : 0;
    if (count + 1 > f.CharStack.size()) count = f.CharStack.empty() ? 0 : f.CharStack.size() - 1;
    return std::span<const CharNum>(f.CharStack.data() + (count ? 1 : 0), count);
}

// Hepburn spellings typed by the user become the Kunrei spelling the dictionary uses.
void JapaneseRules(Program& program, CharNum c, Picture& surface) {
    if (!AnyTyped(program)) return;
    CharNum last = Last(program);
    if (c == Small('u') && (last == Capital('F') || last == Small('f'))) {
        DeleteLast(program, surface);
        TypeChar(program, last == Capital('F') ? Capital('H') : Small('h'), surface);
    } else if ((c == Small('a') || c == Small('o') || c == Small('u')) && (last == Capital('J') || last == Small('j'))) {
        DeleteLast(program, surface);
        TypeChar(program, last == Capital('J') ? Capital('Z') : Small('z'), surface);
        TypeChar(program, Small('y'), surface);
    } else if (c == Small('i') && (last == Capital('J') || last == Small('j'))) {
        DeleteLast(program, surface);
        TypeChar(program, last == Capital('J') ? Capital('Z') : Small('z'), surface);
    } else if ((c == Small('b') || c == Small('m') || c == Small('p')) && last == Small('m')) {
        DeleteLast(program, surface);
        TypeChar(program, Small('n'), surface);
    }

    if (program.Field.CharCount < 2) return;
    if (c != Small('a') && c != Small('i') && c != Small('u') && c != Small('o')) return;
    last = Last(program);
    CharNum prev = BeforeLast(program);
    if (last == Small('h') && (prev == Capital('S') || prev == Small('s'))) {
        DeleteLast(program, surface);
        if (c != Small('i')) TypeChar(program, Small('y'), surface);
    } else if (last == Small('h') && (prev == Capital('C') || prev == Small('c'))) {
        DeleteLast(program, surface);
        DeleteLast(program, surface);
        TypeChar(program, prev == Capital('C') ? Capital('T') : Small('t'), surface);
        if (c != Small('i')) TypeChar(program, Small('y'), surface);
    } else if (c == Small('u') && last == Small('s') && (prev == Capital('T') || prev == Small('t'))) {
        DeleteLast(program, surface);
    }
}

// A final sigma before a further letter becomes a plain sigma again; a vowel after the
// separate mark takes the mark.
void GreekRules(Program& program, int key, CharNum& c, Picture& surface) {
    if (c == kSigma) c = kFinalSigma;
    if (key == ' ' || !AnyTyped(program)) return;
    CharNum last = Last(program);
    if (last == kFinalSigma && c != 38 && c != 40) {
        RemoveLastPlain(program, surface);
        TypeChar(program, kSigma, surface);
    } else if (last == kGreekMark) {
        static const CharNum kVowels[][2] = {{369, 613}, {373, 614}, {375, 375}, {377, 616},
                                             {383, 617}, {387, 618}, {392, 619}};
        for (const auto& v : kVowels) {
            if (c != v[0]) continue;
            RemoveLastPlain(program, surface);
            c = v[1];
            break;
        }
    }
}

void LanguageRules(Program& program, const std::string& language, int key, CharNum& c, Picture& surface) {
    if (language == "JA") {
        JapaneseRules(program, c, surface);
    } else if (language == "TH") {
        if (c == 685 && AnyTyped(program) && Last(program) == 685) {
            c = 1009;
            DeleteLast(program, surface);
        }
    } else if (language == "LO") {
        if (c == 909 && AnyTyped(program) && Last(program) == 909) {
            c = 950;
            DeleteLast(program, surface);
        }
    } else if (language == "NG" || language == "KG") {
        GreekRules(program, key, c, surface);
    }
    // "SA" (Devanagari conjuncts), "HE" (Hebrew final letters) and "PE" (Arabic-script
    // letter forms) are shaped by their scripts' own rules; until those are present the typed
    // character is appended as it is.
}

// The double acute key after o u O U gives the letter with a double acute.
void DoubleAcute(Program& program, CharNum& c, Picture& surface) {
    if (c != kDoubleAcuteKey || !AnyTyped(program)) return;
    static const CharNum kPairs[][2] = {{73, 335}, {79, 336}, {15, 332}, {21, 333}};
    CharNum last = Last(program);
    for (const auto& p : kPairs) {
        if (last != p[0]) continue;
        DeleteLast(program, surface);
        c = p[1];
        return;
    }
}

// The raise/lower key: a digit becomes a raised digit, a raised digit a lowered one, and n a
// raised n.
void RaiseOrLower(Program& program, CharNum& c, Picture& surface) {
    if (c != kRaiseLowerKey || !AnyTyped(program)) return;
    CharNum last = Last(program);
    CharNum result = 0;
    if (last >= 27 && last <= 36)
        result = static_cast<CharNum>(last - 27 + 100);
    else if (last == Small('n'))
        result = 1250;
    else if (last >= 100 && last <= 109)
        result = static_cast<CharNum>(last - 100 + 49);
    if (result == 0) return;
    DeleteLast(program, surface);
    c = result;
}

void AppendAndPush(Program& program, CharNum c, Picture& surface) {
    AppendChar(program, c, surface);
    if (!program.Field.NotDrawn) PushChar(program, c);
}

} // namespace

std::string InputLanguage(const Program& program) {
    return program.Windows.Find(WindowKind::WordTest) ? program.Lang.TargetCode : program.Lang.SourceCode;
}

bool TranslateKeyDown(Program& program, int& keyCode, int shift) {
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
            if (keyCode == 11) program.Keyboard.RawInput = !program.Keyboard.RawInput;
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

CharNum KeyToChar(const Program& program, int key, KeySource source) {
    if (key == ' ') return kCharBlank;
    if (key == kKeyEnter) return kCharLineBreak;
    const KeyMap& map = program.Keyboard.Map;
    if (source == KeySource::Special && key >= kCodeF1 && key <= kCodeF1 + 35)
        return map.NumberOfFunctionKey(key - kCodeF1 + 1);
    if (key < 0 || key > 255) return 0;
    return map.NumberOfKey(static_cast<unsigned char>(key));
}

void AddAccent(Program& program, int kind, Picture& surface) {
    if (!AnyTyped(program)) {
        program.UI.Beep();
        return;
    }
    CharNum c = Last(program);
    ComposeAccent(program, c, kind);
    if (c == 0) {
        program.UI.Beep();
        DrawCaret(program, kDraw, surface, CaretSide(program));
        return;
    }
    DeleteLast(program, surface);
    AppendAndPush(program, c, surface);
}

void ComposeKey(Program& program, int key, Picture& surface, KeySource source) {
    if (key == kKeyEnter) return;
    DrawCaret(program, kErase, surface, CaretSide(program));

    if (key >= 0 && key < 27) {
        bool ng = InputLanguage(program) == "NG";
        switch (key) {
        case kKeyBackspace: DeleteLast(program, surface); return;
        case 1: AddAccent(program, ng ? 11 : 1, surface); return;  // Ctrl+A acute
        case 2: AddAccent(program, ng ? 11 : 6, surface); return;  // Ctrl+B breve
        case 3: AddAccent(program, ng ? 11 : 3, surface); return;  // Ctrl+C circumflex
        case 4: AddAccent(program, 4, surface); return;            // Ctrl+D diaeresis
        case 7: AddAccent(program, 2, surface); return;            // Ctrl+G grave
        case 12: AddAccent(program, 5, surface); return;           // Ctrl+L macron
        case 16: AddAccent(program, 9, surface); return;           // Ctrl+P dot above
        case 17: AddAccent(program, 8, surface); return;           // Ctrl+Q caron
        case 19: AddAccent(program, 7, surface); return;           // Ctrl+S cedilla
        case 21: AddAccent(program, 10, surface); return;          // Ctrl+U phonetic mark
        case 20: AddAccent(program, 11, surface); return;          // Ctrl+T tilde
        default:
            program.UI.Beep();
            DrawCaret(program, kDraw, surface, CaretSide(program));
            return;
        }
    }

    CharNum c = KeyToChar(program, key, source);
    if (c == 0) {
        program.UI.Beep();
        DrawCaret(program, kDraw, surface, CaretSide(program));
        return;
    }

    std::string language = InputLanguage(program);
    if (std::optional<CharNum> combined = ApplyDigraph(program, language, c, Typed(program))) {
        DeleteLast(program, surface);
        c = *combined;
    }

    // A failure inside the rules does not lose the key: the character reached so far is
    // appended.
    try {
        LanguageRules(program, language, key, c, surface);
        DoubleAcute(program, c, surface);
        RaiseOrLower(program, c, surface);
    } catch (const std::exception&) {
    }
    AppendAndPush(program, c, surface);
}

void InputKeys::KeyDown(Program& program, int keyCode, int shift, Picture& surface) {
    TextField& field = program.Field;
    if (keyCode == kKeyBackspace) field.InputFull = false;
    if (field.InputFull) return;
    if (TranslateKeyDown(program, keyCode, shift)) {
        KeyDownHandled = false;
        return;
    }
    ComposeKey(program, keyCode, surface);
    KeyDownHandled = true;
    if (field.CharCount >= kInputLimit) field.InputFull = true;
}

void InputKeys::KeyPress(Program& program, int charCode, Picture& surface) {
    TextField& field = program.Field;
    if (field.InputFull || KeyDownHandled) return;
    ComposeKey(program, charCode, surface, KeySource::Typed);
    if (field.CharCount >= kInputLimit) field.InputFull = true;
}

} // namespace wendra
