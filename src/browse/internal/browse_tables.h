#pragma once
// The per-language tables of the browser: the display form of a headword (its bytes in the
// language's font code) and the letter buttons.

#include "browse/internal/code_pages.h"

#include <string>
#include <string_view>
#include <vector>

namespace wendra::browse_internal {

// The code page of a language's font; Esperanto's is Latin-3 with a Latin-3 font.
CodePage CodePageOf(const std::string& code, bool latin3);

// The display form of a headword as the language's table stores it (one pass, byte by byte).
std::string DisplayForm(const std::string& code, std::string_view headword, bool latin3);

struct LetterButton {
    std::string Caption; // UTF-8
    std::string Search;  // the search letter, 8-bit in the language's code
    bool Enabled = true;
};

// The letter buttons of a language, in order; for Esperanto by the key font's Latin-3 flag.
std::vector<LetterButton> LetterButtonsOf(const std::string& code, bool latin3);

} // namespace wendra::browse_internal
