#include "mkdata/apertium.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace mkdata {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Lines of lt-print text for a chain of arcs from `from` through fresh states to `to`; each
// pair is (input symbol, output symbol).
std::string Chain(int from, int to, int& nextState, const std::vector<std::pair<std::string, std::string>>& arcs) {
    std::string out;
    int cur = from;
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        int next = i + 1 == arcs.size() ? to : nextState++;
        out += std::to_string(cur) + "\t" + std::to_string(next) + "\t" + arcs[i].first + "\t" + arcs[i].second +
               "\t0.000000\t\n";
        cur = next;
    }
    return out;
}

std::vector<std::string> Joined(const std::vector<TransducerPath>& paths) {
    std::vector<std::string> out;
    for (const auto& p : paths) out.push_back(p.Input + " -> " + p.Output);
    return out;
}

// State 1 is the final state of the first section.
std::string TinyTransducer() {
    int next = 100;
    std::string t;
    // hundo<n> : dog<n>
    t += Chain(0, 1, next, {{"h", "d"}, {"u", "o"}, {"n", "g"}, {"d", "@0@"}, {"o", "@0@"}, {"<n>", "<n>"}});
    // take# over : a multi-word entry with a blank.
    t += Chain(0, 1, next,
               {{"p", "t"},
                {"r", "a"},
                {"e", "k"},
                {"n", "e"},
                {"i", "#"},
                {"@0@", "@_SPACE_@"},
                {"@0@", "o"},
                {"@0@", "v"},
                {"@0@", "e"},
                {"@0@", "r"},
                {"<vblex>", "<vblex>"}});
    // A cycle: state 2 loops on itself (acronyms of any length).
    t += "0\t2\tA\tA\t0.000000\t\n2\t2\tA\tA\t0.000000\t\n2\t1\t<n>\t<n>\t0.000000\t\n";
    // A regular-expression entry.
    t += Chain(0, 1, next, {{"<re>", "<re>"}, {"x", "x"}});
    // A fan: the ten digits from state 0 to state 3 (numbers).
    for (char d = '0'; d <= '9'; ++d) t += std::string("0\t3\t") + d + "\t" + d + "\t0.000000\t\n";
    t += "3\t1\t<num>\t<num>\t0.000000\t\n";
    // Two identity arcs to one target are words, not a fan: "ba" and "bo" read the same.
    t += "0\t4\tb\tb\t0.000000\t\n4\t5\ta\ta\t0.000000\t\n4\t5\to\to\t0.000000\t\n5\t1\t<np>\t<np>\t0.000000\t\n";
    // A dead branch: no final state after "ka".
    t += Chain(0, 6, next, {{"k", "c"}, {"a", "a"}});
    t += "1\t0.000000\n";
    // A second section with its own numbering.
    t += "--\n";
    t += Chain(0, 1, next, {{"k", "c"}, {"a", "a"}, {"t", "t"}, {"o", "@0@"}, {"<n>", "<n>"}});
    t += "1\t0.000000\n";
    return t;
}

TEST(TransducerWalk, SkipsCyclesRegexAndFansAndDropsDeadStates) {
    TransducerWalkStats stats;
    auto paths = WalkTransducerText(TinyTransducer(), &stats);
    EXPECT_THAT(Joined(paths), UnorderedElementsAre("hundo<n> -> dog<n>", "preni<vblex> -> take# over<vblex>",
                                                    "ba<np> -> ba<np>", "bo<np> -> bo<np>", "kato<n> -> cat<n>"));
    EXPECT_EQ(stats.CycleArcs, 2u); // 0 -> 2 and the loop 2 -> 2
    EXPECT_EQ(stats.RegexArcs, 1u);
    EXPECT_EQ(stats.FanArcs, 10u);
    EXPECT_GE(stats.DeadStates, 2u); // the states of "ka" that lead nowhere
    EXPECT_EQ(stats.Paths, 5u);
    EXPECT_FALSE(stats.Truncated);
}

TEST(TransducerWalk, StopsAtThePathLimit) {
    TransducerWalkStats stats;
    auto paths = WalkTransducerText(TinyTransducer(), &stats, 2);
    EXPECT_EQ(paths.size(), 2u);
    EXPECT_TRUE(stats.Truncated);
}

TEST(TransducerWalk, GarbageLinesAreIgnored) {
    auto paths = WalkTransducerText("not a line\n0\t1\ta\n0\tx\ta\ta\t0\n0\t1\ta\tb\t0\t\n1\n");
    EXPECT_THAT(Joined(paths), ElementsAre("a -> b"));
    EXPECT_TRUE(WalkTransducerText("").empty());
}

TEST(TransducerWalk, LargeStateNumbersCostOnlyTheStatesUsed) {
    // A dump with state numbers near the limit reads like one with small ones, and quickly.
    TransducerWalkStats stats;
    auto paths = WalkTransducerText("0\t49999999\ta\tb\t0\n49999999\t7\tc\td\t0\n7\n", &stats);
    EXPECT_THAT(Joined(paths), ElementsAre("ac -> bd"));
    EXPECT_EQ(stats.States, 3u);
    // A number at the limit is not a state: the line is ignored.
    EXPECT_TRUE(WalkTransducerText("0\t50000000\ta\tb\t0\n50000000\n").empty());
}

TEST(ApertiumLemma, StripsTheFixedPartMarkAndReadsTags) {
    LemmaTags a = SplitLemma("take# over<vblex><sep>");
    EXPECT_EQ(a.Lemma, "take over");
    EXPECT_THAT(a.Tags, ElementsAre("vblex", "sep"));
    EXPECT_EQ(SplitLemma("interesar#<vblex>").Lemma, "interesar");
    EXPECT_EQ(SplitLemma("croisée# des chemins<n><f>").Lemma, "croisée des chemins");
}

TEST(ApertiumImport, AddsTranslationsWithClassesAndGenders) {
    std::vector<TransducerPath> paths = {
        {"chien<n><m>", "hundo<n>"},
        {"table<n><f>", "tablo<n>"},
        {"manger<vblex>", "manĝi<vbtr>"},
        {"Paris<np><loc><m>", "Parizo<np><loc>"},
        {"McKay<np><cog>", "McKay<np><cog>"}, // a name without an Esperanto form: no word
        {"Aalst<np><loc>", "Aalst<np><loc>"}, // ... a place: in the place names only
        {"Londres<np><loc>", "Londono<n>"},   // a place on one side only
        {"3D<adj>", "3D<adj>"},               // digits
        {"-<guio>", "-<guio>"},               // no letters
        {"chienne<n><f>", "hundo<n>"},
    };
    Lexicon lex;
    AddApertiumPaths({"FR", "fr-eo.autobil.bin", false}, paths, lex);
    const LanguageLexicon& fr = lex.Languages.at("FR");
    ASSERT_EQ(fr.Entries.size(), 5u);
    const LanguageEntry& hundo = fr.Entries[fr.EntryIndex.at("hundo")];
    ASSERT_EQ(hundo.Translations.size(), 2u);
    EXPECT_EQ(hundo.Translations[0].Word, "chien");
    EXPECT_EQ(hundo.Translations[0].GType, "M");
    EXPECT_EQ(hundo.Translations[0].Type, 0);
    EXPECT_EQ(hundo.Translations[1].GType, "F");
    const Translation& manger = fr.Entries[fr.EntryIndex.at("manĝi")].Translations[0];
    EXPECT_EQ(manger.Type, 40);
    EXPECT_EQ(manger.GType, "");
    auto esp = [&](const char* w) { return lex.Esperanto.at(lex.EsperantoIndex.at(w)); };
    EXPECT_EQ(esp("hundo").Type, 0);
    EXPECT_EQ(esp("hundo").SubType, 1);
    EXPECT_EQ(esp("manĝi").Type, 3);
    EXPECT_EQ(esp("manĝi").SubType, 2);
    EXPECT_EQ(esp("Parizo").SubType, 0);
    // Places go into the place names as well; other names do not.
    EXPECT_TRUE(esp("Parizo").Toponym);
    EXPECT_FALSE(lex.EsperantoIndex.count("McKay"));
    EXPECT_FALSE(lex.EsperantoIndex.count("Aalst"));
    ASSERT_EQ(lex.PlaceNames.size(), 2u);
    EXPECT_EQ(lex.PlaceNames[0].Esperanto, "Parizo");
    EXPECT_EQ(lex.PlaceNames[0].Name, "Paris");
    EXPECT_EQ(lex.PlaceNames[0].Code, "FR");
    EXPECT_EQ(lex.PlaceNames[1].Name, "Aalst");
    EXPECT_FALSE(fr.EntryIndex.count("McKay"));
    EXPECT_FALSE(fr.EntryIndex.count("Aalst"));
    EXPECT_FALSE(fr.EntryIndex.count("3D"));
}

TEST(ApertiumClasses, EsperantoPronouns) {
    struct Case {
        const char* Path;
        int SubType;
    };
    for (const Case& c : std::vector<Case>{{"mi<prn><ref><p1><mf><sg>", 0},
                                           {"si<prn><ref><p3><m><sg>", 4},
                                           {"mia<det><pos>", 3},
                                           {"tiu<det><dem>", 5},
                                           {"kiu<prn><itg>", 1},
                                           {"kiu<prn><rel>", 2},
                                           {"ĉiu<prn><tn>", 6}}) {
        WordClass w = EsperantoClassFromTags(SplitLemma(c.Path));
        EXPECT_EQ(w.Type, 7) << c.Path;
        EXPECT_EQ(w.SubType, c.SubType) << c.Path;
    }
    EXPECT_EQ(EsperantoClassFromTags(SplitLemma("la<det><def><sp>")).Type, 11);
    EXPECT_EQ(EsperantoClassFromTags(SplitLemma("unua<num><ord>")).SubType, 2);
}

TEST(ApertiumClasses, EnglishTypesFollowTheEntryFormTable) {
    struct Case {
        const char* Path;
        int Type;
    };
    for (const Case& c : std::vector<Case>{{"dog<n>", 10},
                                           {"London<np><loc>", 1},
                                           {"big<adj>", 30},
                                           {"quickly<adv>", 36},
                                           {"run<vblex>", 42},
                                           {"on<pr>", 60},
                                           {"the<det><def>", 62},
                                           {"third<num><ord>", 51}}) {
        EXPECT_EQ(NationalClassFromTags("EN", SplitLemma(c.Path)).Type, c.Type) << c.Path;
    }
    EXPECT_FALSE(NationalClassFromTags("EN", SplitLemma("and<cnjcoo>")).Type.has_value());
}

} // namespace
} // namespace mkdata
