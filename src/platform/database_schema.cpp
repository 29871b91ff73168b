// The schema and its SQL: names and their quoting, the SQL of columns and indexes, the fields
// of a declared column, reading tables, fields and indexes from the file, and creating and
// changing tables.

#include "platform/database.h"
#include "platform/internal/database_engine.h"

#include "platform/text_order.h"

#include <algorithm>
#include <cstdlib>

namespace wendra {

using namespace internal;

// ---------------------------------------------------------------------------------------------
// Names

bool IsPlainIdentifier(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    // Letters, digits and underscores with at least one letter: the field names of the English
    // verb table start with a digit ("2ndSingPast"). Names are always quoted in statements.
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    bool hasLetter = false;
    for (char c : name) {
        if (!letter(c) && !(c >= '0' && c <= '9')) return false;
        hasLetter = hasLetter || letter(c);
    }
    return hasLetter;
}

std::string internal::Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    return out;
}

bool internal::SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

// Names are checked to be plain identifiers before they reach SQL; quoting them as well keeps
// words that SQL reserves ("Index", "Entry") usable.
std::string internal::Quote(std::string_view name) { return "\"" + std::string(name) + "\""; }

namespace {

void CheckName(std::string_view name, const std::string& file) {
    if (!IsPlainIdentifier(name)) Fail(kErrInvalidName, file, "'" + std::string(name) + "' isn't a valid name.");
}

// A name read from the file, quoted for a statement whatever characters it holds.
std::string QuoteStored(std::string_view name) {
    std::string out = "\"";
    for (char ch : name) {
        out += ch;
        if (ch == '"') out += '"';
    }
    return out + "\"";
}

// Index names are per table; SQLite's are per database, so the stored name carries the table.
std::string StoredIndexName(std::string_view table, std::string_view index, bool primary) {
    return std::string(table) + "." + std::string(index) + (primary ? ".pk" : "");
}

// The engine's own tables ("sqlite_schema" ...), which are no tables of the database.
bool IsEngineTable(std::string_view name) {
    return SameName(name.substr(0, std::min<std::size_t>(name.size(), 7)), "sqlite_");
}

// ---------------------------------------------------------------------------------------------
// Column and index SQL

const char* DeclaredType(FieldType type) {
    switch (type) {
    case FieldType::Text: return "TEXT";
    case FieldType::Memo: return "LONGTEXT";
    case FieldType::Byte: return "BYTEINT";
    case FieldType::Integer: return "SMALLINT";
    case FieldType::Long: return "LONGINT";
    case FieldType::Double: return "DOUBLE";
    case FieldType::Boolean: return "BOOLEAN";
    case FieldType::Date: return "DATE";
    }
    return "LONGTEXT";
}

bool IsTextType(FieldType type) {
    return type == FieldType::Text || type == FieldType::Memo || type == FieldType::Date;
}

std::string ColumnSql(const FieldDef& f, bool notNull) {
    std::string sql = Quote(f.Name) + " " + DeclaredType(f.Type);
    if (f.Type == FieldType::Text) sql += "(" + std::to_string(f.Size > 0 ? f.Size : 255) + ")";
    if (notNull) sql += " NOT NULL";
    if (IsTextType(f.Type)) sql += std::string(" COLLATE ") + kIndexCollation;
    return sql;
}

std::string IndexSql(const std::string& table, const IndexDef& index) {
    std::string sql = (index.Primary || index.Unique) ? "CREATE UNIQUE INDEX " : "CREATE INDEX ";
    sql += Quote(StoredIndexName(table, index.Name, index.Primary)) + " ON " + Quote(table) + " (";
    for (std::size_t i = 0; i < index.Fields.size(); ++i) {
        if (i) sql += ", ";
        sql += Quote(index.Fields[i]);
    }
    return sql + ")";
}

// The type of a declared column: the names this engine writes, then the kinds of name other
// programs use.
FieldType ParseColumnType(const std::string& t, int& size) {
    auto starts = [&t](const char* p) { return t.rfind(p, 0) == 0; };
    if (starts("LONGTEXT")) return FieldType::Memo;
    if (starts("TEXT")) {
        size = 255;
        auto open = t.find('(');
        if (open != std::string::npos) size = std::atoi(t.c_str() + open + 1);
        return FieldType::Text;
    }
    if (starts("BYTEINT")) return FieldType::Byte;
    if (starts("SMALLINT")) return FieldType::Integer;
    if (starts("LONGINT")) return FieldType::Long;
    if (starts("DOUBLE")) return FieldType::Double;
    if (starts("BOOLEAN")) return FieldType::Boolean;
    if (starts("DATE")) return FieldType::Date;
    if (t.find("INT") != std::string::npos) return FieldType::Long;
    if (t.find("CHAR") != std::string::npos || t.find("TEXT") != std::string::npos) {
        size = 255;
        return FieldType::Text;
    }
    if (t.find("REAL") != std::string::npos || t.find("FLOA") != std::string::npos ||
        t.find("DOUB") != std::string::npos)
        return FieldType::Double;
    return FieldType::Memo;
}

FieldDef ParseColumn(const std::string& name, const std::string& declared, bool notNull) {
    FieldDef f;
    f.Name = name;
    f.Required = notNull;
    f.Size = 0;
    std::string t;
    for (char c : declared) t += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
    f.Type = ParseColumnType(t, f.Size);
    return f;
}

// ---------------------------------------------------------------------------------------------
// Reading definitions

// Runs a PRAGMA that reports on the schema and hands each row to `row`. Such statements are
// cheap to prepare (far cheaper than a SELECT over the table-valued pragma functions, which
// prepare the PRAGMA again inside), and their rows are fixed when they are prepared, so they
// are not kept.
template <class Row> void EachPragmaRow(Connection& c, const std::string& sql, Row&& row) {
    c.EnsureOpen();
    c.BeginRead();
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(c.Db, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) row(stmt);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    if (rc != SQLITE_OK) rc = sqlite3_extended_errcode(c.Db);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_OK) c.Raise(rc, "");
}

std::string ColumnText(sqlite3_stmt* stmt, int col) {
    const unsigned char* p = sqlite3_column_text(stmt, col);
    int n = sqlite3_column_bytes(stmt, col);
    return p ? std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(n)) : std::string();
}

std::vector<StoredIndex> LoadIndexes(Connection& c, const std::string& table) {
    std::vector<StoredIndex> out = ListIndexes(c, table);
    for (auto& si : out) LoadIndexFields(c, si);
    return out;
}

} // namespace

std::string internal::StoredTableName(Connection& c, std::string_view name) {
    std::string stored;
    EachPragmaRow(c, "PRAGMA main.table_list(" + Quote(name) + ")", [&](sqlite3_stmt* row) {
        std::string found = ColumnText(row, 1);
        if (ColumnText(row, 2) == "table" && !IsEngineTable(found)) stored = std::move(found);
    });
    return stored;
}

// The schema the engine has already read answers without a statement; a table it does not know
// is looked for by a statement, which reads the schema again when another connection has
// changed it.
bool internal::TableExists(Connection& c, std::string_view name) {
    c.EnsureOpen();
    if (IsEngineTable(name)) return false;
    const std::string table(name);
    if (sqlite3_table_column_metadata(c.Db, "main", table.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr) == SQLITE_OK)
        return true;
    return !StoredTableName(c, name).empty();
}

std::string internal::RequireTable(Connection& c, std::string_view name) {
    if (!IsPlainIdentifier(name)) Fail(kErrTableNotFound, c.Path, "Cannot find the table '" + std::string(name) + "'.");
    std::string stored = StoredTableName(c, name);
    if (stored.empty()) Fail(kErrTableNotFound, c.Path, "Cannot find the table '" + std::string(name) + "'.");
    return stored;
}

std::vector<FieldDef> internal::LoadFields(Connection& c, const std::string& table) {
    std::vector<FieldDef> fields;
    EachPragmaRow(c, "PRAGMA main.table_info(" + QuoteStored(table) + ")", [&](sqlite3_stmt* row) {
        fields.push_back(ParseColumn(ColumnText(row, 1), ColumnText(row, 2), sqlite3_column_int(row, 3) != 0));
    });
    return fields;
}

std::vector<StoredIndex> internal::ListIndexes(Connection& c, const std::string& table) {
    std::vector<std::pair<std::string, bool>> listed;
    EachPragmaRow(c, "PRAGMA main.index_list(" + QuoteStored(table) + ")",
                  [&](sqlite3_stmt* row) { listed.emplace_back(ColumnText(row, 1), sqlite3_column_int(row, 2) != 0); });
    std::vector<StoredIndex> out;
    const std::string prefix = table + ".";
    for (auto& [sqlName, unique] : listed) {
        if (sqlName.size() <= prefix.size() || !SameName(sqlName.substr(0, prefix.size()), prefix)) continue;
        StoredIndex si;
        si.SqlName = sqlName;
        std::string rest = sqlName.substr(prefix.size());
        if (rest.size() > 3 && rest.compare(rest.size() - 3, 3, ".pk") == 0) {
            si.Def.Primary = true;
            rest.resize(rest.size() - 3);
        }
        si.Def.Name = rest;
        si.Def.Unique = unique;
        out.push_back(std::move(si));
    }
    std::sort(out.begin(), out.end(),
              [](const StoredIndex& a, const StoredIndex& b) { return a.Def.Name < b.Def.Name; });
    return out;
}

void internal::LoadIndexFields(Connection& c, StoredIndex& index) {
    index.Def.Fields.clear();
    EachPragmaRow(c, "PRAGMA main.index_info(" + QuoteStored(index.SqlName) + ")",
                  [&](sqlite3_stmt* row) { index.Def.Fields.push_back(ColumnText(row, 2)); });
}

bool Database::HasTable(std::string_view name) const {
    Connection& c = Live(conn_);
    return IsPlainIdentifier(name) && !StoredTableName(c, name).empty();
}

std::vector<std::string> Database::TableNames() const {
    Connection& c = Live(conn_);
    std::vector<std::string> names;
    Use q(c,
          "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' ESCAPE '!' ORDER BY name");
    while (q.Step()) names.push_back(q.Text(0));
    return names;
}

std::vector<FieldDef> Database::TableFields(std::string_view table) const {
    Connection& c = Live(conn_);
    return LoadFields(c, RequireTable(c, table));
}

std::vector<IndexDef> Database::TableIndexes(std::string_view table) const {
    Connection& c = Live(conn_);
    std::vector<IndexDef> out;
    for (auto& si : LoadIndexes(c, RequireTable(c, table))) out.push_back(std::move(si.Def));
    return out;
}

// ---------------------------------------------------------------------------------------------
// Changing definitions

namespace {

// A definition change runs in a savepoint of its own, so it is made wholly or not at all.
template <class F> void Atomically(Connection& c, F&& change) {
    c.BeginWrite();
    c.Exec("SAVEPOINT wendra_def");
    try {
        change();
        c.Exec("RELEASE wendra_def");
    } catch (...) {
        try {
            c.Exec("ROLLBACK TO wendra_def");
            c.Exec("RELEASE wendra_def");
        } catch (...) {}
        c.SchemaChanged();
        throw;
    }
    c.SchemaChanged();
}

void CheckIndexDef(const Connection& c, const IndexDef& index, const std::vector<FieldDef>& fields) {
    CheckName(index.Name, c.Path);
    if (index.Fields.empty()) Fail(kErrInvalidName, c.Path, "The index '" + index.Name + "' has no fields.");
    for (const auto& f : index.Fields) {
        bool found = std::any_of(fields.begin(), fields.end(), [&](const FieldDef& d) { return SameName(d.Name, f); });
        if (!found) Fail(kErrMissingField, c.Path, "Item '" + f + "' not found in this collection.");
    }
}

// The names of a new table, its fields and its indexes, each valid and none twice.
void CheckTableDef(const Connection& c, std::string_view name, const std::vector<FieldDef>& fields,
                   const std::vector<IndexDef>& indexes) {
    CheckName(name, c.Path);
    if (fields.empty()) Fail(kErrInvalidName, c.Path, "The table '" + std::string(name) + "' has no fields.");
    for (std::size_t i = 0; i < fields.size(); ++i) {
        CheckName(fields[i].Name, c.Path);
        for (std::size_t j = 0; j < i; ++j) {
            if (SameName(fields[i].Name, fields[j].Name))
                Fail(kErrFieldExists, c.Path, "Can't define field '" + fields[i].Name + "' more than once.");
        }
    }
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        CheckIndexDef(c, indexes[i], fields);
        for (std::size_t j = 0; j < i; ++j) {
            if (SameName(indexes[i].Name, indexes[j].Name))
                Fail(kErrIndexExists, c.Path, "Index '" + indexes[i].Name + "' already exists.");
        }
    }
}

// CREATE TABLE with the fields; those of the primary index are required.
std::string CreateTableSql(const std::string& table, const std::vector<FieldDef>& fields,
                           const std::vector<IndexDef>& indexes) {
    std::string sql = "CREATE TABLE " + Quote(table) + " (";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        bool inPrimary = std::any_of(indexes.begin(), indexes.end(), [&](const IndexDef& x) {
            return x.Primary && std::any_of(x.Fields.begin(), x.Fields.end(),
                                            [&](const std::string& f) { return SameName(f, fields[i].Name); });
        });
        if (i) sql += ", ";
        sql += ColumnSql(fields[i], fields[i].Required || inPrimary);
    }
    return sql + ")";
}

} // namespace

void Database::CreateTable(std::string_view name, const std::vector<FieldDef>& fields,
                           const std::vector<IndexDef>& indexes) {
    Connection& c = Live(conn_);
    RequireWritable(c);
    CheckTableDef(c, name, fields, indexes);
    if (!StoredTableName(c, name).empty())
        Fail(kErrTableExists, c.Path, "Table '" + std::string(name) + "' already exists.");
    std::string table(name);
    std::string sql = CreateTableSql(table, fields, indexes);
    Atomically(c, [&] {
        c.Exec(sql);
        for (const auto& index : indexes) c.Exec(IndexSql(table, index));
    });
}

void Database::AppendField(std::string_view table, const FieldDef& field) {
    Connection& c = Live(conn_);
    RequireWritable(c);
    std::string stored = RequireTable(c, table);
    CheckName(field.Name, c.Path);
    for (const auto& f : LoadFields(c, stored)) {
        if (SameName(f.Name, field.Name))
            Fail(kErrFieldExists, c.Path, "Can't define field '" + field.Name + "' more than once.");
    }
    // Existing records get Null in the new field, so it cannot be required.
    Atomically(c, [&] { c.Exec("ALTER TABLE " + Quote(stored) + " ADD COLUMN " + ColumnSql(field, false)); });
}

void Database::AppendIndex(std::string_view table, const IndexDef& index) {
    Connection& c = Live(conn_);
    RequireWritable(c);
    std::string stored = RequireTable(c, table);
    auto fields = LoadFields(c, stored);
    CheckIndexDef(c, index, fields);
    for (const auto& si : LoadIndexes(c, stored)) {
        if (SameName(si.Def.Name, index.Name))
            Fail(kErrIndexExists, c.Path, "Index '" + index.Name + "' already exists.");
    }
    if (index.Primary) {
        for (const auto& f : index.Fields) {
            Use q(c, "SELECT 1 FROM " + Quote(stored) + " WHERE " + Quote(f) + " IS NULL LIMIT 1");
            if (q.Step()) Fail(kErrNullInIndex, c.Path, "Index or primary key can't contain a Null value.");
        }
    }
    Atomically(c, [&] { c.Exec(IndexSql(stored, index)); });
}

void Database::DeleteTable(std::string_view name) {
    Connection& c = Live(conn_);
    RequireWritable(c);
    std::string stored = RequireTable(c, name);
    Atomically(c, [&] { c.Exec("DROP TABLE " + Quote(stored)); });
}

} // namespace wendra
