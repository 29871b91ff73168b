#include "practice/practice_window.h"

#include "app/main_win.h"
#include "app/window_registry.h"
#include "data/practice_file.h"
#include "script/text_field.h"
#include "support/dict_fixture.h"

#include "support/output_targets.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <map>

namespace wendra {
namespace {

using test::Latin;
using test::LatinText;

// The English words of the fixture's headwords.
const std::map<std::string, std::string> kEnglish = {
    {"ami", "love"},       {"arbo", "tree"},  {"banko", "bank"}, {"banko1", "shore"}, {"banko2", "sandbank"},
    {"bela", "beautiful"}, {"domo", "house"}, {"fari", "make"},  {"granda", "large"}, {"hundo", "hound"},
    {"iri", "go"},         {"kato", "cat"},   {"libro", "book"}, {"pomo", "apple"},   {"flughaveno", "airport"},
};

class WordTestTest : public ::testing::Test {
protected:
    WordTestTest() {
        test::WriteDictionaryInstallation(f);
        f.Prog.PracticeDir = f.Dir.Path();
        RegisterWindows(f.Prog);
        f.Prog.Windows.Show(WindowKind::MainWin);
    }

    // Chooses the pair in the main window ("From" S, "To" T) and presses "&Practise".
    WordTest& Open(const std::string& from, const std::string& to) {
        auto* main = f.Prog.Windows.FindAs<MainWin>(WindowKind::MainWin);
        main->VanTaal.ListIndex = LanguageRowOf(f.Prog.Data, from) - 1;
        main->NaarTaal.ListIndex = LanguageRowOf(f.Prog.Data, to) - 1;
        main->OpenPractice();
        auto* w = f.Prog.Windows.FindAs<WordTest>(WindowKind::WordTest);
        EXPECT_NE(w, nullptr) << f.Shell.LastMessage();
        return *w;
    }

    // The headword asked, without its separator.
    static std::string Asked(const WordTest& w) {
        CharText word = w.EspWord;
        if (!word.empty()) word.pop_back();
        return LatinText(word);
    }

    // Types an answer and presses Enter.
    static void Answer(WordTest& w, const std::string& answer) {
        ASSERT_EQ(w.Focus, TestFocus::Answer);
        w.TypeAnswer(Latin(answer));
        w.WindowKeyDown(13, 0);
    }

    // Asks the next word and answers it right, or wrongly with "wrong".
    std::string AskAndAnswer(WordTest& w, bool right) {
        w.NextQuestion();
        const std::string asked = Asked(w);
        Answer(w, right ? kEnglish.at(asked) : "wrong");
        return asked;
    }

    void Close(WordTest& w) {
        w.CloseClick();
        f.Prog.Windows.Collect();
    }

    std::string ErrorFile(const std::string& t, const std::string& s) const { return f.Dir.File(t + "-" + s + ".ERR"); }

    test::ProgramFixture f;
};

TEST_F(WordTestTest, LoadSetsCaptionsRangeAndErrorOptions) {
    WordTest& w = Open("NL", "EN");
    EXPECT_EQ(w.Caption, "Vocabulary practising");
    EXPECT_EQ(w.VTaal.Caption, "Dutch words visible");
    EXPECT_EQ(w.LReq.Caption, "Dutch translation required");
    EXPECT_EQ(w.Source.Caption, " English dictionary");
    EXPECT_EQ(w.SelPra.Caption, "Select file");
    EXPECT_FALSE(w.SelPra.Enabled);
    EXPECT_EQ(w.VWoord.Text, "1");
    EXPECT_EQ(w.TMWoord.Text, std::to_string(kEnglish.size()));
    EXPECT_FALSE(w.AllWords.Enabled || w.ErrWords.Enabled || w.WisFouten.Enabled);
    EXPECT_EQ(w.ScoreVeld.Caption, "100.0 %");
    EXPECT_TRUE(w.EspDispEnab.Visible);
    EXPECT_FALSE(f.Prog.Windows.Find(WindowKind::MainWin)->Visible);
    EXPECT_TRUE(f.Shell.Messages.empty()) << f.Shell.LastMessage();
    Close(w);
    EXPECT_TRUE(f.Prog.Windows.Find(WindowKind::MainWin)->Visible);
    // No error recorded: no error file is left.
    EXPECT_FALSE(std::filesystem::exists(ErrorFile("EN", "NL")));

    // From Esperanto the Esperanto word is always shown and S's options are off.
    WordTest& e = Open("ES", "EN");
    EXPECT_TRUE(e.EspDispEnab.Value);
    EXPECT_FALSE(e.EspDispEnab.Visible || e.TxtEspVis.Visible);
    EXPECT_FALSE(e.VTaalDispEnab.Enabled || e.VTaalReq.Enabled || e.LReq.Enabled);
}

TEST_F(WordTestTest, ARunScoresTheAnswersAndOnlyErrorsAsksTheWrongOnes) {
    WordTest& w = Open("NL", "EN");
    ASSERT_TRUE(w.SetToWord("5"));
    std::vector<std::string> asked, wrong;
    for (int i = 0; i < 5; ++i) {
        const bool right = i != 1 && i != 3;
        asked.push_back(AskAndAnswer(w, right));
        if (!right) wrong.push_back(asked.back());
        EXPECT_EQ(w.CurrWord.Caption, std::to_string(i + 1));
        EXPECT_EQ(w.Focus, TestFocus::NextWord);
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"ami", "arbo", "banko", "banko1", "banko2"}));
    EXPECT_EQ(w.VWords.Caption, "5");
    EXPECT_EQ(w.AantalFouten.Caption, "2");
    EXPECT_EQ(w.ScoreVeld.Caption, "60.0 %");
    EXPECT_EQ(f.Shell.Beeps, 2);
    EXPECT_TRUE(w.AllWords.Enabled && w.ErrWords.Enabled && w.WisFouten.Enabled);
    // The Dutch translation comes from the Dutch files, the part of speech from the Esperanto table.
    EXPECT_EQ(LatinText(w.SourceTrans), "zandbank");
    EXPECT_EQ(w.WType.Caption, "noun");

    // The error file: record 1 the last record used, then the two entries.
    PracticeRecords errors = PracticeRecords::Load(ErrorFile("EN", "NL"));
    ASSERT_EQ(ErrorCount(errors), 2);
    EXPECT_EQ(errors.Get(1), 3);

    // "Only errors" asks exactly those two, in turn; wrong answers there are not added again.
    w.ChooseOnlyErrors();
    std::vector<std::string> again;
    for (int i = 0; i < 4; ++i) {
        w.NextQuestion();
        again.push_back(Asked(w));
        Answer(w, "wrong");
    }
    EXPECT_EQ(again, (std::vector<std::string>{wrong[0], wrong[1], wrong[0], wrong[1]}));
    EXPECT_EQ(ErrorCount(PracticeRecords::Load(ErrorFile("EN", "NL"))), 2);
    EXPECT_EQ(w.ScoreVeld.Caption, "33.3 %");

    w.ResetScore();
    EXPECT_EQ(w.ScoreVeld.Caption, "100.0 %");
    EXPECT_EQ(w.VWords.Caption, "0");

    // Errors kept: the file stays after closing, and the next window offers them.
    Close(w);
    ASSERT_TRUE(std::filesystem::exists(ErrorFile("EN", "NL")));
    WordTest& next = Open("NL", "EN");
    EXPECT_TRUE(next.ErrWords.Enabled);
    next.EraseErrorsClick();
    EXPECT_FALSE(next.AllWords.Enabled || next.ErrWords.Enabled || next.WisFouten.Enabled);
    EXPECT_TRUE(next.AllWords.Value);
    Close(next);
    EXPECT_FALSE(std::filesystem::exists(ErrorFile("EN", "NL")));

    // A later run without errors leaves no error file either.
    WordTest& last = Open("NL", "EN");
    AskAndAnswer(last, true);
    EXPECT_EQ(last.ScoreVeld.Caption, "100.0 %");
    Close(last);
    EXPECT_FALSE(std::filesystem::exists(ErrorFile("EN", "NL")));
}

TEST_F(WordTestTest, AnswersMustBeAWholeListedWordOrItsStandardSpelling) {
    // Into Dutch: "hondt" is a variant spelling of "hond".
    WordTest& w = Open("EN", "NL");
    f.Dir.Write("dog.bvf", "hundo\r\nfari\r\n");
    w.ChoosePracticeSource();
    f.Shell.DialogAnswers.push_back(f.Dir.File("dog.bvf"));
    w.SelectFile();
    ASSERT_EQ(w.PracSource, kFromWordList) << f.Shell.LastMessage();
    EXPECT_EQ(w.Source.Caption, " dog.bvf");
    EXPECT_EQ(w.TMWoord.Text, "2");

    w.NextQuestion();
    ASSERT_EQ(Asked(w), "hundo");
    Answer(w, "hondt");
    EXPECT_EQ(w.Wrong, 1);
    w.AutoCorrect.Value = true;
    w.SetFromWord("1");
    w.NextQuestion();
    Answer(w, "hondt");
    EXPECT_EQ(w.Wrong, 1);

    // "fari" is "doen;maken": either is right, a beginning of one is not.
    w.NextQuestion();
    ASSERT_EQ(Asked(w), "fari");
    Answer(w, "maken");
    EXPECT_EQ(w.Wrong, 1);
    w.SetFromWord("2");
    w.NextQuestion();
    Answer(w, "mak");
    EXPECT_EQ(w.Wrong, 2);

    const CharText list = Latin("doen; maken;");
    struct Case {
        const char* Typed;
        bool Right;
    };
    for (const Case& c : {Case{"doen", true}, Case{"maken", true}, Case{"oen", false}, Case{"doen maken", false},
                          Case{"", false}, Case{"make", false}})
        EXPECT_EQ(AnswerMatches(list, Latin(c.Typed)), c.Right) << c.Typed;
}

TEST_F(WordTestTest, UnknownWordsOfAWordListAreSkippedAndReportedUnderWdrcom) {
    f.Prog.CommandOptions = "/C";
    WordTest& w = Open("NL", "EN");
    f.Dir.Write("list.bvf", "domo\nxyzzy\nkato\n");
    f.Shell.DialogAnswers.push_back(f.Dir.File("list.bvf"));
    w.ChoosePracticeSource();
    w.SelectFile();
    ASSERT_EQ(w.ToNo, 3);
    w.NextQuestion();
    EXPECT_EQ(Asked(w), "domo");
    Answer(w, "house");
    w.NextQuestion();
    EXPECT_EQ(Asked(w), "kato");
    EXPECT_EQ(f.Shell.LastMessage(), "The word \"xyzzy\" in record 2 is unknown.");
    EXPECT_EQ(w.CurrWord.Caption, "3");

    // A list of unknown words only, asked at random: one pass, then nothing is left to ask.
    f.Prog.CommandOptions.clear();
    f.Dir.Write("none.bvf", "xyzzy\nplugh\n");
    f.Shell.DialogAnswers.push_back(f.Dir.File("none.bvf"));
    w.SelectFile();
    w.ToggleRandom(true);
    const std::size_t shown = f.Shell.Messages.size();
    w.NextQuestion();
    EXPECT_FALSE(w.HasQuestion);
    EXPECT_FALSE(w.Searching);
    EXPECT_EQ(f.Shell.Messages.size(), shown + 1);
    EXPECT_EQ(w.Focus, TestFocus::NextWord);
}

TEST_F(WordTestTest, RequiredTranslationsEndAfterOnePass) {
    // French has translations only for hundo, domo, kato and granda.
    WordTest& w = Open("FR", "EN");
    w.VTaalReq.Value = true;
    ASSERT_TRUE(w.SetToWord("3")); // ami, arbo, banko: none has French
    w.NextQuestion();
    EXPECT_FALSE(w.HasQuestion);
    EXPECT_FALSE(w.Searching || w.BreakGen.Enabled);
    EXPECT_EQ(w.Focus, TestFocus::NextWord);
    EXPECT_GE(f.Shell.EventsLet, 1);

    // While a search runs, commands beep, the frame's close ends the search instead, and
    // "&Break" stops it.
    w.Searching = true;
    const int beeps = f.Shell.Beeps;
    w.ResetScore();
    w.NextQuestion();
    EXPECT_FALSE(w.QueryUnload());
    EXPECT_TRUE(w.StopSearch);
    EXPECT_EQ(f.Shell.Beeps, beeps + 3);
    w.Searching = false;
    w.StopSearch = false;

    // "Only errors" with errors on such words only: the same.
    w.VTaalReq.Value = false;
    AskAndAnswer(w, false);
    w.VTaalReq.Value = true;
    w.ChooseOnlyErrors();
    w.NextQuestion();
    EXPECT_FALSE(w.HasQuestion);

    // With a word that has one, it is found.
    w.ChooseAllWords();
    ASSERT_TRUE(w.SetToWord(std::to_string(kEnglish.size())));
    w.NextQuestion();
    ASSERT_TRUE(w.HasQuestion);
    EXPECT_EQ(Asked(w), "domo");
    EXPECT_EQ(LatinText(w.SourceTrans), "maison");
}

TEST_F(WordTestTest, PracticeFilesAreCheckedBeforeUse) {
    WordTest& w = Open("NL", "EN");
    w.ChoosePracticeSource();
    EXPECT_TRUE(w.SelPra.Enabled);
    EXPECT_EQ(w.PracSource, kFromDictionary);
    struct Case {
        const char* Name;
        std::vector<unsigned char> Bytes;
        const char* Message;
    };
    const Case cases[] = {
        {"empty.pra", {0, 0, 0, 0, 2, 0, 'E', 'N'}, "This file is empty."},
        {"dutch.pra", {1, 0, 0, 0, 2, 0, 'N', 'L', 2, 0, 0, 0}, "This file does not contain English words."},
        {"cut.pra", {2, 0, 0, 0, 2, 0, 'E', 'N', 2, 0}, "is damaged"},
        {"far.pra", {1, 0, 0, 0, 2, 0, 'E', 'N', 0xff, 0xff, 0, 0}, "not in the English dictionary"},
    };
    for (const Case& c : cases) {
        f.Dir.WriteBytes(c.Name, c.Bytes);
        f.Shell.DialogAnswers.push_back(f.Dir.File(c.Name));
        w.SelectFile();
        EXPECT_NE(f.Shell.LastMessage().find(c.Message), std::string::npos) << c.Name << ": " << f.Shell.LastMessage();
        EXPECT_EQ(w.PracSource, kFromDictionary) << c.Name;
    }
    f.Shell.DialogAnswers.push_back(f.Dir.File("missing.pra"));
    w.SelectFile();
    EXPECT_EQ(f.Shell.LastMessage(), "The file " + f.Dir.File("missing.pra") + " does not exist.");

    // A sound file: its items are asked, record numbers of the English files.
    f.Dir.WriteBytes("two.pra", {2, 0, 0, 0, 2, 0, 'E', 'N', 8, 0, 0, 0, 13, 0, 0, 0});
    f.Shell.DialogAnswers.push_back(f.Dir.File("two.pra"));
    w.SelectFile();
    ASSERT_EQ(w.PracSource, kFromPracticeFile);
    EXPECT_EQ(w.TMWoord.Text, "2");
    EXPECT_FALSE(w.SetToWord("3"));
    w.NextQuestion();
    EXPECT_EQ(w.CurrentRecord, 8);
    Answer(w, "x");
    w.NextQuestion();
    EXPECT_EQ(w.CurrentRecord, 13);

    // Back to the dictionary: its whole range again.
    w.ChooseDictionary();
    EXPECT_EQ(w.TMWoord.Text, std::to_string(kEnglish.size()));
    EXPECT_EQ(w.Source.Caption, " English dictionary");
    EXPECT_FALSE(w.SetFromWord("0"));
    EXPECT_FALSE(w.SetFromWord("abc"));
}

// An error file that cannot be read is said; the practice goes on without one, and the file
// is neither rewritten nor removed.
TEST_F(WordTestTest, AnUnreadableErrorFileIsSaidAndLeftAsItIs) {
    const std::string errors = f.Dir.Write("EN-NL.ERR", std::string("\x01\x00\x00\x00\x02\x00\x00\x00", 8));
    ::chmod(errors.c_str(), 0);
    const int result = test::RunAsOtherUser(
        [&] {
            WordTest& w = Open("NL", "EN");
            if (f.Shell.LastMessage().find("The error file " + errors + " cannot be used") == std::string::npos)
                return 1;
            AskAndAnswer(w, false); // an error recorded for this session only
            if (w.AantalFouten.Caption != "1") return 2;
            Close(w);
            return f.Prog.EndedOnError ? 3 : 0;
        },
        f.Dir.Path());
    EXPECT_EQ(result, 0);
    ::chmod(errors.c_str(), 0644);
    EXPECT_EQ(test::ReadFile(errors), std::string("\x01\x00\x00\x00\x02\x00\x00\x00", 8));
}

TEST_F(WordTestTest, ClickingTheAnswerBoxShowsTheSolutionWithoutCounting) {
    WordTest& w = Open("NL", "EN");
    w.NextQuestion();
    w.ClickAnswer();
    EXPECT_EQ(w.Asked, 0);
    EXPECT_TRUE(w.Answered);
    EXPECT_EQ(w.Focus, TestFocus::NextWord);
    // Enter on "&Next word" asks the next one.
    w.WindowKeyDown(13, 0);
    EXPECT_EQ(Asked(w), "arbo");
}

TEST(PracticeTypeLabel, FollowsTypeAndSubType) {
    struct Case {
        int Type, SubType;
        const char* Label;
    };
    const Case cases[] = {{0, 0, "proper name"},
                          {0, 1, "noun"},
                          {1, 5, "adjective"},
                          {2, 1, "adverbial expression"},
                          {2, 0, "adverb"},
                          {3, 1, "intransitive verb"},
                          {3, 2, "transitive verb"},
                          {3, 0, "verb"},
                          {4, 1, "nominal numeral"},
                          {4, 2, "numeral"},
                          {7, 1, "interrogative pronoun"},
                          {7, 9, "pronoun"},
                          {11, 0, "definite article"},
                          {11, 1, "indefinite article"},
                          {11, 4, "article"},
                          {12, 0, "unspecified type"}};
    for (const Case& c : cases) EXPECT_STREQ(PracticeTypeLabel(c.Type, c.SubType), c.Label) << c.Type << c.SubType;
}

TEST(ScoreText, OneDecimalWithAPoint) {
    EXPECT_EQ(ScoreText(0, 0), "100.0 %");
    EXPECT_EQ(ScoreText(3, 1), "66.7 %");
    EXPECT_EQ(ScoreText(4, 4), "0.0 %");
}

} // namespace
} // namespace wendra
