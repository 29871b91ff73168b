/*
 * Collects names from CLDR XML, iso-codes JSON and gettext catalogues, and uses them to fill
 * Esperanto headwords that a language does not translate yet. ReadStandardNames builds one table
 * per language, in which the same key stands for the same thing everywhere. AddStandardNames then
 * joins each table with the Esperanto one on that key, so a name without an Esperanto partner goes
 * no further. The XML is searched as plain text through Section and Elements, not parsed into a
 * tree. Sources that cannot be read are skipped, so the result may hold fewer names.
 */
#include "mkdata/standard_names.h"

#include "mkdata/derived.h"
#include "mkdata/lexicon_source.h"
#include "mkdata/text_trim.h"

#include "platform/files.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <set>

namespace mkdata {

namespace {

// The CLDR and gettext locale of each language.
constexpr std::pair<std::string_view, std::string_view> kLocales[] = {
    {"ES", "eo"}, {"EN", "en"}, {"NL", "nl"}, {"FR", "fr"}, {"DU", "de"}, {"SP", "es"}, {"CA", "ca"}, {"RU", "ru"},
    {"NG", "el"}, {"HE", "he"}, {"PE", "fa"}, {"TH", "th"}, {"LO", "lo"}, {"SA", "sa"}, {"IG", "ga"}, {"JA", "ja"}};

// Spelled-out numbers taken: the digits and the round numbers.
constexpr int kNumbers[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 100, 1000};

// Only these keys are taken from the calendar's day names.
constexpr std::string_view kDays[] = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};

// Works in a single pass, so "&amp;lt;" becomes "&lt;" and is not decoded a second time. An entity
// outside the table, such as a numeric one, stays as written.
std::string DecodeEntities(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '&') {
            out += s[i];
            continue;
        }
        static constexpr std::pair<std::string_view, char> kEntities[] = {
            {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
        bool known = false;
        for (auto [name, c] : kEntities)
            if (s.substr(i).starts_with(name)) {
                out += c;
                // The loop's own ++i steps over the last character of the entity.
                i += name.size() - 1;
                known = true;
                break;
            }
        if (!known) out += '&';
    }
    return out;
}

// The part of `xml` from the first `open` to the following `close`; empty when absent.
std::string_view Section(std::string_view xml, std::string_view open, std::string_view close) {
    // The result still begins with the opening tag and leaves out the closing one. Without a
    // closing tag it runs to the end of the text. An empty input gives an empty result, so calls
    // can be nested without checks in between.
    std::size_t a = xml.find(open);
    if (a == std::string_view::npos) return {};
    std::size_t b = xml.find(close, a);
    return xml.substr(a, b == std::string_view::npos ? std::string_view::npos : b - a);
}

// Every <tag type="T">text</tag> of `xml` without an alt= attribute: type -> text.
std::map<std::string, std::string> Elements(std::string_view xml, std::string_view tag) {
    std::map<std::string, std::string> out;
    // The type attribute has to come first in the tag, as the search text includes it.
    const std::string open = "<" + std::string(tag) + " type=\"";
    const std::string close = "</" + std::string(tag) + ">";
    std::size_t pos = 0;
    while ((pos = xml.find(open, pos)) != std::string_view::npos) {
        std::size_t typeStart = pos + open.size();
        std::size_t typeEnd = xml.find('"', typeStart);
        std::size_t gt = xml.find('>', pos);
        if (typeEnd == std::string_view::npos || gt == std::string_view::npos) break;
        std::string_view attributes = xml.substr(pos, gt - pos);
        pos = gt + 1;
        // A self-closing element has no text of its own. If it were not skipped here, the search
        // for the closing tag would run on into the next element and file that one's text under
        // the wrong type.
        if (attributes.find(" alt=") != std::string_view::npos || attributes.ends_with("/")) continue;
        std::size_t end = xml.find(close, gt);
        if (end == std::string_view::npos) break;
        std::string text = DecodeEntities(TrimBlanks(xml.substr(gt + 1, end - gt - 1)));
        // Text with nested markup is left out, and the first element of a type wins over later
        // ones.
        if (!text.empty() && text.find('<') == std::string::npos)
            out.try_emplace(std::string(xml.substr(typeStart, typeEnd - typeStart)), std::move(text));
    }
    return out;
}

// The wide names of a calendar part ("month", "day"), stand-alone where the locale gives them
// (the nominative: Greek "Ιανουάριος", not the genitive of dates).
std::map<std::string, std::string> CalendarNames(std::string_view gregorian, const std::string& part) {
    // The names sit three levels deep, for example months, monthContext, monthWidth, month. Each
    // Section narrows the text, so that abbreviated or narrow names of the same types cannot be
    // picked up.
    std::string_view all = Section(gregorian, "<" + part + "s>", "</" + part + "s>");
    for (const char* context : {"stand-alone", "format"}) {
        std::string_view ctx = Section(all, "<" + part + "Context type=\"" + context + "\">", "</" + part + "Context>");
        std::string_view wide = Section(ctx, "<" + part + "Width type=\"wide\">", "</" + part + "Width>");
        auto names = Elements(wide, part);
        // The format names are reached only when the stand-alone context yields no wide name at
        // all; the two are not mixed.
        if (!names.empty()) return names;
    }
    return {};
}

// The rule text of `value` in a spell-out ruleset, following "=%other=" to another ruleset;
// empty when it is built from other rules.
std::string SpelledNumber(std::string_view rbnf, const std::string& ruleset, int value, int depth = 0) {
    // Bounds the chain of references to three hops, so rulesets that point at each other cannot
    // recurse forever.
    if (depth > 3) return {};
    // The opening tag is matched without its ">", since other attributes may follow the type. The
    // rule tag below is matched whole, so a rule with a further attribute after its value is not
    // found.
    std::string_view set = Section(rbnf, "<ruleset type=\"" + ruleset + "\"", "</ruleset>");
    const std::string open = "<rbnfrule value=\"" + std::to_string(value) + "\">";
    std::size_t a = set.find(open);
    if (a == std::string_view::npos) return {};
    std::size_t b = set.find("</rbnfrule>", a);
    if (b == std::string_view::npos) return {};
    // Decoding comes before the tests below, so that an arrow written as "&gt;" or "&lt;" is
    // recognised as a reference to another rule.
    std::string text = DecodeEntities(set.substr(a + open.size(), b - a - open.size()));
    if (text.ends_with(";")) text.pop_back();
    // "=%spellout-numbering=" loses its first two characters and its last one, which leaves the
    // name "spellout-numbering". The same value is then looked up there.
    if (text.size() > 2 && text.front() == '=' && text[1] == '%' && text.back() == '=')
        return SpelledNumber(rbnf, text.substr(2, text.size() - 3), value, depth + 1);
    std::size_t bracket = text.find('['); // "dek[ →→]": the optional rest
    // The optional part must go before the arrow test: "dek[ →→];" has lost its semicolon and now
    // becomes "dek", which passes. With the bracket still there its arrows would reject it.
    if (bracket != std::string::npos) text.erase(bracket);
    if (text.find_first_of("=%#<>") != std::string::npos || text.find("→") != std::string::npos ||
        text.find("←") != std::string::npos)
        return {};
    return std::string(TrimBlanks(text));
}

// Reads four bytes in the machine's own order and reverses them on request. A position past the
// end gives 0, so a short file yields zero fields rather than a read outside the data. The copy is
// needed because the position need not be aligned.
std::uint32_t Read32(std::string_view s, std::size_t at, bool swap) {
    if (at + 4 > s.size()) return 0;
    std::uint32_t v;
    std::memcpy(&v, s.data() + at, 4);
    if (swap) v = (v >> 24) | ((v >> 8) & 0xFF00) | ((v << 8) & 0xFF0000) | (v << 24);
    return v;
}

// An Esperanto name with a capital only because it begins a list entry ("Albana") is written
// as the adjective it is.
std::string LowerFirst(std::string s) {
    if (!s.empty() && s[0] >= 'A' && s[0] <= 'Z') {
        s[0] = static_cast<char>(s[0] - 'A' + 'a');
    } else if (s.size() >= 2 &&
               (static_cast<unsigned char>(s[0]) == 0xC4 || static_cast<unsigned char>(s[0]) == 0xC5)) {
        // Ĉ Ĝ Ĥ Ĵ Ŝ Ŭ: the small letter is the next code point.
        static constexpr const char* kCapitals[] = {"Ĉ", "Ĝ", "Ĥ", "Ĵ", "Ŝ", "Ŭ"};
        static constexpr const char* kSmall[] = {"ĉ", "ĝ", "ĥ", "ĵ", "ŝ", "ŭ"};
        // Capital and small letter both take two bytes, so the rest of the string stays in place.
        // No small letter equals a later capital in the table, so going on with the loop does no
        // harm.
        for (int i = 0; i < 6; ++i)
            if (s.compare(0, 2, kCapitals[i]) == 0) s.replace(0, 2, kSmall[i]);
    }
    return s;
}

// The letters a language's names are written in, for the languages that do not write in Latin
// letters: a name of another script (CLDR's Lao zero "ศูนย์" is Thai) is left out.
bool InOwnScript(const std::string& code, std::string_view word) {
    struct Block {
        std::string_view Code;
        char32_t From, To;
    };
    // A language may have several blocks, and a code point in one of them is enough. A language
    // without a block, Japanese included, is accepted unchecked.
    static constexpr Block kBlocks[] = {{"RU", 0x400, 0x4FF}, {"NG", 0x370, 0x3FF}, {"NG", 0x1F00, 0x1FFF},
                                        {"HE", 0x590, 0x5FF}, {"PE", 0x600, 0x6FF}, {"PE", 0xFB50, 0xFEFF},
                                        {"TH", 0xE00, 0xE7F}, {"LO", 0xE80, 0xEFF}, {"SA", 0x900, 0x97F}};
    bool known = false;
    for (const Block& b : kBlocks) known = known || b.Code == code;
    if (!known) return true;
    for (std::size_t i = 0; i < word.size();) {
        unsigned char c = static_cast<unsigned char>(word[i]);
        // The lead byte tells the length of the UTF-8 sequence, and the mask keeps its payload
        // bits. For Thai "ศ", bytes E0 B8 A8, n is 3, the mask 0x0F leaves 0, and the two
        // following bytes bring cp to 0xE28. For Lao that lies outside 0xE80 to 0xEFF, so the name
        // is refused.
        int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
        for (int k = 1; k < n && i + k < word.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(word[i + k]) & 0x3F);
        i += n;
        // ASCII digits, spaces and punctuation may stand in a name of any script; only the letters
        // rule it out.
        if (cp < 0x80 && std::isalpha(static_cast<int>(cp))) return false; // a Latin letter
        // Code points below 0x370 are not held to the blocks.
        bool other = cp >= 0x370;
        for (const Block& b : kBlocks)
            if (b.Code == code && cp >= b.From && cp <= b.To) other = false;
        // General punctuation belongs to no single script, and the zero-width non-joiner occurs
        // inside ordinary Persian words.
        if (other && cp != 0x200C && cp != 0x200D && cp != 0x2019 && !(cp >= 0x2000 && cp <= 0x206F)) return false;
    }
    return true;
}

} // namespace

// Prefixes each key with its kind, because the bare types overlap: "1" may be a month or a number.
// Regions with numeric codes and languages with a region or script suffix, such as "en_GB", are
// left out.
NameTable ParseCldrNames(std::string_view mainXml, std::string_view rbnfXml) {
    NameTable out;
    std::string_view display = Section(mainXml, "<localeDisplayNames>", "</localeDisplayNames>");
    for (auto& [type, name] : Elements(Section(display, "<territories>", "</territories>"), "territory"))
        if (type.size() == 2 && type[0] >= 'A' && type[0] <= 'Z') out["territory:" + type] = name;
    for (auto& [type, name] : Elements(Section(display, "<languages>", "</languages>"), "language"))
        if (type.find('_') == std::string::npos) out["language:" + type] = name;
    std::string_view gregorian = Section(mainXml, "<calendar type=\"gregorian\">", "</calendar>");
    for (auto& [type, name] : CalendarNames(gregorian, "month")) out["month:" + type] = name;
    auto days = CalendarNames(gregorian, "day");
    for (std::string_view d : kDays) {
        auto it = days.find(std::string(d));
        if (it != days.end()) out["day:" + it->first] = it->second;
    }
    if (!rbnfXml.empty())
        for (int n : kNumbers)
            for (const char* set : {"spellout-numbering", "spellout-cardinal", "spellout-cardinal-masculine"}) {
                // The rulesets are tried in order and the first one with a plain word wins. A
                // number whose rules all refer to others gets no entry.
                std::string word = SpelledNumber(rbnfXml, set, n);
                if (word.empty()) continue;
                out["number:" + std::to_string(n)] = word;
                break;
            }
    return out;
}

std::map<std::string, std::string> ParseGettextCatalog(std::string_view mo) {
    std::map<std::string, std::string> out;
    std::uint32_t magic = Read32(mo, 0, false);
    // The magic number read with its bytes reversed means that the file was written in the other
    // byte order, so every later field needs swapping.
    bool swap = magic == 0xde120495u;
    if (magic != 0x950412deu && !swap) return out;
    std::uint32_t count = Read32(mo, 8, swap), originals = Read32(mo, 12, swap), translations = Read32(mo, 16, swap);
    // Each message takes eight bytes in each of two tables, sixteen in all. A 1600-byte file can
    // thus hold at most 100 messages; a larger count is damage and would only make the loop long.
    if (count > mo.size() / 16) return out;
    auto text = [&](std::uint32_t table, std::uint32_t i) -> std::string_view {
        std::uint32_t length = Read32(mo, table + 8 * i, swap), offset = Read32(mo, table + 8 * i + 4, swap);
        // Comparing the length with what remains after the offset avoids a sum that could
        // overflow.
        if (offset > mo.size() || length > mo.size() - offset) return {};
        return mo.substr(offset, length);
    };
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string_view original = text(originals, i), translation = text(translations, i);
        // The entry with the empty original is the catalogue's header, not a name.
        if (original.empty() || translation.empty()) continue;
        // A plural or a context makes the entry more than a name.
        if (original.find('\0') != std::string_view::npos || original.find('\x04') != std::string_view::npos) continue;
        out.emplace(std::string(original), std::string(translation.substr(0, translation.find('\0'))));
    }
    return out;
}

// Finds the values by text search, so the key must be spaced exactly as here. The leading quote
// keeps "official_name" and "common_name" from matching.
std::vector<std::string> ParseIsoCodesNames(std::string_view json) {
    std::vector<std::string> out;
    const std::string_view key = "\"name\": \"";
    std::size_t pos = 0;
    while ((pos = json.find(key, pos)) != std::string_view::npos) {
        pos += key.size();
        std::string name;
        while (pos < json.size() && json[pos] != '"') {
            // Drops the backslash and takes the next character as it is, so an escaped quote does
            // not end the name.
            if (json[pos] == '\\' && pos + 1 < json.size()) ++pos;
            name += json[pos++];
        }
        if (!name.empty()) out.push_back(std::move(name));
    }
    return out;
}

StandardNames ReadStandardNames(const NameSources& sources, const std::vector<std::string>& codes) {
    StandardNames out;
    std::set<std::string> wanted(codes.begin(), codes.end());
    // Esperanto is needed whatever the caller asks for, as the other tables are joined to it.
    wanted.insert("ES");
    auto read = [&](const std::string& path, std::string& into) {
        // A missing file and a failed read look the same to the caller. Whether that deserves a
        // warning is decided at the call.
        if (!wendra::IsRegularFile(path)) return false;
        try {
            into = wendra::ReadTextFile(path);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    // The English names of iso-codes: the keys of the catalogues.
    struct IsoDomain {
        const char* Json;
        const char* Domain;
        const char* Kind;
    } domains[] = {{"iso_3166-1.json", "iso_3166-1", "iso-country:"}, {"iso_639-2.json", "iso_639-2", "iso-language:"}};
    std::map<std::string, std::vector<std::string>> isoNames;
    for (const IsoDomain& d : domains) {
        std::string json;
        if (read(sources.IsoJson + d.Json, json))
            isoNames[d.Domain] = ParseIsoCodesNames(json);
        else
            out.Warnings.push_back("iso-codes: " + sources.IsoJson + d.Json + " not found, left out");
    }
    // The Esperanto file decides for the whole of CLDR: without its names no other locale's CLDR
    // names would find a partner.
    const bool cldr = wendra::IsRegularFile(sources.CldrMain + "eo.xml");
    if (!cldr) out.Warnings.push_back("Unicode CLDR: " + sources.CldrMain + "eo.xml not found, left out");
    for (auto [code, locale] : kLocales) {
        if (!wanted.count(std::string(code))) continue;
        // The table is created before anything is read, so a wanted language is present even when
        // it stays empty.
        NameTable& table = out.ByLanguage[std::string(code)];
        std::string mainXml, rbnfXml;
        if (cldr && read(sources.CldrMain + std::string(locale) + ".xml", mainXml)) {
            // The result is ignored on purpose: with no rule file the text stays empty and
            // ParseCldrNames leaves out the numbers.
            read(sources.CldrRbnf + std::string(locale) + ".xml", rbnfXml);
            table = ParseCldrNames(mainXml, rbnfXml);
        }
        for (const IsoDomain& d : domains) {
            auto names = isoNames.find(d.Domain);
            if (names == isoNames.end()) continue;
            std::map<std::string, std::string> catalog;
            // The iso-codes names are English already, so English needs no catalogue and each name
            // maps to itself.
            if (code != "EN") {
                std::string mo;
                if (!read(sources.Locales + std::string(locale) + "/LC_MESSAGES/" + d.Domain + ".mo", mo)) continue;
                catalog = ParseGettextCatalog(mo);
            }
            // The English name is the key in every language: "iso-country:Germany" leads to the
            // Esperanto name in one table and the German one in another.
            for (const std::string& english : names->second) {
                auto it = catalog.find(english);
                if (code == "EN")
                    table[d.Kind + english] = english;
                else if (it != catalog.end() && it->second != english && it->second.find(", ") == std::string::npos)
                    // A catalogue that gives the English name back has not translated it
                    // ("Sogdian", "Madurese" as Spanish), and one with a comma gives the index
                    // form of a list ("Australianas, lenguas"): such names are left to CLDR.
                    table[d.Kind + english] = it->second;
            }
        }
    }
    return out;
}

std::map<std::string, NameCounts> AddStandardNames(const StandardNames& names, const CharMap& map, Lexicon& lex) {
    std::map<std::string, NameCounts> counts;
    auto eo = names.ByLanguage.find("ES");
    if (eo == names.ByLanguage.end()) return counts;
    for (const auto& [code, table] : names.ByLanguage) {
        if (code == "ES") continue;
        LanguageLexicon& into = lex.Language(code);
        NameCounts& n = counts[code];
        // The Esperanto words the language translated before: they keep their own words.
        std::set<std::string> translated;
        // Taken once, before any name is added. Names added in this run therefore do not block
        // each other, and a headword can receive one from iso-codes and another from CLDR.
        for (const LanguageEntry& e : into.Entries)
            if (!e.Translations.empty()) translated.insert(e.Headword);
        const CharMap::Ranges prefer = CharMap::PreferredRanges(code);
        std::vector<std::string> missing;
        // The map runs in key order, so the "iso-" names are offered before those under
        // "language:" and "territory:".
        for (const auto& [key, name] : table) {
            auto esperanto = eo->second.find(key);
            if (esperanto == eo->second.end()) continue;
            std::string headword = esperanto->second;
            if (key.starts_with("iso-language:")) headword = LowerFirst(headword);
            // The limits of 60, here and for the word, count bytes, not letters; a Cyrillic letter
            // takes two.
            if (headword.size() > 60 || (!IsEsperantoHeadword(headword) && !IsImportedHeadword(headword))) continue;
            std::string word = code == "JA" ? RomaniseKana(name) : name;
            // CLDR's Sanskrit writes the visarga as a colon ("राज्य:").
            if (code == "SA" && word.ends_with(":")) word.replace(word.size() - 1, 1, "\u0903");
            if (word.empty() || word.size() > 60 || !InOwnScript(code, word)) continue;
            // A name the language already has is passed over without being counted; only a
            // different one counts as Translated. EntryIndex must know each entry of Entries, or
            // at() throws.
            if (translated.count(headword)) {
                const auto& ts = into.Entries[into.EntryIndex.at(headword)].Translations;
                bool same = std::any_of(ts.begin(), ts.end(), [&](const Translation& t) { return t.Word == word; });
                if (!same) ++n.Translated;
                continue;
            }
            // The list is reused between names, so leftovers of the last one must not count
            // against this one. A name is refused when no numbers come back or when anything is
            // reported missing; it is not added in part.
            missing.clear();
            if (map.ToNumbers(word, prefer, &missing).empty() || !missing.empty()) {
                ++n.Unwritable;
                continue;
            }
            Translation t;
            t.Word = word;
            t.Place = SourcePlace{key.starts_with("iso-") ? "iso-codes" : "Unicode CLDR", 0};
            if (into.AddTranslation(headword, std::move(t))) ++n.Added;
        }
    }
    return counts;
}

} // namespace mkdata
