#pragma once
// What the inflection forms share: the table is built once when the form is first activated,
// drawn in green from y = 50 into the form's picture box, and the label under it names the
// form of the line under the pointer. Each language supplies its table and line names.

#include "platform/controls.h"
#include "platform/database.h"
#include "platform/window.h"

#include <optional>
#include <string>

namespace wendra {

struct DataState;
struct EntryState;
class DictWin;

// The fields of a translation record that choose its table: Type, GType and KeyNo (Null or
// a missing field reads as nothing).
struct TranslationClass {
    std::optional<int> Type;
    std::string GType;
    std::optional<int> KeyNo;
};
TranslationClass ReadTranslationClass(const Table& trans);

// Opens `table` of a language database read-only and seeks `key` on its PrimaryKey; the table
// stands on the record when found. A missing table, field or key gives nullopt, so that the
// caller shows the plain table.
std::optional<Table> KeyedRecord(Database& db, const char* table, std::optional<int> key);

class FlexionForm : public Window {
public:
    FlexionForm(WindowKind kind, DataState& data, EntryState& entry, int positionRecord);

    Label ItemDescr;

    void Load() override;
    void Unload() override;
    void Activate() override;
    // The pointer moved over the table to y (twips).
    void PointerMoved(double y);
    // The picture box that holds the table.
    virtual PictureBox& Surface() = 0;
    // The table as text, one line of it a line (empty lines kept between the groups), or "".
    std::string CopyText() const;
    // Puts CopyText on the clipboard (a beep when there is no table).
    void CopyTable();

protected:
    // Builds the table and returns its text (lines ending in carriage returns).
    virtual std::string BuildTable() = 0;
    // The form of line `line` (from 1) of the table on show, or "".
    virtual std::string LineDescription(int line) const = 0;

    DictWin* Dict() const;
    // The word class of the translation the entry form shows.
    TranslationClass PickedClass() const;
    // The translation language's database (closed when the dictionary window is gone).
    Database& TargetDb() const;

    DataState& data_;
    EntryState& entry_;

private:
    int record_;
    bool filled_ = false;
    std::string table_; // the markup of the table on show
};

// A text field of the record the cursor stands on; Null or a missing field is "".
std::string FieldText(const Table& t, const char* field);
// The same, with Null (or a missing field) as nullopt.
std::optional<std::string> OptionalFieldText(const Table& t, const char* field);

} // namespace wendra
