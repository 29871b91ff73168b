/*
 * Checks, script by script, which keyboard map and accent table file name belongs to it, where an
 * empty name means that the script has no such file.
 */
#include "script/scripts.h"

#include <gtest/gtest.h>

#include <string>

namespace wendra {
namespace {

// The names are those of existing installations, so they are spelled out here.
TEST(ScriptFiles, EachScriptNamesItsKeyboardMapAndAccentTable) {
    struct Case {
        int Script;
        std::string KeyMap, AccentTable;
    } cases[] = {
        {kScriptCyrillic, "CYRILLIC.KMP", "CYRILLIC.DIA"},
        {kScriptIrish, "IRISHS.KMP", "IRISHS.DIA"},
        {kScriptGreek, "GREEKS.KMP", "GREEKS.DIA"},
        {kScriptLatin, "LATINS.KMP", "LATINS.DIA"},
        {kScriptRunic, "RUNIC.KMP", ""},
        {kScriptThai, "THAIS.KMP", ""},
        {kScriptLao, "LAOS.KMP", ""},
        {kScriptPhonetic, "PHONETIC.KMP", "PHONETIC.DIA"},
        {kScriptHebrew, "HEBREWS.KMP", ""},
        {kScriptArabic, "ARABICS.KMP", ""},
        {kScriptDevanagari, "NAGARI.KMP", ""},
        // Numbers outside the scripts have neither.
        {0, "", ""},
        {-1, "", ""},
        {kScriptCount + 1, "", ""},
    };
    // Only the rows above are checked, so a new script needs its own row. The row with
    // kScriptCount + 1 moves with the constant and stays just past the last script.
    for (const Case& c : cases) {
        EXPECT_EQ(KeyMapFileName(c.Script), c.KeyMap) << "script " << c.Script;
        EXPECT_EQ(AccentTableFileName(c.Script), c.AccentTable) << "script " << c.Script;
    }
}

} // namespace
} // namespace wendra
