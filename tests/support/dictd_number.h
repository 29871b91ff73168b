#pragma once
// The numbers of a dictd index (offsets and lengths in base 64), for tests that write small
// dictd dictionaries.

#include <cstddef>
#include <string>
#include <string_view>

namespace wendra::test {

inline std::string DictNumber(std::size_t v) {
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    do {
        out.insert(out.begin(), kAlphabet[v % 64]);
        v /= 64;
    } while (v);
    return out;
}

} // namespace wendra::test
