/*
 * Checks how one line of the DICT protocol becomes a command kind and its arguments. A table runs
 * raw lines through ParseDictCommand and compares the kind, then the arguments for the kinds where
 * they matter. A second test calls the word splitter directly for a backslash or a quote left
 * hanging at the end. Nothing here opens a connection or reads a dictionary.
 */
#include "server/dict_command.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

// Args holds the words after the command name, with quotes and escapes already resolved. Rows for
// BadParams, Unknown and Auth leave it empty.
struct CommandCase {
    const char* Line;
    DictCommandKind Kind;
    std::vector<std::string> Args;
};

// Quoted runs that touch join into one word, so 'it''s' gives its. An empty pair of quotes still
// counts as a word, which gives DEFINE its second argument. CLIENT keeps the rest of its line as a
// single argument, spaces included.
TEST(DictCommand, ReadsEachCommandWithItsWords) {
    const CommandCase cases[] = {
        {"DEFINE nl-en huis", DictCommandKind::Define, {"nl-en", "huis"}},
        {"define * \"ice cream\"", DictCommandKind::Define, {"*", "ice cream"}},
        {"DEFINE ! 'it''s'", DictCommandKind::Define, {"!", "its"}},
        {"DEFINE nl-en it\\'s", DictCommandKind::Define, {"nl-en", "it's"}},
        {"DEFINE nl-en \"say \\\"hi\\\"\"", DictCommandKind::Define, {"nl-en", "say \"hi\""}},
        {"  DEFINE\tnl-en   huis  ", DictCommandKind::Define, {"nl-en", "huis"}},
        {"DEFINE nl-en \"\"", DictCommandKind::Define, {"nl-en", ""}},
        {"MATCH es-en prefix dom", DictCommandKind::Match, {"es-en", "prefix", "dom"}},
        {"match * . \"h?is\"", DictCommandKind::Match, {"*", ".", "h?is"}},
        {"SHOW DB", DictCommandKind::ShowDatabases, {}},
        {"show databases", DictCommandKind::ShowDatabases, {}},
        {"SHOW STRAT", DictCommandKind::ShowStrategies, {}},
        {"SHOW STRATEGIES", DictCommandKind::ShowStrategies, {}},
        {"SHOW INFO nl-en", DictCommandKind::ShowInfo, {"nl-en"}},
        {"SHOW SERVER", DictCommandKind::ShowServer, {}},
        {"CLIENT dict 1.13.0/rf on Linux", DictCommandKind::Client, {"dict 1.13.0/rf on Linux"}},
        {"STATUS", DictCommandKind::Status, {}},
        {"HELP", DictCommandKind::Help, {}},
        {"OPTION MIME", DictCommandKind::OptionMime, {}},
        {"option mime", DictCommandKind::OptionMime, {}},
        {"QUIT", DictCommandKind::Quit, {}},
        {"", DictCommandKind::Empty, {}},
        {" \t ", DictCommandKind::Empty, {}},
        {"AUTH user secret", DictCommandKind::Auth, {}},
        {"SASLAUTH PLAIN", DictCommandKind::Auth, {}},
        {"FROB x", DictCommandKind::Unknown, {}},
        {"DEFINEX nl-en huis", DictCommandKind::Unknown, {}},
        // The right command with the wrong words.
        {"DEFINE nl-en", DictCommandKind::BadParams, {}},
        {"DEFINE nl-en huis boom", DictCommandKind::BadParams, {}},
        {"MATCH nl-en prefix", DictCommandKind::BadParams, {}},
        {"SHOW", DictCommandKind::BadParams, {}},
        {"SHOW INFO", DictCommandKind::BadParams, {}},
        {"SHOW DB extra", DictCommandKind::BadParams, {}},
        {"SHOW COLOURS", DictCommandKind::BadParams, {}},
        {"OPTION COLOUR", DictCommandKind::BadParams, {}},
        {"QUIT now", DictCommandKind::BadParams, {}},
        {"CLIENT", DictCommandKind::BadParams, {}},
        {"DEFINE nl-en \"open", DictCommandKind::BadParams, {}},
    };
    for (const CommandCase& c : cases) {
        const DictCommand command = ParseDictCommand(c.Line);
        EXPECT_EQ(command.Kind, c.Kind) << c.Line;
        // For these three kinds the table promises nothing about the arguments, so words left in
        // Args do not fail the test.
        if (c.Kind != DictCommandKind::BadParams && c.Kind != DictCommandKind::Unknown &&
            c.Kind != DictCommandKind::Auth) {
            EXPECT_EQ(command.Args, c.Args) << c.Line;
        }
    }
}

// The last backslash has no character to escape, yet the split succeeds and keeps the word before
// it. An open quote makes the split report failure instead.
TEST(DictCommand, ABackslashAtTheEndIsDropped) {
    std::vector<std::string> words;
    ASSERT_TRUE(SplitDictWords("a\\", words));
    EXPECT_EQ(words, std::vector<std::string>{"a"});
    EXPECT_FALSE(SplitDictWords("'a", words));
}

} // namespace
} // namespace wendra
