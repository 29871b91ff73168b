// Builds the sample practice files and word lists from installation/practice/:
//   NAME.pra.txt  a line "language CODE", then Esperanto headwords: NAME.PRA (in capitals) with
//                 the .VO0 record numbers of those headwords in the language's dictionary
//   NAME.bvf.txt  Esperanto headwords: NAME.BVF, one a line in the letter code of the practice
//                 keyboard
// Both are UTF-8; blank lines and lines starting with # are left out. A headword the
// dictionary lacks is left out of a practice file with a warning.

#include "mkdata/steps.h"

#include "data/dictionary_files.h"
#include "data/practice_file.h"
#include "mkdata/text_trim.h"
#include "platform/files.h"
#include "platform/installation_files.h"
#include "platform/record_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>

namespace mkdata {

namespace {

// Utf8 is two bytes long for each letter of the table, and ToLetterCode relies on that when it
// compares and skips two bytes. An entry of another length would not be matched.
struct EsperantoLetter {
    const char* Utf8;
    char Code; // the letter code of the practice keyboard
    wendra::CharNum Number;
};

// Capital and small letters have rows of their own because the codes do not follow the case of
// ASCII: Ĝ is '#' while ĝ is '@'. Changing the case of a code is therefore no substitute for a
// lookup here.
constexpr std::array<EsperantoLetter, 12> kLetters = {{{"Ĉ", 'Q', 164},
                                                       {"ĉ", 'q', 176},
                                                       {"Ĝ", '#', 166},
                                                       {"ĝ", '@', 178},
                                                       {"Ĥ", '}', 167},
                                                       {"ĥ", '{', 179},
                                                       {"Ĵ", ']', 169},
                                                       {"ĵ", '[', 181},
                                                       {"Ŝ", 'X', 171},
                                                       {"ŝ", 'x', 183},
                                                       {"Ŭ", 'W', 220},
                                                       {"ŭ", 'w', 224}}};

// The lines that hold words.
std::vector<std::string> WordLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A last line without a line feed ends at the end of the text. An empty text gives an empty
    // list.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line(TrimBlanks(std::string_view(text).substr(start, end - start)));
        // The test runs after trimming, so an indented # line is left out too, and a line of
        // blanks counts as empty.
        if (!line.empty() && line[0] != '#') lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// The word in the letter code; the characters, when `numbers` is given. Throws for a letter the
// code lacks.
std::string ToLetterCode(const std::string& word, const std::string& file, wendra::CharText* numbers = nullptr) {
    // Builds both forms in one pass, one code and one number per letter: "ĉevalo" gives "qevalo",
    // and the first number is 176. Numbers are appended to what the caller's text already holds,
    // so the caller passes an empty one.
    std::string out;
    for (std::size_t i = 0; i < word.size();) {
        const auto c = static_cast<unsigned char>(word[i]);
        // In the default C locale isalpha accepts ASCII letters alone, so the lead byte of Ĉ or ŭ
        // goes on to the table below. Digits also fail here and end in the exception, which means
        // a headword with a homonym digit is refused.
        if (std::isalpha(c) || c == ' ' || c == '-' || c == '\'') {
            out += static_cast<char>(c);
            if (numbers) {
                // The blank is the starting value because it is the one accepted character without
                // a test of its own below.
                wendra::CharNum n = wendra::kCharBlank;
                if (c >= 'a' && c <= 'z') n = static_cast<wendra::CharNum>(wendra::kCharSmallA + (c - 'a'));
                if (c >= 'A' && c <= 'Z') n = static_cast<wendra::CharNum>(wendra::kCharCapitalA + (c - 'A'));
                if (c == '-') n = wendra::kCharHyphen;
                if (c == '\'') n = wendra::kCharApostrophe;
                numbers->push_back(n);
            }
            ++i;
            continue;
        }
        // A single byte left at the end of the word compares as a shorter string, so it matches no
        // letter and leads to the exception.
        auto letter = std::find_if(kLetters.begin(), kLetters.end(),
                                   [&](const EsperantoLetter& l) { return word.compare(i, 2, l.Utf8) == 0; });
        if (letter == kLetters.end()) throw MkdataError(file + ": \"" + word + "\" is not an Esperanto word");
        out += letter->Code;
        if (numbers) numbers->push_back(letter->Number);
        // Skips both bytes of the letter; stepping by one would stop in the middle of it and
        // throw.
        i += 2;
    }
    return out;
}

// The cast to unsigned char is needed because toupper is undefined for negative values other than
// EOF, which a byte above 0x7F may be as a plain char.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The whole list is converted in memory before anything is written, so a word that ToLetterCode
// refuses stops the build with the output file untouched. Lines end in CR LF.
void BuildWordList(const Context& ctx, const std::string& source, const std::string& name) {
    std::string out;
    for (const std::string& word : WordLines(wendra::ReadTextFile(source))) out += ToLetterCode(word, source) + "\r\n";
    wendra::WriteFileAtomically(ctx.OutDir + Upper(name) + wendra::kWordListExt, out);
}

// Looks up each headword in the dictionary files already in the output folder, collects the record
// numbers in source order and stores them in a new practice file. A wrong first line, an unknown
// language or a letter outside the code throws; a missing dictionary or headword only warns.
void BuildPracticeFile(const Context& ctx, const std::string& source, const std::string& name,
                       const std::vector<Language>& languages) {
    std::vector<std::string> lines = WordLines(wendra::ReadTextFile(source));
    // WordLines has trimmed the line, so a bare "language" lacks the final blank and is refused
    // here. The code taken from position 9, just after "language ", is therefore not empty.
    if (lines.empty() || !lines[0].starts_with("language "))
        throw MkdataError(source + ": the first line must be \"language CODE\"");
    const std::string code(TrimBlanks(std::string_view(lines[0]).substr(9)));
    auto language = std::find_if(languages.begin(), languages.end(), [&](const Language& l) { return l.Code == code; });
    // The search result is tested first, and a code that is in the language list is still refused
    // unless it has two characters.
    if (language == languages.end() || code.size() != 2) throw MkdataError(source + ": no language " + code);
    const std::string stem = ctx.OutDir + language->Base;
    // Returning instead of throwing lets the remaining practice sources be built when one language
    // has no dictionary.
    if (!wendra::IsRegularFile(stem + wendra::kExtEntries)) {
        std::fprintf(stderr, "mkdata: warning: %s: no %s dictionary, %s not built\n", source.c_str(), code.c_str(),
                     name.c_str());
        return;
    }
    auto vo0 = wendra::ByteFile::Open(stem + wendra::kExtEntries);
    auto vo1 = wendra::ByteFile::Open(stem + wendra::kExtHeadwords);
    std::vector<std::int32_t> records;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // Declared inside the loop so that each headword starts with an empty text, since
        // ToLetterCode appends. Its returned letter code is not needed; the search key is made
        // from the character numbers.
        wendra::CharText word;
        ToLetterCode(lines[i], source, &word);
        const std::int64_t record =
            wendra::BinarySearch(*vo0, *vo1, wendra::SearchedFile::Entries, wendra::MakeSearchKey(word));
        // A result of 0 means not found, so 0 does not get into the list as a record number.
        if (record == 0) {
            std::fprintf(stderr, "mkdata: warning: %s: %s is not in the %s dictionary\n", source.c_str(),
                         lines[i].c_str(), code.c_str());
            continue;
        }
        records.push_back(static_cast<std::int32_t>(record));
    }
    // Starting from no bytes means that records of an earlier build are not carried over. The file
    // is saved even when no headword was found.
    wendra::PracticeRecords file =
        wendra::PracticeRecords::FromBytes({}, ctx.OutDir + Upper(name) + wendra::kPracticeFileExt);
    wendra::InitPracticeFile(file, code);
    wendra::AddPracticeItems(file, records);
    file.Save();
    if (ctx.Verbose) std::printf("mkdata: %s (%zu entries)\n", file.Path().c_str(), records.size());
}

} // namespace

// Must run after BuildDictionaries, because the practice files refer to record numbers of the
// dictionaries built there. Without a practice folder it does nothing.
void BuildPractice(const Context& ctx) {
    const std::string dir = ctx.SourceDir + wendra::kPracticeSourceDir;
    if (!wendra::IsDirectory(dir)) return;
    const std::vector<Language> languages = ReadLanguageSource(ctx.SourceDir + wendra::kLanguageSourceFile);
    std::vector<std::string> sources;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.is_regular_file()) sources.push_back(e.path().filename().string());
    // The directory iterator gives names in no specified order; sorting makes the order of
    // building and of the warnings the same on every run.
    std::sort(sources.begin(), sources.end());
    for (const std::string& file : sources) {
        // Both endings have 8 characters, so "sample.pra.txt" gives the name "sample" and the file
        // SAMPLE.PRA. Files with other endings are passed over.
        if (file.ends_with(".pra.txt"))
            BuildPracticeFile(ctx, dir + file, file.substr(0, file.size() - 8), languages);
        else if (file.ends_with(".bvf.txt"))
            BuildWordList(ctx, dir + file, file.substr(0, file.size() - 8));
    }
}

} // namespace mkdata
