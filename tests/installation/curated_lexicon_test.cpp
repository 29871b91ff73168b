// Checks the curated word lists of the installation: they parse, each language has enough
// words, the lookup paths have data to work on (homonyms, place names, variant spellings,
// transcriptions where the language needs them), every character has a character number, and
// the Dutch word classes cover every inflection rule with the irregular forms they need.

#include "mkdata/char_map.h"
#include "mkdata/lexicon.h"
#include "mkdata/lexicon_source.h"
#include "mkdata/steps.h"

#include "platform/files.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace mkdata {
namespace {

using wendra::ReadTextFile;

// The lists are read from the source tree, not from the built installation.
const std::string kInstallation = std::string(WENDRA_SOURCE_DIR) + "/installation/";

// The folder is parsed once and the result shared by the tests, which only read it.
const Lexicon& Curated() {
    static const Lexicon lex = [] {
        Lexicon l;
        ReadLexiconFolder(kInstallation + "lexicon/", l);
        return l;
    }();
    return lex;
}

// Only these codes must be present and pass the word checks. The character test goes through
// whatever languages were loaded.
const char* const kCuratedCodes[] = {"NL", "DU", "RU", "NG", "HE", "PE", "TH", "LO", "SA", "IG", "JA"};

bool IsTranscribed(const std::string& code) { return code == "TH" || code == "LO" || code == "PE"; }

TEST(CuratedLexicon, EveryLanguageHasWordsForEveryLookupPath) {
    for (const std::string code : kCuratedCodes) {
        SCOPED_TRACE(code);
        // Ends the whole test when a language is absent, because at() would throw, so the
        // languages after it are not examined.
        ASSERT_TRUE(Curated().Languages.count(code));
        const LanguageLexicon& l = Curated().Languages.at(code);
        EXPECT_GE(l.Entries.size(), 100u);
        // The unnumbered headword and its numbered homonyms are separate index entries, and each
        // language needs all three.
        for (const char* homonym : {"banko", "banko1", "banko2"}) EXPECT_TRUE(l.EntryIndex.count(homonym)) << homonym;
        EXPECT_FALSE(l.AltSpellings.empty());
        for (const LanguageEntry& e : l.Entries)
            for (const Translation& t : e.Translations) {
                EXPECT_FALSE(t.Word.empty()) << e.Headword;
                if (IsTranscribed(code)) {
                    EXPECT_FALSE(t.Transcription.empty()) << e.Headword << " " << t.Word;
                }
            }
    }
    EXPECT_GE(Curated().PlaceNames.size(), 50u);
    EXPECT_FALSE(Curated().Ambig.empty());
}

// Joins the missing characters into one text. An empty list gives "", so comparing with "" passes
// when nothing is missing and otherwise prints the culprits.
std::string Listed(const std::vector<std::string>& missing) {
    std::string list;
    for (const std::string& m : missing) list += " " + m;
    return list;
}

TEST(CuratedLexicon, EveryCharacterHasANumber) {
    // Arabic letters are written in their plain form and numbered through their isolated form,
    // as the build does it.
    CharMap map = CharMap::Load(kInstallation + "chars/chars.txt");
    // Has to run before the first ToNumbers call, or plain Arabic letters would be looked up
    // without their isolated forms.
    map.AddIsolatedForms(ReadTextFile(kUnicodeDataFile));
    for (const auto& [code, l] : Curated().Languages) {
        std::vector<std::string> missing;
        for (const LanguageEntry& e : l.Entries)
            for (const Translation& t : e.Translations) {
                // The numbers themselves are not used; the call is made for what it adds to
                // missing, which gathers a language's gaps into one failure.
                map.ToNumbers(t.Word, CharMap::PreferredRanges(code), &missing);
                map.ToNumbers(t.Transcription, CharMap::PreferredRanges(code), &missing);
            }
        for (const AltSpelling& a : l.AltSpellings) {
            map.ToNumbers(a.Variant, CharMap::PreferredRanges(code), &missing);
            map.ToNumbers(a.Standard, CharMap::PreferredRanges(code), &missing);
        }
        EXPECT_EQ(Listed(missing), "") << code;
    }
    std::vector<std::string> missing;
    // Place names are not tied to one language, so no preferred ranges are given.
    for (const PlaceName& p : Curated().PlaceNames) map.ToNumbers(p.Name, {}, &missing);
    EXPECT_EQ(Listed(missing), "") << "place names";
}

TEST(CuratedLexicon, DutchWordClassesCoverEveryInflectionRule) {
    const LanguageLexicon& nl = Curated().Languages.at("NL");
    std::set<int> types;
    // A set, so many words sharing one irregular pattern ask for its row once.
    std::set<std::pair<std::string, int>> needed; // (table, KeyNo)
    for (const LanguageEntry& e : nl.Entries)
        for (const Translation& t : e.Translations) {
            if (!t.Type) continue;
            // Recorded before the key check, so a word without a KeyNo still counts towards the
            // coverage of its type.
            types.insert(*t.Type);
            int type = *t.Type;
            if (!t.KeyNo) continue;
            if (type == 9) needed.insert({"IrregularNouns", *t.KeyNo});
            // The type picks the table and KeyNo the row: a word of type 144 with KeyNo 7 needs
            // row 7 of StrongVerbs.
            if (type == 43 || type == 44 || (type >= 143 && type <= 145)) needed.insert({"StrongVerbs", *t.KeyNo});
            if (type == 48 || type == 49 || type == 148) needed.insert({"AuxiliaryVerbs", *t.KeyNo});
        }
    // Each listed type needs at least one Dutch word, so removing the last word of a type from the
    // lists fails here.
    for (int type : {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,  13,  20,  21,  22,  30,
                     40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 60, 140, 141, 142, 143, 144, 145})
        EXPECT_TRUE(types.count(type)) << "no Dutch word of type " << type;

    std::set<std::pair<std::string, int>> rows;
    bool prefixes = false;
    for (const TableRow& r : nl.Rows) {
        prefixes = prefixes || r.Table == "Prefixes";
        // Field values are text, and std::stoi throws if a KeyNo does not start with a number. The
        // table name is kept with the key, so a row in one table cannot satisfy a need in another.
        for (const auto& [field, value] : r.Fields)
            if (field == "KeyNo") rows.insert({r.Table, std::stoi(value)});
    }
    EXPECT_TRUE(prefixes);
    // Checks one direction only: a needed row must exist, while a row that no word uses goes
    // unreported.
    for (const auto& n : needed) EXPECT_TRUE(rows.count(n)) << n.first << " has no row " << n.second;
}

} // namespace
} // namespace mkdata
