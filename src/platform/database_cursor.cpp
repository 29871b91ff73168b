// The table cursor: the order of its current index, the statements of seeks and moves, the
// records it reads ahead in either direction, and the current record.

#include "platform/database.h"
#include "platform/internal/database_engine.h"

#include <algorithm>

namespace wendra {

using namespace internal;

namespace internal {

// ---------------------------------------------------------------------------------------------
// Definition and order

void TableCursor::LoadSchema() {
    Connection& c = C();
    Fields = LoadFields(c, Name);
    FieldByName.clear();
    for (std::size_t i = 0; i < Fields.size(); ++i) FieldByName.emplace(Lower(Fields[i].Name), static_cast<int>(i));
    SelectSql = "SELECT rowid";
    for (const auto& f : Fields) SelectSql += ", " + Quote(f.Name);
    SelectSql += " FROM " + Quote(Name);
    SchemaGen = c.SchemaGeneration;
    Gen = c.Generation(LowerName);
    std::string index = IndexName;
    KeyCols.clear();
    IndexName.clear();
    if (!index.empty()) {
        try {
            ApplyIndex(index);
        } catch (const WendraError&) {}
    }
    if (KeyCols.empty()) SetOrder();
    Ahead.clear();
    Behind.clear();
    CurrentGen = 0;
}

void TableCursor::Fresh() {
    Connection& c = C();
    if (SchemaGen != c.SchemaGeneration) {
        std::size_t before = Fields.size();
        const bool indexed = !KeyCols.empty();
        LoadSchema();
        // A read-only connection changes no table: one that lost its fields or its index was
        // copied over by another program.
        if (c.ReadOnly && (Fields.empty() || (indexed && KeyCols.empty()))) FailChangedElsewhere(c.Path);
        if (Fields.size() != before) {
            // Record values were read with the old fields: read the current record again.
            Current.Values.resize(Fields.size());
            CurrentGen = 0;
            if (Editing != Mode::None) {
                EditValues.resize(Fields.size());
                Changed.resize(Fields.size(), false);
            }
        }
    }
}

void TableCursor::SetOrder() {
    SqlCache.clear();
    OrderAsc.clear();
    OrderDesc.clear();
    for (int col : KeyCols) {
        OrderAsc += Quote(Fields[col].Name) + " ASC, ";
        OrderDesc += Quote(Fields[col].Name) + " DESC, ";
    }
    OrderAsc += "rowid ASC";
    OrderDesc += "rowid DESC";
}

void TableCursor::ApplyIndex(std::string_view name) {
    if (name.empty()) {
        IndexName.clear();
        KeyCols.clear();
        SetOrder();
        return;
    }
    Connection& c = C();
    for (auto& si : ListIndexes(c, Name)) {
        if (!SameName(si.Def.Name, name)) continue;
        LoadIndexFields(c, si);
        std::vector<int> cols;
        for (const auto& f : si.Def.Fields) cols.push_back(FieldOf(f));
        KeyCols = std::move(cols);
        IndexName = si.Def.Name;
        SetOrder();
        return;
    }
    Fail(kErrIndexNotFound, c.Path, "'" + std::string(name) + "' isn't an index in this table.");
}

int TableCursor::FindField(std::string_view name) const {
    auto it = FieldByName.find(Lower(name));
    return it == FieldByName.end() ? -1 : it->second;
}

int TableCursor::FieldOf(std::string_view name) const {
    int i = FindField(name);
    if (i < 0)
        Fail(kErrMissingField, Conn ? Conn->Path : std::string(),
             "Item '" + std::string(name) + "' not found in this collection.");
    return i;
}

void TableCursor::CheckFieldIndex(int i) const {
    if (i < 0 || i >= static_cast<int>(Fields.size()))
        Fail(kErrMissingField, Conn->Path, "Item " + std::to_string(i) + " not found in this collection.");
}

// ---------------------------------------------------------------------------------------------
// Reading records in order

// How many records to read at once: one after a seek (most seeks read just the record found),
// doubling while the cursor keeps moving on.
int TableCursor::NextLimit() {
    int n = 1 << std::min(Streak, 9);
    ++Streak;
    return n;
}

Row TableCursor::ReadRow(Use& q) const {
    Row r;
    r.RowId = sqlite3_column_int64(*q, 0);
    r.Values.reserve(Fields.size());
    for (std::size_t i = 0; i < Fields.size(); ++i) r.Values.push_back(q.Value(static_cast<int>(i) + 1));
    return r;
}

// Runs SELECT ... WHERE where ORDER BY (asc or desc) LIMIT limit, appending the rows. The
// statement text is built once per shape (`shape`) and order; `where` builds the condition.
template <class Condition>
void TableCursor::Query(std::uint64_t shape, Condition&& where, const std::vector<FieldValue>& params, bool desc,
                        int limit, std::vector<Row>& out) {
    Connection& c = C();
    std::uint64_t code = (shape << 1) | (desc ? 1u : 0u);
    auto it = SqlCache.find(code);
    if (it == SqlCache.end()) {
        std::string cond = where();
        std::string sql = SelectSql;
        if (!cond.empty()) sql += " WHERE " + cond;
        sql += " ORDER BY " + (desc ? OrderDesc : OrderAsc) + " LIMIT ?" + std::to_string(params.size() + 1);
        it = SqlCache.emplace(code, std::move(sql)).first;
    }
    Use q(c, it->second);
    q.BindAll(params);
    sqlite3_bind_int(*q, static_cast<int>(params.size()) + 1, limit);
    while (q.Step()) out.push_back(ReadRow(q));
}

void TableCursor::QueryAll(bool desc, int limit, std::vector<Row>& out) {
    Query(
        0, [] { return std::string(); }, {}, desc, limit, out);
}

// The shape of a comparison: its kind, direction, number of values and which are Null.
std::uint64_t TableCursor::Shape(int kind, bool greater, bool inclusive, const std::vector<FieldValue>& vals) {
    std::uint64_t nulls = 0;
    for (std::size_t i = 0; i < vals.size(); ++i) {
        if (vals[i].IsNull()) nulls |= std::uint64_t{1} << i;
    }
    return (std::uint64_t(kind) << 40) | (std::uint64_t(greater) << 39) | (std::uint64_t(inclusive) << 38) |
           (std::uint64_t(vals.size()) << 32) | nulls;
}

std::vector<FieldValue> TableCursor::NonNull(const std::vector<FieldValue>& vals) {
    std::vector<FieldValue> out;
    for (const auto& v : vals) {
        if (!v.IsNull()) out.push_back(v);
    }
    return out;
}

// The key columns of the order, with the record number as the last one.
std::vector<std::string> TableCursor::OrderColumns() const {
    std::vector<std::string> cols;
    for (int k : KeyCols) cols.push_back(Quote(Fields[k].Name));
    cols.push_back("rowid");
    return cols;
}

std::vector<FieldValue> TableCursor::KeyOf(const Row& r) const {
    std::vector<FieldValue> vals;
    for (int k : KeyCols) vals.push_back(r.Values[k]);
    vals.push_back(FieldValue(static_cast<long long>(r.RowId)));
    return vals;
}

// A Null-aware lexicographic comparison of the leading columns with the values, from column i
// on. Null sorts before every value, as in the index.
std::string TableCursor::Compare(const std::vector<std::string>& cols, const std::vector<FieldValue>& vals,
                                 std::size_t i, bool greater, bool inclusive, std::vector<FieldValue>& params) {
    if (i == vals.size()) return inclusive ? "1" : "0";
    const std::string& col = cols[i];
    if (vals[i].IsNull()) {
        std::string rest = Compare(cols, vals, i + 1, greater, inclusive, params);
        if (greater) {
            if (rest == "0") return col + " IS NOT NULL";
            if (rest == "1") return "1";
            return "(" + col + " IS NOT NULL OR (" + col + " IS NULL AND " + rest + "))";
        }
        if (rest == "0") return "0";
        if (rest == "1") return col + " IS NULL";
        return "(" + col + " IS NULL AND " + rest + ")";
    }
    params.push_back(vals[i]);
    std::string p = "?" + std::to_string(params.size());
    std::string rest = Compare(cols, vals, i + 1, greater, inclusive, params);
    if (greater) {
        if (rest == "0") return col + " > " + p;
        if (rest == "1") return col + " >= " + p;
        return "(" + col + " > " + p + " OR (" + col + " = " + p + " AND " + rest + "))";
    }
    if (rest == "0") return "(" + col + " IS NULL OR " + col + " < " + p + ")";
    if (rest == "1") return "(" + col + " IS NULL OR " + col + " <= " + p + ")";
    return "(" + col + " IS NULL OR " + col + " < " + p + " OR (" + col + " = " + p + " AND " + rest + "))";
}

// The first `limit` rows after (greater) or before the key values in index order, nearest
// first. The first column is constrained as a range as well, so SQLite walks the index from
// the key instead of from one end.
std::vector<Row> TableCursor::Beyond(const std::vector<FieldValue>& vals, bool greater, bool inclusive, int limit) {
    const bool noNull = std::none_of(vals.begin(), vals.end(), [](const FieldValue& v) { return v.IsNull(); });
    if (greater && noNull && vals.size() > 1) return RowValueBeyond(vals, inclusive, limit);
    std::vector<Row> rows;
    const bool firstNull = vals[0].IsNull();
    // The extra ">=" (or "<=") on the first column lets the index start at the key.
    const char* start = firstNull ? " IS NULL AND " : greater ? " >= ?1 AND " : " <= ?1 AND ";
    auto where = [&] {
        std::vector<FieldValue> unused;
        return OrderColumns()[0] + start + Compare(OrderColumns(), vals, 0, greater, inclusive, unused);
    };
    Query(Shape(2, greater, inclusive, vals), where, NonNull(vals), !greater, limit, rows);
    // Nulls sort first: up from a Null first key the records with a value follow, down from a
    // value the records with Null.
    if (greater && firstNull) QueryFirstColumn(vals, greater, inclusive, " IS NOT NULL", limit, rows);
    if (!greater && !firstNull) QueryFirstColumn(vals, greater, inclusive, " IS NULL", limit, rows);
    return rows;
}

// Beyond, upwards from values without Null: a row value is the same comparison, and SQLite
// seeks the index on all its columns at once.
std::vector<Row> TableCursor::RowValueBeyond(const std::vector<FieldValue>& vals, bool inclusive, int limit) {
    std::vector<Row> rows;
    auto where = [&] {
        std::vector<std::string> cols = OrderColumns();
        std::string left = "(", right = "(";
        for (std::size_t i = 0; i < vals.size(); ++i) {
            left += (i ? ", " : "") + cols[i];
            right += (i ? ", ?" : "?") + std::to_string(i + 1);
        }
        return left + ") " + (inclusive ? ">=" : ">") + " " + right + ")";
    };
    Query(Shape(1, true, inclusive, vals), where, vals, false, limit, rows);
    return rows;
}

// Appends, up to `limit` rows in all, the rows whose first column fits `cond` (" IS NULL" ...).
void TableCursor::QueryFirstColumn(const std::vector<FieldValue>& vals, bool greater, bool inclusive, const char* cond,
                                   int limit, std::vector<Row>& rows) {
    int left = limit - static_cast<int>(rows.size());
    if (left > 0)
        Query(
            Shape(3, greater, inclusive, vals), [&] { return OrderColumns()[0] + cond; }, {}, !greater, left, rows);
}

// The first `limit` rows whose leading key columns equal the keys (a Null key matches Null).
std::vector<Row> TableCursor::Equal(const std::vector<FieldValue>& keys, int limit) {
    std::vector<Row> rows;
    auto where = [&] {
        std::vector<std::string> cols = OrderColumns();
        std::string cond;
        int n = 0;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (i) cond += " AND ";
            cond += keys[i].IsNull() ? cols[i] + " IS NULL" : cols[i] + " = ?" + std::to_string(++n);
        }
        return cond;
    };
    Query(Shape(0, false, true, keys), where, NonNull(keys), false, limit, rows);
    return rows;
}

// ---------------------------------------------------------------------------------------------
// Position

void TableCursor::SetCurrent(Row r) {
    Current = std::move(r);
    CurrentGen = *Gen;
    Where = At::Row;
    EmptyTable = false;
}

void TableCursor::Leave() {
    Editing = Mode::None;
    Fresh();
}

void TableCursor::TakeFrom(std::vector<Row>& rows, std::deque<Row>& buffer) {
    SetCurrent(std::move(rows[0]));
    for (std::size_t i = 1; i < rows.size(); ++i) buffer.push_back(std::move(rows[i]));
    BufferGen = *Gen;
}

// To the first record (or, `last`, the last one); both flags when the table is empty.
void TableCursor::MoveToEnd(bool last) {
    PendingFirst = false;
    Leave();
    DropBuffers();
    Streak = 0;
    std::vector<Row> rows;
    QueryAll(last, NextLimit(), rows);
    if (rows.empty()) {
        Where = last ? At::Bof : At::Eof;
        EmptyTable = true;
        return;
    }
    TakeFrom(rows, last ? Behind : Ahead);
}

void TableCursor::Step(bool forward) {
    Leave();
    if (forward && Where == At::Eof) return;
    if (!forward && Where == At::Bof) return;
    if (Where == At::Bof) return MoveFirst();
    if (Where == At::Eof) return MoveLast();
    std::deque<Row>& toward = forward ? Ahead : Behind;
    std::deque<Row>& away = forward ? Behind : Ahead;
    if (!BuffersValid()) DropBuffers();
    if (toward.empty()) {
        std::vector<Row> rows = Beyond(KeyOf(Current), forward, false, NextLimit());
        if (rows.empty()) {
            if (Where == At::Row) PushAway(away);
            Where = forward ? At::Eof : At::Bof;
            return;
        }
        if (Where == At::Row) PushAway(away);
        TakeFrom(rows, toward);
        return;
    }
    if (Where == At::Row) PushAway(away);
    Row next = std::move(toward.front());
    toward.pop_front();
    SetCurrent(std::move(next));
}

void TableCursor::PushAway(std::deque<Row>& away) {
    if (!BuffersValid()) return;
    away.push_front(Current);
    if (away.size() > 512) away.pop_back();
}

void TableCursor::CheckSeek(std::string_view op, const std::vector<FieldValue>& keys) {
    Connection& c = C();
    if (KeyCols.empty()) Fail(kErrNoCurrentIndex, c.Path, "Operation is not supported for this type of object.");
    if (keys.empty() || keys.size() > KeyCols.size())
        Fail(kErrTypeConversion, c.Path, "The number of key values does not fit the index.");
    if (op != "=" && op != ">=" && op != ">" && op != "<=" && op != "<")
        Fail(kErrTypeConversion, c.Path, "Unknown comparison '" + std::string(op) + "'.");
}

void TableCursor::Seek(std::string_view op, const std::vector<FieldValue>& keys) {
    Leave();
    CheckSeek(op, keys);
    PendingFirst = false;
    DropBuffers();
    Streak = 0;
    if (KnownEmpty()) {
        NoMatch = true;
        Where = At::Eof;
        EmptyTable = false;
        return;
    }
    const bool desc = op == "<=" || op == "<";
    std::vector<Row> rows =
        op == "=" ? Equal(keys, NextLimit()) : Beyond(keys, !desc, op == ">=" || op == "<=", NextLimit());
    NoMatch = rows.empty();
    if (NoMatch) {
        NoteIfEmpty();
        Where = At::Eof;
        EmptyTable = false;
        return;
    }
    TakeFrom(rows, desc ? Behind : Ahead);
}

bool TableCursor::KnownEmpty() const {
    const Connection& c = C();
    return FoundEmpty && c.ReadHeld && EmptyRead == c.ReadNumber && EmptyGen == *Gen;
}

// After a seek that found nothing: whether the table has any record, asked once per read
// transaction and generation, so that the seeks of a word list in an empty table (a language
// without alternative spellings) cost no statement each.
void TableCursor::NoteIfEmpty() {
    const Connection& c = C();
    if (!c.ReadHeld || (EmptyRead == c.ReadNumber && EmptyGen == *Gen)) return;
    std::vector<Row> any;
    QueryAll(false, 1, any);
    FoundEmpty = any.empty();
    EmptyRead = c.ReadNumber;
    EmptyGen = *Gen;
}

// Reads the current record again when another cursor has changed the table since.
void TableCursor::Refresh() {
    if (Where != At::Row || CurrentGen == *Gen) return;
    Connection& c = C();
    Use q(c, SelectSql + " WHERE rowid = ?1");
    sqlite3_bind_int64(*q, 1, Current.RowId);
    if (q.Step()) {
        Current = ReadRow(q);
        CurrentGen = *Gen;
    } else {
        Where = At::Deleted;
    }
}

const FieldValue& TableCursor::Value(int i) {
    Fresh();
    CheckFieldIndex(i);
    if (Editing != Mode::None) return EditValues[i];
    Refresh();
    if (Where == At::Deleted) Fail(kErrRecordDeleted, Conn->Path, "Record is deleted.");
    if (Where != At::Row) Fail(kErrNoCurrentRecord, Conn->Path, "No current record.");
    return Current.Values[i];
}

TableCursor& Unsettled(const std::unique_ptr<TableCursor>& c) {
    if (!c) Fail(kErrDatabaseGeneral, "", "The table is not open.");
    return *c;
}

TableCursor& Cur(const std::unique_ptr<TableCursor>& c) {
    Unsettled(c).Settle();
    return *c;
}

} // namespace internal

// ---------------------------------------------------------------------------------------------
// Table

Table Database::OpenTable(std::string_view name, bool readOnly) {
    Connection& c = Live(conn_);
    auto cur = std::make_unique<internal::TableCursor>();
    cur->Conn = conn_;
    if (!IsPlainIdentifier(name) || !TableExists(c, name))
        Fail(kErrTableNotFound, c.Path, "Cannot find the table '" + std::string(name) + "'.");
    // Statements use the name as asked for (names ignore case); Name() reports it as stored.
    cur->Name = std::string(name);
    cur->LowerName = Lower(cur->Name);
    cur->ReadOnly = readOnly || c.ReadOnly;
    cur->LoadSchema();
    // A table always has fields: none means another connection has just dropped it.
    if (cur->Fields.empty()) Fail(kErrTableNotFound, c.Path, "Cannot find the table '" + std::string(name) + "'.");
    cur->PendingFirst = true;
    return Table(std::move(cur));
}

Table::Table() = default;
Table::~Table() = default;
Table::Table(Table&&) noexcept = default;
Table& Table::operator=(Table&&) noexcept = default;
Table::Table(std::unique_ptr<internal::TableCursor> cursor) : cur_(std::move(cursor)) {}

bool Table::IsOpen() const { return cur_ && cur_->Conn && cur_->Conn->IsOpen(); }
void Table::Close() { cur_.reset(); }

const std::string& Table::Name() const {
    static const std::string kNone;
    if (!cur_) return kNone;
    if (cur_->StoredName.empty() && cur_->Conn && cur_->Conn->IsOpen())
        cur_->StoredName = StoredTableName(*cur_->Conn, cur_->Name);
    return cur_->StoredName.empty() ? cur_->Name : cur_->StoredName;
}

bool Table::ReadOnly() const { return Unsettled(cur_).ReadOnly; }

void Table::SetIndex(std::string_view indexName) {
    auto& c = Unsettled(cur_);
    c.Leave();
    c.ApplyIndex(indexName);
    c.DropBuffers();
    c.Streak = 0;
}

const std::string& Table::Index() const { return Unsettled(cur_).IndexName; }

void Table::Seek(std::string_view comparison, const FieldValue& key1) { Unsettled(cur_).Seek(comparison, {key1}); }
void Table::Seek(std::string_view comparison, const FieldValue& key1, const FieldValue& key2) {
    Unsettled(cur_).Seek(comparison, {key1, key2});
}
void Table::Seek(std::string_view comparison, const std::vector<FieldValue>& keys) {
    Unsettled(cur_).Seek(comparison, keys);
}
bool Table::NoMatch() const { return Unsettled(cur_).NoMatch; }

void Table::MoveFirst() { Cur(cur_).MoveFirst(); }
void Table::MoveLast() { Cur(cur_).MoveLast(); }
void Table::MoveNext() { Cur(cur_).Step(true); }
void Table::MovePrevious() { Cur(cur_).Step(false); }

bool Table::Eof() const {
    auto& c = Cur(cur_);
    return c.Where == internal::TableCursor::At::Eof || c.EmptyTable;
}

bool Table::Bof() const {
    auto& c = Cur(cur_);
    return c.Where == internal::TableCursor::At::Bof || c.EmptyTable;
}

bool Table::HasCurrent() const {
    auto& c = Cur(cur_);
    c.Refresh();
    return c.Where == internal::TableCursor::At::Row;
}

std::int64_t Table::RecordCount() const {
    auto& c = Unsettled(cur_);
    Use q(c.C(), "SELECT count(*) FROM " + Quote(c.Name));
    q.Step();
    return sqlite3_column_int64(*q, 0);
}

FieldValue Table::Field(std::string_view name) const {
    auto& c = Cur(cur_);
    c.Fresh();
    return c.Value(c.FieldOf(name));
}

FieldValue Table::Field(int fieldIndex) const { return Cur(cur_).Value(fieldIndex); }

bool Table::HasField(std::string_view name) const {
    auto& c = Unsettled(cur_);
    c.Fresh();
    return c.FindField(name) >= 0;
}

int Table::FieldIndex(std::string_view name) const {
    auto& c = Unsettled(cur_);
    c.Fresh();
    return c.FieldOf(name);
}

const std::vector<FieldDef>& Table::Fields() const {
    auto& c = Unsettled(cur_);
    c.Fresh();
    return c.Fields;
}

} // namespace wendra
