#pragma once
// UTF-8 decoding for the readable sources.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mkdata {

// The code points of `text`, or nullopt when it is not valid UTF-8.
std::optional<std::vector<char32_t>> DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t c);
// Lower case of the Latin letters of Esperanto and Western Europe (A-Z, À-Þ, Ĉ ... Ŭ).
char32_t LowerLatin(char32_t c);
bool IsUpperLatin(char32_t c);

} // namespace mkdata
