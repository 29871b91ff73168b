// Prints Esperanto headwords of a language's dictionary files in UTF-8, one per line: the word
// list of the lookup benchmark (bench/lookup_speed.sh). Without a seed, the first COUNT in file
// order; with one, COUNT different headwords drawn at random, the same ones for the same seed
// and installation. The random draw leaves out headwords that begin with "-" (the affixes),
// which other programs would read as options.
//
//   wendra_headwords DATADIR [FILEBASE] [COUNT] [SEED]     (defaults: English, 1000)

#include "app/console_shell.h"
#include "app/program.h"
#include "data/dictionary_files.h"
#include "platform/environment.h"
#include "platform/errors.h"
#include "script/unicode_text.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using namespace wendra;
    if (argc < 2) {
        std::fprintf(stderr, "usage: wendra_headwords DATADIR [FILEBASE] [COUNT] [SEED]\n");
        return 2;
    }
    std::string dir = argv[1];
    if (dir.back() != '/') dir += '/';
    const std::string base = argc > 2 ? argv[2] : "English";
    const long count = argc > 3 ? std::strtol(argv[3], nullptr, 10) : 1000;
    const bool random = argc > 4;

    ConsoleShell shell;
    SystemEnvironment env;
    Program program(shell, env);
    program.DataDir = dir;
    std::vector<std::string> words;
    try {
        auto vo0 = ByteFile::Open(dir + base + kExtEntries);
        auto vo1 = ByteFile::Open(dir + base + kExtHeadwords);
        const std::int64_t records = RecordCountOf(*vo0, kEntryRecordLength);
        std::set<std::string> seen;
        for (std::int64_t n = 2; n <= records && (random || static_cast<long>(words.size()) < count); ++n) {
            EntryRecord e = ReadEntryRecord(*vo0, n);
            CharText word = StoredToNumbers(ReadStoredText(*vo1, e.HeadwordPos, e.HeadwordLen));
            if (word.empty()) continue;
            std::string utf8 = Utf8Of(program.Script, word);
            if (random && (utf8[0] == '-' || !seen.insert(utf8).second)) continue;
            words.push_back(std::move(utf8));
        }
    } catch (const WendraError& e) {
        std::fprintf(stderr, "wendra_headwords: %s\n", e.what());
        return 2;
    }
    if (random) {
        // The first COUNT places of a shuffle; mt19937 gives the same numbers everywhere.
        std::mt19937 draw(static_cast<std::mt19937::result_type>(std::strtoul(argv[4], nullptr, 10)));
        const std::size_t n = std::min(words.size(), static_cast<std::size_t>(std::max(count, 0L)));
        for (std::size_t i = 0; i < n; ++i) std::swap(words[i], words[i + draw() % (words.size() - i)]);
        words.resize(n);
    }
    for (const std::string& w : words) std::printf("%s\n", w.c_str());
    return 0;
}
