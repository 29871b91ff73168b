#pragma once
// A program over a temporary data directory, with helpers that write small keyboard maps.

#include "app/program.h"
#include "support/fake_shell.h"
#include "support/temp_dir.h"

#include <string>
#include <vector>

namespace wendra::test {

struct KeyboardFixture {
    TempDir Dir;
    FakeShell UI;
    MapEnvironment Env;
    Program Prog{UI, Env};

    KeyboardFixture() { Prog.DataDir = Dir.Path(); }

    // A map text: the count, the key entries, 48 function-key lines (the first ones as given,
    // the rest unbound) and repertoire lines.
    static std::string MapText(const std::vector<std::string>& keys, const std::vector<std::string>& functionKeys = {},
                               const std::vector<std::string>& repertoire = {}) {
        std::string t = std::to_string(keys.size()) + "\r\n";
        for (const auto& k : keys) t += k + "\r\n";
        for (int i = 0; i < 48; ++i)
            t += (i < static_cast<int>(functionKeys.size()) ? functionKeys[i] : std::string("F0000")) + "\r\n";
        for (const auto& r : repertoire) t += r + "\r\n";
        return t;
    }
};

} // namespace wendra::test
