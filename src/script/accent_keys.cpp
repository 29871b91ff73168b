#include "script/accent_keys.h"

#include "platform/errors.h"
#include "platform/file_checks.h"
#include "platform/files.h"
#include "platform/items.h"
#include "platform/session.h"
#include "script/char_info.h"
#include "script/scripts.h"

#include <vector>

namespace wendra {

char AccentKeyLetter(int kind) {
    static const char kLetters[] = "AGCDLBSQPUT";
    return kind >= 1 && kind <= 11 ? kLetters[kind - 1] : '?';
}

namespace {

// Runs `visit` on each record of the accent table of `script` (base, then the composed letter
// of each column with its kind) until it returns true. False when the table is missing (which
// is reported) or unreadable.
template <class Visit> bool ForEachAccentRecord(Session& session, int script, Visit visit) {
    std::vector<int> kinds = AccentColumnKinds(script);
    std::string name = AccentTableOf(script);
    if (kinds.empty() || name.empty()) return false;
    std::string path = ResolvePath(session.DataDir + name);
    if (!IsRegularFile(path)) {
        ReportMissingFile(session, path);
        return false;
    }
    try {
        ItemReader r = ItemReader::FromFile(path);
        std::vector<CharNum> columns(kinds.size());
        while (!r.AtEnd()) {
            auto base = static_cast<CharNum>(r.ReadInt());
            for (std::size_t i = 0; i < kinds.size(); ++i)
                columns[i] = r.AtEnd() ? 0 : static_cast<CharNum>(r.ReadInt());
            if (visit(base, kinds, columns)) return true;
        }
    } catch (const WendraError&) {
        ReportMissingFile(session, path);
        return false;
    }
    return true;
}

} // namespace

std::optional<AccentSource> FindAccentSource(Session& session, int script, CharNum composed) {
    // Only these scripts show the accent keys of their composed letters.
    if (composed <= 0 ||
        (script != kScriptLatin && script != kScriptCyrillic && script != kScriptIrish && script != kScriptGreek))
        return std::nullopt;
    std::optional<AccentSource> found;
    ForEachAccentRecord(session, script,
                        [&](CharNum base, const std::vector<int>& kinds, const std::vector<CharNum>& columns) {
                            for (std::size_t i = 0; i < kinds.size(); ++i)
                                if (columns[i] == composed) found = AccentSource{base, kinds[i]};
                            return found.has_value();
                        });
    return found;
}

} // namespace wendra
