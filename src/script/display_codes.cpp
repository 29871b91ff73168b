/*
 * Turns character numbers into 8-bit display codes and into the two-byte form of stored texts. The
 * byte order is settled in PackChar and UnpackChar, which the functions for whole texts call for
 * each character.
 */
#include "script/display_codes.h"

#include "script/internal/display_tables.h"
#include "script/scripts.h"

#include <array>

namespace wendra {

char DisplayChar(DisplayEncoding encoding, CharNum n) {
    // The enumerator's value is the index into kTables, so both must keep the same order.
    return display_internal::CodeOf(static_cast<std::size_t>(encoding), n);
}

std::string NumbersToText(std::span<const CharNum> numbers, int currentScript) {
    const auto encoding = currentScript == kScriptCyrillic ? DisplayEncoding::Cyrillic : DisplayEncoding::Western;
    std::string out;
    out.reserve(numbers.size());
    for (CharNum n : numbers) out += DisplayChar(encoding, n);
    return out;
}

std::string StoredToText(std::string_view stored) {
    std::string out;
    out.reserve(stored.size() / 2);
    for (std::size_t i = 0; i + 1 < stored.size(); i += 2)
        out += DisplayChar(DisplayEncoding::Western, UnpackChar(stored.substr(i, 2)));
    return out;
}

std::string PackChar(CharNum n) {
    if (n <= 0) return {};
    // Built from two chars and not from a C string, so a zero high byte is kept: 59 gives 3B 00.
    return {static_cast<char>(n & 0xff), static_cast<char>((n >> 8) & 0xff)};
}

CharNum UnpackChar(std::string_view bytes) {
    if (bytes.empty()) return 0;
    // Without the unsigned cast a byte from 128 up could turn negative and fill the high bits; D2
    // 02 must read as 210 + 512 = 722.
    int low = static_cast<unsigned char>(bytes[0]);
    int high = bytes.size() > 1 ? static_cast<unsigned char>(bytes[1]) : 0;
    return static_cast<CharNum>(low | (high << 8));
}

CharText UnpackText(std::string_view stored) {
    CharText out;
    out.reserve(stored.size() / 2);
    for (std::size_t i = 0; i + 1 < stored.size(); i += 2) out.push_back(UnpackChar(stored.substr(i, 2)));
    return out;
}

std::string PackText(std::span<const CharNum> text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (CharNum n : text) out += PackChar(n);
    return out;
}

} // namespace wendra
