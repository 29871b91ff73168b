/*
 * Drives the dictionary window through the practice file commands and the paste command, with a
 * fake shell that supplies dialog answers and clipboard text and records messages and beeps. The
 * practice tests open a dictionary, choose a file, look a word up and then add or delete its
 * results, in that order, since both commands work on the results of the latest lookup. They
 * compare the window's count with the file read back from disk. The paste tests check the
 * conversion of clipboard text alone, then the input field it ends up in.
 */
#include "lookup/dict_win.h"

#include "app/main_win.h"
#include "app/window_registry.h"
#include "data/practice_file.h"
#include "lookup/paste.h"
#include "script/text_field.h"
#include "support/dict_fixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace wendra {
namespace {

using test::Latin;

class PracticeCommandsTest : public ::testing::Test {
protected:
    // The order matters: the installation is written before any window can read it, and the main
    // window is shown last because Open() finds it among the program's windows.
    PracticeCommandsTest() {
        test::WriteDictionaryInstallation(f);
        f.Prog.PracticeDir = f.Dir.Path();
        RegisterWindows(f.Prog);
        f.Prog.Windows.Show(WindowKind::MainWin);
    }

    DictWin& Open(const std::string& from, const std::string& to) {
        auto* main = f.Prog.Windows.FindAs<MainWin>(WindowKind::MainWin);
        // LanguageRowOf counts rows from 1 and the list from 0, hence the - 1 here and for the
        // target language.
        main->VanTaal.ListIndex = LanguageRowOf(f.Prog.Data, from) - 1;
        main->NaarTaal.ListIndex = LanguageRowOf(f.Prog.Data, to) - 1;
        main->OpenDictionary();
        auto* d = f.Prog.Windows.FindAs<DictWin>(WindowKind::DictWin);
        EXPECT_NE(d, nullptr) << f.Shell.LastMessage();
        return *d;
    }

    void Look(DictWin& d, const std::string& word) {
        d.SetFocus(DictFocus::Input);
        d.TypeCharacters(Latin(word));
        // 13 is the key code of Enter, which starts the lookup of what was typed.
        d.WindowKeyDown(13, 0);
    }

    // Chooses `name` in the practice file dialog.
    void Choose(DictWin& d, const std::string& name) {
        // The answer has to be queued before the command runs, because the dialog takes it during
        // the call.
        f.Shell.DialogAnswers.push_back(f.Dir.File(name));
        d.OpenPracticeFile();
    }

    // Loads from disk on every call, so a check sees what was really written and not what the
    // window holds in memory.
    PracticeRecords Read(const std::string& name) { return PracticeRecords::Load(f.Dir.File(name)); }

    // The characters in the input field.
    CharText Field() const {
        const TextField& t = f.Prog.Script.Field();
        // Element 0 of CharStack is not part of the text: with a CharCount of 4 the characters are
        // elements 1 to 4.
        return CharText(t.CharStack.begin() + 1, t.CharStack.begin() + 1 + t.CharCount);
    }

    // GoogleTest builds a new fixture object for each test, so no files, windows or queued answers
    // carry over from one to the next.
    test::ProgramFixture f;
};

TEST_F(PracticeCommandsTest, ANewFileIsSetUpAndLookupsAreAddedOnceAndDeleted) {
    DictWin& d = Open("NL", "EN");
    Choose(d, "words.pra");
    const FileDialogRequest& dialog = f.Shell.Dialogs.back();
    EXPECT_EQ(dialog.InitialDir + "/", f.Dir.Path());
    EXPECT_EQ(dialog.DefaultExt, "PRA");
    EXPECT_NE(dialog.Filter.find("*.PRA"), std::string::npos);
    EXPECT_TRUE(dialog.MayCreate);
    ASSERT_TRUE(d.PracticeOpen) << f.Shell.LastMessage();
    // Records 1 (0) and 2 (the source code) right after it is chosen.
    EXPECT_EQ(Read("words.pra").Bytes(), (std::vector<std::uint8_t>{0, 0, 0, 0, 2, 0, 'N', 'L'}));
    EXPECT_EQ(d.Entries.Caption, " 0");
    EXPECT_EQ(d.CurrFile.Caption, " " + f.Dir.File("words.pra")) << "the path as it is, not in capitals";

    // "ding" has seven results; the second is left out.
    Look(d, "ding");
    ASSERT_EQ(static_cast<int>(d.Answer.Results.size()), 7);
    EXPECT_TRUE(d.AddWord.Enabled);
    // The index counts from 0, so 1 is the second result, and 7 - 1 = 6 are added.
    d.ToggleExclude(1, true);
    d.AddToPracticeFile();
    EXPECT_EQ(d.PracticeCount, 6);
    EXPECT_EQ(d.Entries.Caption, " 6");
    EXPECT_EQ(PracticeItemCount(Read("words.pra")), 6);
    EXPECT_EQ(d.Focus, DictFocus::NewWord);
    // The same six results again: each is in the file already, so the count stays at 6.
    d.AddToPracticeFile();
    EXPECT_EQ(d.PracticeCount, 6);

    // "hond" is not in the file: deleting it changes nothing.
    const auto before = Read("words.pra").Bytes();
    Look(d, "hond");
    d.DeleteFromPracticeFile();
    EXPECT_EQ(Read("words.pra").Bytes(), before);

    // A new lookup clears the exclusions: deleting the results of "ding" empties the file, and
    // "&Delete" is disabled.
    Look(d, "ding");
    d.DeleteFromPracticeFile();
    EXPECT_EQ(d.PracticeCount, 0);
    EXPECT_FALSE(d.DelWord.Enabled);
    // The length therefore does not tell how many items a file holds: here the count is 0 at the
    // size it had with six.
    EXPECT_EQ(Read("words.pra").Bytes().size(), before.size()); // the file keeps its length
}

TEST_F(PracticeCommandsTest, AFileThatCannotBeUsedLeavesTheOpenOneAsItWas) {
    DictWin& d = Open("NL", "EN");
    Choose(d, "mine.pra");
    Look(d, "hond");
    d.AddToPracticeFile();
    ASSERT_EQ(d.PracticeCount, 1);

    struct Case {
        const char* Name;
        std::vector<unsigned char> Bytes;
        const char* Message;
    };
    // Each file fails for its own reason: english.pra names EN while the window translates from
    // NL, and short.pra ends before any language code.
    const Case cases[] = {
        {"english.pra", {1, 0, 0, 0, 2, 0, 'E', 'N', 3, 0, 0, 0}, "This file does not contain Dutch words."},
        {"cut.pra", {3, 0, 0, 0, 2, 0, 'N', 'L', 3, 0, 0, 0}, "is damaged"},
        {"short.pra", {1, 0, 0}, "is damaged"},
        {"far.pra", {1, 0, 0, 0, 2, 0, 'N', 'L', 0x40, 0x42, 0x0f, 0}, "not in this dictionary"},
    };
    for (const Case& c : cases) {
        const std::string path = f.Dir.WriteBytes(c.Name, c.Bytes);
        Choose(d, c.Name);
        EXPECT_NE(f.Shell.LastMessage().find(c.Message), std::string::npos) << c.Name << ": " << f.Shell.LastMessage();
        // A refused file must not be set up as a new one either, so its bytes stay as they were
        // written above.
        EXPECT_EQ(Read(c.Name).Bytes(), std::vector<std::uint8_t>(c.Bytes.begin(), c.Bytes.end())) << c.Name;
        // The practice file open so far is still the window's, and adding goes on there.
        EXPECT_TRUE(d.PracticeOpen) << c.Name;
        EXPECT_EQ(d.PracticeFile.Path(), f.Dir.File("mine.pra")) << c.Name;
    }
    Look(d, "huis");
    d.AddToPracticeFile();
    // "hond" from before the refused files and "huis" from after them make 2.
    EXPECT_EQ(PracticeItemCount(Read("mine.pra")), 2);

    // A cancelled dialog changes nothing either.
    f.Shell.DialogAnswers.push_back(std::nullopt);
    d.OpenPracticeFile();
    EXPECT_EQ(d.PracticeFile.Path(), f.Dir.File("mine.pra"));
}

TEST_F(PracticeCommandsTest, AFailedWriteKeepsTheFileAndTheCount) {
    DictWin& d = Open("NL", "EN");
    Choose(d, "keep.pra");
    Look(d, "hond");
    d.AddToPracticeFile();
    const auto before = Read("keep.pra").Bytes();
    // A directory now has the name of the temporary file that saving uses, with this process's id
    // at the end, so that file cannot be created and the save fails.
    f.Dir.MakeDir("keep.pra.tmp" + std::to_string(::getpid()));
    Look(d, "huis");
    d.AddToPracticeFile();
    EXPECT_NE(f.Shell.LastMessage().find("could not be written"), std::string::npos);
    EXPECT_EQ(Read("keep.pra").Bytes(), before);
    // "huis" must not be counted: the count follows the file, which still holds "hond" alone.
    EXPECT_EQ(d.PracticeCount, 1);
    EXPECT_EQ(d.Entries.Caption, " 1");
}

TEST_F(PracticeCommandsTest, ResultsWithoutAnEntryAreNotAdded) {
    DictWin& d = Open("NL", "EN");
    Choose(d, "user.pra");
    Look(d, "doen");
    // Only the first result loses its record number below, so the final 0 also relies on "doen"
    // having no other result that can be added.
    ASSERT_GE(static_cast<int>(d.Answer.Results.size()), 1);
    // As a user dictionary's result: no record number.
    d.Answer.Results[0].Record = 0;
    d.AddToPracticeFile();
    EXPECT_EQ(d.PracticeCount, 0);
}

TEST_F(PracticeCommandsTest, PasteTakesUnicodeTextWithTheLanguagesSpellingRules) {
    struct Case {
        const char* Source;
        const char* Clipboard;
        CharText Want;
    };
    constexpr CharNum kCx = 176, kCX = 164, kGx = 178, kUx = 224;
    // "Chu" is read by the h-system and gives one letter for "Ch", while "CHU" in capitals stays
    // three letters. Dutch "IJ" and "ij" become one character each, and blanks and line ends
    // around a word are dropped without counting in Dropped.
    const Case cases[] = {
        {"ES", "Ĉu vi parolas?",
         [] {
             // The X only holds the place of a letter that is put in by number on the next line.
             CharText t = Latin("Xu vi parolas?");
             t[0] = kCX;
             t.back() = kCharQuestionMark;
             return t;
         }()},
        {"ES", "Chu", CharText{kCX, Latin("u")[0]}},
        {"ES", "CHU", Latin("CHU")},
        {"ES", "mangho", CharText{Latin("m")[0], Latin("a")[0], Latin("n")[0], kGx, Latin("o")[0]}},
        // With letters of its own the text is no h-system text: "gh" stays.
        {"ES", "ĉu flughaveno",
         [] {
             CharText t = Latin("Xu flughaveno");
             t[0] = kCx;
             return t;
         }()},
        {"ES", "aŭto", CharText{Latin("a")[0], kUx, Latin("t")[0], Latin("o")[0]}},
        {"NL", "IJsland",
         [] {
             CharText t = Latin("Xsland");
             t[0] = kCharCapitalIJ;
             return t;
         }()},
        {"NL", "ijs", CharText{kCharSmallIJ, Latin("s")[0]}},
        {"EN", "  house\r\n", Latin("house")},
    };
    for (const Case& c : cases) {
        const PastedText p = PasteCharacters(f.Prog.Script, c.Source, c.Clipboard);
        EXPECT_EQ(p.Chars, c.Want) << c.Source << " " << c.Clipboard;
        EXPECT_EQ(p.Dropped, 0) << c.Clipboard;
    }
    // A character without a number is left out, never shown as another letter.
    const PastedText p = PasteCharacters(f.Prog.Script, "EN", "ca\xF0\x9F\x90\x88t");
    EXPECT_EQ(p.Chars, Latin("cat"));
    // The four bytes between "ca" and "t" are one UTF-8 character, so they count once.
    EXPECT_EQ(p.Dropped, 1);
}

TEST_F(PracticeCommandsTest, PasteFillsTheFieldUpToSixtyCharacters) {
    DictWin& d = Open("NL", "EN");
    f.Shell.Clipboard = std::string(71, 'a');
    // With the focus elsewhere, pasting moves it to the input field and replaces what is there;
    // with the focus in the field, it adds to the text. Both cases follow.
    d.SetFocus(DictFocus::Other);
    d.PasteText();
    EXPECT_EQ(d.Focus, DictFocus::Input);
    EXPECT_EQ(f.Prog.Script.Field().CharCount, 60);
    EXPECT_TRUE(f.Prog.Script.Field().InputFull);

    // Into a field that has the focus and holds 50 characters, 20 more add 10.
    d.StartNewWord();
    d.TypeCharacters(Latin(std::string(50, 'b')));
    f.Shell.Clipboard = std::string(20, 'c');
    d.PasteText();
    EXPECT_EQ(f.Prog.Script.Field().CharCount, 60);
    EXPECT_EQ(Field()[49], Latin("b")[0]);
    // Index 49 is the last "b" and index 50 the first "c", so the pasted text follows the typed
    // one.
    EXPECT_EQ(Field()[50], Latin("c")[0]);

    // A character without a number beeps; an empty clipboard does nothing.
    d.SetFocus(DictFocus::Other);
    f.Shell.Clipboard = "hond\xE2\x98\x83";
    // Taken just before the paste, so that beeps from the earlier ones do not count.
    const int beeps = f.Shell.Beeps;
    d.PasteText();
    EXPECT_EQ(Field(), Latin("hond"));
    EXPECT_EQ(f.Shell.Beeps, beeps + 1);
    f.Shell.Clipboard.clear();
    d.PasteText();
    EXPECT_EQ(Field(), Latin("hond"));
}

TEST_F(PracticeCommandsTest, AnEsperantoWordWithAnHOfItsOwnIsPastedAsItIs) {
    DictWin& d = Open("ES", "EN");
    f.Shell.Clipboard = "flughaveno";
    d.PasteText();
    // Read by the h-system, "gh" would become one letter, as in "mangho", and the lookup below
    // would not find the headword.
    EXPECT_EQ(Field(), Latin("flughaveno"));
    d.WindowKeyDown(13, 0);
    ASSERT_EQ(static_cast<int>(d.Answer.Results.size()), 1);
    EXPECT_EQ(test::LatinText(d.Answer.Results[0].Translation), "airport");
    // A word that the h-system makes a headword takes its letters.
    d.NewWordClick();
    f.Shell.Clipboard = "Chu";
    d.PasteText();
    EXPECT_EQ(Field(), (CharText{164, Latin("u")[0]}));
}

TEST_F(PracticeCommandsTest, AnOpenDictCommandLooksUpTheClipboardWord) {
    auto* main = f.Prog.Windows.FindAs<MainWin>(WindowKind::MainWin);
    f.Shell.Clipboard = " huis\n";
    // The clipboard is filled first because the command itself does the lookup, with no key
    // pressed.
    ASSERT_TRUE(main->ExecuteCommand("OpenDict;NL;EN"));
    auto* d = f.Prog.Windows.FindAs<DictWin>(WindowKind::DictWin);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Searched);
    // " huis\n" without its blank and line end has 4 characters.
    EXPECT_EQ(d->SearchLength, 4);
    ASSERT_EQ(static_cast<int>(d->Answer.Results.size()), 1);
    EXPECT_EQ(test::LatinText(d->Answer.Results[0].Translation), "house");
    // The request must be used up, or it would still be waiting after its lookup is done.
    EXPECT_FALSE(f.Prog.Data.Lookup.PendingDdeLookup);
}

} // namespace
} // namespace wendra
