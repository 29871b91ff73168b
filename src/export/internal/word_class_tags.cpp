/*
 * Adds a bracketed tag after the translations in a semicolon-separated line of character numbers.
 * Tagged finds the Esperanto word in the caller's table and hands its record number to WithTags,
 * which cuts the line at the semicolons and seeks each part, together with that number, in the
 * target's translation table. TagOf reads the type and gender of the record found, and TagChars
 * turns the chosen letters into character numbers. Both tables carry their current record from the
 * seek to the field reads, so the seek has to come first.
 */
#include "export/internal/word_class_tags.h"

#include "data/data_state.h"
#include "data/esperanto_db.h"
#include "data/languages.h"
#include "data/translation_key.h"
#include "platform/errors.h"
#include "platform/file_checks.h"
#include "script/language_traits.h"
#include "script/letter_conversion.h"

#include <string_view>

namespace wendra::export_internal {

namespace {

// The character numbers of the letters of tags and prefixes.
CharText TagChars(std::string_view tag) {
    CharText out;
    for (char c : tag) {
        // A character without a case below comes out as a question mark, so a tag with a new
        // letter needs a case here too.
        CharNum n = kCharQuestionMark;
        switch (c) {
        case 'a': n = 59; break;
        case 'c': n = 61; break;
        case 'd': n = 62; break;
        case 'e': n = 63; break;
        case 'F': n = 6; break;
        case 'i': n = 67; break;
        case 'j': n = 68; break;
        case 'l': n = 70; break;
        case 'M': n = 13; break;
        case 'N': n = 14; break;
        case 'n': n = 72; break;
        case 'o': n = 73; break;
        case 'P': n = 16; break;
        case 'p': n = 74; break;
        case 'r': n = 76; break;
        case 't': n = 78; break;
        case 'v': n = 80; break;
        case '/': n = kCharSlash; break;
        case '(': n = 85; break;
        case ')': n = 86; break;
        case '[': n = 87; break;
        case ']': n = 88; break;
        case ' ': n = kCharBlank; break;
        case '*': n = 358; break;
        default: break;
        }
        out.push_back(n);
    }
    return out;
}

// The tag (and prefix) of one translation found in the target's translation table.
void TagOf(const std::string& target, Table& record, const CharText& translation, std::string& prefix,
           std::string& tag) {
    const int type = static_cast<int>(record.Field(db::kType).AsLong());
    const std::string gtype = record.HasField(db::kGType) ? record.Field(db::kGType).AsText() : std::string();
    // A missing or empty gender field becomes a blank, which matches no gender letter below and so
    // gives no gender tag.
    const char g = gtype.empty() ? ' ' : gtype[0];
    // Type numbers are read differently for each kind of inflection: 40 gives [intr] in the
    // English branch and [v] in the French one. A type without a case leaves the tag empty.
    if (TraitsOf(target).Inflection == InflectionKind::English) {
        switch (type) {
        case 0:
        case 1:
        case 2:
        case 9:
        case 10:
        case 19: tag = " [n]"; break;
        case 32: tag = " [adj]"; break;
        case 36: tag = " [adv]"; break;
        case 40: tag = " [intr]"; break;
        case 41: tag = " [tr]"; break;
        case 42: tag = " [v]"; break;
        case 50: tag = " [crd]"; break;
        case 51: tag = " [ord]"; break;
        case 52: tag = " [art]"; break;
        case 60: tag = " [prep]"; break;
        default: break;
        }
    } else if (TraitsOf(target).Inflection == InflectionKind::French) {
        if (type == 0 || type == 9) {
            if (g == 'F' || g == 'f') tag = " [F]";
            if (g == 'M' || g == 'm') tag = " [M]";
            // Case matters here, unlike for F and M: a small p gives [PF], a capital P gives [PM].
            if (g == 'p') tag = " [PF]";
            if (g == 'P') tag = " [PM]";
            const bool h = !translation.empty() && (translation[0] == 8 || translation[0] == 66);
            // Only the capital gender letters take the star, so a record with f or m gets its tag
            // without it.
            if ((g == 'F' || g == 'M') && h) prefix = "*";
        } else if (type == 20) {
            tag = " [adj]";
        } else if (type == 30) {
            tag = " [adv]";
        } else if (type == 40) {
            tag = " [v]";
        }
    } else if (TraitsOf(target).Inflection == InflectionKind::Dutch) {
        // The gender letter alone decides here and the type is not looked at. Capital and small
        // letters differ: F gives [F], but f gives [M(F)].
        switch (g) {
        case 'A': tag = " [M(F)/N]"; break;
        case 'B': tag = " [F/N]"; break;
        case 'f': tag = " [M(F)]"; break;
        case 'i': tag = " [i]"; break;
        case 'N': tag = " [N]"; break;
        case 'o': tag = " [v]"; break;
        case 'F': tag = " [F]"; break;
        case 'M': tag = " [M]"; break;
        case 'n': tag = " [M/N]"; break;
        case 'P': tag = " [P]"; break;
        case 'm': tag = " [M/F]"; break;
        case 't': tag = " [t]"; break;
        default: break;
        }
    }
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// A translation line with the word-class tag after each of its translations.
CharText WithTags(const std::string& target, Table& trans, std::int64_t nummer, std::span<const CharNum> line) {
    CharText out;
    std::size_t start = 0;
    bool firstPart = true;
    // The test allows start to equal the size, so a line ending in a semicolon still yields its
    // last, empty part and keeps that semicolon.
    while (start <= line.size()) {
        std::size_t end = start;
        while (end < line.size() && line[end] != kCharSemicolon) ++end;
        CharText part(line.begin() + static_cast<std::ptrdiff_t>(start),
                      line.begin() + static_cast<std::ptrdiff_t>(end));
        std::string prefix, tag;
        // TrimBlanks returns a view into its argument, so the key is copied to a string before the
        // expression ends.
        const std::string letters = std::string(TrimBlanks(TranslationKey(target, part)));
        CharText trimmed = part;
        while (!trimmed.empty() && trimmed.front() == kCharBlank) trimmed.erase(trimmed.begin());
        // The seek leaves the matching record current for TagOf. With an empty key or no match,
        // prefix and tag stay empty and the part is copied unchanged.
        if (!letters.empty() &&
            SeekExactWord(trans, db::kXEntry, {FieldValue(static_cast<long long>(nummer)), FieldValue(letters)}))
            TagOf(target, trans, trimmed, prefix, tag);
        if (!firstPart) out.push_back(kCharSemicolon);
        firstPart = false;
        // The prefix goes before the translation itself, after the blanks that separate it.
        std::size_t lead = part.size() - trimmed.size();
        // For " hache", 6 numbers before trimming and 5 after, lead is 1: the blank goes out
        // first, then any prefix, then the word.
        out.insert(out.end(), part.begin(), part.begin() + static_cast<std::ptrdiff_t>(lead));
        CharText p = TagChars(prefix);
        out.insert(out.end(), p.begin(), p.end());
        out.insert(out.end(), trimmed.begin(), trimmed.end());
        CharText t = TagChars(tag);
        out.insert(out.end(), t.begin(), t.end());
        if (end == line.size()) break;
        start = end + 1;
    }
    return out;
}

} // namespace

WordClassTags::WordClassTags(DataState& data, const std::string& targetCode, Table& esperanto)
    : target_(targetCode), esperanto_(esperanto) {
    const std::string path = LanguageDatabasePath(data, targetCode);
    try {
        db_ = Database::Open(path, false, true);
        table_ = db_.OpenTable(FileBaseOf(data, targetCode), true);
        // The seeks in WithTags, by record number and translation key, run on the index chosen
        // here.
        table_.SetIndex(db::kIndex1);
    } catch (const WendraError& e) {
        ReportErrorAndEnd(data.S, path, e.Number());
    }
}

// Relies on the caller having set the entry index. The seek moves the current record of the
// caller's own table, so code walking that same table would lose its place.
CharText WordClassTags::Tagged(std::span<const CharNum> esperantoWord, const CharText& line) {
    if (!SeekExactWord(esperanto_, db::kEntry, {FieldValue(NumbersToLetters(esperantoWord))})) return line;
    return WithTags(target_, table_, esperanto_.Field(db::kNummer).AsLong(), line);
}

} // namespace wendra::export_internal
