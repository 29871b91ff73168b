/*
 * Keeps settings as key=value lines in one small text file. Nothing is cached: a read parses the
 * whole file anew, and a write parses it, changes one entry and replaces the file. File errors
 * that arrive as WendraError stop here, as an empty list or a false result.
 */
#include "platform/settings.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/session.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace wendra {

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

std::string SettingsPath(const Session& session) { return ResolvePath(session.ConfigFolder() + kSettingsFile); }

Entries ReadEntries(const Session& session) {
    Entries entries;
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = ReadWholeFileIfPresent(SettingsPath(session));
    } catch (const WendraError&) {
        return entries;
    }
    if (!bytes) return entries;
    const std::string text(bytes->begin(), bytes->end());
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        // Lines ended by CR LF are taken too; the CR would otherwise become part of the value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos || eq == 0) continue;
        std::string key = line.substr(0, eq);
        auto same = [&](const auto& e) { return e.first == key; };
        // The first of several equal keys wins, and the later ones vanish at the next rewrite.
        if (std::any_of(entries.begin(), entries.end(), same)) continue;
        // Only the first "=" divides the line: "a=b=c" is key "a" with value "b=c".
        entries.emplace_back(std::move(key), line.substr(eq + 1));
    }
    return entries;
}

// A line break inside a value would read back as the start of another setting.
std::string OneLine(std::string s) {
    std::replace(s.begin(), s.end(), '\n', ' ');
    std::replace(s.begin(), s.end(), '\r', ' ');
    return s;
}

} // namespace

std::string ReadSetting(Session& session, const std::string& key) {
    for (const auto& [k, v] : ReadEntries(session))
        if (k == key) return v;
    return "";
}

bool WriteSetting(Session& session, const std::string& key, const std::string& value) {
    const std::string k = OneLine(key), v = OneLine(value);
    // A key "a=b" would read back as key "a", so it is refused.
    if (k.empty() || k.find('=') != std::string::npos) return false;
    Entries entries = ReadEntries(session);
    auto at = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == k; });
    // An unchanged value counts as success without touching the file.
    if (at != entries.end() && at->second == v) return true;
    // A changed setting is appended again below and so moves to the end.
    if (at != entries.end()) entries.erase(at);
    if (!v.empty()) entries.emplace_back(k, v);
    std::string text;
    for (const auto& [ek, ev] : entries) text += ek + "=" + ev + "\n";
    try {
        WriteFileAtomically(SettingsPath(session), text);
    } catch (const WendraError&) {
        return false;
    }
    return true;
}

} // namespace wendra
