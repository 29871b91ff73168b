// Connections and locks: the Connection to one SQLite file and its statements, the list of
// this program's connections whose read locks give way to its writers, the files a database
// may be opened from (and the old Jet files it may not), opening and creating, and
// transactions.

#include "platform/database.h"
#include "platform/internal/database_engine.h"

#include "platform/files.h"
#include "platform/text_order.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace wendra {

using namespace internal;

// ---------------------------------------------------------------------------------------------
// The connections of this program

namespace internal {

namespace {
// The open connections of this program, so that a change on one can make the others give up
// their read locks on the same file first. The program has one thread; the mutex only keeps
// the list sound should a second one ever open databases.
std::mutex gRegistryMutex;
std::vector<Connection*> gRegistry;

void Register(Connection* c, const std::string& realPath) {
    struct stat st {};
    if (::stat(realPath.c_str(), &st) == 0) {
        c->Device = st.st_dev;
        c->Inode = st.st_ino;
    }
    std::lock_guard lock(gRegistryMutex);
    gRegistry.push_back(c);
}

void Unregister(Connection* c) {
    std::lock_guard lock(gRegistryMutex);
    gRegistry.erase(std::remove(gRegistry.begin(), gRegistry.end(), c), gRegistry.end());
}

// Makes the other connections to the file of `c` give up their read locks.
void ReleaseOthers(Connection* c) {
    std::lock_guard lock(gRegistryMutex);
    for (Connection* other : gRegistry) {
        if (other != c && other->Device == c->Device && other->Inode == c->Inode) other->EndRead(true);
    }
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Connection

void Connection::Close() {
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

void Connection::BumpAll() {
    for (auto& [name, gen] : Generations) ++gen;
    ++SchemaGeneration;
}

void Connection::Raise(int rc, const std::string& context) const {
    const int primary = rc & 0xff;
    if (Opened && (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_SCHEMA ||
                   rc == SQLITE_IOERR_SHORT_READ))
        FailChangedElsewhere(Path);
    const char* msg = Db ? sqlite3_errmsg(Db) : sqlite3_errstr(rc);
    std::string text = context.empty() ? std::string(msg) : context + ": " + msg;
    int number = kErrDatabaseGeneral;
    switch (primary) {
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

sqlite3_stmt* Connection::Prepare(const std::string& sql) {
    EnsureOpen();
    auto it = Statements.find(sql);
    if (it != Statements.end()) return it->second;
    sqlite3_stmt* stmt = nullptr;
    int rc =
        sqlite3_prepare_v3(Db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK) Raise(rc, "");
    Statements.emplace(sql, stmt);
    return stmt;
}

void Connection::BeginRead() {
    if (ReadHeld || TxDepth > 0 || !sqlite3_get_autocommit(Db)) return;
    if (sqlite3_exec(Db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK) {
        ReadHeld = true;
        ++ReadNumber;
    }
}

void Connection::EndRead(bool changedElsewhere) {
    if (!ReadHeld) return;
    ReadHeld = false;
    if (!sqlite3_get_autocommit(Db)) sqlite3_exec(Db, "COMMIT", nullptr, nullptr, nullptr);
    if (changedElsewhere) BumpAll();
}

void Connection::BeginWrite() {
    EndRead(false);
    ReleaseOthers(this);
}

void Connection::Exec(const std::string& sql) {
    EnsureOpen();
    char* err = nullptr;
    int rc = sqlite3_exec(Db, sql.c_str(), nullptr, nullptr, &err);
    sqlite3_free(err);
    if (rc != SQLITE_OK) Raise(sqlite3_extended_errcode(Db), "");
}

void Connection::SchemaChanged() {
    for (auto& [sql, stmt] : Statements) sqlite3_finalize(stmt);
    Statements.clear();
    BumpAll();
}

Connection& Live(const std::shared_ptr<Connection>& c) {
    if (!c || !c->IsOpen()) Fail(kErrDatabaseGeneral, c ? c->Path : std::string(), "The database is not open.");
    return *c;
}

void RequireWritable(Connection& c) {
    if (c.ReadOnly) Fail(kErrReadOnly, c.Path, "Cannot update. Database or object is read-only.");
}

} // namespace internal

void ReleaseDatabaseLocks() {
    std::lock_guard lock(internal::gRegistryMutex);
    for (internal::Connection* c : internal::gRegistry) c->EndRead(true);
}

// ---------------------------------------------------------------------------------------------
// Opening

namespace {

int CollationCompare(void*, int na, const void* a, int nb, const void* b) {
    return CompareIndexText(std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(na)),
                            std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(nb)));
}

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
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {}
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
    return rc != SQLITE_OK ? rc : RunOnce(db, "PRAGMA cache_size = -16384");
}

// The engine's memory settings, made once before its first use. Page buffers are allocated
// one by one as pages are read, instead of a first block of twenty per connection that is
// written through (a fresh process pays a page fault for every 4 KB of it). Pages are read
// into the page cache, never through a memory map: a file that another program cuts short
// while it is mapped (cp over it in place, an in-place install) ends the process with SIGBUS
// at the next read of a mapped page, where a read gives a short or damaged page that the
// engine reports. The engine keeps no count of its memory, which would take a lock at every
// allocation.
void ConfigureEngine() {
    static std::once_flag once;
    std::call_once(once, [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
        sqlite3_config(SQLITE_CONFIG_MMAP_SIZE, sqlite3_int64{0}, sqlite3_int64{0});
        sqlite3_initialize();
    });
}

// Reading the schema proves the file is a database of this engine. It is read inside the read
// transaction that the connection then keeps, so that opening takes the file lock once.
void ReadSchemaOnOpen(Connection& conn, const std::string& path, const DatabaseOptions& options) {
    conn.BeginRead();
    int probe = ProbeSchema(conn.Db);
    if (probe == SQLITE_READONLY_ROLLBACK) {
        // A change that was interrupted left its journal behind, and a read-only connection
        // cannot undo it: let a writable one do so first.
        conn.EndRead(false);
        sqlite3* fix = nullptr;
        if (sqlite3_open_v2(path.c_str(), &fix, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                            options.Vfs.empty() ? nullptr : options.Vfs.c_str()) == SQLITE_OK)
            ProbeSchema(fix);
        sqlite3_close_v2(fix);
        conn.BeginRead();
        probe = ProbeSchema(conn.Db);
    }
    const std::string& shownName = conn.Path;
    if ((probe & 0xff) == SQLITE_NOTADB || (probe & 0xff) == SQLITE_CORRUPT)
        Fail(kErrNotADatabase, shownName, "The file " + shownName + " is not a database that this program recognizes.");
    if (probe != SQLITE_OK) conn.Raise(probe, "Cannot open the database " + shownName);
}

std::shared_ptr<Connection> OpenConnection(const std::string& path, const std::string& shownName, int flags,
                                           const DatabaseOptions& options) {
    ConfigureEngine();
    // The engine takes an empty file for an empty database; an existing database file of this
    // program is never empty, so one that is has lost its contents.
    struct stat st {};
    if ((flags & SQLITE_OPEN_CREATE) == 0 && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0)
        Fail(kErrNotADatabase, shownName,
             "The file " + shownName + " is empty; it is not a database that this program recognizes.");
    auto conn = std::make_shared<Connection>();
    conn->Path = shownName;
    conn->ReadOnly = options.ReadOnly;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX,
                             options.Vfs.empty() ? nullptr : options.Vfs.c_str());
    conn->Db = db;
    if (rc != SQLITE_OK) {
        if (!db) Fail(7, shownName, "Out of memory opening " + shownName);
        conn->Raise(rc, "Cannot open the database " + shownName);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    rc = sqlite3_create_collation_v2(db, kIndexCollation, SQLITE_UTF8, nullptr, CollationCompare, nullptr);
    if (rc != SQLITE_OK) conn->Raise(rc, "");
    if (options.Exclusive) conn->Exec("PRAGMA locking_mode = EXCLUSIVE");
    ReadSchemaOnOpen(*conn, path, options);
    conn->Opened = true;
    Register(conn.get(), path);
    return conn;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Database

Database::Database() = default;
Database::~Database() = default;
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::Database(std::shared_ptr<internal::Connection> connection) : conn_(std::move(connection)) {}

bool Database::IsJetFile(const std::string& path) {
    unsigned char head[32];
    long n = ReadHead(ResolvePath(path), head, sizeof head);
    return n > 0 && HasJetSignature(head, static_cast<std::size_t>(n));
}

bool Database::Remove(const std::string& path) {
    auto found = FindCaseInsensitive(path);
    if (!found) return false;
    if (std::remove(found->c_str()) != 0) Fail(kErrPermissionDenied, path, "Permission denied: " + path);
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
    if (n > 0 && (n < 16 || std::memcmp(head, kSqliteMagic, 16) != 0))
        Fail(kErrNotADatabase, path, "The file " + path + " is not a database that this program recognizes.");
    int flags = options.ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    return Database(OpenConnection(real, path, flags, options));
}

Database Database::Create(const std::string& path, std::string_view, const DatabaseOptions& options) {
    if (FindCaseInsensitive(path)) Fail(kErrDatabaseExists, path, "Database '" + path + "' already exists.");
    DatabaseOptions writable = options;
    writable.ReadOnly = false;
    auto conn = OpenConnection(path, path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, writable);
    ForgetDirectoryListing(path);
    // Writes the file header at once, so an empty database is a real file.
    conn->Exec("PRAGMA application_id = 1464095282");
    return Database(std::move(conn));
}

bool Database::IsOpen() const { return conn_ && conn_->IsOpen(); }

void Database::Close() {
    if (conn_) conn_->Close();
    conn_.reset();
}

const std::string& Database::Path() const {
    static const std::string kNone;
    return conn_ ? conn_->Path : kNone;
}

bool Database::ReadOnly() const { return conn_ && conn_->ReadOnly; }

// ---------------------------------------------------------------------------------------------
// Transactions

int Database::TransactionDepth() const { return conn_ ? conn_->TxDepth : 0; }

void Database::BeginTrans() {
    Connection& c = Live(conn_);
    c.BeginWrite();
    c.Exec("SAVEPOINT wendra_tx" + std::to_string(c.TxDepth));
    ++c.TxDepth;
}

void Database::CommitTrans() {
    Connection& c = Live(conn_);
    if (c.TxDepth == 0)
        Fail(kErrTransaction, c.Path, "You tried to commit or roll back without first beginning a transaction.");
    try {
        if (c.TxDepth == 1) ReleaseOthers(&c);
        c.Exec("RELEASE wendra_tx" + std::to_string(c.TxDepth - 1));
    } catch (...) {
        // A commit that fails writes nothing: undo the whole transaction.
        if (!sqlite3_get_autocommit(c.Db)) {
            sqlite3_exec(c.Db, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        c.TxDepth = 0;
        c.BumpAll();
        throw;
    }
    --c.TxDepth;
}

void Database::Rollback() {
    Connection& c = Live(conn_);
    if (c.TxDepth == 0)
        Fail(kErrTransaction, c.Path, "You tried to commit or roll back without first beginning a transaction.");
    if (sqlite3_get_autocommit(c.Db)) {
        // The engine has already ended the transaction (after an I/O error).
        c.TxDepth = 0;
    } else {
        std::string name = "wendra_tx" + std::to_string(c.TxDepth - 1);
        c.Exec("ROLLBACK TO " + name);
        c.Exec("RELEASE " + name);
        --c.TxDepth;
    }
    c.BumpAll();
}

} // namespace wendra
