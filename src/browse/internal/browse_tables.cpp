/*
 * Turns stored 8-bit headwords into the bytes a display font expects, and builds the letter
 * buttons of a language. Both work from tables chosen by language code: DisplayForm replaces bytes
 * through a 256-entry table, and LetterButtonsOf reads a row of captions and converts them to
 * search text in the page CodePageOf gives. The two sets of tables must agree, because a button
 * searches stored bytes: in Polish Ą searches 0xC0, which kPolish displays as 0xA5. Esperanto
 * takes its own path, the only one where latin3 matters.
 */
#include "browse/internal/browse_tables.h"

#include "script/language_traits.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace wendra::browse_internal {

// latin3 is looked at for Esperanto alone, before the traits are asked. Other languages get their
// page from FontText, and a value with no case of its own ends as Western.
CodePage CodePageOf(const std::string& code, bool latin3) {
    if (code == kEsperantoCode) return latin3 ? CodePage::Latin3 : CodePage::Western;
    switch (TraitsOf(code).FontText) {
    case DisplayEncoding::Cyrillic: return CodePage::Cyrillic;
    case DisplayEncoding::CentralEuropean: return CodePage::CentralEuropean;
    case DisplayEncoding::Baltic: return CodePage::Baltic;
    case DisplayEncoding::Turkish: return CodePage::Turkish;
    case DisplayEncoding::Western: break;
    }
    return CodePage::Western;
}

namespace {

// A byte and what it becomes.
struct Swap {
    int From;
    const char* To;
};

using SwapTable = std::array<std::string, 256>;

// Starts with each byte standing for itself, so a swap list names only the exceptions. A byte
// listed twice takes its last entry.
SwapTable MakeTable(std::initializer_list<Swap> swaps) {
    SwapTable t;
    for (int c = 0; c < 256; ++c) t[static_cast<std::size_t>(c)] = std::string(1, static_cast<char>(c));
    for (const Swap& s : swaps) t[static_cast<std::size_t>(s.From)] = s.To;
    return t;
}

// Gives the table of a language, or null when its bytes need no change. The tables are function
// statics, built once on the first call, so the returned pointer stays valid afterwards and the
// caller must not free it.
const SwapTable* SwapsOf(const std::string& code, bool latin3) {
    static const SwapTable kEsperantoLatin3 = MakeTable({{'Q', "\xC6"},
                                                         {'q', "\xE6"},
                                                         {'#', "\xD8"},
                                                         {'@', "\xF8"},
                                                         {'}', "\xA6"},
                                                         {'{', "\xB6"},
                                                         {']', "\xAC"},
                                                         {'[', "\xBC"},
                                                         {'W', "\xDD"},
                                                         {'w', "\xFD"},
                                                         {'X', "\xDE"},
                                                         {'x', "\xFE"}});
    // Two stored letters can fall together here: 'U' and 'W' both become "U". The display form
    // therefore cannot be turned back into the stored headword.
    static const SwapTable kEsperanto = MakeTable({{'Q', "Ch"},
                                                   {'q', "ch"},
                                                   {'#', "Gh"},
                                                   {'@', "gh"},
                                                   {'}', "Hh"},
                                                   {'{', "hh"},
                                                   {']', "Jh"},
                                                   {'[', "jh"},
                                                   {'W', "U"},
                                                   {'w', "u"},
                                                   {'X', "Sh"},
                                                   {'x', "sh"}});
    static const SwapTable kHungarian = MakeTable({{212, "\xD5"}, {244, "\xF5"}});
    static const SwapTable kBaltic = MakeTable({{202, "\xC7"}, {234, "\xE7"}});
    static const SwapTable kDutch = MakeTable({{253, "ij"}, {221, "IJ"}});
    static const SwapTable kPolish = MakeTable({{192, "\xA5"},
                                                {224, "\xB9"},
                                                {169, "\xC6"},
                                                {162, "\xE6"},
                                                {200, "\xCA"},
                                                {232, "\xEA"},
                                                {163, "\xA3"},
                                                {'!', "\xB3"},
                                                {'@', "\x8C"},
                                                {'$', "\x9C"},
                                                {'*', "\x8F"},
                                                {'+', "\x9F"},
                                                {165, "\xAF"},
                                                {'3', "\xBF"}});
    static const SwapTable kRussian = MakeTable(
        {{'a', "\xE0"}, {'b', "\xE1"},  {'v', "\xE2"}, {'g', "\xE3"}, {'d', "\xE4"}, {'e', "\xE5"}, {235, "\xB8"},
         {'x', "\xE6"}, {'z', "\xE7"},  {'i', "\xE8"}, {'j', "\xE9"}, {'k', "\xEA"}, {'l', "\xEB"}, {'m', "\xEC"},
         {'n', "\xED"}, {'o', "\xEE"},  {'p', "\xEF"}, {'r', "\xF0"}, {'s', "\xF1"}, {'t', "\xF2"}, {'u', "\xF3"},
         {'f', "\xF4"}, {'h', "\xF5"},  {'c', "\xF6"}, {'q', "\xF7"}, {'w', "\xF8"}, {'$', "\xF9"}, {'"', "\xFA"},
         {'y', "\xFB"}, {'\'', "\xFC"}, {232, "\xFD"}, {249, "\xFE"}, {224, "\xFF"}, {'A', "\xC0"}, {'B', "\xC1"},
         {'V', "\xC2"}, {'G', "\xC3"},  {'D', "\xC4"}, {'E', "\xC5"}, {203, "\xA8"}, {'X', "\xC6"}, {'Z', "\xC7"},
         {'I', "\xC8"}, {'J', "\xC9"},  {'K', "\xCA"}, {'L', "\xCB"}, {'M', "\xCC"}, {'N', "\xCD"}, {'O', "\xCE"},
         {'P', "\xCF"}, {'R', "\xD0"},  {'S', "\xD1"}, {'T', "\xD2"}, {'U', "\xD3"}, {'F', "\xD4"}, {'H', "\xD5"},
         {'C', "\xD6"}, {'Q', "\xD7"},  {'W', "\xD8"}, {165, "\xD9"}, {200, "\xDD"}, {217, "\xDE"}, {192, "\xDF"}});
    static const SwapTable kCzech = MakeTable({{'$', "\x9A"},
                                               {'@', "\x8A"},
                                               {'3', "\x9E"},
                                               {165, "\x8E"},
                                               {174, "\xF8"},
                                               {182, "\xD8"},
                                               {199, "\xC8"},
                                               {202, "\xCC"},
                                               {208, "\xCF"},
                                               {209, "\xD2"},
                                               {217, "\xDB"},
                                               {222, "\x8D"},
                                               {231, "\xE8"},
                                               {234, "\xEC"},
                                               {240, "\xEF"},
                                               {241, "\xF2"},
                                               {254, "\x9D"}});
    // One entry's result can be another's key: 237 becomes "i", while 'i' becomes 0xFD. Replacing
    // over the whole text, first 237 and then 'i', would turn both into 0xFD, so each byte has to
    // be looked up just once.
    static const SwapTable kTurkish =
        MakeTable({{'@', "\xF0"}, {'i', "\xFD"}, {205, "\xDD"}, {237, "i"}, {'X', "\xDE"}, {'x', "\xFE"}});
    if (code == kEsperantoCode) return latin3 ? &kEsperantoLatin3 : &kEsperanto;
    // The fonts whose letters sit on other bytes than the database's.
    static const std::pair<const char*, const SwapTable*> kFontSwaps[] = {
        {"HO", &kHungarian}, {"JA", &kBaltic}, {"NL", &kDutch},   {"PL", &kPolish},
        {"RU", &kRussian},   {"TS", &kCzech},  {"TU", &kTurkish},
    };
    for (const auto& [c, table] : kFontSwaps)
        if (code == c) return table;
    return nullptr;
}

} // namespace

// Looks up each stored byte once and joins the results, which may be longer than the headword:
// without Latin-3, "axo" becomes "asho". The text stays 8-bit, to be read in the page CodePageOf
// gives for the same code and flag.
std::string DisplayForm(const std::string& code, std::string_view headword, bool latin3) {
    const SwapTable* swaps = SwapsOf(code, latin3);
    if (!swaps) return std::string(headword);
    std::string out;
    out.reserve(headword.size() + 4);
    // The cast matters where char is signed: byte 212 would be negative there and index far
    // outside the table.
    for (char c : headword) out += (*swaps)[static_cast<unsigned char>(c)];
    return out;
}

namespace {

// The initializer_list members only refer to their elements. Those live as long as kButtonRows
// because its rows are written in place; a row assigned from a temporary list would be left
// dangling.
struct ButtonRow {
    std::initializer_list<const char*> Codes;
    const char* Captions;                                              // separated by blanks, UTF-8
    // Must be spelled exactly as in Captions, since a word that matches no caption disables
    // nothing.
    const char* Disabled;                                              // captions separated by blanks
    // Needed where the stored byte differs from the caption's byte in the language's code page;
    // other captions are searched by their converted text.
    std::initializer_list<std::pair<const char*, const char*>> Search; // caption -> search letter
};

constexpr const char* kAToZ = "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z";

// Each code stands in one row, and a code without a row gets A to Z. The HO row has 37 captions,
// as many as DictBrowse::kLetterButtons, so a longer row would not fit. Where a language also has
// a swap table, the Search bytes are keys of that table: in Russian Ж searches "X", which kRussian
// displays as 0xC6.
const ButtonRow kButtonRows[] = {
    {{"AL"}, "A B C Ç D DH E Ë F G GJ H I J K L LL M N NJ O P Q R RR S SH T TH U V X XH Y Z ZH", "", {}},
    {{"DE", "DN"}, "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z Æ Ø Å", "", {}},
    {{"FI"}, "A B C D E F G H I J K L M N O P R S T U V Y Z Ä Ö", "", {}},
    {{"FS"}, "A B C D E F G I/Y J K L M N O P R S T U W Z", "C Z", {}},
    {{"IN", "MY"}, "A B C D E F G H I J K L M N O P R S T U V W Y Z", "", {}},
    {{"IJ"}, "A B D E F G H I J K L M N O P R S T U V X Y Z Þ Æ Ö", "X Z", {}},
    {{"HO"}, "A B C CS D DZ DZS E F G GY H I J K L LY M N NY O Ö P Q R S SZ T TY U Ü V W X Y Z ZS", "", {}},
    {{"JA"}, "A B D E F G H I K M N O P R S T U W Y Z", "", {}},
    {{"LA"}, "A B C D E F G H I K L M N O P Q R S T U V X Y Z", "K Y", {}},
    {{"OE"}, "A B C D E F G H I L M N O P R S T Þ U W X Y", "", {}},
    {{"PA", "SW"}, "A B CH D E F G H I J K L M N O P R S T U V W Y Z", "J", {}},
    {{"PL"},
     "A Ą B C Ć D E Ę F G H CH I J K L Ł M N Ń O Ó P R S Ś T U W Y Z Ź Ż",
     "",
     {{"Ą", "\xC0"}, {"Ć", "\xA9"}, {"Ę", "\xC8"}, {"Ś", "@"}, {"Ź", "*"}, {"Ż", "\xA5"}}},
    {{"RU"},
     "А Б В Г Д Е Ё Ж З И Й К Л М Н О П Р С Т У Ф Х Ц Ч Ш Щ Ъ Ы Ь Э Ю Я",
     "Ъ Ы Ь",
     {{"А", "A"}, {"Б", "B"}, {"В", "V"},    {"Г", "G"},    {"Д", "D"},    {"Е", "E"},   {"Ё", "\xCB"}, {"Ж", "X"},
      {"З", "Z"}, {"И", "I"}, {"Й", "J"},    {"К", "K"},    {"Л", "L"},    {"М", "M"},   {"Н", "N"},    {"О", "O"},
      {"П", "P"}, {"Р", "R"}, {"С", "S"},    {"Т", "T"},    {"У", "U"},    {"Ф", "F"},   {"Х", "H"},    {"Ц", "C"},
      {"Ч", "Q"}, {"Ш", "W"}, {"Щ", "\xA5"}, {"Э", "\xC8"}, {"Ю", "\xD9"}, {"Я", "\xC0"}}},
    {{"SG"}, "A B C D E F G H I L M N O P R S T U", "", {}},
    {{"SP"}, "A B C CH D E F G H I J K L LL M N Ñ O P Q R RR S T U V W X Y Z", "RR", {}},
    {{"SR"}, "A B D E F G H I K L M N O P R S T U W Y", "", {}},
    {{"TG"}, "A B K D E G H I L M N O P R S T W Y", "", {}},
    {{"TS"},
     "A B C Č D E F G H CH I J K L M N Ň O P Q R Ř S Š T U V W X Y Z Ž",
     "",
     {{"Č", "\xC7"}, {"Ň", "\xD1"}, {"Ř", "\xB6"}, {"Š", "@"}, {"Ž", "\xA5"}}},
    {{"TU"}, "A B C Ç D E F G Ğ H I İ J K L M N O Ö P R S Ş T U Ü V Y Z", "Ğ I", {{"İ", "\xCD"}, {"Ş", "X"}}},
    {{"YT"}, "A B CH CH' D E H I K K' L M N O P P' S T T' TS TS' U W Y", "", {}},
    {{"ZW"}, "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z Å Ä Ö", "", {}},
};

// Splits at blanks and skips empty pieces, so empty text gives no words. Multi-byte UTF-8 letters
// stay whole, as none of their bytes equals a blank, and "I/Y" is one caption.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) out.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

} // namespace

// Returns the buttons in alphabet order. The flag changes only Esperanto captions; what the
// buttons search is the same with and without it.
std::vector<LetterButton> LetterButtonsOf(const std::string& code, bool latin3) {
    std::vector<LetterButton> out;
    if (code == kEsperantoCode) {
        // The letters with diacritics: caption with and without a Latin-3 font, search letter.
        struct Special {
            const char* Base;
            const char* Latin3;
            const char* Plain;
            const char* Search;
        };
        static const Special kSpecial[] = {{"C", "Ĉ", "CH", "Q"}, {"G", "Ĝ", "GH", "#"}, {"H", "Ĥ", "HH", "{"},
                                           {"J", "Ĵ", "JH", "["}, {"S", "Ŝ", "SH", "X"}, {"U", "Ŭ", "U", "W"}};
        // A letter with a diacritic directly follows its base letter, so 22 base letters and 6
        // specials make 28 buttons. Without Latin-3 two buttons are captioned "U", told apart only
        // by what they search, "U" and "W".
        for (const std::string& letter : Words("A B C D E F G H I J K L M N O P R S T U V Z")) {
            out.push_back({letter, letter, true});
            for (const Special& s : kSpecial)
                if (letter == s.Base) out.push_back({latin3 ? s.Latin3 : s.Plain, s.Search, true});
        }
        return out;
    }
    const ButtonRow* row = nullptr;
    for (const ButtonRow& r : kButtonRows)
        for (const char* c : r.Codes)
            if (code == c) row = &r;
    const CodePage page = CodePageOf(code, false);
    const std::vector<std::string> disabled = row ? Words(row->Disabled) : std::vector<std::string>{};
    for (const std::string& caption : Words(row ? row->Captions : kAToZ)) {
        LetterButton b{caption, Utf8ToCodePage(page, caption), true};
        if (row) {
            // Puts the stored byte in place of the converted one: Polish Ś ends up searching "@",
            // which kPolish displays as 0x8C, while Ł has no entry and keeps its converted byte.
            for (const auto& [c, search] : row->Search)
                if (caption == c) b.Search = search;
            // A disabled caption still gets its button, so the alphabet stays complete: Russian
            // has 33 buttons, 30 of them enabled.
            for (const std::string& d : disabled)
                if (caption == d) b.Enabled = false;
        }
        out.push_back(std::move(b));
    }
    return out;
}

} // namespace wendra::browse_internal
