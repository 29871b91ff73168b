/*
 * Tests the rule that joins a typed letter with the one before it into a single character, by
 * language. ApplyDigraph gets the language, the new key and the characters already typed, and
 * returns the joined character or no value when the two stay separate. The tests go through the
 * pairs of the languages, then the switches that turn groups of rules off, and last the suspension
 * of the whole rule set.
 */
#include "script/digraphs.h"

#include "script/keyboard_fixture.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

// Character numbers of the letters used below.
constexpr CharNum a = 59, e = 63, i = 67, j = 68, n = 72, o = 73, r = 76, u = 79;
// Small letters lie 58 above their capitals: E is 5 and e is 63.
constexpr CharNum A = 1, E = 5, I = 9, J = 10, O = 15, R = 18, U = 21;

class DigraphTest : public ::testing::Test, public test::KeyboardFixture {};

TEST_F(DigraphTest, PairsCombineByLanguage) {
    struct Case {
        const char* Language;
        std::vector<CharNum> Typed; // before the key
        CharNum Key;
        std::optional<CharNum> Result;
    };
    const Case cases[] = {
        {"NL", {i}, j, 97},
        {"NL", {I}, J, 94},
        {"NL", {I}, j, 94},
        {"NL", {i}, J, 97},
        {"DE", {a}, e, 96},
        {"DE", {A}, E, 93},
        {"DE", {o}, e, 127},
        {"DE", {a}, a, 124},
        {"DE", {A}, a, 122},
        {"DN", {O}, e, 126},
        {"IJ", {a}, e, 96},
        {"OE", {A}, e, 93},
        {"IJ", {o}, e, 119},
        {"DU", {a}, e, 116},
        {"DU", {A}, e, 110},
        {"DU", {u}, e, 120},
        {"DU", {U}, E, 114},
        {"DU", {n, e, u}, e, std::nullopt},
        {"DU", {a, u}, e, std::nullopt},
        {"DU", {A, u}, e, std::nullopt},
        {"DU", {n, u}, e, 120},
        {"DU", {o}, e, 119},
        {"ZW", {a}, e, 116},
        {"ZW", {O}, e, 113},
        {"FR", {O}, E, 95},
        {"FR", {o}, e, 98},
        {"FR", {a}, e, std::nullopt},
        {"BA", {r}, r, 246},
        {"BA", {R}, r, 245},
        {"BA", {r}, R, 246},
        {"EN", {i}, j, std::nullopt},
        {"EN", {o}, e, std::nullopt},
        {"EN", {a}, a, std::nullopt},
        {"NL", {}, j, std::nullopt},
        {"DE", {e}, a, std::nullopt},
        {"ZW", {u}, e, std::nullopt},
        {"NL", {a}, e, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Language) + " key " + std::to_string(c.Key));
        EXPECT_EQ(ApplyDigraph(Prog.Script, c.Language, c.Key, c.Typed), c.Result);
    }
}

TEST_F(DigraphTest, EachSwitchTurnsOnlyItsOwnRulesOff) {
    const std::vector<CharNum> lastA{a}, lastO{o};
    Prog.Script.Subst.SubstAE = false;
    EXPECT_EQ(ApplyDigraph(Prog.Script, "ZW", e, lastA), std::nullopt);
    EXPECT_EQ(ApplyDigraph(Prog.Script, "ZW", e, lastO), 119);
    EXPECT_EQ(ApplyDigraph(Prog.Script, "DE", a, lastA), 124);
    // Switched on again because the last DU check needs it.
    Prog.Script.Subst.SubstAE = true;

    Prog.Script.Subst.SubstIJ = false;
    EXPECT_EQ(ApplyDigraph(Prog.Script, "NL", j, std::vector<CharNum>{i}), std::nullopt);
    Prog.Script.Subst.SubstAA = false;
    EXPECT_EQ(ApplyDigraph(Prog.Script, "DE", a, lastA), std::nullopt);
    Prog.Script.Subst.SubstOE = false;
    EXPECT_EQ(ApplyDigraph(Prog.Script, "FR", e, lastO), std::nullopt);
    Prog.Script.Subst.SubstUE = false;
    EXPECT_EQ(ApplyDigraph(Prog.Script, "DU", e, std::vector<CharNum>{u}), std::nullopt);
    // With the IJ, AA, OE and UE rules off by now, ae must still combine.
    EXPECT_EQ(ApplyDigraph(Prog.Script, "DU", e, lastA), 116);
    Prog.Script.Subst.SubstRR = false;
    EXPECT_EQ(ApplyDigraph(Prog.Script, "BA", r, std::vector<CharNum>{r}), std::nullopt);
}

TEST_F(DigraphTest, SuspendedByCtrlK) {
    // RawInput overrules the switches, which are untouched here.
    Prog.Script.Keyboard.RawInput = true;
    EXPECT_EQ(ApplyDigraph(Prog.Script, "NL", j, std::vector<CharNum>{i}), std::nullopt);
}

} // namespace
} // namespace wendra
