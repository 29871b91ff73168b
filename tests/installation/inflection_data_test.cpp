// The irregular forms that mkdata took from the Apertium analysers, as the inflection forms
// read them from the installation beside the program, checked against Apertium itself: the
// English generator makes the same forms from the lemma, and the French analyser reads the
// stored plural back as the plural of the noun.

#include "platform/database.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace wendra {
namespace {

const std::string kBin = std::string(WENDRA_BIN_DIR) + "/";
const std::string kApertium = "/usr/share/apertium/";

// What lt-proc makes of one line of input (the arguments are fixed strings of this test).
std::string LtProc(const std::string& options, const std::string& bin, const std::string& input) {
    const std::string command = "printf '%s\\n' '" + input + "' | lt-proc " + options + " '" + bin + "'";
    std::FILE* p = popen(command.c_str(), "r");
    if (!p) return "";
    std::string out;
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

// What the generator makes of each analysis, in one run.
std::vector<std::string> Generate(const std::string& bin, const std::vector<std::string>& analyses) {
    test::TempDir dir;
    std::string input;
    for (const std::string& a : analyses) input += "^" + a + "$\n";
    const std::string in = dir.Write("in.txt", input), out = dir.File("out.txt");
    const std::string command = "lt-proc -g '" + bin + "' '" + in + "' '" + out + "'";
    if (std::system(command.c_str()) != 0) return {};
    std::istringstream lines(test::ReadFile(out));
    std::vector<std::string> forms;
    for (std::string line; std::getline(lines, line);) forms.push_back(line);
    return forms;
}

struct Translation {
    std::optional<int> Type;
    std::string GType;
    std::optional<int> KeyNo;
};

// The first translation row of `word` that has a KeyNo (or the first row when none has).
std::optional<Translation> Row(Database& db, const std::string& table, const std::string& word) {
    Table t = db.OpenTable(table, true);
    t.SetIndex("XEntry");
    t.Seek("=", FieldValue(word));
    std::optional<Translation> first;
    for (; !t.NoMatch() && !t.Eof() && t.Field("XEntry").Text() == word; t.MoveNext()) {
        Translation r;
        if (!t.Field("Type").IsNull()) r.Type = static_cast<int>(t.Field("Type").AsLong());
        r.GType = t.Field("GType").AsText();
        if (!t.Field("KeyNo").IsNull()) r.KeyNo = static_cast<int>(t.Field("KeyNo").AsLong());
        if (r.KeyNo) return r;
        if (!first) first = r;
    }
    return first;
}

std::string Field(Database& db, const std::string& table, int key, const std::string& field) {
    Table t = db.OpenTable(table, true);
    t.SetIndex("PrimaryKey");
    t.Seek("=", FieldValue(key));
    return t.NoMatch() ? "(no row)" : t.Field(field).AsText();
}

class InflectionData : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kApertium + "apertium-eo-en/eo-en.autogen.bin") ||
            !std::filesystem::exists(kApertium + "apertium-eo-fr/fr-eo.automorf.bin"))
            GTEST_SKIP() << "Apertium is not installed";
    }
};

TEST_F(InflectionData, EnglishIrregularFormsAreTheGeneratorsForms) {
    Database db = Database::Open(kBin + "English.MDB", false, true);
    const std::string generator = kApertium + "apertium-eo-en/eo-en.autogen.bin";
    struct Verb {
        const char *Word, *Past, *Participle;
    };
    for (const Verb& v : {Verb{"go", "went", "gone"}, Verb{"see", "saw", "seen"}, Verb{"take", "took", "taken"},
                          Verb{"make", "made", "made"}}) {
        std::optional<Translation> t = Row(db, "English", v.Word);
        ASSERT_TRUE(t && t->KeyNo) << v.Word;
        EXPECT_EQ(t->Type, 46) << v.Word;
        const std::string past = Field(db, "IrregVerbs", *t->KeyNo, "SingPast");
        const std::string participle = Field(db, "IrregVerbs", *t->KeyNo, "PastPart");
        EXPECT_EQ(past, v.Past);
        EXPECT_EQ(participle, v.Participle);
        EXPECT_EQ(LtProc("-g", generator, std::string("^") + v.Word + "<vblex><past>$"), past) << v.Word;
        EXPECT_EQ(LtProc("-g", generator, std::string("^") + v.Word + "<vblex><pp>$"), participle) << v.Word;
        EXPECT_EQ(Field(db, "IrregVerbs", *t->KeyNo, "PresentPart"),
                  LtProc("-g", generator, std::string("^") + v.Word + "<vblex><ger>$"));
    }
    std::optional<Translation> be = Row(db, "English", "be");
    ASSERT_TRUE(be);
    EXPECT_EQ(be->Type, 46);

    std::optional<Translation> child = Row(db, "English", "child");
    ASSERT_TRUE(child && child->KeyNo);
    EXPECT_TRUE(child->Type == 9 || child->Type == 19);
    const std::string children = Field(db, "IrregularNouns", *child->KeyNo, "Meervoud");
    EXPECT_EQ(children, "children");
    EXPECT_EQ(LtProc("-g", generator, "^child<n><pl>$"), children);
    // A regular noun and a regular verb keep their classes: the rules make their forms.
    std::optional<Translation> dog = Row(db, "English", "dog");
    ASSERT_TRUE(dog);
    EXPECT_EQ(dog->Type, 10);
    EXPECT_FALSE(dog->KeyNo);
    EXPECT_EQ(LtProc("-g", generator, "^dog<n><pl>$"), "dogs");
}

// Every irregular row of the English database is what the generator writes for its word.
TEST_F(InflectionData, EveryEnglishIrregularRowIsTheGenerators) {
    Database db = Database::Open(kBin + "English.MDB", false, true);
    std::map<int, std::string> nouns, verbs; // KeyNo -> the word
    Table english = db.OpenTable("English", true);
    for (english.MoveFirst(); !english.Eof(); english.MoveNext()) {
        if (english.Field("KeyNo").IsNull() || english.Field("Type").IsNull()) continue;
        const int type = static_cast<int>(english.Field("Type").AsLong());
        const int key = static_cast<int>(english.Field("KeyNo").AsLong());
        (type == 46 ? verbs : nouns).emplace(key, english.Field("XEntry").AsText());
    }
    ASSERT_GT(nouns.size(), 100u);
    ASSERT_GT(verbs.size(), 100u);
    std::vector<std::string> analyses;
    std::vector<std::pair<std::string, std::string>> stored; // table and field, per analysis
    std::vector<int> keys;
    for (const auto& [key, word] : nouns) {
        analyses.push_back(word + "<n><pl>");
        stored.push_back({"IrregularNouns", "Meervoud"});
        keys.push_back(key);
    }
    for (const auto& [key, word] : verbs) {
        // The verb's class: the one whose past the generator knows.
        for (const char* field : {"SingPast", "PastPart", "PresentPart", "3rdSingPresent"}) {
            const char* form = std::string(field) == "SingPast"      ? "<past>"
                               : std::string(field) == "PastPart"    ? "<pp>"
                               : std::string(field) == "PresentPart" ? "<ger>"
                                                                     : "<pres><p3><sg>";
            analyses.push_back(word + "<vblex>" + form);
            stored.push_back({"IrregVerbs", field});
            keys.push_back(key);
        }
    }
    std::vector<std::string> generated = Generate(kApertium + "apertium-eo-en/eo-en.autogen.bin", analyses);
    ASSERT_EQ(generated.size(), analyses.size());
    int compared = 0;
    for (std::size_t i = 0; i < analyses.size(); ++i) {
        const std::string& g = generated[i];
        if (g.empty() || g[0] == '#') continue; // have, do and the modals are not <vblex>
        std::string form = g.substr(0, g.find('/'));
        EXPECT_EQ(Field(db, stored[i].first, keys[i], stored[i].second), form) << analyses[i];
        ++compared;
    }
    EXPECT_GT(compared, 1000);
}

// A translation that is itself a form of another word has no table of its own.
TEST_F(InflectionData, EnglishFormsOfOtherWordsHaveNoTable) {
    Database db = Database::Open(kBin + "English.MDB", false, true);
    for (const char* word : {"been", "went", "children"}) {
        std::optional<Translation> t = Row(db, "English", word);
        if (!t) continue;
        EXPECT_FALSE(t->Type) << word;
        EXPECT_FALSE(t->KeyNo) << word;
    }
    ASSERT_TRUE(Row(db, "English", "been"));
}

TEST_F(InflectionData, FrenchIrregularPluralsReadBackAsPlurals) {
    Database db = Database::Open(kBin + "French.MDB", false, true);
    const std::string analyser = kApertium + "apertium-eo-fr/fr-eo.automorf.bin";
    struct Noun {
        const char *Word, *Plural, *GType;
    };
    for (const Noun& n : {Noun{"cheval", "chevaux", "M"}, Noun{"travail", "travaux", "M"}}) {
        std::optional<Translation> t = Row(db, "French", n.Word);
        ASSERT_TRUE(t && t->KeyNo) << n.Word;
        EXPECT_EQ(t->Type, 9) << n.Word;
        EXPECT_EQ(t->GType, n.GType) << n.Word;
        const std::string plural = Field(db, "IrregularNouns", *t->KeyNo, "Meervoud");
        EXPECT_EQ(plural, n.Plural);
        EXPECT_NE(LtProc("", analyser, plural).find(std::string("/") + n.Word + "<n><m><pl>"), std::string::npos)
            << plural;
    }
    // œil, whose plural no rule makes, is found by its plural; it takes "l'".
    Table nouns = db.OpenTable("IrregularNouns", true);
    std::optional<int> yeux;
    for (nouns.MoveFirst(); !nouns.Eof(); nouns.MoveNext())
        if (nouns.Field("Meervoud").AsText() == "yeux") yeux = static_cast<int>(nouns.Field("KeyNo").AsLong());
    ASSERT_TRUE(yeux);
    Table french = db.OpenTable("French", true);
    bool found = false;
    for (french.MoveFirst(); !french.Eof(); french.MoveNext())
        if (!french.Field("KeyNo").IsNull() && french.Field("KeyNo").AsLong() == *yeux) {
            found = true;
            EXPECT_EQ(french.Field("Type").AsLong(), 9);
            EXPECT_EQ(french.Field("GType").AsText(), "m");
        }
    EXPECT_TRUE(found);
    EXPECT_NE(LtProc("", analyser, "yeux").find("<n><m><pl>"), std::string::npos);
    // A regular noun keeps its class; a noun before a vowel takes "l'".
    // The analyser's made-up plurals are not stored: the rule makes the true ones.
    for (const char* word : {"atlas", "autobus", "bambou"}) {
        std::optional<Translation> t = Row(db, "French", word);
        ASSERT_TRUE(t) << word;
        EXPECT_FALSE(t->KeyNo) << word;
    }
    std::optional<Translation> chat = Row(db, "French", "chat");
    ASSERT_TRUE(chat);
    EXPECT_EQ(chat->Type, 0);
    std::optional<Translation> arbre = Row(db, "French", "arbre");
    ASSERT_TRUE(arbre);
    EXPECT_EQ(arbre->GType, "m");
}

} // namespace
} // namespace wendra
