// The names of countries, languages, months, weekdays and numbers from CLDR and iso-codes.

#include "mkdata/standard_names.h"

#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>

namespace mkdata {
namespace {

using ::testing::HasSubstr;

// Wraps the two fragments in a small CLDR document whose fixed parts hold near misses. The
// Buddhist calendar has a month 1 before the Gregorian one, and the abbreviated Monday "lu" comes
// before the wide "lundo", so a parser that took the first match would return the wrong name. Both
// arguments go in as raw XML and must be well formed. Empty months are fine and leave the
// Gregorian calendar with days only.
std::string Cldr(const std::string& territories, const std::string& months) {
    return "<ldml><localeDisplayNames><languages>"
           "<language type=\"de\">germana</language><language type=\"de_AT\">aŭstra germana</language>"
           "</languages><territories>" +
           territories + "</territories></localeDisplayNames><dates><calendars>" +
           "<calendar type=\"buddhist\"><months><monthContext type=\"format\"><monthWidth type=\"wide\">"
           "<month type=\"1\">wrong calendar</month></monthWidth></monthContext></months></calendar>"
           "<calendar type=\"gregorian\">" +
           months +
           "<days><dayContext type=\"format\"><dayWidth type=\"abbreviated\"><day type=\"mon\">lu</day></dayWidth>"
           "<dayWidth type=\"wide\"><day type=\"sun\">dimanĉo</day><day type=\"mon\">lundo</day></dayWidth>"
           "</dayContext></days></calendar></calendars></dates></ldml>";
}

TEST(StandardNames, CldrGivesTheNamesOfEachKind) {
    // The form used inside dates comes first and the stand-alone form second, under the same month
    // number. The parser therefore has to choose by context, not by position.
    const std::string months = "<months><monthContext type=\"format\"><monthWidth type=\"wide\">"
                               "<month type=\"1\">Ιανουαρίου</month></monthWidth></monthContext>"
                               "<monthContext type=\"stand-alone\"><monthWidth type=\"wide\">"
                               "<month type=\"1\">Ιανουάριος</month></monthWidth></monthContext></months>";
    // Value 0 occurs in two rule sets. The numbering set only refers to the cardinal set, which
    // holds the word itself, so "nulo" must come from there. Rule 10 carries an optional part in
    // brackets for the remainder: "dek[ →→];" gives "dek" once the brackets and the semicolon are
    // gone.
    const std::string rbnf = "<ruleset type=\"spellout-numbering\"><rbnfrule value=\"0\">=%spellout-cardinal=;"
                             "</rbnfrule></ruleset><ruleset type=\"spellout-cardinal\">"
                             "<rbnfrule value=\"0\">nulo;</rbnfrule><rbnfrule value=\"7\">sep;</rbnfrule>"
                             "<rbnfrule value=\"10\">dek[ →→];</rbnfrule><rbnfrule value=\"100\">←←cent;</rbnfrule>"
                             "</ruleset>";
    NameTable t = ParseCldrNames(Cldr("<territory type=\"FR\">Francujo</territory>"
                                      "<territory type=\"GB\" alt=\"short\">Britujo</territory>"
                                      "<territory type=\"150\">Eŭropo</territory>"
                                      "<territory type=\"US\">Usono &amp; ĉ</territory>",
                                      months),
                                 rbnf);
    // Indexing inserts an empty string for a key that is not there. Names that must be absent are
    // therefore checked with count, which leaves the table as the parser filled it.
    EXPECT_EQ(t["territory:FR"], "Francujo");
    EXPECT_EQ(t.count("territory:GB"), 0u);  // only an alternative name
    EXPECT_EQ(t.count("territory:150"), 0u); // a region, not a country
    EXPECT_EQ(t["territory:US"], "Usono & ĉ");
    EXPECT_EQ(t["language:de"], "germana");
    EXPECT_EQ(t.count("language:de_AT"), 0u);
    EXPECT_EQ(t["month:1"], "Ιανουάριος"); // the stand-alone name, not the genitive of dates
    EXPECT_EQ(t["day:mon"], "lundo");
    EXPECT_EQ(t["day:sun"], "dimanĉo");
    EXPECT_EQ(t["number:0"], "nulo");
    EXPECT_EQ(t["number:7"], "sep");
    EXPECT_EQ(t["number:10"], "dek");
    EXPECT_EQ(t.count("number:100"), 0u); // built from other rules
}

// Writes the lowest byte first by shifting, so the result does not depend on the byte order of the
// machine: 28 becomes 1C 00 00 00.
void Put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A gettext catalogue of (original, translation) pairs, little-endian.
std::string Catalog(const std::vector<std::pair<std::string, std::string>>& pairs) {
    const std::uint32_t n = static_cast<std::uint32_t>(pairs.size());
    std::string head, originals, translations, strings;
    // The strings follow a header of 28 bytes and two tables with 8 bytes for each pair. With two
    // pairs they start at 28 + 32 = 60.
    const std::uint32_t stringsAt = 28 + 16 * n;
    for (const auto& [o, t] : pairs) {
        Put32(originals, static_cast<std::uint32_t>(o.size()));
        // Offsets count from the start of the file and have to be taken before the string is
        // appended. The lengths leave out the closing zero byte. For the single pair Germany and
        // Germanio the strings start at 44: the original has length 7 at 44, the translation
        // length 8 at 44 + 8 = 52.
        Put32(originals, stringsAt + static_cast<std::uint32_t>(strings.size()));
        strings += o + '\0';
        Put32(translations, static_cast<std::uint32_t>(t.size()));
        Put32(translations, stringsAt + static_cast<std::uint32_t>(strings.size()));
        strings += t + '\0';
    }
    // The header is seven words: magic number, revision, number of pairs, offsets of the two
    // tables, then size and offset of a hash table, which is absent here. The parts must be joined
    // below in the order these offsets assume.
    Put32(head, 0x950412de);
    Put32(head, 0);
    Put32(head, n);
    Put32(head, 28);
    Put32(head, 28 + 8 * n);
    Put32(head, 0);
    Put32(head, 0);
    return head + originals + translations + strings;
}

TEST(StandardNames, GettextCatalogsAndIsoCodesNames) {
    // The pairs are stored as given, Germany before Albanian. Gettext's own lookup needs sorted
    // originals, but this parser has to read the table through without relying on order.
    auto c = ParseGettextCatalog(Catalog({{"Germany", "Germanio"}, {"Albanian", "Albana"}}));
    EXPECT_EQ(c["Germany"], "Germanio");
    EXPECT_EQ(c["Albanian"], "Albana");
    EXPECT_TRUE(ParseGettextCatalog("not a catalogue").empty());
    std::string truncated = Catalog({{"Germany", "Germanio"}});
    // Forty bytes hold the header, the entry of the original and half the entry of the
    // translation, while the strings would start at 44. A catalogue cut like this must give
    // nothing, not a partial result or a read past the end.
    EXPECT_TRUE(ParseGettextCatalog(truncated.substr(0, 40)).empty());

    // Only "name" is collected, not "official_name", and an object without a country code still
    // counts. The escaped quote must be decoded and must not end the string early.
    EXPECT_THAT(ParseIsoCodesNames("{\"3166-1\": [{\"alpha_2\": \"DE\", \"name\": \"Germany\", "
                                   "\"official_name\": \"Federal Republic of Germany\"}, {\"name\": \"C\\\"te\"}]}"),
                ::testing::ElementsAre("Germany", "C\"te"));
}

TEST(StandardNames, NamesFillWhatTheLanguageDoesNotTranslateAndMissingSourcesAreNamed) {
    wendra::test::TempDir dir;
    NameSources src;
    // The paths are prefixes to which file names are appended directly, so each needs its closing
    // slash. The rbnf directory stays empty and Japanese gets no catalogue, yet neither causes a
    // warning below.
    src.CldrMain = dir.MakeDir("main") + "/";
    src.CldrRbnf = dir.MakeDir("rbnf") + "/";
    src.IsoJson = dir.MakeDir("json") + "/";
    src.Locales = dir.MakeDir("locale") + "/";
    // The Esperanto file supplies the headwords. Its names meet those of the other languages
    // through the territory code: DE links Germanujo to Deutschland.
    dir.Write("main/eo.xml",
              Cldr("<territory type=\"FR\">Francujo</territory><territory type=\"DE\">Germanujo</territory>", ""));
    dir.Write("main/de.xml",
              Cldr("<territory type=\"FR\">Frankreich</territory><territory type=\"DE\">Deutschland</territory>", ""));
    dir.Write("main/ja.xml",
              Cldr("<territory type=\"FR\">フランス</territory><territory type=\"DE\">独逸</territory>", ""));
    // These names are joined through their English form instead: Albania leads to Albanio in one
    // catalogue and to Albanien in the other.
    dir.Write("json/iso_3166-1.json",
              "{\"3166-1\": [{\"name\": \"Albania\"}, {\"name\": \"Sogdiana\"}, {\"name\": \"Virgin Islands\"}]}");
    dir.Write("locale/eo/LC_MESSAGES/iso_3166-1.mo",
              Catalog({{"Albania", "Albanio"}, {"Sogdiana", "Sogdio"}, {"Virgin Islands", "Virgulininsuloj"}}));
    // A catalogue that gives the English name back has not translated it; one with a comma gives
    // an index form.
    dir.Write("locale/de/LC_MESSAGES/iso_3166-1.mo",
              Catalog({{"Albania", "Albanien"}, {"Sogdiana", "Sogdiana"}, {"Virgin Islands", "Inseln, Jungfern"}}));

    StandardNames names = ReadStandardNames(src, {"DU", "JA"});
    ASSERT_EQ(names.Warnings.size(), 1u); // the languages of iso_639-2
    EXPECT_THAT(names.Warnings[0], HasSubstr("iso_639-2.json not found, left out"));

    Lexicon lex;
    Translation curated;
    curated.Word = "Gallien";
    // This word has to be in the lexicon before the standard names are added, since the test is
    // whether Frankreich stays out when Francujo already has a translation.
    lex.Language("DU").AddTranslation("Francujo", curated);
    CharMap map = CharMap::Load(std::string(WENDRA_SOURCE_DIR) + "/installation/chars/chars.txt");
    auto counts = AddStandardNames(names, map, lex);
    const LanguageLexicon& de = lex.Languages.at("DU");
    // Joins all translations of a headword, so "Gallien;" also proves that no second word was
    // added. A missing headword and one without translations both give an empty string.
    auto words = [&](const LanguageLexicon& l, const std::string& eo) {
        std::string out;
        auto it = l.EntryIndex.find(eo);
        if (it != l.EntryIndex.end())
            for (const Translation& t : l.Entries[it->second].Translations) out += t.Word + ";";
        return out;
    };
    EXPECT_EQ(words(de, "Francujo"), "Gallien;"); // the word the language had wins
    EXPECT_EQ(words(de, "Germanujo"), "Deutschland;");
    EXPECT_EQ(words(de, "Albanio"), "Albanien;");
    EXPECT_EQ(words(de, "Sogdio"), "");
    EXPECT_EQ(words(de, "Virgulininsuloj"), "");
    // Germanujo and Albanio were added but are not counted here. The one is Francujo, which the
    // language had already.
    EXPECT_EQ(counts["DU"].Translated, 1u);
    EXPECT_EQ(words(lex.Languages.at("JA"), "Francujo"), "huransu;"); // in kana: romanised
    EXPECT_EQ(words(lex.Languages.at("JA"), "Germanujo"), "");        // in kanji: no reading

    // A name in another script than the language's is left out.
    StandardNames lao;
    // The Esperanto names sit under "ES" and the other language's under its own code, with equal
    // keys linking them. The Lao zero is written in Thai letters and the country in Latin ones, so
    // only number 1 is in Lao script.
    lao.ByLanguage["ES"] = {{"number:0", "nulo"}, {"number:1", "unu"}, {"territory:CL", "Ĉilio"}};
    lao.ByLanguage["LO"] = {{"number:0", "ศูนย์"}, {"number:1", "ໜຶ່ງ"}, {"territory:CL", "Chile"}};
    AddStandardNames(lao, map, lex);
    EXPECT_EQ(words(lex.Languages.at("LO"), "unu"), "ໜຶ່ງ;");
    EXPECT_EQ(words(lex.Languages.at("LO"), "nulo"), "");
    EXPECT_EQ(words(lex.Languages.at("LO"), "Ĉilio"), "");

    NameSources none;
    none.CldrMain = dir.File("nothing/");
    none.IsoJson = dir.File("nothing/");
    StandardNames empty = ReadStandardNames(none, {"DU"});
    // The position of the CLDR warning is checked as well, so a change in the order in which
    // sources are read shows up here.
    ASSERT_EQ(empty.Warnings.size(), 3u);
    EXPECT_THAT(empty.Warnings[2], HasSubstr("Unicode CLDR: " + dir.File("nothing/") + "eo.xml not found"));
    Lexicon untouched;
    // Adding from sources that were not found must be harmless. Languages may come into being, but
    // none may hold an entry.
    AddStandardNames(empty, map, untouched);
    for (const auto& [code, l] : untouched.Languages) EXPECT_TRUE(l.Entries.empty()) << code;
}

} // namespace
} // namespace mkdata
