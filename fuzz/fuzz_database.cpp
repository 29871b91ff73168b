// Fuzz target for the database reader: any bytes as a database file, opened read-only, every
// table opened, walked both ways on every index and sought. Errors are expected; crashes,
// reads out of bounds and hangs are not.

#include "platform/database.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Walks a table in both directions, at most `limit` records each way.
void Walk(wendra::Table& t, int limit) {
    int n = 0;
    for (t.MoveFirst(); !t.Eof() && n < limit; t.MoveNext(), ++n) {
        for (int i = 0; i < static_cast<int>(t.Fields().size()); ++i) (void)t.Field(i).AsText();
    }
    n = 0;
    for (t.MoveLast(); !t.Bof() && n < limit; t.MovePrevious(), ++n) (void)t.Field(0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("wendra-fuzz-db-" + std::to_string(::getpid()) + ".MDB")).string();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        wendra::Database db = wendra::Database::Open(path, false, true);
        for (const std::string& name : db.TableNames()) {
            try {
                wendra::Table t = db.OpenTable(name, true);
                Walk(t, 200);
                for (const wendra::IndexDef& index : db.TableIndexes(name)) {
                    try {
                        t.SetIndex(index.Name);
                        Walk(t, 200);
                        t.Seek(">=", "m");
                        t.Seek("=", 1, "a");
                    } catch (const wendra::WendraError&) {}
                }
            } catch (const wendra::WendraError&) {}
        }
    } catch (const wendra::WendraError&) {}
    std::filesystem::remove(path);
    return 0;
}
