/*
 * Checks the exact text a DICT session sends back for each command line, without a socket or a
 * real dictionary. The fixture ties one session to an in-memory backend; Ask feeds it a line and
 * returns the answer, which the tests compare whole or by its beginning. The backend also records
 * which databases were consulted, so a test can tell an early stop from a full search. State such
 * as MIME mode lasts from line to line within a test, while gtest builds a fresh fixture for the
 * next one.
 */
#include "server/dict_session.h"

#include <gtest/gtest.h>
#include <map>

namespace wendra {
namespace {

// Two databases with a few words, recording what the protocol asks of them.
class TableBackend : public DictBackend {
public:
    std::vector<DictDatabaseInfo> Dbs = {{"nl-en", "Dutch-English"}, {"en-nl", "English-Dutch"}};
    // Keyed by position in Dbs and by word. "punt" is in both databases so that "*" and "!" give
    // different answers, and its first text has lines beginning with dots for the doubling test.
    std::map<std::pair<std::size_t, std::string>, std::string> Texts = {
        {{0, "huis"}, "huis\ndomo (noun)\n    house"},
        {{1, "house"}, "house\ndomo (noun)\n    huis"},
        {{0, "punt"}, "punt\n.\n..dots"},
        {{1, "punt"}, "punt\npunkto"},
    };
    // Positions in Dbs in the order of the calls, from Define and Match alike. It only grows, so a
    // test clears it before the command it wants to watch.
    std::vector<std::size_t> Asked;

    const std::vector<DictDatabaseInfo>& Databases() const override { return Dbs; }
    std::string Info(std::size_t db) override { return "About " + Dbs[db].Name; }
    std::vector<DictDefinition> Define(std::size_t db, const std::string& word) override {
        Asked.push_back(db);
        auto it = Texts.find({db, word});
        if (it == Texts.end()) return {};
        return {{word, it->second}};
    }
    // Exact compares the whole word; the other strategies are reduced to an equal first letter,
    // enough to test the protocol around them. The limit is ignored, and results follow the map's
    // order.
    std::vector<std::string> Match(std::size_t db, MatchStrategy strategy, const std::string& word,
                                   std::size_t) override {
        Asked.push_back(db);
        std::vector<std::string> out;
        for (const auto& [key, text] : Texts)
            if (key.first == db && (strategy != MatchStrategy::Exact || key.second == word) &&
                key.second.starts_with(word.substr(0, 1)))
                out.push_back(key.second);
        return out;
    }
};

class DictSessionTest : public ::testing::Test {
protected:
    std::string Ask(const std::string& line) {
        std::string out;
        session.Answer(line, out);
        return out;
    }
    TableBackend backend;
    DictServerStats stats;
    // Declared after the two members it is built from, because members are initialised in the
    // order of declaration.
    DictSession session{backend, stats, "host", "<1.1@host>"};
};

TEST_F(DictSessionTest, BannerNamesTheCapabilitiesAndAMessageId) {
    EXPECT_EQ(session.Banner(),
              std::string("220 host Wendra ") + WENDRA_VERSION + " DICT server <mime> <1.1@host>\r\n");
}

TEST_F(DictSessionTest, StatusCodesOfEachCommand) {
    struct Case {
        const char* Line;
        const char* Begins;
    };
    // All cases run in this order on one session, so those that change its state stand at the end:
    // after OPTION MIME a definition would carry headers, and QUIT sets the flag checked below. C3
    // 28 is malformed UTF-8 because 28 is not a continuation byte.
    const Case cases[] = {
        {"DEFINE nl-en huis", "150 1 definitions retrieved\r\n151 \"huis\" nl-en \"Dutch-English\"\r\n"},
        {"DEFINE NL-EN huis", "150 "},
        {"DEFINE nl-en boom", "552 No match\r\n"},
        {"DEFINE xx-yy huis", "550 Invalid database"},
        {"DEFINE nl-en \"\"", "552 No match\r\n"},
        {"DEFINE nl-en \"\xC3\x28\"", "501 "},
        {"DEFINE nl-en \"\xE0\x80\xAF\"", "501 "}, // an overlong "/"
        {"DEFINE nl-en", "501 Syntax error, illegal parameters\r\n"},
        {"MATCH nl-en exact huis", "152 1 matches found\r\nnl-en \"huis\"\r\n.\r\n250 ok\r\n"},
        {"MATCH nl-en . huis", "152 "},
        {"MATCH nl-en regexp huis", "551 Invalid strategy"},
        {"MATCH xx . huis", "550 Invalid database"},
        {"MATCH nl-en exact zzz", "552 No match\r\n"},
        {"SHOW DB", "110 2 databases present\r\nnl-en \"Dutch-English\"\r\nen-nl \"English-Dutch\"\r\n.\r\n250 ok\r\n"},
        {"SHOW STRAT", "111 6 strategies present\r\nlev "},
        {"SHOW INFO en-nl", "112 database information follows\r\nAbout en-nl\r\n.\r\n250 ok\r\n"},
        {"SHOW INFO fr-nl", "550 "},
        {"SHOW SERVER", "114 server information follows\r\nWendra "},
        {"CLIENT test 1.0", "250 ok\r\n"},
        {"STATUS", "210 status: up "},
        {"HELP", "113 help text follows\r\nDEFINE "},
        {"AUTH me secret", "502 "},
        {"FROB", "500 Syntax error, command not recognized\r\n"},
        {"OPTION MIME", "250 ok"},
        {"QUIT", "221 bye\r\n"},
    };
    for (const Case& c : cases) {
        const std::string answer = Ask(c.Line);
        // Only as many bytes as the expected beginning has are compared; a shorter answer simply
        // compares unequal.
        EXPECT_EQ(answer.substr(0, std::string(c.Begins).size()), c.Begins) << c.Line << "\n" << answer;
        EXPECT_TRUE(answer.ends_with("\r\n")) << c.Line;
    }
    EXPECT_TRUE(session.Quitting());
    EXPECT_EQ(Ask(""), ""); // a blank line gets no answer
}

TEST_F(DictSessionTest, AllDatabasesOrTheFirstThatHasTheWord) {
    // The status line with its line end takes 29 bytes, so the 30th is the first digit of the 151
    // line that has to follow.
    EXPECT_EQ(Ask("DEFINE * punt").substr(0, 30), "150 2 definitions retrieved\r\n1");
    backend.Asked.clear();
    const std::string first = Ask("DEFINE ! punt");
    EXPECT_EQ(first.substr(0, 29), "150 1 definitions retrieved\r\n");
    EXPECT_NE(first.find(" nl-en "), std::string::npos);
    EXPECT_EQ(backend.Asked, std::vector<std::size_t>{0}); // the second is not asked
    backend.Asked.clear();
    // "house" is only in the second database, so "!" has to go past the first, which is asked and
    // has nothing.
    EXPECT_EQ(Ask("DEFINE ! house").substr(0, 34), "150 1 definitions retrieved\r\n151 \"");
    EXPECT_EQ(backend.Asked, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(Ask("MATCH * exact punt"), "152 2 matches found\r\nnl-en \"punt\"\r\nen-nl \"punt\"\r\n.\r\n250 ok\r\n");
    EXPECT_EQ(Ask("MATCH ! exact punt"), "152 1 matches found\r\nnl-en \"punt\"\r\n.\r\n250 ok\r\n");
}

TEST_F(DictSessionTest, TextLinesBeginningWithADotAreDoubled) {
    // The stored lines "." and "..dots" go out as ".." and "...dots"; the single dot after them is
    // the end mark, which a client could not tell from an undoubled line.
    EXPECT_EQ(Ask("DEFINE nl-en punt"), "150 1 definitions retrieved\r\n151 \"punt\" nl-en \"Dutch-English\"\r\n"
                                        "punt\r\n..\r\n...dots\r\n.\r\n250 ok\r\n");
}

TEST_F(DictSessionTest, MimeHeaderBeforeEachTextOnceAsked) {
    Ask("OPTION MIME");
    // The empty line closes the headers; the text itself follows in the same form as without MIME.
    EXPECT_EQ(Ask("DEFINE en-nl house"), "150 1 definitions retrieved\r\n151 \"house\" en-nl \"English-Dutch\"\r\n"
                                         "Content-type: text/plain; charset=utf-8\r\n"
                                         "Content-transfer-encoding: 8bit\r\n\r\n"
                                         "house\r\ndomo (noun)\r\n    huis\r\n.\r\n250 ok\r\n");
}

TEST_F(DictSessionTest, WordsTooLongAreNotLookedUp) {
    // One character over the limit is answered without asking the backend, while the exact limit
    // below is still looked up.
    EXPECT_EQ(Ask("DEFINE nl-en " + std::string(kMaxWordChars + 1, 'a')), "552 No match\r\n");
    EXPECT_TRUE(backend.Asked.empty());
    backend.Texts[{0, std::string(kMaxWordChars, 'a')}] = "a";
    EXPECT_EQ(Ask("DEFINE nl-en " + std::string(kMaxWordChars, 'a')).substr(0, 4), "150 ");
}

// A backend with more words than an answer may hold.
class ManyWordsBackend : public TableBackend {
public:
    // Ignores the limit it is handed and returns ten too many, so the cut has to come from the
    // session itself.
    std::vector<std::string> Match(std::size_t, MatchStrategy, const std::string&, std::size_t) override {
        return std::vector<std::string>(kMaxMatchesPerDatabase + 10, "w");
    }
};

TEST(DictSession, MatchesAreBoundedPerDatabaseAndInAll) {
    ManyWordsBackend backend;
    DictServerStats stats;
    DictSession session(backend, stats, "host", "<1@host>");
    std::string out;
    session.Answer("MATCH nl-en prefix w", out);
    EXPECT_EQ(out.substr(0, out.find("\r\n")), "152 " + std::to_string(kMaxMatchesPerDatabase) + " matches found");
    // Makes ten databases. The total can only be tested while ten times the bound per database is
    // at least kMaxMatches.
    for (int i = 0; i < 8; ++i) backend.Dbs.push_back({"x" + std::to_string(i), "X"});
    out.clear();
    session.Answer("MATCH * prefix w", out);
    EXPECT_EQ(out.substr(0, out.find("\r\n")), "152 " + std::to_string(kMaxMatches) + " matches found");
}

TEST_F(DictSessionTest, NoDatabasesPresent) {
    // The session sees the change because Databases returns a reference to this vector. Texts
    // stays filled, yet there is no position left to ask for.
    backend.Dbs.clear();
    EXPECT_EQ(Ask("SHOW DB"), "554 No databases present\r\n");
    EXPECT_EQ(Ask("DEFINE * huis"), "552 No match\r\n");
}

TEST(AppendTextBody, ControlCharactersBecomeBlanks) {
    std::string out;
    // The literal is split because a hex escape takes every hex digit after it: "\x01c" would be
    // the one character 1C.
    AppendTextBody("a\rb\x01"
                   "c\td",
                   out);
    // The tab survives, and a text without a final newline still gets its line end before the
    // closing dot.
    EXPECT_EQ(out, "a b c\td\r\n.\r\n");
    EXPECT_EQ(QuotedWord("say \"hi\" \\ \n"), "\"say \\\"hi\\\" \\\\  \"");
}

} // namespace
} // namespace wendra
