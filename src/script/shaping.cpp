#include "script/shaping.h"

#include <algorithm>
#include <array>
#include <limits>

namespace wendra {

namespace {

constexpr CharNum kArabicNonJoiner = kCharArabicNonJoiner;
constexpr CharNum kReh = 1140;
constexpr CharNum kZain = 1141;
constexpr CharNum kAlefFinal = 1115;
constexpr CharNum kLamMedial = 1188;
constexpr CharNum kLamInitial = 1189;
constexpr CharNum kMeemFinal = 1191;
constexpr CharNum kMeemMedial = 1192;
constexpr CharNum kMeemAlef = 1347;
constexpr CharNum kBehMeem = 1348;
constexpr CharNum kNoonMeem = 1349;
constexpr CharNum kSheenMeem = 1350;
constexpr CharNum kBehMeemJoined = 1351;
constexpr CharNum kLamAlef = 1243;
constexpr CharNum kLamAlefFinal = 1244;
constexpr CharNum kTatweel = 1248;

// Normal and final forms of the Hebrew letters that have a final form.
constexpr std::array<std::pair<CharNum, CharNum>, 5> kHebrewFinals = {
    {{1095, 1096}, {1098, 1099}, {1100, 1101}, {1104, 1105}, {1106, 1107}}};

// Every Arabic-script letter of the numbering, by its alone form. Letters that Unicode joins
// on both sides but the font draws in two forms only (tah, zah, alef maksura) are kept apart
// from the letter after them, so that no final form follows a letter drawn unjoined.
constexpr ArabicLetter kArabicLetters[] = {
    {1114, 2, U'\u0627', false}, {1116, 4, U'\u0628', true},  {1120, 4, U'\u062A', true},  {1124, 4, U'\u062B', true},
    {1128, 4, U'\u062C', true},  {1132, 4, U'\u062D', true},  {1136, 4, U'\u062E', true},  {1140, 1, U'\u0631', false},
    {1141, 1, U'\u0632', false}, {1142, 2, U'\u062F', false}, {1144, 2, U'\u0630', false}, {1146, 4, U'\u0633', true},
    {1150, 4, U'\u0634', true},  {1154, 4, U'\u0635', true},  {1158, 4, U'\u0636', true},  {1162, 2, U'\u0637', false},
    {1164, 2, U'\u0638', false}, {1166, 4, U'\u0639', true},  {1170, 4, U'\u063A', true},  {1174, 4, U'\u0641', true},
    {1178, 4, U'\u0642', true},  {1182, 4, U'\u0643', true},  {1186, 4, U'\u0644', true},  {1190, 4, U'\u0645', true},
    {1194, 4, U'\u0647', true},  {1198, 2, U'\u0648', false}, {1200, 4, U'\u064A', true},  {1204, 2, U'\u0629', false},
    {1206, 1, U'\u0621', false}, {1207, 2, U'\u0622', false}, {1209, 2, U'\u0623', false}, {1211, 2, U'\u0625', false},
    {1213, 2, U'\u0624', false}, {1215, 4, U'\u0626', true},  {1219, 2, U'\u0649', false}, {1221, 4, U'\u067E', true},
    {1225, 4, U'\u0686', true},  {1229, 2, U'\u0698', false}, {1231, 4, U'\u06A9', true},  {1235, 4, U'\u06AF', true},
    {1239, 4, U'\u06CC', true},  {1248, 1, U'\u0640', true},  {1292, 4, U'\u0646', true},
};

// Ligatures: the number and the letters it is made of.
struct Ligature {
    CharNum Char;
    char32_t First;
    char32_t Second;
};
constexpr Ligature kLigatures[] = {
    {kMeemAlef, U'\u0645', U'\u0627'},     {kBehMeem, U'\u0628', U'\u0645'},       {kNoonMeem, U'\u0646', U'\u0645'},
    {kSheenMeem, U'\u0634', U'\u0645'},    {kBehMeemJoined, U'\u0628', U'\u0645'}, {kLamAlef, U'\u0644', U'\u0627'},
    {kLamAlefFinal, U'\u0644', U'\u0627'},
};

// The Persian keyboard map's codes 1500-1529, each the base form of the same letter (1501,
// the non-joiner, stays itself).
constexpr CharNum kPersianKeyFirst = 1500;
constexpr std::array<CharNum, 30> kPersianKeyBases = {1114, kArabicNonJoiner,
                                                      1116, 1221,
                                                      1120, 1124,
                                                      1128, 1225,
                                                      1132, 1136,
                                                      1142, 1144,
                                                      1140, 1141,
                                                      1229, 1146,
                                                      1150, 1154,
                                                      1158, 1162,
                                                      1164, 1166,
                                                      1170, 1174,
                                                      1178, 1231,
                                                      1235, 1186,
                                                      1190, 1292};

const ArabicLetter* FourFormLetter(CharNum c) {
    const ArabicLetter* l = ArabicLetterOf(c);
    return l && l->Forms == 4 ? l : nullptr;
}

CharNum HebrewFinalOf(CharNum c) {
    for (auto [normal, final] : kHebrewFinals)
        if (c == normal) return final;
    return kNoChar;
}

CharNum HebrewNormalOf(CharNum c) {
    for (auto [normal, final] : kHebrewFinals)
        if (c == final) return normal;
    return kNoChar;
}

} // namespace

const ArabicLetter* ArabicLetterOf(CharNum c) {
    for (const ArabicLetter& l : kArabicLetters)
        if (c >= l.Base && c < l.Base + l.Forms) return &l;
    return nullptr;
}

CharNum ArabicBaseOfLetter(char32_t u) {
    for (const ArabicLetter& l : kArabicLetters)
        if (l.Letter == u) return l.Base;
    return kNoChar;
}

namespace {

// The lowest and highest number of an Arabic-script form, ligature or Persian key, so that text
// in other scripts is passed over without searching the tables.
struct NumberRange {
    int Low = std::numeric_limits<int>::max();
    int High = std::numeric_limits<int>::min();
    void Add(int n) {
        Low = std::min(Low, n);
        High = std::max(High, n);
    }
};

const NumberRange& ArabicScriptNumbers() {
    static const NumberRange range = [] {
        NumberRange r;
        for (const ArabicLetter& l : kArabicLetters) {
            r.Add(l.Base);
            r.Add(l.Base + l.Forms - 1);
        }
        for (const Ligature& l : kLigatures) r.Add(l.Char);
        r.Add(kPersianKeyFirst);
        r.Add(kPersianKeyFirst + static_cast<int>(kPersianKeyBases.size()) - 1);
        return r;
    }();
    return range;
}

} // namespace

bool IsArabicScriptNumber(CharNum c) {
    const NumberRange& r = ArabicScriptNumbers();
    return c >= r.Low && c <= r.High;
}

std::u32string ArabicLettersOf(CharNum c) {
    if (!IsArabicScriptNumber(c)) return {};
    for (const Ligature& l : kLigatures)
        if (l.Char == c) return {l.First, l.Second};
    if (const ArabicLetter* l = ArabicLetterOf(c)) return {l->Letter};
    return {};
}

CharNum FromPersianKey(CharNum c) {
    const int i = c - kPersianKeyFirst;
    return i >= 0 && i < static_cast<int>(kPersianKeyBases.size()) ? kPersianKeyBases[static_cast<std::size_t>(i)] : c;
}

bool JoinsNext(CharNum c) {
    if (c >= kBehMeem && c <= kBehMeemJoined) return true;
    const ArabicLetter* l = ArabicLetterOf(c);
    return l && l->JoinsAfter;
}

void ShapeHebrew(FormStack& stack, CharNum& c) {
    if (CharNum final = HebrewFinalOf(c)) c = final;
    if (c == kCharBlank || stack.Count() == 0) return;
    const CharNum last = stack.Last();
    if (CharNum normal = HebrewNormalOf(last)) {
        stack.RemoveLast();
        stack.Type(normal);
    }
}

void ShapeArabic(FormStack& stack, CharNum& c) {
    c = FromPersianKey(c);
    if (c == kCharBlank || stack.Count() == 0) return;
    // Reh and zain have one form in the font but join the letter before them.
    const bool oneFormLetter = c == kReh || c == kZain;
    // The letter before takes the form that joins it to c.
    if (c != kArabicNonJoiner) {
        const CharNum last = stack.Last();
        if (const ArabicLetter* l = FourFormLetter(last); l && (last == l->Base || last == l->Base + 1)) {
            stack.RemoveLast();
            stack.Type(static_cast<CharNum>(last == l->Base ? l->Base + 3 : l->Base + 2));
        } else if (last == kBehMeem) {
            stack.RemoveLast();
            stack.Type(kBehMeemJoined);
        }
    }
    if (oneFormLetter) return;
    // c joins the letter before it.
    if (JoinsNext(stack.Last())) {
        if (const ArabicLetter* l = ArabicLetterOf(c); l && l->Forms >= 2 && c == l->Base)
            c = static_cast<CharNum>(c + 1);
        else if (const ArabicLetter* l4 = FourFormLetter(c); l4 && c == l4->Base + 3)
            c = static_cast<CharNum>(l4->Base + 2);
    }
    // Ligatures.
    const CharNum last = stack.Last();
    CharNum ligature = kNoChar;
    if (c == kAlefFinal && last == kMeemMedial)
        ligature = kMeemAlef;
    else if (c == kAlefFinal && last == kLamInitial)
        ligature = kLamAlef;
    else if (c == kAlefFinal && last == kLamMedial)
        ligature = kLamAlefFinal;
    else if (c == kMeemFinal && last == 1153)
        ligature = kSheenMeem;
    else if (c == kMeemFinal && last == 1119)
        ligature = kBehMeem;
    else if (c == kMeemFinal && last == 1295)
        ligature = kNoonMeem;
    if (ligature != kNoChar) {
        stack.RemoveLast();
        c = ligature;
    }
}

void ShapeHebrewAfterDelete(FormStack& stack) {
    if (stack.Count() == 0) return;
    if (CharNum final = HebrewFinalOf(stack.Last())) {
        stack.RemoveLast();
        stack.Type(final);
    }
}

void ShapeArabicAfterDelete(FormStack& stack, CharNum removed) {
    // A ligature gives back its first letter, in the form it had.
    CharNum first = kNoChar;
    switch (removed) {
    case kBehMeem: first = 1116; break;
    case kNoonMeem: first = 1292; break;
    case kSheenMeem: first = 1150; break;
    case kBehMeemJoined: first = 1117; break;
    case kMeemAlef: first = kMeemFinal; break;
    case kLamAlef: first = 1186; break;
    case kLamAlefFinal: first = 1187; break;
    default: break;
    }
    if (first != kNoChar) {
        stack.Type(first);
        return;
    }
    if (stack.Count() == 0) return;
    // The letter that now ends the word loses its join to the left.
    const CharNum last = stack.Last();
    CharNum back = kNoChar;
    if (const ArabicLetter* l = FourFormLetter(last); l && last == l->Base + 3)
        back = l->Base;
    else if (l && last == l->Base + 2)
        back = static_cast<CharNum>(l->Base + 1);
    else if (last == kBehMeemJoined)
        back = kBehMeem;
    if (back != kNoChar) {
        stack.RemoveLast();
        stack.Type(back);
    }
}

CharText HebrewTypedForms(const CharText& text) {
    CharText out;
    out.reserve(text.size());
    TextFormStack stack(out);
    for (CharNum c : text) {
        // A final form given in the text is typed as the letter it is.
        if (CharNum normal = HebrewNormalOf(c)) c = normal;
        ShapeHebrew(stack, c);
        out.push_back(c);
    }
    return out;
}

CharText ArabicTypedForms(const CharText& text) {
    // Forms and ligatures given in the text are typed as the letters they are.
    CharText letters;
    letters.reserve(text.size());
    for (CharNum c : text) {
        std::u32string parts = ArabicLettersOf(c);
        if (parts.size() == 2) {
            for (char32_t u : parts) letters.push_back(ArabicBaseOfLetter(u));
            continue;
        }
        const ArabicLetter* l = ArabicLetterOf(c);
        letters.push_back(l ? l->Base : c);
    }
    CharText out;
    out.reserve(text.size());
    TextFormStack stack(out);
    for (CharNum c : letters) {
        ShapeArabic(stack, c);
        out.push_back(c);
    }
    return out;
}

} // namespace wendra
