/*
 * Works out the regular Esperanto forms by joining endings to the headword, without a database or
 * any state kept between calls. The headword's letter code is first turned into markup;
 * BuildFlexionTable then chooses a layout from type and subtype and lists its lines, and Text
 * joins them for drawing. FlexionLineDescription names a line by its position alone. The order of
 * the lines, blank ones included, must therefore stay in step with its cases.
 */
#include "entry/esp_flexion_table.h"

namespace wendra {

// An accented letter becomes two characters of markup, so "qevalo2" gives "^cevalo". The digits 1
// to 6 are dropped here because the endings are joined to this result and a digit would end up
// inside the forms.
std::string EsperantoLetterCodeToMarkup(const std::string& letterCode) {
    std::string out;
    for (char c : letterCode) {
        switch (c) {
        case 'q': out += "^c"; break;
        case 'Q': out += "^C"; break;
        case '@': out += "^g"; break;
        case '#': out += "^G"; break;
        case '[': out += "^j"; break;
        case ']': out += "^J"; break;
        case '{': out += "^h"; break;
        case '}': out += "^H"; break;
        case 'x': out += "^s"; break;
        case 'X': out += "^S"; break;
        case 'w': out += "*u"; break;
        case 'W': out += "*U"; break;
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6': break;
        default: out += c;
        }
    }
    return out;
}

std::string FlexionTable::Text() const {
    std::string text;
    for (const auto& line : Lines) text += line + '\r';
    return text;
}

namespace {

constexpr int kIntransitiveVerb = 1; // the SubType of an intransitive verb

// The blank-separated words of the headword. The table is written for any number of words.
std::vector<std::string> WordParts(const std::string& headword) {
    // Empty parts are skipped, so leading, trailing or doubled blanks do not put a bare ending
    // into the table. An empty headword gives no parts.
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t pos = headword.find(' ', start);
        std::string part = headword.substr(start, pos == std::string::npos ? std::string::npos : pos - start);
        if (!part.empty()) parts.push_back(part);
        if (pos == std::string::npos) break;
        start = pos + 1;
    }
    return parts;
}

// Every part followed by `ending` and one blank.
std::string WithEnding(const std::vector<std::string>& parts, const std::string& ending) {
    // The parts "bela" and "domo" with the ending "jn" give "belajn domojn ", with a blank at the
    // end that has to be trimmed wherever the line is used as plain text.
    std::string line;
    for (const auto& p : parts) line += p + ending + " ";
    return line;
}

} // namespace

FlexionTable BuildFlexionTable(const std::string& headword, int type, int subType) {
    FlexionTable table;
    const std::string& w = headword;
    if (type == 3) {
        table.Kind = kFlexVerb;
        // The stem is the infinitive without its last character: "paroli" gives "parol" and so
        // "parolas". The test for an empty word keeps size() - 1 from wrapping around.
        std::string s = w.empty() ? w : w.substr(0, w.size() - 1);
        table.Lines = {w,  "",       s + "as", s + "is",   s + "os",   "",        s + "u",
                       "", s + "us", "",       s + "anta", s + "inta", s + "onta"};
        // An intransitive verb has no passive; every other verb shows the passive participles
        // and, after the adjectival participles, the adverbial ones.
        const bool passive = subType != kIntransitiveVerb;
        if (passive) table.Lines.insert(table.Lines.end(), {"", s + "ata", s + "ita", s + "ota"});
        table.Lines.insert(table.Lines.end(), {"", s + "ante", s + "inte", s + "onte"});
        if (passive) table.Lines.insert(table.Lines.end(), {s + "ate", s + "ite", s + "ote"});
        if (!passive) table.Kind = kFlexIntransitiveVerb;
        return table;
    }
    std::vector<std::string> parts = WordParts(w);
    // These pairs of type and subtype get no plural. They must be tested before the wider
    // condition below, which accepts types 0 and 7 with whatever subtype and adds the plural
    // lines.
    bool shortTable = (type == 0 && (subType == 0 || subType == 2)) || (type == 7 && (subType == 0 || subType == 4));
    if (shortTable) {
        table.Kind = kFlexCase;
        table.Lines = {w, WithEnding(parts, "n")};
        return table;
    }
    if (type == 0 || type == 7 || type == 1 || type == 4) {
        table.Kind = kFlexCaseAndNumber;
        table.Lines = {w, WithEnding(parts, "n"), "", WithEnding(parts, "j"), WithEnding(parts, "jn")};
        return table;
    }
    return table;
}

std::string FlexionLineDescription(FlexTableKind kind, int line) {
    switch (kind) {
    case kFlexCase:
        if (line == 1) return "nominative";
        if (line == 2) return "accusative";
        return "";
    case kFlexCaseAndNumber:
        switch (line) {
        case 1: return "singular, nominative";
        case 2: return "singular, accusative";
        case 4: return "plural, nominative";
        case 5: return "plural, accusative";
        default: return "";
        }
    case kFlexVerb:
        switch (line) {
        case 1: return "infinitive";
        case 3: return "present tense";
        case 4: return "past tense";
        case 5: return "future tense";
        case 7: return "imperative";
        case 9: return "subjunctive";
        case 11: return "active imperfect participle";
        case 12: return "active perfect participle";
        case 13: return "active future participle";
        case 15: return "passive imperfect participle";
        case 16: return "passive perfect participle";
        case 17: return "passive future participle";
        case 19: return "active imperfect adverbial participle";
        case 20: return "active perfect adverbial participle";
        case 21: return "active future adverbial participle";
        case 22: return "passive imperfect adverbial participle";
        case 23: return "passive perfect adverbial participle";
        case 24: return "passive future adverbial participle";
        default: return "";
        }
    case kFlexIntransitiveVerb:
        if (line >= 15 && line <= 17) return FlexionLineDescription(kFlexVerb, line + 4);
        return line <= 13 ? FlexionLineDescription(kFlexVerb, line) : "";
    }
    return "";
}

} // namespace wendra
