// Checks the language notes of the sample installation: every language of the list has a notes file
// whose fact sections read as the language information expects, followed by a course text that the
// course reader can lay out (8-bit markup with CR LF line breaks and balanced headings).

#include "data/language_notes.h"
#include "platform/files.h"
#include "platform/items.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

namespace wendra {
namespace {

const std::string kSource = std::string(WENDRA_SOURCE_DIR) + "/installation/";

// Takes the text after the last "|" of each line of the list. A line without "|" is taken whole,
// since npos + 1 is 0.
std::vector<std::string> NotesFileBases() {
    std::vector<std::string> bases;
    std::istringstream list(ReadTextFile(kSource + "languages.txt"));
    std::string line;
    while (std::getline(list, line)) {
        // getline removes only the line feed; a carriage return left behind would become part of
        // the file name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        bases.push_back(line.substr(line.rfind('|') + 1));
    }
    return bases;
}

// Each read moves the reader on, so the reads must keep to the order of the file: a count, then
// its items, section after section.
TEST(InstallationNotes, EveryLanguageHasFactSectionsThenTheCourseText) {
    std::vector<std::string> bases = NotesFileBases();
    // Without a minimum, an empty list would let the loop pass with nothing checked.
    ASSERT_GE(bases.size(), 16u);
    for (const std::string& base : bases) {
        SCOPED_TRACE(base);
        ItemReader r = ItemReader::FromFile(kSource + "notes/" + base + ".INF");

        std::int64_t branches = r.ReadInt();
        EXPECT_GE(branches, 1);
        for (std::int64_t i = 0; i < branches; ++i) EXPECT_FALSE(r.ReadString().empty());

        std::int64_t sets = r.ReadInt();
        bool unicode = false;
        for (std::int64_t i = 0; i < sets; ++i) {
            std::string name = r.ReadString();
            std::int64_t level = r.ReadInt(); // 0 suitable, 1 not quite, 2 unsuitable
            EXPECT_TRUE(IsPlainFileName(name)) << name;
            EXPECT_TRUE(level >= 0 && level <= 2) << name;
            // Once true it stays true, so ALLCHAR may stand anywhere among the sets, but it has to
            // have level 0.
            unicode = unicode || (name == "ALLCHAR" && level == 0);
        }
        EXPECT_TRUE(unicode);

        std::int64_t territories = r.ReadInt();
        EXPECT_GE(territories, 1);
        // One string stands between the count and the territories. It must be read here, or each
        // later read would be one item off.
        EXPECT_FALSE(r.ReadString().empty());
        for (std::int64_t i = 0; i < territories; ++i) {
            std::string territory = r.ReadString();
            std::int64_t code = r.ReadInt();
            EXPECT_FALSE(territory.empty());
            EXPECT_LE(territory.size(), 30u) << territory << " would be cut in the territory list";
            EXPECT_TRUE(code >= 0 && code <= 5) << territory;
        }

        // The course text begins after the first "#", which must directly follow the sections.
        std::string_view text = r.Text();
        // Searches from the very start, so a number sign inside the fact sections would be found
        // first and fail the position check below.
        std::size_t hash = text.find('#');
        ASSERT_NE(hash, std::string::npos);
        EXPECT_EQ(text.find_first_not_of(" \r\n", r.Position()), hash);
        for (std::size_t i = 0; i < hash; ++i) EXPECT_LT(static_cast<unsigned char>(text[i]), 128u) << i;

        std::string course(text.substr(hash + 1));
        EXPECT_GT(course.size(), 2000u);
        // Keeps size() - 2 from wrapping below zero; the length check above reports a failure but
        // does not stop the test.
        ASSERT_GE(course.size(), 2u);
        EXPECT_EQ(course.substr(course.size() - 2), "\r\n") << "the last word needs a line break after it";
        int headingMarks = 0;
        for (std::size_t i = 0; i < course.size(); ++i) {
            unsigned char c = static_cast<unsigned char>(course[i]);
            EXPECT_LT(c, 128u) << "at " << i;
            if (c == '\n') {
                EXPECT_TRUE(i > 0 && course[i - 1] == '\r') << "bare line feed at " << i;
            }
            // A slash after "|" is not a heading mark: "/Title/" counts two, "|/" counts none.
            if (c == '/' && (i == 0 || course[i - 1] != '|')) ++headingMarks;
            if (c == '#') {
                // All five places must exist before they are read. "#00321" passes, while "#12a45"
                // stops at k = 3 with fiveDigits false.
                bool fiveDigits = i + 5 < course.size();
                for (std::size_t k = 1; fiveDigits && k <= 5; ++k)
                    fiveDigits = std::isdigit(static_cast<unsigned char>(course[i + k])) != 0;
                EXPECT_TRUE(fiveDigits) << "a number sign starts a character number, at " << i;
            }
        }
        EXPECT_GT(headingMarks, 0);
        // Marks come in pairs, so an odd total means that a heading was left open.
        EXPECT_EQ(headingMarks % 2, 0) << "unbalanced heading marks";

        // The program's reader agrees.
        LanguageNotes notes = ReadLanguageNotes(kSource + "notes/" + base + ".INF");
        EXPECT_EQ(static_cast<std::int64_t>(notes.FamilyTree.size()), branches);
        EXPECT_EQ(static_cast<std::int64_t>(notes.Territories.size()), territories);
        // The same index at which the course string above was cut off, one past the number sign.
        EXPECT_EQ(notes.CourseStart, hash + 1);
    }
}

} // namespace
} // namespace wendra
