// The letter case and the marks of the character numbers of the master list the build made.

#include "script/letter_folding.h"

#include "script/scripts.h"
#include "script/unicode_text.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace wendra {
namespace {

class LetterFoldingTest : public ::testing::Test {
protected:
    LetterFoldingTest() {
        f.Prog.DataDir = f.Dir.Path();
        std::filesystem::copy_file(std::string(WENDRA_BIN_DIR) + "/ALLCHAR.GEG", f.Dir.Path() + "ALLCHAR.GEG");
    }
    // The numbers of a text in `script`, and a text of numbers, in UTF-8.
    CharText Numbers(const std::string& text, int script) {
        f.Prog.Script.CurrentScript = script;
        return NumbersOfUtf8(f.Prog.Script, text);
    }
    std::string Text(const CharText& numbers) { return Utf8Of(f.Prog.Script, numbers); }

    test::ProgramFixture f;
};

TEST_F(LetterFoldingTest, CapitalsSmallLettersAndLettersWithoutMarksInEachScript) {
    struct Case {
        int Script;
        const char* Word;
        const char* Small;
        const char* Capitalised;
        const char* Bare; // each letter small and without marks
    };
    const Case cases[] = {
        {kScriptLatin, "HUIS", "huis", "Huis", "huis"},
        {kScriptLatin, "ÉCOLE", "école", "École", "ecole"},
        {kScriptLatin, "mÄdchen", "mädchen", "Mädchen", "madchen"},
        {kScriptLatin, "NIÑO", "niño", "Niño", "nino"},
        {kScriptLatin, "ĈEVALO", "ĉevalo", "Ĉevalo", "cevalo"},
        {kScriptLatin, "İ", "i", "I", "i"},
        {kScriptCyrillic, "СОБАКА", "собака", "Собака", "собака"},
        {kScriptCyrillic, "ЁЖ", "ёж", "Ёж", "еж"},
        // A sigma that ends the word after a letter is the final one; without marks it is σ.
        {kScriptGreek, "ΣΚΎΛΟΣ", "σκύλος", "Σκύλος", "σκυλοσ"},
        {kScriptGreek, "ΣΣ Σ", "σς σ", "Σς σ", "σσ σ"},
        // The Irish letters have numbers of their own, which they keep.
        {kScriptIrish, "BÁD", "bád", "Bád", "bad"},
        // Digits and signs have no case and no marks.
        {kScriptLatin, "a1-b", "a1-b", "A1-b", "a1-b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Word);
        const LetterFolding folding(f.Prog.Script, c.Script);
        const CharText word = Numbers(c.Word, c.Script);
        EXPECT_EQ(folding.SmallWord(word), Numbers(c.Small, c.Script));
        EXPECT_EQ(folding.CapitalisedWord(word), Numbers(c.Capitalised, c.Script));
        CharText bare = word;
        for (CharNum& ch : bare) ch = folding.Bare(ch);
        EXPECT_EQ(Text(bare), c.Bare);
        if (c.Script == kScriptIrish) {
            for (CharNum ch : folding.SmallWord(word)) {
                EXPECT_GE(ch, kCharIrishFirst);
                EXPECT_LE(ch, kCharIrishLast);
            }
        }
    }
    EXPECT_TRUE(f.Shell.Messages.empty()) << f.Shell.LastMessage();
}

TEST_F(LetterFoldingTest, NumbersWithoutAValueFoldToThemselves) {
    const LetterFolding folding(f.Prog.Script, kScriptLatin);
    for (CharNum c : {CharNum{0}, CharNum{5000}, CharNum{-2}, kCharAnySingle, kCharAnySequence}) {
        EXPECT_EQ(folding.Small(c), c);
        EXPECT_EQ(folding.Capital(c), c);
        EXPECT_EQ(folding.Bare(c), c);
        EXPECT_FALSE(folding.HasCase(c));
    }
}

} // namespace
} // namespace wendra
