/*
 * Parses small notes texts held in memory and checks what was found, then reads a real file from a
 * temporary directory. A text holds counted sections in a fixed order: family tree, character
 * sets, a status section with its territories, and after a # the course. A count that does not fit
 * the text must end in a read error that names the file.
 */
#include "data/language_notes.h"

#include "platform/errors.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace wendra {
namespace {

using ::testing::ElementsAre;

const char* const kDutch = "2\r\n\"Indo-European\"\r\n\"Germanic\"\r\n"
                           "3\r\n\"ALLCHAR\",0\r\n\"LATIN1\",0\r\n\"ASCII\",2\r\n"
                           "2,\"worldwide\"\r\n\"Netherlands\",0\r\n\"Indonesia\",4\r\n"
                           "#/Dutch in brief/\r\nText with a # inside.\r\n";

TEST(LanguageNotes, ReadsTheFactSectionsAndWhereTheCourseStarts) {
    LanguageNotes n = ParseLanguageNotes(kDutch, "Dutch.INF");
    EXPECT_THAT(n.FamilyTree, ElementsAre("Indo-European", "Germanic"));
    ASSERT_EQ(n.CharSets.size(), 3u);
    EXPECT_EQ(n.CharSets[1].Name, "LATIN1");
    EXPECT_EQ(n.CharSets[2].Level, 2);
    EXPECT_EQ(n.StatusHeading, "worldwide");
    ASSERT_EQ(n.Territories.size(), 2u);
    EXPECT_EQ(n.Territories[1].Name, "Indonesia");
    EXPECT_STREQ(StatusText(n.Territories[1].Status), "No official status");
    // The offset points just past the first #, so the # inside the course text must not move it.
    EXPECT_EQ(std::string(kDutch).substr(n.CourseStart, 6), "/Dutch");
}

TEST(LanguageNotes, DamagedFilesAreReportedNotTrusted) {
    struct Case {
        const char* Text;
        const char* Why;
    } cases[] = {
        {"3\r\n\"Indo-European\"\r\n", "family tree cut short"},
        {"1\r\n\"A\"\r\n2\r\n\"LATIN1\",0\r\n", "character sets cut short"},
        {"1\r\n\"A\"\r\n0\r\n", "no status section"},
        {"-4\r\n", "negative count"},
        {"1\r\n\"A\"\r\n0\r\n99999999,\"x\"\r\n", "absurd count"},
        {"", "empty file"},
    };
    // Whatever is wrong with the text, the caller gets one error number and the name passed in, so
    // a single handler will do.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        try {
            ParseLanguageNotes(c.Text, "X.INF");
            ADD_FAILURE() << "no error";
        } catch (const WendraError& e) {
            EXPECT_EQ(e.Number(), kErrInputPastEnd);
            EXPECT_EQ(e.File(), "X.INF");
        }
    }
}

TEST(LanguageNotes, FileWithoutCourseTextAndUnknownStatusCodes) {
    // An unlisted code such as 9 does not fail the parse; it shows up as Unknown when StatusText
    // names it.
    LanguageNotes n = ParseLanguageNotes("1\r\n\"A\"\r\n0\r\n1,\"\"\r\n\"Somewhere\",9\r\n", "X.INF");
    EXPECT_EQ(n.CourseStart, std::string::npos);
    EXPECT_STREQ(StatusText(n.Territories[0].Status), "Unknown");
    EXPECT_STREQ(StatusText(5), "Extinct");
}

TEST(LanguageNotes, ReadsFilesCaseInsensitivelyAndReportsMissingOnes) {
    test::TempDir dir;
    // Stored as DUTCH.INF but asked for as Dutch.INF, which a case-sensitive file system would not
    // find by itself.
    dir.Write("Dutch/DUTCH.INF", kDutch);
    EXPECT_EQ(ReadLanguageNotes(dir.File("Dutch/Dutch.INF")).FamilyTree.size(), 2u);
    try {
        ReadLanguageNotes(dir.File("Dutch/Frisian.INF"));
        ADD_FAILURE() << "no error";
    } catch (const WendraError& e) {
        EXPECT_EQ(e.Number(), kErrFileNotFound);
    }
}

} // namespace
} // namespace wendra
