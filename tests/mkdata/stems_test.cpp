#include "mkdata/stems.h"

#include "mkdata/apertium.h"
#include "mkdata/hunspell_forms.h"
#include "mkdata/steps.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace mkdata {
namespace {

TEST(FormTable, KeepsTheFormsOfTheDictionarysLemmasNounFirst) {
    const std::set<std::string> words = {"casa", "casar", "house", "go", "do"};
    FormTable table(words);
    table.Add("casas", "casar<vblex><pri><p2><sg>");
    table.Add("casas", "casa<n><f><pl>");
    table.Add("casa", "casa<n><f><sg>"); // the lemma itself
    table.Add("houses", "house<n><pl>");
    table.Add("houses", "house<vblex><pri><p3><sg>"); // the same lemma once
    table.Add("went", "go<vblex><past>");
    table.Add("gone", "begone<vblex><pp>");        // a lemma the dictionary lacks
    table.Add("don't", "do<vbdo><pres>+not<adv>"); // joined
    table.Add("took over", "take# over<vblex><past>");
    table.Add("house-", "house<n><cmp>"); // a part of a compound
    EXPECT_EQ(table.Text(), "casas\tcasa\tcasar\nhouses\thouse\nwent\tgo\n");
    EXPECT_EQ(table.Forms(), 3u);
}

TEST(FormTable, TheWalkOfAnAnalyserKeepsTheFormsThatShareAnEnding) {
    // Six letters lead to one state, which writes the lemma's ending: c-a-s-a-s with its noun
    // tags, and five words of one letter that the walk of a bilingual dictionary leaves out.
    std::string text;
    const char* letters[] = {"b", "d", "f", "g", "h", "k"};
    for (const char* l : letters) text += std::string("0\t1\t") + l + "\t" + l + "\t0.000000\n";
    text += "1\t2\ta\ta\t0.000000\n2\t3\ts\t@0@\t0.000000\n3\t4\t@0@\t<n>\t0.000000\n4\t0.000000\n";
    std::set<std::string> words = {"ba", "ha"};
    FormTable table(words);
    WalkTransducerPaths(text, [&](const std::string& in, const std::string& out) { table.Add(in, out); });
    EXPECT_EQ(table.Text(), "bas\tba\nhas\tha\n");
}

TEST(HunspellSubset, KeepsTheEntriesOfTheDictionarysWordsAndCountsThem) {
    const std::string dic = "5\nHaus/DP\nHund/AB\tpo:noun\nKatze/N\nand\\/or/X\nMaus\n";
    EXPECT_EQ(HunspellSubset(dic, {"Haus", "Hund", "and/or"}), "3\nHaus/DP\nHund/AB\tpo:noun\nand\\/or/X\n");
    EXPECT_EQ(HunspellSubset(dic, {}), "0\n");
    EXPECT_EQ(HunspellSubset("", {"Haus"}), "0\n");
    // Line ends of DOS files are no part of the word.
    EXPECT_EQ(HunspellSubset("1\r\nMaus\r\n", {"Maus"}), "1\nMaus\n");
}

TEST(HunspellSubset, AnAffixFileIsPutIntoUtf8) {
    EXPECT_EQ(AffixEncoding("# comment\nSET ISO8859-7\nTRY abc\n"), "ISO8859-7");
    EXPECT_EQ(AffixEncoding("TRY abc\n"), "UTF-8");
    // σ ύ in ISO 8859-7.
    const std::string greek = "SET ISO8859-7\nTRY \xF3\xFD\n";
    EXPECT_EQ(AffixInUtf8(greek, AffixEncoding(greek)), "SET UTF-8\nTRY \xCF\x83\xCF\x8D\n");
    EXPECT_EQ(AffixInUtf8("TRY a\n", "UTF-8"), "SET UTF-8\nTRY a\n");
    EXPECT_EQ(ToUtf8("K\xE4se", "ISO8859-1"), "K\xC3\xA4se");
    EXPECT_THROW(ToUtf8("abc", "NO-SUCH-ENCODING"), MkdataError);
    EXPECT_THROW(ToUtf8("\xC3", "UTF-16"), MkdataError);
}

TEST(HunspellSubset, OnlyTheInstalledDictionariesAreFound) {
    EXPECT_TRUE(InstalledHunspellDicts("/nonexistent/").empty());
}

TEST(HunspellForms, TheFlagsOfAnEntryMakeItsForms) {
    // Suffixes with conditions and a strip, a twofold suffix; prefixes make other words, not
    // forms.
    const std::string aff = "SET UTF-8\n"
                            "SFX A Y 2\nSFX A 0 e [^e]\nSFX A 0 n e\n"
                            "SFX B N 1\nSFX B s zen/C s\n"
                            "SFX C N 1\nSFX C 0 de .\n"
                            "PFX G Y 1\nPFX G 0 ge .\n";
    const AffixRules rules = ReadAffixRules(aff);
    EXPECT_THAT(AffixedForms(rules, "Hund/AG"), ::testing::UnorderedElementsAre("Hunde"));
    EXPECT_THAT(AffixedForms(rules, "Katze/A"), ::testing::UnorderedElementsAre("Katzen"));
    EXPECT_THAT(AffixedForms(rules, "huis/B"), ::testing::UnorderedElementsAre("huizen", "huizende"));
    EXPECT_TRUE(AffixedForms(rules, "boom").empty());
    EXPECT_TRUE(AffixedForms(rules, "boom/Q").empty()); // a flag without rules

    EXPECT_TRUE(MeetsCondition(U"huis", U"s", false));
    EXPECT_TRUE(MeetsCondition(U"huis", U"[^e]", false));
    EXPECT_FALSE(MeetsCondition(U"Katze", U"[^e]", false));
    EXPECT_TRUE(MeetsCondition(U"Katze", U"[ae]", false));
    EXPECT_TRUE(MeetsCondition(U"boom", U"b.", true));
    EXPECT_FALSE(MeetsCondition(U"om", U"..o", false));
    EXPECT_FALSE(MeetsCondition(U"om", U"[o", false));

    EXPECT_EQ(SplitFlags("ZfC1", AffixRules::FlagKind::Long), (std::vector<std::string>{"Zf", "C1"}));
    EXPECT_EQ(SplitFlags("12,7", AffixRules::FlagKind::Number), (std::vector<std::string>{"12", "7"}));
    EXPECT_EQ(SplitFlags("Aä", AffixRules::FlagKind::Char), (std::vector<std::string>{"A", "ä"}));
}

TEST(HunspellForms, KeepsTheFormsThatHunspellLeadsToTheWord) {
    const std::string dir = (std::filesystem::temp_directory_path() / "wendra-hunspell-forms").string();
    std::filesystem::create_directories(dir);
    // The entry without flags has no forms, the prefix makes none,
    // and a form with a hyphen last is a part of a compound.
    std::ofstream(dir + "/t.aff") << "SET UTF-8\nSFX A Y 1\nSFX A 0 e .\nPFX G Y 1\nPFX G 0 un .\n"
                                     "SFX B Y 1\nSFX B 0 - .\n";
    std::ofstream(dir + "/t.dic") << "3\nHund/A\nKatze\nStaub/B\n";
    EXPECT_THAT(HunspellForms(dir + "/t.aff", dir + "/t.dic"),
                ::testing::ElementsAre(std::pair<std::string, std::string>{"Hunde", "Hund"}));
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace mkdata
