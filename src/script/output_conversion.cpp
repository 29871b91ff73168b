/*
 * Rewrites the character numbers of a line for display, one number at a time, mostly by range
 * arithmetic and small lookup tables. ConvertLineForOutput walks a line and calls
 * ConvertForOutput, which hands each character to the routine for the chosen conversion. The
 * Irish, Cyrillic, Thai and phonetic routines depend only on their arguments, whereas the Greek
 * and Lao ones also read and update the caller's OutputConversionState. Those two therefore need
 * the characters of a line in order from position 1, with the same state object throughout. A
 * number that no rule covers generally comes back unchanged, so text already in Latin letters can
 * be mixed in.
 */
#include "script/output_conversion.h"

#include "script/language_traits.h"

#include <algorithm>
#include <initializer_list>

namespace wendra {

namespace {

constexpr CharNum kBlank = 722;
constexpr CharNum kApostrophe = kCharApostrophe;

// Latin letters by name.
constexpr CharNum Cap(char letter) { return static_cast<CharNum>(kCharCapitalA + (letter - 'A')); }
// Accepts only 'a' to 'z'. The capital tables below are therefore shifted with "- 'A' + 'a'"
// before the call; a capital passed directly would land 32 numbers too low.
constexpr CharNum Small(char letter) { return static_cast<CharNum>(kCharSmallA + (letter - 'a')); }

// The order matters: IrishToLatin indexes this array and the next with the offset from 778 and
// 783, so 780 has offset 2 and gives 134.
constexpr CharNum kCapitalACute[] = {131, 133, 134, 136, 138}; // Á É Í Ó Ú
constexpr CharNum kSmallAcute[] = {142, 144, 145, 147, 149};   // á é í ó ú
constexpr CharNum kCapitalCCaron = 225, kCapitalSCaron = 231, kCapitalZCaron = 233;
constexpr CharNum kSmallCCaron = 234, kSmallSCaron = 240, kSmallZCaron = 242;
constexpr CharNum kCapitalEDiaeresis = 111, kSmallEDiaeresis = 117, kSmallIDiaeresis = 118;
constexpr CharNum kCapitalEGrave = 154, kSmallEGrave = 159;
constexpr CharNum kCapitalABreve = 217, kSmallABreve = 221;
constexpr CharNum kCapitalCAcute = 132, kSmallCAcute = 143, kCapitalDStroke = 247, kSmallDStroke = 250;
// The macron letters keep eta and omega apart from epsilon and omicron in the Greek conversion.
constexpr CharNum kCapitalEMacron = 274, kCapitalOMacron = 276, kSmallEMacron = 281, kSmallOMacron = 283;

// The Out overloads set Count to the number of characters given and fill the unused slots with 0.
// Readers go by Count, so an empty result means that nothing is drawn for the character.
OutputChars Out() { return {}; }
OutputChars Out(CharNum a) { return {{a, 0, 0}, 1}; }
OutputChars Out(CharNum a, CharNum b) { return {{a, b, 0}, 2}; }
OutputChars Out(CharNum a, CharNum b, CharNum c) { return {{a, b, c}, 3}; }
// A character beyond the third is dropped silently. ThaiToRoman, which uses this for its blank,
// produces at most two characters beforehand, so the blank always fits.
void Append(OutputChars& out, CharNum c) {
    if (out.Count < out.Chars.size()) out.Chars[out.Count++] = c;
}

// Both bounds are inclusive, so a range spans hi - lo + 1 numbers; the table lookups guarded by it
// rely on that matching the table's length.
bool In(CharNum c, int lo, int hi) { return c >= lo && c <= hi; }
bool OneOf(CharNum c, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), c) != set.end(); }

// ---- Irish ----

// The Irish letters in their order: 18 capitals, then the same 18 small letters.
constexpr char kIrishLetters[] = "ABCDEFGHILMNOPRSTU";
// Nine letters for the nine numbers 760 to 768, and again for 769 to 777. Each is written as the
// plain letter followed by a small h.
constexpr char kIrishDotted[] = "BCDFGMPST";

// Every block of numbers runs parallel to a table, so the offset into the block is the index. For
// example 726 is offset 2 and gives C, 760 gives "Bh" and 769 gives "bh". Even after a capital the
// added h is small.
OutputChars IrishToLatin(CharNum c) {
    if (In(c, 724, 741)) return Out(Cap(kIrishLetters[c - 724]));
    if (In(c, 742, 759)) return Out(Small(static_cast<char>(kIrishLetters[c - 742] - 'A' + 'a')));
    if (In(c, 760, 768)) return Out(Cap(kIrishDotted[c - 760]), Small('h'));
    if (In(c, 769, 777)) return Out(Small(static_cast<char>(kIrishDotted[c - 769] - 'A' + 'a')), Small('h'));
    if (In(c, 778, 782)) return Out(kCapitalACute[c - 778]);
    if (In(c, 783, 787)) return Out(kSmallAcute[c - 783]);
    return Out(c);
}

// ---- Cyrillic ----

// The Latin letters of the 33 Russian letters (А .. Я with Ё after Е), as capitals; 0 marks
// the letters with rules of their own.
constexpr char kCyrillicLatin[] = "ABVGDE\0\0ZIJKLMNOPRSTUFHC\0\0\0\0Y\0\0\0\0";

// The index must be 0 to 32, which the two ranges in CyrillicToLatin ensure. Letters with a plain
// Latin equivalent come straight from the table; the zeros in it lead to the switch, so a new
// table letter at one of those places would hide its case.
OutputChars CyrillicLetter(int index, bool capital, std::string_view target) {
    auto letter = [capital](char upper) { return capital ? Cap(upper) : Small(static_cast<char>(upper - 'A' + 'a')); };
    if (kCyrillicLatin[index] != '\0') return Out(letter(kCyrillicLatin[index]));
    switch (index) {
    case 6: return Out(capital ? kCapitalEDiaeresis : kSmallEDiaeresis);        // Ё
    case 7: return Out(capital ? kCapitalZCaron : kSmallZCaron);                // Ж
    case 24: return Out(capital ? kCapitalCCaron : kSmallCCaron);               // Ч
    case 25: return Out(capital ? kCapitalSCaron : kSmallSCaron);               // Ш
    // Only the first of the two letters follows the case of the source, so the capital gives "Šč"
    // and the small letter "šč".
    case 26: return Out(capital ? kCapitalSCaron : kSmallSCaron, kSmallCCaron); // Щ
    case 27:                                                                    // Ъ
        // The target language decides here: Bulgarian gets a vowel letter in the matching case,
        // every other target the same mark for capital and small.
        if (TraitsOf(target).Output == OutputRule::Bulgarian) return Out(capital ? kCapitalABreve : kSmallABreve);
        return Out(kCharHardSignMark);
    case 29: return Out(kApostrophe);                             // Ь
    case 30: return Out(capital ? kCapitalEGrave : kSmallEGrave); // Э
    case 31: return Out(letter('J'), Small('u'));                 // Ю
    case 32: return Out(letter('J'), Small('a'));                 // Я
    default: return Out();
    }
}

// Both cases share one index: 465 - 441 and 498 - 474 are both 24, giving Č and č. The numbers in
// the switch lie outside the 33 letters and are mapped singly; other numbers pass through
// unchanged.
OutputChars CyrillicToLatin(CharNum c, std::string_view target) {
    if (In(c, 441, 473)) return CyrillicLetter(c - 441, true, target);
    if (In(c, 474, 506)) return CyrillicLetter(c - 474, false, target);
    switch (c) {
    case 511: return Out(kCapitalCAcute);
    case 514: return Out(kCapitalDStroke);
    case 515: return Out(Cap('J'));
    case 516: return Out(Cap('D'), kSmallZCaron);
    case 523: return Out(kSmallCAcute);
    case 526: return Out(kSmallDStroke);
    case 527: return Out(Small('j'));
    case 528: return Out(Small('d'), kSmallZCaron);
    default: return Out(c);
    }
}

// ---- Greek ----

enum GreekClass {
    // Must stay the first enumerator, with value 0: GreekClassTable starts zero-filled, and every
    // number that no row lists has to read as having no class.
    kNoClass,
    kAlpha,
    kEpsilon,
    kEta,
    kIota,
    kOmicron,
    kUpsilon,
    kOmega,
    // The rough classes put an h before the vowel.
    kRoughAlpha,
    kRoughEpsilon,
    kRoughEta,
    kRoughOmicron,
    kRoughUpsilon,
    kRoughOmega,
    kRoughIota,
    // The classes with Iota at the end write a separate i after the vowel, so the rough ones among
    // them use all three output places.
    kAlphaIota,
    kEtaIota,
    kOmegaIota,
    kRoughAlphaIota,
    kRoughEtaIota,
    kRoughOmegaIota,
    kIotaDiaeresis,
    kUpsilonDiaeresis,
};

struct GreekClassRow {
    GreekClass Class;
    std::initializer_list<int> Members;
};

// The vowels with accents and breathings by their class. Besides the classic members, the
// smooth-breathing forms 433 (ἰ), 817 (ᾀ), 842 (ᾐ) and 876 (ᾠ) and the rough 819 (ἇ) join the
// class their letters belong to, so that they are transliterated like their neighbours.
const GreekClassRow kGreekClasses[] = {
    {kAlpha, {393, 807, 808, 809, 811, 812, 813, 418, 1025, 369}},
    {kEpsilon, {397, 420, 824, 825, 826, 827, 1026, 373}},
    {kEta, {399, 422, 831, 832, 833, 837, 838, 839, 1027}},
    {kIota, {431, 849, 850, 853, 854, 855, 1028, 433}},
    {kOmicron, {406, 424, 859, 860, 861, 862, 1029, 383}},
    {kUpsilon, {412, 866, 867, 868, 871, 872, 873, 1031}},
    {kOmega, {416, 429, 877, 878, 879, 883, 884, 885, 1030}},
    {kRoughAlpha, {417, 818, 820, 819}},
    {kRoughEpsilon, {419, 829, 830}},
    {kRoughEta, {421, 843, 844, 845}},
    {kRoughOmicron, {423, 863, 864}},
    {kRoughUpsilon, {426, 874, 875}},
    {kRoughOmega, {428, 888, 889, 890}},
    {kRoughIota, {432, 856, 857, 858}},
    {kAlphaIota, {435, 810, 814, 815, 816, 817}},
    {kEtaIota, {436, 834, 835, 836, 840, 841, 842}},
    {kOmegaIota, {437, 880, 881, 882, 886, 887, 876}},
    {kRoughAlphaIota, {821, 822, 823}},
    {kRoughEtaIota, {846, 847, 848}},
    {kRoughOmegaIota, {891, 892, 893}},
    {kIotaDiaeresis, {434, 851, 852, 1024}},
    {kUpsilonDiaeresis, {865, 869, 870, 1032}},
};

// The class of every number from 0 to kGreekTableEnd, built once.
constexpr int kGreekTableEnd = 1040;
// Turns the rows into a direct lookup by character number. Each member must be at most
// kGreekTableEnd, because the constructor writes without a bounds check. If a number stood in two
// rows, the later row would win.
struct GreekClassTable {
    std::array<std::uint8_t, kGreekTableEnd + 1> Of{};
    GreekClassTable() {
        for (const GreekClassRow& row : kGreekClasses)
            for (int m : row.Members) Of[static_cast<std::size_t>(m)] = static_cast<std::uint8_t>(row.Class);
    }
};

// The table is built on the first call and shared afterwards. Numbers outside it, and kNoChar at
// the start of a line, have no class.
GreekClass GreekClassOf(CharNum c) {
    static const GreekClassTable table;
    return In(c, 0, kGreekTableEnd) ? static_cast<GreekClass>(table.Of[static_cast<std::size_t>(c)]) : kNoClass;
}

OutputChars GreekVowel(GreekClass k, CharNum previous) {
    const CharNum h = Small('h');
    switch (k) {
    case kAlpha: return Out(Small('a'));
    case kEpsilon: return Out(Small('e'));
    case kEta: return Out(kSmallEMacron);
    case kIota: return Out(Small('i'));
    case kOmicron: return Out(Small('o'));
    case kUpsilon: {
        // Upsilon becomes u after alpha, epsilon or omicron and y elsewhere: 393 then 412 gives
        // "au", 412 alone gives "y". The test uses the source character, not its output. The
        // capitals 369, 373 and 383 are listed in the classes for this test, since their own
        // output comes from GreekCapital.
        const GreekClass p = GreekClassOf(previous);
        const bool diphthong = p == kAlpha || p == kRoughAlpha || p == kEpsilon || p == kRoughEpsilon ||
                               p == kOmicron || p == kRoughOmicron;
        return Out(diphthong ? Small('u') : Small('y'));
    }
    case kOmega: return Out(kSmallOMacron);
    case kRoughAlpha: return Out(h, Small('a'));
    case kRoughEpsilon: return Out(h, Small('e'));
    case kRoughEta: return Out(h, kSmallEMacron);
    case kRoughOmicron: return Out(h, Small('o'));
    case kRoughUpsilon: return Out(h, Small('y'));
    case kRoughOmega: return Out(h, kSmallOMacron);
    case kRoughIota: return Out(h, Small('i'));
    case kAlphaIota: return Out(Small('a'), Small('i'));
    case kEtaIota: return Out(kSmallEMacron, Small('i'));
    case kOmegaIota: return Out(kSmallOMacron, Small('i'));
    case kRoughAlphaIota: return Out(h, Small('a'), Small('i'));
    case kRoughEtaIota: return Out(h, kSmallEMacron, Small('i'));
    case kRoughOmegaIota: return Out(h, kSmallOMacron, Small('i'));
    case kIotaDiaeresis: return Out(kSmallIDiaeresis);
    case kUpsilonDiaeresis: return Out(Small('y'));
    case kNoClass: break;
    }
    return Out();
}

constexpr CharNum kGreekMu = 403, kGreekNu = 404, kGreekPi = 407, kGreekTau = 411;
constexpr CharNum kGreekCapitalMu = 380, kGreekCapitalNu = 381;
constexpr CharNum kGreekRhoRough = 425;
constexpr CharNum kGreekRoughBeforeCapital = 439;
constexpr CharNum kLatinCapitalDForNuTau = 1340, kLatinSmallDForNuTau = 1341;

// The capitals Α .. Ω (369 .. 392) in Latin letters; Μ and Ν (380, 381) have rules of their own.
OutputChars GreekCapital(OutputConversionState& s, CharNum c, bool modernGreek) {
    // A breathing written before a capital arrives as its own character, 439, and is held in
    // RoughPending until a vowel or rho uses it up. Other capitals leave it pending.
    const bool rough = s.RoughPending;
    // The small letter tells apart the pairs that share a capital argument, E for epsilon and eta,
    // O for omicron and omega. So 375 alone gives Ē, while 439 followed by 375 gives "Hē": the H
    // takes over the capital and the vowel turns small.
    auto vowel = [&](char upper, CharNum small) {
        if (!rough)
            return Out(upper == 'E' && small == kSmallEMacron ? kCapitalEMacron
                       : small == kSmallOMacron               ? kCapitalOMacron
                                                              : Cap(upper));
        s.RoughPending = false;
        return Out(Cap('H'), small);
    };
    switch (c - kCharGreekCapitalAlpha) {
    case 0: return vowel('A', Small('a'));
    case 1: return Out(modernGreek ? Cap('V') : Cap('B'));
    case 2: return Out(Cap('G'));
    case 3: return Out(Cap('D'));
    case 4: return vowel('E', Small('e'));
    case 5: return Out(Cap('Z'));
    case 6: return vowel('E', kSmallEMacron); // Η: Ē, with the breathing Hē
    case 7: return Out(Cap('T'), Small('h'));
    case 8: return vowel('I', Small('i'));
    case 9: return Out(Cap('K'));
    case 10: return Out(Cap('L'));
    case 13: return Out(Cap('X'));
    case 14: return vowel('O', Small('o'));
    case 15: return Out(Cap('P'));
    case 16:
        // With rho the h follows the letter instead of preceding it, so 439 and then 385 give
        // "Rh".
        if (rough) {
            s.RoughPending = false;
            return Out(Cap('R'), Small('h'));
        }
        return Out(Cap('R'));
    case 17: return Out(Cap('S'));
    case 18: return Out(Cap('T'));
    case 19: return vowel('Y', Small('y'));
    case 20: return modernGreek ? Out(Cap('F')) : Out(Cap('P'), Small('h'));
    case 21: return Out(Cap('C'), Small('h'));
    case 22: return Out(Cap('P'), Small('s'));
    case 23: return vowel('O', kSmallOMacron);
    default: return Out(c);
    }
}

OutputChars GreekToLatinStep(OutputConversionState& s, CharNum c, int position, CharNum next, bool modernGreek) {
    // Μπ, Ντ, μπ and ντ at the start of a line.
    if (position == 1 && ((c == kGreekCapitalMu || c == kGreekMu) && next == kGreekPi)) {
        (c == kGreekMu ? s.SmallMuPi : s.CapitalMuPi) = true;
        // The first letter draws nothing and only leaves a flag; the pi at position 2 then draws
        // the single letter for both. So 403, 407 gives "b" and 380, 407 gives "B", the case
        // coming from the first letter. The pair is recognised only when the second letter is
        // small.
        return Out();
    }
    // Nu and tau work the same way: 404, 411 gives the one character 1341, and 381, 411 gives
    // 1340. Both pair tests must precede the plain rules for mu and nu, which would otherwise draw
    // the first letter as well.
    if (position == 1 && ((c == kGreekCapitalNu || c == kGreekNu) && next == kGreekTau)) {
        (c == kGreekNu ? s.SmallNuTau : s.CapitalNuTau) = true;
        return Out();
    }
    // Mu and nu are settled before GreekCapital, which has no case for their offsets 11 and 12 and
    // would return them unconverted.
    if (c == kGreekCapitalMu) return Out(Cap('M'));
    if (c == kGreekCapitalNu) return Out(Cap('N'));
    if (In(c, kCharGreekCapitalAlpha, kCharGreekCapitalOmega)) return GreekCapital(s, c, modernGreek);
    switch (c) {
    case 394: return Out(modernGreek ? Small('v') : Small('b'));
    // Gamma is written n before gamma, xi, kappa or chi, judged by the unconverted next character:
    // 395, 395 gives "ng" and 395, 401 gives "nk".
    case 395: return Out(OneOf(next, {395, 405, 401, 414}) ? Small('n') : Small('g'));
    case 396: return Out(Small('d'));
    case 398: return Out(Small('z'));
    case 400: return Out(Small('t'), Small('h'));
    case 401: return Out(Small('k'));
    case 402: return Out(Small('l'));
    case 405: return Out(Small('x'));
    case 408: return Out(Small('r'));
    case 427: return Out(Small('r')); // ῤ, the smooth breathing on rho
    case kGreekRhoRough: return Out(Small('r'), Small('h'));
    case 409:
    case 410: return Out(Small('s'));
    case 413: return modernGreek ? Out(Small('f')) : Out(Small('p'), Small('h'));
    case 414: return Out(Small('c'), Small('h'));
    case 415: return Out(Small('p'), Small('s'));
    case kGreekMu: return Out(Small('m'));
    case kGreekNu: return Out(Small('n'));
    case kGreekPi:
        // The position test confines the flag to the pi right after the mu; a pi later in the line
        // is an ordinary p.
        if (position == 2 && s.SmallMuPi) return Out(Small('b'));
        if (position == 2 && s.CapitalMuPi) return Out(Cap('B'));
        return Out(Small('p'));
    case kGreekTau:
        if (position == 2 && s.SmallNuTau) return Out(kLatinSmallDForNuTau);
        if (position == 2 && s.CapitalNuTau) return Out(kLatinCapitalDForNuTau);
        return Out(Small('t'));
    default: break;
    }
    // Previous still holds the character before c here, which the upsilon rule needs; GreekToLatin
    // replaces it only after this step returns.
    if (GreekClass k = GreekClassOf(c); k != kNoClass) return GreekVowel(k, s.Previous);
    if (c == kGreekRoughBeforeCapital) {
        // Nothing is drawn for the breathing itself; GreekCapital turns it into the h of the
        // following letter.
        s.RoughPending = true;
        return Out();
    }
    if (c == 440 || c == 1023) return Out();
    return Out(c);
}

OutputChars GreekToLatin(OutputConversionState& s, CharNum c, int position, CharNum next, std::string_view target) {
    if (position == 1) {
        // A line starts clean: a breathing or a μπ flag left by a short line before is dropped.
        s.Previous = kNoChar;
        s.RoughPending = false;
    }
    // The pair flags are set at position 1 and read at position 2, so they must survive the call
    // for position 2 and are cleared at any other. Clearing comes before the step, or a flag just
    // set at position 1 would be lost.
    if (position == 1 || position > 2) s.SmallMuPi = s.CapitalMuPi = s.SmallNuTau = s.CapitalNuTau = false;
    OutputChars out = GreekToLatinStep(s, c, position, next, TraitsOf(target).Output == OutputRule::ModernGreek);
    // Stores the source character, even when it drew nothing.
    s.Previous = c;
    return out;
}

// ---- Thai and Lao transcriptions ----

OutputChars ThaiToRoman(CharNum c, int position, CharNum next) {
    // Only the first character of the line keeps a capital; later ones are folded to small, so 2
    // gives B at position 1 and b after it. The small letters b, d, j and w also depend on this:
    // at position 1 they stay b, d, y and w, later they become p, t, i and o.
    const bool first = position == 1;
    auto cased = [first](char upper) { return first ? Cap(upper) : Small(static_cast<char>(upper - 'A' + 'a')); };
    auto casedPair = [first](char upper, char second) {
        return Out(first ? Cap(upper) : Small(static_cast<char>(upper - 'A' + 'a')), Small(second));
    };
    OutputChars out;
    if (OneOf(c, {1, 131, 153, 163, 965}))
        out = Out(cased('A'));
    else if (OneOf(c, {2, 4, 6, 8, 11, 12, 13, 14, 16, 18, 19, 20, 23}))
        out = Out(cased(static_cast<char>('A' + c - 1)));
    else if (c == 3)
        out = casedPair('C', 'h');
    else if (OneOf(c, {5, 133, 154, 165, 227}))
        out = Out(cased('E'));
    else if (OneOf(c, {9, 134, 155, 168, 966}))
        out = Out(cased('I'));
    else if (c == 10)
        out = Out(cased('Y'));
    else if (OneOf(c, {15, 136, 156, 170, 967}))
        out = Out(cased('O'));
    else if (OneOf(c, {21, 138, 157, 172, 968}))
        out = Out(cased('U'));
    else if (OneOf(c, {25, 139, 174, 969, 1007}))
        out = casedPair('E', 'u');
    else if (c == 337)
        out = casedPair('N', 'g');
    else if (OneOf(c, {339, 970, 990, 996, 1002}))
        out = Out(cased('O'));
    else if (OneOf(c, {341, 971, 989, 995, 1001}))
        out = casedPair('A', 'e');
    else if (OneOf(c, {972, 973, 991, 997, 1003}))
        out = casedPair('O', 'e');
    else if (c == Small('b'))
        out = Out(first ? Small('b') : Small('p'));
    else if (c == Small('d'))
        out = Out(first ? Small('d') : Small('t'));
    else if (c == Small('j'))
        out = Out(first ? Small('y') : Small('i'));
    else if (c == Small('w'))
        out = Out(first ? Small('w') : Small('o'));
    else if (c == Small('c'))
        out = Out(Small('c'), Small('h'));
    else if (OneOf(c, {142, 158, 175, 974}))
        out = Out(Small('a'));
    else if (OneOf(c, {144, 159, 177, 236}))
        out = Out(Small('e'));
    else if (OneOf(c, {145, 160, 180, 975}))
        out = Out(Small('i'));
    else if (OneOf(c, {147, 161, 182, 976}))
        out = Out(Small('o'));
    else if (OneOf(c, {149, 162, 184, 977}))
        out = Out(Small('u'));
    else if (OneOf(c, {83, 150, 186, 978, 1008}))
        out = Out(Small('e'), Small('u'));
    else if (c == kCapitalCCaron)
        out = Out(Cap('J'));
    else if (c == kSmallCCaron)
        out = Out(Small('j'));
    else if (c == 338)
        out = Out(Small('n'), Small('g'));
    else if (OneOf(c, {340, 979, 993, 999, 1005}))
        out = Out(Small('o'));
    else if (OneOf(c, {342, 980, 992, 998, 1004}))
        out = Out(Small('a'), Small('e'));
    else if (OneOf(c, {987, 988, 994, 1000, 1006}))
        out = Out(Small('o'), Small('e'));
    else if (c == kCharFullStop || c == 1011)
        out = Out();
    else
        out = Out(c);
    // A capital in the source gets a blank before it, added to the output of the character
    // preceding it. The capital is then folded to small in its own call, so the blank is what
    // still marks it. Position 1 adds none, and neither does the end of the line, since kNoChar is
    // not a capital.
    if (position > 1 && IsCapital(next)) Append(out, kBlank);
    return out;
}

OutputChars LaoToRoman(OutputConversionState& s, CharNum c, int position, CharNum next) {
    if (position == 1) s.SyllableStart = true;
    // Read before the update at the end, so the letter that opens a syllable still sees true.
    // Small b, d, j and w give b, d, y and w there and p, t, i and o further on: the letters b, a,
    // d followed by 101 give "bat" and a blank, and a d after that is "d" again.
    const bool start = s.SyllableStart;
    OutputChars out;
    bool newSyllable = false;
    if (c == Cap('J'))
        out = Out(Cap('Y'));
    else if (c == Cap('Y'))
        out = Out(Cap('U'));
    else if (c == Small('b'))
        out = Out(start ? Small('b') : Small('p'));
    else if (c == Small('d'))
        out = Out(start ? Small('d') : Small('t'));
    else if (c == Small('j'))
        out = Out(start ? Small('y') : Small('i'));
    else if (c == Small('w'))
        out = Out(start ? Small('w') : Small('o'));
    else if (c == Small('u'))
        out = Out(Small('o'), Small('u'));
    else if (c == Small('y'))
        out = Out(Small('u'));
    else if (In(c, 101, 106)) {
        // These six numbers end a syllable. They are drawn as a blank, except before a semicolon,
        // where a gap would be out of place; the next syllable starts either way.
        out = next == kCharSemicolon ? Out() : Out(kBlank);
        newSyllable = true;
    } else if (c == 337)
        out = Out(Cap('N'), Small('g'));
    else if (c == 338)
        out = Out(Small('n'), Small('g'));
    else if (c == 339)
        out = Out(Cap('O'));
    else if (c == 340)
        out = Out(Small('o'));
    else if (c == 341)
        out = Out(Cap('A'), Small('e'));
    else if (c == 342)
        out = Out(Small('a'), Small('e'));
    else if (c == 620) // Ɲ, the capital of ɲ (ny)
        out = Out(Cap('N'), Small('y'));
    else if (c == 972)
        out = Out(Cap('O'), Small('e'));
    else if (c == 987)
        out = Out(Small('o'), Small('e'));
    else if (c == 1011)
        out = Out();
    else if (c == 1057)
        out = Out(Small('n'), Small('y'));
    else
        out = Out(c);
    // The syllable end is tested first because its output is a blank or nothing. Apart from it, a
    // character that draws nothing or a blank leaves the flag alone, so 1011 before a letter does
    // not stop that letter from counting as the first.
    if (newSyllable)
        s.SyllableStart = true;
    else if (out.Count > 0 && out.Chars[0] != kBlank)
        s.SyllableStart = false;
    return out;
}

// Mostly maps capital forms to their small counterparts, with no regard to position. Thai and Lao
// share it.
OutputChars TranscriptionToPhonetic(CharNum c) {
    if (In(c, kCharCapitalA, 25)) return Out(static_cast<CharNum>(c - kCharCapitalA + kCharSmallA));
    if (c == kCharFullStop) return Out(1011);
    if (c == kCapitalCCaron || c == kSmallCCaron) return Out(Small('c'), Small('h'));
    // Pairs of capital and small form whose distances differ; blocks with a constant distance are
    // handled by the arithmetic below.
    static constexpr std::pair<int, int> kPairs[] = {
        {131, 142}, {133, 144}, {134, 145}, {136, 147}, {138, 149}, {139, 150}, {153, 158}, {154, 159},
        {155, 160}, {156, 161}, {157, 162}, {163, 175}, {165, 177}, {168, 180}, {170, 182}, {172, 184},
        {174, 186}, {227, 236}, {337, 338}, {339, 340}, {341, 342}, {972, 987}, {973, 988}, {1007, 1008}};
    for (auto [from, to] : kPairs)
        if (c == from) return Out(static_cast<CharNum>(to));
    // The small forms lie a fixed distance above the capitals: 965 gives 974 and 971 gives 980
    // here, 989 gives 992 and 1003 gives 1006 in the next line.
    if (In(c, 965, 971)) return Out(static_cast<CharNum>(c + 9));
    if (In(c, 989, 991) || In(c, 995, 997) || In(c, 1001, 1003)) return Out(static_cast<CharNum>(c + 3));
    return Out(c);
}

} // namespace

// kConvertNone and any unknown value return the character unchanged. The state is touched only by
// the Greek and Lao to Latin conversions, and the target code matters only for Cyrillic and Greek.
OutputChars ConvertForOutput(OutputConversionState& state, int conversion, std::string_view targetCode, CharNum c,
                             int position, CharNum next) {
    switch (conversion) {
    case kConvertIrishToLatin: return IrishToLatin(c);
    case kConvertCyrillicToLatin: return CyrillicToLatin(c, targetCode);
    case kConvertThaiToRoman: return ThaiToRoman(c, position, next);
    case kConvertThaiToPhonetic:
    case kConvertLaoToPhonetic: return TranscriptionToPhonetic(c);
    case kConvertGreekToLatin: return GreekToLatin(state, c, position, next, targetCode);
    case kConvertLaoToRoman: return LaoToRoman(state, c, position, next);
    default: return Out(c);
    }
}

CharText ConvertLineForOutput(OutputConversionState& state, int conversion, std::string_view targetCode,
                              const CharText& line) {
    CharText out;
    // Only an estimate to save reallocations; the output can grow to three times the line or
    // shrink to nothing.
    out.reserve(line.size() + line.size() / 2);
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The neighbour is passed as it stands in the source, because the rules that look ahead
        // compare source numbers. Position counts source characters too, regardless of how many
        // were drawn.
        const CharNum next = i + 1 < line.size() ? line[i + 1] : kNoChar;
        for (CharNum o : ConvertForOutput(state, conversion, targetCode, line[i], static_cast<int>(i) + 1, next))
            out.push_back(o);
    }
    return out;
}

namespace {

// The capital letters: ranges of character numbers.
constexpr std::pair<int, int> kCapitalRanges[] = {
    {1, 26},      {93, 95},     {122, 123},   {126, 126},   {129, 129},   {131, 141},   {153, 157},   {163, 174},
    {187, 191},   {198, 202},   {207, 211},   {217, 218},   {220, 220},   {225, 233},   {243, 243},   {245, 245},
    {247, 249},   {261, 261},   {263, 267},   {273, 279},   {287, 295},   {305, 307},   {311, 312},   {315, 316},
    {319, 324},   {331, 333},   {337, 337},   {339, 339},   {341, 341},   {369, 392},   {430, 430},   {441, 473},
    {507, 517},   {531, 533},   {537, 547},   {559, 560},   {563, 564},   {567, 571},   {579, 579},   {581, 581},
    {583, 585},   {589, 589},   {591, 591},   {593, 596},   {601, 603},   {607, 607},   {609, 610},   {724, 741},
    {760, 768},   {965, 973},   {989, 991},   {995, 997},   {1001, 1003}, {1007, 1007}, {1016, 1016}, {1033, 1035},
    {1314, 1316}, {1327, 1327}, {1330, 1333}, {1335, 1335}, {1337, 1337}, {1339, 1340}};

// Must be at least the highest number in kCapitalRanges: the constructor below fills the array
// without a bounds check.
constexpr int kCapitalTableEnd = 1340;
struct CapitalTable {
    std::array<bool, kCapitalTableEnd + 1> Is{};
    CapitalTable() {
        for (auto [lo, hi] : kCapitalRanges)
            for (int n = lo; n <= hi; ++n) Is[static_cast<std::size_t>(n)] = true;
    }
};

} // namespace

// The bounds test comes before the lookup, so negative numbers and those above the table are
// simply not capitals. The table is built on the first call.
bool IsCapital(CharNum c) {
    static const CapitalTable table;
    return c >= 0 && c <= kCapitalTableEnd && table.Is[static_cast<std::size_t>(c)];
}

} // namespace wendra
