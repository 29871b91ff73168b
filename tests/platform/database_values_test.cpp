/*
 * Checks how a FieldValue becomes a number, text, truth value or date, first on bare values and
 * then on values stored in a table. The table test saves one row, reads it back, then reopens that
 * row to provoke the error numbers of refused assignments. Its steps build on each other, so their
 * order matters.
 */
#include "platform/database.h"

#include "database_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace wendra {
namespace {

using test::ErrorOf;
using test::TempDir;

// A half rounds up here: 2.5 gives 3, not the even 2. AsText keeps the blanks of " 42 " that
// AsLong skips. "True" is true although its number is 0, so AsBool cannot rest on AsLong alone.
// "1e400" is too large for a double and counts as 0.
TEST(FieldValue, ConversionsOfNullNumbersAndTexts) {
    struct Case {
        FieldValue Value;
        std::int64_t Long;
        std::string Text;
        bool Bool;
    } cases[] = {
        {FieldValue(), 0, "", false},
        {FieldValue(-1), -1, "-1", true},
        {FieldValue(2.5), 3, "2.5", true},
        {FieldValue(" 42 "), 42, " 42 ", true},
        {FieldValue("4.6"), 5, "4.6", true},
        {FieldValue("abc"), 0, "abc", false},
        {FieldValue("True"), 0, "True", true},
        {FieldValue::Boolean(false), 0, "0", false},
        {FieldValue("1e400"), 0, "1e400", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(c.Value.AsLong(), c.Long);
        EXPECT_EQ(c.Value.AsText(), c.Text);
        EXPECT_EQ(c.Value.AsBool(), c.Bool);
    }
    EXPECT_EQ(FieldValue::Date(1998, 11, 29).AsText(), "1998-11-29");
    EXPECT_EQ(FieldValue("1998-11-29 00:00:00").AsDate(), (FieldValue::DateParts{1998, 11, 29}));
    // Month and day need two digits, the year comes first, and month 13 is refused.
    for (const char* bad : {"29-11-1998", "1998-13-01", "1998-1-1", "", "abcd-ef-gh"})
        EXPECT_FALSE(FieldValue(bad).AsDate()) << bad;
    EXPECT_FALSE(FieldValue(19981129).AsDate());
}

TEST(DatabaseFields, NullsNumbersDatesAndEveryByteOfAnEightBitText) {
    TempDir dir;
    Database db = Database::Create(dir.File("Values.MDB"));
    db.CreateTable("V", {FieldDef::Text("T", 255), FieldDef::Memo("M"), FieldDef::Long("L"), FieldDef::Integer("I"),
                         FieldDef::Boolean("B"), FieldDef::Date("D"), FieldDef::Double("F")});
    std::string all;
    // Starts at 1 to leave out the zero byte; the 255 characters fill T to its declared size.
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    Table t = db.OpenTable("V");
    t.AddNew();
    t.SetField("T", all);
    t.SetField("L", "42"); // text that is a number converts
    t.SetField("B", FieldValue::Boolean(true));
    t.SetField("D", FieldValue::Date(2024, 3, 9));
    t.SetField("F", 2.5);
    EXPECT_EQ(t.Field("L").AsLong(), 42); // the edited value reads back before saving
    t.Update();
    t.MoveFirst();
    EXPECT_EQ(t.Field("T").AsText(), all);
    EXPECT_TRUE(t.Field("M").IsNull());
    EXPECT_TRUE(t.Field("I").IsNull());
    EXPECT_EQ(t.Field("L"), FieldValue(42));
    EXPECT_EQ(t.Field("B").AsLong(), -1);
    EXPECT_TRUE(t.Field("B").AsBool());
    auto date = t.Field("D").AsDate();
    ASSERT_TRUE(date);
    EXPECT_EQ(*date, (FieldValue::DateParts{2024, 3, 9}));
    EXPECT_DOUBLE_EQ(t.Field("F").AsDouble(), 2.5);

    t.Edit();
    // Storing is stricter than AsLong, which turns "abc" into 0 without an error.
    EXPECT_EQ(ErrorOf([&] { t.SetField("L", "vier"); }), kErrTypeConversion);
    EXPECT_EQ(ErrorOf([&] { t.SetField("I", 40000); }), kErrOverflow);
    EXPECT_EQ(ErrorOf([&] { t.SetField("Opm", "x"); }), kErrMissingField);
    // Ends the edit, which is why the Update below must fail.
    t.CancelUpdate();
    EXPECT_EQ(ErrorOf([&] { t.Field("Opm"); }), kErrMissingField);
    EXPECT_EQ(ErrorOf([&] { t.Update(); }), kErrUpdateWithoutEdit);
    EXPECT_TRUE(t.HasField("t")); // field names ignore case
}

} // namespace
} // namespace wendra
