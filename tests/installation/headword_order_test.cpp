// The order in which the installation the build put beside the program gives the Esperanto
// headwords of a national word, as `wendra lookup` prints them: the common headword whose
// translation line begins with the word comes first.

#include "app/lookup_command.h"
#include "platform/environment.h"
#include "platform/files.h"

#include <gtest/gtest.h>

namespace wendra {
namespace {

// The headword of each line of the lookup command's output.
std::vector<std::string> Headwords(const std::string& out) {
    std::vector<std::string> heads;
    for (std::size_t start = 0; start < out.size();) {
        const std::size_t end = out.find('\n', start);
        const std::string line = out.substr(start, end - start);
        heads.push_back(line.substr(0, line.find('\t')));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return heads;
}

TEST(HeadwordOrder, TheCommonHeadwordThatTheWordBeginsComesFirst) {
    // English comes from FreeDict and Apertium, Dutch and German from the curated lists.
    struct Case {
        const char* From;
        const char* Word;
        const char* First;
    } cases[] = {
        {"EN", "house", "domo"}, {"EN", "water", "akvo"},  {"EN", "dog", "hundo"},
        {"NL", "huis", "domo"},  {"DU", "Wasser", "akvo"},
    };
    const bool packaged = IsRegularFile("/usr/share/dictd/freedict-epo-eng.index");
    MapEnvironment env;
    env.Vars["WDR"] = WENDRA_BIN_DIR;
    env.Vars["LANG"] = "C";
    for (const Case& c : cases) {
        const bool english = std::string(c.From) == "EN";
        if (english && !packaged) continue;
        SCOPED_TRACE(c.Word);
        std::string out, err;
        ASSERT_EQ(RunLookupCommand({c.From, "ES", c.Word}, env, out, err), 0) << err;
        const std::vector<std::string> heads = Headwords(out);
        ASSERT_FALSE(heads.empty());
        EXPECT_EQ(heads.front(), c.First) << out;
        // The English words are senses of several headwords (house: loĝigi, endomigi ...).
        if (english) {
            EXPECT_GT(heads.size(), 1u) << out;
        }
    }
}

} // namespace
} // namespace wendra
