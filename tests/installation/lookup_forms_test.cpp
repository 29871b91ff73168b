// wendra lookup --forms on the installation beside the program: the tables of the Esperanto
// headword and of its Dutch, French and English translations, with the irregular forms that
// the installation holds.

#include "app/lookup_command.h"
#include "platform/environment.h"

#include "support/json_schema.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace wendra {
namespace {

using ::testing::HasSubstr;

// Run fills out, and Table then cuts a single table from that text, so a test can look up many
// words at once and check each table separately.
class LookupForms : public ::testing::Test {
protected:
    LookupForms() {
        env.Vars["WDR"] = WENDRA_BIN_DIR;
        env.Vars["LANG"] = "C";
    }
    // The printed lines of the table of `word` (language `code`) in the output.
    std::vector<std::string> Table(const std::string& code, const std::string& word) const {
        // An absent table gives an empty list, which fails the comparisons in the tests instead of
        // stopping them here.
        std::vector<std::string> lines;
        // The heading is matched with its language code and line end, so a word that two languages
        // share still leads to the right table.
        const std::string head = "  " + word + " (" + code + ")\n";
        std::size_t at = out.find(head);
        if (at == std::string::npos) return lines;
        at += head.size();
        // Table lines are indented by four spaces and headings by two, so the next heading ends
        // the loop, as does the end of the output.
        while (at < out.size() && out.compare(at, 4, "    ") == 0) {
            std::size_t end = out.find('\n', at);
            // The indent is dropped: for "    huizen" the line end lies 10 characters after at,
            // and 10 - 4 leaves the 6 letters of the word.
            lines.push_back(out.substr(at + 4, end - at - 4));
            at = end + 1;
        }
        return lines;
    }
    // A second call replaces the output of the first, so Table sees only the words of the latest
    // run.
    int Run(std::vector<std::string> args) {
        out.clear();
        err.clear();
        const int status = RunLookupCommand(args, env, out, err);
        json.AddIfJson(args, out);
        return status;
    }
    MapEnvironment env;
    std::string out, err;
    test::SchemaCheckedOutputs json{"lookup.schema.json"};
};

using Lines = std::vector<std::string>;

TEST_F(LookupForms, DutchWordsOfEveryClass) {
    ASSERT_EQ(Run({"--forms", "ES", "NL", "domo", "libro", "reĝo", "infano", "labori", "vivi", "piediri", "esti",
                   "sin lavi", "telefoni"}),
              0)
        << err;
    // Noun tables run singular, plural, diminutive, plural of the diminutive. Variants of one form
    // share a line, as with "kindertjes, kindjes" below.
    EXPECT_EQ(Table("NL", "huis"), (Lines{"huis", "huizen", "huisje", "huisjes"}));
    EXPECT_EQ(Table("NL", "boek"), (Lines{"boek", "boeken", "boekje", "boekjes"}));
    EXPECT_EQ(Table("NL", "koning"), (Lines{"koning", "koningen", "koningetje", "koningetjes"}));
    EXPECT_EQ(Table("NL", "kind"), (Lines{"kind", "kinderen", "kindje", "kindertjes, kindjes"}));
    Lines werken = Table("NL", "werken");
    // This must be an ASSERT, since the lines below index up to 13 and a shorter table would be
    // read past its end.
    ASSERT_EQ(werken.size(), 19u);
    EXPECT_EQ(werken[3], "hebben gewerkt");
    EXPECT_EQ(werken[13], "ik werkte");
    EXPECT_THAT(Table("NL", "leven"), ::testing::Contains("ik leefde"));
    EXPECT_THAT(Table("NL", "lopen"), ::testing::Contains("(hebben/zijn) gelopen"));
    EXPECT_THAT(Table("NL", "lopen"), ::testing::Contains("ik liep"));
    EXPECT_THAT(Table("NL", "zijn"), ::testing::Contains("jij bent, gij zijt"));
    EXPECT_THAT(Table("NL", "zich wassen"), ::testing::Contains("ik was me"));
    // A separable verb is split in the present, "bel op", while its participle takes ge between
    // the parts, "opgebeld".
    EXPECT_THAT(Table("NL", "opbellen"), ::testing::Contains("ik bel op"));
    EXPECT_THAT(Table("NL", "opbellen"), ::testing::Contains("hebben opgebeld"));
    // The Esperanto headword's own table comes first.
    EXPECT_EQ(Table("ES", "domo"), (Lines{"domo", "domon", "domoj", "domojn"}));
    // A missing domo heading would give npos, the largest value, and fail here. A missing huis
    // heading would pass, but the huis table checked above already rules that out.
    EXPECT_LT(out.find("  domo (ES)"), out.find("  huis (NL)"));
}

TEST_F(LookupForms, EnglishAndFrenchIrregularForms) {
    ASSERT_EQ(Run({"--forms", "ES", "EN", "iri", "esti", "infano", "hundo"}), 0) << err;
    EXPECT_THAT(Table("EN", "go"), ::testing::Contains("I went"));
    EXPECT_THAT(Table("EN", "go"), ::testing::Contains("gone"));
    EXPECT_THAT(Table("EN", "be"), ::testing::Contains("I am [æm]"));
    // The apostrophe of the program's character set is printed as U+2019.
    EXPECT_EQ(Table("EN", "child"), (Lines{"child", "children", "child’s", "children’s"}));
    EXPECT_EQ(Table("EN", "dog"), (Lines{"dog", "dogs", "dog’s", "dogs’"}));
    ASSERT_EQ(Run({"--forms", "ES", "FR", "ĉevalo", "okulo", "laboro", "kato"}), 0) << err;
    // French lines carry the article, so they also check the gender and the elision: le cheval,
    // but l’œil before a vowel.
    EXPECT_EQ(Table("FR", "cheval"), (Lines{"le cheval", "les chevaux"}));
    EXPECT_EQ(Table("FR", "œil"), (Lines{"l’œil", "les yeux"}));
    EXPECT_EQ(Table("FR", "travail"), (Lines{"le travail", "les travaux"}));
}

TEST_F(LookupForms, JsonCarriesTheTables) {
    ASSERT_EQ(Run({"--json", "--forms", "ES", "EN", "hundo"}), 0) << err;
    EXPECT_THAT(out, HasSubstr(R"("forms": [{"word": "hundo", "language": "ES", "lines": ["hundo", "hundon", "", )"));
    // JSON keeps the empty line between groups of forms as "", giving five entries for dog where
    // the printed table above has four lines.
    EXPECT_THAT(
        out,
        HasSubstr(
            "{\"word\": \"dog\", \"language\": \"EN\", \"lines\": [\"dog\", \"dogs\", \"\", \"dog’s\", \"dogs’\"]}"));
    // Without --forms the output has no tables.
    ASSERT_EQ(Run({"--json", "ES", "EN", "hundo"}), 0);
    EXPECT_THAT(out, ::testing::Not(HasSubstr("forms")));
    ASSERT_EQ(Run({"ES", "EN", "hundo"}), 0);
    // Table headings and lines begin with at least two spaces, so finding no double space anywhere
    // shows that no table was printed.
    EXPECT_EQ(out.find("  "), std::string::npos);
}

} // namespace
} // namespace wendra
