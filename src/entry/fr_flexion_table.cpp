/*
 * Builds the French table of forms from a gender code and a word class: class 0 gets a plural by
 * rule, class 9 the plural the caller supplies, and other classes only the word with its article.
 */
#include "entry/fr_flexion_table.h"

namespace wendra {

std::string FrenchArticle(const std::string& gType) {
    if (gType == "M") return "le ";
    if (gType == "F") return "la ";
    if (gType == "m" || gType == "f" || gType == "x") return "l'";
    if (gType == "p" || gType == "P") return "les ";
    // A noun of either gender is singular: its article is one of both.
    if (gType == "X") return "le/la ";
    return "";
}

std::string FrenchPlural(const std::string& w) {
    if (w.empty()) return w;
    const char last = w.back();
    if (last == 's' || last == 'x' || last == 'z') return w; // prix, nez: the same in the plural
    const char prev = w.size() >= 2 ? w[w.size() - 2] : '\0';
    // Only -au and -eu take x, so bateau gives bateaux; a one-letter word has no previous letter
    // and takes s.
    if (last == 'u' && (prev == 'a' || prev == 'e')) return w + "x";
    return w + "s";
}

InflectionTable BuildFRTable(const std::string& w, std::optional<int> type, const std::string& gType,
                             const std::optional<std::string>& irregularPlural) {
    const std::string article = FrenchArticle(gType);
    if (type == 0) return {kFRSingularPlural, {article + w, "les " + FrenchPlural(w)}};
    if (type == 9) return {kFRSingularPlural, {article + w, "les " + irregularPlural.value_or("?")}};
    return {kFRWordOnly, {article + w}};
}

std::string FRLineDescription(int kind, int line) {
    if (kind != kFRSingularPlural) return "";
    return line == 1 ? "singular" : line == 2 ? "plural" : "";
}

} // namespace wendra
