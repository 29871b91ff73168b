/*
 * Checks the writer's output in two ways: tables of exact expected text, and a small independent
 * reader that parses the output back. DecodeUtf8 judges whether bytes are well-formed,
 * ReadJsonString uses it and undoes the escapes, and the sweep over generated bytes compares what
 * comes back with what went in. The last test drives JsonWriter through short scripts of calls and
 * compares the whole text, spaces and newlines included.
 */
#include "platform/json_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace wendra {
namespace {

// AppendJsonString adds to the end of its argument, so starting from an empty string leaves just
// the quoted text to compare.
std::string Json(std::string_view text) {
    std::string out;
    AppendJsonString(out, text);
    return out;
}

// U+FFFD in UTF-8: the payload bits 1111, 111111 and 111101 join to 0xFFFD.
const std::string kFffd = "\xEF\xBF\xBD";

TEST(JsonString, EscapesQuotesBackslashesAndControlCharacters) {
    struct Case {
        // A std::string rather than a C string, because one case is a single NUL byte; it is built
        // with an explicit length, since a plain literal would end at the NUL and give an empty
        // text.
        std::string In;
        std::string Out;
    } cases[] = {
        {"", R"("")"},
        {"plain text", R"("plain text")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"C:\\dir\\", R"("C:\\dir\\")"},
        {"\\\"", R"("\\\"")"},
        {"a\nb\rc\td", R"("a\nb\rc\td")"},
        {"\b\f", R"("\b\f")"},
        {std::string("\0", 1), R"("\u0000")"},
        {"\x01\x1f", R"("\u0001\u001f")"},
        {"\x1b[0m", R"("\u001b[0m")"},
        {"\x7f", "\"\x7f\""}, // DEL is not a control character for JSON
        {"/ stays", R"("/ stays")"},
        {"line\n\"quoted\"\\", R"("line\n\"quoted\"\\")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Out);
        EXPECT_EQ(Json(c.In), c.Out);
    }
}

// The number of replacements follows how far the bytes could still have begun a valid sequence. F0
// 9F 98 is a good beginning that stops early, so it gives one U+FFFD for three bytes; in E0 80 AF
// the 80 may not follow E0, so each of the three bytes gets its own.
TEST(JsonString, PassesWellFormedUtf8ThroughAndReplacesEachIllFormedPart) {
    struct Case {
        const char* What;
        // The first case splits its literals before the "e" because a hex escape takes in the hex
        // digits that follow it: "\x89e" would be read as one escape, too large for a char.
        std::string In;
        std::string Out; // between the quotes
    } cases[] = {
        {"two-byte letters",
         "\xC4\x89"
         "e\xC5\xAD",
         "\xC4\x89"
         "e\xC5\xAD"},                                      // ĉeŭ
        {"three-byte", "\xE2\x82\xAC 5", "\xE2\x82\xAC 5"}, // € 5
        {"U+1F600", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"U+10348", "x\xF0\x90\x8D\x88y", "x\xF0\x90\x8D\x88y"},
        {"U+10FFFF, the last", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"U+FFFD itself", kFffd, kFffd},
        {"a Latin-1 byte", "Niccol\xF2!", "Niccol" + kFffd + "!"},
        {"a lone continuation byte", "a\x80z", "a" + kFffd + "z"},
        {"two continuation bytes", "\xBF\x80", kFffd + kFffd},
        {"0xFF and 0xFE", "\xFF\xFE", kFffd + kFffd},
        {"overlong C0 form", "\xC0\xAF", kFffd + kFffd},
        {"overlong E0 form", "\xE0\x80\xAF", kFffd + kFffd + kFffd},
        {"overlong F0 form", "\xF0\x8F\xBF\xBF", kFffd + kFffd + kFffd + kFffd},
        {"a surrogate", "\xED\xA0\x80", kFffd + kFffd + kFffd},
        {"above U+10FFFF", "\xF4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd},
        {"F5 lead", "\xF5\x80", kFffd + kFffd},
        {"cut at the end", "ok\xF0\x9F\x98", "ok" + kFffd},
        {"cut before ASCII", "\xE2\x82x", kFffd + "x"},
        {"cut before a quote", "\xC4\"", kFffd + "\\\""},
        {"cut before another sequence", "\xE2\xC4\x89", kFffd + "\xC4\x89"},
        {"cut four-byte before a four-byte", "\xF0\x9F\xF0\x9F\x98\x80", kFffd + "\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // The outer quotes are added here, but an escape inside the text has to be spelt out in
        // Out, as in the case cut before a quote.
        EXPECT_EQ(Json(c.In), "\"" + c.Out + "\"");
    }
}

// Decodes well-formed UTF-8 by code point values (a different way from the writer's byte
// table); nullopt when the bytes are not well-formed.
std::optional<std::u32string> DecodeUtf8(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        // The count of leading one bits gives the number of continuation bytes. A continuation
        // byte in the lead position (10xxxxxx) and F8 to FF match no pattern and give -1; C0 and
        // F5 pass here and are refused later by their value.
        const int extra = lead < 0x80             ? 0
                          : (lead & 0xE0) == 0xC0 ? 1
                          : (lead & 0xF0) == 0xE0 ? 2
                          : (lead & 0xF8) == 0xF0 ? 3
                                                  : -1;
        // The last byte of the sequence is at i + extra, so a sequence cut off by the end of the
        // text is refused before the loop below could read past it. The test for -1 must come
        // first, as the cast would turn it into a huge number.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) return std::nullopt;
        // Shifting 0x3F leaves the payload bits of the lead byte: 0x1F for one continuation byte,
        // 0x0F for two, 0x07 for three.
        char32_t u = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) return std::nullopt;
            u = (u << 6) | (c & 0x3F);
        }
        // The smallest code point that needs each length, indexed by extra. C0 AF decodes to 0x2F,
        // which is below 0x80 and so an overlong form.
        static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (u < kLeast[extra] || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return std::nullopt;
        out += u;
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// Reads a JSON string as a strict reader would; nullopt when it is not one.
std::optional<std::string> ReadJsonString(const std::string& json) {
    // The size is tested first because in a text of one quote, front and back would be the same
    // character.
    if (json.size() < 2 || json.front() != '"' || json.back() != '"' || !DecodeUtf8(json)) return std::nullopt;
    std::string out;
    // Stops before the closing quote, so a quote met inside the loop is a bare one and makes the
    // text invalid.
    for (std::size_t i = 1; i + 1 < json.size(); ++i) {
        const auto c = static_cast<unsigned char>(json[i]);
        if (c < 0x20 || c == '"') return std::nullopt;
        if (c != '\\') {
            out += static_cast<char>(c);
            continue;
        }
        // Moves on to the character after the backslash. If that is the closing quote, as in "\",
        // the string was never closed and is refused.
        if (++i + 1 >= json.size()) return std::nullopt;
        switch (json[i]) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
            // Here i is at the "u", the digits take i + 1 to i + 4, and the closing quote can be
            // at i + 5 at the earliest.
            if (i + 5 >= json.size()) return std::nullopt;
            const std::string hex = json.substr(i + 1, 4);
            // Checked before std::stoul, which would accept a sign or leading blanks and throw
            // when it finds no digits.
            if (hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return std::nullopt;
            const unsigned long u = std::stoul(hex, nullptr, 16);
            if (u >= 0x20) return std::nullopt; // the writer escapes control characters only
            out += static_cast<char>(u);
            // Leaves i on the last digit; the loop's own step then goes past it.
            i += 4;
            break;
        }
        default: return std::nullopt;
        }
    }
    return out;
}

// Whatever the bytes, the result is a valid JSON string; when they are well-formed UTF-8 it
// reads back as exactly those bytes, otherwise as well-formed text with replacements.
TEST(JsonString, AnyBytesGiveValidJsonThatReadsBackWhenTheyWereWellFormed) {
    auto check = [](const std::string& in) {
        const std::string json = Json(in);
        const auto back = ReadJsonString(json);
        ASSERT_TRUE(back.has_value()) << ::testing::PrintToString(in) << " gave " << ::testing::PrintToString(json);
        // The reader accepts well-formed text only, so for ill-formed input the result has to
        // differ; equality there would mean that bad bytes had got through.
        if (DecodeUtf8(in))
            EXPECT_EQ(*back, in) << ::testing::PrintToString(in);
        else
            EXPECT_NE(*back, in) << ::testing::PrintToString(in);
    };
    for (int a = 0; a < 256; ++a) {
        // The braces build a string of exactly two characters, so pairs that contain a zero byte
        // keep their full length.
        for (int b = 0; b < 256; ++b) check({static_cast<char>(a), static_cast<char>(b)});
    }
    // Longer strings drawn mostly from the bytes where sequences begin, continue and go wrong.
    const unsigned char kBytes[] = {'a',  '"',  '\\', 0x00, 0x1f, 0x7f, 0x80, 0x8f, 0x90, 0x9f, 0xa0,
                                    0xbf, 0xc0, 0xc2, 0xdf, 0xe0, 0xed, 0xef, 0xf0, 0xf4, 0xf5, 0xff};
    // The fixed seed makes each run test the same strings, so a failure can be repeated.
    std::mt19937 random(20240611);
    for (int n = 0; n < 50000; ++n) {
        std::string in(random() % 9, '\0');
        // Three bytes in four come from the table and the rest from the whole range; lengths run
        // from 0 to 8, enough for two four-byte sequences side by side.
        for (char& c : in) c = static_cast<char>(random() % 4 ? kBytes[random() % sizeof kBytes] : random() % 256);
        check(in);
        // A failed ASSERT inside the lambda leaves the lambda alone, so the loop has to stop
        // itself or one fault could be reported thousands of times.
        if (::testing::Test::HasFailure()) return;
    }
}

// A line array puts each item on a line of its own with two spaces before it, while the contents
// of an item stay on that line. The closing bracket gets its own line even when there are no
// items, hence "[\n]".
TEST(JsonWriter, SeparatesItemsAndPutsTheItemsOfALineArrayOnLinesOfTheirOwn) {
    struct Case {
        const char* What;
        void (*Write)(JsonWriter&);
        std::string Out;
    } cases[] = {
        {"an object",
         [](JsonWriter& w) {
             w.BeginObject();
             w.Name("word");
             w.String("a\"b");
             w.Name("found");
             w.Bool(false);
             w.EndObject();
         },
         R"({"word": "a\"b", "found": false})"},
        {"nested arrays",
         [](JsonWriter& w) {
             w.BeginArray();
             w.String("x");
             w.BeginArray();
             w.EndArray();
             w.BeginObject();
             w.Name("k");
             w.BeginArray();
             w.Bool(true);
             w.String("");
             w.EndArray();
             w.EndObject();
             w.EndArray();
         },
         R"(["x", [], {"k": [true, ""]}])"},
        {"a line array",
         [](JsonWriter& w) {
             w.BeginArray(true);
             w.BeginObject();
             w.Name("a");
             w.Bool(true);
             w.EndObject();
             w.BeginObject();
             w.EndObject();
             w.EndArray();
         },
         "[\n  {\"a\": true},\n  {}\n]"},
        {"an empty line array",
         [](JsonWriter& w) {
             w.BeginArray(true);
             w.EndArray();
         },
         "[\n]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        std::string out;
        JsonWriter w(out);
        c.Write(w);
        // Compared while the writer still exists, so the text must be complete after the last End
        // call and may not depend on the writer's destructor.
        EXPECT_EQ(out, c.Out);
    }
}

} // namespace
} // namespace wendra
