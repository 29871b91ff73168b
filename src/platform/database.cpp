/*
 * Gives the program record-style tables, with cursors, seeks and edits, on top of SQLite. A
 * Database shares one Connection with the tables opened from it; the Connection caches statements,
 * holds a read transaction between reads and gives it up before a change. A Table drives a
 * TableCursor, which turns moves and seeks into ordered, limited SELECTs and keeps neighbouring
 * rows in two buffers. Generation counters per table tie this together: a change raises the
 * counter, and a cursor that remembers another number reads again. Failures surface as
 * WendraError.
 */
#include "platform/database.h"

#include "platform/files.h"
#include "platform/text_order.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace wendra {

// ---------------------------------------------------------------------------------------------
// FieldValue

FieldValue FieldValue::Date(int year, int month, int day) {
    // Zero padding keeps the parts at fixed places, which AsDate relies on, and makes text order
    // equal date order: month 3 and day 5 of 2024 give 2024-03-05.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
    return FieldValue(std::string(buf));
}

namespace {

// Accepts a whole number with spaces around it and nothing else. On failure out is left as it was,
// so callers can go on to ParseDouble.
bool ParseInteger(std::string_view text, std::int64_t& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // Twenty characters hold the longest 64-bit value, -9223372036854775808; longer text is
    // refused.
    if (text.empty() || text.size() > 20) return false;
    std::string s(text);
    char* end = nullptr;
    // strtoll reports overflow through errno, which therefore has to be cleared first. The end
    // pointer then catches text such as 12a, where parsing stopped early.
    errno = 0;
    long long v = std::strtoll(s.c_str(), &end, 10);
    if (errno != 0 || end != s.c_str() + s.size()) return false;
    out = v;
    return true;
}

// The counterpart for fractions and exponents. An infinite or NaN result counts as failure, so
// 1e999 is refused rather than passed on.
bool ParseDouble(std::string_view text, double& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty() || text.size() > 64) return false;
    std::string s(text);
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// Fifteen significant digits survive the trip through a double, so 0.1 is written as 0.1 and not
// as 0.10000000000000001.
std::string FormatDouble(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

} // namespace

// The case numbers are positions in the variant: 1 integer, 2 double, 3 text, and the default is
// Null. What cannot be converted gives 0, so the result does not tell a real 0 from Null or
// unreadable text.
std::int64_t FieldValue::AsLong() const {
    switch (value_.index()) {
    case 1: return std::get<1>(value_);
    case 2: {
        double d = std::get<2>(value_);
        // The bound lies just inside the 64-bit limit of about 9.223e18, so llround cannot
        // overflow. Written as a negation, the test turns NaN away too.
        if (!(d > -9.2e18 && d < 9.2e18)) return 0;
        return std::llround(d);
    }
    case 3: {
        std::int64_t v = 0;
        // Whole-number parsing comes first because a double cannot hold all 64-bit values:
        // 9007199254740993 would come back as 9007199254740992. Text such as 2.5 falls through and
        // is rounded to 3.
        if (ParseInteger(std::get<3>(value_), v)) return v;
        double d = 0;
        if (ParseDouble(std::get<3>(value_), d) && d > -9.2e18 && d < 9.2e18) return std::llround(d);
        return 0;
    }
    default: return 0;
    }
}

double FieldValue::AsDouble() const {
    switch (value_.index()) {
    case 1: return static_cast<double>(std::get<1>(value_));
    case 2: return std::get<2>(value_);
    case 3: {
        double d = 0;
        return ParseDouble(std::get<3>(value_), d) ? d : 0.0;
    }
    default: return 0.0;
    }
}

bool FieldValue::AsBool() const {
    switch (value_.index()) {
    case 1: return std::get<1>(value_) != 0;
    case 2: return std::get<2>(value_) != 0.0;
    case 3: {
        const std::string& s = std::get<3>(value_);
        // OR with 0x20 folds an ASCII capital to its small letter, so True, TRUE and true match.
        // Other text is true if it is a number other than 0: -1 is, yes is not.
        if (s.size() == 4 && (s[0] == 'T' || s[0] == 't') && (s[1] | 0x20) == 'r' && (s[2] | 0x20) == 'u' &&
            (s[3] | 0x20) == 'e')
            return true;
        double v = 0;
        return ParseDouble(s, v) && v != 0.0;
    }
    default: return false;
    }
}

std::string FieldValue::AsText() const {
    switch (value_.index()) {
    case 1: return std::to_string(std::get<1>(value_));
    case 2: return FormatDouble(std::get<2>(value_));
    case 3: return std::get<3>(value_);
    default: return {};
    }
}

const std::string& FieldValue::Text() const {
    // The result is a reference, so a value that is not text needs a string that outlives the
    // call.
    static const std::string kEmpty;
    return IsText() ? std::get<3>(value_) : kEmpty;
}

std::optional<FieldValue::DateParts> FieldValue::AsDate() const {
    if (!IsText()) return std::nullopt;
    const std::string& s = std::get<3>(value_);
    // Only the first ten characters are read, so a time after the date is ignored. The size check
    // also keeps the fixed positions inside the string.
    if (s.size() < 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
    auto digits = [&s](std::size_t from, std::size_t count, int& out) {
        out = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            if (s[i] < '0' || s[i] > '9') return false;
            out = out * 10 + (s[i] - '0');
        }
        return true;
    };
    DateParts d;
    if (!digits(0, 4, d.Year) || !digits(5, 2, d.Month) || !digits(8, 2, d.Day)) return std::nullopt;
    if (d.Month < 1 || d.Month > 12 || d.Day < 1 || d.Day > 31) return std::nullopt;
    return d;
}

// ---------------------------------------------------------------------------------------------
// Names

bool IsPlainIdentifier(std::string_view name) {
    // ASCII letters, digits and underscore, not starting with a digit. Later code leans on this:
    // such a name holds no quote, so Quote need not escape, and no dot, so stored index names can
    // be split again.
    if (name.empty() || name.size() > 64) return false;
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    if (!letter(name[0])) return false;
    for (char c : name) {
        if (!letter(c) && !(c >= '0' && c <= '9')) return false;
    }
    return true;
}

namespace {

// Folds ASCII letters only, as SQLite does for names, so a table has one entry in Generations
// however callers spell it.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    return out;
}

bool SameName(std::string_view a, std::string_view b) {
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
std::string Quote(std::string_view name) { return "\"" + std::string(name) + "\""; }

// Being noreturn, it lets a caller end a branch or a function with it and return no value.
[[noreturn]] void Fail(int number, const std::string& file, const std::string& message) {
    throw WendraError(number, file, message);
}

void CheckName(std::string_view name, const std::string& file) {
    if (!IsPlainIdentifier(name)) Fail(kErrInvalidName, file, "'" + std::string(name) + "' isn't a valid name.");
}

// Index names are per table; SQLite's are per database, so the stored name carries the table.
std::string StoredIndexName(std::string_view table, std::string_view index, bool primary) {
    // For table Words and primary index Main this gives Words.Main.pk. ListIndexes takes the same
    // form apart, so the two have to change together.
    return std::string(table) + "." + std::string(index) + (primary ? ".pk" : "");
}

// ParseColumn reads these words back, and SQLite derives the column's affinity from them: INT
// inside the word means whole numbers, TEXT means text. DATE gets numeric affinity, which leaves
// 2024-05-01 as text because it is not a number.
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

bool IsTextType(FieldType type) { return type == FieldType::Text || type == FieldType::Memo || type == FieldType::Date; }

std::string ColumnSql(const FieldDef& f, bool notNull) {
    std::string sql = Quote(f.Name) + " " + DeclaredType(f.Type);
    // A size of 0 or less is written as 255. SQLite does not enforce the length; it is there for
    // ParseColumn to report.
    if (f.Type == FieldType::Text) sql += "(" + std::to_string(f.Size > 0 ? f.Size : 255) + ")";
    if (notNull) sql += " NOT NULL";
    // The collation sits on the column, so comparisons and indexes on it use the program's text
    // order without naming it.
    if (IsTextType(f.Type)) sql += std::string(" COLLATE ") + kIndexCollation;
    return sql;
}

// Reads back what DeclaredType wrote, then falls back to looser tests for other declarations. The
// exact prefixes must come first: SMALLINT and BYTEINT also contain INT and would otherwise turn
// into Long.
FieldDef ParseColumn(const std::string& name, const std::string& declared, bool notNull) {
    FieldDef f;
    f.Name = name;
    f.Required = notNull;
    f.Size = 0;
    std::string t;
    for (char c : declared) t += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
    auto starts = [&t](const char* p) { return t.rfind(p, 0) == 0; };
    if (starts("LONGTEXT")) {
        f.Type = FieldType::Memo;
    } else if (starts("TEXT")) {
        f.Type = FieldType::Text;
        f.Size = 255;
        auto open = t.find('(');
        // atoi stops at the closing bracket, so TEXT(40) gives 40.
        if (open != std::string::npos) f.Size = std::atoi(t.c_str() + open + 1);
    } else if (starts("BYTEINT")) {
        f.Type = FieldType::Byte;
    } else if (starts("SMALLINT")) {
        f.Type = FieldType::Integer;
    } else if (starts("LONGINT")) {
        f.Type = FieldType::Long;
    } else if (starts("DOUBLE")) {
        f.Type = FieldType::Double;
    } else if (starts("BOOLEAN")) {
        f.Type = FieldType::Boolean;
    } else if (starts("DATE")) {
        f.Type = FieldType::Date;
    } else if (t.find("INT") != std::string::npos) {
        f.Type = FieldType::Long;
    } else if (t.find("CHAR") != std::string::npos || t.find("TEXT") != std::string::npos) {
        f.Type = FieldType::Text;
        f.Size = 255;
    } else if (t.find("REAL") != std::string::npos || t.find("FLOA") != std::string::npos ||
               t.find("DOUB") != std::string::npos) {
        f.Type = FieldType::Double;
    } else {
        // An empty or unknown declaration becomes Memo, which has no length and takes values as
        // text.
        f.Type = FieldType::Memo;
    }
    return f;
}

// SQLite passes lengths and does not promise a terminating zero. Stored indexes are sorted by this
// comparison, so if its results changed, existing indexes would be out of order.
int CollationCompare(void*, int na, const void* a, int nb, const void* b) {
    return CompareIndexText(std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(na)),
                            std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(nb)));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Connection

namespace internal {

struct Connection;
void Unregister(Connection* c);
void ReleaseOthers(Connection* c);

// One SQLite handle with what the Database and its cursors share: cached statements, the held read
// transaction, the transaction depth and the change counters. They hold it through shared_ptr;
// once Db is null the object remains but refuses work.
struct Connection {
    sqlite3* Db = nullptr;
    // The name the caller gave, for messages; it can differ from the path that was resolved.
    std::string Path;
    bool ReadOnly = false;
    // The number of open savepoints made by BeginTrans; the innermost is named wendra_tx followed
    // by TxDepth - 1.
    int TxDepth = 0;
    // Between reads the connection keeps its read transaction (and so its shared lock and its
    // page cache) instead of taking and dropping the file lock for every statement, which
    // costs more than the seek itself. It gives the lock up before every change, when another
    // connection of this program changes the same file, and in ReleaseDatabaseLocks.
    bool ReadHeld = false;
    // Counts the read transactions begun: while one is held and its number stays, no other
    // connection can have changed the file.
    std::uint64_t ReadNumber = 0;
    // Device and inode identify the file itself, so connections that reached it by different
    // spellings or links still find each other in ReleaseOthers.
    dev_t Device = 0;
    ino_t Inode = 0;
    // Raised by BumpAll; a cursor that remembers another number reloads its fields and index in
    // Fresh.
    std::uint64_t SchemaGeneration = 0;
    // Keyed by the exact SQL text. The map owns the statements, which live until Close or
    // SchemaChanged.
    std::unordered_map<std::string, sqlite3_stmt*> Statements;
    // Per table (lower-case name): bumped by every change, so cursors know when what they
    // have read ahead may be stale.
    std::unordered_map<std::string, std::uint64_t> Generations;

    ~Connection() { Close(); }

    bool IsOpen() const { return Db != nullptr; }

    // May run twice, since the destructor calls it too. The connection leaves the registry before
    // its handle goes, and cached statements are finalized before closing. sqlite3_close_v2 lets a
    // statement outside the cache, such as the one in FillField, keep the handle until it is
    // finalized.
    void Close() {
        if (!Db) return;
        Unregister(this);
        ReadHeld = false;
        for (auto& [sql, stmt] : Statements) sqlite3_finalize(stmt);
        Statements.clear();
        // A transaction left open is rolled back by closing.
        sqlite3_close_v2(Db);
        Db = nullptr;
        TxDepth = 0;
        BumpAll();
    }

    // Treats what cursors have read as stale. The schema number rises too, because another
    // connection may have changed definitions as well as records.
    void BumpAll() {
        for (auto& [name, gen] : Generations) ++gen;
        ++SchemaGeneration;
    }

    // A cursor may keep this pointer: entries are not erased, and unordered_map does not move its
    // elements when it grows.
    std::uint64_t* Generation(const std::string& lowerTable) { return &Generations[lowerTable]; }

    void EnsureOpen() const {
        if (!Db) Fail(kErrDatabaseGeneral, Path, "The database " + Path + " is closed.");
    }

    // Turns a result code into a numbered WendraError. The message comes from the most recent call
    // on the handle, which need not be the one that produced rc.
    [[noreturn]] void Raise(int rc, const std::string& context) const {
        const char* msg = Db ? sqlite3_errmsg(Db) : sqlite3_errstr(rc);
        std::string text = context.empty() ? std::string(msg) : context + ": " + msg;
        int number = kErrDatabaseGeneral;
        // The low byte of an extended code is its primary code: SQLITE_CONSTRAINT_UNIQUE is 2067,
        // and 2067 & 0xff is 19, SQLITE_CONSTRAINT. Within that case the full code tells a Null
        // from a duplicate.
        switch (rc & 0xff) {
        case SQLITE_CONSTRAINT:
            if (rc == SQLITE_CONSTRAINT_NOTNULL) {
                number = kErrNullInIndex;
                text = "Index or primary key can't contain a Null value.";
            } else if (rc == SQLITE_CONSTRAINT_UNIQUE || rc == SQLITE_CONSTRAINT_PRIMARYKEY) {
                number = kErrDuplicateKey;
                text = "The changes were not successful because they would create duplicate values in the "
                       "index, primary key or relationship.";
            }
            break;
        case SQLITE_READONLY: number = kErrReadOnly; break;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: number = kErrDatabaseLocked; break;
        case SQLITE_FULL: number = kErrDiskFullDb; break;
        case SQLITE_IOERR: number = kErrDiskIoDb; break;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: number = kErrNotADatabase; break;
        case SQLITE_NOMEM: number = 7; break;
        default: break;
        }
        Fail(number, Path, text);
    }

    // A cached statement is shared by its text, so two uses of the same text must not overlap. Use
    // resets it afterwards; callers must not finalize it.
    sqlite3_stmt* Prepare(const std::string& sql) {
        EnsureOpen();
        auto it = Statements.find(sql);
        if (it != Statements.end()) return it->second;
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v3(Db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                                    nullptr);
        if (rc != SQLITE_OK) Raise(rc, "");
        Statements.emplace(sql, stmt);
        return stmt;
    }

    void BeginRead() {
        // Inside a transaction or savepoint there is nothing to do, and BEGIN would be an error.
        if (ReadHeld || TxDepth > 0 || !sqlite3_get_autocommit(Db)) return;
        // A plain BEGIN takes no lock until the first read. Its failure is ignored: the statement
        // that follows then reads in a transaction of its own.
        if (sqlite3_exec(Db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK) {
            ReadHeld = true;
            ++ReadNumber;
        }
    }

    // Ends a held read transaction; `changedElsewhere` when another connection is about to
    // change the file, so that what cursors have read ahead is read again.
    void EndRead(bool changedElsewhere) {
        if (!ReadHeld) return;
        ReadHeld = false;
        // After some errors SQLite ends the transaction itself, and COMMIT would then fail for
        // want of one.
        if (!sqlite3_get_autocommit(Db)) sqlite3_exec(Db, "COMMIT", nullptr, nullptr, nullptr);
        if (changedElsewhere) BumpAll();
    }

    // Before a change: no read lock of this program may stand in the way of the write lock.
    void BeginWrite() {
        // Otherwise the change would become part of the held transaction and stay uncommitted. The
        // generations stay as they are, because whoever makes the change raises the one concerned.
        EndRead(false);
        ReleaseOthers(this);
    }

    // Runs a statement without results (definitions, transactions).
    void Exec(const std::string& sql) {
        EnsureOpen();
        char* err = nullptr;
        int rc = sqlite3_exec(Db, sql.c_str(), nullptr, nullptr, &err);
        sqlite3_free(err);
        if (rc != SQLITE_OK) Raise(sqlite3_extended_errcode(Db), "");
    }

    // Drops cached statements, which a change of definitions would make SQLite re-prepare.
    void SchemaChanged() {
        // No cached statement may be in use when this is called, since they are all finalized
        // here.
        for (auto& [sql, stmt] : Statements) sqlite3_finalize(stmt);
        Statements.clear();
        BumpAll();
    }
};

namespace {
// The open connections of this program, so that a change on one can make the others give up
// their read locks on the same file first. The program has one thread; the mutex only keeps
// the list sound should a second one ever open databases.
std::mutex gRegistryMutex;
// Plain pointers that own nothing; Close takes a connection out before it dies.
std::vector<Connection*> gRegistry;
} // namespace

// Called once opening has succeeded, so a connection that failed to open is not listed.
void Register(Connection* c, const std::string& realPath) {
    struct stat st{};
    if (::stat(realPath.c_str(), &st) == 0) {
        c->Device = st.st_dev;
        c->Inode = st.st_ino;
    }
    std::lock_guard lock(gRegistryMutex);
    gRegistry.push_back(c);
}

// Harmless for a connection that was not registered, as when opening fails after the handle was
// made. The mutex is not recursive, so code that holds it must not close a connection.
void Unregister(Connection* c) {
    std::lock_guard lock(gRegistryMutex);
    gRegistry.erase(std::remove(gRegistry.begin(), gRegistry.end(), c), gRegistry.end());
}

// Ends the held reads of the other connections on the same file and marks what their cursors have
// buffered as stale. EndRead must not touch the registry, because the mutex is held while it runs.
void ReleaseOthers(Connection* c) {
    std::lock_guard lock(gRegistryMutex);
    for (Connection* other : gRegistry) {
        if (other != c && other->Device == c->Device && other->Inode == c->Inode) other->EndRead(true);
    }
}

} // namespace internal

// Once the locks are gone other programs can change the files, hence true: a connection that gives
// up a read here treats its buffers as stale.
void ReleaseDatabaseLocks() {
    std::lock_guard lock(internal::gRegistryMutex);
    for (internal::Connection* c : internal::gRegistry) c->EndRead(true);
}

namespace {

using internal::Connection;

// A prepared statement in use: reset and unbound again when the scope ends.
class Use {
public:
    // Prepares first, because the compiled statement is what tells whether it writes. A reading
    // statement joins or starts the held read transaction; a writing one first clears read locks
    // out of its way.
    Use(Connection& c, const std::string& sql) : conn_(c), stmt_(c.Prepare(sql)) {
        if (sqlite3_stmt_readonly(stmt_)) {
            c.BeginRead();
        } else {
            c.BeginWrite();
        }
    }
    // A statement that is not reset stays active and can hold its lock, and its old parameters
    // would still be bound at the next use of the same text.
    ~Use() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    sqlite3_stmt* operator*() const { return stmt_; }

    // Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the text, so the value may be
    // gone before Step runs.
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
    void BindText(int i, std::string_view s) {
        int rc = sqlite3_bind_text(stmt_, i, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        if (rc != SQLITE_OK) conn_.Raise(rc, "");
    }
    // SQLITE_ROW -> true, SQLITE_DONE -> false, anything else throws.
    bool Step() {
        int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        // The extended code is what lets Raise separate a duplicate key from a Null.
        conn_.Raise(sqlite3_extended_errcode(conn_.Db), "");
    }
    std::string Text(int col) const {
        // The text call comes before the byte count: it may convert the value, and the count then
        // refers to the converted text. Using the count also keeps zero bytes inside the text.
        const unsigned char* p = sqlite3_column_text(stmt_, col);
        int n = sqlite3_column_bytes(stmt_, col);
        return p ? std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(n)) : std::string();
    }
    // Goes by what is stored in this row and not by the declared type, since SQLite lets the two
    // differ. A blob is returned as text.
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

// A name read from the file, quoted for a statement whatever characters it holds.
std::string QuoteStored(std::string_view name) {
    // A quote inside the name is doubled, so a"b becomes "a""b".
    std::string out = "\"";
    for (char ch : name) {
        out += ch;
        if (ch == '"') out += '"';
    }
    return out + "\"";
}

// Runs a PRAGMA that reports on the schema and hands each row to `row`. Such statements are
// cheap to prepare (far cheaper than a SELECT over the table-valued pragma functions, which
// prepare the PRAGMA again inside), and their rows are fixed when they are prepared, so they
// are not kept.
template <class Row> void EachPragmaRow(Connection& c, const std::string& sql, Row&& row) {
    // The callback runs while the statement is still open, so it must copy what it wants to keep
    // from the columns.
    c.EnsureOpen();
    c.BeginRead();
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(c.Db, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) row(stmt);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    // Asked for before sqlite3_finalize, which can replace the error state of the handle.
    if (rc != SQLITE_OK) rc = sqlite3_extended_errcode(c.Db);
    sqlite3_finalize(stmt);
    if (rc != SQLITE_OK) c.Raise(rc, "");
}

std::string ColumnText(sqlite3_stmt* stmt, int col) {
    const unsigned char* p = sqlite3_column_text(stmt, col);
    int n = sqlite3_column_bytes(stmt, col);
    return p ? std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(n)) : std::string();
}

// The engine's own tables ("sqlite_schema" ...), which are no tables of the database.
bool IsEngineTable(std::string_view name) { return SameName(name.substr(0, std::min<std::size_t>(name.size(), 7)), "sqlite_"); }

// The stored name of a table, or "" when the database has none of that name. `name` is a
// plain identifier.
std::string StoredTableName(Connection& c, std::string_view name) {
    // table_list gives the name in column 1 and the kind in column 2. Views and virtual tables are
    // of another kind and so count as absent.
    std::string stored;
    EachPragmaRow(c, "PRAGMA main.table_list(" + Quote(name) + ")", [&](sqlite3_stmt* row) {
        std::string found = ColumnText(row, 1);
        if (ColumnText(row, 2) == "table" && !IsEngineTable(found)) stored = std::move(found);
    });
    return stored;
}

// True when the database has a table of that name (ignoring case). `name` is a plain
// identifier. The schema the engine has already read answers without a statement; a table it
// does not know is looked for by a statement, which reads the schema again when another
// connection has changed it.
bool TableExists(Connection& c, std::string_view name) {
    c.EnsureOpen();
    if (IsEngineTable(name)) return false;
    const std::string table(name);
    // With no column named, the call answers for the table as a whole.
    if (sqlite3_table_column_metadata(c.Db, "main", table.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr) == SQLITE_OK)
        return true;
    return !StoredTableName(c, name).empty();
}

// Turns the caller's spelling into the stored one or throws. A name that is not a plain identifier
// gets the same error as a missing table and does not reach SQL.
std::string RequireTable(Connection& c, std::string_view name) {
    if (!IsPlainIdentifier(name)) Fail(kErrTableNotFound, c.Path, "Cannot find the table '" + std::string(name) + "'.");
    std::string stored = StoredTableName(c, name);
    if (stored.empty()) Fail(kErrTableNotFound, c.Path, "Cannot find the table '" + std::string(name) + "'.");
    return stored;
}

// Fields come in column order, so their positions serve as field indexes. A missing table yields
// an empty list and not an error, which OpenTable counts on.
std::vector<FieldDef> LoadFields(Connection& c, const std::string& table) {
    std::vector<FieldDef> fields;
    EachPragmaRow(c, "PRAGMA main.table_info(" + QuoteStored(table) + ")", [&](sqlite3_stmt* row) {
        fields.push_back(ParseColumn(ColumnText(row, 1), ColumnText(row, 2), sqlite3_column_int(row, 3) != 0));
    });
    return fields;
}

// An index as the program sees it, with the full name SQLite knows it by, which index_info needs.
struct StoredIndex {
    IndexDef Def;
    std::string SqlName;
};

// The indexes of a table that this program made ("Table.Index", "Table.Index.pk" for the
// primary key), by name, without their fields.
std::vector<StoredIndex> ListIndexes(Connection& c, const std::string& table) {
    std::vector<std::pair<std::string, bool>> listed;
    EachPragmaRow(c, "PRAGMA main.index_list(" + QuoteStored(table) + ")", [&](sqlite3_stmt* row) {
        listed.emplace_back(ColumnText(row, 1), sqlite3_column_int(row, 2) != 0);
    });
    std::vector<StoredIndex> out;
    const std::string prefix = table + ".";
    for (auto& [sqlName, unique] : listed) {
        // Indexes without the table's prefix, such as those SQLite makes for itself, are left out,
        // and so is a name with nothing after the prefix.
        if (sqlName.size() <= prefix.size() || !SameName(sqlName.substr(0, prefix.size()), prefix)) continue;
        StoredIndex si;
        si.SqlName = sqlName;
        std::string rest = sqlName.substr(prefix.size());
        // For table Words, Words.Main.pk leaves Main.pk, which becomes the primary index Main,
        // while Words.Main leaves Main. More than three characters are needed so that a name
        // remains.
        if (rest.size() > 3 && rest.compare(rest.size() - 3, 3, ".pk") == 0) {
            si.Def.Primary = true;
            rest.resize(rest.size() - 3);
        }
        si.Def.Name = rest;
        si.Def.Unique = unique;
        out.push_back(std::move(si));
    }
    std::sort(out.begin(), out.end(), [](const StoredIndex& a, const StoredIndex& b) { return a.Def.Name < b.Def.Name; });
    return out;
}

void LoadIndexFields(Connection& c, StoredIndex& index) {
    // Cleared first, so that loading twice does not double the fields. index_info returns the
    // columns in key order, with the name in column 2.
    index.Def.Fields.clear();
    EachPragmaRow(c, "PRAGMA main.index_info(" + QuoteStored(index.SqlName) + ")",
                  [&](sqlite3_stmt* row) { index.Def.Fields.push_back(ColumnText(row, 2)); });
}

std::vector<StoredIndex> LoadIndexes(Connection& c, const std::string& table) {
    std::vector<StoredIndex> out = ListIndexes(c, table);
    for (auto& si : out) LoadIndexFields(c, si);
    return out;
}

// The primary key is an ordinary unique index with a marked name, and rowid stays the record
// number. A unique index admits several Nulls; keeping them out is the work of NOT NULL in
// CreateTable and of the check in AppendIndex.
std::string IndexSql(const std::string& table, const IndexDef& index) {
    std::string sql = (index.Primary || index.Unique) ? "CREATE UNIQUE INDEX " : "CREATE INDEX ";
    sql += Quote(StoredIndexName(table, index.Name, index.Primary)) + " ON " + Quote(table) + " (";
    for (std::size_t i = 0; i < index.Fields.size(); ++i) {
        if (i) sql += ", ";
        sql += Quote(index.Fields[i]);
    }
    return sql + ")";
}

// A definition change runs in a savepoint of its own, so it is made wholly or not at all.
template <class F>
void Atomically(Connection& c, F&& change) {
    // Gives up the held read first, or the savepoint would open inside it. Outside a transaction
    // the savepoint starts one and its release commits; inside one it merely nests.
    c.BeginWrite();
    c.Exec("SAVEPOINT wendra_def");
    try {
        change();
        // Inside the try because this release may be the commit, and a commit can fail.
        c.Exec("RELEASE wendra_def");
    } catch (...) {
        // Errors while undoing are dropped, so that the caller sees the one that caused it.
        try {
            c.Exec("ROLLBACK TO wendra_def");
            c.Exec("RELEASE wendra_def");
        } catch (...) {
        }
        // Needed after a failure too, since statements may have been prepared against the
        // definition that was undone.
        c.SchemaChanged();
        throw;
    }
    c.SchemaChanged();
}

// The signature stands 4 bytes into the file and has 15 characters, so 19 bytes must have been
// read before it can be compared.
bool HasJetSignature(const unsigned char* head, std::size_t n) {
    static const char* kSignatures[] = {"Standard Jet DB", "Standard ACE DB"};
    for (const char* sig : kSignatures) {
        std::size_t len = std::strlen(sig);
        if (n >= 4 + len && std::memcmp(head + 4, sig, len) == 0) return true;
    }
    return false;
}

// Reads up to `n` bytes of the start of a file; returns how many were read (-1 when unreadable).
long ReadHead(const std::string& path, unsigned char* buf, std::size_t n) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    std::size_t got = 0;
    // pread may return less than asked or be interrupted, so it is repeated until the buffer is
    // full or the file ends. A read error after opening also ends the loop and gives the bytes so
    // far.
    while (got < n) {
        ssize_t r = ::pread(fd, buf + got, n - got, static_cast<off_t>(got));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        got += static_cast<std::size_t>(r);
    }
    ::close(fd);
    return static_cast<long>(got);
}

// Runs one statement to its end; the extended result code.
int RunOnce(sqlite3* db, const char* sql) {
    // Rows are stepped over and not returned. The extended code is asked for explicitly, so this
    // also works on a handle without extended result codes switched on.
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    if (rc != SQLITE_OK) rc = sqlite3_extended_errcode(db);
    sqlite3_finalize(stmt);
    return rc;
}

// Reads the schema; the extended result code. Reading the header first starts the read of a
// pending transaction, so that the schema is then read under the same lock, by setting the
// page cache's size (a setting that needs the schema): pages found once are kept in a larger
// cache than the default.
int ProbeSchema(sqlite3* db) {
    int rc = RunOnce(db, "PRAGMA schema_version");
    // A negative cache size counts in KiB, so -16384 is 16 MiB.
    return rc != SQLITE_OK ? rc : RunOnce(db, "PRAGMA cache_size = -16384");
}

// The engine's memory settings, made once before its first use. Page buffers are allocated
// one by one as pages are read, instead of a first block of twenty per connection that is
// written through (a fresh process pays a page fault for every 4 KB of it). Pages are read
// through a memory map: lookups touch the same index pages again and again. The engine keeps
// no count of its memory, which would take a lock at every allocation.
void ConfigureEngine() {
    static std::once_flag once;
    // SQLite accepts these settings only before it is initialized, so this has to run before a
    // handle is opened; OpenConnection sees to that.
    std::call_once(once, [] {
        // 256 MiB, given below both as the default and as the upper limit.
        constexpr sqlite3_int64 kMapSize = 268435456;
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
        sqlite3_config(SQLITE_CONFIG_MMAP_SIZE, kMapSize, kMapSize);
        sqlite3_initialize();
    });
}

std::shared_ptr<Connection> OpenConnection(const std::string& path, const std::string& shownName, int flags,
                                           const DatabaseOptions& options) {
    ConfigureEngine();
    auto conn = std::make_shared<Connection>();
    conn->Path = shownName;
    conn->ReadOnly = options.ReadOnly;
    sqlite3* db = nullptr;
    // SQLITE_OPEN_NOMUTEX leaves out the lock per connection, so two threads must not use one
    // connection at the same time.
    int rc = sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX,
                             options.Vfs.empty() ? nullptr : options.Vfs.c_str());
    // Stored before rc is checked: SQLite usually returns a handle even when opening fails, and
    // the destructor of Connection then closes it.
    conn->Db = db;
    if (rc != SQLITE_OK) {
        if (!db) Fail(7, shownName, "Out of memory opening " + shownName);
        conn->Raise(rc, "Cannot open the database " + shownName);
    }
    sqlite3_extended_result_codes(db, 1);
    // A lock held elsewhere is waited for up to 2000 ms before SQLITE_BUSY is reported.
    sqlite3_busy_timeout(db, 2000);
    // Collations belong to a handle, not to the file. Without this one, statements that sort or
    // compare text columns would fail.
    rc = sqlite3_create_collation_v2(db, kIndexCollation, SQLITE_UTF8, nullptr, CollationCompare, nullptr);
    if (rc != SQLITE_OK) conn->Raise(rc, "");
    // Set before the first read, so that the lock taken then is kept.
    if (options.Exclusive) conn->Exec("PRAGMA locking_mode = EXCLUSIVE");
    // Reading the schema proves the file is a database of this engine. It is read inside the
    // read transaction that the connection then keeps, so that opening takes the file lock
    // once.
    conn->BeginRead();
    int probe = ProbeSchema(db);
    if (probe == SQLITE_READONLY_ROLLBACK) {
        // A change that was interrupted left its journal behind, and a read-only connection
        // cannot undo it: let a writable one do so first.
        conn->EndRead(false);
        // Opening alone is not enough: reading the schema is what makes SQLite roll the journal
        // back. A failure here is left for the second probe to report.
        sqlite3* fix = nullptr;
        if (sqlite3_open_v2(path.c_str(), &fix, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                            options.Vfs.empty() ? nullptr : options.Vfs.c_str()) == SQLITE_OK)
            ProbeSchema(fix);
        sqlite3_close_v2(fix);
        conn->BeginRead();
        probe = ProbeSchema(db);
    }
    if ((probe & 0xff) == SQLITE_NOTADB || (probe & 0xff) == SQLITE_CORRUPT)
        Fail(kErrNotADatabase, shownName, "The file " + shownName + " is not a database that this program recognizes.");
    if (probe != SQLITE_OK) conn->Raise(probe, "Cannot open the database " + shownName);
    internal::Register(conn.get(), path);
    return conn;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Database

Database::Database() = default;
// Leaves the connection open while a Table still holds it; Close ends it at once.
Database::~Database() = default;
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
// The connection is shared: tables opened from this object hold it as well, and UpdateAll wraps it
// in a second Database.
Database::Database(std::shared_ptr<internal::Connection> connection) : conn_(std::move(connection)) {}

bool Database::IsJetFile(const std::string& path) {
    unsigned char head[32];
    long n = ReadHead(ResolvePath(path), head, sizeof head);
    // ReadHead gives -1 when the file cannot be opened and 0 when it is empty; both answer false.
    return n > 0 && HasJetSignature(head, static_cast<std::size_t>(n));
}

// Returns false when there is no such file and throws when it cannot be deleted.
bool Database::Remove(const std::string& path) {
    auto found = FindCaseInsensitive(path);
    if (!found) return false;
    if (std::remove(found->c_str()) != 0) Fail(kErrPermissionDenied, path, "Permission denied: " + path);
    // SQLite could take a journal left behind for the unfinished change of a later database with
    // the same name.
    std::remove((*found + "-journal").c_str());
    ForgetDirectoryListing(*found);
    return true;
}

Database Database::Open(const std::string& path, bool exclusive, bool readOnly) {
    DatabaseOptions options;
    options.Exclusive = exclusive;
    options.ReadOnly = readOnly;
    return Open(path, options);
}

// Looks at the first bytes of the file before SQLite does, so that an old Jet database gets a
// message of its own.
Database Database::Open(const std::string& path, const DatabaseOptions& options) {
    EntryKind kind;
    auto found = FindCaseInsensitive(path, &kind);
    if (!found || kind != EntryKind::File) Fail(kErrMissingDatabase, path, "Could not find file '" + path + "'.");
    const std::string& real = *found;
    unsigned char head[32];
    long n = ReadHead(real, head, sizeof head);
    if (n < 0) Fail(kErrDatabaseLocked, path, "The file " + path + " could not be opened.");
    if (HasJetSignature(head, static_cast<std::size_t>(n)))
        Fail(kErrNotADatabase, path,
             "The file " + path +
                 " is an old Jet database, which this program cannot read. Replace it with the database of "
                 "this installation.");
    static const char kSqliteMagic[] = "SQLite format 3";
    // The magic is 15 characters and the terminating zero, hence 16. An empty file passes, since
    // SQLite treats it as an empty database.
    if (n > 0 && (n < 16 || std::memcmp(head, kSqliteMagic, 16) != 0))
        Fail(kErrNotADatabase, path, "The file " + path + " is not a database that this program recognizes.");
    // Neither choice includes SQLITE_OPEN_CREATE, so a file that vanished since the check is not
    // made anew.
    int flags = options.ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    return Database(OpenConnection(real, path, flags, options));
}

Database Database::Create(const std::string& path, std::string_view, const DatabaseOptions& options) {
    if (FindCaseInsensitive(path)) Fail(kErrDatabaseExists, path, "Database '" + path + "' already exists.");
    DatabaseOptions writable = options;
    // A new file has to be written, whatever the caller's options say.
    writable.ReadOnly = false;
    auto conn = OpenConnection(path, path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, writable);
    ForgetDirectoryListing(path);
    // Writes the file header at once, so an empty database is a real file.
    conn->Exec("PRAGMA application_id = 1464095282");
    return Database(std::move(conn));
}

bool Database::IsOpen() const { return conn_ && conn_->IsOpen(); }

// Closes the connection for all who share it. Tables still open remain valid objects, but
// operations that reach the connection throw through Live.
void Database::Close() {
    if (conn_) conn_->Close();
    conn_.reset();
}

const std::string& Database::Path() const {
    static const std::string kNone;
    return conn_ ? conn_->Path : kNone;
}

bool Database::ReadOnly() const { return conn_ && conn_->ReadOnly; }

namespace {
// The gate for operations that need the database: a default-made, moved-from or closed one gives
// an error here rather than a null access further on.
Connection& Live(const std::shared_ptr<Connection>& c) {
    if (!c || !c->IsOpen()) Fail(kErrDatabaseGeneral, c ? c->Path : std::string(), "The database is not open.");
    return *c;
}

void RequireWritable(Connection& c) {
    if (c.ReadOnly) Fail(kErrReadOnly, c.Path, "Cannot update. Database or object is read-only.");
}
} // namespace

bool Database::HasTable(std::string_view name) const {
    Connection& c = Live(conn_);
    // The identifier check comes first because StoredTableName puts the name into SQL.
    return IsPlainIdentifier(name) && !StoredTableName(c, name).empty();
}

std::vector<std::string> Database::TableNames() const {
    Connection& c = Live(conn_);
    std::vector<std::string> names;
    // In LIKE a bare underscore matches any character. Escaped with ! it stands for itself, so a
    // table named sqliteX is still listed.
    Use q(c, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' ESCAPE '!' ORDER BY name");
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

namespace {

// Throws for a bad name, for an index without fields and for a field the table lacks. IndexSql
// relies on this, since it quotes field names without looking at them.
void CheckIndexDef(const Connection& c, const IndexDef& index, const std::vector<FieldDef>& fields) {
    CheckName(index.Name, c.Path);
    if (index.Fields.empty()) Fail(kErrInvalidName, c.Path, "The index '" + index.Name + "' has no fields.");
    for (const auto& f : index.Fields) {
        bool found = std::any_of(fields.begin(), fields.end(), [&](const FieldDef& d) { return SameName(d.Name, f); });
        if (!found) Fail(kErrMissingField, c.Path, "Item '" + f + "' not found in this collection.");
    }
}

} // namespace

// Names, duplicates and index fields are checked before anything is written; then the table and
// its indexes are made in one step.
void Database::CreateTable(std::string_view name, const std::vector<FieldDef>& fields,
                           const std::vector<IndexDef>& indexes) {
    Connection& c = Live(conn_);
    RequireWritable(c);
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
    if (!StoredTableName(c, name).empty()) Fail(kErrTableExists, c.Path, "Table '" + std::string(name) + "' already exists.");
    std::string table(name);
    std::string sql = "CREATE TABLE " + Quote(table) + " (";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // A field of the primary key becomes NOT NULL even if it is not marked required, because
        // the unique index alone would accept Nulls.
        bool inPrimary = std::any_of(indexes.begin(), indexes.end(), [&](const IndexDef& x) {
            return x.Primary && std::any_of(x.Fields.begin(), x.Fields.end(),
                                            [&](const std::string& f) { return SameName(f, fields[i].Name); });
        });
        if (i) sql += ", ";
        sql += ColumnSql(fields[i], fields[i].Required || inPrimary);
    }
    sql += ")";
    // If one index cannot be made, the table goes as well.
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
        if (SameName(si.Def.Name, index.Name)) Fail(kErrIndexExists, c.Path, "Index '" + index.Name + "' already exists.");
    }
    // The columns exist already and are not altered here, so the stored records are checked
    // instead. The query ends with each turn of the loop, before Atomically finalizes the cached
    // statements.
    if (index.Primary) {
        for (const auto& f : index.Fields) {
            Use q(c, "SELECT 1 FROM " + Quote(stored) + " WHERE " + Quote(f) + " IS NULL LIMIT 1");
            if (q.Step()) Fail(kErrNullInIndex, c.Path, "Index or primary key can't contain a Null value.");
        }
    }
    // Building a unique index over duplicate values fails, and Raise reports that as
    // kErrDuplicateKey.
    Atomically(c, [&] { c.Exec(IndexSql(stored, index)); });
}

void Database::DeleteTable(std::string_view name) {
    Connection& c = Live(conn_);
    RequireWritable(c);
    std::string stored = RequireTable(c, name);
    // Dropping a table takes its indexes with it.
    Atomically(c, [&] { c.Exec("DROP TABLE " + Quote(stored)); });
}

int Database::TransactionDepth() const { return conn_ ? conn_->TxDepth : 0; }

void Database::BeginTrans() {
    Connection& c = Live(conn_);
    // Nested calls give the savepoints wendra_tx0, wendra_tx1 and so on. The depth rises after the
    // savepoint exists, so a failure leaves the two in step.
    c.BeginWrite();
    c.Exec("SAVEPOINT wendra_tx" + std::to_string(c.TxDepth));
    ++c.TxDepth;
}

void Database::CommitTrans() {
    Connection& c = Live(conn_);
    if (c.TxDepth == 0) Fail(kErrTransaction, c.Path, "You tried to commit or roll back without first beginning a transaction.");
    try {
        // The outermost release is the one that writes to the file. Another connection may have
        // begun a read since BeginTrans, and its lock would block the commit.
        if (c.TxDepth == 1) ReleaseOthers(&c);
        c.Exec("RELEASE wendra_tx" + std::to_string(c.TxDepth - 1));
    } catch (...) {
        // A commit that fails writes nothing: undo the whole transaction.
        if (!sqlite3_get_autocommit(c.Db)) {
            sqlite3_exec(c.Db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        // No level is left, whichever one the failing commit was for.
        c.TxDepth = 0;
        c.BumpAll();
        throw;
    }
    --c.TxDepth;
}

// Undoes the innermost level; an outer transaction goes on.
void Database::Rollback() {
    Connection& c = Live(conn_);
    if (c.TxDepth == 0) Fail(kErrTransaction, c.Path, "You tried to commit or roll back without first beginning a transaction.");
    if (sqlite3_get_autocommit(c.Db)) {
        // The engine has already ended the transaction (after an I/O error).
        c.TxDepth = 0;
    } else {
        std::string name = "wendra_tx" + std::to_string(c.TxDepth - 1);
        // ROLLBACK TO undoes the changes but leaves the savepoint open, so it has to be released
        // as well.
        c.Exec("ROLLBACK TO " + name);
        c.Exec("RELEASE " + name);
        --c.TxDepth;
    }
    // Cursors may have buffered values that have just been undone.
    c.BumpAll();
}

// ---------------------------------------------------------------------------------------------
// Table cursor

namespace internal {

// Values[i] belongs to Fields[i] of the cursor that read the row.
struct Row {
    std::int64_t RowId = 0;
    std::vector<FieldValue> Values;
};

// The state behind a Table: the definition, the chosen order, the current record with its
// neighbours, and an edit in progress. Fresh checks the definition against SchemaGeneration,
// Refresh checks the current record against *Gen, and BuffersValid does so for the neighbours.
struct TableCursor {
    std::shared_ptr<Connection> Conn;
    std::string Name;       // as asked for when opening
    std::string StoredName; // as the database has it, read when first asked for
    std::string LowerName;
    bool ReadOnly = false;
    std::vector<FieldDef> Fields;
    std::unordered_map<std::string, int> FieldByName; // lower-case name -> index
    std::uint64_t SchemaGen = 0;
    // Points into the connection's Generations, which Conn keeps alive.
    std::uint64_t* Gen = nullptr;

    std::string IndexName;
    // Positions in Fields of the index columns, in key order. Empty means record-number order, in
    // which Seek is refused.
    std::vector<int> KeyCols;
    std::string SelectSql; // SELECT rowid, "a", "b" FROM "T"
    std::string OrderAsc, OrderDesc;
    std::unordered_map<std::uint64_t, std::string> SqlCache; // statement texts of this order

    // Deleted means that the record is gone but Current still has its key, so that a step can go
    // on from there.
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
    // The table's generation when Current was read; a difference makes Refresh read it again.
    std::uint64_t CurrentGen = 0;
    std::deque<Row> Ahead;  // the next records in index order, nearest first
    std::deque<Row> Behind; // the previous records, nearest first
    // The generation for which Ahead and Behind hold.
    std::uint64_t BufferGen = 0;
    // Counts the reads since the last seek or jump; NextLimit turns it into a batch size.
    int Streak = 0;

    enum class Mode { None, Edit, AddNew };
    Mode Editing = Mode::None;
    // The whole record being edited, with set values already converted for their fields. Changed
    // marks the ones that Update writes.
    std::vector<FieldValue> EditValues;
    std::vector<bool> Changed;

    Connection& C() const { return Live(Conn); }

    void LoadSchema() {
        Connection& c = C();
        Fields = LoadFields(c, Name);
        FieldByName.clear();
        for (std::size_t i = 0; i < Fields.size(); ++i) FieldByName.emplace(Lower(Fields[i].Name), static_cast<int>(i));
        // The columns must follow the order of Fields, because ReadRow assigns them by position.
        SelectSql = "SELECT rowid";
        for (const auto& f : Fields) SelectSql += ", " + Quote(f.Name);
        SelectSql += " FROM " + Quote(Name);
        SchemaGen = c.SchemaGeneration;
        Gen = c.Generation(LowerName);
        // Column positions may have shifted, so the index is looked up again by name. If it no
        // longer exists the error is swallowed and the cursor falls back to record-number order.
        std::string index = IndexName;
        KeyCols.clear();
        IndexName.clear();
        if (!index.empty()) {
            try {
                ApplyIndex(index);
            } catch (const WendraError&) {
            }
        }
        if (KeyCols.empty()) SetOrder();
        Ahead.clear();
        Behind.clear();
        // On a reload BumpAll has already raised the generation above 0, so 0 marks the current
        // record as stale.
        CurrentGen = 0;
    }

    // Reloads the definition after a change of definitions on this connection.
    void Fresh() {
        Connection& c = C();
        if (SchemaGen != c.SchemaGeneration) {
            std::size_t before = Fields.size();
            LoadSchema();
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

    void SetOrder() {
        // The cached texts contain the old order and column list, so they go when either changes.
        SqlCache.clear();
        OrderAsc.clear();
        OrderDesc.clear();
        for (int col : KeyCols) {
            OrderAsc += Quote(Fields[col].Name) + " ASC, ";
            OrderDesc += Quote(Fields[col].Name) + " DESC, ";
        }
        // rowid as the last column makes the order total. Among records with equal keys a step can
        // then tell which ones follow the current one, and none is skipped or met twice.
        OrderAsc += "rowid ASC";
        OrderDesc += "rowid DESC";
    }

    void ApplyIndex(std::string_view name) {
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
            // Built aside first: FieldOf can throw, and the old order must then still be whole.
            std::vector<int> cols;
            for (const auto& f : si.Def.Fields) cols.push_back(FieldOf(f));
            KeyCols = std::move(cols);
            IndexName = si.Def.Name;
            SetOrder();
            return;
        }
        Fail(kErrIndexNotFound, c.Path, "'" + std::string(name) + "' isn't an index in this table.");
    }

    int FindField(std::string_view name) const {
        auto it = FieldByName.find(Lower(name));
        return it == FieldByName.end() ? -1 : it->second;
    }

    int FieldOf(std::string_view name) const {
        int i = FindField(name);
        if (i < 0) Fail(kErrMissingField, Conn ? Conn->Path : std::string(), "Item '" + std::string(name) + "' not found in this collection.");
        return i;
    }

    void CheckFieldIndex(int i) const {
        if (i < 0 || i >= static_cast<int>(Fields.size()))
            Fail(kErrMissingField, Conn->Path, "Item " + std::to_string(i) + " not found in this collection.");
    }

    bool BuffersValid() const { return BufferGen == *Gen; }
    void DropBuffers() {
        Ahead.clear();
        Behind.clear();
    }

    // How many records to read at once: one after a seek (most seeks read just the record
    // found), doubling while the cursor keeps moving on.
    int NextLimit() {
        // A seek reads 1 record, and the queries of the steps after it read 2, 4, 8 and so on up
        // to 512, which is 1 << 9.
        int n = 1 << std::min(Streak, 9);
        ++Streak;
        return n;
    }

    Row ReadRow(Use& q) const {
        Row r;
        // Column 0 is rowid, so field i is in column i + 1.
        r.RowId = sqlite3_column_int64(*q, 0);
        r.Values.reserve(Fields.size());
        for (std::size_t i = 0; i < Fields.size(); ++i) r.Values.push_back(q.Value(static_cast<int>(i) + 1));
        return r;
    }

    // Runs SELECT ... WHERE where ORDER BY (asc or desc) LIMIT limit, appending the rows.
    // Runs SELECT ... WHERE where ORDER BY (asc or desc) LIMIT limit, appending the rows. The
    // statement text is built once per shape (`shape`) and order; `where` builds the condition.
    template <class Where>
    void Query(std::uint64_t shape, Where&& where, const std::vector<FieldValue>& params, bool desc, int limit,
               std::vector<Row>& out) {
        Connection& c = C();
        // The shape must fix the condition's text completely, values aside, since a text found in
        // the cache is used without calling where. The lowest bit keeps the two directions apart.
        std::uint64_t code = (shape << 1) | (desc ? 1u : 0u);
        auto it = SqlCache.find(code);
        if (it == SqlCache.end()) {
            std::string cond = where();
            std::string sql = SelectSql;
            if (!cond.empty()) sql += " WHERE " + cond;
            // The limit is a parameter too, numbered after the values, so one text serves all
            // batch sizes.
            sql += " ORDER BY " + (desc ? OrderDesc : OrderAsc) + " LIMIT ?" + std::to_string(params.size() + 1);
            it = SqlCache.emplace(code, std::move(sql)).first;
        }
        Use q(c, it->second);
        for (std::size_t i = 0; i < params.size(); ++i) q.Bind(static_cast<int>(i) + 1, params[i]);
        sqlite3_bind_int(*q, static_cast<int>(params.size()) + 1, limit);
        while (q.Step()) out.push_back(ReadRow(q));
    }

    void QueryAll(bool desc, int limit, std::vector<Row>& out) {
        Query(0, [] { return std::string(); }, {}, desc, limit, out);
    }

    // The shape of a comparison: its kind, direction, number of values and which are Null.
    static std::uint64_t Shape(int kind, bool greater, bool inclusive, const std::vector<FieldValue>& vals) {
        // Nulls are part of the shape because they are written into the condition as IS NULL
        // instead of being bound.
        std::uint64_t nulls = 0;
        for (std::size_t i = 0; i < vals.size(); ++i) {
            if (vals[i].IsNull()) nulls |= std::uint64_t{1} << i;
        }
        // The Null marks start at bit 0, the number of values at bit 32; bit 38 is inclusive, bit
        // 39 greater, and the kind starts at bit 40. Two values of which the second is Null give 2
        // << 32 with 2 in the low bits.
        return (std::uint64_t(kind) << 40) | (std::uint64_t(greater) << 39) | (std::uint64_t(inclusive) << 38) |
               (std::uint64_t(vals.size()) << 32) | nulls;
    }

    // Gives the values to bind in the order in which Compare numbers its placeholders.
    static std::vector<FieldValue> NonNull(const std::vector<FieldValue>& vals) {
        std::vector<FieldValue> out;
        for (const auto& v : vals) {
            if (!v.IsNull()) out.push_back(v);
        }
        return out;
    }

    // The key columns of the order, with the record number as the last one.
    std::vector<std::string> OrderColumns() const {
        // Has to match KeyOf entry by entry, because Compare pairs columns and values by position.
        std::vector<std::string> cols;
        for (int k : KeyCols) cols.push_back(Quote(Fields[k].Name));
        cols.push_back("rowid");
        return cols;
    }

    std::vector<FieldValue> KeyOf(const Row& r) const {
        std::vector<FieldValue> vals;
        for (int k : KeyCols) vals.push_back(r.Values[k]);
        vals.push_back(FieldValue(static_cast<long long>(r.RowId)));
        return vals;
    }

    // A Null-aware lexicographic comparison of the leading columns with the values, from
    // column i on. Null sorts before every value, as in the index.
    static std::string Compare(const std::vector<std::string>& cols, const std::vector<FieldValue>& vals,
                               std::size_t i, bool greater, bool inclusive, std::vector<FieldValue>& params) {
        // All the given columns are equal at this point, which is a match if the comparison is
        // inclusive. The levels above recognise the texts 1 and 0 and shorten their conditions.
        if (i == vals.size()) return inclusive ? "1" : "0";
        const std::string& col = cols[i];
        // After a Null come all the values; before it there is nothing, so downwards the equal
        // case alone is left.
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
        // Pushed before the recursion, so that numbers rise with the columns. The key (5, 7) on a
        // and rowid, greater and not inclusive, gives ("a" > ?1 OR ("a" = ?1 AND rowid > ?2)).
        params.push_back(vals[i]);
        std::string p = "?" + std::to_string(params.size());
        std::string rest = Compare(cols, vals, i + 1, greater, inclusive, params);
        if (greater) {
            if (rest == "0") return col + " > " + p;
            if (rest == "1") return col + " >= " + p;
            return "(" + col + " > " + p + " OR (" + col + " = " + p + " AND " + rest + "))";
        }
        // An SQL comparison with Null is not true, so records with Null, which sort first, have to
        // be let in explicitly.
        if (rest == "0") return "(" + col + " IS NULL OR " + col + " < " + p + ")";
        if (rest == "1") return "(" + col + " IS NULL OR " + col + " <= " + p + ")";
        return "(" + col + " IS NULL OR " + col + " < " + p + " OR (" + col + " = " + p + " AND " + rest + "))";
    }

    // The first `limit` rows after (greater) or before the key values in index order, nearest
    // first. The first column is constrained as a range as well, so SQLite walks the index
    // from the key instead of from one end.
    std::vector<Row> Beyond(const std::vector<FieldValue>& vals, bool greater, bool inclusive, int limit) {
        std::vector<Row> rows;
        const bool noNull = std::none_of(vals.begin(), vals.end(), [](const FieldValue& v) { return v.IsNull(); });
        // Downwards a row value would not do: records with Null in a key column sort before the
        // key, yet the comparison yields Null and would lose them. Upwards they are to be left out
        // anyway. A single value has a simpler form below.
        if (greater && noNull && vals.size() > 1) {
            // Without Nulls a row value is the same comparison, and SQLite seeks the index on
            // all its columns at once.
            auto where = [&] {
                std::vector<std::string> cols = OrderColumns();
                std::string left = "(", right = "(";
                for (std::size_t i = 0; i < vals.size(); ++i) {
                    left += (i ? ", " : "") + cols[i];
                    right += (i ? ", ?" : "?") + std::to_string(i + 1);
                }
                // Two values give ("a", rowid) > (?1, ?2).
                return left + ") " + (inclusive ? ">=" : ">") + " " + right + ")";
            };
            Query(Shape(1, greater, inclusive, vals), where, vals, false, limit, rows);
            return rows;
        }
        const std::vector<FieldValue> params = NonNull(vals);
        auto expr = [&] {
            // Compare fills a list only to number its placeholders; the values that are bound come
            // from NonNull and agree with it.
            std::vector<FieldValue> unused;
            return Compare(OrderColumns(), vals, 0, greater, inclusive, unused);
        };
        auto first = [&] { return OrderColumns()[0]; };
        // Tops up with rows from the other side of the boundary between Null and values when the
        // first query gave fewer than the limit. The part number gives it a statement text of its
        // own.
        auto rest = [&](int part, const char* cond, bool desc) {
            int left = limit - static_cast<int>(rows.size());
            if (left > 0) Query(Shape(part, greater, inclusive, vals), [&] { return first() + cond; }, {}, desc, left, rows);
        };
        if (greater) {
            if (!vals[0].IsNull()) {
                // The extra ">=" lets the index start at the key.
                Query(Shape(2, greater, inclusive, vals), [&] { return first() + " >= ?1 AND " + expr(); }, params, false,
                      limit, rows);
                return rows;
            }
            // The key starts in the block of Nulls, so the rest of that block comes first and the
            // values follow.
            Query(Shape(2, greater, inclusive, vals), [&] { return first() + " IS NULL AND " + expr(); }, params, false,
                  limit, rows);
            rest(3, " IS NOT NULL", false);
            return rows;
        }
        if (!vals[0].IsNull()) {
            // The <= also shuts out Nulls, which come last in descending order; the second query
            // fetches them.
            Query(Shape(2, greater, inclusive, vals), [&] { return first() + " <= ?1 AND " + expr(); }, params, true,
                  limit, rows);
            rest(3, " IS NULL", true);
            return rows;
        }
        // Nothing sorts before Null, so there is no second part.
        Query(Shape(2, greater, inclusive, vals), [&] { return first() + " IS NULL AND " + expr(); }, params, true, limit,
              rows);
        return rows;
    }

    void SetCurrent(Row r) {
        Current = std::move(r);
        CurrentGen = *Gen;
        Where = At::Row;
        EmptyTable = false;
    }

    void Leave() {
        // Moving away abandons an edit that was not saved with Update.
        Editing = Mode::None;
        Fresh();
    }

    void TakeFrom(std::vector<Row>& rows, std::deque<Row>& buffer) {
        // Expects at least one row and an empty buffer: the nearest row becomes current and the
        // others wait in reading order.
        SetCurrent(std::move(rows[0]));
        for (std::size_t i = 1; i < rows.size(); ++i) buffer.push_back(std::move(rows[i]));
        BufferGen = *Gen;
    }

    // To the first record (or, `last`, the last one); both flags when the table is empty.
    void MoveToEnd(bool last) {
        PendingFirst = false;
        Leave();
        DropBuffers();
        Streak = 0;
        std::vector<Row> rows;
        QueryAll(last, NextLimit(), rows);
        if (rows.empty()) {
            // EmptyTable makes Eof and Bof both report true; Where only decides what a later step
            // does.
            Where = last ? At::Bof : At::Eof;
            EmptyTable = true;
            return;
        }
        TakeFrom(rows, last ? Behind : Ahead);
    }
    void MoveFirst() { MoveToEnd(false); }
    void Settle() {
        if (PendingFirst) MoveToEnd(false);
    }
    void MoveLast() { MoveToEnd(true); }

    void Step(bool forward) {
        Leave();
        if (forward && Where == At::Eof) return;
        if (!forward && Where == At::Bof) return;
        // From before the first record a step forward lands on the first, and from after the last
        // a step back lands on the last. A failed Seek leaves Eof, so MovePrevious then goes to
        // the last record.
        if (Where == At::Bof) return MoveFirst();
        if (Where == At::Eof) return MoveLast();
        std::deque<Row>& toward = forward ? Ahead : Behind;
        std::deque<Row>& away = forward ? Behind : Ahead;
        // Rows read before a change may be gone or stand elsewhere in the order by now.
        if (!BuffersValid()) DropBuffers();
        if (toward.empty()) {
            // The key of Current is compared, not looked up, so this also works when that record
            // has been deleted.
            std::vector<Row> rows = Beyond(KeyOf(Current), forward, false, NextLimit());
            if (rows.empty()) {
                // A deleted record is not buffered, so stepping back does not return to it.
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

    void PushAway(std::deque<Row>& away) {
        // If the buffers were stale, Current may be stale too, and TakeFrom would then declare it
        // valid along with the new rows.
        if (!BuffersValid()) return;
        away.push_front(Current);
        // Keeps the 512 nearest rows; farther ones are read again by Beyond when they are needed.
        if (away.size() > 512) away.pop_back();
    }

    void Seek(std::string_view op, const std::vector<FieldValue>& keys) {
        Leave();
        Connection& c = C();
        if (KeyCols.empty()) Fail(kErrNoCurrentIndex, c.Path, "Operation is not supported for this type of object.");
        // Fewer values than key columns are allowed. They are compared with the leading columns,
        // and = then finds the first such record in index order.
        if (keys.empty() || keys.size() > KeyCols.size())
            Fail(kErrTypeConversion, c.Path, "The number of key values does not fit the index.");
        // Checked before the position is touched, so an unknown operator leaves the cursor where
        // it was.
        if (op != "=" && op != ">=" && op != ">" && op != "<=" && op != "<")
            Fail(kErrTypeConversion, c.Path, "Unknown comparison '" + std::string(op) + "'.");
        PendingFirst = false;
        DropBuffers();
        Streak = 0;
        if (KnownEmpty()) {
            NoMatch = true;
            Where = At::Eof;
            EmptyTable = false;
            return;
        }
        std::vector<Row> rows;
        bool desc = false;
        if (op == "=") {
            // The keys (5, Null) give "a" = ?1 AND "b" IS NULL, because = does not match a Null.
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
            Query(Shape(0, false, true, keys), where, NonNull(keys), false, NextLimit(), rows);
        } else if (op == ">=" || op == ">") {
            rows = Beyond(keys, true, op == ">=", NextLimit());
        } else if (op == "<=" || op == "<") {
            // Finds the last record below (or at) the key and reads on downwards, so the further
            // rows belong in Behind.
            rows = Beyond(keys, false, op == "<=", NextLimit());
            desc = true;
        } else {
            Fail(kErrTypeConversion, c.Path, "Unknown comparison '" + std::string(op) + "'.");
        }
        NoMatch = rows.empty();
        if (NoMatch) {
            NoteIfEmpty();
            // A failed seek stands at the end. EmptyTable is cleared, so Bof reports false even if
            // the table has no records.
            Where = At::Eof;
            EmptyTable = false;
            return;
        }
        TakeFrom(rows, desc ? Behind : Ahead);
    }

    bool KnownEmpty() const {
        const Connection& c = C();
        // The held read transaction is what makes the answer last: while it stays no other
        // connection can have added a record, and *Gen covers changes made through this one.
        return FoundEmpty && c.ReadHeld && EmptyRead == c.ReadNumber && EmptyGen == *Gen;
    }

    // After a seek that found nothing: whether the table has any record, asked once per read
    // transaction and generation, so that the seeks of a word list in an empty table (a
    // language without alternative spellings) cost no statement each.
    void NoteIfEmpty() {
        const Connection& c = C();
        // Without a held read another program could add a record at any moment, so the answer
        // would not keep.
        if (!c.ReadHeld || (EmptyRead == c.ReadNumber && EmptyGen == *Gen)) return;
        std::vector<Row> any;
        QueryAll(false, 1, any);
        FoundEmpty = any.empty();
        EmptyRead = c.ReadNumber;
        EmptyGen = *Gen;
    }

    // Reads the current record again when another cursor has changed the table since.
    void Refresh() {
        if (Where != At::Row || CurrentGen == *Gen) return;
        Connection& c = C();
        Use q(c, SelectSql + " WHERE rowid = ?1");
        sqlite3_bind_int64(*q, 1, Current.RowId);
        if (q.Step()) {
            Current = ReadRow(q);
            CurrentGen = *Gen;
        } else {
            // Current keeps its old values, so that Step still has a key to go on from.
            Where = At::Deleted;
        }
    }

    // During an edit the values being edited are returned, so a caller reads back what it has set.
    // The reference holds until the cursor moves or changes.
    const FieldValue& Value(int i) {
        Fresh();
        CheckFieldIndex(i);
        if (Editing != Mode::None) return EditValues[i];
        Refresh();
        if (Where == At::Deleted) Fail(kErrRecordDeleted, Conn->Path, "Record is deleted.");
        if (Where != At::Row) Fail(kErrNoCurrentRecord, Conn->Path, "No current record.");
        return Current.Values[i];
    }

    void RequireWritable() const {
        if (ReadOnly || Conn->ReadOnly) Fail(kErrReadOnly, Conn->Path, "Cannot update. Database or object is read-only.");
    }

    // Checks that the current record can be changed (editing cancelled, record read afresh).
    void BeginChange() {
        Fresh();
        RequireWritable();
        Editing = Mode::None;
        Refresh();
        if (Where == At::Deleted) Fail(kErrRecordDeleted, Conn->Path, "Record is deleted.");
        if (Where != At::Row) Fail(kErrNoCurrentRecord, Conn->Path, "No current record.");
    }

    void Edit() {
        BeginChange();
        // Copied after BeginChange has brought the record up to date, so the edit starts from what
        // is stored now.
        EditValues = Current.Values;
        Changed.assign(Fields.size(), false);
        Editing = Mode::Edit;
    }

    void AddNew() {
        Fresh();
        RequireWritable();
        // No current record is needed. Fields that are not set stay Null here and are left out of
        // the INSERT.
        EditValues.assign(Fields.size(), FieldValue());
        Changed.assign(Fields.size(), false);
        Editing = Mode::AddNew;
    }

    // The value as the field stores it, so that what a cursor keeps equals what a read returns.
    FieldValue Normalize(const FieldDef& f, const FieldValue& v) const {
        if (v.IsNull()) return v;
        switch (f.Type) {
        case FieldType::Text:
        case FieldType::Memo:
        case FieldType::Date: return v.IsText() ? v : FieldValue(v.AsText());
        case FieldType::Double: {
            if (v.IsNumber()) return FieldValue(v.AsDouble());
            double d = 0;
            if (!ParseDouble(v.Text(), d)) Fail(kErrTypeConversion, Conn->Path, "Data type conversion error.");
            return FieldValue(d);
        }
        case FieldType::Boolean: {
            if (v.IsNumber()) return FieldValue::Boolean(v.AsDouble() != 0.0);
            return FieldValue::Boolean(v.AsBool());
        }
        case FieldType::Byte:
        case FieldType::Integer:
        case FieldType::Long: {
            std::int64_t n = 0;
            if (v.IsInteger()) {
                n = v.AsLong();
            } else if (v.IsDouble()) {
                double d = v.AsDouble();
                if (!(d > -9.2e18 && d < 9.2e18)) Fail(kErrOverflow, Conn->Path, "Overflow.");
                n = std::llround(d);
            } else {
                double d = 0;
                // Text is tried as a whole number first, to keep large values exact. Otherwise it
                // is rounded with halves away from zero, so 2.5 becomes 3.
                if (!ParseInteger(v.Text(), n)) {
                    if (!ParseDouble(v.Text(), d) || !(d > -9.2e18 && d < 9.2e18))
                        Fail(kErrTypeConversion, Conn->Path, "Data type conversion error.");
                    n = std::llround(d);
                }
            }
            // Byte takes 0 to 255, Integer a signed 16-bit value and Long a signed 32-bit one.
            // SQLite would store 300 in a BYTEINT column without complaint, so the range is
            // enforced here.
            std::int64_t lo = f.Type == FieldType::Byte ? 0 : f.Type == FieldType::Integer ? -32768 : INT32_MIN;
            std::int64_t hi = f.Type == FieldType::Byte ? 255 : f.Type == FieldType::Integer ? 32767 : INT32_MAX;
            if (n < lo || n > hi) Fail(kErrOverflow, Conn->Path, "Overflow.");
            return FieldValue(static_cast<long long>(n));
        }
        }
        return v;
    }

    void SetField(int i, const FieldValue& v) {
        Fresh();
        CheckFieldIndex(i);
        if (Editing == Mode::None) Fail(kErrUpdateWithoutEdit, Conn->Path, "Update or CancelUpdate without AddNew or Edit.");
        // Converted at once, so an unsuitable value fails here and not in Update. Nothing is
        // written to the file yet.
        EditValues[i] = Normalize(Fields[i], v);
        Changed[i] = true;
    }

    void Update() {
        Fresh();
        if (Editing == Mode::None) Fail(kErrUpdateWithoutEdit, Conn->Path, "Update or CancelUpdate without AddNew or Edit.");
        Connection& c = C();
        // Looks at all the fields and not just the changed ones, so a required field left unset
        // after AddNew is caught here.
        for (std::size_t i = 0; i < Fields.size(); ++i) {
            if (Fields[i].Required && EditValues[i].IsNull())
                Fail(kErrNullInIndex, c.Path, "The field '" + Fields[i].Name + "' can't contain a Null value.");
        }
        // Taken before the change raises the generation, since afterwards nothing would look
        // valid.
        const bool wasValid = BuffersValid() && CurrentGen == *Gen;
        if (Editing == Mode::Edit) {
            bool any = false, keyChanged = false;
            std::string sql = "UPDATE " + Quote(Name) + " SET ";
            std::vector<FieldValue> params;
            for (std::size_t i = 0; i < Fields.size(); ++i) {
                if (!Changed[i]) continue;
                if (any) sql += ", ";
                any = true;
                params.push_back(EditValues[i]);
                sql += Quote(Fields[i].Name) + " = ?" + std::to_string(params.size());
                // A new key value may move the record to another place in the order.
                if (std::find(KeyCols.begin(), KeyCols.end(), static_cast<int>(i)) != KeyCols.end()) keyChanged = true;
            }
            if (!any) {
                Editing = Mode::None;
                return;
            }
            sql += " WHERE rowid = ?" + std::to_string(params.size() + 1);
            {
                // If the statement fails, for example on a duplicate key, the exception leaves
                // Editing set, so the caller can correct the values and try again, or cancel.
                Use q(c, sql);
                for (std::size_t i = 0; i < params.size(); ++i) q.Bind(static_cast<int>(i) + 1, params[i]);
                sqlite3_bind_int64(*q, static_cast<int>(params.size()) + 1, Current.RowId);
                q.Step();
            }
            // No record has this number any more: it was deleted after the edit began.
            if (sqlite3_changes(c.Db) == 0) {
                Editing = Mode::None;
                Where = At::Deleted;
                ++*Gen;
                Fail(kErrRecordDeleted, c.Path, "Record is deleted.");
            }
            ++*Gen;
            // SetField has converted the values already, so they equal what a fresh read would
            // give.
            Current.Values = std::move(EditValues);
            CurrentGen = *Gen;
            // If nobody else had changed the table and the order is untouched, the neighbours are
            // still right and are carried over into the new generation.
            if (wasValid && !keyChanged) {
                BufferGen = *Gen;
            } else {
                DropBuffers();
            }
        } else {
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
                for (std::size_t i = 0; i < params.size(); ++i) q.Bind(static_cast<int>(i) + 1, params[i]);
                q.Step();
            }
            ++*Gen;
            // The record current before stays current; only its neighbours may have changed.
            if (wasValid) CurrentGen = *Gen;
            DropBuffers();
            if (EmptyTable) EmptyTable = false;
        }
        Editing = Mode::None;
    }

    void Delete() {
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
        // Removing a record does not disturb its neighbours, so valid buffers are kept and a step
        // can go on from them without a query.
        if (wasValid) {
            BufferGen = *Gen;
        } else {
            DropBuffers();
        }
    }
};

} // namespace internal

Table Database::OpenTable(std::string_view name, bool readOnly) {
    Connection& c = Live(conn_);
    auto cur = std::make_unique<internal::TableCursor>();
    // Shares the connection, so the table can outlive the Database object it came from.
    cur->Conn = conn_;
    if (!IsPlainIdentifier(name) || !TableExists(c, name))
        Fail(kErrTableNotFound, c.Path, "Cannot find the table '" + std::string(name) + "'.");
    // Statements use the name as asked for (names ignore case); Name() reports it as stored.
    cur->Name = std::string(name);
    // Must be set before LoadSchema, which uses it to find the table's generation.
    cur->LowerName = Lower(cur->Name);
    cur->ReadOnly = readOnly || c.ReadOnly;
    cur->LoadSchema();
    // A table always has fields: none means another connection has just dropped it.
    if (cur->Fields.empty()) Fail(kErrTableNotFound, c.Path, "Cannot find the table '" + std::string(name) + "'.");
    // Settle reads the first record when an operation first depends on the position.
    cur->PendingFirst = true;
    return Table(std::move(cur));
}

Table::Table() = default;
Table::~Table() = default;
Table::Table(Table&&) noexcept = default;
Table& Table::operator=(Table&&) noexcept = default;
Table::Table(std::unique_ptr<internal::TableCursor> cursor) : cur_(std::move(cursor)) {}

namespace {
// The cursor for operations that do not depend on where it stands.
internal::TableCursor& Unsettled(const std::unique_ptr<internal::TableCursor>& c) {
    // Seek and SetIndex come through here, so they do not pay for reading a first record that was
    // not asked for.
    if (!c) Fail(kErrDatabaseGeneral, "", "The table is not open.");
    return *c;
}
// The cursor, standing on the record it should.
internal::TableCursor& Cur(const std::unique_ptr<internal::TableCursor>& c) {
    Unsettled(c).Settle();
    return *c;
}
} // namespace

// Also false once the database is closed, even though the cursor still exists.
bool Table::IsOpen() const { return cur_ && cur_->Conn && cur_->Conn->IsOpen(); }
void Table::Close() { cur_.reset(); }

const std::string& Table::Name() const {
    static const std::string kNone;
    if (!cur_) return kNone;
    // Looked up once and then remembered. If the database was closed before that, the name used
    // for opening is returned.
    if (cur_->StoredName.empty() && cur_->Conn && cur_->Conn->IsOpen()) cur_->StoredName = StoredTableName(*cur_->Conn, cur_->Name);
    return cur_->StoredName.empty() ? cur_->Name : cur_->StoredName;
}

bool Table::ReadOnly() const { return Unsettled(cur_).ReadOnly; }

void Table::SetIndex(std::string_view indexName) {
    auto& c = Unsettled(cur_);
    c.Leave();
    c.ApplyIndex(indexName);
    // The buffered neighbours follow the old order. The current record stays; if the first record
    // is still pending, it will be the first in the new order.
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
    // Another cursor may have deleted the record since it was read.
    c.Refresh();
    return c.Where == internal::TableCursor::At::Row;
}

std::int64_t Table::RecordCount() const {
    auto& c = Unsettled(cur_);
    // Counted by a statement at each call, so the number is current but costs a pass over the
    // table or one of its indexes.
    Use q(c.C(), "SELECT count(*) FROM " + Quote(c.Name));
    q.Step();
    return sqlite3_column_int64(*q, 0);
}

FieldValue Table::Field(std::string_view name) const {
    auto& c = Cur(cur_);
    // The definition is brought up to date before the name is looked up, because the position
    // found must belong to the present Fields.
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
    // A reload refills this vector, so references to its elements must not be kept across other
    // calls.
    return c.Fields;
}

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
    // The edit did not touch the current record, so reads return its stored values again.
    c.Editing = internal::TableCursor::Mode::None;
}

void Table::Delete() { Cur(cur_).Delete(); }

// Reads the wanted fields of all records in the current order, lets the callback alter the write
// values in memory, and stores them in one transaction. Returns the number of records read.
std::int64_t Table::UpdateAll(const std::vector<std::string>& readFields, const std::vector<std::string>& writeFields,
                              const RecordChange& change) {
    auto& c = Cur(cur_);
    c.Leave();
    c.RequireWritable();
    Connection& conn = c.C();
    std::vector<int> reads, writes;
    for (const auto& f : readFields) reads.push_back(c.FieldOf(f));
    for (const auto& f : writeFields) writes.push_back(c.FieldOf(f));

    struct Record {
        std::int64_t RowId;
        std::vector<FieldValue> Read, Write;
    };
    // Everything is read before the first write, so the updates cannot affect which records the
    // SELECT still has to deliver, and its statement has been reset by then.
    std::vector<Record> records;
    {
        std::string sql = "SELECT rowid";
        for (int i : reads) sql += ", " + Quote(c.Fields[i].Name);
        for (int i : writes) sql += ", " + Quote(c.Fields[i].Name);
        sql += " FROM " + Quote(c.Name) + " ORDER BY " + c.OrderAsc;
        Use q(conn, sql);
        while (q.Step()) {
            Record r;
            r.RowId = sqlite3_column_int64(*q, 0);
            // Columns follow the SELECT: with two read fields and one write field, 1 and 2 go to
            // Read and 3 goes to Write.
            int col = 1;
            for (std::size_t i = 0; i < reads.size(); ++i) r.Read.push_back(q.Value(col++));
            for (std::size_t i = 0; i < writes.size(); ++i) r.Write.push_back(q.Value(col++));
            records.push_back(std::move(r));
        }
    }

    std::string update = "UPDATE " + Quote(c.Name) + " SET ";
    for (std::size_t i = 0; i < writes.size(); ++i) {
        if (i) update += ", ";
        update += Quote(c.Fields[writes[i]].Name) + " = ?" + std::to_string(i + 1);
    }
    update += " WHERE rowid = ?" + std::to_string(writes.size() + 1);

    // Transaction takes a Database, so a second one is made around the same connection; when it
    // ends it just gives up its share.
    Database owner(c.Conn);
    Transaction tx(owner);
    for (std::size_t k = 0; k < records.size(); ++k) {
        Record& r = records[k];
        change(static_cast<std::int64_t>(k), r.Read, r.Write);
        // With no fields to write, the callback still sees each record.
        if (writes.empty()) continue;
        // The callback gets the vector itself and may have resized it.
        if (r.Write.size() != writes.size())
            Fail(kErrTypeConversion, conn.Path, "The number of values does not fit the fields.");
        Use q(conn, update);
        for (std::size_t i = 0; i < writes.size(); ++i) {
            const FieldDef& f = c.Fields[writes[i]];
            if (f.Required && r.Write[i].IsNull())
                Fail(kErrNullInIndex, conn.Path, "The field '" + f.Name + "' can't contain a Null value.");
            q.Bind(static_cast<int>(i) + 1, c.Normalize(f, r.Write[i]));
        }
        sqlite3_bind_int64(*q, static_cast<int>(writes.size()) + 1, r.RowId);
        q.Step();
    }
    // Reached only if every record went through; an exception passes by without committing.
    tx.Commit();
    // One step for the whole batch makes the cursors of this connection on this table read again.
    ++*c.Gen;
    c.DropBuffers();
    return static_cast<std::int64_t>(records.size());
}
bool Table::Editing() const { return cur_ && cur_->Editing != internal::TableCursor::Mode::None; }

// ---------------------------------------------------------------------------------------------
// Filling a field of every record

namespace {

// What FillField and the SQL callback share. The pointers refer to objects of the FillField call,
// so the SQL function must not run after that call has ended.
struct FillCall {
    const Database::FillFunction* Compute = nullptr;
    const FieldDef* Target = nullptr;
    std::vector<FieldValue> Sources;
    std::exception_ptr Error;
};

// Does for function arguments what Use::Value does for columns: it goes by the stored type and
// takes a blob as text.
FieldValue ValueOf(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return FieldValue(static_cast<long long>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: return FieldValue(sqlite3_value_double(v));
    default: {
        const unsigned char* p = sqlite3_value_text(v);
        int n = sqlite3_value_bytes(v);
        return FieldValue(p ? std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(n)) : std::string());
    }
    }
}

// Converts by the type of the target field, since the result goes straight into its column.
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
    // True is stored as -1.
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
        // Makes sqlite3_step fail, which ends the UPDATE; FillField rethrows the exception after
        // undoing the savepoint.
        sqlite3_result_error(ctx, "fill stopped", -1);
    }
}

} // namespace

// Sets one field in all records with a single UPDATE, which calls the callback through a temporary
// SQL function. UpdateAll needs a statement run for each record instead.
void Database::FillField(std::string_view table, std::string_view field, const std::vector<std::string>& sources,
                         const FillFunction& compute) {
    // Held for the whole fill, in case `compute` closes the database.
    const std::shared_ptr<Connection> keep = conn_;
    Connection& c = Live(keep);
    RequireWritable(c);
    const std::string stored = RequireTable(c, table);
    const std::vector<FieldDef> fields = LoadFields(c, stored);
    auto find = [&](std::string_view name) -> const FieldDef& {
        for (const auto& f : fields)
            if (SameName(f.Name, name)) return f;
        Fail(kErrMissingField, c.Path, "Item '" + std::string(name) + "' not found in this collection.");
    };
    FillCall call;
    call.Compute = &compute;
    call.Target = &find(field);
    // For field Key computed from Entry in table Words this gives UPDATE "Words" SET "Key" =
    // wendra_fill(rowid, "Entry").
    std::string sql = "UPDATE " + Quote(stored) + " SET " + Quote(call.Target->Name) + " = wendra_fill(rowid";
    for (const auto& s : sources) sql += ", " + Quote(find(s).Name);
    sql += ")";

    // One more than the sources, for rowid. SQLite tells functions apart by name and argument
    // count, so the removal below needs the same number.
    const int argc = static_cast<int>(sources.size()) + 1;
    int rc = sqlite3_create_function_v2(c.Db, "wendra_fill", argc, SQLITE_UTF8, &call, FillStep, nullptr, nullptr,
                                        nullptr);
    if (rc != SQLITE_OK) c.Raise(rc, "");
    c.BeginWrite();
    // A savepoint of its own lets a stopped fill be undone without ending a transaction the caller
    // has open.
    c.Exec("SAVEPOINT wendra_fill");
    // Kept apart, because c.Db becomes null if the callback closes the database.
    sqlite3* handle = c.Db;
    sqlite3_stmt* stmt = nullptr;
    // Not taken from the cache: the function it calls exists for this fill alone, and Close
    // finalizes cached statements, which must not happen to one that is running.
    rc = sqlite3_prepare_v2(handle, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    // Read before the statement is finalized, after which the handle may no longer exist.
    const int extended = sqlite3_extended_errcode(handle);
    // `compute` may let other events run, and one of them may have closed the database; the
    // engine then frees the connection when this statement is finalized.
    sqlite3_finalize(stmt);
    if (!c.IsOpen()) {
        // The callback's own exception says more than the general error, so it goes first.
        if (call.Error) std::rethrow_exception(call.Error);
        Fail(kErrDatabaseGeneral, c.Path, "The database " + c.Path + " was closed during a change.");
    }
    if (rc == SQLITE_OK) {
        c.Exec("RELEASE wendra_fill");
    } else {
        // Errors while undoing are dropped; the original failure is reported further down.
        try {
            c.Exec("ROLLBACK TO wendra_fill");
            c.Exec("RELEASE wendra_fill");
        } catch (...) {
        }
    }
    // Passing no callback removes the function, so that no later statement can reach call once it
    // is gone.
    sqlite3_create_function_v2(c.Db, "wendra_fill", argc, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr, nullptr);
    // Raised after a failure as well; at worst, cursors read again needlessly.
    ++*c.Generation(Lower(stored));
    // An exception from the callback also shows up as a failed step, so it is looked at before rc.
    if (call.Error) std::rethrow_exception(call.Error);
    if (rc != SQLITE_OK) c.Raise(extended, "");
}

} // namespace wendra
