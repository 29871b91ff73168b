#pragma once
// The French table of forms: a noun with its definite article in the singular and the plural.

#include "entry/inflection_table.h"

#include <optional>
#include <string>

namespace wendra {

enum FRTableKind : int {
    kFRWordOnly = -1,
    kFRSingularPlural = 0,
};

// The definite article by gender code: "le ", "la ", "l'" before a vowel (lower-case codes),
// "les " for plural nouns, "le/la " for nouns of either gender; "" for others.
std::string FrenchArticle(const std::string& gType);
// The regular plural: chat -> chats, jeu -> jeux; words in -s, -x or -z keep their form.
std::string FrenchPlural(const std::string& w);

// The table of word `w` (markup) of class `type`; `irregularPlural` is the Meervoud of the
// word's IrregularNouns row (nullopt when not found).
InflectionTable BuildFRTable(const std::string& w, std::optional<int> type, const std::string& gType,
                             const std::optional<std::string>& irregularPlural);

std::string FRLineDescription(int kind, int line);

} // namespace wendra
