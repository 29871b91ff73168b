#pragma once
// The 8-bit code pages of the language fonts, for the texts the browser shows in a platform
// text box: bytes to Unicode (UTF-8) and back.

#include <string>
#include <string_view>

namespace wendra::browse_internal {

enum class CodePage { Western, CentralEuropean, Cyrillic, Turkish, Baltic, Latin3 };

// The UTF-8 of an 8-bit text; a byte the page lacks becomes "?".
std::string CodePageToUtf8(CodePage page, std::string_view text);
// The 8-bit text of a UTF-8 text; a character the page lacks becomes "?".
std::string Utf8ToCodePage(CodePage page, std::string_view utf8);

} // namespace wendra::browse_internal
