#include "lookup/dict_tables.h"

#include "app/program.h"

namespace wendra {

void OpenLookupDatabases(Program& program, DictTables& t, std::string& currentFile) {
    currentFile = EsperantoDatabasePath(program);
    OpenEsperantoAndSource(program, t);
    OpenAmbig(program, t);
}

void OpenTargetDatabases(Program& program, DictTables& t, std::string& currentFile) {
    currentFile = LanguageDatabasePath(program, program.Lang.TargetCode);
    OpenTarget(program, t);
}

bool SeekEsperantoEntry(Table& espTable, const std::string& letters) {
    return espTable.IsOpen() && SeekExactWord(espTable, db::kEntry, {FieldValue(letters)});
}

bool SeekTranslation(Table& transTable, std::int64_t entryNumber, const std::string& word) {
    return transTable.IsOpen() &&
           SeekExactWord(transTable, db::kXEntry, {FieldValue(static_cast<long long>(entryNumber)), FieldValue(word)});
}

} // namespace wendra
