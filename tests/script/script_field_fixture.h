#pragma once
// A script input field for the shaping and mark tests: every character has a glyph, and a
// keyboard map is written per test from pairs of key and character number, so that words are
// typed key by key through composition as the user types them.

#include "platform/picture.h"
#include "script/composition.h"
#include "script/key_map.h"
#include "script/keyboard_fixture.h"
#include "support/glyph_font.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <utility>

namespace wendra::test {

class ScriptFieldTest : public ::testing::Test, public KeyboardFixture {
protected:
    ScriptFieldTest() : surface(400, 60) {}

    // Writes the font (glyphs may be given before) and the map, and sets the language.
    void Start(const std::string& language, int script, const std::vector<std::pair<char, CharNum>>& keys) {
        for (int n = 1; n <= 2140; ++n)
            if (!font.Has(static_cast<CharNum>(n)) && n != kCharDevanagariNoCompose && n != 1501)
                font.Add(static_cast<CharNum>(n), {".#", ".#"});
        font.Open(Prog, Dir.File("UTEXT.TEK"));
        std::vector<std::string> lines;
        for (auto [key, number] : keys) {
            char digits[8];
            std::snprintf(digits, sizeof digits, "%04d", number);
            lines.push_back(std::string(1, key) + digits);
        }
        Dir.Write("LATINS.KMP", MapText(lines));
        ASSERT_TRUE(LoadKeyMap(Prog.Script, kScriptLatin));
        Prog.SourceCode = language;
        Prog.Script.CurrentScript = script;
        Prog.Script.Field().SourceScript = script;
        Clear();
    }
    void Clear() {
        surface.Clear();
        TextField& f = Prog.Script.Field();
        f.CharCount = 0;
        f.PenX = f.SourceScript == kScriptHebrew || f.SourceScript == kScriptArabic
                     ? RightToLeftStart(Prog.Script, surface)
                     : 30 * Prog.PixelSize;
        f.PenY = 35 * Prog.PixelSize;
    }
    // One key press; '\b' is the backspace.
    void Key(char k, Picture* on = nullptr) {
        Picture& pic = on ? *on : surface;
        if (k == '\b')
            ComposeKey(Prog.Script, kKeyBackspace, pic);
        else
            ComposeKey(Prog.Script, static_cast<unsigned char>(k), pic, KeySource::Typed);
    }
    CharText Stack() const {
        const TextField& f = Prog.Script.Field();
        return CharText(f.CharStack.begin() + 1, f.CharStack.begin() + 1 + f.CharCount);
    }

    TestGlyphFont font;
    Picture surface;
};

// A row of keys and the stack each leaves.
struct KeyStep {
    char Key;
    CharText Stack;
};

} // namespace wendra::test
