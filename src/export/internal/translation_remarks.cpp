#include "export/internal/translation_remarks.h"

#include "data/data_state.h"
#include "data/database_names.h"
#include "data/translation_key.h"
#include "lookup/dict_tables.h"
#include "lookup/lookup_rules.h"
#include "platform/database.h"
#include "platform/errors.h"
#include "platform/file_checks.h"
#include "script/letter_conversion.h"

#include <algorithm>

namespace wendra::export_internal {

void TranslationRemarks::Read(DataState& data, Database& esperantoDb, const std::string& code) {
    code_ = code;
    byWord_.clear();
    const std::string path = LanguageDatabasePath(data, code);
    if (path.empty() || !FileExists(path)) return;
    try {
        Database db = Database::Open(path, false, true);
        const std::string tableName = FileBaseOf(data, code);
        if (!db.HasTable(tableName)) return;
        Table translations = db.OpenTable(tableName, true);
        if (!translations.HasField(db::kOpm)) return;
        std::unordered_map<std::int64_t, Remarks> byNumber;
        ReadTranslations(translations, byNumber);
        if (byNumber.empty()) return;
        Table esperanto = esperantoDb.OpenTable(db::kEsperanto, true);
        ReadEsperantoWords(esperanto, byNumber);
    } catch (const WendraError&) {
        // The remarks are an addition to the list; a database that cannot be read leaves them out.
        byWord_.clear();
    }
}

// The rows with a remark, in the order in which they were added: of two rows with one key the
// first counts, as for a seek.
void TranslationRemarks::ReadTranslations(Table& table, std::unordered_map<std::int64_t, Remarks>& byNumber) {
    table.ReadAll({db::kNummer, db::kXEntry, db::kOpm}, [&byNumber](const std::vector<FieldValue>& row) {
        if (!row[2].IsText() || row[2].Text().empty()) return;
        std::string text = row[2].Text();
        // A tab or a line break would break the list's columns and lines.
        std::replace_if(
            text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
        byNumber[row[0].AsLong()].push_back({row[1].AsText(), std::move(text)});
    });
}

// The remarks by the Esperanto word of their entry number (a word has one record, a number
// one word).
void TranslationRemarks::ReadEsperantoWords(Table& table, std::unordered_map<std::int64_t, Remarks>& byNumber) {
    byWord_.reserve(byNumber.size());
    table.ReadAll({db::kEntry, db::kNummer}, [&](const std::vector<FieldValue>& row) {
        const auto found = byNumber.find(row[1].AsLong());
        if (found != byNumber.end() && !found->second.empty())
            byWord_.emplace(row[0].AsText(), std::move(found->second));
    });
}

void TranslationRemarks::Add(std::span<const CharNum> esperanto, const CharText& line,
                             std::vector<CharText>& out) const {
    const Remarks* remarks = nullptr;
    if (!byWord_.empty()) {
        const auto found = byWord_.find(NumbersToLetters(esperanto));
        if (found != byWord_.end()) remarks = &found->second;
    }
    const std::vector<CharText> translations = SplitTranslations(line);
    if (!remarks) {
        out.resize(out.size() + translations.size());
        return;
    }
    for (const CharText& translation : translations) {
        const std::string key = TranslationKey(code_, translation);
        const auto found =
            std::find_if(remarks->begin(), remarks->end(), [&key](const Remark& r) { return r.Key == key; });
        out.push_back(found == remarks->end() ? CharText() : RemarkCharacters(found->Opm));
    }
}

} // namespace wendra::export_internal
