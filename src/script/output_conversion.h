#pragma once
// The output transliteration of translation lines: Irish, Cyrillic and Greek into Latin
// letters, and the Thai and Lao transcriptions into a plain romanisation or into phonetic
// script. Each call converts one character of a line into 0 to 3 characters; the Greek and
// Lao conversions keep a little state between calls, which their position rules reset at the
// start of every line. Nothing is stored: only what is drawn changes.

#include "script/char_num.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace wendra {

// The conversions chosen by the output script menu (OutputConversion).
enum OutputConversionValue : int {
    kConvertNone = 0,
    kConvertIrishToLatin = 1,
    kConvertCyrillicToLatin = 2,
    kConvertThaiToRoman = 3,
    kConvertThaiToPhonetic = 4,
    kConvertGreekToLatin = 5,
    kConvertLaoToRoman = 6,
    kConvertLaoToPhonetic = 7,
};

// The characters one call gives.
struct OutputChars {
    std::array<CharNum, 3> Chars{};
    std::size_t Count = 0;

    const CharNum* begin() const { return Chars.data(); }
    const CharNum* end() const { return Chars.data() + Count; }
    bool operator==(const OutputChars& other) const {
        return Count == other.Count && std::equal(begin(), end(), other.begin());
    }
};

// The state the conversions keep between the characters of a line.
struct OutputConversionState {
    // Greek.
    CharNum Previous = kNoChar;
    bool RoughPending = false;
    bool SmallMuPi = false, CapitalMuPi = false, SmallNuTau = false, CapitalNuTau = false;
    // Lao.
    bool SyllableStart = false;
};

// The output of character c at `position` (from 1) in its line, `next` the character after it
// (0 after the last). `conversion` is OutputConversion; `targetCode` the target language's
// code (its traits' OutputRule: Bulgarian and Modern Greek have rules of their own).
OutputChars ConvertForOutput(OutputConversionState& state, int conversion, std::string_view targetCode, CharNum c,
                             int position, CharNum next);

// A whole line through ConvertForOutput.
CharText ConvertLineForOutput(OutputConversionState& state, int conversion, std::string_view targetCode,
                              const CharText& line);

// True for the character numbers of capital letters.
bool IsCapital(CharNum c);

} // namespace wendra
