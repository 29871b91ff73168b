/*
 * Converts between character numbers and 8-bit letters, one at a time or for whole texts. Two
 * lookup tables, built once at compile time and constant afterwards, serve the plain conversions
 * in both directions. The Esperanto functions first search a short list of code letters and fall
 * back on those tables for everything else. Nothing here fails: input without a counterpart gives
 * a question mark, or 0 from the two functions that search only the list.
 */
#include "script/letter_conversion.h"

#include "script/display_codes.h"
#include "script/internal/display_tables.h"

#include <array>

namespace wendra {
namespace {

// Both tables are made from the Western display codes while compiling; lookups on them are on
// the path of every seek key.
constexpr int kDenseNumbers = 4096;

struct Tables {
    std::array<char, kDenseNumbers> Letter{}; // number -> Western code
    std::array<CharNum, 256> Number{};        // code -> number (LetterToNumber)
};

// Decides which codes may be read back. A digit is not among them, so it has a letter in one table
// but keeps the question mark in the other.
constexpr bool TakesLetter(unsigned c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ' || c == '\'' || c == '-' || c == '.' ||
           c == '<' || c == '>' || c == 156 || c >= 192;
}

constexpr Tables MakeTables() {
    Tables t;
    // Codes that the loop does not assign keep this value, so each of the 256 entries is a usable
    // number.
    t.Number.fill(kCharQuestionMark);
    std::array<bool, 256> taken{};
    for (int n = 0; n < kDenseNumbers; ++n) {
        char code = n > 0 ? display_internal::CodeOf(0, static_cast<CharNum>(n)) : '?';
        t.Letter[static_cast<std::size_t>(n)] = code;
        auto c = static_cast<unsigned char>(code);
        // Rising numbers: the first number met with a code is the smallest.
        if (n > 0 && code != '?' && TakesLetter(c) && !taken[c]) {
            taken[c] = true;
            t.Number[c] = static_cast<CharNum>(n);
        }
    }
    return t;
}

constexpr Tables kLetterTables = MakeTables();

const Tables& TheTables() { return kLetterTables; }

struct CodeLetter {
    CharNum Number;
    char Letter;
};
// No number and no letter occurs twice, so the list can be searched in either direction. None of
// them is 0, which leaves 0 free to mean not found.
constexpr CodeLetter kEsperantoCode[] = {
    {kCharCapitalCCircumflex, 'Q'}, {kCharSmallCCircumflex, 'q'},   {kCharCapitalGCircumflex, '#'},
    {kCharSmallGCircumflex, '@'},   {kCharCapitalHCircumflex, '}'}, {kCharSmallHCircumflex, '{'},
    {kCharCapitalJCircumflex, ']'}, {kCharSmallJCircumflex, '['},   {kCharCapitalSCircumflex, 'X'},
    {kCharSmallSCircumflex, 'x'},   {kCharCapitalUBreve, 'W'},      {kCharSmallUBreve, 'w'},
};

// Numbers from 4096 up lie outside the table and are converted at each call; 0 and negative
// numbers give the question mark.
char LetterOf(CharNum n) {
    if (n > 0 && n < kDenseNumbers) return TheTables().Letter[n];
    return n > 0 ? DisplayChar(DisplayEncoding::Western, n) : '?';
}

} // namespace

std::string NumberToLetter(CharNum n) { return std::string(1, LetterOf(n)); }

// An unsigned char cannot exceed 255, so the index needs no check.
CharNum LetterToNumber(unsigned char c) { return TheTables().Number[c]; }

std::string LettersToStored(std::string_view s) {
    std::string out;
    // PackChar gives two bytes for each letter.
    out.reserve(2 * s.size());
    for (char c : s) out += PackChar(LetterToNumber(static_cast<unsigned char>(c)));
    return out;
}

std::string NumbersToLetters(std::span<const CharNum> text) {
    std::string out;
    out.reserve(text.size());
    for (CharNum n : text) out += LetterOf(n);
    return out;
}

CharText LettersToNumbers(std::string_view letters) {
    CharText out;
    out.reserve(letters.size());
    for (char c : letters) out.push_back(LetterToNumber(static_cast<unsigned char>(c)));
    return out;
}

char EsperantoCodeLetter(CharNum n) {
    for (const auto& e : kEsperantoCode) {
        if (e.Number == n) return e.Letter;
    }
    return 0;
}

CharNum EsperantoLetterOfCode(unsigned char c) {
    for (const auto& e : kEsperantoCode) {
        if (static_cast<unsigned char>(e.Letter) == c) return e.Number;
    }
    return 0;
}

CharNum EsperantoLetterToNumber(unsigned char c) {
    // The code list must come first: LetterToNumber knows nothing of the code and would turn "#"
    // into 41, the question mark, and "X" into the plain letter.
    CharNum n = EsperantoLetterOfCode(c);
    return n ? n : LetterToNumber(c);
}

CharText EsperantoLettersToNumbers(std::string_view text) {
    CharText out;
    out.reserve(text.size());
    for (char c : text) out.push_back(EsperantoLetterToNumber(static_cast<unsigned char>(c)));
    return out;
}

std::string NumbersToEsperantoLetters(std::span<const CharNum> text) {
    std::string out;
    out.reserve(text.size());
    for (CharNum n : text) {
        char code = EsperantoCodeLetter(n);
        // Either branch adds exactly one byte, so positions in the result match those in text.
        out += code ? std::string(1, code) : NumberToLetter(n);
    }
    return out;
}

} // namespace wendra
