/*
 * Covers the import into a user dictionary at three levels: the reader of delimited text, the
 * window's import click, and the reading of StarDict dictionaries. The delimited cases compare the
 * pairs and complaints of the reader directly, while the window case runs from the file dialog to
 * the stored entries and the message. The StarDict case exports a dictionary with the program's
 * own command, then damages one of its three files at a time.
 */
#include "userdict/user_dict_import.h"

#include "app/export_command.h"
#include "app/window_registry.h"
#include "data/languages.h"
#include "platform/files.h"
#include "script/unicode_text.h"
#include "support/dict_fixture.h"
#include "userdict/stardict_reader.h"
#include "userdict/user_dict_form.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace wendra::test {
namespace {

class UserDictImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteDictionaryInstallation(f);
        RegisterWindows(f.Prog);
        f.Prog.Windows.Show(WindowKind::MainWin);
        f.Prog.Headless = true;
    }
    ImportFile Read(const std::string& text, bool csv) { return ReadDelimitedPairs(f.Prog.Script, text, csv); }
    std::vector<std::pair<std::string, std::string>> Pairs(const ImportFile& file) {
        std::vector<std::pair<std::string, std::string>> out;
        for (const ImportedPair& p : file.Pairs)
            out.emplace_back(Utf8Of(f.Prog.Script, p.Esperanto), Utf8Of(f.Prog.Script, p.Translation));
        return out;
    }
    // The queued Yes answers the question of CreateClick, so it has to be there before the click.
    UserDictForm& OpenWithDictionary(const std::string& code) {
        f.Prog.InfoLanguage = LanguageRowOf(f.Prog.Data, code);
        auto& w = *static_cast<UserDictForm*>(f.Prog.Windows.Show(WindowKind::UserDictForm));
        f.Shell.Answers.push_back(MsgResult::Yes);
        w.CreateClick();
        return w;
    }
    ProgramFixture f;
};

using PairList = std::vector<std::pair<std::string, std::string>>;

TEST_F(UserDictImportTest, TsvAndCsvGiveTheirPairsAndNameEachMalformedLine) {
    struct Case {
        const char* name;
        std::string text;
        bool csv;
        PairList pairs;
        std::vector<std::string> malformed;
    } cases[] = {
        {"tsv", "\xEF\xBB\xBFhundo\tpuppy\r\n\r\nkato\tkitty\n", false, {{"hundo", "puppy"}, {"kato", "kitty"}}, {}},
        {"tsv errors",
         "hundo\tpuppy\nonly one field\nkato\tkitty\textra\n\tnothing\ndomo\t" + std::string(61, 'x') + "\n",
         false,
         {{"hundo", "puppy"}},
         {"line 2: 1 field instead of an Esperanto word and a translation",
          "line 3: 3 fields instead of an Esperanto word and a translation", "line 4: the Esperanto word is empty",
          "line 5: the translation is longer than 60 characters"}},
        {"csv quoting",
         "hundo,\"puppy, pup\"\r\nkato,\"say \"\"miaow\"\"\"\r\n\"domo\",house\r\n",
         true,
         {{"hundo", "puppy, pup"}, {"kato", "say \"miaow\""}, {"domo", "house"}},
         {}},
        // A quoted line break belongs to its field; the lines after it keep their numbers.
        {"csv errors",
         "arbo,\"two\nlines\",x\nkato,cat\nhundo,\"dog\"s\nbad\xff,word\ndomo,\"never closed\n",
         true,
         {{"kato", "cat"}},
         {"line 1: 3 fields instead of an Esperanto word and a translation",
          "line 4: a character after the closing quote of a field", "line 5: the Esperanto word is not UTF-8 text",
          "line 6: a quoted field that is never closed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportFile file = Read(c.text, c.csv);
        EXPECT_EQ(Pairs(file), c.pairs);
        EXPECT_EQ(file.Malformed, c.malformed);
        // Bad lines are left out one by one; a refusal concerns the file as a whole and must stay
        // empty here.
        EXPECT_TRUE(file.Refusal.empty());
    }
}

// From the window: the file dialog's file goes in, the message counts what came of each
// pair, and a word of the dictionary keeps its translation.
TEST_F(UserDictImportTest, TheWindowImportsTheChosenFileAndSaysWhatCameOfIt) {
    UserDictForm& w = OpenWithDictionary("EN");
    ASSERT_TRUE(w.mnuImport.Enabled);
    // Stored ahead of the import, so that kitty from the file meets an existing entry and must
    // lose to moggy.
    ASSERT_TRUE(w.Dictionary().Store(Latin("kato"), Latin("moggy")));
    // Named .txt and opening with an empty line: the tab of its first pair makes it TSV.
    const std::string path = f.Dir.Write("mine.txt", "\nhundo\tpuppy, pup\nkato\tkitty\nnenioajxo\tthing\nbroken\n");
    f.Shell.DialogAnswers.push_back(path);
    w.ImportClick();
    EXPECT_EQ(f.Shell.LastMessage(), "1 added, 1 skipped (not in the Esperanto dictionary), 1 already there, 1 "
                                     "malformed line.\nline 5: 1 field instead of an Esperanto word and a translation");
    EXPECT_EQ(w.UserDictCount, 2);
    EXPECT_EQ(w.txtEntries.Caption, "2");
    EXPECT_EQ(Utf8Of(f.Prog.Script, w.Dictionary().Find(Latin("hundo")).value_or(CharText())), "puppy, pup");
    EXPECT_EQ(w.Dictionary().Find(Latin("kato")), Latin("moggy"));

    // A cancelled dialog imports nothing and says nothing.
    const std::size_t shown = f.Shell.Messages.size();
    f.Shell.DialogAnswers.push_back(std::nullopt);
    w.ImportClick();
    EXPECT_EQ(f.Shell.Messages.size(), shown);
}

// Every damage of a StarDict dictionary refuses it whole: nothing of it goes in.
TEST_F(UserDictImportTest, ADamagedStarDictDictionaryIsRefusedWhole) {
    std::string err;
    MapEnvironment env;
    env.Vars["WDR"] = f.Dir.Path().substr(0, f.Dir.Path().size() - 1);
    ASSERT_EQ(RunExportCommand({"ES", "EN", "--format", "stardict", f.Dir.Path() + "sd"}, env, err), 0) << err;
    const std::string base = f.Dir.Path() + "sd/wendra-es-en";
    // Read undamaged first: without this, a refusal below could come from the export instead of
    // the damage.
    const StarDictRead good = ReadStarDict(base + ".ifo");
    ASSERT_TRUE(good.Refusal.empty()) << good.Refusal;
    ASSERT_FALSE(good.Words.empty());

    const std::string ifo = ReadTextFile(base + ".ifo"), idx = ReadTextFile(base + ".idx"),
                      dz = ReadTextFile(base + ".dict.dz");
    // An .idx entry is the word, a zero byte, then offset and size as big-endian 32-bit numbers.
    // The byte after the first zero is the highest of the offset, so 0x7f there makes it at least
    // 2130706432.
    std::string pointsOutside = idx;
    pointsOutside[pointsOutside.find('\0') + 1] = '\x7f'; // the first offset far beyond the text
    struct Case {
        const char* name;
        std::string ifo, idx, dz;
        const char* refusal;
    } cases[] = {
        {"not an ifo", "hello\n", idx, dz, "is not the .ifo file"},
        {"no word count", "StarDict's dict ifo file\nidxfilesize=5\n", idx, dz, "lacks a valid wordcount"},
        {"idx cut short", ifo, idx.substr(0, idx.size() - 3), dz, "not of the size"},
        {"offset outside", ifo, pointsOutside, dz, "points outside the .dict"},
        {"text not gzip", ifo, idx, "plain text", "missing or damaged"},
        {"text cut short", ifo, idx, dz.substr(0, dz.size() / 2), "missing or damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reader is given the .ifo path alone, so the three files share a base name. Every
        // round writes all three again, and nothing of the former case remains.
        f.Dir.Write("bad/x.ifo", c.ifo);
        f.Dir.Write("bad/x.idx", c.idx);
        f.Dir.Write("bad/x.dict.dz", c.dz);
        const ImportFile file = ReadImportFile(f.Prog.Script, f.Dir.Path() + "bad/x.ifo");
        EXPECT_NE(file.Refusal.find(c.refusal), std::string::npos) << file.Refusal;
        EXPECT_TRUE(file.Pairs.empty());
    }
}

} // namespace
} // namespace wendra::test
