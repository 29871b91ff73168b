/*
 * Turns the numeric type fields of dictionary entries into English part-of-speech labels and
 * decides whether an entry can be inflected. Each language has its own numbering, so the same
 * number means different things in different functions. The label functions and the inflection
 * functions do not call each other, but they test the same type ranges, so a change to a
 * language's numbering has to be made in both. The functions keep no state, and a type they do not
 * know gives "unknown" or false.
 */
#include "data/pos_labels.h"

namespace wendra {

// The meaning of subType depends on type: subType 2 is a noun under type 0, a transitive verb
// under type 3 and an ordinal number under type 4. Pronoun subtypes 30, 31, 32 and 35 share the
// labels of 0, 1, 2 and 5; EspInflectable is what tells the two groups apart.
std::string EspLabelOf(int type, int subType) {
    switch (type) {
    case 0:
        if (subType == 1 || subType == 2) return "noun";
        if (subType == 0) return "proper name";
        return "unknown";
    case 1: return "adjective";
    case 2: return subType == 1 ? "adverbial expression" : "adverb";
    case 3:
        switch (subType) {
        case 1: return "intransitive verb";
        case 2: return "transitive verb";
        case 3: return "reflexive verb";
        default: return "verb";
        }
    case 4:
        switch (subType) {
        case 0: return "cardinal number";
        case 1: return "numeral noun";
        case 2: return "ordinal number";
        default: return "numeral";
        }
    case 5: return "preposition";
    case 6: return "interjection";
    case 7:
        switch (subType) {
        case 0:
        case 30: return "personal pronoun";
        case 1:
        case 31: return "interrogative pronoun";
        case 2:
        case 32: return "relative pronoun";
        case 3: return "possesive pronoun";
        case 4: return "reflexive pronoun";
        case 5:
        case 35: return "demonstrative pronoun";
        default: return "pronoun";
        }
    case 8: return "conjunction";
    case 9: return "expression";
    case 10: return "particle";
    case 11: return "article";
    default: return "unknown";
    }
}

// Nouns, proper names, adjectives and verbs qualify whatever their subtype. Of the numerals only
// the ordinals (subType 2) do, and of the pronouns only those with a subtype below 30, so 1 gives
// true and 31 gives false under the same label.
bool EspInflectable(int type, int subType) {
    if (type == 0 || type == 1 || type == 3) return true;
    if (type == 4) return subType == 2;
    if (type == 7) return subType < 30;
    return false;
}

namespace {

bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }

bool IsDutchVerb(int t) { return In(t, 40, 49) || In(t, 140, 149); }

} // namespace

// The type picks the word class and gType refines it. The comparison is case-sensitive: with type
// 5, "F" gives "feminine noun" but "f" gives "feminine (masculine) noun". A gType that is not
// listed falls back to the plain class name.
std::string DutchLabelOf(std::optional<int> type, const std::string& gType) {
    if (!type) return "unknown";
    int t = *type;
    if (In(t, 0, 29)) {
        static const struct {
            const char* G;
            const char* Prefix;
        } kNouns[] = {{"M", "masculine "},
                      {"F", "feminine "},
                      {"N", "neuter "},
                      {"f", "feminine (masculine) "},
                      {"m", "masculine or feminine "},
                      {"n", "masculine or neuter "},
                      {"P", "plural "},
                      {"A", "feminine (masculine) or neuter "},
                      {"B", "feminine or neuter "}};
        for (const auto& n : kNouns)
            if (gType == n.G) return std::string(n.Prefix) + "noun";
        return "noun";
    }
    if (In(t, 30, 39)) return "adjective";
    if (IsDutchVerb(t)) {
        if (gType == "i") return "intransitive verb";
        if (gType == "t") return "transitive verb";
        if (gType == "r") return "reflexive verb";
        return "verb";
    }
    if (t == 50) {
        if (gType == "b") return "definite article";
        if (gType == "o") return "indefinite article";
        return "article";
    }
    if (t == 60) return "preposition";
    return "unknown";
}

// Types 4 and 8 lie inside the noun range 0 to 29 and are labelled as nouns, so they have to be
// excluded before the ranges are tested. An empty type gives false as well.
bool DutchInflectable(std::optional<int> type, bool loadState) {
    (void)loadState; // the Dutch rule decides afresh
    if (!type || *type == 4 || *type == 8) return false;
    int t = *type;
    return In(t, 0, 29) || In(t, 30, 39) || IsDutchVerb(t);
}

std::string FrenchLabelOf(std::optional<int> type, const std::string& gType) {
    if (!type) return "unknown";
    int t = *type;
    if (In(t, 0, 29)) {
        if (gType == "M" || gType == "m") return "masculine noun";
        if (gType == "F" || gType == "f") return "feminine noun";
        if (gType == "X" || gType == "x") return "masculine or feminine noun";
        if (gType == "P") return "masculine plural noun";
        if (gType == "p") return "feminine plural noun";
        return "noun";
    }
    if (In(t, 30, 39)) return "adjective";
    if (In(t, 40, 45)) return "verb";
    if (t == 50) return "article";
    if (t == 60) return "preposition";
    return "unknown";
}

// Here the type can only rule inflection out: type 5 and types outside the noun, adjective and
// verb ranges give false, and the others pass loadState on, so type 30 gives true only when the
// translation table is open.
bool FrenchInflectable(std::optional<int> type, bool loadState) {
    if (!type || *type == 5) return false;
    int t = *type;
    if (!(In(t, 0, 29) || In(t, 30, 39) || In(t, 40, 45))) return false;
    return loadState;
}

// English needs no second field: intransitive and transitive verbs have type numbers of their own,
// such as 40 and 41.
std::string EnglishLabelOf(std::optional<int> type) {
    if (!type) return "unknown";
    switch (*type) {
    case 0:
    case 10:
    case 19: return "noun";
    case 1: return "proper name";
    case 3:
    case 13: return "plural noun";
    case 30:
    case 31:
    case 32:
    case 33:
    case 34:
    case 35: return "adjective";
    case 36: return "adverb";
    case 40:
    case 43:
    case 44: return "intransitive verb";
    case 41:
    case 45:
    case 46: return "transitive verb";
    case 42: return "verb";
    case 50: return "cardinal number";
    case 51: return "ordinal number";
    case 52: return "article";
    case 60: return "preposition";
    case 61: return "indefinite article";
    case 62: return "definite article";
    default: return "unknown";
    }
}

// Nouns and verbs qualify by range; the adjectives 30 to 35 and the adverb 36 fall between the two
// ranges and give false.
bool EnglishInflectable(std::optional<int> type, bool loadState) {
    (void)loadState;
    if (!type) return false;
    return In(*type, 1, 19) || In(*type, 40, 46);
}

} // namespace wendra
