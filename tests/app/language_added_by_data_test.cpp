// A language that no code names, added to an installation by its data alone (a line of the
// language list, its dictionary files and its database): it is looked up, exported and
// browsed like the languages with traits of their own.

#include "app/export_command.h"
#include "app/lookup_command.h"
#include "app/main_win.h"
#include "app/window_registry.h"
#include "browse/dict_browse.h"
#include "data/languages.h"
#include "lookup/dict_win.h"
#include "platform/files.h"
#include "script/language_traits.h"
#include "support/dict_fixture.h"
#include "support/json_schema.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

using Lines = std::vector<std::string>;

class LanguageAddedByData : public ::testing::Test {
protected:
    LanguageAddedByData() {
        test::WriteDictionaryInstallation(f);
        test::AddWelsh(f);
        f.Dir.Write("EXPORT.GEG", "2\r\n\"Unicode\",\"ALLCHAR\"\r\n\"Unicode (UTF-8)\",\"UTF8\"\r\n");
        env.Vars["WDR"] = f.Dir.Path().substr(0, f.Dir.Path().size() - 1);
        env.Vars["LANG"] = "C";
    }
    int Lookup(std::vector<std::string> args) {
        out.clear();
        err.clear();
        const int status = RunLookupCommand(args, env, out, err);
        json.AddIfJson(args, out);
        return status;
    }
    DictWin& OpenDict(const std::string& from, const std::string& to) {
        RegisterWindows(f.Prog);
        f.Prog.Windows.Show(WindowKind::MainWin);
        auto* main = f.Prog.Windows.FindAs<MainWin>(WindowKind::MainWin);
        main->VanTaal.ListIndex = LanguageRowOf(f.Prog.Data, from) - 1;
        main->NaarTaal.ListIndex = LanguageRowOf(f.Prog.Data, to) - 1;
        main->OpenDictionary();
        return *f.Prog.Windows.FindAs<DictWin>(WindowKind::DictWin);
    }
    test::ProgramFixture f;
    MapEnvironment env;
    std::string out, err;
    test::SchemaCheckedOutputs json{"lookup.schema.json"};
};

// Welsh has the default traits: Latin script, the Western code page, no rules of its own.
TEST_F(LanguageAddedByData, NoCodeNamesIt) {
    EXPECT_FALSE(HasOwnTraits("CY"));
    EXPECT_EQ(&TraitsOf("CY"), &TraitsOf("XX"));
    EXPECT_EQ(PrimaryScript("CY"), kScriptLatin);
}

TEST_F(LanguageAddedByData, IsLookedUpInEveryDirectionAndByPattern) {
    struct Case {
        std::vector<std::string> Args;
        std::string Out;
    } cases[] = {
        {{"CY", "EN", "ci", "cath"}, "hundo\tdog; hound\nkato\tcat\n"},
        {{"ES", "CY", "hundo"}, "hundo\tci\n"},
        {{"EN", "CY", "tree"}, "arbo\tcoeden\n"},
        {{"CY", "ES", "c*"}, "kato\tcath\nhundo\tci\narbo\tcoeden\n"},
        {{"--json", "ES", "CY", "kato"},
         "[\n"
         R"(  {"word": "kato", "found": true, "results": [{"headword": "kato", "translations": ["cath"], )"
         R"("remarks": ["the animal"], "partOfSpeech": "noun", "inTarget": true}]})"
         "\n]\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Args[c.Args.size() - 1]);
        EXPECT_EQ(Lookup(c.Args), 0) << err;
        EXPECT_EQ(out, c.Out);
        EXPECT_EQ(err, "");
    }
    EXPECT_EQ(Lookup({"CY", "EN", "ty"}), 1);
}

TEST_F(LanguageAddedByData, IsExportedInEitherDirection) {
    const std::string path = f.Dir.Path() + "list.tsv";
    EXPECT_EQ(RunExportCommand({"CY", "ES", "--format", "tsv", path}, env, err), 0) << err;
    EXPECT_EQ(ReadTextFile(path), "afal\tpomo\ncath\tkato\nci\thundo\ncoeden\tarbo\nllyfr\tlibro\n");
    EXPECT_EQ(RunExportCommand({"ES", "CY", "--format", "tsv", path}, env, err), 0) << err;
    EXPECT_EQ(ReadTextFile(path),
              "arbo\tcoeden\t\nhundo\tci\t\nkato\tcath\tthe animal\nlibro\tllyfr\t\npomo\tafal\t\n");
}

// Its database comes with the sort index on the table its file base names: the browser opens
// from the dictionary window without a question and lists the words in their order.
TEST_F(LanguageAddedByData, IsBrowsedInItsSortOrder) {
    DictWin& d = OpenDict("CY", "EN");
    EXPECT_TRUE(d.BrowseBut.Enabled);
    d.OpenBrowser();
    auto* b = f.Prog.Windows.FindAs<DictBrowse>(WindowKind::DictBrowse);
    ASSERT_NE(b, nullptr) << f.Shell.LastMessage();
    b->WBeginGotFocus();
    EXPECT_EQ(b->PageLines(), (Lines{"afal", "cath", "ci", "coeden", "llyfr"}));
    b->WBeginKeyPress('c');
    b->WBeginKeyPress('i');
    EXPECT_EQ(b->PageLines().front(), "ci");
    EXPECT_TRUE(f.Shell.Messages.empty()) << f.Shell.LastMessage();
}

// A language added by data alone whose database has no sort index stays unbrowsed: the index
// that the languages with a sorted database are offered is not offered to it.
TEST_F(LanguageAddedByData, WithoutASortIndexItIsNotBrowsedAndNotAskedAbout) {
    test::AddUneditedLanguage(f);
    DictWin& d = OpenDict("XX", "EN");
    EXPECT_FALSE(d.BrowseBut.Enabled);
    EXPECT_TRUE(f.Shell.Messages.empty()) << f.Shell.LastMessage();
}

} // namespace
} // namespace wendra
