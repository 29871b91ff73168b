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
    byNumber_.clear();
    numbers_.clear();
    const std::string path = LanguageDatabasePath(data, code);
    if (path.empty() || !FileExists(path)) return;
    try {
        Database db = Database::Open(path, false, true);
        const std::string tableName = FileBaseOf(data, code);
        if (!db.HasTable(tableName)) return;
        Table translations = db.OpenTable(tableName, true);
        if (!translations.HasField(db::kOpm)) return;
        ReadTranslations(translations);
        if (byNumber_.empty()) return;
        Table esperanto = esperantoDb.OpenTable(db::kEsperanto, true);
        ReadEntryNumbers(esperanto);
    } catch (const WendraError&) {
        // The remarks are an addition to the list; a database that cannot be read leaves them out.
        byNumber_.clear();
        numbers_.clear();
    }
}

// The rows with a remark, in the order in which they were added: of two rows with one key the
// first counts, as for a seek.
void TranslationRemarks::ReadTranslations(Table& table) {
    table.ReadAll({db::kNummer, db::kXEntry, db::kOpm}, [this](const std::vector<FieldValue>& row) {
        if (!row[2].IsText() || row[2].Text().empty()) return;
        std::string text = row[2].Text();
        // A tab or a line break would break the list's columns and lines.
        std::replace_if(text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
        byNumber_[row[0].AsLong()].push_back({row[1].AsText(), std::move(text)});
    });
}

// The entry number of each Esperanto word that has remarks (a word has one record).
void TranslationRemarks::ReadEntryNumbers(Table& table) {
    numbers_.reserve(byNumber_.size());
    table.ReadAll({db::kEntry, db::kNummer}, [this](const std::vector<FieldValue>& row) {
        const std::int64_t n = row[1].AsLong();
        if (byNumber_.contains(n)) numbers_.emplace(row[0].AsText(), n);
    });
}

void TranslationRemarks::Add(std::span<const CharNum> esperanto, const CharText& line,
                             std::vector<CharText>& out) const {
    const std::vector<Remark>* remarks = nullptr;
    if (!numbers_.empty()) {
        const auto number = numbers_.find(NumbersToLetters(esperanto));
        if (number != numbers_.end()) remarks = &byNumber_.at(number->second);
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
