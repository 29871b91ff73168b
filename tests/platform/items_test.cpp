/*
 * Checks reading and writing of comma-separated items, including that text built by ItemWriter can
 * be read back by ItemReader.
 */
#include "platform/items.h"

#include "platform/errors.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

// Blanks around a plain item are dropped, while a comma inside quotes belongs to the item. The
// final line end does not count as another item.
TEST(ItemReader, ReadsQuotedAndPlainItemsSeparatedByCommasAndLines) {
    ItemReader r("3\r\n\"Dutch\", NL ,\"Du,tch\"\n  42,x\n");
    EXPECT_EQ(r.ReadInt(), 3);
    EXPECT_EQ(r.ReadString(), "Dutch");
    EXPECT_EQ(r.ReadString(), "NL");
    EXPECT_EQ(r.ReadString(), "Du,tch");
    EXPECT_EQ(r.ReadInt(), 42);
    EXPECT_EQ(r.ReadString(), "x");
    EXPECT_TRUE(r.AtEnd());
}

TEST(ItemReader, ReadingPastTheEndIsError62) {
    ItemReader r("1\n", "VORTARO.GEG");
    // Uses up the only item, leaving just a line end for the next read.
    r.ReadInt();
    try {
        r.ReadString();
        FAIL() << "expected an error";
    } catch (const WendraError& e) {
        EXPECT_EQ(e.Number(), kErrInputPastEnd);
        EXPECT_EQ(e.File(), "VORTARO.GEG");
    }
}

TEST(ItemWriter, QuotesStringsAndSeparatesItemsWithCommas) {
    ItemWriter w;
    w.Number(2).EndLine().String("Dutch").String("NL").EndLine();
    EXPECT_EQ(w.Text(), "2\r\n\"Dutch\",\"NL\"\r\n");
    ItemReader r(w.Text());
    EXPECT_EQ(r.ReadInt(), 2);
    EXPECT_EQ(r.ReadString(), "Dutch");
    EXPECT_EQ(r.ReadString(), "NL");
}

} // namespace
} // namespace wendra
