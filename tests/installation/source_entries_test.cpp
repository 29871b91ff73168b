// Entries of the built installation that must say what their sources say, looked up both ways
// through the command-line lookup.

#include "app/lookup_command.h"

#include "platform/environment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace wendra {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

std::string Lookup(const std::vector<std::string>& args) {
    MapEnvironment env;
    env.Vars["WDR"] = WENDRA_BIN_DIR;
    env.Vars["LANG"] = "C";
    std::string out, err;
    RunLookupCommand(args, env, out, err);
    return out;
}

// The ";"-separated words of a result line, framed by "; " so that a whole word can be sought.
std::string Words(const std::string& line) {
    std::size_t tab = line.find('\t');
    std::string words = tab == std::string::npos ? line : line.substr(tab + 1);
    while (!words.empty() && words.back() == '\n') words.pop_back();
    return "; " + words + "; ";
}

// A feminine word pairs with the Esperanto -ino word, never with the base word.
TEST(SourceEntries, FeminineWordsPairWithTheInoWord) {
    struct Case {
        std::string Code, Base, Masculine, Feminine, FeminineWord;
    } cases[] = {
        {"EN", "patro", "father", "patrino", "mother"}, {"EN", "reĝo", "king", "reĝino", "queen"},
        {"EN", "filo", "son", "filino", "daughter"},    {"EN", "knabo", "boy", "knabino", "girl"},
        {"FR", "viro", "homme", "virino", "femme"},     {"FR", "reĝo", "roi", "reĝino", "reine"},
        {"FR", "patro", "père", "patrino", "mère"},     {"FR", "edzo", "époux", "edzino", "épouse"},
        {"SP", "viro", "varón", "virino", "mujer"},     {"SP", "patro", "padre", "patrino", "madre"},
        {"CA", "dio", "déu", "diino", "deesa"},         {"CA", "edzo", "marit", "edzino", "muller"},
    };
    for (const Case& c : cases) {
        std::string base = Words(Lookup({"ES", c.Code, c.Base}));
        EXPECT_THAT(base, HasSubstr("; " + c.Masculine + "; ")) << c.Code << " " << c.Base;
        EXPECT_THAT(base, Not(HasSubstr("; " + c.FeminineWord + "; "))) << c.Code << " " << c.Base;
        EXPECT_THAT(Words(Lookup({"ES", c.Code, c.Feminine})), HasSubstr("; " + c.FeminineWord + "; "))
            << c.Code << " " << c.Feminine;
        EXPECT_THAT(Lookup({c.Code, "ES", c.FeminineWord}), HasSubstr(c.Feminine + "\t")) << c.Code;
        EXPECT_THAT(Lookup({c.Code, "ES", c.FeminineWord}), Not(HasSubstr(c.Base + "\t"))) << c.Code;
    }
}

// The personal pronouns, from the pairs' internal lemma and their generators; no internal
// lemma is a word.
TEST(SourceEntries, PersonalPronounsAndNoInternalLemmas) {
    struct Case {
        std::string Code, Pronoun, Word;
    } cases[] = {
        {"EN", "mi", "I"},     {"EN", "li", "he"},   {"EN", "ŝi", "she"},       {"EN", "ni", "we"},
        {"EN", "ili", "they"}, {"FR", "mi", "je"},   {"FR", "vi", "vous"},      {"FR", "li", "il"},
        {"FR", "ŝi", "elle"},  {"FR", "ni", "nous"}, {"FR", "ili", "ils"},      {"FR", "oni", "on"},
        {"SP", "mi", "yo"},    {"SP", "li", "él"},   {"SP", "ŝi", "ella"},      {"SP", "ni", "nosotros"},
        {"CA", "mi", "jo"},    {"CA", "li", "ell"},  {"CA", "ni", "nosaltres"},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(Words(Lookup({"ES", c.Code, c.Pronoun})), HasSubstr("; " + c.Word + "; "))
            << c.Code << " " << c.Pronoun;
        EXPECT_THAT(Lookup({c.Code, "ES", c.Word}), HasSubstr(c.Pronoun + "\t")) << c.Code << " " << c.Word;
    }
    EXPECT_THAT(Words(Lookup({"ES", "SP", "mi"})), Not(HasSubstr("; mi; ")));
    EXPECT_THAT(Words(Lookup({"ES", "FR", "lesivo"})), HasSubstr("; eau de javel; "));
    for (const char* code : {"EN", "FR", "SP", "CA"}) {
        EXPECT_EQ(Lookup({code, "ES", "prpers"}), "") << code;
        EXPECT_EQ(Lookup({"ES", code, "prpers"}), "") << code;
    }
    EXPECT_EQ(Lookup({"FR", "ES", "convoi_ens"}), "");
    EXPECT_EQ(Lookup({"SP", "ES", "a_de"}), "");
}

// German from FreeDict: the words, not the example sentences, pronunciations or tags.
TEST(SourceEntries, GermanWordsWithoutFreeDictDebris) {
    for (const char* eo : {"respondo", "eble", "bloki", "centimetro", "aborto", "julie"}) {
        std::string line = Lookup({"ES", "DU", eo});
        EXPECT_THAT(line, Not(HasSubstr("/"))) << eo;
        EXPECT_THAT(line, Not(HasSubstr("<"))) << eo;
        EXPECT_THAT(line, Not(HasSubstr("\""))) << eo;
        EXPECT_THAT(line, Not(HasSubstr(". "))) << eo;
    }
    EXPECT_THAT(Words(Lookup({"ES", "DU", "centimetro"})), HasSubstr("; Zentimeter; "));
    EXPECT_THAT(Words(Lookup({"ES", "DU", "respondo"})), HasSubstr("; Antwort; "));
}

// Dutch words that FreeDict writes with the ligature ĳ are stored with the letters ij, and
// found typed either way.
TEST(SourceEntries, DutchIjAsTwoLetters) {
    struct Case {
        std::string Typed, Esperanto;
    } cases[] = {{"ijsvogel", "alcedo"},
                 {"ĳsvogel", "alcedo"},
                 {"vijver", "lageto"},
                 {"vĳver", "lageto"},
                 {"makkelijk", "facila"}};
    for (const Case& c : cases) EXPECT_THAT(Lookup({"NL", "ES", c.Typed}), HasSubstr(c.Esperanto + "\t")) << c.Typed;
    EXPECT_THAT(Lookup({"ES", "NL", "alcedo"}), HasSubstr("ijsvogel"));
    EXPECT_THAT(Lookup({"ES", "NL", "alcedo"}), Not(HasSubstr("ĳ")));
}

// Curated Japanese words are found as people type them, in Hepburn without macrons, as the
// derived ones are.
TEST(SourceEntries, CuratedJapaneseWordsInHepburn) {
    struct Case {
        std::string Typed, Esperanto, Stored;
    } cases[] = {{"tomodachi", "amiko", "tomodati"}, {"tsuki", "luno", "tuki"},      {"jikan", "horo", "zikan"},
                 {"gakko", "lernejo", "gakkō"},      {"gakkou", "lernejo", "gakkō"}, {"shinbun", "gazeto", "sinbun"}};
    for (const Case& c : cases) EXPECT_THAT(Lookup({"JA", "ES", c.Typed}), HasSubstr(c.Esperanto + "\t")) << c.Typed;
}

// Names that Apertium copies unchanged are no Esperanto headwords; names with an Esperanto
// form are.
TEST(SourceEntries, NamesApartFromWords) {
    for (const char* code : {"SP", "CA"}) {
        EXPECT_EQ(Lookup({"ES", code, "Seto"}), "") << code;
        EXPECT_EQ(Lookup({"ES", code, "Ammar"}), "") << code;
    }
    EXPECT_THAT(Words(Lookup({"ES", "SP", "Parizo"})), HasSubstr("; París; "));
    EXPECT_THAT(Lookup({"SP", "ES", "Madrid"}), HasSubstr("Madrido\t"));
    EXPECT_THAT(Words(Lookup({"ES", "EN", "Seto"})), HasSubstr("; Seth; "));
}

// A derived Russian translation of an Esperanto verb is a verb.
TEST(SourceEntries, RussianVerbsAreVerbs) {
    EXPECT_EQ(Lookup({"ES", "RU", "konsterniĝi"}), "");
    EXPECT_EQ(Lookup({"ES", "RU", "bombi"}), "");
    EXPECT_THAT(Words(Lookup({"ES", "RU", "ami"})), HasSubstr("; любить; "));
}

// The remarks reach the command line: the provenance of a derived word, the note of a
// curated one.
TEST(SourceEntries, RemarksAfterEachTranslation) {
    EXPECT_EQ(Lookup({"--remarks", "ES", "DU", "tulipo"}), "tulipo\tTulpe (via English)\n");
    EXPECT_EQ(Lookup({"ES", "DU", "tulipo"}), "tulipo\tTulpe\n");
    EXPECT_EQ(Lookup({"--remarks", "ES", "DU", "horo"}), "horo\tStunde; Uhr (bei Uhrzeiten)\n");
    EXPECT_EQ(Lookup({"--remarks", "ES", "FR", "hundo"}), "hundo\tchien\n");
}

} // namespace
} // namespace wendra
