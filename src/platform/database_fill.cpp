// Filling fields: the edit buffer of a cursor (Edit or AddNew, SetField, then Update or
// CancelUpdate), Delete, Table::UpdateAll for a change of every record in index order, and
// Database::FillField, which sets one field of every record in a single statement.

#include "platform/database.h"
#include "platform/internal/database_engine.h"

#include <algorithm>
#include <exception>

namespace wendra {

using namespace internal;

// ---------------------------------------------------------------------------------------------
// The edit buffer

namespace internal {

void TableCursor::RequireWritable() const {
    if (ReadOnly || Conn->ReadOnly) Fail(kErrReadOnly, Conn->Path, "Cannot update. Database or object is read-only.");
}

// Checks that the current record can be changed (editing cancelled, record read afresh).
void TableCursor::BeginChange() {
    Fresh();
    RequireWritable();
    Editing = Mode::None;
    Refresh();
    if (Where == At::Deleted) Fail(kErrRecordDeleted, Conn->Path, "Record is deleted.");
    if (Where != At::Row) Fail(kErrNoCurrentRecord, Conn->Path, "No current record.");
}

void TableCursor::Edit() {
    BeginChange();
    EditValues = Current.Values;
    Changed.assign(Fields.size(), false);
    Editing = Mode::Edit;
}

void TableCursor::AddNew() {
    Fresh();
    RequireWritable();
    EditValues.assign(Fields.size(), FieldValue());
    Changed.assign(Fields.size(), false);
    Editing = Mode::AddNew;
}

void TableCursor::SetField(int i, const FieldValue& v) {
    Fresh();
    CheckFieldIndex(i);
    if (Editing == Mode::None)
        Fail(kErrUpdateWithoutEdit, Conn->Path, "Update or CancelUpdate without AddNew or Edit.");
    EditValues[i] = Normalize(Fields[i], v, Conn->Path);
    Changed[i] = true;
}

void TableCursor::CheckRequired() const {
    for (std::size_t i = 0; i < Fields.size(); ++i) {
        if (Fields[i].Required && EditValues[i].IsNull())
            Fail(kErrNullInIndex, Conn->Path, "The field '" + Fields[i].Name + "' can't contain a Null value.");
    }
}

void TableCursor::Update() {
    Fresh();
    if (Editing == Mode::None)
        Fail(kErrUpdateWithoutEdit, Conn->Path, "Update or CancelUpdate without AddNew or Edit.");
    CheckRequired();
    const bool wasValid = BuffersValid() && CurrentGen == *Gen;
    if (Editing == Mode::Edit) {
        SaveEdited(wasValid);
    } else {
        SaveAdded(wasValid);
    }
    Editing = Mode::None;
}

// Writes the changed fields of the edited record. The record stays current and keeps its place
// among the records read ahead unless a field of the current index changed.
void TableCursor::SaveEdited(bool wasValid) {
    Connection& c = C();
    bool keyChanged = false;
    std::string sql = "UPDATE " + Quote(Name) + " SET ";
    std::vector<FieldValue> params;
    for (std::size_t i = 0; i < Fields.size(); ++i) {
        if (!Changed[i]) continue;
        if (!params.empty()) sql += ", ";
        params.push_back(EditValues[i]);
        sql += Quote(Fields[i].Name) + " = ?" + std::to_string(params.size());
        if (std::find(KeyCols.begin(), KeyCols.end(), static_cast<int>(i)) != KeyCols.end()) keyChanged = true;
    }
    if (params.empty()) return;
    sql += " WHERE rowid = ?" + std::to_string(params.size() + 1);
    {
        Use q(c, sql);
        q.BindAll(params);
        sqlite3_bind_int64(*q, static_cast<int>(params.size()) + 1, Current.RowId);
        q.Step();
    }
    if (sqlite3_changes(c.Db) == 0) {
        Editing = Mode::None;
        Where = At::Deleted;
        ++*Gen;
        Fail(kErrRecordDeleted, c.Path, "Record is deleted.");
    }
    ++*Gen;
    Current.Values = std::move(EditValues);
    CurrentGen = *Gen;
    if (wasValid && !keyChanged) {
        BufferGen = *Gen;
    } else {
        DropBuffers();
    }
}

// Inserts the new record with the fields that were set; the others get their default, Null.
void TableCursor::SaveAdded(bool wasValid) {
    Connection& c = C();
    std::string sql = "INSERT INTO " + Quote(Name);
    std::string cols, marks;
    std::vector<FieldValue> params;
    for (std::size_t i = 0; i < Fields.size(); ++i) {
        if (!Changed[i]) continue;
        if (!params.empty()) {
            cols += ", ";
            marks += ", ";
        }
        params.push_back(EditValues[i]);
        cols += Quote(Fields[i].Name);
        marks += "?" + std::to_string(params.size());
    }
    sql += params.empty() ? " DEFAULT VALUES" : " (" + cols + ") VALUES (" + marks + ")";
    {
        Use q(c, sql);
        q.BindAll(params);
        q.Step();
    }
    ++*Gen;
    // The record current before stays current; only its neighbours may have changed.
    if (wasValid) CurrentGen = *Gen;
    DropBuffers();
    if (EmptyTable) EmptyTable = false;
}

void TableCursor::Delete() {
    BeginChange();
    Connection& c = C();
    const bool wasValid = BuffersValid();
    {
        Use q(c, "DELETE FROM " + Quote(Name) + " WHERE rowid = ?1");
        sqlite3_bind_int64(*q, 1, Current.RowId);
        q.Step();
    }
    ++*Gen;
    Where = At::Deleted;
    if (wasValid) {
        BufferGen = *Gen;
    } else {
        DropBuffers();
    }
}

} // namespace internal

void Table::Edit() { Cur(cur_).Edit(); }
void Table::AddNew() { Cur(cur_).AddNew(); }

void Table::SetField(std::string_view name, const FieldValue& value) {
    auto& c = Cur(cur_);
    c.Fresh();
    c.SetField(c.FieldOf(name), value);
}

void Table::SetField(int fieldIndex, const FieldValue& value) { Cur(cur_).SetField(fieldIndex, value); }
void Table::Update() { Cur(cur_).Update(); }

void Table::CancelUpdate() {
    auto& c = Cur(cur_);
    if (c.Editing == internal::TableCursor::Mode::None)
        Fail(kErrUpdateWithoutEdit, c.Conn->Path, "Update or CancelUpdate without AddNew or Edit.");
    c.Editing = internal::TableCursor::Mode::None;
}

void Table::Delete() { Cur(cur_).Delete(); }
bool Table::Editing() const { return cur_ && cur_->Editing != internal::TableCursor::Mode::None; }

// ---------------------------------------------------------------------------------------------
// Changing every record in index order

namespace {

struct Record {
    std::int64_t RowId;
    std::vector<FieldValue> Read, Write;
};

// The record numbers and the values of the fields `reads` and `writes` of every record, in the
// order of the current index.
std::vector<Record> ReadAllInOrder(Connection& conn, const TableCursor& c, const std::vector<int>& reads,
                                   const std::vector<int>& writes) {
    std::vector<Record> records;
    std::string sql = "SELECT rowid";
    for (int i : reads) sql += ", " + Quote(c.Fields[i].Name);
    for (int i : writes) sql += ", " + Quote(c.Fields[i].Name);
    sql += " FROM " + Quote(c.Name) + " ORDER BY " + c.OrderAsc;
    Use q(conn, sql);
    while (q.Step()) {
        Record r;
        r.RowId = sqlite3_column_int64(*q, 0);
        int col = 1;
        for (std::size_t i = 0; i < reads.size(); ++i) r.Read.push_back(q.Value(col++));
        for (std::size_t i = 0; i < writes.size(); ++i) r.Write.push_back(q.Value(col++));
        records.push_back(std::move(r));
    }
    return records;
}

// UPDATE of the fields `writes` (?1, ?2 ...) of the record ?n+1.
std::string UpdateFieldsSql(const TableCursor& c, const std::vector<int>& writes) {
    std::string update = "UPDATE " + Quote(c.Name) + " SET ";
    for (std::size_t i = 0; i < writes.size(); ++i) {
        if (i) update += ", ";
        update += Quote(c.Fields[writes[i]].Name) + " = ?" + std::to_string(i + 1);
    }
    return update + " WHERE rowid = ?" + std::to_string(writes.size() + 1);
}

// Saves the values `change` left in r.Write, refusing Null in a required field and converting
// each as the field stores it.
void WriteRecord(Connection& conn, const TableCursor& c, const std::string& update, const std::vector<int>& writes,
                 const Record& r) {
    if (r.Write.size() != writes.size())
        Fail(kErrTypeConversion, conn.Path, "The number of values does not fit the fields.");
    Use q(conn, update);
    for (std::size_t i = 0; i < writes.size(); ++i) {
        const FieldDef& f = c.Fields[writes[i]];
        if (f.Required && r.Write[i].IsNull())
            Fail(kErrNullInIndex, conn.Path, "The field '" + f.Name + "' can't contain a Null value.");
        q.Bind(static_cast<int>(i) + 1, Normalize(f, r.Write[i], conn.Path));
    }
    sqlite3_bind_int64(*q, static_cast<int>(writes.size()) + 1, r.RowId);
    q.Step();
}

} // namespace

std::int64_t Table::UpdateAll(const std::vector<std::string>& readFields, const std::vector<std::string>& writeFields,
                              const RecordChange& change) {
    auto& c = Cur(cur_);
    c.Leave();
    c.RequireWritable();
    Connection& conn = c.C();
    std::vector<int> reads, writes;
    for (const auto& f : readFields) reads.push_back(c.FieldOf(f));
    for (const auto& f : writeFields) writes.push_back(c.FieldOf(f));
    std::vector<Record> records = ReadAllInOrder(conn, c, reads, writes);
    const std::string update = UpdateFieldsSql(c, writes);

    Database owner(c.Conn);
    Transaction tx(owner);
    for (std::size_t k = 0; k < records.size(); ++k) {
        Record& r = records[k];
        change(static_cast<std::int64_t>(k), r.Read, r.Write);
        if (!writes.empty()) WriteRecord(conn, c, update, writes, r);
    }
    tx.Commit();
    ++*c.Gen;
    c.DropBuffers();
    return static_cast<std::int64_t>(records.size());
}

std::int64_t Table::ReadAll(const std::vector<std::string>& readFields, const RecordVisit& visit) const {
    auto& c = Cur(cur_);
    c.Fresh(); // the fields of a table changed since it was opened
    std::string sql = "SELECT rowid";
    for (const auto& f : readFields) sql += ", " + Quote(c.Fields[c.FieldOf(f)].Name);
    sql += " FROM " + Quote(c.Name) + " ORDER BY " + c.OrderAsc;
    Use q(c.C(), sql);
    std::vector<FieldValue> values(readFields.size());
    std::int64_t n = 0;
    while (q.Step()) {
        for (std::size_t i = 0; i < values.size(); ++i) values[i] = q.Value(static_cast<int>(i) + 1);
        visit(values);
        ++n;
    }
    return n;
}

// ---------------------------------------------------------------------------------------------
// Filling a field of every record

namespace {

struct FillCall {
    const Database::FillFunction* Compute = nullptr;
    const FieldDef* Target = nullptr;
    std::vector<FieldValue> Sources;
    std::exception_ptr Error;
};

FieldValue ValueOf(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return FieldValue(static_cast<long long>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: return FieldValue(sqlite3_value_double(v));
    default: {
        const unsigned char* p = sqlite3_value_text(v);
        int n = sqlite3_value_bytes(v);
        return FieldValue(p ? std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(n))
                            : std::string());
    }
    }
}

void ResultOf(sqlite3_context* ctx, const FieldDef& target, const FieldValue& v) {
    if (v.IsNull()) return sqlite3_result_null(ctx);
    switch (target.Type) {
    case FieldType::Text:
    case FieldType::Memo:
    case FieldType::Date: {
        std::string text = v.AsText();
        return sqlite3_result_text(ctx, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    case FieldType::Double: return sqlite3_result_double(ctx, v.AsDouble());
    case FieldType::Boolean: return sqlite3_result_int64(ctx, v.AsBool() ? -1 : 0);
    default: return sqlite3_result_int64(ctx, v.AsLong());
    }
}

// The SQL function of one fill: argument 0 is the record number, the rest the sources. No
// exception may cross SQLite's frames, so one is kept and the statement is stopped.
void FillStep(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    auto* call = static_cast<FillCall*>(sqlite3_user_data(ctx));
    try {
        call->Sources.clear();
        for (int i = 1; i < argc; ++i) call->Sources.push_back(ValueOf(argv[i]));
        ResultOf(ctx, *call->Target, (*call->Compute)(sqlite3_value_int64(argv[0]), call->Sources));
    } catch (...) {
        call->Error = std::current_exception();
        sqlite3_result_error(ctx, "fill stopped", -1);
    }
}

const FieldDef& FieldNamed(const Connection& c, const std::vector<FieldDef>& fields, std::string_view name) {
    for (const auto& f : fields)
        if (SameName(f.Name, name)) return f;
    Fail(kErrMissingField, c.Path, "Item '" + std::string(name) + "' not found in this collection.");
}

// Runs the fill's UPDATE to its end; the result code, and in `extended` the extended one.
// `compute` may let other events run, and one of them may have closed the database; the engine
// then frees the connection when this statement is finalized, so the handle is taken first.
int RunFill(Connection& c, const std::string& sql, int& extended) {
    sqlite3* handle = c.Db;
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(handle, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    extended = sqlite3_extended_errcode(handle);
    sqlite3_finalize(stmt);
    return rc;
}

// Keeps the fill's changes (`keep`) or undoes them.
void EndFill(Connection& c, bool keep) {
    if (keep) {
        c.Exec("RELEASE wendra_fill");
        return;
    }
    try {
        c.Exec("ROLLBACK TO wendra_fill");
        c.Exec("RELEASE wendra_fill");
    } catch (...) {}
}

} // namespace

void Database::FillField(std::string_view table, std::string_view field, const std::vector<std::string>& sources,
                         const FillFunction& compute) {
    // Held for the whole fill, in case `compute` closes the database.
    const std::shared_ptr<Connection> keep = conn_;
    Connection& c = Live(keep);
    RequireWritable(c);
    const std::string stored = RequireTable(c, table);
    const std::vector<FieldDef> fields = LoadFields(c, stored);
    FillCall call;
    call.Compute = &compute;
    call.Target = &FieldNamed(c, fields, field);
    std::string sql = "UPDATE " + Quote(stored) + " SET " + Quote(call.Target->Name) + " = wendra_fill(rowid";
    for (const auto& s : sources) sql += ", " + Quote(FieldNamed(c, fields, s).Name);
    sql += ")";

    const int argc = static_cast<int>(sources.size()) + 1;
    int rc =
        sqlite3_create_function_v2(c.Db, "wendra_fill", argc, SQLITE_UTF8, &call, FillStep, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) c.Raise(rc, "");
    c.BeginWrite();
    c.Exec("SAVEPOINT wendra_fill");
    int extended = 0;
    rc = RunFill(c, sql, extended);
    if (!c.IsOpen()) {
        if (call.Error) std::rethrow_exception(call.Error);
        Fail(kErrDatabaseGeneral, c.Path, "The database " + c.Path + " was closed during a change.");
    }
    EndFill(c, rc == SQLITE_OK);
    sqlite3_create_function_v2(c.Db, "wendra_fill", argc, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr, nullptr);
    ++*c.Generation(Lower(stored));
    if (call.Error) std::rethrow_exception(call.Error);
    if (rc != SQLITE_OK) c.Raise(extended, "");
}

} // namespace wendra
