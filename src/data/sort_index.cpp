/*
 * Creates the sort index of a language database and decides whether an existing one can be used.
 * BuildSortIndex does the work in two passes, first the key of each headword and then its rank,
 * and reports through a callback; CreateSortIndex connects that callback to the progress window.
 * The version table holds the edition date and a flag saying that the index exists, so the callers
 * here set the flag only after building, within one enclosing transaction. SortIndexUsable reads
 * both values, may offer the creation, and remembers its last answer in the state it is given.
 */
#include "data/sort_index.h"

#include "data/database_names.h"
#include "data/languages.h"
#include "data/msg_sorting.h"
#include "data/sort_key.h"
#include "platform/database.h"
#include "platform/errors.h"
#include "platform/session.h"
#include "platform/text_order.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

namespace wendra {

namespace {

// The size given to the text field that stores the key.
constexpr int kKeySize = 60;

// Keeps the progress window on screen while alive and unloads it on every way out.
class SortingWindow {
public:
    SortingWindow(Session& session, const LanguageState& languages) : session_(session) {
        // The factory is registered only when the kind is not available yet. It holds references
        // to the session and the languages, so both must outlive the registration.
        if (!session.Windows.IsAvailable(WindowKind::MsgSorting))
            session.Windows.Register(WindowKind::MsgSorting, [&session, &languages] {
                return std::make_unique<MsgSorting>(session, languages);
            });
        if (Window* w = session.Windows.Show(WindowKind::MsgSorting)) w->Caption = session.ProgramTitle;
    }
    ~SortingWindow() { session_.Windows.Unload(WindowKind::MsgSorting); }
    SortingWindow(const SortingWindow&) = delete;
    SortingWindow& operator=(const SortingWindow&) = delete;

    // The window is looked up each time, so that nothing dangles if it went away meanwhile.
    MsgSorting* Get() const { return session_.Windows.FindAs<MsgSorting>(WindowKind::MsgSorting); }

private:
    Session& session_;
};

// One record's key, with the record number that breaks ties between equal keys as the
// index does.
struct KeyedRecord {
    std::int64_t Record;
    std::string Key;
};

} // namespace

void BuildSortIndex(Database& db, const std::string& table, const std::string& code,
                    const SortIndexProgress& progress) {
    // One transaction: a creation that fails or is cut short leaves no half-made index behind.
    Transaction trans(db);
    // An error here, for instance because the fields exist already, comes before the first
    // progress call, so CreateSortIndex has not opened its window yet.
    db.AppendField(table, FieldDef::Text(db::kCWoord, kKeySize));
    db.AppendField(table, FieldDef::Long(db::kVolgorde));
    const std::int64_t total = db.OpenTable(table, true).RecordCount();
    const SortRule rule = SortRuleOf(code);

    // Phase 1: every record gets the key of its headword. Each field is filled in one
    // statement and its index appended afterwards, which is many times faster than an update
    // per record with the index kept up to date, and gives the same result.
    std::vector<KeyedRecord> records;
    // The count is clamped at zero because a negative one would turn into a huge unsigned size.
    records.reserve(static_cast<std::size_t>(std::max<std::int64_t>(total, 0)));
    if (progress) progress(1, 0, total);
    db.FillField(table, db::kCWoord, {db::kXEntry},
                 [&](std::int64_t record, const std::vector<FieldValue>& headword) -> FieldValue {
                     // The key is kept in memory as well as returned to the field, so that phase 2
                     // can rank the records without reading them again.
                     records.push_back({record, SortKey(rule, headword[0].Text())});
                     if (progress) progress(1, static_cast<std::int64_t>(records.size()), total);
                     return records.back().Key;
                 });
    db.AppendIndex(table, IndexDef{db::kCWoord, {db::kCWoord}, false, false});

    // Phase 2: the rank of each record in the order of the key index, in which equal keys
    // keep the order of their records.
    std::sort(records.begin(), records.end(),
              [](const KeyedRecord& a, const KeyedRecord& b) { return a.Record < b.Record; });
    // The sort moves positions instead of records, because records must stay in record number
    // order for the binary search below. With keys b, a, a for records 1, 2, 3 the order becomes
    // 1, 2, 0; the stable sort keeps record 2 before record 3, and inverting the order gives the
    // ranks 2, 0, 1.
    std::vector<std::size_t> order(records.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return CompareIndexText(records[a].Key, records[b].Key) < 0;
    });
    std::vector<std::int64_t> rankOf(records.size());
    for (std::size_t rank = 0; rank < order.size(); ++rank) rankOf[order[rank]] = static_cast<std::int64_t>(rank);

    std::int64_t k = 0;
    if (progress) progress(2, 0, total);
    db.FillField(table, db::kVolgorde, {}, [&](std::int64_t record, const std::vector<FieldValue>&) -> FieldValue {
        // Finds the record by its number, so the second walk may visit the records in a different
        // order from the first.
        auto it = std::lower_bound(records.begin(), records.end(), record,
                                   [](const KeyedRecord& r, std::int64_t n) { return r.Record < n; });
        // A record that phase 1 did not see has no rank. Throwing leaves the transaction
        // uncommitted, so no partial ranking remains.
        if (it == records.end() || it->Record != record)
            throw WendraError(kErrDatabaseGeneral, db.Path(), "The table changed during sort index creation");
        if (progress) progress(2, ++k, total);
        return FieldValue(static_cast<long long>(rankOf[static_cast<std::size_t>(it - records.begin())]));
    });
    db.AppendIndex(table, IndexDef{db::kVolgorde, {db::kVolgorde}, false, true});
    trans.Commit();
}

void CreateSortIndex(Session& session, const LanguageState& languages, const std::string& table, Database& db,
                     const std::string& code) {
    HourglassPointer hourglass(session.UI);
    // Declared after the hourglass and therefore destroyed before it, on normal return and on an
    // exception alike.
    std::unique_ptr<SortingWindow> window;
    BuildSortIndex(db, table, code, [&](int phase, std::int64_t done, std::int64_t total) {
        // A call with done = 0 announces a phase. The first one opens the window and the second
        // reuses it with a new text. The later calls use the window pointer without a test, so
        // they rely on this call having come first.
        if (done == 0) {
            if (!window) window = std::make_unique<SortingWindow>(session, languages);
            if (MsgSorting* w = window->Get()) w->StartPhase(phase);
            return;
        }
        // The window may have gone away in the meantime; the creation then carries on without
        // showing progress.
        if (MsgSorting* w = window->Get()) w->ShowProgress(done, total);
        session.UI.DoEvents();
    });
}

void CreateVersionTable(Database& db, int year, int month, int day, bool indexed) {
    // The table and its single record are committed together, so a failure in between does not
    // leave a version table without a record.
    Transaction trans(db);
    db.CreateTable(db::kVersie, {FieldDef::Date(db::kVersie), FieldDef::Boolean(db::kIndex)});
    Table t = db.OpenTable(db::kVersie);
    t.AddNew();
    t.SetField(db::kVersie, FieldValue::Date(year, month, day));
    t.SetField(db::kIndex, FieldValue::Boolean(indexed));
    t.Update();
    t.Close();
    trans.Commit();
}

void SetSortIndexFlag(Database& db, bool indexed) {
    Table t = db.OpenTable(db::kVersie);
    // The flag lives in the first record, which must exist already; CreateVersionTable adds it.
    t.MoveFirst();
    t.Edit();
    t.SetField(db::kIndex, FieldValue::Boolean(indexed));
    t.Update();
}

void IndexLanguageDatabase(Database& db, const std::string& code, const SortIndexProgress& progress) {
    const auto edition = DatabaseEdition(code);
    if (!edition) throw WendraError(kErrTableNotFound, db.Path(), "The language " + code + " has no sorted database");
    IndexLanguageTable(db, edition->TableName, code, progress);
}

void IndexLanguageTable(Database& db, const std::string& table, const std::string& code,
                        const SortIndexProgress& progress) {
    // This transaction encloses the one BuildSortIndex opens itself, so that the index and the
    // flag reporting it are committed as one step. Committing the flag first would announce an
    // index that a later failure could prevent.
    Transaction trans(db);
    BuildSortIndex(db, table, code, progress);
    SetSortIndexFlag(db, true);
    trans.Commit();
}

std::string LongDateText(int year, int month, int day) {
    static const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    // Month and day are checked before they are used, because the month indexes two arrays of
    // twelve. A value out of range is written in plain numbers, such as "5/13/1998".
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return std::to_string(day) + "/" + std::to_string(month) + "/" + std::to_string(year);
    // Day of the week by Sakamoto's method (Gregorian calendar).
    static const int kMonthOffsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the previous year, so that a leap day affects only the dates
    // after it. For December 1, 1998 the sum is 1998 + 499 - 19 + 4 + 4 + 1 = 2487, and 2487 % 7 =
    // 2 selects Tuesday.
    const int y = month < 3 ? year - 1 : year;
    const int weekday = (y + y / 4 - y / 100 + y / 400 + kMonthOffsets[month - 1] + day) % 7;
    const std::string dd = (day < 10 ? "0" : "") + std::to_string(day);
    return std::string(kDays[weekday]) + ", " + kMonths[month - 1] + " " + dd + ", " + std::to_string(year);
}

bool SortIndexUsable(Session& session, const LanguageState& languages, SortIndexState& state, const std::string& file,
                     Database& db, const std::string& code) {
    const auto edition = SortedDatabaseOf(languages, code);
    // Returns without touching the state, so the answer remembered for the last tested file
    // survives a language that has no sorted database.
    if (!edition) return false;
    const bool sameFile = file == state.LastTestedFile;
    bool usable = true;
    try {
        Table versie = db.OpenTable(db::kVersie);
        versie.MoveFirst();
        const auto stored = versie.Field(db::kVersie).AsDate();
        if (!stored) throw WendraError(kErrTypeConversion, file, "The edition date of the database is unreadable");
        const FieldValue::DateParts oldest{edition->Year, edition->Month, edition->Day};
        // The edition is compared on every call, but the warning appears only when the file
        // differs from the one tested last.
        if (*stored < oldest) {
            if (!sameFile)
                session.Message("The file " + file +
                                    " is an old version, which may cause problems. You are recommended to replace it "
                                    "with a newer version (" +
                                    LongDateText(oldest.Year, oldest.Month, oldest.Day) + " or later).",
                                MsgIcon::Exclamation);
            usable = false;
        } else if (sameFile) {
            // The question is not asked again; the index is as usable as it was found then.
            usable = state.LastUsable;
        } else if (!versie.Field(db::kIndex).AsBool() && !edition->FromTraits) {
            usable = false; // a language added by data alone comes sorted or stays unsorted
        } else if (!versie.Field(db::kIndex).AsBool()) {
            // The version table is closed before the questions, since SetSortIndexFlag opens it
            // again after the creation. The second question is asked only after a yes to the
            // first.
            versie.Close();
            const bool agreed =
                session.Message("The file " + file +
                                    " has no sort index yet. Do you want to have this index created now? ",
                                MsgIcon::Question, MsgButtons::YesNo) == MsgResult::Yes &&
                session.Message("Creating a sort index may take several hours for large files! \r"
                                "Do you wish to proceed?",
                                MsgIcon::Question, MsgButtons::YesNo) == MsgResult::Yes;
            if (agreed) {
                // Covers the creation and the flag together, as in IndexLanguageTable.
                Transaction trans(db);
                CreateSortIndex(session, languages, edition->TableName, db, code);
                SetSortIndexFlag(db, true);
                trans.Commit();
            } else {
                session.Message("Without a sort index not all features will be available!", MsgIcon::Information);
                usable = false;
            }
        }
    } catch (const std::exception&) {
        // A failed read and a failed creation end alike: the exception stops here and the caller
        // only learns that the index cannot be used.
        usable = false;
    }
    // Recorded after a refusal or a failure too, so the next check of this file does not repeat
    // the question. Checking another file in between replaces the entry, and the question can then
    // come up again.
    state.LastTestedFile = file;
    state.LastUsable = usable;
    return usable;
}

} // namespace wendra
