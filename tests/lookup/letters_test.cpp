// Unicode text to character numbers and back, as the command-line lookup and the paste use it.

#include "lookup/internal/letters.h"

#include "script/display_codes.h"
#include "support/program_fixture.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

using lookup_internal::NumbersOfUtf8;
using lookup_internal::Utf8Of;

TEST(Utf8Letters, EachProgramReadsItsOwnMasterList) {
    // Two installations that give U+0109 (ĉ) different numbers: each program keeps its own.
    test::ProgramFixture first, second;
    first.Prog.DataDir = first.Dir.Path();
    second.Prog.DataDir = second.Dir.Path();
    first.Dir.Write("ALLCHAR.GEG", "1,0041,\"A\"\r\n2,0109,\"c circumflex\"\r\n");
    second.Dir.Write("ALLCHAR.GEG", "1,0041,\"A\"\r\n2,0000,\"\"\r\n3,0109,\"c circumflex\"\r\n4,0109,\"again\"\r\n");

    EXPECT_EQ(NumbersOfUtf8(first.Prog, "\xC4\x89"), (CharText{2}));
    EXPECT_EQ(NumbersOfUtf8(second.Prog, "\xC4\x89"), (CharText{3})) << "the smallest number of the value";
    EXPECT_EQ(NumbersOfUtf8(second.Prog, "\xE2\x82\xAC"), (CharText{kCharQuestionMark})) << "a value without a number";
    EXPECT_EQ(Utf8Of(second.Prog, CharText{3, 4}), "\xC4\x89\xC4\x89");
    EXPECT_TRUE(first.Shell.Messages.empty());
    EXPECT_TRUE(second.Shell.Messages.empty());
}

} // namespace
} // namespace wendra
