#pragma once
// The scripts the program writes in, by number, and the files each one has in the data
// directory: its keyboard map and its accent table (named in platform/installation_files.h).

namespace wendra {

// Script numbers; stored in settings and used as indexes, so they are fixed.
enum Script : int {
    kScriptCyrillic = 1,
    kScriptIrish = 2,
    kScriptGreek = 3,
    kScriptLatin = 4,
    kScriptRunic = 5,
    kScriptThai = 6,
    kScriptLao = 7,
    kScriptPhonetic = 8,
    kScriptHebrew = 9,
    kScriptArabic = 10,
    kScriptDevanagari = 11,
};
inline constexpr int kScriptCount = 11;

// Keyboard map and accent table file names of a script ("" when the script has none).
const char* KeyMapFileName(int script);
const char* AccentTableFileName(int script);

} // namespace wendra
