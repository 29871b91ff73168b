#include "app/lookup_command.h"

#include "platform/environment.h"
#include "platform/files.h"
#include "platform/picture.h"
#include "platform/record_file.h"
#include "script/composition.h"
#include "script/key_map.h"
#include "script/marks.h"
#include "script/shaping.h"
#include "script/text_field.h"
#include "script/unicode_text.h"
#include "support/json_schema.h"
#include "support/program_fixture.h"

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
        const int status = RunLookupCommand(args, env, out, err);
        json.AddIfJson(args, out);
        return status;
    }
    MapEnvironment env;
    std::string out, err;
    test::SchemaCheckedOutputs json{"lookup.schema.json"};
};

struct ScriptLexicon {
    const char* Code;
    const char* File;
    int Script;
};
constexpr ScriptLexicon kLexicons[] = {
    {"HE", "hebrew.lex", kScriptHebrew}, {"PE", "persian.lex", kScriptArabic},      {"TH", "thai.lex", kScriptThai},
    {"LO", "lao.lex", kScriptLao},       {"SA", "sanskrit.lex", kScriptDevanagari},
};

// Types a word key by key with the installation's keyboard map, as a user who reads the word
// types it: Thai and Lao sara am before the tone mark, Devanagari consonants one after the
// other for a conjunct (the virama key where no conjunct is made, the no-join key where one
// would be made unasked). Returns false when a letter has no key.
bool TypeWithKeys(ScriptState& state, const CharText& letters, Picture& field) {
    auto keyOf = [&](CharNum c) -> int {
        for (int k = 32; k < 256; ++k) {
            CharNum n = KeyToChar(state, k, KeySource::Typed);
            if (n == c || (n >= 1500 && n <= 1529 && FromPersianKey(n) == c)) return k;
        }
        return -1;
    };
    auto press = [&](CharNum c) {
        int k = keyOf(c);
        if (k < 0) return false;
        ComposeKey(state, k, field, KeySource::Typed);
        return true;
    };
    for (std::size_t i = 0; i < letters.size(); ++i) {
        CharNum c = letters[i];
        const CharNum last = state.Field().LastChar();
        if (c == 1999 && i + 1 < letters.size() && DevanagariConjunct(letters[i + 1], last)) {
            if (!press(letters[++i])) return false;
            continue;
        }
        if (i + 1 < letters.size() && IsToneMarkAfterSaraAm(letters[i + 1], c)) {
            if (!press(letters[i + 1]) || !press(c)) return false;
            ++i;
            continue;
        }
        if (state.Field().CharCount > 0 && DevanagariConjunct(c, last) && (i == 0 || letters[i - 1] != 1999))
            if (!press(kCharDevanagariNoCompose)) return false;
        if (!press(c)) return false;
    }
    return true;
}

// The translations of the bundled installation in Latin letters and in phonetic script.
TEST_F(LookupScripts, TheOutputChoiceTransliteratesTheTranslations) {
    struct Case {
        const char* Output;
        const char* Target;
        const char* Line;
    } cases[] = {
        {"latin", "RU", "hundo\tsobaka; p\u00ebs\n"}, {"latin", "NG", "hundo\tskylos\n"},
        {"latin", "TH", "hundo\tSu nak; maa\n"},      {"phonetic", "TH", "hundo\ts\u00f9n\u00e1k; m\u01cea\n"},
        {"latin", "IG", "hundo\tmadra; gadhar\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run({"--output", c.Output, "ES", c.Target, "hundo"}), 0) << err;
        EXPECT_EQ(out, c.Line) << c.Output << " " << c.Target;
    }
    // JSON carries a pattern's matches in the chosen letters.
    EXPECT_EQ(Run({"--json", "--output", "latin", "ES", "RU", "hund?"}), 0) << err;
    EXPECT_NE(out.find(R"({"headword": "hundo", "translations": ["sobaka", "pës"])"), std::string::npos) << out;
}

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

// The same words typed key by key end in the field exactly as the dictionary holds them.
TEST(TypedWords, TypedKeyByKeyTheyAreTheWordsTheDictionaryHolds) {
    test::ProgramFixture f;
    f.Prog.DataDir = std::string(WENDRA_BIN_DIR) + "/";
    f.Prog.Script.GlyphFile = RecordFile::Open(f.Prog.DataDir + "UTEXT.TEK", 49, RecordFile::Mode::Read);
    Picture field(2000, 40);
    for (const ScriptLexicon& lex : kLexicons) {
        ASSERT_TRUE(LoadKeyMap(f.Prog.Script, lex.Script)) << lex.Code;
        for (const LexiconWord& w : FirstWords(lex.File, 10)) {
            SCOPED_TRACE(std::string(lex.Code) + " " + w.Word);
            f.Prog.SourceCode = "";
            const CharText letters = NumbersOfUtf8(f.Prog.Script, w.Word);
            f.Prog.SourceCode = lex.Code;
            const CharText pasted = NumbersOfUtf8(f.Prog.Script, w.Word);
            f.Prog.Script.CurrentScript = lex.Script;
            TextField& t = f.Prog.Script.Field();
            t.SourceScript = lex.Script;
            t.CharCount = 0;
            t.PenX = 1000;
            ASSERT_TRUE(TypeWithKeys(f.Prog.Script, letters, field));
            EXPECT_EQ(CharText(t.CharStack.begin() + 1, t.CharStack.begin() + 1 + t.CharCount), pasted);
        }
    }
}

} // namespace
} // namespace wendra
