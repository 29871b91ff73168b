/*
 * Opens the databases of a lookup in two steps and finds exact records in them. Both open
 * functions store a path in currentFile before opening anything, so a caller that catches an error
 * has a name to show. The seek by character numbers makes a key and then runs the seek by word.
 */
#include "lookup/dict_tables.h"

#include "data/translation_key.h"

#include "data/data_state.h"
#include "script/markup.h"
#include "script/scripts.h"
#include "script/unicode_text.h"

namespace wendra {

void OpenLookupDatabases(DataState& data, DictTables& t, std::string& currentFile) {
    currentFile = EsperantoDatabasePath(data);
    OpenEsperantoAndSource(data, t);
    OpenAmbig(data, t);
}

void OpenTargetDatabases(DataState& data, DictTables& t, std::string& currentFile) {
    currentFile = LanguageDatabasePath(data, data.S.TargetCode);
    OpenTarget(data, t);
}

bool SeekEsperantoEntry(Table& espTable, const std::string& letters) {
    // A closed table counts as no match: IsOpen is tested first, so SeekExactWord never runs on
    // it.
    return espTable.IsOpen() && SeekExactWord(espTable, db::kEntry, {FieldValue(letters)});
}

bool SeekTranslation(Table& transTable, std::int64_t entryNumber, const std::string& word) {
    return transTable.IsOpen() &&
           SeekExactWord(transTable, db::kXEntry, {FieldValue(static_cast<long long>(entryNumber)), FieldValue(word)});
}

bool SeekTranslation(Table& transTable, std::int64_t entryNumber, const std::string& code,
                     std::span<const CharNum> translation) {
    return SeekTranslation(transTable, entryNumber, TranslationKey(code, translation));
}

CharText RemarkCharacters(std::string_view opm) { return MarkupToNumbers(opm, kScriptLatin); }

std::string RemarkText(ScriptState& script, std::string_view opm) { return Utf8Of(script, RemarkCharacters(opm)); }

} // namespace wendra
