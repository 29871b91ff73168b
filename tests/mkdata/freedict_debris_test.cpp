// Example sentences, pronunciations and pieces of tags in the FreeDict dictionaries are never
// translations.

#include "mkdata/derived.h"
#include "mkdata/freedict_debris.h"
#include "support/dictd_number.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace mkdata {
namespace {

using ::testing::ElementsAre;

// A full stop or several words alone do not make a sentence: "z. B." and "sich scheiden lassen"
// stay words. A question mark or a quoted phrase does. A tag may be cut open on either side, as in
// "abblocken <v" and "intr>", the two halves that a split at the comma of "<v, intr>" would leave.
TEST(FreeDictDebris, KindsOfDebris) {
    struct Case {
        const char* Text;
        DebrisKind Kind;
    } cases[] = {
        {"abblocken", DebrisKind::None},
        {"sich scheiden lassen", DebrisKind::None},
        {"z. B.", DebrisKind::None},
        {"αδενοπάθεια", DebrisKind::None}, // Greek θ is no IPA here
        {"cæcum", DebrisKind::None},
        {"Er vergöttert seinen Vater.", DebrisKind::Sentence},
        {"\"in answer to\" - als Antwort auf", DebrisKind::Sentence},
        {"Am I right?", DebrisKind::Sentence},
        {"/ˈantwə/", DebrisKind::Pronunciation},
        {"jˈuː jˈuː", DebrisKind::Pronunciation},
        {"abblocken <v", DebrisKind::Tag},
        {"intr>", DebrisKind::Tag},
        {"Algen…", DebrisKind::Fragment},
        {"Einspeise...", DebrisKind::Fragment},
        {"…ismus", DebrisKind::Fragment},
    };
    for (const Case& c : cases) EXPECT_EQ(ClassifyDebris(c.Text), c.Kind) << c.Text;
}

using wendra::test::DictNumber;

// Gives the words in stored order, so the tests can check the order too. An unknown head gives an
// empty list, where at() would throw.
std::vector<std::string> Words(const BilingualDict& d, const std::string& head) {
    std::vector<std::string> out;
    auto it = d.Entries.find(head);
    if (it != d.Entries.end())
        for (const DictWord& w : it->second) out.push_back(w.Word);
    return out;
}

TEST(FreeDictDebris, ArticlesKeepTheirWordsAndLoseTheRest) {
    const std::vector<std::pair<std::string, std::string>> articles = {
        {"answer", "answer /ˈansə/\nAntwort <fem>Antw.,  /ˈantwə/ , Erwiderung <fem> [geh.]\n"
                   "      \"in answer to\"  - als Antwort auf\n"},
        {"block", "block /blɒk/ <v>\nabblocken <v, intr>, sperren <v>\n"},
        {"Er liebt seinen Vater.", "Er liebt seinen Vater.\nHe loves his father.\n"},
    };
    std::string index, dict;
    for (const auto& [head, text] : articles) {
        // The offset is the size of dict before this article is appended, so this line has to come
        // before the next one: the first article starts at 0, the second at the byte length of the
        // first.
        index += head + "\t" + DictNumber(dict.size()) + "\t" + DictNumber(text.size()) + "\n";
        dict += text;
    }
    BilingualDict d = ParseBilingualDict(index, dict, "eng-deu");
    EXPECT_THAT(Words(d, "answer"), ElementsAre("Antwort", "Erwiderung"));
    EXPECT_EQ(d.Entries.at("answer")[0].Gender, "F");
    EXPECT_THAT(Words(d, "block"), ElementsAre("abblocken", "sperren"));
    EXPECT_EQ(d.Entries.at("block")[0].Class, PartOfSpeech::Verb);
    EXPECT_FALSE(d.Entries.count("Er liebt seinen Vater."));
    // One is the quoted phrase under "answer", the other the article whose head is itself a
    // sentence.
    EXPECT_EQ(d.Debris.Sentences, 2u);
    EXPECT_EQ(d.Debris.Pronunciations, 1u);
    // The comma inside "<v, intr>" must not split the word from its tag; if it did, two pieces
    // would be counted here.
    EXPECT_EQ(d.Debris.Tags, 0u);
}

} // namespace
} // namespace mkdata
