/*
 * Builds the lines of an English inflection table and names what each line holds. The type number
 * in BuildENTable selects the layout; regular forms come from spelling rules on the word's last
 * letters, irregular ones from records that the caller has read, with ENTableOf telling which
 * table to read. ENLineDescription knows a line only by its number, so the order of lines in each
 * builder, blank ones included, must agree with it.
 */
#include "entry/en_flexion_table.h"

#include <cctype>
#include <string_view>

namespace wendra {

namespace {

bool IsVowel(char c) { return std::string_view("aeiou").find(c) != std::string_view::npos && c != '\0'; }
// Counts from the end, 0 being the last letter: At("stop", 1) is 'o'. Before the start it gives
// '\0', which is no vowel, so callers can look back in short words without checking the length.
char At(const std::string& w, std::size_t fromEnd) { return w.size() > fromEnd ? w[w.size() - 1 - fromEnd] : '\0'; }
std::string DropLast(const std::string& s) { return s.empty() ? s : s.substr(0, s.size() - 1); }

bool IsRegularVerbType(int t) { return t == 40 || t == 41 || t == 42 || t == 43 || t == 44 || t == 45; }

// A short verb ending in one vowel and one consonant doubles it before -ed and -ing: stop,
// plan, quit. Verbs of more syllables are left alone (visit, open), as are w, x and y.
bool DoublesFinalConsonant(const std::string& w) {
    const char last = At(w, 0);
    if (w.size() < 3 || IsVowel(last) || last == 'w' || last == 'x' || last == 'y' ||
        !std::isalpha(static_cast<unsigned char>(last)))
        return false;
    // The u after q counts as a consonant; otherwise "quit" would seem to end in two vowels and a
    // consonant and would not double.
    const bool afterQu = At(w, 2) == 'u' && At(w, 3) == 'q';
    // "stop" passes with o after t; "rain" fails because a second vowel stands before the i.
    if (!IsVowel(At(w, 1)) || (IsVowel(At(w, 2)) && !afterQu)) return false;
    // Each run of vowels stands for a syllable: "visit" has two and is left alone, "quit" has one
    // because its u is skipped.
    int vowelGroups = 0;
    bool inVowel = false;
    for (std::size_t i = 0; i < w.size(); ++i) {
        bool v = IsVowel(w[i]) && !(afterQu && i == w.size() - 3);
        if (v && !inVowel) ++vowelGroups;
        inVowel = v;
    }
    return vowelGroups == 1;
}

// The -ing form: make -> making, stop -> stopping, die -> dying.
std::string IngForm(const std::string& w) {
    // Must come before the rule that drops a final e, which would make "diing".
    if (w.ends_with("ie")) return w.substr(0, w.size() - 2) + "ying";                  // die -> dying
    if (w.ends_with("ee") || w.ends_with("ye") || w.ends_with("oe")) return w + "ing"; // agreeing, dyeing
    // The length test keeps the e of a two-letter word: "be" gives "being".
    if (At(w, 0) == 'e' && w.size() > 2) return DropLast(w) + "ing";
    if (DoublesFinalConsonant(w)) return w + At(w, 0) + "ing";
    return w + "ing";
}

// w + an ending starting in "e" (-ed, -est, -eth).
std::string WithE(const std::string& w, const std::string& ending) {
    // The word's own e serves as the first letter of the ending: "bake" + "ed" gives "baked",
    // "bake" + "est" gives "bakest".
    if (At(w, 0) == 'e') return w + ending.substr(1);
    // "carry" becomes "carried", while "play" keeps its y after a vowel.
    if (At(w, 0) == 'y' && !IsVowel(At(w, 1)) && w.size() > 1) return DropLast(w) + "i" + ending;
    if (DoublesFinalConsonant(w)) return w + At(w, 0) + ending;
    return w + ending;
}

std::string ThirdPerson(const std::string& w) {
    const char last = At(w, 0);
    if (last == 'y' && !IsVowel(At(w, 1))) return DropLast(w) + "ies";
    if (last == 's' || last == 'x' || last == 'z' || w.ends_with("ch") || w.ends_with("sh")) return w + "es";
    if (last == 'o' && !IsVowel(At(w, 1))) return w + "es"; // go, do
    return w + "s";
}

// A form up to its transcription: "went [\Pwent\L]" -> "went".
std::string WithoutTranscription(const std::string& form) {
    std::size_t bracket = form.find('[');
    // Cuts only when something stands before the bracket, so a form that begins with one stays
    // whole. In "went [" the bracket is at 5, leaving "went " and a blank to trim.
    std::string out = bracket != std::string::npos && bracket >= 2 ? form.substr(0, bracket) : form;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// A plural up to a bracketed remark after a blank: "brothers (family) ..." -> "brothers".
std::string WithoutRemark(const std::string& plural) {
    // Starting at 2 leaves at least one character before the blank. In "brothers (family)" the
    // bracket is at 9, so the first 8 characters remain.
    for (std::size_t i = 2; i < plural.size(); ++i)
        if ((plural[i] == '[' || plural[i] == '(') && plural[i - 1] == ' ') return plural.substr(0, i - 1);
    return plural;
}

bool HasRemark(const std::string& plural) { return WithoutRemark(plural) != plural; }

InflectionTable RegularVerbTable(const std::string& w) {
    ENRegularVerb e = EnglishRegularVerb(w);
    return {kENRegularVerb,
            {"to " + w, e.Ing, e.Ed, "", "I " + w, "you " + w + ", thou " + e.Est + " (archaic)",
             "he " + e.S + ", he " + e.Eth + " (archaic)", "we " + w, "you " + w, "they " + w, "", "I " + e.Ed,
             "you " + e.Ed + ", thou " + e.Edst + " (archaic)", "he " + e.Ed, "we " + e.Ed, "you " + e.Ed,
             "they " + e.Ed}};
}

InflectionTable IrregularVerbTable(const std::string& w, const std::optional<ENIrregularVerb>& rec) {
    ENIrregularVerb v;
    if (rec) {
        v = *rec;
    } else {
        // A missing record shows as "?" in each form, whereas an empty field of a record that
        // exists stays empty.
        for (std::string* s : {&v.SingPresent, &v.SecondSingPresent, &v.ThirdSingPresent, &v.ThirdSingPresent2,
                               &v.FirstSingPast, &v.SecondSingPast, &v.SingPast, &v.PresentPart, &v.PastPart})
            *s = "?";
    }
    // The "I" and "you" lines of the past show these fields in full; the lines after them repeat
    // the forms without transcription.
    const std::string past1 = WithoutTranscription(v.FirstSingPast);
    const std::string past = WithoutTranscription(v.SingPast);
    return {kENIrregularVerb,
            {"to " + w, v.PresentPart, v.PastPart, "", "I " + v.SingPresent,
             "you " + v.SingPresent + ", thou " + v.SecondSingPresent + " (archaic)",
             "he " + v.ThirdSingPresent + ", he " + v.ThirdSingPresent2 + " (archaic)", "we " + v.SingPresent,
             "you " + v.SingPresent, "they " + v.SingPresent, "", "I " + v.FirstSingPast,
             "you " + v.SingPast + ", thou " + v.SecondSingPast + " (archaic)", "he " + past1, "we " + past,
             "you " + past, "they " + past}};
}

// "be" needs its own lines, since the general layout uses one present form for "I", "you", "we"
// and "they", which cannot give both "am" and "are".
InflectionTable BeTable() {
    return {kENBe,
            {"to be", "being", "been [\\Pbi:n\\L]", "", "I am [\\P&m\\L]",
             "you are [\\PA:+\\L], thou art [\\PA:t\\L] (archaic)", "he is [\\PIz\\L]", "we are", "you are", "they are",
             "", "I was [\\Pwcz\\L]", "you were [\\Pw3:+\\L], thou wert [\\Pw3:t\\L] (archaic)", "he was", "we were",
             "you were", "they were"}};
}

} // namespace

ENKeyedTable ENTableOf(std::optional<int> type, const std::string& w) {
    // An empty type equals no number, so it ends at None.
    if (type == 9 || type == 19) return ENKeyedTable::IrregularNouns;
    if (type == 46 && w != "be") return ENKeyedTable::IrregVerbs;
    return ENKeyedTable::None;
}

std::string EnglishPlural(const std::string& w) {
    const char last = At(w, 0);
    const char prev = At(w, 1);
    switch (last) {
    // "day" gives "days", "city" gives "cities".
    case 'y': return IsVowel(prev) ? w + "s" : DropLast(w) + "ies";
    case 's':
    case 'x': return w + "es";
    case 'o': return IsVowel(prev) ? w + "s" : w + "es";
    // "church" gives "churches", but "month" gives "months".
    case 'h': return prev == 's' || prev == 'c' ? w + "es" : w + "s";
    default: return w + "s";
    }
}

std::string EnglishGenitive(const std::string& form) {
    // "brothers" takes only the apostrophe, "children" takes "'s".
    return !form.empty() && form.back() == 's' ? form + "'" : form + "'s";
}

ENRegularVerb EnglishRegularVerb(const std::string& w) {
    ENRegularVerb e;
    e.Est = WithE(w, "est");
    e.S = ThirdPerson(w);
    e.Ed = WithE(w, "ed");
    // Builds on the finished -ed form, so Ed must be set first: "stopped" gives "stoppedst".
    e.Edst = e.Ed + "st";
    e.Ing = IngForm(w);
    e.Eth = WithE(w, "eth");
    return e;
}

InflectionTable BuildENTable(const std::string& w, std::optional<int> type, const ENRecords& records) {
    if (!type) return {kENWordOnly, {w}};
    switch (*type) {
    case 0: return {kENSingularPlural, {w, EnglishPlural(w)}};
    case 10: {
        const std::string p = EnglishPlural(w);
        // EnglishPlural ends in s in all its branches, so the apostrophe alone is enough here.
        return {kENCaseNumber, {w, p, "", EnglishGenitive(w), p + "'"}};
    }
    case 1: return {kENGenitive, {w, EnglishGenitive(w)}};
    case 13: return {kENPluralGenitive, {w, EnglishGenitive(w)}};
    case 9: return {kENSingularPlural, {w, records.Meervoud.value_or("?")}};
    case 19: {
        const std::string p = records.Meervoud.value_or("?");
        std::string genitivePlural = EnglishGenitive(p);
        // The record's plural may carry a remark, and an ending must not be added after it.
        // "brother" has two plurals, each with its own genitive, so its line is fixed.
        if (w == "brother")
            genitivePlural = "brothers', brethren's (archaic)";
        else if (HasRemark(p))
            genitivePlural = EnglishGenitive(WithoutRemark(p));
        return {kENCaseNumber, {w, p, "", EnglishGenitive(w), genitivePlural}};
    }
    case 46:
        if (w == "be") return BeTable();
        return IrregularVerbTable(w, records.Verb);
    default:
        // "be" gets its own table under a regular type too, as the spelling rules cannot form it.
        if (IsRegularVerbType(*type)) return w == "be" ? BeTable() : RegularVerbTable(w);
        return {kENWordOnly, {w}};
    }
}

// Lines count from 1. Blank separator lines and numbers outside the layout get an empty
// description.
std::string ENLineDescription(int kind, int line) {
    switch (kind) {
    case kENSingularPlural: return line == 1 ? "singular" : line == 2 ? "plural" : "";
    case kENGenitive:
    case kENPluralGenitive: return line == 1 ? "nominative" : line == 2 ? "genitive" : "";
    case kENCaseNumber:
        switch (line) {
        case 1: return "nominative, singular";
        case 2: return "nominative, plural";
        case 4: return "genitive, singular";
        case 5: return "genitive, plural";
        default: return "";
        }
    case kENRegularVerb:
    case kENIrregularVerb:
    case kENBe: {
        static const char* const kPersons[6] = {"first person singular", "second person singular",
                                                "third person singular", "first person plural",
                                                "second person plural",  "third person plural"};
        if (line == 1) return "infinitive";
        if (line == 2) return "present participle";
        if (line == 3) return "past participle";
        if (line >= 5 && line <= 10) return std::string(kPersons[line - 5]) + ", present tense";
        if (line >= 12 && line <= 17) return std::string(kPersons[line - 12]) + ", past tense";
        return "";
    }
    default: return "";
    }
}

} // namespace wendra
