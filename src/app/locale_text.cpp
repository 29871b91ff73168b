#include "app/locale_text.h"

#include "platform/environment.h"
#include "script/unicode_text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <utility>

namespace wendra {

namespace {

const char* const kUtf8 = "UTF-8";
const char* const kReplacement = "\xEF\xBF\xBD"; // U+FFFD

bool IsUtf8OrAscii(const std::string& codeset) {
    std::string name;
    for (char c : codeset)
        if (c != '-' && c != '_') name += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return name.empty() || name == "UTF8" || name == "ANSIX3.41968" || name == "ASCII" || name == "USASCII";
}

// The length of the UTF-8 character at `pos` of `text`: 1 for a byte that starts none, or for
// a sequence cut short, so that the bytes after it are read again.
std::size_t Utf8Length(const std::string& text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    const std::size_t length = lead >= 0xF0 && lead <= 0xF4   ? 4
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xC2                 ? 2
                                                              : 1;
    if (pos + length > text.size()) return 1;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) return 1;
    return length;
}

// Converts `text` with `cd`; at each sequence that does not convert, `skip(position)` gives
// how many input bytes to pass over and `substitute` is written in their place.
template <class Skip> std::string Convert(iconv_t cd, const std::string& text, const char* substitute, Skip skip) {
    std::string out;
    char buffer[1024];
    std::size_t pos = 0;
    while (pos < text.size()) {
        char* in = const_cast<char*>(text.data() + pos);
        std::size_t inLeft = text.size() - pos;
        char* o = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t r = ::iconv(cd, &in, &inLeft, &o, &outLeft);
        const int error = r == static_cast<std::size_t>(-1) ? errno : 0;
        out.append(buffer, static_cast<std::size_t>(o - buffer));
        pos = text.size() - inLeft;
        if (error == E2BIG) continue;
        if (error == EILSEQ || error == EINVAL) {
            out += substitute;
            pos += std::min(skip(pos), text.size() - pos);
            ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
            continue;
        }
        if (error != 0) break;
    }
    char* o = buffer;
    std::size_t outLeft = sizeof buffer;
    ::iconv(cd, nullptr, nullptr, &o, &outLeft); // the shift back to the initial state
    out.append(buffer, static_cast<std::size_t>(o - buffer));
    return out;
}

void AppendEscape(std::string& out, unsigned value) {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04x", value & 0xFFFFu);
    out += escape;
}

} // namespace

std::string LocaleCodeset(const Environment& env) {
    std::string name;
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        name = env.Get(variable);
        if (!name.empty()) break;
    }
    locale_t locale = ::newlocale(LC_CTYPE_MASK, name.empty() ? "C" : name.c_str(), static_cast<locale_t>(nullptr));
    if (!locale) return kUtf8;
    // Asked through uselocale: a statically linked program's nl_langinfo_l answers for the C
    // locale whatever locale it is given. The thread's locale is put back at once.
    const locale_t previous = ::uselocale(locale);
    std::string codeset = ::nl_langinfo(CODESET);
    ::uselocale(previous);
    ::freelocale(locale);
    return codeset;
}

LocaleText::LocaleText(std::string codeset) : codeset_(std::move(codeset)), passThrough_(IsUtf8OrAscii(codeset_)) {
    if (passThrough_) return;
    // A set iconv does not know is passed through as well.
    iconv_t cd = ::iconv_open(kUtf8, codeset_.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        passThrough_ = true;
        return;
    }
    ::iconv_close(cd);
}

std::string LocaleText::ToUtf8(const std::string& text) const {
    if (passThrough_) return text;
    iconv_t cd = ::iconv_open(kUtf8, codeset_.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return text;
    std::string out = Convert(cd, text, kReplacement, [](std::size_t) { return std::size_t{1}; });
    ::iconv_close(cd);
    return out;
}

std::string LocaleText::FromUtf8(const std::string& utf8) const {
    if (passThrough_) return utf8;
    iconv_t cd = ::iconv_open(codeset_.c_str(), kUtf8);
    if (cd == reinterpret_cast<iconv_t>(-1)) return utf8;
    std::string out = Convert(cd, utf8, "?", [&](std::size_t pos) { return Utf8Length(utf8, pos); });
    ::iconv_close(cd);
    return out;
}

std::string LocaleText::JsonForLocale(const std::string& json) const {
    if (passThrough_) return json;
    std::string out;
    out.reserve(json.size());
    for (char32_t c : CodePointsOfUtf8(json)) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c <= 0xFFFF) {
            AppendEscape(out, static_cast<unsigned>(c));
        } else {
            const unsigned v = static_cast<unsigned>(c) - 0x10000;
            AppendEscape(out, 0xD800 + (v >> 10));
            AppendEscape(out, 0xDC00 + (v & 0x3FF));
        }
    }
    return out;
}

} // namespace wendra
