#pragma once
// The program's own settings, kept beside the window positions in WENDRA.SET of the settings
// folder (the data directory when it may be written): a UTF-8 text of "key=value" lines, one setting a line, in the
// order written. A line without "=" is passed over; a key appears once. The file is rewritten whole (a temporary file
// renamed over the old one), so a failed write leaves the old settings as they were.

#include <string>

namespace wendra {

struct Session;

inline constexpr const char* kSettingsFile = "WENDRA.SET";

// The value of `key`, "" when the file or the key is missing or the file cannot be read.
std::string ReadSetting(Session& session, const std::string& key);
// Stores `value` under `key` (a value of "" removes it); keys and values lose any line break.
// False when the file cannot be written: a setting is not worth a message.
bool WriteSetting(Session& session, const std::string& key, const std::string& value);

} // namespace wendra
