/*
 * Feeds TypedForms single words as character codes together with a language code, and compares the
 * result with the form expected in storage. Words that must change stand beside words that must
 * come back untouched, so the table pins both the rules and the places where they stop.
 */
#include "mkdata/typed_forms.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace mkdata {
namespace {

using wendra::CharText;

// Given and Stored may differ in length, since letters can fuse into one code. Why is printed on
// failure, because the numbers alone do not tell which rule broke.
struct FormsCase {
    const char* Language;
    CharText Given;
    CharText Stored;
    const char* Why;
};

// The builder stores each language's words in the forms typing gives them.
TEST(TypedForms, WordsAreStoredInTheFormsTypingGives) {
    // The output of one row can be the input of another: {1116, 1120} becomes {1119, 1121}, and
    // that pair comes back unchanged, so converting twice does no harm. The NL row repeats the
    // same input and keeps it, which shows that the language code selects the rules, not the
    // characters.
    const FormsCase cases[] = {
        {"HE", {1095}, {1096}, "a last nun takes its final form"},
        {"HE", {1096, 1085}, {1095, 1085}, "a final form before a letter is the normal one"},
        {"HE", {1085, 1095, 722, 1098}, {1085, 1096, 722, 1099}, "final before a blank and at the end"},
        {"YI", {1100}, {1101}, "Yiddish is written with the Hebrew forms"},
        {"PE", {1116, 1120}, {1119, 1121}, "initial then final"},
        {"PE", {1116, 1120, 1124}, {1119, 1122, 1125}, "initial, medial, final"},
        {"PE", {1142, 1120}, {1142, 1120}, "dal does not join the letter after it"},
        {"PE", {1116, 1114, 1116}, {1119, 1115, 1116}, "alef joins only the letter before it"},
        {"PE", {1116, 1190}, {1348}, "beh and meem fuse"},
        {"PE", {1186, 1114}, {1243}, "lam and alef fuse"},
        {"PE", {1116, 1186, 1114}, {1119, 1244}, "lam-alef joined to the letter before"},
        {"PE", {1182, 1120, 1114, 1116}, {1185, 1122, 1115, 1116}, "kaf joins like beh"},
        {"PE", {1116, 722, 1116}, {1116, 722, 1116}, "a blank ends the joining"},
        {"PE", {1116, 1501, 1116}, {1116, 1501, 1116}, "the non-joiner keeps letters apart"},
        {"PE", {1119, 1121}, {1119, 1121}, "forms given already stay as they are"},
        {"SA", {2000, 1999, 2030}, {2052}, "ka virama ssa is the conjunct"},
        {"SA", {2015, 1999, 2026}, {2015, 1999, 2026}, "no conjunct for ta virama ra: the virama stays"},
        {"SA", {2052}, {2052}, "a conjunct given already stays"},
        {"SA", {2004, 1999, 2000, 1999, 2015}, {2068}, "a conjunct of three letters"},
        {"SA", {2000, 2030}, {2000, 2030}, "letters without a virama stay apart"},
        {"TH", {660, 698, 694}, {660, 694, 698}, "the tone mark is typed after sara am"},
        {"TH", {685, 685, 639}, {1009, 639}, "two sara e are sara ae"},
        {"LO", {928, 921, 951}, {928, 951, 921}, "the Lao tone mark after sara am"},
        {"NL", {1116, 1120}, {1116, 1120}, "other languages stay as given"},
    };
    for (const FormsCase& c : cases)
        EXPECT_EQ(TypedForms(c.Language, c.Given), c.Stored) << c.Language << ": " << c.Why;
}

} // namespace
} // namespace mkdata
