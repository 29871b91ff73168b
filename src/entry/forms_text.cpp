/*
 * Collects the tables of forms for one dictionary result as plain text. FormsOf finds the
 * headword's record, builds the Esperanto table from its class, then looks up each translation in
 * the line and asks NationalInflectionTable for its forms. Both kinds of table pass through
 * TableText, which turns markup into UTF-8. The lookups work by moving the cursors of the shared
 * tables, so a record's fields must be read after its own seek and before the next one.
 */
#include "entry/forms_text.h"

#include "data/esperanto_db.h"
#include "entry/en_flexion.h"
#include "entry/esp_flexion_table.h"
#include "entry/flexion_form.h"
#include "entry/fr_flexion.h"
#include "entry/nl_flexion.h"
#include "lookup/lookup_rules.h"
#include "script/language_traits.h"
#include "script/letter_conversion.h"
#include "script/markup.h"
#include "script/scripts.h"
#include "script/unicode_text.h"

#include <optional>

namespace wendra {

namespace {

FormsText TableText(ScriptState& script, std::string word, std::string language, const std::vector<std::string>& lines,
                    bool keepBlankLines) {
    FormsText t{std::move(word), std::move(language), {}};
    for (const std::string& line : lines) {
        std::string text = Utf8Of(script, MarkupToNumbers(line, kScriptLatin));
        while (!text.empty() && text.back() == ' ') text.pop_back();
        // The trailing blanks are already gone, so a line of nothing but blanks counts as blank
        // here too.
        if (keepBlankLines || !text.empty()) t.Lines.push_back(std::move(text));
    }
    return t;
}

} // namespace

std::optional<InflectionTable> NationalInflectionTable(const std::string& code, Database& db, const std::string& markup,
                                                       const TranslationClass& c) {
    InflectionTable t;
    switch (TraitsOf(code).Inflection) {
    case InflectionKind::Dutch: t = BuildNLTableFromDatabase(db, markup, c); break;
    case InflectionKind::French: t = BuildFRTableFromDatabase(db, markup, c); break;
    case InflectionKind::English: t = BuildENTableFromDatabase(db, markup, c); break;
    case InflectionKind::None: return std::nullopt;
    }
    // Kind -1 marks a table that holds only the word itself, as kFRWordOnly does for French.
    if (t.Kind == -1) return std::nullopt;
    return t;
}

std::vector<FormsText> FormsOf(ScriptState& script, const std::string& targetCode, DictTables& tables,
                               const CharText& head, const CharText& line, bool keepBlankLines) {
    std::vector<FormsText> out;
    const std::string letters = NumbersToLetters(head);
    if (!SeekEsperantoEntry(tables.EspTable, letters)) return out;
    Table& esp = tables.EspTable;
    const int type = static_cast<int>(esp.Field(db::kType).AsLong());
    const int subType = static_cast<int>(esp.Field(db::kSubType).AsLong());
    // This number ties the translations to the headword: SeekTranslation below uses it together
    // with the language code and the word.
    const std::int64_t number = esp.Field(db::kNummer).AsLong();
    const FlexionTable own = BuildFlexionTable(EsperantoLetterCodeToMarkup(letters), type, subType);
    // Types without regular forms give no lines, and the headword then gets no entry in the
    // result.
    if (!own.Lines.empty()) out.push_back(TableText(script, Utf8Of(script, head), "ES", own.Lines, keepBlankLines));
    if (!tables.TransTableOpen) return out;
    for (const CharText& t : SplitTranslations(line)) {
        // A translation without a record is passed over, and the remaining ones are still tried.
        if (t.empty() || !SeekTranslation(tables.TransTable, number, targetCode, t)) continue;
        std::string markup;
        for (CharNum c : t) markup += TextToMarkup(NumberToLetter(c));
        // Reads the record that SeekTranslation has just found, so it must stay after that call.
        const TranslationClass c = ReadTranslationClass(tables.TransTable);
        if (auto table = NationalInflectionTable(targetCode, tables.TargetDb, markup, c))
            out.push_back(TableText(script, Utf8Of(script, t), targetCode, table->Lines, keepBlankLines));
    }
    return out;
}

} // namespace wendra
