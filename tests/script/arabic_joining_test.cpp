// The Arabic-script letter table of the shaping rules against the character numbering and
// Unicode: every letter form of the numbering belongs to its letter with the right form index,
// and a letter joins the letter after it only where Unicode's joining type lets it.

#include "script/shaping.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace wendra {
namespace {

std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> Fields(const std::string& line, char sep) {
    std::vector<std::string> out;
    std::stringstream ss(line);
    for (std::string f; std::getline(ss, f, sep);) out.push_back(f);
    return out;
}

char32_t Hex(const std::string& s) { return static_cast<char32_t>(std::stoul(s, nullptr, 16)); }

// A presentation form: the letters it is a form of and its form index (0 alone, 1 final,
// 2 medial, 3 initial).
struct Decomposition {
    std::u32string Letters;
    int Form = -1;
};

class ArabicJoining : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string unicode = "/usr/share/unicode/";
        const auto data = Lines(unicode + "UnicodeData.txt");
        const auto shaping = Lines(unicode + "ArabicShaping.txt");
        if (data.empty() || shaping.empty()) GTEST_SKIP() << "Unicode data files are not installed";
        const std::pair<const char*, int> tags[] = {
            {"<isolated> ", 0}, {"<final> ", 1}, {"<medial> ", 2}, {"<initial> ", 3}};
        for (const std::string& line : data) {
            auto f = Fields(line, ';');
            if (f.size() < 6) continue;
            for (auto [tag, form] : tags) {
                if (f[5].rfind(tag, 0) != 0) continue;
                Decomposition d{{}, form};
                for (const std::string& v : Fields(f[5].substr(std::string(tag).size()), ' ')) d.Letters += Hex(v);
                forms[Hex(f[0])] = d;
            }
        }
        for (const std::string& line : shaping) {
            if (line.empty() || line[0] == '#') continue;
            auto f = Fields(line, ';');
            if (f.size() >= 3) joining[Hex(f[0])] = f[2].substr(f[2].find_first_not_of(' '), 1)[0];
        }
        // The numbering: NUMBER VALUE ...
        for (const std::string& line : Lines(std::string(WENDRA_SOURCE_DIR) + "/installation/chars/chars.txt")) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream in(line);
            int number = 0;
            std::string value;
            if (in >> number >> value && value.find('+') == std::string::npos) values[number] = Hex(value);
        }
    }
    std::map<char32_t, Decomposition> forms;
    std::map<char32_t, char> joining;
    std::map<int, char32_t> values;
};

TEST_F(ArabicJoining, EveryLetterFormOfTheNumberingIsInTheTable) {
    int checked = 0;
    for (auto [number, value] : values) {
        const bool persianKey = number >= 1500 && number <= 1529;
        if ((number < kCharArabicFirst || number > 1351) && !persianKey) continue;
        auto it = forms.find(value);
        if (it == forms.end()) continue; // punctuation, digits, the non-joiner
        const Decomposition& d = it->second;
        const auto c = static_cast<CharNum>(number);
        SCOPED_TRACE(number);
        ++checked;
        if (persianKey) {
            // A key of the Persian map stands for the alone form of its letter.
            ASSERT_EQ(d.Letters.size(), 1u);
            EXPECT_EQ(FromPersianKey(c), ArabicBaseOfLetter(d.Letters[0]));
            continue;
        }
        EXPECT_EQ(ArabicLettersOf(c), d.Letters) << "the standard letters written out";
        if (d.Letters.size() != 1) continue;
        const ArabicLetter* l = ArabicLetterOf(c);
        ASSERT_NE(l, nullptr) << "a letter form missing from the table";
        EXPECT_EQ(l->Letter, d.Letters[0]);
        EXPECT_EQ(c - l->Base, d.Form) << "form index";
        EXPECT_LT(c - l->Base, l->Forms);
    }
    EXPECT_GT(checked, 150);
}

// A letter joins the one after it only when Unicode says it joins on both sides (D) or is the
// tatweel (C), and only when the font has its medial and initial forms.
TEST_F(ArabicJoining, JoiningFollowsUnicodeJoiningTypes) {
    for (auto [number, value] : values) {
        if (number < kCharArabicFirst || number > 1351) continue;
        const auto c = static_cast<CharNum>(number);
        const ArabicLetter* l = ArabicLetterOf(c);
        if (!l) continue;
        SCOPED_TRACE(number);
        const char type = joining.count(l->Letter) ? joining[l->Letter] : 'U';
        const bool bothSides = type == 'D' || type == 'C';
        EXPECT_EQ(l->JoinsAfter, bothSides && (l->Forms == 4 || type == 'C')) << "joining type " << type;
        EXPECT_EQ(JoinsNext(c), l->JoinsAfter);
        // The font has exactly the forms the table counts.
        for (int k = 0; k < l->Forms; ++k) EXPECT_TRUE(values.count(l->Base + k)) << "form " << k;
    }
}

} // namespace
} // namespace wendra
