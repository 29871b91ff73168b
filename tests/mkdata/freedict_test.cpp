/*
 * Tests the reading of FreeDict dictionaries at three levels: the text of one article, the index
 * that cuts articles out of the dictionary text by base 64 offset and length, and the import of a
 * file pair into a Lexicon. The offsets are worked out by hand from the literal texts, so changing
 * an article means recomputing its index lines and those of the articles after it. The last test
 * covers the gzip reader by itself.
 */
#include "mkdata/freedict.h"

#include "mkdata/steps.h"

#include "support/temp_dir.h"

#include <zlib.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace mkdata {
namespace {

using ::testing::ElementsAre;

// Joins word and remark with a bar, so that one string comparison shows whether a bracket ended up
// in Opm or stayed in the word.
std::vector<std::string> Words(const FreeDictArticle& a) {
    std::vector<std::string> out;
    for (const Translation& t : a.Translations) out.push_back(t.Word + (t.Opm.empty() ? "" : " | " + t.Opm));
    return out;
}

TEST(FreeDictArticle, ReadsHeadwordTagAndTranslations) {
    FreeDictArticle a = ParseFreeDictArticle("enui /enˈui/ <v>\nbe bored, be tired; bother\n");
    EXPECT_EQ(a.Headword, "enui");
    EXPECT_EQ(a.Tag, "v");
    EXPECT_THAT(Words(a), ElementsAre("be bored", "be tired", "bother"));

    // The headword runs up to the pronunciation, not to the first space.
    FreeDictArticle phrase = ParseFreeDictArticle("antaŭ kelkaj tagoj /ˌantaʊ kˈelkaɪ tˈaɡoɪ/\na few days ago\n");
    EXPECT_EQ(phrase.Headword, "antaŭ kelkaj tagoj");
    EXPECT_EQ(phrase.Tag, "");
}

TEST(FreeDictArticle, RemarksGoIntoOpmAndSplittingHonoursBrackets) {
    FreeDictArticle a = ParseFreeDictArticle(
        "afiŝi /afˈiʃi/ <v>\nplacard, post (up, down), keep (on), agar(-agar), aide(-de-camp) [mil.]\n");
    // The comma inside "(up, down)" does not split, and a bracket is taken off even without a
    // space before it, as in "agar(-agar)".
    EXPECT_THAT(Words(a), ElementsAre("placard", "post | (up, down)", "keep | (on)", "agar | (-agar)",
                                      "aide | (-de-camp) [mil.]"));
    // A translation that is nothing but a bracket keeps its content as the word.
    FreeDictArticle b = ParseFreeDictArticle("x /x/\n(informal), ok\n");
    EXPECT_THAT(Words(b), ElementsAre("informal", "ok"));
    // An unbalanced bracket does not lose the rest of the line.
    EXPECT_THAT(SplitFreeDictTranslations("a, b (c, d"), ElementsAre("a", "b (c, d"));
}

TEST(FreeDictArticle, SensesAndContinuationLines) {
    // The sense numbers are dropped and both senses feed one flat list.
    FreeDictArticle a = ParseFreeDictArticle("abela /abˈela/\n1. Abel's, commutative [group]\n2. related to bees\n");
    EXPECT_THAT(Words(a), ElementsAre("Abel's", "commutative | [group]", "related to bees"));

    FreeDictArticle d =
        ParseFreeDictArticle("-aĵ- /ˈaʒ/\n\ndenotes something made from a certain\n    substance, meat\n \n");
    // The indented line continues the one before, joined by a single space. The same text is split
    // into translations and also kept whole as the description.
    EXPECT_EQ(d.Headword, "-aĵ-");
    EXPECT_THAT(Words(d), ElementsAre("denotes something made from a certain substance", "meat"));
    EXPECT_EQ(d.Description, "denotes something made from a certain substance, meat");
    EXPECT_EQ(a.Description, ""); // a translating article
}

TEST(FreeDictArticles, StoredThreeTimesReadOnceAndBadIndexLinesSkipped) {
    // The index repeats lines for the same article, which must neither give a second article nor
    // count as skipped.
    std::string dict = "00-database-info\nhundo /h/\ndog, hound\nkato /k/\ncat\n";
    // Offsets: "hundo" article at 17 (length 21), "kato" at 38 (length 13). Base 64: 17 = "R",
    // 21 = "V", 38 = "m", 13 = "N".
    std::string index = "00databaseinfo\tA\tR\n"
                        "hundo\tR\tV\n"
                        "hundo\tR\tV\n"
                        "kato\tm\tN\n"
                        "kato\tm\tN\n"
                        "kato\tm\tN\n"
                        "broken line\n"
                        "far\t/////\tB\n"
                        "bad\t!\tB\n";
    // The three skipped lines are the one without tabs, the one whose offset lies far past the end
    // of the text, and the one with "!", which is no base 64 digit. The database info line is left
    // out without being counted.
    std::size_t skipped = 0;
    auto articles = ReadFreeDictArticles(index, dict, &skipped);
    ASSERT_EQ(articles.size(), 2u);
    EXPECT_EQ(articles[0].Headword, "hundo");
    EXPECT_THAT(Words(articles[0]), ElementsAre("dog", "hound"));
    EXPECT_EQ(articles[1].Headword, "kato");
    EXPECT_EQ(skipped, 3u);
    // B is 1, K is 10 and C is 2, most significant digit first: 4096 + 640 + 2 = 4738.
    EXPECT_EQ(DecodeDictNumber("BKC"), 1 * 64 * 64 + 10 * 64 + 2);
}

TEST(FreeDictImport, ReadsCompressedFilesAndReportsMissingOnes) {
    wendra::test::TempDir dir;
    // "hundo" takes 14 bytes ("O") and "abandoni" 28 ("c"), which puts "-ej-" at 42.
    std::string dict = "hundo /h/\ndog\nabandoni /a/ <v>\nrelinquish\n-ej- /e/\n\nplace of\n \n";
    // "-ej-" at 42 ("q"), 19 bytes long ("T").
    dir.Write("fd.index", "hundo\tA\tO\nabandoni\tO\tc\n-ej-\tq\tT\n");
    gzFile f = gzopen(dir.File("fd.dict.dz").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    gzwrite(f, dict.data(), static_cast<unsigned>(dict.size()));
    // Closing writes out the buffered data and the gzip trailer, so it has to come before the
    // import reads the file.
    gzclose(f);

    Lexicon lex;
    std::string message;
    // The import gets the path without an extension and finds the .index and .dict.dz files
    // itself.
    ASSERT_TRUE(ImportFreeDict(dir.File("fd"), lex, &message)) << message;
    const LanguageLexicon& en = lex.Languages.at("EN");
    ASSERT_EQ(en.Entries.size(), 3u);
    EXPECT_EQ(en.Entries[1].Headword, "abandoni");
    EXPECT_EQ(en.Entries[1].Translations[0].Word, "relinquish");
    // EsperantoIndex gives the position in Esperanto; the verb tag of the article must have
    // reached the entry there as its Type.
    EXPECT_EQ(lex.Esperanto.at(lex.EsperantoIndex.at("abandoni")).Type, 3);
    EXPECT_EQ(lex.Esperanto.at(lex.EsperantoIndex.at("-ej-")).Descr, "place of");

    Lexicon none;
    EXPECT_FALSE(ImportFreeDict(dir.File("absent"), none, &message));
    // A failed import must not leave an empty language behind.
    EXPECT_TRUE(none.Languages.empty());
}

} // namespace
} // namespace mkdata

namespace mkdata {
namespace {

TEST(FreeDictImport, ATruncatedCompressedFileIsReported) {
    wendra::test::TempDir dir;
    std::string text(5000, 'a');
    // Since 7919 leaves 15 when divided by 26, the letters run a, p, e, and so on through the
    // whole alphabet before repeating.
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + (i * 7919) % 26);
    gzFile f = gzopen(dir.File("whole.dz").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    gzwrite(f, text.data(), static_cast<unsigned>(text.size()));
    gzclose(f);
    // Reading the whole file first shows that the failure below comes from the cut alone.
    EXPECT_EQ(ReadGzipFile(dir.File("whole.dz")), text);
    std::string bytes = wendra::test::ReadFile(dir.File("whole.dz"));
    dir.Write("cut.dz", bytes.substr(0, bytes.size() / 2));
    // zlib can hand out the data before the cut as if nothing were wrong, so the reader must
    // notice the missing end of the stream and not return a shortened text.
    EXPECT_THROW(ReadGzipFile(dir.File("cut.dz")), MkdataError);
    EXPECT_THROW(ReadGzipFile(dir.File("absent.dz")), MkdataError);
}

} // namespace
} // namespace mkdata
