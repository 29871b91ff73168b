/*
 * Drives the user dictionary window by focus changes, typed characters and clicks, over a
 * temporary installation and a fake shell. Answers to questions and file dialogs are queued in the
 * shell before the click that asks for them; the tests then read the window's fields, the recorded
 * messages and the files left behind. A dictionary is created before anything is stored in it. The
 * last two tests go on to the export window that this one opens.
 */
#include "userdict/user_dict_form.h"

#include "app/window_registry.h"
#include "data/esperanto_db.h"
#include "data/languages.h"
#include "platform/file_checks.h"
#include "platform/files.h"
#include "support/dict_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

namespace wendra::test {
namespace {

// Greek letters by their character numbers (σ π ι τ ι).
const CharText kGreek = {409, 407, 399, 411, 399};

class UserDictFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteDictionaryInstallation(f);
        auto languages = DefaultLanguages();
        languages.push_back({"Modern Greek", "NG", "Greek"});
        f.WriteLanguageList(languages);
        RegisterWindows(f.Prog);
        f.Prog.Windows.Show(WindowKind::MainWin);
        f.Prog.Headless = true;
    }
    // InfoLanguage must be set before Show, since the window takes its language from it. The cast
    // relies on the registry giving back the window of the kind asked for.
    UserDictForm& Open(const std::string& code) {
        f.Prog.InfoLanguage = LanguageRowOf(f.Prog.Data, code);
        return *static_cast<UserDictForm*>(f.Prog.Windows.Show(WindowKind::UserDictForm));
    }
    // The move to the translation field is what makes the window look the Esperanto word up: an
    // unknown word is refused there, and the translation of a stored one is filled in, with typed
    // characters added behind it. An empty `translation` therefore leaves a stored entry as it
    // was.
    void Enter(UserDictForm& w, const std::string& esperanto, const CharText& translation) {
        w.SetFocus(UserDictFocus::Esperanto);
        w.TypeCharacters(Latin(esperanto));
        w.SetFocus(UserDictFocus::Translation);
        w.TypeCharacters(translation);
    }
    ProgramFixture f;
};

TEST_F(UserDictFormTest, WithoutADictionaryOnlyCreateIsOffered) {
    UserDictForm& w = Open("NG");
    EXPECT_EQ(w.TaalLabel.Caption, "Modern Greek:");
    EXPECT_FALSE(w.UserDictExists);
    EXPECT_TRUE(w.mnuCreate.Enabled);
    EXPECT_FALSE(w.mnuErase.Enabled);
    EXPECT_FALSE(w.StoreBut.Enabled);
    EXPECT_FALSE(w.UIn.Enabled);
    EXPECT_EQ(w.TranslationScript(), kScriptGreek);
}

TEST_F(UserDictFormTest, AGreekWordIsStoredShownAgainAndReplaced) {
    UserDictForm& w = Open("NG");
    f.Shell.Answers.push_back(MsgResult::Yes);
    w.CreateClick();
    EXPECT_EQ(f.Shell.Messages.back().Text, "Do you want to create a user dictionary for Modern Greek?");
    ASSERT_TRUE(w.UserDictExists);
    EXPECT_EQ(w.Focus, UserDictFocus::Esperanto);
    Enter(w, "domo", kGreek);
    EXPECT_TRUE(w.NewEntry);
    w.StoreClick();
    EXPECT_EQ(w.UserDictCount, 1);
    EXPECT_TRUE(w.EsperantoInput.empty());
    EXPECT_EQ(w.Focus, UserDictFocus::Esperanto);

    w.TypeCharacters(Latin("domo"));
    w.SetFocus(UserDictFocus::Translation);
    EXPECT_FALSE(w.NewEntry);
    EXPECT_EQ(w.TranslationInput, kGreek);
    // The five stored letters are in the field already, so this makes six; storing under the same
    // word replaces the entry and the count stays 1.
    w.TypeCharacters({399});
    w.StoreClick();
    EXPECT_EQ(w.UserDictCount, 1);
    CharText longer = kGreek;
    longer.push_back(399);
    EXPECT_EQ(*w.Dictionary().Find(Latin("domo")), longer);
}

TEST_F(UserDictFormTest, AnUnknownEsperantoWordIsRefusedAndNothingStored) {
    UserDictForm& w = Open("EN");
    f.Shell.Answers.push_back(MsgResult::Yes);
    w.CreateClick();
    w.SetFocus(UserDictFocus::Esperanto);
    w.TypeCharacters(Latin("nekonata"));
    // Leaving the Esperanto field runs the check, which sends the focus back; the StoreClick after
    // it must then add nothing.
    w.SetFocus(UserDictFocus::Translation);
    EXPECT_EQ(f.Shell.Messages.back().Text, "The Esperanto word that you entered is unknown.");
    EXPECT_EQ(w.Focus, UserDictFocus::Esperanto);
    w.StoreClick();
    EXPECT_EQ(w.UserDictCount, 0);
}

TEST_F(UserDictFormTest, DeleteRemovesOnlyTheCurrentWord) {
    UserDictForm& w = Open("EN");
    f.Shell.Answers.push_back(MsgResult::Yes);
    w.CreateClick();
    Enter(w, "domo", Latin("home"));
    w.StoreClick();
    Enter(w, "hundo", Latin("doggy"));
    w.StoreClick();
    ASSERT_EQ(w.UserDictCount, 2);
    Enter(w, "kato", Latin("puss"));
    w.DeleteClick(); // kato has no entry: nothing goes
    EXPECT_EQ(w.UserDictCount, 2);
    // With no translation typed, the entry to delete is picked by its Esperanto word.
    Enter(w, "domo", {});
    w.DeleteClick();
    EXPECT_EQ(w.UserDictCount, 1);
    EXPECT_FALSE(w.Dictionary().Find(Latin("domo")).has_value());
    EXPECT_TRUE(w.Dictionary().Find(Latin("hundo")).has_value());
}

TEST_F(UserDictFormTest, EraseAsksWithTheCountAndRemovesTheFile) {
    UserDictForm& w = Open("EN");
    f.Shell.Answers.push_back(MsgResult::Yes);
    w.CreateClick();
    Enter(w, "domo", Latin("home"));
    w.StoreClick();
    const std::string path = UserDictionaryPath(f.Prog.Data, "EN");
    ASSERT_TRUE(FileExists(path));
    f.Shell.Answers.push_back(MsgResult::No);
    w.EraseClick();
    EXPECT_EQ(f.Shell.Messages.back().Text,
              "The user dictionary for English contains 1 entry.\r\n\r\nAre you sure you want to erase it?");
    EXPECT_TRUE(FileExists(path));
    f.Shell.Answers.push_back(MsgResult::Yes);
    w.EraseClick();
    EXPECT_FALSE(FileExists(path));
    // After Collect the registry no longer knows the erased dictionary's window, so `w` is not
    // touched again and Open is called anew.
    f.Prog.Windows.Collect();
    EXPECT_EQ(f.Prog.Windows.Find(WindowKind::UserDictForm), nullptr);
    UserDictForm& again = Open("EN");
    EXPECT_TRUE(again.mnuCreate.Enabled);
    EXPECT_FALSE(again.mnuErase.Enabled);
}

TEST_F(UserDictFormTest, TheExportWritesEveryEntryInTheChosenSet) {
    UserDictForm& w = Open("EN");
    f.Shell.Answers.push_back(MsgResult::Yes);
    w.CreateClick();
    // Stored as hundo, domo but expected as domo, hundo: the export does not follow the order of
    // entry.
    Enter(w, "hundo", Latin("doggy"));
    w.StoreClick();
    Enter(w, "domo", Latin("home"));
    w.StoreClick();
    f.Dir.Write("EXPORT.GEG", "1\r\n\"Unicode (UTF-8)\",\"UTF8\"\r\n");
    w.ExportClick();
    auto* e = f.Prog.Windows.FindAs<frmUserDictExport>(WindowKind::frmUserDictExport);
    ASSERT_NE(e, nullptr);
    e->optImpClick();
    EXPECT_FALSE(e->CharSets.Enabled);
    const std::string out = f.Dir.Path() + "en.imp";
    f.Shell.DialogAnswers.push_back(out);
    e->btnExportClick();
    EXPECT_EQ(ReadTextFile(out), "domo\thome\nhundo\tdoggy\n");
}

// The export of a user dictionary asks about the set as the word-list export does: an
// unsuitable set stops before the file is chosen, a set that is not quite suitable asks, and
// Cancel stops there too.
TEST_F(UserDictFormTest, TheExportAsksAboutASetThatDoesNotSuitTheLanguage) {
    UserDictForm& w = Open("EN");
    f.Shell.Answers.push_back(MsgResult::Yes);
    w.CreateClick();
    Enter(w, "hundo", Latin("dog"));
    w.StoreClick();
    f.Dir.Write("EXPORT.GEG", "2\r\n\"Bad set\",\"BAD\"\r\n\"Near set\",\"NEAR\"\r\n");
    std::string table = "\"Test\",0\r\n";
    // Gives the numbers 59 to 84 the codes of a to z: the first line is "0005900097",0 and the
    // last "0008400122",0. Each takes 16 characters with its line end, which fits the buffer.
    for (int i = 0; i < 26; ++i) {
        char line[32];
        std::snprintf(line, sizeof line, "\"%05d%05d\",0\r\n", 59 + i, 'a' + i);
        table += line;
    }
    // Both sets get the same table, so the different outcomes come from the English.INF lines,
    // where BAD carries 2 and NEAR 1.
    f.Dir.Write("BAD.NTT", table + "*\r\n");
    f.Dir.Write("NEAR.NTT", table + "*\r\n");
    f.Dir.Write("English.INF", "1\r\n\"Germanic\"\r\n2\r\n\"BAD\",2\r\n\"NEAR\",1\r\n0,\"\"\r\n#\r\n");
    w.ExportClick();
    auto* e = f.Prog.Windows.FindAs<frmUserDictExport>(WindowKind::frmUserDictExport);
    ASSERT_NE(e, nullptr);
    const std::string out = f.Dir.Path() + "en.txt";
    struct Case {
        int Set;
        std::optional<MsgResult> Answer;
        const char* Message;
        bool Written;
    };
    // The order matters: all three cases name the same output file, so the one that writes it has
    // to come last, or FileExists would be true for the others.
    for (const Case& c :
         {Case{0, std::nullopt, "The chosen character set is unsuitable for the language English.", false},
          Case{1, MsgResult::Cancel, "The chosen character set is not quite suitable", false},
          Case{1, MsgResult::Ok, "The chosen character set is not quite suitable", true}}) {
        SCOPED_TRACE(c.Message);
        f.Shell.Messages.clear();
        f.Shell.Dialogs.clear();
        if (c.Answer) f.Shell.Answers.push_back(*c.Answer);
        // Queued even where no dialog may open, so that one opened by mistake would get a path and
        // show up in the checks on Dialogs and on the file. An unused answer is cleared at the end
        // of the round.
        f.Shell.DialogAnswers.push_back(out);
        e->CharSets.ListIndex = c.Set;
        e->btnExportClick();
        ASSERT_FALSE(f.Shell.Messages.empty());
        EXPECT_TRUE(f.Shell.Messages.front().Text.starts_with(c.Message)) << f.Shell.Messages.front().Text;
        EXPECT_EQ(f.Shell.Dialogs.size(), c.Written ? 1u : 0u);
        EXPECT_EQ(FileExists(out), c.Written);
        f.Shell.DialogAnswers.clear();
    }
    EXPECT_EQ(ReadTextFile(out).substr(0, 5), "hundo");
}

} // namespace
} // namespace wendra::test
