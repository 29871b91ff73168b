#include "lookup/lookup_service.h"

#include "data/data_state.h"
#include "data/esperanto_db.h"
#include "data/user_dict.h"
#include "lookup/lookup_rules.h"
#include "platform/errors.h"
#include "support/dict_fixture.h"
#include "support/dictionary_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace wendra {
namespace {

using test::Latin;
using test::LatinText;

// The lookup service on the fixture installation, with a place-name set and the user
// dictionaries of Dutch and English, and no window at all.
class LookupServiceTest : public ::testing::Test {
protected:
    LookupServiceTest() {
        test::WriteDictionaryInstallation(f);
        f.Prog.DataDir = f.Dir.Path();
        ListBox from, to;
        LoadLanguageTable(f.Prog.Data, from, to);
        test::WriteFixtureSet(f.Dir.Path(), "TOPONYMS", {{"Parizo", "Paris", {"Parijs", "Paris"}}});
        WriteUserDictionary("NL", "bona", "goed");
        WriteUserDictionary("EN", "bona", "good");
    }

    void WriteUserDictionary(const std::string& code, const std::string& esperanto, const std::string& translation) {
        UserDictionary dict;
        dict.Create(UserDictionaryPath(f.Prog.Data, code));
        dict.Store(Latin(esperanto), Latin(translation));
    }

    LookupService& Open(const std::string& from, const std::string& to) {
        f.Prog.SourceCode = from;
        f.Prog.TargetCode = to;
        service_ = std::make_unique<LookupService>(f.Prog.Data);
        std::string currentFile;
        service_->Open(currentFile);
        return *service_;
    }

    // The characters of a word of plain letters with the wildcards "?" and "*".
    static CharText Word(const std::string& text) {
        CharText chars = Latin(text);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '?') chars[i] = kCharAnySingle;
            if (text[i] == '*') chars[i] = kCharAnySequence;
        }
        return chars;
    }

    // Each result as "headword=translation line".
    static std::vector<std::string> Lines(const LookupAnswer& a) {
        std::vector<std::string> out;
        for (const LookupResult& r : a.Results) out.push_back(LatinText(r.Headword) + "=" + LatinText(r.Translation));
        return out;
    }

    test::ProgramFixture f;
    std::unique_ptr<LookupService> service_;
};

TEST_F(LookupServiceTest, EveryModeAndFallbackGivesItsResults) {
    using O = LookupOutcome;
    struct Case {
        const char* From;
        const char* To;
        const char* Word;
        O Outcome;
        const char* Looked; // the word looked up last
        std::vector<std::string> Results;
        const char* Message = "";
    };
    const std::vector<Case> cases = {
        // From Esperanto: the word, its numbered homonyms, the standard spelling, the other case,
        // the base form, the place names, the target's user dictionary.
        {"ES", "EN", "hundo", O::Found, "hundo", {"hundo=dog;hound"}},
        {"ES", "EN", "banko", O::Found, "banko", {"banko=bank", "banko1=shore", "banko2=sandbank"}},
        {"ES", "EN", "hunddo", O::Found, "hundo", {"hundo=dog;hound"}},
        {"ES", "EN", "Kato", O::Found, "Kato", {"kato=cat"}},
        {"ES", "EN", "hundojn", O::Found, "hundo", {"hundo=dog;hound"}},
        {"ES", "EN", "Parizo", O::Found, "Parizo", {"Parizo=Paris"}},
        {"ES", "EN", "bona", O::Found, "bona", {"bona=good"}},
        {"ES", "EN", "xyzzy", O::NotFound, "xyzzy", {}, kMsgNoTranslations},
        // Between two languages: the headwords and their translations, a "?" where the target
        // lacks one, the standard spelling, the other case, the user dictionaries of both sides.
        {"NL", "EN", "huis", O::Found, "huis", {"domo=house"}},
        {"NL", "EN", "hondt", O::Found, "hond", {"hundo=dog;hound"}},
        {"NL", "EN", "Huis", O::Found, "huis", {"domo=house"}},
        {"NL", "EN", "water", O::Found, "water", {"akvo=?"}},
        // The user dictionaries: the source one gives the headword, which the target lacks, and the
        // target one its translation.
        {"NL", "EN", "goed", O::Found, "goed", {"bona=?", "bona=good"}},
        {"NL", "EN", "qqq", O::NotFound, "qqq", {}, kMsgCannotTranslate},
        // Into Esperanto: the headwords with the source words, a pattern, the place names and
        // the user dictionary.
        {"NL", "ES", "huis", O::Found, "huis", {"domo=huis"}},
        {"NL",
         "ES",
         "d?ng",
         O::Found,
         "d?ng",
         {"kato=kat", "arbo=boom", "libro=boek", "pomo=appel", "akvo=water", "bela=mooi", "iri=gaan"}},
        {"NL", "ES", "zz*", O::NoPatternMatch, "zz?", {}, kMsgNoPatternMatch},
        {"NL", "ES", "Parijs", O::Found, "Parijs", {"Parizo=Paris"}},
        {"NL", "ES", "goed", O::Found, "goed", {"bona=goed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.From) + " " + c.To + " " + c.Word);
        LookupService& s = Open(c.From, c.To);
        const LookupAnswer a = s.LookUp(Word(c.Word));
        EXPECT_EQ(a.Outcome, c.Outcome);
        EXPECT_EQ(LatinText(a.Word), c.Looked);
        EXPECT_EQ(Lines(a), c.Results);
        EXPECT_EQ(a.Message, c.Message);
    }
    EXPECT_TRUE(f.Shell.Messages.empty()) << f.Shell.LastMessage();
    // No window, no text field and no glyph font took part.
    EXPECT_FALSE(f.Prog.Script.HasField());
    EXPECT_EQ(f.Prog.Script.GlyphFile, nullptr);
    EXPECT_EQ(f.Prog.Windows.Find(WindowKind::DictWin), nullptr);
}

TEST_F(LookupServiceTest, AWordNotFoundAsTypedIsTriedInLowerCaseThenCapitalised) {
    struct Case {
        const char* From;
        const char* To;
        const char* Word;
        std::vector<std::string> Results;
        const char* MatchedAs; // empty: found as typed
    };
    const std::vector<Case> cases = {
        // Exact first: the index holds Hundo and hundo apart.
        {"ES", "EN", "hundo", {"hundo=dog;hound"}, ""},
        {"ES", "EN", "HUNDO", {"hundo=dog;hound"}, "hundo"},
        {"ES", "EN", "hUNDO", {"hundo=dog;hound"}, "hundo"},
        {"NL", "EN", "HUIS", {"domo=house"}, "huis"},
        {"NL", "EN", "HuIs", {"domo=house"}, "huis"},
        {"NL", "ES", "BOEK", {"libro=boek"}, "boek"},
        {"EN", "NL", "HOUSE", {"domo=huis"}, "house"},
        {"DU", "EN", "HUND", {"hundo=dog;hound"}, "Hund"},
        {"DU", "EN", "hund", {"hundo=dog;hound"}, "Hund"},
        // An Esperanto h of its own is kept when the word is found as typed.
        {"ES", "EN", "flughaveno", {"flughaveno=airport"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.From) + " " + c.To + " " + c.Word);
        LookupService& s = Open(c.From, c.To);
        const LookupAnswer a = s.LookUp(Latin(c.Word));
        EXPECT_EQ(Lines(a), c.Results);
        EXPECT_EQ(a.Folded, *c.MatchedAs != 0);
        EXPECT_EQ(LatinText(a.MatchedAs), c.MatchedAs);
        EXPECT_EQ(LatinText(a.Typed), c.Word);
    }
}

TEST_F(LookupServiceTest, AWordStillNotFoundIsMatchedWithTheMarksOfItsLettersLeftOut) {
    // ó (147), Í (134), é (144) and ü (120) typed where the index has the bare letters.
    auto with = [](const std::string& text, std::size_t at, CharNum letter) {
        CharText word = Latin(text);
        word[at] = letter;
        return word;
    };
    struct Case {
        const char* From;
        const char* To;
        CharText Word;
        std::vector<std::string> Results;
        const char* MatchedAs;
    };
    const std::vector<Case> cases = {
        {"NL", "EN", with("hond", 1, 147), {"hundo=dog;hound"}, "hond"},
        {"NL", "ES", with("HUIS", 2, 134), {"domo=huis"}, "huis"},
        {"FR", "EN", with("chien", 3, 144), {"hundo=dog;hound"}, "chien"},
        {"DU", "EN", with("hund", 1, 120), {"hundo=dog;hound"}, "Hund"},
        // Nothing matches with the marks left out either.
        {"NL", "EN", with("qqq", 0, 147), {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.From) + " " + c.To + " " + c.MatchedAs);
        LookupService& s = Open(c.From, c.To);
        const LookupAnswer a = s.LookUp(c.Word);
        EXPECT_EQ(Lines(a), c.Results);
        EXPECT_EQ(a.Folded, !c.Results.empty());
        EXPECT_EQ(LatinText(a.MatchedAs), c.MatchedAs);
        // Found again as matched, the word needs no folding.
        if (a.Found()) {
            EXPECT_FALSE(s.LookUp(a.MatchedAs).Folded);
        }
    }
}

TEST_F(LookupServiceTest, AnInflectedWordIsLookedUpAsItsBaseForm) {
    // Form tables as mkdata makes them.
    const std::string stems = f.Dir.Path() + kStemsFolder;
    std::filesystem::create_directories(stems);
    std::ofstream(stems + "NL.forms") << "boeken\tboek\nhuizen\thuis\nkatten\tkat\nmuizen\tmuis\n";
    std::ofstream(stems + "DU.forms") << "Hunde\tHund\n";
    struct Case {
        const char* From;
        const char* To;
        const char* Word;
        std::vector<std::string> Results;
        const char* Base; // empty: no base form used
    };
    const std::vector<Case> cases = {
        {"NL", "EN", "huizen", {"domo=house"}, "huis"},
        {"NL", "ES", "boeken", {"libro=boek"}, "boek"},
        // Capitalised, the word is found in the table's small letters.
        {"NL", "EN", "Katten", {"kato=cat"}, "kat"},
        {"DU", "EN", "Hunde", {"hundo=dog;hound"}, "Hund"},
        // Found as typed, or by another rule first: no base form.
        {"NL", "EN", "huis", {"domo=house"}, ""},
        {"NL", "EN", "HUIS", {"domo=house"}, ""},
        // No table for English here, and a form whose base the dictionary lacks.
        {"EN", "NL", "houses", {}, ""},
        {"NL", "EN", "muizen", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.From) + " " + c.To + " " + c.Word);
        LookupService& s = Open(c.From, c.To);
        const LookupAnswer a = s.LookUp(Latin(c.Word));
        EXPECT_EQ(Lines(a), c.Results);
        EXPECT_EQ(LatinText(a.NationalBaseForm), c.Base);
        if (*c.Base) {
            EXPECT_EQ(LatinText(a.Word), c.Base);
            EXPECT_FALSE(a.Folded);
        }
    }
}

TEST_F(LookupServiceTest, AWordThatNothingMatchesGetsTheNearestWordsOfTheDictionary) {
    struct Case {
        const char* From;
        const char* To;
        const char* Word;
        std::vector<std::string> Suggestions;
    };
    const std::vector<Case> cases = {
        // From Esperanto the headwords, a homonym by its word alone; p lies beside o.
        {"ES", "EN", "hundp", {"hundo"}},
        {"ES", "EN", "bankp", {"banko"}},
        // Otherwise the source's index words, with case and marks left out.
        {"NL", "EN", "boes", {"boek"}},
        {"NL", "EN", "HUSI", {"huis"}},
        {"NL", "ES", "hondd", {"hond"}},
        {"NL", "EN", "qqqqqq", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.From) + " " + c.To + " " + c.Word);
        LookupService& s = Open(c.From, c.To);
        LookupOptions options;
        options.Suggest = true;
        const LookupAnswer a = s.LookUp(Latin(c.Word), options);
        EXPECT_EQ(a.Outcome, LookupOutcome::NotFound);
        std::vector<std::string> got;
        for (const CharText& w : a.Suggestions) got.push_back(LatinText(w));
        EXPECT_EQ(got, c.Suggestions);
        EXPECT_EQ(got, [&] {
            std::vector<std::string> direct;
            for (const CharText& w : s.Suggestions(Latin(c.Word))) direct.push_back(LatinText(w));
            return direct;
        }());
        // Without the option the answer has none.
        EXPECT_TRUE(s.LookUp(Latin(c.Word)).Suggestions.empty());
    }
    LookupService& s = Open("NL", "EN");
    LookupOptions options;
    options.Suggest = true;
    EXPECT_TRUE(s.LookUp(Latin("huis"), options).Suggestions.empty());
    EXPECT_TRUE(s.LookUp(Word("hx*"), options).Suggestions.empty());
    EXPECT_TRUE(s.Suggestions({}).empty());
}

TEST_F(LookupServiceTest, TheAnswerSaysWhichRuleGaveTheWord) {
    LookupService& s = Open("ES", "EN");
    const LookupAnswer spelled = s.LookUp(Latin("hunddo"));
    EXPECT_TRUE(spelled.StandardSpelling);
    EXPECT_FALSE(spelled.BaseForm);
    EXPECT_EQ(LatinText(spelled.Typed), "hunddo");

    const LookupAnswer inflected = s.LookUp(Latin("hundojn"));
    EXPECT_TRUE(inflected.BaseForm);
    EXPECT_EQ(LatinText(inflected.Typed), "hundojn");

    // Without following the base form, the answer names it and finds nothing yet.
    LookupOptions options;
    options.FollowBaseForm = false;
    const LookupAnswer pending = s.LookUp(Latin("hundojn"), options);
    EXPECT_EQ(pending.Outcome, LookupOutcome::BaseFormPending);
    EXPECT_EQ(LatinText(pending.Word), "hundo");
    EXPECT_TRUE(pending.Results.empty());

    const LookupAnswer homonyms = s.LookUp(Latin("banko"));
    ASSERT_EQ(homonyms.Results.size(), 3u);
    EXPECT_EQ(homonyms.Results[0].Homonym, 0);
    EXPECT_EQ(homonyms.Results[2].Homonym, 2);
    EXPECT_GT(homonyms.Results[0].Record, 0);

    const LookupAnswer place = s.LookUp(Latin("Parizo"));
    ASSERT_EQ(place.Results.size(), 1u);
    EXPECT_TRUE(place.Results[0].PlaceName);
    EXPECT_EQ(place.Results[0].Record, 0);

    const LookupAnswer own = s.LookUp(Latin("bona"));
    ASSERT_EQ(own.Results.size(), 1u);
    EXPECT_TRUE(own.Results[0].FromUserDict);
    EXPECT_EQ(own.Results[0].Record, 0);
}

TEST_F(LookupServiceTest, TheTypedEsperantoWordsEntryAndTheDetailsOfAResult) {
    LookupService& s = Open("ES", "EN");
    LookupOptions options;
    options.InputEntry = true;
    options.Details = true;
    LookupAnswer a = s.LookUp(Latin("hundo"), options);
    EXPECT_EQ(a.InputEntry, 1);
    EXPECT_TRUE(a.InputHasDescription);
    ASSERT_EQ(a.Results.size(), 1u);
    s.FillDetails(a.Results[0]);
    EXPECT_TRUE(a.Results[0].HasEntry);
    EXPECT_EQ(a.Results[0].EntryNumber, 1);
    EXPECT_EQ(a.Results[0].PartOfSpeech, "noun");
    EXPECT_EQ(a.Results[0].Remarks, (std::vector<std::string>{"informal: pooch", ""}));

    // Without the option the typed word's entry is not sought.
    EXPECT_EQ(s.LookUp(Latin("hundo")).InputEntry, 0);
}

TEST_F(LookupServiceTest, APatternFromEsperantoMatchesTheHeadwordsAndIsTriedInTheOtherCase) {
    LookupService& s = Open("ES", "EN");
    LookupAnswer a = s.LookUp(Word("bank*"));
    EXPECT_TRUE(a.Pattern);
    EXPECT_EQ(Lines(a), (std::vector<std::string>{"banko=bank", "banko1=shore", "banko2=sandbank"}));
    a = s.LookUp(Word("Hund?"));
    EXPECT_EQ(Lines(a), (std::vector<std::string>{"hundo=dog;hound"}));
    EXPECT_EQ(LatinText(a.Word), "hund?");
    // The dictionary window takes such a word as a word.
    LookupOptions asWord;
    asWord.EsperantoPatterns = false;
    EXPECT_EQ(s.LookUp(Word("bank*"), asWord).Outcome, LookupOutcome::NotFound);
}

TEST_F(LookupServiceTest, APatternScanReportsItsProgressAndStopsWhenAsked) {
    LookupService& s = Open("NL", "ES");
    ASSERT_TRUE(s.IsPatternScan(Word("*")));
    EXPECT_FALSE(s.IsPatternScan(Word("huis")));
    int calls = 0;
    LookupOptions options;
    options.Progress = [&](std::int64_t, int) { return ++calls >= 2; };
    const LookupAnswer a = s.LookUp(Word("*"), options);
    EXPECT_EQ(calls, 2);
    EXPECT_LE(a.Results.size(), 2u);
}

TEST_F(LookupServiceTest, AFileCutShortWhileOpenIsAnErrorNamingIt) {
    LookupService& s = Open("NL", "EN");
    ASSERT_TRUE(s.LookUp(Latin("huis")).Found());
    for (const auto& e : std::filesystem::directory_iterator(f.Dir.Path()))
        if (e.path().filename().string().rfind("Dutch.", 0) == 0 && e.path().extension() != ".MDB")
            std::filesystem::resize_file(e.path(), 0);
    try {
        s.LookUp(Latin("huis"));
        ADD_FAILURE() << "no error";
    } catch (const WendraError& e) {
        EXPECT_EQ(e.Number(), kErrDeviceIo);
        EXPECT_NE(e.File().find("Dutch."), std::string::npos) << e.File();
    }
}

} // namespace
} // namespace wendra
