#pragma once
// The desktop database engine: one file per database, tables with named indexes, and table
// cursors that seek and move in index order, read fields that may be Null and edit, add and
// delete records. The files are SQLite databases under their old names (ESPERANT.MDB ...).
//
// - Index text comparisons follow CompareIndexText (platform/text_order.h): case is ignored,
//   so a unique index refuses "Word" beside "word"; records with equal keys keep the order in
//   which they were added.
// - Texts are 8-bit strings (Western code page bytes, not UTF-8) and are stored byte for byte.
// - Every change is atomic: one Update is one statement, and Transaction (or BeginTrans /
//   CommitTrans) groups many changes into one commit, which is also the fast way to change
//   thousands of records.
// - Names of tables, fields and indexes must be plain identifiers (letter or "_" first, then
//   letters, digits, "_"; at most 64); they compare without regard to case. Values always
//   travel as bound parameters.
// - Failures throw WendraError with the old engine's numbers: 3024 missing database file,
//   3018 missing field, 3343 a file that is not a database of this engine (an old Jet file is
//   named as such in the message), and the numbers below.

#include "platform/errors.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wendra {

inline constexpr int kErrOverflow = 6;
inline constexpr int kErrDatabaseGeneral = 3000; // an engine failure without a number of its own
inline constexpr int kErrTableExists = 3010;
inline constexpr int kErrUpdateWithoutEdit = 3020; // Update or CancelUpdate without AddNew or Edit
inline constexpr int kErrNoCurrentRecord = 3021;
inline constexpr int kErrDuplicateKey = 3022; // the change would duplicate a unique index value
inline constexpr int kErrDiskFullDb = 3026;
inline constexpr int kErrReadOnly = 3027; // database or table opened read-only
inline constexpr int kErrDiskIoDb = 3040;
inline constexpr int kErrDatabaseLocked = 3045; // in use by another program
inline constexpr int kErrNullInIndex = 3058;    // primary key or required field is Null
inline constexpr int kErrTableNotFound = 3078;
inline constexpr int kErrInvalidName = 3125;
inline constexpr int kErrRecordDeleted = 3167;
inline constexpr int kErrFieldExists = 3191;
inline constexpr int kErrDatabaseExists = 3204;
inline constexpr int kErrNoCurrentIndex = 3251; // seek on a table without a current index
inline constexpr int kErrIndexExists = 3284;
inline constexpr int kErrTypeConversion = 3421;
inline constexpr int kErrIndexNotFound = 3800;
inline constexpr int kErrTransaction = 3034; // commit or rollback without BeginTrans

// The sort order argument of Database::Create (only this general order exists).
inline constexpr const char* kGeneralSortOrder = ";LANGID=0x0809;CP=1252;COUNTRY=0";

// The value of a field: Null, a whole number, a floating-point number or 8-bit text.
class FieldValue {
public:
    FieldValue() = default;
    FieldValue(std::nullptr_t) {}
    FieldValue(int v) : value_(std::int64_t{v}) {}
    FieldValue(long v) : value_(std::int64_t{v}) {}
    FieldValue(long long v) : value_(std::int64_t{v}) {}
    FieldValue(double v) : value_(v) {}
    FieldValue(std::string v) : value_(std::move(v)) {}
    FieldValue(std::string_view v) : value_(std::string(v)) {}
    FieldValue(const char* v) : value_(std::string(v)) {}
    // True is stored as -1, false as 0.
    static FieldValue Boolean(bool v) { return FieldValue(v ? -1 : 0); }
    // A date, stored as the text "YYYY-MM-DD".
    static FieldValue Date(int year, int month, int day);

    bool IsNull() const { return value_.index() == 0; }
    bool IsInteger() const { return value_.index() == 1; }
    bool IsDouble() const { return value_.index() == 2; }
    bool IsNumber() const { return IsInteger() || IsDouble(); }
    bool IsText() const { return value_.index() == 3; }

    // Conversions: Null gives 0 / "" / false; a text that is not a number gives 0.
    std::int64_t AsLong() const;
    double AsDouble() const;
    bool AsBool() const;             // a number other than 0, as a number or a text, or "True"
    std::string AsText() const;      // numbers in decimal notation
    const std::string& Text() const; // the text itself; "" unless IsText()

    struct DateParts {
        int Year = 0;
        int Month = 0;
        int Day = 0;
        auto operator<=>(const DateParts&) const = default;
    };
    // The date of a value written by Date() (or any text "YYYY-MM-DD..."); nullopt otherwise.
    std::optional<DateParts> AsDate() const;

    bool operator==(const FieldValue&) const = default;

private:
    std::variant<std::monostate, std::int64_t, double, std::string> value_;
};

enum class FieldType {
    Text, // 8-bit text of at most Size characters (recorded; longer texts are kept whole)
    Memo, // long 8-bit text
    Byte, // whole numbers
    Integer,
    Long,
    Double,
    Boolean, // -1 true, 0 false
    Date,    // "YYYY-MM-DD"
};

struct FieldDef {
    std::string Name;
    FieldType Type = FieldType::Text;
    int Size = 60;         // for Text
    bool Required = false; // Null refused (fields of a primary index are always required)
    bool operator==(const FieldDef&) const = default;

    static FieldDef Text(std::string name, int size = 60) { return {std::move(name), FieldType::Text, size, false}; }
    static FieldDef Memo(std::string name) { return Of(std::move(name), FieldType::Memo); }
    static FieldDef Long(std::string name) { return Of(std::move(name), FieldType::Long); }
    static FieldDef Integer(std::string name) { return Of(std::move(name), FieldType::Integer); }
    static FieldDef Byte(std::string name) { return Of(std::move(name), FieldType::Byte); }
    static FieldDef Boolean(std::string name) { return Of(std::move(name), FieldType::Boolean); }
    static FieldDef Date(std::string name) { return Of(std::move(name), FieldType::Date); }
    static FieldDef Double(std::string name) { return Of(std::move(name), FieldType::Double); }

private:
    static FieldDef Of(std::string name, FieldType type) { return {std::move(name), type, 0, false}; }
};

struct IndexDef {
    std::string Name;
    std::vector<std::string> Fields; // in key order
    bool Primary = false;            // implies Unique
    bool Unique = false;
    bool operator==(const IndexDef&) const = default;
};

// True for a name the engine accepts for a table, field or index.
bool IsPlainIdentifier(std::string_view name);

struct DatabaseOptions {
    bool Exclusive = false; // no other connection may use the file while it is open
    bool ReadOnly = false;
    // Name of a registered SQLite VFS to use instead of the default (fault injection in tests).
    std::string Vfs;
};

namespace internal {
struct Connection;
struct TableCursor;
} // namespace internal

class Table;

// An open database. Move-only; a default-constructed one is closed. Tables opened from it
// stay usable until they or the database are closed (a table of a closed database throws).
class Database {
public:
    Database();
    ~Database();
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing database file (found ignoring the case of its name).
    // 3024 when it does not exist, 3343 when it is not a database of this engine.
    static Database Open(const std::string& path, bool exclusive = false, bool readOnly = false);
    static Database Open(const std::string& path, const DatabaseOptions& options);
    // Creates a new, empty database file; 3204 when the file exists already.
    static Database Create(const std::string& path, std::string_view sortOrder = kGeneralSortOrder,
                           const DatabaseOptions& options = {});
    // Tells whether a file is an old Jet database (which this engine cannot read).
    static bool IsJetFile(const std::string& path);
    // Deletes a closed database file together with the journal an interrupted change may have
    // left beside it (which a new database of the same name would otherwise take for its own).
    // False when the file did not exist; throws WendraError 70 when it cannot be deleted.
    static bool Remove(const std::string& path);

    bool IsOpen() const;
    void Close();
    const std::string& Path() const;
    bool ReadOnly() const;

    // Tables. OpenTable throws 3078 when the table does not exist.
    Table OpenTable(std::string_view name, bool readOnly = false);
    bool HasTable(std::string_view name) const;
    std::vector<std::string> TableNames() const;
    std::vector<FieldDef> TableFields(std::string_view table) const;
    std::vector<IndexDef> TableIndexes(std::string_view table) const;

    // Definitions. Each of these is atomic.
    void CreateTable(std::string_view name, const std::vector<FieldDef>& fields,
                     const std::vector<IndexDef>& indexes = {});
    void AppendField(std::string_view table, const FieldDef& field); // 3191 when it exists
    void AppendIndex(std::string_view table, const IndexDef& index); // 3284 when it exists
    void DeleteTable(std::string_view name);

    // Sets one field of every record in a single statement: the fast way to fill a new field
    // of a large table. `compute` gets the record's number (increasing in the order of adding,
    // the order of a table without current index) and the values of `sources`, and returns the
    // new value; it may be called in any record order. An exception from `compute` undoes the
    // whole fill and reaches the caller. Open cursors read the new values.
    using FillFunction = std::function<FieldValue(std::int64_t record, const std::vector<FieldValue>& sources)>;
    void FillField(std::string_view table, std::string_view field, const std::vector<std::string>& sources,
                   const FillFunction& compute);

    // Transactions; they nest. Closing the database rolls back what was not committed.
    void BeginTrans();
    void CommitTrans();
    void Rollback();
    int TransactionDepth() const;

private:
    friend class Table;
    explicit Database(std::shared_ptr<internal::Connection> connection);
    std::shared_ptr<internal::Connection> conn_;
};

// Between reads a database keeps its read lock, which makes seeks several times cheaper; it is
// given up before every change made by this program. Call this when the program goes idle so
// that other programs can change the files meanwhile.
void ReleaseDatabaseLocks();

// Commits on Commit(), rolls back when left without it (an exception on the way).
class Transaction {
public:
    explicit Transaction(Database& db) : db_(&db) { db_->BeginTrans(); }
    ~Transaction() {
        if (db_) {
            try {
                db_->Rollback();
            } catch (...) {}
        }
    }
    void Commit() {
        Database* db = db_;
        db_ = nullptr;
        db->CommitTrans();
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Database* db_;
};

// A cursor on one table. Move-only; a default-constructed one is closed.
//
// Positions: on a record, before the first (Bof), after the last (Eof). Without a current
// index the order is the order in which records were added. Moving past either end sets the
// flag and leaves no current record; moving back from there reaches the last (first) record.
// After a Seek without a match NoMatch() and Eof() are true.
class Table {
public:
    Table();
    ~Table();
    Table(Table&&) noexcept;
    Table& operator=(Table&&) noexcept;
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    bool IsOpen() const;
    void Close();
    const std::string& Name() const;
    bool ReadOnly() const;

    // The current index by name ("" for the order of adding); 3800 when there is none such.
    // The current record stays current.
    void SetIndex(std::string_view indexName);
    const std::string& Index() const;

    // Seeks the first record in index order whose key satisfies the comparison "=", ">=" or
    // ">" (or the last one for "<=", "<"). Fewer keys than the index has fields compare only
    // the leading fields. 3251 without a current index.
    void Seek(std::string_view comparison, const FieldValue& key1);
    void Seek(std::string_view comparison, const FieldValue& key1, const FieldValue& key2);
    void Seek(std::string_view comparison, const std::vector<FieldValue>& keys);
    bool NoMatch() const;

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    bool Eof() const;
    bool Bof() const;
    bool HasCurrent() const; // on a record that is not deleted
    std::int64_t RecordCount() const;

    // Fields. Reading throws 3018 for a field the table does not have, 3021 without a current
    // record. While editing (after Edit or AddNew) fields read back the edited values.
    FieldValue Field(std::string_view name) const;
    FieldValue Field(int fieldIndex) const;
    bool HasField(std::string_view name) const;
    int FieldIndex(std::string_view name) const; // 3018 when missing
    const std::vector<FieldDef>& Fields() const;

    // Changes: Edit (the current record) or AddNew, then SetField, then Update to save (or
    // CancelUpdate). After adding, the record that was current before stays current; after
    // Delete there is no current record until the next move, which continues from the
    // deleted record's place.
    void Edit();
    void AddNew();
    void SetField(std::string_view name, const FieldValue& value);
    void SetField(int fieldIndex, const FieldValue& value);
    void Update();
    void CancelUpdate();
    void Delete();
    bool Editing() const;

    // The fast way to change every record: visits the records in the order of the current
    // index, calling change(k, read, write) with k counting from 0, `read` the values of
    // `readFields` and `write` the values of `writeFields`, which change may alter; the
    // altered values are saved. The order is fixed before anything is written, and all
    // changes are made in one transaction, so an exception (from change or from the engine)
    // leaves the table as it was. Returns the number of records. An index on a field that is
    // filled so is best appended afterwards: building it in one go is much faster than
    // keeping it up to date record by record; and a Transaction around the whole job saves
    // the waits for the disk of every step's own commit.
    using RecordChange =
        std::function<void(std::int64_t k, const std::vector<FieldValue>& read, std::vector<FieldValue>& write)>;
    std::int64_t UpdateAll(const std::vector<std::string>& readFields, const std::vector<std::string>& writeFields,
                           const RecordChange& change);
    // The fast way to read every record, of a read-only table too: one statement visits the
    // records in the order of the current index, calling visit(values) with the values of
    // `readFields`; the cursor stays where it is. `visit` must not change the database.
    // Returns the number of records.
    using RecordVisit = std::function<void(const std::vector<FieldValue>& values)>;
    std::int64_t ReadAll(const std::vector<std::string>& readFields, const RecordVisit& visit) const;

private:
    friend class Database;
    explicit Table(std::unique_ptr<internal::TableCursor> cursor);
    std::unique_ptr<internal::TableCursor> cur_;
};

} // namespace wendra
