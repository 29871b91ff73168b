/*
 * Turns a Dutch word and its class into the lines of its table of forms. BuildNLTable tries the
 * noun and name classes first, then the auxiliaries, whose forms come from their record, then weak
 * and strong verbs. Those last two fill a VerbForms, PlacePrefix adds the separable prefix to it,
 * and a plain or reflexive layout turns it into lines. The three verb layouts must keep the same
 * 24 positions, blank separators included, because NLLineDescription names them all from one
 * array.
 */
#include "entry/nl_flexion_table.h"

#include <string_view>

namespace wendra {

namespace {

// The '\0' that stands for a missing letter is in none of the sets, as a string_view made from a
// literal leaves out the terminator.
bool In(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

constexpr std::string_view kVowels = "aeiou";
constexpr std::string_view kFinal = "bdfgklmnprstx"; // consonants a plural may double or voice
constexpr std::string_view kConsonants = "bcdfghjklmnprstvwz";

// A word of n letters or fewer gives "", which also keeps the unsigned subtraction from wrapping
// around.
std::string DropLast(const std::string& s, std::size_t n = 1) { return s.size() > n ? s.substr(0, s.size() - n) : ""; }
char Last(const std::string& s) { return s.empty() ? '\0' : s.back(); }
bool EndsWith(const std::string& s, std::string_view end) { return s.size() >= end.size() && s.ends_with(end); }

// Devoicing of a stem's last consonant: leven -> leef, reizen -> reis.
char Devoiced(char c) { return c == 'v' ? 'f' : c == 'z' ? 's' : c; }

struct NounForms {
    std::string Plural, Diminutive;
};

// The diminutive after a long vowel or a diphthong before the last letter.
std::string LongVowelDiminutive(const std::string& w, char last) {
    if (In(last, "lnr")) return w + "tje";
    if (last == 'm') return w + "pje";
    return w + "je";
}

// Decides by the last three letters: the last one picks the endings, and the two before it tell a
// short vowel, a long vowel or diphthong, and a consonant cluster apart.
NounForms RegularNoun(const std::string& w) {
    const std::size_t n = w.size();
    const char last = Last(w);
    const char prev = n >= 2 ? w[n - 2] : '\0';
    // A word of two letters counts as having a consonant in front, so that as doubles its s:
    // assen, asje.
    const char prev2 = n <= 2 ? 'k' : w[n - 3];
    // Endings outside kFinal, vowels and w among them, need no change of spelling: vrouw gives
    // vrouwen and vrouwtje.
    if (!In(last, kFinal)) return {w + "en", w + "tje"};
    if (In(prev, kVowels)) {
        if (In(prev2, kConsonants)) { // one vowel between consonants: the consonant doubles
            // The plural doubles for each of these consonants, the diminutive only for some: man
            // gives mannen and mannetje, but kat gives katten and katje.
            return {w + last + "en", In(last, "bglmnr") ? w + last + "etje" : w + "je"};
        }
        if (In(prev2, kVowels)) {
            std::string stem = prev2 == prev ? DropLast(w, 2) : DropLast(w); // boom -> bom-, huis -> hui-
            // The voiced f and s come first, since they apply to double vowels and diphthongs
            // alike: kaas gives ka + zen, brief gives brie + ven. Otherwise a double vowel loses
            // one letter (boom, bomen) and a diphthong stays whole (boek, boeken).
            std::string plural = last == 'f'     ? stem + "ven"
                                 : last == 's'   ? stem + "zen"
                                 : prev2 == prev ? stem + last + "en"
                                                 : w + "en";
            return {plural, LongVowelDiminutive(w, last)};
        }
        // A letter the rules do not expect before the vowel (y, an accent): the plain plural.
        return {w + "en", LongVowelDiminutive(w, last)};
    }
    // Here the last letter does not follow a vowel, so nothing doubles: ring gives ringetje but
    // berg gives bergje, arm gives armpje, and golf gives golven.
    switch (last) {
    case 'l':
    case 'n':
    case 'r': return {w + "en", w + "tje"};
    case 'g': return {w + "en", prev == 'n' ? w + "etje" : w + "je"};
    case 'm': return {w + "en", w + "pje"};
    case 'f': return {DropLast(w) + "ven", w + "je"};
    case 's': return {DropLast(w) + "zen", w + "je"};
    default: return {w + "en", w + "je"};
    }
}

// Type 1: café -> cafeetje, logé -> logeetje.
std::string TypeOneDiminutive(const std::string& w) {
    const std::size_t n = w.size();
    // In the markup % takes a place of its own, so caf%e loses two characters before eetje is
    // added, and an ending in %ee loses three.
    if (n >= 2 && w[n - 2] == '%') return DropLast(w, 2) + "eetje";
    if (n >= 3 && w[n - 2] == 'e' && w[n - 3] == '%') return DropLast(w, 3) + "eetje";
    return w + "tje";
}

InflectionTable Noun(const std::string& w, const std::string& p, const std::string& d, const std::string& dp) {
    return {kNLNoun, {w, p, "", d, dp}};
}

// Returns nullopt for a class that is neither noun nor name, which tells BuildNLTable to go on to
// the verbs. Classes 10 to 13 form their plural as 0, 1 and 3 do but show no diminutive.
std::optional<InflectionTable> NounTable(const std::string& w, int type, const NLRecords& records) {
    switch (type) {
    case 0: {
        NounForms f = RegularNoun(w);
        return Noun(w, f.Plural, f.Diminutive, f.Diminutive + "s");
    }
    case 10: return InflectionTable{kNLPluralOnly, {w, RegularNoun(w).Plural}};
    case 1: {
        std::string d = TypeOneDiminutive(w);
        return Noun(w, w + "s", d, d + "s");
    }
    case 11:
    case 12: return InflectionTable{kNLPluralOnly, {w, w + "s"}};
    case 2: {
        // A final a, o or u is doubled to keep the vowel long, as in oma, omaatje; other endings
        // take an apostrophe, as in baby, baby'tje.
        std::string d = In(Last(w), "aou") ? w + Last(w) + "tje" : w + "'tje";
        return Noun(w, w + "'s", d, d + "s");
    }
    case 3: return Noun(w, w + "n", w + "tje", w + "tjes");
    case 13: return InflectionTable{kNLPluralOnly, {w, w + "n"}};
    case 5:
    case 20: return InflectionTable{kNLName, {w, w + "s"}};
    case 6:
    case 21: return InflectionTable{kNLName, {w, w + "'s"}};
    case 7:
    case 22: return InflectionTable{kNLName, {w, w + "'"}};
    case 9: {
        // Without its record an irregular noun shows the word alone; a plural by rule would
        // probably be wrong.
        if (!records.Noun) return InflectionTable{kNLWordOnly, {w}};
        std::string d = records.Noun->Verkleinvorm;
        std::string dp = d.empty() ? "" : d + "s";
        // The "/" is a marker and not a form, so it replaces both strings, including the "/s" just
        // built for the plural.
        if (d == "/") {
            d = "kindje";
            dp = "kindertjes, kindjes";
        }
        return Noun(w, records.Noun->Meervoud, d, dp);
    }
    default: return std::nullopt;
    }
}

// The three class tests do not overlap. Adding 100 does not always keep the kind of verb: 45 is
// weak, but 145 is strong.
bool IsWeak(int t) {
    return (t >= 40 && t <= 42) || (t >= 45 && t <= 47) || (t >= 140 && t <= 142) || t == 146 || t == 147;
}
bool IsStrong(int t) { return t == 43 || t == 44 || (t >= 143 && t <= 145); }
bool IsAuxiliary(int t) { return t == 48 || t == 49 || t == 148; }

// The forms of one verb, before they are laid out.
struct VerbForms {
    std::string Infinitive, Subjunctive, PresentParticiple, PastParticiple;
    std::string Imperative[3];
    std::string Ik, T, S; // first person, second and third person, and the bare stem (inverted jij)
    std::string PresentPlural, PastSingular, PastPlural;
    std::string X; // separable prefix, "" for none
};

// The prefix split: the longest prefix of the list that begins the verb (and leaves a verb).
std::string SplitPrefix(std::string& b, const std::vector<std::string>& prefixes) {
    std::string best;
    // The order of the list has no influence: a longer match replaces a shorter one, and two
    // matches of equal length are the same text.
    for (const std::string& p : prefixes)
        if (!p.empty() && p.size() > best.size() && b.size() > p.size() && b.starts_with(p)) best = p;
    // Shortens the caller's b as well as returning the prefix: with op in the list, opbellen
    // leaves bellen. Without a match nothing is erased.
    b.erase(0, best.size());
    return best;
}

// Derives all forms from the stem s, which comes from b, the verb without zich and prefix. The
// letter tests run on the whole word w and count from its end. The code takes the last two letters
// to be the ending en.
void WeakVerb(const std::string& w, const std::string& b, int type, VerbForms& f) {
    const std::size_t len = w.size();
    auto at = [&](std::size_t pos) { return pos >= 1 && pos <= len ? w[pos - 1] : '\0'; }; // 1-based
    // These cases keep the vowel as written. In voelen the fifth letter from the end is the o of
    // oe, and doubling would give voeel; classes from 140 cover verbs such as tekenen, whose stem
    // is teken.
    const bool noDoubling =
        type >= 140 || (len > 4 && In(at(len - 4), "aeio")) || (len >= 3 && w.compare(len - 3, 2, "ui") == 0);
    // The fourth letter from the end, just before the stem's last consonant: the a in maken, but
    // the first k in bakken.
    const char v = len >= 3 ? at(len - 3) : '\0';
    const std::string r = DropLast(b, 2);
    const char c = Last(r);
    std::string s;
    // An open syllable gets its second vowel back: maken gives ma + a + k. Otherwise the last
    // letter is only devoiced, or dropped when it repeats the one before it: bakken gives bak.
    if (!noDoubling && In(v, "aeou") && v != '\0')
        s = DropLast(r) + v + Devoiced(c);
    else if (c != v)
        s = DropLast(r) + Devoiced(c);
    else
        s = DropLast(r);
    // A stem already ending in t takes no second one: praat serves for both ik and jij.
    const std::string t = EndsWith(s, "t") ? s : s + "t";
    // Tests c, the consonant before devoicing: leven has the stem leef, yet its v asks for d,
    // giving leefde. Testing the last letter of s would give leefte.
    const std::string dental = In(c, "tkfshp") && c != '\0' ? "t" : "d";
    f.S = s;
    f.T = t;
    f.Ik = s;
    f.PastSingular = s + dental + "e";
    f.PastPlural = f.PastSingular + "n";
    f.PresentParticiple = b + "d";
    f.Subjunctive = DropLast(b);
    f.PresentPlural = b;
    f.Imperative[0] = s;
    f.Imperative[1] = t;
    f.Imperative[2] = t + " u";
    // After ge- a stem that starts with e, i or u takes a diaeresis: geërfd.
    const std::string marked = !s.empty() && In(s[0], "eiu") ? "}" + s : s;
    std::string pp;
    // The class settles the auxiliary and whether ge- appears: 41 and 46 have none (betalen,
    // betaald), while 42 and 47 put it after the prefix (opbellen, opgebeld).
    switch (type) {
    case 40:
    case 140: pp = "hebben ge" + marked + dental; break;
    case 41:
    case 141: pp = "hebben " + s + dental; break;
    case 42:
    case 142: pp = "hebben " + f.X + "ge" + marked + dental; break;
    case 45:
    case 145: pp = "zijn ge" + marked + dental; break;
    case 46:
    case 146: pp = "zijn " + s + dental; break;
    case 47:
    case 147: pp = "zijn " + f.X + "ge" + marked + dental; break;
    default: break;
    }
    if (pp.size() >= 2 && pp[pp.size() - 1] == pp[pp.size() - 2]) pp.pop_back(); // gepraatt -> gepraat
    f.PastParticiple = pp;
}

// Takes the finite forms and the past participle from the record and derives the rest. With no
// record those forms stay empty, and the participle line shows just the auxiliary.
void StrongVerb(const std::string& b, int type, const std::optional<NLStrongVerb>& rec, VerbForms& f) {
    f.Subjunctive = DropLast(b);
    f.PresentParticiple = b + "d";
    if (rec) {
        const std::string& s = rec->SPresentForm;
        std::string t = s + "t";
        // A stem in a is written with double a before t, and is its own subjunctive: ga gives
        // gaat, where dropping the n of gaan would give gaa. A stem in t stays as it is.
        if (EndsWith(s, "a")) {
            t = s + "at";
            f.Subjunctive = s;
        } else if (EndsWith(s, "t")) {
            t = s;
        }
        f.S = s;
        f.T = t;
        f.Ik = s;
        f.PastSingular = rec->SPastForm;
        f.PastPlural = rec->PPastForm;
        f.PresentPlural = rec->PPresentForm;
        // The prefix is joined here, before the auxiliary goes in front; PlacePrefix therefore
        // leaves the past participle alone.
        f.PastParticiple = f.X + rec->PastParticiple;
        f.Imperative[0] = s;
        f.Imperative[1] = t;
        f.Imperative[2] = t.empty() ? "" : t + " u";
    }
    const char* aux = type == 43 || type == 143   ? "(hebben) "
                      : type == 44 || type == 144 ? "(zijn) "
                                                  : "(hebben/zijn) ";
    f.PastParticiple = aux + f.PastParticiple;
}

// A separable verb's prefix goes after the finite forms: bel op, belde op.
void PlacePrefix(VerbForms& f) {
    if (f.X.empty()) return;
    const std::string x = " " + f.X;
    // The participle is written as one word, opbellend, while the forms in the loop get the prefix
    // after a space. S is left out because the layouts place the prefix after the inverted jij
    // themselves.
    f.PresentParticiple = f.X + f.PresentParticiple;
    for (std::string* s : {&f.Subjunctive, &f.Imperative[0], &f.Imperative[1], &f.Imperative[2], &f.Ik, &f.T,
                           &f.PresentPlural, &f.PastSingular, &f.PastPlural})
        *s += x;
}

// For opbellen the second person line reads "jij belt op (bel jij op), gij belt op": T already
// carries the prefix, S does not, hence the separate x.
InflectionTable VerbTable(const std::string& w, const VerbForms& f) {
    const std::string x = f.X.empty() ? "" : " " + f.X;
    return {kNLVerb,
            {w,
             "",
             f.Subjunctive,
             "",
             f.PresentParticiple,
             f.PastParticiple,
             "",
             f.Imperative[0],
             f.Imperative[1],
             f.Imperative[2],
             "",
             "ik " + f.Ik,
             "jij " + f.T + " (" + f.S + " jij" + x + "), gij " + f.T,
             "hij " + f.T,
             "wij " + f.PresentPlural,
             "jullie " + f.PresentPlural,
             "zij " + f.PresentPlural,
             "",
             "ik " + f.PastSingular,
             "jij " + f.PastSingular + ", gij " + f.PastSingular,
             "hij " + f.PastSingular,
             "wij " + f.PastPlural,
             "jullie " + f.PastPlural,
             "zij " + f.PastPlural}};
}

// Follows VerbTable line by line and adds the pronoun that fits each person. The formal imperative
// appears twice, without and with zich, as both are in use.
InflectionTable ReflexiveTable(const std::string& b, const VerbForms& f) {
    const std::string x = f.X.empty() ? "" : " " + f.X;
    return {kNLReflexive,
            {b,
             "",
             "zich " + f.Subjunctive,
             "",
             "zich " + f.PresentParticiple,
             "zich " + f.PastParticiple,
             "",
             f.Imperative[0] + " je",
             f.Imperative[1] + " je",
             f.Imperative[2] + ", " + f.Imperative[2] + " zich",
             "",
             "ik " + f.Ik + " me",
             "jij " + f.T + " je (" + f.S + " jij je" + x + "), gij " + f.T + " u",
             "hij " + f.T + " zich",
             "wij " + f.PresentPlural + " ons",
             "jullie " + f.PresentPlural + " je",
             "zij " + f.PresentPlural + " zich",
             "",
             "ik " + f.PastSingular + " me",
             "jij " + f.PastSingular + " je, gij " + f.PastSingular + " u",
             "hij " + f.PastSingular + " zich",
             "wij " + f.PastPlural + " ons",
             "jullie " + f.PastPlural + " je",
             "zij " + f.PastPlural + " zich"}};
}

InflectionTable AuxiliaryTable(const std::string& w, int type, const NLAuxiliaryVerb& a) {
    std::string pp = a.PastParticiple;
    // An empty participle gets no auxiliary, so its line stays blank.
    if (!pp.empty()) pp = (type == 48 ? "(hebben) " : type == 148 ? "(hebben/zijn) " : "(zijn) ") + pp;
    std::string imp[3];
    // Without a first imperative all three lines stay empty but still count, so the tenses below
    // keep their positions.
    if (a.Imperatief1) {
        imp[0] = *a.Imperatief1;
        // The word is compared in its written form, brackets included; for it the plural is the
        // first form plus t, while other words use Imperatief2.
        imp[1] = w == "(hebben)" ? *a.Imperatief1 + "t" : a.Imperatief2;
        imp[2] = a.Imperatief2 + " u";
    }
    // Unlike the other verb layouts, gij has forms of its own here in both tenses.
    return {kNLAuxiliary,
            {a.Infinitief,
             "",
             a.Subjunctief,
             "",
             a.PresentParticiple,
             pp,
             "",
             imp[0],
             imp[1],
             imp[2],
             "",
             "ik " + a.STTIkVorm,
             "jij " + a.STTJijVorm + ", gij " + a.STTGijVorm,
             "hij " + a.STTHijVorm,
             "wij " + a.PTTVorm,
             "jullie " + a.PTTVorm,
             "zij " + a.PTTVorm,
             "",
             "ik " + a.SVTVorm,
             "jij " + a.SVTVorm + ", gij " + a.SVTGijVorm,
             "hij " + a.SVTVorm,
             "wij " + a.PVTVorm,
             "jullie " + a.PVTVorm,
             "zij " + a.PVTVorm}};
}

} // namespace

// Tells the caller which record to read before BuildNLTable runs; both use the same class tests,
// so the record read is the one the builder looks for.
NLKeyedTable NLTableOf(std::optional<int> type) {
    if (!type) return NLKeyedTable::None;
    if (*type == 9) return NLKeyedTable::IrregularNouns;
    if (IsStrong(*type)) return NLKeyedTable::StrongVerbs;
    if (IsAuxiliary(*type)) return NLKeyedTable::AuxiliaryVerbs;
    return NLKeyedTable::None;
}

// Governs both the reading of the prefixes and the split in BuildNLTable. Classes 143 and 144 are
// strong, the other four weak.
bool NLIsSeparable(std::optional<int> type) {
    if (!type) return false;
    switch (*type) {
    case 42:
    case 47:
    case 142:
    case 147:
    case 143:
    case 144: return true;
    default: return false;
    }
}

InflectionTable BuildNLTable(const std::string& w, std::optional<int> type, const std::string& gType,
                             const NLRecords& records) {
    if (!type) return {kNLWordOnly, {w}};
    if (auto noun = NounTable(w, *type, records)) return *noun;
    if (IsAuxiliary(*type)) {
        if (!records.Auxiliary) return {kNLWordOnly, {w}};
        return AuxiliaryTable(w, *type, *records.Auxiliary);
    }
    if (!IsWeak(*type) && !IsStrong(*type)) return {kNLWordOnly, {w}};
    const bool reflexive = gType == "r";
    // Skips the five characters of "zich "; the size check keeps substr from throwing on a shorter
    // word.
    std::string b = reflexive ? (w.size() > 5 ? w.substr(5) : std::string()) : w;
    VerbForms f;
    // The split has to come before the conjugation, so that stems and ge- are formed on the bare
    // verb.
    if (NLIsSeparable(type)) f.X = SplitPrefix(b, records.Prefixes);
    if (IsWeak(*type))
        WeakVerb(w, b, *type, f);
    else
        StrongVerb(b, *type, records.Strong, f);
    PlacePrefix(f);
    return reflexive ? ReflexiveTable(b, f) : VerbTable(w, f);
}

std::string NLLineDescription(int kind, int line) {
    switch (kind) {
    case kNLNoun:
        switch (line) {
        case 1: return "singular";
        case 2: return "plural";
        case 4: return "singular diminutive";
        case 5: return "plural diminutive";
        default: return "";
        }
    case kNLName: return line == 1 ? "nominative" : line == 2 ? "genitive" : "";
    case kNLPluralOnly: return line == 1 ? "singular" : line == 2 ? "plural" : "";
    case kNLVerb:
    case kNLAuxiliary:
    case kNLReflexive: {
        static const char* const kVerbLines[25] = {"",
                                                   "infinitive",
                                                   "",
                                                   "subjunctive",
                                                   "",
                                                   "present participle",
                                                   "past participle",
                                                   "",
                                                   "informal imperative",
                                                   "informal plural imperative",
                                                   "formal imperative",
                                                   "",
                                                   "first person singular, present tense",
                                                   "second person singular, present tense",
                                                   "third person singular, present tense",
                                                   "first person plural, present tense",
                                                   "second person plural, present tense",
                                                   "third person plural, present tense",
                                                   "",
                                                   "first person singular, past tense",
                                                   "second person singular, past tense",
                                                   "third person singular, past tense",
                                                   "first person plural, past tense",
                                                   "second person plural, past tense",
                                                   "third person plural, past tense"};
        // Entry 0 is a filler that lets lines count from 1; the range check guards the array
        // against a pointer outside the table.
        return line >= 1 && line <= 24 ? kVerbLines[line] : "";
    }
    default: return "";
    }
}

} // namespace wendra
