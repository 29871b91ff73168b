#pragma once
// What the source files of the database engine (platform/database.h) share: the connection to
// one SQLite file, the prepared statement in use, the table cursor, and the few functions on
// names, definitions and values that one part calls in another. Only the engine includes it.
//
//   database_values.cpp      FieldValue, numbers and dates, a value as a field stores it
//   database_schema.cpp      names, column and index SQL, reading and changing definitions
//   database_connection.cpp  Connection, read and write locks, opening, transactions
//   database_cursor.cpp      TableCursor: order, seeks, moves, read-ahead, the current record
//   database_fill.cpp        editing and adding records, UpdateAll, FillField

#include "platform/database.h"

#include <sqlite3.h>
#include <sys/types.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace wendra::internal {

[[noreturn]] inline void Fail(int number, const std::string& file, const std::string& message) {
    throw WendraError(number, file, message);
}

// A database file that another program changed under an open connection (copied over it in
// place): what was read from it cannot be trusted.
[[noreturn]] inline void FailChangedElsewhere(const std::string& file) {
    Fail(kErrDeviceIo, file,
         "The file " + file + " was changed by another program while it was read; open the dictionary again.");
}

// ---- names ----------------------------------------------------------------------------------

std::string Lower(std::string_view s);
bool SameName(std::string_view a, std::string_view b);
// A plain identifier quoted for a statement, so that words SQL reserves stay usable.
std::string Quote(std::string_view name);

// ---- values ---------------------------------------------------------------------------------

// The value as a field of f's type stores it, so that what a cursor keeps equals what a read
// returns. Throws 3421 for a text that is no number of a number field, 6 for a whole number
// out of the field's range; `file` names the database in the error.
FieldValue Normalize(const FieldDef& f, const FieldValue& v, const std::string& file);

// ---- the connection -------------------------------------------------------------------------

struct Connection {
    sqlite3* Db = nullptr;
    std::string Path;
    bool ReadOnly = false;
    // Set once the file has been read as a database: a damaged page found afterwards means that
    // another program changed the file under the connection (copied over it in place).
    bool Opened = false;
    int TxDepth = 0;
    // Between reads the connection keeps its read transaction (and so its shared lock and its
    // page cache) instead of taking and dropping the file lock for every statement, which
    // costs more than the seek itself. It gives the lock up before every change, when another
    // connection of this program changes the same file, and in ReleaseDatabaseLocks.
    bool ReadHeld = false;
    // Counts the read transactions begun: while one is held and its number stays, no other
    // connection can have changed the file.
    std::uint64_t ReadNumber = 0;
    dev_t Device = 0;
    ino_t Inode = 0;
    std::uint64_t SchemaGeneration = 0;
    std::unordered_map<std::string, sqlite3_stmt*> Statements;
    // Per table (lower-case name): bumped by every change, so cursors know when what they
    // have read ahead may be stale.
    std::unordered_map<std::string, std::uint64_t> Generations;

    ~Connection() { Close(); }

    bool IsOpen() const { return Db != nullptr; }
    void Close();
    void BumpAll();
    std::uint64_t* Generation(const std::string& lowerTable) { return &Generations[lowerTable]; }

    void EnsureOpen() const {
        if (!Db) Fail(kErrDatabaseGeneral, Path, "The database " + Path + " is closed.");
    }

    // Throws the error of an SQLite result code under the old engine's number.
    [[noreturn]] void Raise(int rc, const std::string& context) const;

    // A statement prepared once and kept for the life of the connection.
    sqlite3_stmt* Prepare(const std::string& sql);

    void BeginRead();
    // Ends a held read transaction; `changedElsewhere` when another connection is about to
    // change the file, so that what cursors have read ahead is read again.
    void EndRead(bool changedElsewhere);
    // Before a change: no read lock of this program may stand in the way of the write lock.
    void BeginWrite();

    // Runs a statement without results (definitions, transactions).
    void Exec(const std::string& sql);

    // Drops cached statements, which a change of definitions would make SQLite re-prepare.
    void SchemaChanged();
};

// The connection of an open database; throws when it is closed.
Connection& Live(const std::shared_ptr<Connection>& c);
void RequireWritable(Connection& c);

// A prepared statement in use: reset and unbound again when the scope ends.
class Use {
public:
    Use(Connection& c, const std::string& sql) : conn_(c), stmt_(c.Prepare(sql)) {
        if (sqlite3_stmt_readonly(stmt_)) {
            c.BeginRead();
        } else {
            c.BeginWrite();
        }
    }
    ~Use() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    sqlite3_stmt* operator*() const { return stmt_; }

    void Bind(int i, const FieldValue& v) {
        int rc;
        if (v.IsNull()) {
            rc = sqlite3_bind_null(stmt_, i);
        } else if (v.IsInteger()) {
            rc = sqlite3_bind_int64(stmt_, i, v.AsLong());
        } else if (v.IsDouble()) {
            rc = sqlite3_bind_double(stmt_, i, v.AsDouble());
        } else {
            const std::string& s = v.Text();
            rc = sqlite3_bind_text(stmt_, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) conn_.Raise(rc, "");
    }
    // The values as the parameters ?1, ?2 ...
    void BindAll(const std::vector<FieldValue>& values) {
        for (std::size_t i = 0; i < values.size(); ++i) Bind(static_cast<int>(i) + 1, values[i]);
    }
    void BindText(int i, std::string_view s) {
        int rc = sqlite3_bind_text(stmt_, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        if (rc != SQLITE_OK) conn_.Raise(rc, "");
    }
    // SQLITE_ROW -> true, SQLITE_DONE -> false, anything else throws.
    bool Step() {
        int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        conn_.Raise(sqlite3_extended_errcode(conn_.Db), "");
    }
    std::string Text(int col) const {
        const unsigned char* p = sqlite3_column_text(stmt_, col);
        int n = sqlite3_column_bytes(stmt_, col);
        return p ? std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(n)) : std::string();
    }
    FieldValue Value(int col) const {
        switch (sqlite3_column_type(stmt_, col)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return FieldValue(static_cast<long long>(sqlite3_column_int64(stmt_, col)));
        case SQLITE_FLOAT: return FieldValue(sqlite3_column_double(stmt_, col));
        default: return FieldValue(Text(col));
        }
    }

private:
    Connection& conn_;
    sqlite3_stmt* stmt_;
};

// ---- definitions read from the file ---------------------------------------------------------

// The stored name of a table, or "" when the database has none of that name. `name` is a
// plain identifier.
std::string StoredTableName(Connection& c, std::string_view name);
// True when the database has a table of that name (ignoring case). `name` is a plain
// identifier.
bool TableExists(Connection& c, std::string_view name);
// The stored name of a table; 3078 when there is none.
std::string RequireTable(Connection& c, std::string_view name);
std::vector<FieldDef> LoadFields(Connection& c, const std::string& table);

struct StoredIndex {
    IndexDef Def;
    std::string SqlName;
};

// The indexes of a table that this program made ("Table.Index", "Table.Index.pk" for the
// primary key), by name, without their fields.
std::vector<StoredIndex> ListIndexes(Connection& c, const std::string& table);
void LoadIndexFields(Connection& c, StoredIndex& index);

// ---- the table cursor -----------------------------------------------------------------------

struct Row {
    std::int64_t RowId = 0;
    std::vector<FieldValue> Values;
};

struct TableCursor {
    std::shared_ptr<Connection> Conn;
    std::string Name;       // as asked for when opening
    std::string StoredName; // as the database has it, read when first asked for
    std::string LowerName;
    bool ReadOnly = false;
    std::vector<FieldDef> Fields;
    std::unordered_map<std::string, int> FieldByName; // lower-case name -> index
    std::uint64_t SchemaGen = 0;
    std::uint64_t* Gen = nullptr;

    std::string IndexName;
    std::vector<int> KeyCols;
    std::string SelectSql; // SELECT rowid, "a", "b" FROM "T"
    std::string OrderAsc, OrderDesc;
    std::unordered_map<std::uint64_t, std::string> SqlCache; // statement texts of this order

    enum class At { Bof, Eof, Row, Deleted };
    At Where = At::Bof;
    // A table just opened stands on its first record, but that record is read only when it
    // is first asked for: most tables are opened to be searched at once.
    bool PendingFirst = false;
    bool EmptyTable = false; // both flags after moving in a table without records
    bool NoMatch = false;
    // A table found without records in a held read transaction, at generation EmptyGen of
    // read transaction EmptyRead: until either changes a seek there needs no statement.
    bool FoundEmpty = false;
    std::uint64_t EmptyGen = 0;
    std::uint64_t EmptyRead = 0;
    Row Current;
    std::uint64_t CurrentGen = 0;
    std::deque<Row> Ahead;  // the next records in index order, nearest first
    std::deque<Row> Behind; // the previous records, nearest first
    std::uint64_t BufferGen = 0;
    int Streak = 0;

    enum class Mode { None, Edit, AddNew };
    Mode Editing = Mode::None;
    std::vector<FieldValue> EditValues;
    std::vector<bool> Changed;

    Connection& C() const { return Live(Conn); }

    // ---- definition and order (database_cursor.cpp)
    void LoadSchema();
    // Reloads the definition after a change of definitions on this connection.
    void Fresh();
    void SetOrder();
    void ApplyIndex(std::string_view name);
    int FindField(std::string_view name) const;
    int FieldOf(std::string_view name) const; // 3018 when missing
    void CheckFieldIndex(int i) const;

    // ---- reading records in order (database_cursor.cpp)
    bool BuffersValid() const { return BufferGen == *Gen; }
    void DropBuffers() {
        Ahead.clear();
        Behind.clear();
    }
    int NextLimit();
    Row ReadRow(Use& q) const;
    template <class Condition>
    void Query(std::uint64_t shape, Condition&& where, const std::vector<FieldValue>& params, bool desc, int limit,
               std::vector<Row>& out);
    void QueryAll(bool desc, int limit, std::vector<Row>& out);
    static std::uint64_t Shape(int kind, bool greater, bool inclusive, const std::vector<FieldValue>& vals);
    static std::vector<FieldValue> NonNull(const std::vector<FieldValue>& vals);
    std::vector<std::string> OrderColumns() const;
    std::vector<FieldValue> KeyOf(const Row& r) const;
    static std::string Compare(const std::vector<std::string>& cols, const std::vector<FieldValue>& vals, std::size_t i,
                               bool greater, bool inclusive, std::vector<FieldValue>& params);
    std::vector<Row> Beyond(const std::vector<FieldValue>& vals, bool greater, bool inclusive, int limit);
    std::vector<Row> RowValueBeyond(const std::vector<FieldValue>& vals, bool inclusive, int limit);
    void QueryFirstColumn(const std::vector<FieldValue>& vals, bool greater, bool inclusive, const char* cond,
                          int limit, std::vector<Row>& rows);
    std::vector<Row> Equal(const std::vector<FieldValue>& keys, int limit);

    // ---- position (database_cursor.cpp)
    void SetCurrent(Row r);
    void Leave();
    void TakeFrom(std::vector<Row>& rows, std::deque<Row>& buffer);
    void MoveToEnd(bool last);
    void MoveFirst() { MoveToEnd(false); }
    void Settle() {
        if (PendingFirst) MoveToEnd(false);
    }
    void MoveLast() { MoveToEnd(true); }
    void Step(bool forward);
    void PushAway(std::deque<Row>& away);
    void CheckSeek(std::string_view op, const std::vector<FieldValue>& keys);
    void Seek(std::string_view op, const std::vector<FieldValue>& keys);
    bool KnownEmpty() const;
    void NoteIfEmpty();
    void Refresh();
    const FieldValue& Value(int i);

    // ---- changes (database_fill.cpp)
    void RequireWritable() const;
    void BeginChange();
    void Edit();
    void AddNew();
    void SetField(int i, const FieldValue& v);
    void CheckRequired() const;
    void Update();
    void SaveEdited(bool wasValid);
    void SaveAdded(bool wasValid);
    void Delete();
};

// The cursor for operations that do not depend on where it stands.
TableCursor& Unsettled(const std::unique_ptr<TableCursor>& c);
// The cursor, standing on the record it should.
TableCursor& Cur(const std::unique_ptr<TableCursor>& c);

} // namespace wendra::internal
