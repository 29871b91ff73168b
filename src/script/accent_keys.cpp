#include "script/accent_keys.h"

#include "app/program.h"
#include "data/file_checks.h"
#include "data/languages.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/items.h"

#include <vector>

namespace wendra {

namespace {

// The accent kinds of the columns after the base in each script's accent table.
std::vector<int> ColumnKinds(int script) {
    switch (script) {
    case kScriptLatin: return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    case kScriptCyrillic: return {1, 2, 3, 4, 5, 6, 7, 10};
    case kScriptIrish: return {1, 9};
    case kScriptGreek: return {1, 2, 3, 4, 5, 6, 10, 11};
    default: return {};
    }
}

} // namespace

char AccentKeyLetter(int kind) {
    static const char kLetters[] = "AGCDLBSQPUT";
    return kind >= 1 && kind <= 11 ? kLetters[kind - 1] : '?';
}

std::optional<AccentSource> FindAccentSource(Program& program, int script, CharNum composed) {
    std::vector<int> kinds = ColumnKinds(script);
    const char* name = AccentTableFileName(script);
    if (kinds.empty() || !name || !*name || composed <= 0) return std::nullopt;
    std::string path = ResolvePath(program.DataDir + name);
    if (!IsRegularFile(path)) {
        ReportMissingFile(program, path);
        return std::nullopt;
    }
    try {
        ItemReader r = ItemReader::FromFile(path);
        while (!r.AtEnd()) {
            auto base = static_cast<CharNum>(r.ReadInt());
            for (int kind : kinds) {
                if (r.AtEnd()) return std::nullopt;
                if (r.ReadInt() == composed) return AccentSource{base, kind};
            }
        }
    } catch (const WendraError&) {
        ReportMissingFile(program, path);
    }
    return std::nullopt;
}

} // namespace wendra
