/*
 * Checks the French and English inflection tables straight from their builders, without a
 * database. The caller passes the word, its type number and whatever an irregular-form record
 * would supply, and gets back a table kind and its lines. Regular forms are derived from the
 * spelling; irregular ones come from the record, with a question mark where it is absent. The kind
 * also selects the line descriptions, which count from 1.
 */
#include "entry/en_flexion_table.h"
#include "entry/fr_flexion_table.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

using Lines = std::vector<std::string>;

TEST(BuildFRTable, ArticlesAndPlurals) {
    struct Case {
        const char* Word;
        int Type;
        const char* GType;
        Lines Expected;
    };
    // The case of the gender letter matters: the lower-case rows take l', the upper-case M and F
    // rows "le" or "la". Plurals follow the ending: "jeu" and "bateau" add x, "clou" adds s, and
    // words in s, x or z stay as they are.
    const Case cases[] = {
        {"chat", 0, "M", {"le chat", "les chats"}},
        {"maison", 0, "F", {"la maison", "les maisons"}},
        {"arbre", 0, "m", {"l'arbre", "les arbres"}},
        {"heure", 0, "f", {"l'heure", "les heures"}},
        {"jeu", 0, "M", {"le jeu", "les jeux"}},
        {"bateau", 0, "M", {"le bateau", "les bateaux"}},
        {"clou", 0, "M", {"le clou", "les clous"}},
        {"prix", 0, "M", {"le prix", "les prix"}},
        {"bras", 0, "M", {"le bras", "les bras"}},
        {"nez", 0, "M", {"le nez", "les nez"}},
        // Either gender: one of both articles, never the plural one on the singular line.
        {"enfant", 0, "X", {"le/la enfant", "les enfants"}},
        {"gens", 0, "P", {"les gens", "les gens"}},
        {"manger", 40, "", {"manger"}},
        {"grand", 30, "", {"grand"}},
    };
    for (const Case& c : cases) {
        InflectionTable t = BuildFRTable(c.Word, c.Type, c.GType, std::nullopt);
        EXPECT_EQ(t.Lines, c.Expected) << c.Word;
        // The expected kind follows from the number of lines, so a new row must list two lines for
        // a noun and one for a word alone.
        EXPECT_EQ(t.Kind, c.Expected.size() == 2 ? kFRSingularPlural : kFRWordOnly) << c.Word;
    }
    EXPECT_EQ(BuildFRTable("cheval", 9, "M", "chevaux").Lines, (Lines{"le cheval", "les chevaux"}));
    // The word starts with a character number rather than a vowel, and the lower-case m still
    // gives it l'.
    EXPECT_EQ(BuildFRTable("#00339il", 9, "m", "yeux").Lines, (Lines{"l'#00339il", "les yeux"}));
    EXPECT_EQ(BuildFRTable("cheval", 9, "M", std::nullopt).Lines, (Lines{"le cheval", "les ?"}));
    EXPECT_EQ(FRLineDescription(kFRSingularPlural, 2), "plural");
    EXPECT_EQ(FRLineDescription(kFRWordOnly, 1), "");
}

TEST(BuildENTable, NounsAndGenitives) {
    struct Case {
        const char* Word;
        int Type;
        Lines Expected;
    };
    // The type sets the layout: 0 gives singular and plural, 10 adds the genitives, 1 and 13 give
    // the word and its genitive, 36 the word alone. For spelling, y changes only after a consonant
    // ("city", "day"), o takes es after a consonant ("hero", "radio"), and "month" takes a plain s
    // although "church" takes es.
    const Case cases[] = {
        {"city", 0, {"city", "cities"}},
        {"day", 0, {"day", "days"}},
        {"box", 0, {"box", "boxes"}},
        {"church", 0, {"church", "churches"}},
        {"month", 0, {"month", "months"}},
        {"hero", 0, {"hero", "heroes"}},
        {"radio", 0, {"radio", "radios"}},
        {"dog", 10, {"dog", "dogs", "", "dog's", "dogs'"}},
        {"boss", 10, {"boss", "bosses", "", "boss'", "bosses'"}},
        {"John", 1, {"John", "John's"}},
        {"trousers", 13, {"trousers", "trousers'"}},
        {"quickly", 36, {"quickly"}},
    };
    for (const Case& c : cases) EXPECT_EQ(BuildENTable(c.Word, c.Type, {}).Lines, c.Expected) << c.Word;

    ENRecords children;
    children.Meervoud = "children";
    // Types 19 and 9 both take the plural from the record, but only 19 adds genitives. "children"
    // does not end in s and so gets 's rather than a bare apostrophe.
    EXPECT_EQ(BuildENTable("child", 19, children).Lines, (Lines{"child", "children", "", "child's", "children's"}));
    EXPECT_EQ(BuildENTable("child", 9, children).Lines, (Lines{"child", "children"}));
    ENRecords brothers;
    brothers.Meervoud = "brothers, brethren (archaic)";
    // Alternatives separated by a comma each get their own genitive, placed before a remark in
    // parentheses.
    EXPECT_EQ(BuildENTable("brother", 19, brothers).Lines[4], "brothers', brethren's (archaic)");
    ENRecords remark;
    remark.Meervoud = "fish [or fishes]";
    // A remark in square brackets is left out before the genitive is formed.
    EXPECT_EQ(BuildENTable("fish", 19, remark).Lines[4], "fish's");
    EXPECT_EQ(BuildENTable("child", 9, {}).Lines[1], "?");
}

TEST(BuildENTable, RegularVerbsAreSpelledAsEnglishSpellsThem) {
    InflectionTable walk = BuildENTable("walk", 43, {});
    EXPECT_EQ(walk.Kind, kENRegularVerb);
    EXPECT_EQ(walk.Lines,
              (Lines{"to walk", "walking", "walked", "", "I walk", "you walk, thou walkest (archaic)",
                     "he walks, he walketh (archaic)", "we walk", "you walk", "they walk", "", "I walked",
                     "you walked, thou walkedst (archaic)", "he walked", "we walked", "you walked", "they walked"}));
    struct Case {
        const char *Word, *Ing, *Ed, *S, *Est, *Eth;
    };
    // These are spelling rules only, so "make" gives "maked". A final consonant doubles in "stop"
    // and "quit" but not in "visit" or "fix", and the s form never doubles. "die" turns ie into y
    // before ing only, and "agree" keeps both its letters e.
    const Case cases[] = {
        {"make", "making", "maked", "makes", "makest", "maketh"},
        {"love", "loving", "loved", "loves", "lovest", "loveth"},
        {"stop", "stopping", "stopped", "stops", "stoppest", "stoppeth"},
        {"carry", "carrying", "carried", "carries", "carriest", "carrieth"},
        {"play", "playing", "played", "plays", "playest", "playeth"},
        {"watch", "watching", "watched", "watches", "watchest", "watcheth"},
        {"visit", "visiting", "visited", "visits", "visitest", "visiteth"},
        {"agree", "agreeing", "agreed", "agrees", "agreest", "agreeth"},
        {"die", "dying", "died", "dies", "diest", "dieth"},
        {"quit", "quitting", "quitted", "quits", "quittest", "quitteth"},
        {"fix", "fixing", "fixed", "fixes", "fixest", "fixeth"},
    };
    for (const Case& c : cases) {
        ENRegularVerb e = EnglishRegularVerb(c.Word);
        EXPECT_EQ(e.Ing, c.Ing) << c.Word;
        EXPECT_EQ(e.Ed, c.Ed) << c.Word;
        EXPECT_EQ(e.S, c.S) << c.Word;
        EXPECT_EQ(e.Est, c.Est) << c.Word;
        EXPECT_EQ(e.Eth, c.Eth) << c.Word;
        EXPECT_EQ(e.Edst, std::string(c.Ed) + "st") << c.Word;
    }
    // Every verb class the entry form opens gets a table.
    for (int type : {40, 41, 42, 43, 44, 45}) EXPECT_EQ(BuildENTable("walk", type, {}).Kind, kENRegularVerb) << type;
}

TEST(BuildENTable, IrregularVerbsAndBe) {
    ENRecords r;
    r.Verb = ENIrregularVerb{"go",    "goest", "goes", "goeth", "went [\\Pwent\\L]", "wentest", "went [\\Pwent\\L]",
                             "going", "gone"};
    InflectionTable go = BuildENTable("go", 46, r);
    EXPECT_EQ(go.Kind, kENIrregularVerb);
    // The bracketed part of the past form stays on the "I" and "you" lines and is dropped from "he
    // went" onwards.
    EXPECT_EQ(go.Lines,
              (Lines{"to go", "going", "gone", "", "I go", "you go, thou goest (archaic)",
                     "he goes, he goeth (archaic)", "we go", "you go", "they go", "", "I went [\\Pwent\\L]",
                     "you went [\\Pwent\\L], thou wentest (archaic)", "he went", "we went", "you went", "they went"}));
    InflectionTable missing = BuildENTable("go", 46, {});
    EXPECT_EQ(missing.Lines[1], "?");
    EXPECT_EQ(missing.Lines[4], "I ?");
    // "be" is recognised by the word itself: type 41 makes "walk" a regular verb, yet gives "be"
    // its own table. No record is needed, which is why ENTableOf names no keyed table for it.
    for (int type : {41, 46}) {
        InflectionTable be = BuildENTable("be", type, {});
        EXPECT_EQ(be.Kind, kENBe);
        ASSERT_EQ(be.Lines.size(), 17u);
        EXPECT_EQ(be.Lines[4], "I am [\\P&m\\L]");
        EXPECT_EQ(be.Lines[12], "you were [\\Pw3:+\\L], thou wert [\\Pw3:t\\L] (archaic)");
    }
    EXPECT_EQ(ENTableOf(46, "be"), ENKeyedTable::None);
    EXPECT_EQ(ENLineDescription(kENBe, 13), "second person singular, past tense");
    EXPECT_EQ(ENLineDescription(kENCaseNumber, 4), "genitive, singular");
    EXPECT_EQ(ENLineDescription(kENRegularVerb, 11), "");
}

} // namespace
} // namespace wendra
