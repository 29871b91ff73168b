#pragma once
// A generated table of forms: its lines (markup) and the layout they follow, which names the
// form of each line under the pointer.

#include <string>
#include <vector>

namespace wendra {

struct InflectionTable {
    int Kind = -1; // the layout; -1 = the word alone
    std::vector<std::string> Lines;
    // The lines joined by carriage returns, each line ending with one (also the last).
    std::string Text() const {
        std::string text;
        for (const auto& line : Lines) text += line + '\r';
        return text;
    }
};

} // namespace wendra
