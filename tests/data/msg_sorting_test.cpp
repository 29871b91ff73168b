/*
 * Checks how progress is turned into a percentage text and shown in the sorting window.
 */
#include "data/msg_sorting.h"

#include "support/program_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace wendra {
namespace {

TEST(PercentText, ShowsUpToTwoDecimalsWithAPoint) {
    // Trailing zeros are dropped, so 0.5 gives "50 %", and 0.123456 is rounded to "12.35 %". A
    // comma as separator still gives a point.
    const std::tuple<double, const char*, std::string> cases[] = {
        {0.125, ".", "12.5 %"},     {1.0 / 3, ".", "33.33 %"}, {2.0 / 3, ".", "66.67 %"}, {0.5, ".", "50 %"},
        {1.0, ".", "100 %"},        {0.0, ".", "0 %"},         {0.125, ",", "12.5 %"},    {0.00001, ",", "0 %"},
        {0.123456, ",", "12.35 %"}, {0.5, ",", "50 %"},
    };
    for (const auto& [fraction, separator, text] : cases)
        EXPECT_EQ(PercentText(fraction, separator), text) << fraction << " with " << separator;
}

TEST(MsgSorting, ProgressSetsTheGaugeAndPercentageOfDoneRecords) {
    test::ProgramFixture f;
    MsgSorting w(f.Prog, f.Prog.Data.Lang);
    f.Prog.Data.Lang.DecimalSeparator = ",";
    w.ShowProgress(1, 8);
    // One of eight is 12.5 percent: the gauge takes whole numbers and rounds up to 13, while the
    // caption keeps the decimal.
    EXPECT_EQ(w.Progress.Value, 13);
    EXPECT_EQ(w.lblPer.Caption, "12.5 %");
    w.ShowProgress(8, 8);
    EXPECT_EQ(w.Progress.Value, 100);
    EXPECT_EQ(w.lblPer.Caption, "100 %");
}

} // namespace
} // namespace wendra
