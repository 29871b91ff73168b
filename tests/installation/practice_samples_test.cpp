// The sample practice files and the word list of the bundled installation: each practice file
// lists entries of its language's dictionary, and the word list's everyday words are nearly
// all headwords of the English dictionary.

#include "data/dictionary_files.h"
#include "data/practice_file.h"
#include "platform/files.h"
#include "platform/record_file.h"
#include "script/key_map.h"

#include <gtest/gtest.h>

#include <string>

namespace wendra {
namespace {

std::string Installed(const std::string& name) { return std::string(WENDRA_BIN_DIR) + "/" + name; }

// Practice file and dictionary must come from the same build, because each file is checked against
// the number of entry records in its language's dictionary.
TEST(PracticeSamples, PracticeFilesListEntriesOfTheirLanguage) {
    struct Case {
        const char* File;
        const char* Code;
        const char* Base;
    };
    for (const Case& c : {Case{"DUTCH-HOME.PRA", "NL", "Dutch"}, Case{"ENGLISH-TRAVEL.PRA", "EN", "English"},
                          Case{"FRENCH-FOOD.PRA", "FR", "French"}}) {
        const auto vo0 = ByteFile::Open(Installed(std::string(c.Base) + kExtEntries));
        const PracticeFileCheck check =
            CheckPracticeFile(PracticeRecords::Load(Installed(c.File)), RecordCountOf(*vo0, kEntryRecordLength));
        EXPECT_EQ(check.State, PracticeFileState::Valid) << c.File;
        EXPECT_EQ(check.Code, c.Code) << c.File;
        EXPECT_GE(check.Count, 20) << c.File;
    }
}

// Searches the dictionary files directly, without a window: each line is turned into character
// numbers, made into a search key and looked up.
TEST(PracticeSamples, TheWordListHoldsTwoHundredEverydayHeadwords) {
    const auto vo0 = ByteFile::Open(Installed(std::string("English") + kExtEntries));
    const auto vo1 = ByteFile::Open(Installed(std::string("English") + kExtHeadwords));
    std::string text = ReadTextFile(Installed("EVERYDAY.BVF"));
    int lines = 0, found = 0;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        // A last line without a line feed runs to the end of the text; start then becomes size() +
        // 1, which ends the loop.
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        CharText word;
        // The loop variable is unsigned, so bytes above 127 do not become negative on their way
        // into the key map.
        for (unsigned char ch : line) word.push_back(EsperantoKeyToNumber(ch));
        ++lines;
        // A result of 0 counts as not found.
        if (BinarySearch(*vo0, *vo1, SearchedFile::Entries, MakeSearchKey(word)) != 0) ++found;
        start = end + 1;
    }
    EXPECT_GE(lines, 200);
    // Whole-number arithmetic: 200 lines need 190 hits, and 210 lines need 19950 / 100 = 199.
    EXPECT_GE(found, lines * 95 / 100) << found << " of " << lines;
}

} // namespace
} // namespace wendra
