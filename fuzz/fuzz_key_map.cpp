// Fuzz target for the keyboard map reader and its rewrites: any bytes read as a map, then the
// bindings of a printable key and a function key, each rewritten map read back.

#include "script/key_map.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    wendra::ParsedKeyMap parsed = wendra::ParseKeyMap(text);
    for (int i = -1; i <= parsed.Map.KeyCount + 49; ++i) parsed.Map.NumberAt(i);
    for (int f = 0; f <= 49; ++f) parsed.Map.NumberOfFunctionKey(f);
    unsigned char key = size ? data[0] : 'a';
    auto number = static_cast<wendra::CharNum>(size > 1 ? data[1] * 39 : 59);
    if (auto bound = wendra::BindPrintableKeyInText(text, key, number)) {
        wendra::ParsedKeyMap again = wendra::ParseKeyMap(*bound);
        if (again.BadLine || again.Map.NumberOfKey(key) != number) std::abort();
    }
    if (auto bound = wendra::BindFunctionKeyInText(text, 1 + key % 24, number)) {
        wendra::ParsedKeyMap again = wendra::ParseKeyMap(*bound);
        if (again.BadLine || again.Map.NumberOfFunctionKey(1 + key % 24) != number) std::abort();
    }
    return 0;
}
