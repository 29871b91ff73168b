/*
 * Checks pattern search at three levels: the pure functions that analyse a pattern and match it
 * against a word, the scan over index files written to a temporary directory, and the dictionary
 * window driven by key presses. The scan tests write a small word index, open its files into a
 * dictionary set and read the results back as translation lines. The window tests go from typed
 * characters through the scan to the stored answer, the result picture and the messages, with a
 * hook on event processing to look at the progress window while a scan runs. Expected lists follow
 * the byte order of the stored words, not the order in which they were added.
 */
#include "lookup/pattern_search.h"

#include "app/main_win.h"
#include "app/window_registry.h"
#include "data/dictionary_writer.h"
#include "data/languages.h"
#include "lookup/dict_win.h"
#include "lookup/sh_prog.h"
#include "platform/window_positions.h"
#include "support/dict_fixture.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace wendra {
namespace {

using test::Latin;
using test::LatinText;

// A pattern in plain letters with "?" for 343 and "*" for 358.
CharText Pat(const std::string& text) {
    // Goes letter by letter, since the wildcards have character numbers of their own that must
    // stay apart from those of plain letters.
    CharText out;
    for (char c : text) {
        if (c == '?')
            out.push_back(kCharAnySingle);
        else if (c == '*')
            out.push_back(kCharAnySequence);
        else
            out.push_back(Latin(std::string(1, c))[0]);
    }
    return out;
}

// PrefixLength counts the characters before the first "*", or, when the pattern begins with "*",
// those before the next "*" with a minus sign: "h?nd*o" gives 4 and "*a?b*c" gives -4. FirstAny is
// the one-based place of the first "?", 0 if there is none before that point. LiteralLength counts
// the letters usable as a fixed key, so it is 1 for "h?nd*o" and 0 after a leading "*". MinLength
// leaves out the "*" signs: h, ?, n, d and o make 5.
TEST(AnalysePattern, FindsThePrefixAndTheFirstSingleWildcard) {
    struct Case {
        const char* Pattern;
        bool IsPattern;
        int PrefixLength, FirstAny, LiteralLength, MinLength;
    } cases[] = {
        {"hund", false, 4, 0, 4, 4},   {"hund*", true, 4, 0, 4, 4},  {"h?nd*o", true, 4, 2, 1, 5},
        {"?ato", true, 4, 1, 0, 4},    {"*hund", true, -5, 0, 0, 4}, {"*hund*", true, -5, 0, 0, 4},
        {"*a?b*c", true, -4, 3, 0, 4}, {"ab*cd*", true, 2, 0, 2, 4}, {"*", true, -1, 0, 0, 0},
        {"**a", true, -1, 0, 0, 1},    {"a??", true, 3, 2, 1, 3},
    };
    for (const auto& c : cases) {
        const PatternInfo info = AnalysePattern(Pat(c.Pattern));
        EXPECT_EQ(info.IsPattern, c.IsPattern) << c.Pattern;
        EXPECT_EQ(info.PrefixLength, c.PrefixLength) << c.Pattern;
        EXPECT_EQ(info.FirstAny, c.FirstAny) << c.Pattern;
        EXPECT_EQ(info.LiteralLength, c.LiteralLength) << c.Pattern;
        EXPECT_EQ(info.MinLength, c.MinLength) << c.Pattern;
    }
}

// The last segment is tied to the word's end, so "ab*cd" must fit "abcdcd" though "cd" also occurs
// earlier. Segments may not share letters: "a*a" needs two, and "*aa*ab" fits "aaab" only as "aa"
// followed by "ab". A "*" may stand for nothing, as both do in "ho*d*o" against "hodo", while a
// "?" takes exactly one character, which is why "*?*" refuses the empty word.
TEST(PatternMatches, MatchesEverySegmentOfThePattern) {
    struct Case {
        const char* Pattern;
        const char* Word;
        bool Matches;
    } cases[] = {
        {"hund*", "hund", true},
        {"hund*", "hundo", true},
        {"hund*", "hun", false},
        {"hund*", "ahund", false},
        {"*hund*", "qashundo", true},
        {"*hund*", "hund", true},
        {"*hund*", "hand", false},
        {"*do", "hundo", true},
        {"*do", "hundoj", false},
        {"?ato", "kato", true},
        {"?ato", "katoj", false},
        {"?ato", "ato", false},
        {"h?nd*o", "hando", true},
        {"h?nd*o", "hundaro", true},
        {"h?nd*o", "hund", false},
        {"h?nd*o", "hundoj", false},
        {"*ab*cd*", "xabycdz", true},
        {"*ab*cd*", "xabyz", false},
        {"*ab*cd*", "cdab", false},
        {"ab*cd", "abcd", true},
        {"ab*cd", "abcdcd", true},
        {"ab*cd", "abc", false},
        {"a*a", "a", false},
        {"a*a", "aa", true},
        {"*", "", true},
        {"*?*", "", false},
        {"*a?a*", "bana", true},
        {"ho*d*o", "hondo", true},
        {"ho*d*o", "hodo", true},
        {"*aa*ab", "aaab", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PatternMatches(Latin(c.Word), Pat(c.Pattern)), c.Matches) << c.Pattern << " " << c.Word;
}

// Gives the bytes of a text as the index stores them, two for a character. The buffer has its full
// size before the call because AppendStoredText is handed only a bare pointer to write through.
std::vector<std::uint8_t> Stored(const CharText& text) {
    std::vector<std::uint8_t> out(text.size() * 2);
    AppendStoredText(text, out.data());
    return out;
}

// False means that the scan must go on, which covers words before the prefix as well as those
// beginning with it. The last case has 316 as its second character: its low byte is 60, the same
// as that of "b", so only the high byte puts the word past the prefix.
TEST(PastPrefix, ComparesOnlyThePrefixBytesWithShortWordsPadded) {
    const auto prefix = Stored(Latin("ab"));
    EXPECT_FALSE(PastPrefix(Stored(Latin("ab")), prefix));
    EXPECT_FALSE(PastPrefix(Stored(Latin("abz")), prefix));
    EXPECT_FALSE(PastPrefix(Stored(Latin("aa")), prefix));
    EXPECT_FALSE(PastPrefix(Stored(Latin("a")), prefix));
    EXPECT_TRUE(PastPrefix(Stored(Latin("ac")), prefix));
    EXPECT_TRUE(PastPrefix(Stored(Latin("b")), prefix));
    EXPECT_TRUE(PastPrefix(Stored(CharText{59, 60 + 256}), prefix)); // the high byte counts too
}

// A word index with words whose characters have a blank as their low byte (32 is "5", 288
// another character), before and after the padded prefix in key order.
class PatternFiles : public ::testing::Test {
protected:
    // Every entry gets the same headword and the index word itself as its translation, so a
    // translation line in the results tells which index word was matched. The files have to be
    // written before they are opened into the set.
    void Write(const std::vector<CharText>& words) {
        DictionaryWriter w;
        for (const CharText& word : words) w.AddIndexWord(word, w.AddEntry(Latin("vorto"), word));
        w.Write(dir.Path(), "Test");
        set.Source.ES0 = ByteFile::Open(dir.File("Test.ES0"));
        set.Source.ES1 = ByteFile::Open(dir.File("Test.ES1"));
        set.Source.ES2 = ByteFile::Open(dir.File("Test.ES2"));
        set.Source.VO0 = ByteFile::Open(dir.File("Test.VO0"));
        set.Source.VO1 = ByteFile::Open(dir.File("Test.VO1"));
        set.Source.VO2 = ByteFile::Open(dir.File("Test.VO2"));
    }
    // The translation lines of the results of a scan.
    std::vector<CharText> Found(std::span<const CharNum> pattern) const {
        std::vector<CharText> out;
        for (const ResultRow& row : PatternSearch(set, pattern)) out.push_back(row.Translation);
        return out;
    }
    test::TempDir dir;
    // Declared after the directory and so destroyed before it, which lets go of the open files
    // before the directory object is destroyed.
    DictionarySet set;
};

// Stored words compare low byte first and short ones are padded with blanks (32). After "ab" the
// next two bytes are 1,0 for "abA", 32,0 for "ab5", 32,32 for "ab" itself and 61,0 for "abc".
// Words with the prefix can therefore stand before the padded prefix, and a scan that started at
// that key would lose the first three.
TEST_F(PatternFiles, APrefixFindsWordsThatSortBeforeItsPaddedKeyAndBlankLowBytes) {
    const CharText abA{59, 60, 1};       // "abA": A's low byte 1 sorts before the blank padding
    const CharText ab5{59, 60, 32};      // "ab5": 5 is character 32, a blank low byte
    const CharText ab5x{59, 60, 32, 82}; // "ab5x"
    const CharText a{59};
    const CharText b{60};
    Write({a, abA, Latin("ab"), ab5, ab5x, Latin("abc"), b, Latin("ba")});
    // The first word of the index is scanned too.
    const std::vector<CharText> all = Found(Pat("*"));
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(all[0], a);

    // The words were added in another order; this one is the key order of the index.
    EXPECT_EQ(Found(Pat("ab*")), (std::vector<CharText>{abA, ab5, ab5x, Latin("ab"), Latin("abc")}));
    // A word of three characters whose last has a blank low byte has three characters.
    EXPECT_EQ(Found(Pat("ab?")), (std::vector<CharText>{abA, ab5, Latin("abc")}));
    // The padding of shorter words must not be taken for the character 32, or "ab" and others
    // would seem to end in "5" too.
    EXPECT_EQ(Found(CharText{kCharAnySequence, 32}), (std::vector<CharText>{ab5}));
    // A pattern without wildcards fits the whole word only, so the words that merely begin with
    // "a" stay out.
    EXPECT_EQ(Found(Pat("a")), (std::vector<CharText>{a}));
}

// Record numbers start at 1, so the five words are records 1 to 5. "b?" starts at record 4, the
// word "b", although that word is too short to fit: the start depends on the literal prefix alone.
// Patterns without such a prefix start at 1, and a prefix beyond the last word gives 6, one past
// the end, from which the scan finds nothing.
TEST_F(PatternFiles, FindScanStartIsThePrefixsFirstWordOrPastTheEnd) {
    Write({Latin("a"), Latin("ab"), Latin("abc"), Latin("b"), Latin("ba")});
    EXPECT_EQ(FindScanStart(set.Source, Pat("ab*"), AnalysePattern(Pat("ab*"))), 2);
    EXPECT_EQ(FindScanStart(set.Source, Pat("b?"), AnalysePattern(Pat("b?"))), 4);
    EXPECT_EQ(FindScanStart(set.Source, Pat("?b"), AnalysePattern(Pat("?b"))), 1);
    EXPECT_EQ(FindScanStart(set.Source, Pat("*b"), AnalysePattern(Pat("*b"))), 1);
    EXPECT_EQ(FindScanStart(set.Source, Pat("c*"), AnalysePattern(Pat("c*"))), 6);
    EXPECT_TRUE(PatternSearch(set, Pat("c*")).empty());
}

// A limit cuts the results in index order; with a total to count, the scan goes on to the end
// of the fitting words and counts the results it did not read.
TEST_F(PatternFiles, ALimitCutsTheResultsAndTheTotalCountsThemAll) {
    Write({Latin("a"), Latin("ab"), Latin("abc"), Latin("b"), Latin("ba")});
    struct Case {
        const char* Pattern;
        int Limit;
        std::size_t Rows;
        std::int64_t Total;
    };
    for (const Case c :
         {Case{"a*", 2, 2, 3}, Case{"a*", 3, 3, 3}, Case{"*", 1, 1, 5}, Case{"b?", 60, 1, 1}, Case{"c*", 1, 0, 0}}) {
        SCOPED_TRACE(c.Pattern + std::to_string(c.Limit));
        // Starts at a value no count can have, so that the 0 expected for "c*" shows that the
        // search stored a total.
        std::int64_t total = -1;
        EXPECT_EQ(PatternSearch(set, Pat(c.Pattern), {}, {c.Limit, &total}).size(), c.Rows);
        EXPECT_EQ(total, c.Total);
        EXPECT_EQ(PatternSearch(set, Pat(c.Pattern), {}, {c.Limit, nullptr}).size(), c.Rows);
    }
    // Without a total the scan stops at the record that fills the results: the progress heard
    // of the one before it.
    std::int64_t read = 0;
    // The comma expression stores the record count and then returns false, which lets the scan
    // continue; true would stop it.
    const PatternProgress count = [&](std::int64_t records, int) { return read = records, false; };
    PatternSearch(set, Pat("*"), count, {2, nullptr});
    EXPECT_EQ(read, 1);
    std::int64_t total = 0;
    PatternSearch(set, Pat("*"), count, {2, &total});
    EXPECT_EQ(read, 5);
}

TEST_F(PatternFiles, ADamagedIndexEndsTheScanWithTheResultsSoFar) {
    Write({Latin("aa"), Latin("ab"), Latin("ac")});
    // The third record's word lies outside the word file.
    const std::span<const std::uint8_t> words = set.Source.ES1->View(1, set.Source.ES1->Size());
    // Each word takes 4 bytes, two characters of two bytes, so the first 8 bytes hold "aa" and
    // "ab" and nothing of "ac". The bytes are copied into a vector before the assignment replaces
    // the file that the span looks into.
    set.Source.ES1 = ByteFile::FromBytes(std::vector<std::uint8_t>(words.begin(), words.begin() + 8), "Test.ES1");
    EXPECT_EQ(PatternSearch(set, Pat("a*")).size(), 2u);
}

// The dictionary window's pattern search from German (DU) into Esperanto, on a German index
// written for it.
class PatternWindowTest : public ::testing::Test {
protected:
    // The German files are written after the fixture installation and before the dictionary is
    // opened, so that the window reads these words.
    PatternWindowTest() {
        test::WriteDictionaryInstallation(f);
        DictionaryWriter w;
        auto add = [&w](const char* word, const char* headword) {
            w.AddIndexWord(Latin(word), w.AddEntry(Latin(headword), Latin(word)));
        };
        add("hund", "hundo");
        add("hundo", "hundo");
        add("hundaro", "hundaro");
        add("qashundo", "qashundo");
        add("Hundo", "Hundo");
        add("kato", "kato");
        add("katoj", "katoj");
        add("bato", "bato");
        // The only pair here whose headword is not simply the index word, which lets a test tell
        // the headwords from the translation lines.
        add("hando", "mano");
        // "ofta" stands for 61 headwords.
        for (int i = 0; i < 61; ++i) {
            // Two letters number the headwords in alphabetical order: 0 gives "vortoaa", 59 gives
            // "vortoch" (59 = 2 * 26 + 7) and 60 gives "vortoci".
            const std::string head =
                std::string("vorto") + static_cast<char>('a' + i / 26) + static_cast<char>('a' + i % 26);
            w.AddIndexWord(Latin("ofta"), w.AddEntry(Latin(head), Latin("ofta")));
        }
        // A long index: z followed by three letters.
        for (int i = 0; i < 2000; ++i) {
            std::string word = "z";
            word += static_cast<char>('a' + i / 676);
            word += static_cast<char>('a' + i / 26 % 26);
            word += static_cast<char>('a' + i % 26);
            w.AddIndexWord(Latin(word), w.AddEntry(Latin("zorto"), Latin(word)));
        }
        w.Write(f.Dir.Path(), "German");
        RegisterWindows(f.Prog);
        f.Prog.Windows.Show(WindowKind::MainWin);
        auto* main = f.Prog.Windows.FindAs<MainWin>(WindowKind::MainWin);
        // LanguageRowOf counts rows from 1 and ListIndex from 0, hence the subtraction.
        main->VanTaal.ListIndex = LanguageRowOf(f.Prog.Data, "DU") - 1;
        main->NaarTaal.ListIndex = LanguageRowOf(f.Prog.Data, "ES") - 1;
        main->OpenDictionary();
        d = f.Prog.Windows.FindAs<DictWin>(WindowKind::DictWin);
    }

    // Enters the pattern through the window's own handlers and presses Enter (13). The search runs
    // inside that key press, so the answer and the messages can be read as soon as this returns.
    void Look(const std::string& pattern) {
        d->NewWordClick();
        d->SetFocus(DictFocus::Input);
        d->TypeCharacters(Pat(pattern));
        d->WindowKeyDown(13, 0);
    }
    std::vector<std::string> Headwords() const {
        std::vector<std::string> out;
        for (const LookupResult& r : d->Answer.Results) out.push_back(LatinText(r.Headword));
        return out;
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const LookupResult& r : d->Answer.Results) out.push_back(LatinText(r.Translation));
        return out;
    }

    test::ProgramFixture f;
    // Found through the window registry rather than owned here. It must be fetched again once the
    // window has been unloaded and opened anew.
    DictWin* d = nullptr;
};

using Words = std::vector<std::string>;

// Capitals have lower numbers than small letters, so "Hundo" comes before "hando", and "*hund*"
// does not fit it at all. "zato" was not added by name: it is number 508 of the long index, from
// 19 * 26 + 14 for "t" and "o".
TEST_F(PatternWindowTest, PatternsListTheFittingWordsInIndexOrderWithTheirHeadwords) {
    ASSERT_NE(d, nullptr) << f.Shell.LastMessage();
    ASSERT_EQ(f.Prog.Data.Lookup.LookupMode, kLookupIntoEsperanto);
    struct Case {
        const char* Pattern;
        Words Lines;
    } cases[] = {
        {"hund*", {"hund", "hundaro", "hundo"}},
        {"*hund*", {"hund", "hundaro", "hundo", "qashundo"}},
        {"?ato", {"bato", "kato", "zato"}},
        {"h?nd*o", {"hando", "hundaro", "hundo"}},
        {"*ndo", {"Hundo", "hando", "hundo", "qashundo"}},
    };
    for (const auto& c : cases) {
        Look(c.Pattern);
        EXPECT_EQ(Lines(), c.Lines) << c.Pattern;
        EXPECT_TRUE(f.Shell.Messages.empty()) << c.Pattern << ": " << f.Shell.LastMessage();
    }
    Look("h?nd*o");
    EXPECT_EQ(Headwords(), (Words{"mano", "hundaro", "hundo"}));
    // The results are drawn as a result page, and their entry records kept.
    EXPECT_FALSE(d->NTaalDisp.Pic.IsBlank());
    ASSERT_EQ(d->Answer.Results.size(), 3u);
    EXPECT_GT(d->Answer.Results[0].Record, 1);
}

TEST_F(PatternWindowTest, NothingFittingShowsTheMessage) {
    Look("xyz*");
    EXPECT_EQ(d->Answer.Outcome, LookupOutcome::NoPatternMatch);
    EXPECT_TRUE(d->Answer.Results.empty());
    EXPECT_EQ(f.Shell.LastMessage(), "There were no words found with this pattern.");
    EXPECT_TRUE(d->NTaalDisp.Pic.IsBlank());
    EXPECT_EQ(f.Shell.Messages.size(), 1u);
}

TEST_F(PatternWindowTest, SixtyOneHeadwordsStopAtSixty) {
    Look("oft*");
    EXPECT_EQ(d->Answer.Results.size(), static_cast<std::size_t>(kMaxResults));
    EXPECT_EQ(Headwords().front(), "vortoaa");
    // The sixtieth headword; "vortoci", the sixty-first, is cut off without a message.
    EXPECT_EQ(Headwords().back(), "vortoch");
    EXPECT_TRUE(f.Shell.Messages.empty()) << f.Shell.LastMessage();
}

// The other case is tried only when the typed one finds nothing. SearchChars counts from 1, so its
// element 1 is the first letter, and it shows which case the window kept.
TEST_F(PatternWindowTest, ACapitalisedPatternIsRetriedInTheOtherCase) {
    Look("Kat*");
    EXPECT_EQ(Lines(), (Words{"kato", "katoj"}));
    EXPECT_EQ(d->SearchChars[1], Latin("k")[0]);
    // A capital that fits is kept.
    Look("Hund*");
    EXPECT_EQ(Lines(), (Words{"Hundo"}));
    // Neither case fits: the message, and the typed capital stays.
    Look("Xyz*");
    EXPECT_EQ(f.Shell.LastMessage(), "There were no words found with this pattern.");
    EXPECT_EQ(d->SearchChars[1], Latin("X")[0]);
}

TEST_F(PatternWindowTest, TheProgressWindowShowsTheScanAndBreakStopsIt) {
    int seen = 0;
    bool dictHidden = true;
    std::string caption, read, matched, breakCaption;
    f.Shell.OnDoEvents = [&] {
        auto* prog = f.Prog.Windows.FindAs<ShProg>(WindowKind::ShProg);
        // Events can also be processed while no progress window exists, and those calls are not
        // counted.
        if (!prog) return;
        // Stays true only if the dictionary window was hidden at every counted call.
        dictHidden = dictHidden && !f.Prog.Windows.Find(WindowKind::DictWin)->Visible;
        caption = prog->Caption;
        read = prog->Gelezen.Caption;
        matched = prog->Geselecteerd.Caption;
        breakCaption = prog->SelBreak.Caption;
        EXPECT_FALSE(prog->Pattern.Pic.IsBlank());
        if (++seen == 3) prog->SelBreakClick();
    };
    // Words ending in "b": one in 26 of the long index.
    Look("*b");
    EXPECT_EQ(seen, 3);
    EXPECT_TRUE(dictHidden);
    EXPECT_EQ(caption, "Pattern searching");
    EXPECT_EQ(breakCaption, "&Break");
    EXPECT_EQ(matched, "3");
    // The three matches are "zaab", "zabb" and "zacb", numbers 1, 27 and 53 of the long index, so
    // a scan stopped there has read only a small part of the 2000 words.
    EXPECT_LT(std::stoi(read), 200);
    // The results found until then are shown, the window is back and the progress window gone.
    EXPECT_EQ(d->Answer.Results.size(), 3u);
    EXPECT_TRUE(f.Prog.Windows.Find(WindowKind::DictWin)->Visible);
    EXPECT_EQ(f.Prog.Windows.Find(WindowKind::ShProg), nullptr);
    EXPECT_FALSE(d->NTaalDisp.Pic.IsBlank());
    EXPECT_TRUE(f.Shell.Messages.empty()) << f.Shell.LastMessage();

    // Closing the progress window by its frame stops a scan as Break does.
    seen = 0;
    f.Shell.OnDoEvents = [&] {
        auto* prog = f.Prog.Windows.FindAs<ShProg>(WindowKind::ShProg);
        if (prog && ++seen == 2) {
            EXPECT_FALSE(prog->QueryUnload());
        }
    };
    // No index word holds five j's, so the scan cannot gather results before it is stopped, and
    // stopping it empty-handed gives the same message as a full scan without a match.
    Look("*jjjjj*");
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(f.Shell.LastMessage(), "There were no words found with this pattern.");
    EXPECT_EQ(f.Prog.Windows.Find(WindowKind::ShProg), nullptr);
}

TEST_F(PatternWindowTest, AFullScanReadsEveryRecordAndTheWindowKeepsItsPlace) {
    int lastRead = 0;
    f.Shell.OnDoEvents = [&] {
        if (auto* prog = f.Prog.Windows.FindAs<ShProg>(WindowKind::ShProg)) {
            // Holds the count as it stood at the latest event processing, which need not be the
            // final one; the check below therefore asks for more than 1900 instead of an exact
            // number.
            lastRead = std::stoi(prog->Gelezen.Caption);
            // Moved while the scan runs, so the position read back afterwards must have been saved
            // when the progress window closed.
            prog->Left = 1500;
            prog->Top = 900;
        }
    };
    // The second letter of the long index goes no further than "c", so no word ends in "zzz" and
    // the scan has to read to the end.
    Look("*zzz");
    EXPECT_EQ(f.Shell.LastMessage(), "There were no words found with this pattern.");
    EXPECT_GT(lastRead, 1900);
    const WindowPosition pos = ReadWindowPosition(f.Prog, kRecShProg);
    EXPECT_EQ(pos.Left, 1500);
    EXPECT_EQ(pos.Top, 900);
}

TEST_F(PatternWindowTest, WildcardsAreLiteralOutsideModeTwo) {
    // The window opened by the fixture belongs to the German dictionary, so it is unloaded before
    // the languages change and the new one is looked up below.
    f.Prog.Windows.Unload(WindowKind::DictWin);
    auto* main = f.Prog.Windows.FindAs<MainWin>(WindowKind::MainWin);
    main->VanTaal.ListIndex = LanguageRowOf(f.Prog.Data, "NL") - 1;
    main->NaarTaal.ListIndex = LanguageRowOf(f.Prog.Data, "EN") - 1;
    main->OpenDictionary();
    d = f.Prog.Windows.FindAs<DictWin>(WindowKind::DictWin);
    // Taken as a pattern this would fit the Dutch "hond"; between two national languages the "*"
    // is an ordinary character and the word is not found.
    Look("hon*");
    EXPECT_EQ(f.Shell.LastMessage(), "Unable to translate this word into the destination language.");
}

} // namespace
} // namespace wendra
