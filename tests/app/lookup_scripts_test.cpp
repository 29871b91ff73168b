#include "app/lookup_command.h"

#include "platform/environment.h"
#include "platform/files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace wendra {
namespace {

// The first words of a lexicon of the sample installation, in Unicode as its source gives
// them, with the Esperanto headwords they translate.
struct LexiconWord {
    std::string Esperanto;
    std::string Word;
};

std::vector<LexiconWord> FirstWords(const std::string& file, std::size_t count) {
    std::ifstream in(std::string(WENDRA_SOURCE_DIR) + "/installation/lexicon/" + file);
    std::vector<LexiconWord> words;
    for (std::string line; words.size() < count && std::getline(in, line);) {
        if (line.empty() || line[0] == '#' || line[0] == '@') continue;
        const std::size_t eq = line.find(" = ");
        if (eq == std::string::npos) continue;
        std::string esperanto = line.substr(0, line.find(' '));
        std::string word = line.substr(eq + 3);
        word = word.substr(word.find_first_not_of(' '));
        word = word.substr(0, word.find_first_of(" {([;"));
        words.push_back({esperanto, word});
    }
    return words;
}

class LookupScripts : public ::testing::Test {
protected:
    LookupScripts() {
        env.Vars["WDR"] = WENDRA_BIN_DIR;
        env.Vars["LANG"] = "C";
    }
    int Run(std::vector<std::string> args) {
        out.clear();
        err.clear();
        return RunLookupCommand(args, env, out, err);
    }
    MapEnvironment env;
    std::string out, err;
};

struct ScriptLexicon {
    const char* Code;
    const char* File;
};
constexpr ScriptLexicon kLexicons[] = {
    {"HE", "hebrew.lex"}, {"PE", "persian.lex"}, {"TH", "thai.lex"}, {"LO", "lao.lex"}, {"SA", "sanskrit.lex"},
};

// A word given in Unicode is found, and the translation into the language is written in the
// standard letters the lexicon gives, so that it can be looked up again as it is printed.
TEST_F(LookupScripts, WordsInUnicodeAreFoundAndWrittenBackInTheSameLetters) {
    for (const ScriptLexicon& lex : kLexicons) {
        const std::vector<LexiconWord> words = FirstWords(lex.File, 10);
        ASSERT_EQ(words.size(), 10u) << lex.File;
        for (const LexiconWord& w : words) {
            SCOPED_TRACE(std::string(lex.Code) + " " + w.Word);
            EXPECT_EQ(Run({lex.Code, "ES", w.Word}), 0) << err;
            EXPECT_NE(out.find(w.Esperanto), std::string::npos) << out;
            ASSERT_EQ(Run({"ES", lex.Code, w.Esperanto}), 0) << err;
            // The line of the headword holds the word as the lexicon writes it.
            const std::string line = out.substr(0, out.find('\n'));
            EXPECT_NE(line.find(w.Word), std::string::npos) << line;
        }
    }
}

} // namespace
} // namespace wendra
