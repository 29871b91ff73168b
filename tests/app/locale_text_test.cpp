#include "app/locale_text.h"

#include "platform/environment.h"
#include "support/temp_dir.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <sys/wait.h>

namespace wendra {
namespace {

TEST(LocaleText, ConvertsBetweenAnEightBitSetAndUtf8) {
    const LocaleText latin1("ISO-8859-1");
    EXPECT_FALSE(latin1.PassesThrough());
    EXPECT_EQ(latin1.ToUtf8("\xe9"
                            "cole"),
              "\xc3\xa9"
              "cole");
    struct Case {
        std::string Utf8, Latin1;
    };
    const Case cases[] = {
        {"\xc3\xa9"
         "cole",
         "\xe9"
         "cole"},
        {"oeil; \xc5\x93il", "oeil; ?il"},                              // œ is not in Latin-1
        {"\xd1\x81\xd0\xbe\xd0\xb1\xd0\xb0\xd0\xba\xd0\xb0", "??????"}, // one substitute a letter
        {"\xf0\x9f\x98\x80!", "?!"},                                    // past U+FFFF
        {"a\xff"
         "b\xc3",
         "a?b?"}, // bytes that are no UTF-8
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Latin1);
        EXPECT_EQ(latin1.FromUtf8(c.Utf8), c.Latin1);
    }
    // A set of another script: KOI8-R's letters become Cyrillic; a byte the set leaves
    // undefined becomes U+FFFD.
    const LocaleText koi8("KOI8-R");
    EXPECT_EQ(koi8.ToUtf8("\xd3\xcf\xc2\xc1\xcb\xc1"), "\xd1\x81\xd0\xbe\xd0\xb1\xd0\xb0\xd0\xba\xd0\xb0");
    EXPECT_EQ(koi8.FromUtf8("\xd1\x81\xd0\xbe\xd0\xb1\xd0\xb0\xd0\xba\xd0\xb0 \xc3\xa9"), "\xd3\xcf\xc2\xc1\xcb\xc1 ?");
    EXPECT_EQ(LocaleText("SHIFT_JIS").ToUtf8("a\x81"), "a\xef\xbf\xbd");
}

// UTF-8 and the C locale's ASCII pass everything through, as does a set iconv does not know.
TEST(LocaleText, Utf8AsciiAndUnknownSetsPassThrough) {
    for (const char* codeset : {"UTF-8", "utf8", "ANSI_X3.4-1968", "", "NO-SUCH-SET"}) {
        SCOPED_TRACE(codeset);
        const LocaleText text(codeset);
        EXPECT_TRUE(text.PassesThrough());
        EXPECT_EQ(text.FromUtf8("\xc5\x93\xff"), "\xc5\x93\xff");
        EXPECT_EQ(text.ToUtf8("\xe9"), "\xe9");
        EXPECT_EQ(text.JsonForLocale("[\"\xc5\x93\"]"), "[\"\xc5\x93\"]");
    }
}

TEST(LocaleText, JsonOutsideUtf8EscapesEverythingPastAscii) {
    const LocaleText latin1("ISO-8859-1");
    EXPECT_EQ(latin1.JsonForLocale(R"({"w": ")"
                                   "\xc3\xa9\xc5\x93\xf0\x9f\x98\x80"
                                   R"(", "n": 1})"),
              R"({"w": "\u00e9\u0153\ud83d\ude00", "n": 1})");
}

TEST(LocaleText, TheCodesetComesFromTheFirstLocaleVariableSet) {
    MapEnvironment env;
    EXPECT_EQ(LocaleCodeset(env), "ANSI_X3.4-1968");
    env.Vars["LANG"] = "C.UTF-8";
    EXPECT_EQ(LocaleCodeset(env), "UTF-8");
    env.Vars["LC_ALL"] = "C";
    EXPECT_EQ(LocaleCodeset(env), "ANSI_X3.4-1968");
    env.Vars["LC_ALL"] = "xx_NOWHERE.BOGUS";
    EXPECT_EQ(LocaleCodeset(env), "UTF-8");
}

// The program itself in a Latin-1 locale made for the test (localedef, from Debian's locales
// package): a Latin-1 word on the command line is found, and the results come back in Latin-1,
// with a substitute for what Latin-1 lacks, or as JSON in ASCII.
class Latin1Locale : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new test::TempDir;
        const std::string command =
            "localedef -c -i en_US -f ISO-8859-1 '" + dir_->Path() + "en_US.ISO-8859-1' >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        made_ = WIFEXITED(status) && WEXITSTATUS(status) <= 1 &&
                std::filesystem::exists(dir_->Path() + "en_US.ISO-8859-1/LC_CTYPE");
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(made_) << "localedef could not make en_US.ISO-8859-1 (package locales)"; }

    // Runs the wendra program on the built installation in the Latin-1 locale; its output.
    static std::string Run(const std::string& args, int* status = nullptr) {
        const std::string command = "LOCPATH='" + dir_->Path() +
                                    "' LC_ALL=en_US.ISO-8859-1 WDR='" WENDRA_BIN_DIR "' '" WENDRA_BIN_DIR "/wendra' " +
                                    args + " 2>&1";
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
        std::string out;
        std::array<char, 4096> buffer{};
        std::size_t n;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0) out.append(buffer.data(), n);
        const int s = ::pclose(pipe.release());
        if (status) *status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
        return out;
    }

    static test::TempDir* dir_;
    static bool made_;
};

test::TempDir* Latin1Locale::dir_ = nullptr;
bool Latin1Locale::made_ = false;

TEST_F(Latin1Locale, WordsAndResultsAreInTheLocalesSet) {
    int status = -1;
    EXPECT_EQ(Run("lookup FR ES \"$(printf '\\351cole')\"", &status), "lernejo\t\xe9"
                                                                      "cole\n");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Run("lookup ES FR okulo"), "okulo\toeil; ?il\n");
    EXPECT_NE(Run("lookup --json ES FR okulo").find(R"("translations": ["oeil", "\u0153il"])"), std::string::npos);
    // What the program says about a word speaks of it in the locale's set too.
    // The results come first, then what was said about them.
    EXPECT_EQ(Run("lookup FR ES ecole"), "lernejo\t\xe9"
                                         "cole\necole: shown for \xe9"
                                         "cole\n");
}

TEST_F(Latin1Locale, AWordFromStandardInputIsReadInTheLocalesSet) {
    EXPECT_EQ(Run("lookup FR ES - < /dev/null"), "");
    EXPECT_EQ(Run("lookup FR ES - <<'EOF'\n\xe9"
                  "cole\nEOF"),
              "lernejo\t\xe9"
              "cole\n");
}

} // namespace
} // namespace wendra
