/*
 * Checks how a keyboard layout text becomes a key map file. The fixture writes a small character
 * list and a font; Build() then writes a layout, runs the step and returns the finished map, while
 * Error() returns the message of a refusal. One test compares a whole map, the other goes through
 * layouts that must be refused.
 */
#include "mkdata/steps.h"

#include "support/glyph_font.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace mkdata {
namespace {

using wendra::test::ReadFile;
using wendra::test::TempDir;

// A character list of a few Latin and Greek characters; all but 394 have a glyph.
class KeyboardsStep : public ::testing::Test {
protected:
    KeyboardsStep() {
        ctx.SourceDir = src.Path();
        ctx.OutDir = out.Path();
        std::string list;
        auto add = [&](int n, const char* hex, const char* name) {
            list += std::to_string(n) + "," + hex + ",\"" + name + "\"\r\n";
        };
        for (int n = 1; n <= 400; ++n) {
            if (n == 59)
                add(n, "0061", "LATIN SMALL LETTER A");
            else if (n == 343)
                add(n, "003F", "QUESTION MARK");
            else if (n == 41)
                add(n, "003F", "QUESTION MARK");
            else if (n == 393)
                add(n, "03B1", "GREEK SMALL LETTER ALPHA");
            else if (n == 394)
                add(n, "03B2", "GREEK SMALL LETTER BETA");
            else if (n == 395)
                add(n, "03B3", "GREEK SMALL LETTER GAMMA");
            else if (n == 144)
                add(n, "00E9", "LATIN SMALL LETTER E WITH ACUTE");
            else
                add(n, "0000", "");
        }
        // The list and the font go to the output folder, because the keyboard step looks for them
        // there; the layouts come from the source folder.
        out.Write("ALLCHAR.GEG", list);
        wendra::test::TestGlyphFont font;
        for (int n : {41, 59, 144, 343, 393, 395}) font.Add(static_cast<wendra::CharNum>(n), {".#"});
        font.Write(out.File("UTEXT.TEK"));
    }
    std::string Build(const std::string& layout) {
        src.Write("keyboards/greek.txt", layout);
        BuildKeyboards(ctx);
        return ReadFile(out.File("GREEKS.KMP"));
    }
    // An empty result means that the layout was accepted, and the search for a message in it then
    // fails the test.
    std::string Error(const std::string& layout) {
        try {
            Build(layout);
        } catch (const MkdataError& e) {
            return e.what();
        }
        return "";
    }

    TempDir src, out;
    Context ctx;
};

TEST_F(KeyboardsStep, WritesKeysFunctionKeysAndTheDrawnRepertoire) {
    std::string map = Build("// Greek\nmap GREEKS.KMP\nscript 3\na α\n? #0343\n\xc3\xa9 U+00E9\nF2 γ\nShift-F1 a\n"
                            "z ω optional\n");
    std::string fkeys;
    for (int i = 1; i <= 48; ++i) fkeys += i == 2 ? "F0395\r\n" : i == 13 ? "F0059\r\n" : "F0000\r\n";
    // The literal is split after e9 because the digits that follow would be read as part of the
    // hex escape. z has no line: ω has no number, and the word optional lets it be left out. In
    // the closing list 394 is absent for want of a glyph, and only 343 of the two question marks
    // appears, although 41 has a glyph too.
    EXPECT_EQ(map, "3\r\na0393\r\n?0343\r\n\xe9"
                   "0144\r\n" +
                       fkeys +
                       "59,\"LATIN SMALL LETTER A\"\r\n144,\"LATIN SMALL LETTER E WITH ACUTE\"\r\n"
                       "343,\"QUESTION MARK\"\r\n393,\"GREEK SMALL LETTER ALPHA\"\r\n"
                       "395,\"GREEK SMALL LETTER GAMMA\"\r\n");
}

// Each case breaks one rule. ω is an error here because its line lacks the word optional.
TEST_F(KeyboardsStep, RefusesLayoutsThatAreNotSound) {
    struct Case {
        const char* What;
        std::string Layout;
        std::string Message;
    };
    const std::string head = "map GREEKS.KMP\nscript 3\n";
    const Case cases[] = {
        {"number bound twice", head + "a α\nb α\n", "bound twice"},
        {"key bound twice", head + "a α\na γ\n", "key bound twice"},
        {"unknown character", head + "a ω\n", "no character number"},
        {"number not in the list", head + "a #0999\n", "not in the character list"},
        {"key outside the code page", head + "\xce\xb1 α\n", "no code in the Western code page"},
        {"two characters", head + "a αγ\n", "one character"},
        {"map of another script", "map LATINS.KMP\nscript 3\na α\n", "does not belong"},
        {"binding before the script", "map GREEKS.KMP\na α\n", "script must come first"},
    };
    for (const Case& c : cases) {
        std::string message = Error(c.Layout);
        EXPECT_NE(message.find(c.Message), std::string::npos) << c.What << ": " << message;
    }
}

} // namespace
} // namespace mkdata
