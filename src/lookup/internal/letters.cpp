/*
 * Hands the dictionary window's conversions between letters and character numbers straight to the
 * shared conversion functions, with no rules added here.
 */
#include "lookup/internal/letters.h"

#include "script/letter_conversion.h"

namespace wendra::lookup_internal {

std::string LettersOf(std::span<const CharNum> text) { return NumbersToLetters(text); }

CharText NumbersOfLetters(const std::string& letters) { return LettersToNumbers(letters); }

CharText NumbersOfEsperantoCode(const std::string& letters) { return EsperantoLettersToNumbers(letters); }

} // namespace wendra::lookup_internal
