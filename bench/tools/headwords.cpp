// Prints the first COUNT Esperanto headwords of a language's dictionary files in UTF-8, one
// per line, in file order: the word list of the lookup benchmark (bench/lookup_speed.sh).
//
//   wendra_headwords DATADIR [FILEBASE] [COUNT]     (defaults: English, 1000)

#include "app/console_shell.h"
#include "app/program.h"
#include "data/dictionary_files.h"
#include "lookup/internal/letters.h"
#include "platform/environment.h"
#include "platform/errors.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    using namespace wendra;
    if (argc < 2) {
        std::fprintf(stderr, "usage: wendra_headwords DATADIR [FILEBASE] [COUNT]\n");
        return 2;
    }
    std::string dir = argv[1];
    if (dir.back() != '/') dir += '/';
    const std::string base = argc > 2 ? argv[2] : "English";
    const long count = argc > 3 ? std::strtol(argv[3], nullptr, 10) : 1000;

    ConsoleShell shell;
    SystemEnvironment env;
    Program program(shell, env);
    program.DataDir = dir;
    try {
        auto vo0 = ByteFile::Open(dir + base + kExtEntries);
        auto vo1 = ByteFile::Open(dir + base + kExtHeadwords);
        const std::int64_t records = RecordCountOf(*vo0, kEntryRecordLength);
        long printed = 0;
        for (std::int64_t n = 2; n <= records && printed < count; ++n) {
            EntryRecord e = ReadEntryRecord(*vo0, n);
            CharText word = StoredToNumbers(ReadStoredText(*vo1, e.HeadwordPos, e.HeadwordLen));
            if (word.empty()) continue;
            std::printf("%s\n", lookup_internal::Utf8Of(program.Script, word).c_str());
            ++printed;
        }
    } catch (const WendraError& e) {
        std::fprintf(stderr, "wendra_headwords: %s\n", e.what());
        return 2;
    }
    return 0;
}
