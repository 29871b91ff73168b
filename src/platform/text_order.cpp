#include "platform/text_order.h"

#include <array>
#include <cstdint>

namespace wendra {
namespace {

// Primary weights: non-letters keep their code (0-255), letters follow from 256 on, A to Z
// and then Þ. Secondary weights tell accented letters from their base letter.
struct Weights {
    std::array<std::uint16_t, 256> Primary{};
    std::array<std::uint8_t, 256> Secondary{};
};

constexpr Weights MakeWeights() {
    Weights w{};
    for (int c = 0; c < 256; ++c) w.Primary[c] = static_cast<std::uint16_t>(c);
    auto letter = [&w](int code, char base, int secondary) {
        int index = base == '\xDE' ? 26 : base - 'A';
        w.Primary[code] = static_cast<std::uint16_t>(256 + index);
        w.Secondary[code] = static_cast<std::uint8_t>(secondary);
    };
    for (int c = 'A'; c <= 'Z'; ++c) {
        letter(c, static_cast<char>(c), 0);
        letter(c + 32, static_cast<char>(c), 0);
    }
    // Accented capitals of the Western code page; their small forms lie 32 higher
    // (224-254, except 247 ÷ opposite 215 ×).
    struct Accented {
        int Code;
        char Base;
        int Secondary;
    };
    constexpr Accented kAccented[] = {
        {192, 'A', 1}, {193, 'A', 2}, {194, 'A', 3}, {195, 'A', 4}, {196, 'A', 5}, {197, 'A', 6},
        {198, 'A', 7}, {199, 'C', 1}, {200, 'E', 1}, {201, 'E', 2}, {202, 'E', 3}, {203, 'E', 4},
        {204, 'I', 1}, {205, 'I', 2}, {206, 'I', 3}, {207, 'I', 4}, {208, 'D', 1}, {209, 'N', 1},
        {210, 'O', 1}, {211, 'O', 2}, {212, 'O', 3}, {213, 'O', 4}, {214, 'O', 5}, {216, 'O', 6},
        {217, 'U', 1}, {218, 'U', 2}, {219, 'U', 3}, {220, 'U', 4}, {221, 'Y', 1}, {222, '\xDE', 0},
    };
    for (const auto& a : kAccented) {
        letter(a.Code, a.Base, a.Secondary);
        letter(a.Code + 32, a.Base, a.Secondary);
    }
    // The remaining letters of the code page: Š Œ Ž (small forms 16 higher), Ÿ ÿ, ß, ƒ.
    letter(138, 'S', 1);
    letter(154, 'S', 1);
    letter(140, 'O', 7);
    letter(156, 'O', 7);
    letter(142, 'Z', 1);
    letter(158, 'Z', 1);
    letter(159, 'Y', 2);
    letter(255, 'Y', 2);
    letter(223, 'S', 2);
    letter(131, 'F', 1);
    return w;
}

constexpr Weights kWeights = MakeWeights();

} // namespace

int CompareIndexText(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        int pa = kWeights.Primary[static_cast<unsigned char>(a[i])];
        int pb = kWeights.Primary[static_cast<unsigned char>(b[i])];
        if (pa != pb) return pa < pb ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = 0; i < n; ++i) {
        int sa = kWeights.Secondary[static_cast<unsigned char>(a[i])];
        int sb = kWeights.Secondary[static_cast<unsigned char>(b[i])];
        if (sa != sb) return sa < sb ? -1 : 1;
    }
    return 0;
}

} // namespace wendra
