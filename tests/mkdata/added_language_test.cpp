// A language that only the installation's sources name (a line of languages.txt and a lexicon)
// is built like the others, and its database comes with the sort index on the table its file
// base names, so that the program browses it without asking.

#include "mkdata/dictionaries_step.h"
#include "mkdata/steps.h"

#include "platform/database.h"
#include "script/language_traits.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mkdata {
namespace {

const std::string kSource = WENDRA_SOURCE_DIR "/installation/";

TEST(AddedLanguage, GetsItsDatabaseSortedOnTheTableOfItsFileBase) {
    ASSERT_FALSE(wendra::HasOwnTraits("CY"));
    wendra::test::TempDir dir;
    dir.Write("src/languages.txt", "Esperanto|ES|Esperant\nWelsh|CY|Welsh\n");
    dir.Write("src/lexicon/welsh.lex", "@language CY\nhundo = ci\nkato = cath\narbo = coeden\npomo = afal\n");
    dir.Write("src/chars/chars.txt", wendra::test::ReadFile(kSource + "chars/chars.txt"));
    Context ctx;
    ctx.SourceDir = dir.File("src/");
    ctx.OutDir = dir.MakeDir("out") + "/";
    BuildDictionaries(ctx, DictionarySources{});

    wendra::Database db = wendra::Database::Open(dir.File("out/Welsh.MDB"), false, true);
    wendra::Table versie = db.OpenTable("Versie", true);
    versie.MoveFirst();
    EXPECT_TRUE(versie.Field("Index").AsBool());
    wendra::Table welsh = db.OpenTable("Welsh", true);
    welsh.SetIndex("Volgorde");
    std::vector<std::string> order;
    for (welsh.MoveFirst(); !welsh.Eof(); welsh.MoveNext()) order.push_back(welsh.Field("XEntry").AsText());
    EXPECT_EQ(order, (std::vector<std::string>{"afal", "cath", "ci", "coeden"}));
}

} // namespace
} // namespace mkdata
