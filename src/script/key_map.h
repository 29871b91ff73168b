#pragma once
// Keyboard maps: one text file per script that says which key gives which character number.
//
//   line 1              N, the number of key entries
//   lines 2 .. N+1      key entries: the key's character followed by four digits ("a0059")
//   lines N+2 .. N+49   48 function-key entries "Fnnnn" (F1-F12, Shift-F1-F12, Ctrl-F1-F12,
//                       Alt-F1-F12; "F0000" is unbound)
//   lines N+50 ..       the script's repertoire for the configuration window: number,"text"
//
// Keys are 8-bit characters (the Western code page); a number is bound to at most one key.

#include "script/char_num.h"

#include <optional>
#include <string>
#include <vector>

namespace wendra {

struct Session;

inline constexpr int kFunctionKeyEntries = 48;
inline constexpr int kBindableFunctionKeys = 24; // F1-F12 and Shift-F1-F12

// A keyboard map in memory: the N key entries followed by the 48 function-key entries, each
// kept as its line of text.
struct KeyMap {
    int Script = 0;   // the script whose map this is; 0 when none is loaded
    int KeyCount = 0; // N
    std::vector<std::string> Entries;

    bool Loaded() const { return Script != 0; }
    // The character number of an entry (0-based index into Entries), 0 when out of range.
    CharNum NumberAt(int index) const;
    // The number of the first key entry whose key is `key`, or 0.
    CharNum NumberOfKey(unsigned char key) const;
    // The number bound to function-key entry `index` (1 to 48), or 0.
    CharNum NumberOfFunctionKey(int index) const;
};

// The run-wide keyboard state: the map of the script being typed and the Ctrl+K switch.
struct KeyboardState {
    KeyMap Map;
    bool RawInput = false; // set by Ctrl+K: the digraph substitutions are suspended
};

// One repertoire line of a map file.
struct RepertoireEntry {
    CharNum Number = 0;
    std::string Text;
};

// The result of reading a map text: the map, the repertoire, or the line that is corrupt.
struct ParsedKeyMap {
    KeyMap Map;
    std::vector<RepertoireEntry> Repertoire;
    int BadLine = 0; // 0 when the text is sound, else the 1-based line that is not
};

// Reads a map text. A count that is not a number, larger than the entries that follow, a key
// entry shorter than five characters or one that does not end in four digits give BadLine.
ParsedKeyMap ParseKeyMap(const std::string& text);

// The map file of a script in the data directory ("" for an unknown script).
std::string KeyMapPath(const Session& session, int script);

// Reads the map of `script` into `out` (the repertoire too when asked). A missing file shows
// "The file ... could not be opened."; a corrupt one says at which line it is corrupted. In
// both cases `out` keeps what it held and the result is false.
bool ReadKeyMap(Session& session, int script, KeyMap& out, std::vector<RepertoireEntry>* repertoire = nullptr);

// Loads the map of `script` as the map `keyboard` types with.
bool LoadKeyMap(Session& session, KeyboardState& keyboard, int script);

// The key bound to `number` in `map` as shown to the user: the key's character, "F3",
// "Shift-F3", "Ctrl-F3", "Alt-F3", or for a letter composed with an accent key the key of its
// base followed by "+CTRL-" and the accent key's letter ("e+CTRL-A"). "" when none.
std::string KeyOf(Session& session, const KeyMap& map, CharNum number);

// The rewrites of a map text that bind a key. `key` is a printable key's character;
// `functionIndex` is 1-12 for F1-F12 and 13-24 for Shift-F1-F12. The number loses any other key
// it had (printable or function key), so that the key shown for it is the one just bound; the
// rest of the text is kept line for line. nullopt when the text is not a sound map.
std::optional<std::string> BindPrintableKeyInText(const std::string& text, unsigned char key, CharNum number);
std::optional<std::string> BindFunctionKeyInText(const std::string& text, int functionIndex, CharNum number);

// Binds a key in the map file of `script`: writes the new map to the ".NEW" file beside it and
// replaces the old file only when the new one is complete. On failure the old file stays as
// it was, a message tells why, and the result is false.
bool BindKeyInFile(Session& session, int script, const std::string& keyPart, CharNum number);

// The character number of a key typed in the practice window's answer field (Esperanto
// letters on q w x @ [ { Q W X # ] }), 0 for a key without one.
CharNum EsperantoKeyToNumber(unsigned char c);

// Four digits with leading zeros, as in the map entries ("0059").
std::string FourDigits(int number);

} // namespace wendra
