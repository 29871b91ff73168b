#pragma once
// Blanks around the words of the readable sources: spaces, tabs and the carriage return of a
// line ended by CR LF.

#include <string_view>

namespace mkdata {

inline bool IsBlankChar(char c) { return c == ' ' || c == '\t' || c == '\r'; }

inline std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlankChar(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlankChar(s.back())) s.remove_suffix(1);
    return s;
}

} // namespace mkdata
