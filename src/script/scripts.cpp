/*
 * Returns a script's data file names from fixed tables; a number outside 1 to kScriptCount gives
 * an empty string, not null.
 */
#include "script/scripts.h"

#include "platform/installation_files.h"

namespace wendra {

// Slot 0 is unused, hence the + 1.
static_assert(kKeyMapFiles.size() == kScriptCount + 1 && kAccentTableFiles.size() == kScriptCount + 1,
              "one keyboard map and accent table name per script number");

const char* KeyMapFileName(int script) {
    return script >= 1 && script <= kScriptCount ? kKeyMapFiles[static_cast<std::size_t>(script)] : "";
}

const char* AccentTableFileName(int script) {
    return script >= 1 && script <= kScriptCount ? kAccentTableFiles[static_cast<std::size_t>(script)] : "";
}

} // namespace wendra
