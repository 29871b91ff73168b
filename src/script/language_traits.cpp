/*
 * Maps a two-letter language code to a constant row of rules, falling back to one shared default
 * row. The exact, case-sensitive search in FindRow is the base: TraitsOf turns a miss into the
 * default row, HasOwnTraits reports whether there was a hit, and InflectionFormOf goes through
 * TraitsOf and translates one field into a window kind. All data is constexpr with static storage,
 * so the references and the span handed out stay valid for the whole run and lookups change no
 * state. The search relies on the rows being sorted by Code in byte order, upper case before lower
 * case: "LV" comes before "Ld", and a row inserted out of place can make itself or others
 * unfindable.
 */
#include "script/language_traits.h"

#include <algorithm>

namespace wendra {

namespace {

using E = DisplayEncoding;
using D = DigraphSystem;
using T = TypingRule;
using F = TypedFormsRule;
using S = SortRule;

// One row per language with rules of its own, in byte order of the codes (TraitsOf halves the
// table). The codes without a sorted table are listed too, so that they keep having none.
constexpr LanguageTraits kRows[] = {
    {.Code = "AF", .SortedTable = "Afrikaan", .OldestEdition = "30111998"},
    {.Code = "AL", .SortedTable = "Albanian", .OldestEdition = "10121998", .Sort = S::Albanian},
    {.Code = "AR", .UserDictScript = kScriptArabic},
    {.Code = "BA", .Digraphs = D::Basque},
    {.Code = "BU", .Script = kScriptCyrillic, .Output = OutputRule::Bulgarian},
    {.Code = "Bv", .SortedTable = "Bavarian", .OldestEdition = "08121998"},
    {.Code = "CA", .SortedTable = "Catalan", .OldestEdition = "08121998"},
    {.Code = "CG", .HeadwordKeys = false},
    {.Code = "DE",
     .Digraphs = D::DanishNorwegian,
     .SortedTable = "Danish",
     .OldestEdition = "29111998",
     .Sort = S::DanishNorwegian},
    {.Code = "DN",
     .Digraphs = D::DanishNorwegian,
     .SortedTable = "Norwgian",
     .OldestEdition = "30111998",
     .Sort = S::DanishNorwegian},
    {.Code = "DU", .Digraphs = D::German, .SortedTable = "German", .OldestEdition = "01121998"},
    {.Code = "EN", .Inflection = InflectionKind::English, .SortedTable = "English", .OldestEdition = "29111998"},
    {.Code = "ES"},
    {.Code = "ET"},
    {.Code = "FI", .SortedTable = "Finnish", .OldestEdition = "02121998", .Sort = S::FinnishSwedish},
    {.Code = "FR",
     .Digraphs = D::French,
     .Inflection = InflectionKind::French,
     .SortedTable = "French",
     .OldestEdition = "19121997"},
    {.Code = "FS", .SortedTable = "Frisian", .OldestEdition = "09121998", .Sort = S::Frisian},
    {.Code = "HE", .Script = kScriptHebrew, .UserDictScript = kScriptHebrew, .Typing = T::Hebrew, .Forms = F::Hebrew},
    {.Code = "HO",
     .DatabaseText = E::CentralEuropean,
     .FontText = E::CentralEuropean,
     .SortedTable = "Hngarian",
     .OldestEdition = "02041999",
     .Sort = S::Hungarian},
    {.Code = "IG", .Script = kScriptIrish, .UserDictScript = kScriptIrish},
    {.Code = "IJ",
     .Digraphs = D::Icelandic,
     .SortedTable = "Iceland",
     .OldestEdition = "12121998",
     .Sort = S::Icelandic},
    {.Code = "IN", .SortedTable = "Indonesi", .OldestEdition = "09121998"},
    {.Code = "IT", .SortedTable = "Italian", .OldestEdition = "09121998"},
    {.Code = "JA",
     .DatabaseText = E::Baltic,
     .FontText = E::Baltic,
     .Typing = T::Japanese,
     .StandardSpellings = SpellingCode::Japanese,
     .SortedTable = "Japanese",
     .OldestEdition = "06021999"},
    {.Code = "KG", .Script = kScriptGreek, .UserDictScript = kScriptGreek, .Typing = T::ClassicalGreek},
    {.Code = "LA", .SortedTable = "Latin", .OldestEdition = "09121998"},
    {.Code = "LI", .FontText = E::Baltic},
    {.Code = "LO",
     .Script = kScriptLao,
     .UserDictScript = kScriptLao,
     .Typing = T::Lao,
     .Forms = F::Lao,
     .TranscriptionKind = 2},
    {.Code = "LV"},
    {.Code = "Ld", .SortedTable = "Lombard", .OldestEdition = "09121998"},
    {.Code = "MG", .HeadwordKeys = false},
    {.Code = "MY", .SortedTable = "Malay", .OldestEdition = "09121998"},
    {.Code = "NG",
     .Script = kScriptGreek,
     .UserDictScript = kScriptGreek,
     .Typing = T::ModernGreek,
     .Output = OutputRule::ModernGreek},
    {.Code = "NL",
     .Digraphs = D::Dutch,
     .JoinsIJ = true,
     .Inflection = InflectionKind::Dutch,
     .SortedTable = "Dutch",
     .OldestEdition = "29111998",
     .Sort = S::Dutch},
    {.Code = "OE",
     .Digraphs = D::OldEnglish,
     .SortedTable = "OldEng",
     .OldestEdition = "30111998",
     .Sort = S::OldEnglish},
    {.Code = "PA", .SortedTable = "Papiamen", .OldestEdition = "08121998", .Sort = S::SpanishPapiamento},
    {.Code = "PE",
     .Script = kScriptArabic,
     .UserDictScript = kScriptArabic,
     .Typing = T::Arabic,
     .Forms = F::Arabic,
     .TranscriptionKind = 2},
    {.Code = "PL",
     .DatabaseText = E::CentralEuropean,
     .FontText = E::CentralEuropean,
     .SortedTable = "Polish",
     .OldestEdition = "10121998",
     .Sort = S::Polish},
    {.Code = "PO", .SortedTable = "Portug", .OldestEdition = "30111998"},
    {.Code = "RO"},
    {.Code = "RU",
     .Script = kScriptCyrillic,
     .UserDictScript = kScriptCyrillic,
     .DatabaseText = E::Cyrillic,
     .FontText = E::Cyrillic,
     .SortedTable = "Russian",
     .OldestEdition = "03121998",
     .Sort = S::Russian},
    {.Code = "SA",
     .Script = kScriptDevanagari,
     .UserDictScript = kScriptDevanagari,
     .Typing = T::Devanagari,
     .Forms = F::Devanagari},
    {.Code = "SG", .SortedTable = "Scottish", .OldestEdition = "09121998"},
    {.Code = "SK", .Script = kScriptCyrillic, .UserDictScript = kScriptCyrillic},
    {.Code = "SL"},
    {.Code = "SP", .SortedTable = "Spanish", .OldestEdition = "07121998", .Sort = S::SpanishPapiamento},
    {.Code = "SR", .SortedTable = "Sranan", .OldestEdition = "10121998"},
    {.Code = "SV"},
    {.Code = "SW", .SortedTable = "Swahili", .OldestEdition = "10121998"},
    {.Code = "TG", .SortedTable = "Tagalog", .OldestEdition = "10121998", .Sort = S::Tagalog},
    {.Code = "TH",
     .Script = kScriptThai,
     .UserDictScript = kScriptThai,
     .Typing = T::Thai,
     .Forms = F::Thai,
     .TranscriptionKind = 2},
    {.Code = "TS",
     .DatabaseText = E::CentralEuropean,
     .FontText = E::CentralEuropean,
     .SortedTable = "Czech",
     .OldestEdition = "13031999",
     .Sort = S::Czech},
    {.Code = "TU",
     .DatabaseText = E::Turkish,
     .FontText = E::Turkish,
     .SortedTable = "Turkish",
     .OldestEdition = "22051999",
     .Sort = S::Turkish},
    {.Code = "UK", .Script = kScriptCyrillic, .UserDictScript = kScriptCyrillic},
    {.Code = "WR"},
    {.Code = "YI", .Script = kScriptHebrew, .Typing = T::Hebrew, .Forms = F::Hebrew},
    {.Code = "YT", .SortedTable = "Yucatec", .OldestEdition = "23011999", .Sort = S::Yucatec},
    {.Code = "ZW",
     .Digraphs = D::Swedish,
     .SortedTable = "Swedish",
     .OldestEdition = "30111998",
     .Sort = S::FinnishSwedish},
};

// Takes each value from the member initializers in LanguageTraits, so changing one there changes
// both this fallback and the rows that leave that field out. It has to be a named object with
// static storage because TraitsOf returns a reference to it.
constexpr LanguageTraits kDefault{};

// Returns a pointer into kRows, or nullptr when no row has exactly this code. An empty code stops
// at the first row, "AF", fails the equality test and gives nullptr too.
const LanguageTraits* FindRow(std::string_view code) {
    // Finds the first row whose Code is not less than `code`. The comparator takes the row first
    // and the code second, the argument order std::lower_bound uses for comparing an element with
    // the value.
    const auto* it = std::lower_bound(std::begin(kRows), std::end(kRows), code,
                                      [](const LanguageTraits& row, std::string_view c) { return row.Code < c; });
    // The lower bound is only a candidate: "BV" lands on "Bv", the next row in byte order, and the
    // equality test rejects it. A code after the last row, such as "ZZ", gives the end pointer,
    // which must be ruled out before it is dereferenced.
    return it != std::end(kRows) && it->Code == code ? it : nullptr;
}

} // namespace

// Succeeds for any string, so callers need no null check; a caller that must tell a miss from a
// row can test for an empty Code or ask HasOwnTraits.
const LanguageTraits& TraitsOf(std::string_view code) {
    const LanguageTraits* row = FindRow(code);
    // Both branches are lvalues of the same const type, so the result refers to the stored row
    // itself. A temporary in either branch would make this a copy and leave the returned reference
    // dangling.
    return row ? *row : kDefault;
}

// "NL" has the Dutch kind and gives NLForm. "DU" has a row without an inflection kind and an
// unlisted code gets the default row, so both end at MainWin, which here means that there is no
// form.
WindowKind InflectionFormOf(std::string_view code) {
    switch (TraitsOf(code).Inflection) {
    case InflectionKind::Dutch: return WindowKind::NLForm;
    case InflectionKind::English: return WindowKind::ENForm;
    case InflectionKind::French: return WindowKind::FRForm;
    // Leaves the switch for the shared return below. With no default label, a kind added to
    // InflectionKind without a case here would also come out as MainWin.
    case InflectionKind::None: break;
    }
    return WindowKind::MainWin;
}

// Tells whether a row exists, not whether it differs from the default: "ET" sets nothing but its
// Code and still gives true. Comparing traits with the default row's would therefore not answer
// the same question.
bool HasOwnTraits(std::string_view code) { return FindRow(code) != nullptr; }

// The array converts to a span over the rows in place, from "AF" to "ZW", without copying. The
// default row is a separate object and does not appear in it.
std::span<const LanguageTraits> LanguageTraitsTable() { return kRows; }

} // namespace wendra
