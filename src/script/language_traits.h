#pragma once
// The traits of the languages: one row for every language with rules of its own (its script,
// the code page of its database and font, its digraphs, typing rules and typed forms, its
// output conversion, its inflection tables, its sorted database). The code asks TraitsOf for a
// language's row instead of testing codes. A language without a row (one added to the language
// list only) gets the default row: Latin script, the Western code page, no rules of its own;
// its sorted database is derived from its file base (data/languages.h, SortedDatabaseOf).

#include "platform/window.h"
#include "script/display_codes.h"
#include "script/scripts.h"

#include <span>
#include <string_view>

namespace wendra {

// The pivot language: every translation passes through Esperanto. Its rules are those of the
// pivot (its own database, no language database or user dictionary), not traits.
inline constexpr char kEsperantoCode[] = "ES";

// Sort key rules of the language databases.
enum class SortRule {
    Default,
    Albanian,
    DanishNorwegian,
    FinnishSwedish,
    Frisian,
    Hungarian,
    Icelandic,
    Dutch,
    OldEnglish,
    SpanishPapiamento,
    Polish,
    Russian,
    Tagalog,
    Czech,
    Turkish,
    Yucatec,
};

// The digraph substitutions a language's typing applies (script/digraphs.cpp holds the pairs).
enum class DigraphSystem { None, Dutch, DanishNorwegian, Icelandic, OldEnglish, German, Swedish, French, Basque };

// The rules composition applies to a typed character beyond the keyboard map.
enum class TypingRule { None, Japanese, Thai, Lao, Devanagari, ModernGreek, ClassicalGreek, Hebrew, Arabic };

// The forms a typed, pasted or stored word is brought into (script/typed_forms.h).
enum class TypedFormsRule { None, Hebrew, Arabic, Devanagari, Thai, Lao };

// The language's own rules of the output transliteration of translation lines.
enum class OutputRule {
    Plain,
    Bulgarian,   // the hard sign is written ă
    ModernGreek, // μπ at the start of a line is b, Β is V
};

// The inflection tables a language's translations have: the entry form that opens on a
// translation, the part-of-speech tags of the export and the command line's tables.
enum class InflectionKind { None, Dutch, English, French };

// The standard spellings of the AltSpellings table: in the letter code, or in the Japanese
// letter code (the long vowels as circumflex letters).
enum class SpellingCode { Letters, Japanese };

struct LanguageTraits {
    std::string_view Code = "";
    int Script = kScriptLatin;                               // the primary script
    int UserDictScript = kScriptLatin;                       // the script of the user dictionary's translations
    DisplayEncoding DatabaseText = DisplayEncoding::Western; // the database's 8-bit texts (translation keys)
    DisplayEncoding FontText = DisplayEncoding::Western;     // the browser font's code page
    DigraphSystem Digraphs = DigraphSystem::None;
    bool JoinsIJ = false; // "ij" is the ligature ĳ in typed and pasted words
    TypingRule Typing = TypingRule::None;
    TypedFormsRule Forms = TypedFormsRule::None;
    OutputRule Output = OutputRule::Plain;
    InflectionKind Inflection = InflectionKind::None;
    int TranscriptionKind = 0; // 2: transcription files beside the translations
    SpellingCode StandardSpellings = SpellingCode::Letters;
    bool HeadwordKeys = true; // false: the export's rank file has no keys
    // The translation database with a sort index: its table name ("" for none), the oldest
    // acceptable edition (ddmmyyyy) and the sort key rule.
    std::string_view SortedTable = "";
    std::string_view OldestEdition = "";
    SortRule Sort = SortRule::Default;
};

// The row of `code` (codes are case-sensitive), or the default row, whose Code is empty.
const LanguageTraits& TraitsOf(std::string_view code);

// The inflection form that opens on a translation of `code` (its InflectionKind), or
// WindowKind::MainWin when the language has none.
WindowKind InflectionFormOf(std::string_view code);

// True when `code` has a row of its own.
bool HasOwnTraits(std::string_view code);

// Every row, in the order of the codes.
std::span<const LanguageTraits> LanguageTraitsTable();

} // namespace wendra
