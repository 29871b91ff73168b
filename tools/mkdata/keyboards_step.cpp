// Builds the keyboard maps (*.KMP) from the readable layouts in installation/keyboards/.
//
// A layout file names its map and script, then lists one binding a line:
//
//   map GREEKS.KMP
//   script 3
//   a α            the key a gives α
//   ; #1023        a number written directly
//   F1 U+03DA      a function key (F1-F12, Shift-F1-Shift-F12) and a code point
//   ÿ ÿ optional   left out when the character list has no such character
//
// Keys are single characters of the Western code page (written in UTF-8). A character is
// found in the character list ALLCHAR.GEG by its Unicode value; where several numbers share a
// value, the one of the layout's script wins, else the smallest. Arabic letters may be written
// in their basic form; their isolated presentation form is used when only that is numbered.
// Lines starting with "//" are comments. The repertoire of each map lists every character of
// the script that the glyph font draws, and every character the layout binds.

#include "mkdata/steps.h"
#include "mkdata/utf8.h"

#include "data/languages.h"
#include "platform/files.h"
#include "platform/installation_files.h"
#include "platform/items.h"
#include "script/char_num.h"
#include "script/key_codes.h"
#include "script/key_map.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace mkdata {

namespace {

struct CharRecord {
    char32_t Unicode = 0;
    std::string Name;
};

// ALLCHAR.GEG: number, four hex digits, quoted name; record k carries the number k.
std::map<int, CharRecord> ReadCharList(const std::string& path) {
    std::map<int, CharRecord> out;
    wendra::ItemReader r = wendra::ItemReader::FromFile(path);
    while (!r.AtEnd()) {
        int number = static_cast<int>(r.ReadInt());
        std::string hex = r.ReadString();
        std::string name = r.ReadString();
        CharRecord rec;
        rec.Unicode = static_cast<char32_t>(std::strtoul(hex.c_str(), nullptr, 16));
        rec.Name = name;
        out[number] = rec;
    }
    return out;
}

// Isolated presentation forms by their basic Arabic letter, from UnicodeData.txt.
std::map<char32_t, char32_t> ReadIsolatedForms() {
    std::map<char32_t, char32_t> out;
    std::ifstream in(kUnicodeDataFile);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::stringstream ss(line);
        std::string part;
        while (std::getline(ss, part, ';')) f.push_back(part);
        if (f.size() < 6 || f[5].rfind("<isolated> ", 0) != 0) continue;
        std::string base = f[5].substr(11);
        if (base.find(' ') != std::string::npos) continue;
        out.emplace(static_cast<char32_t>(std::strtoul(base.c_str(), nullptr, 16)),
                    static_cast<char32_t>(std::strtoul(f[0].c_str(), nullptr, 16)));
    }
    return out;
}

bool In(int n, int lo, int hi) { return n >= lo && n <= hi; }

// The script a numbered character belongs to, by the ranges of the numbering; 0 for the
// blank, the line break and numbers without a character.
int ScriptOf(int n, char32_t u) {
    using namespace wendra;
    if (u == 0 || n == kCharBlank || n == kCharLineBreak) return 0;
    if (In(n, 369, 440) || In(n, 613, 619) || In(n, 807, 893) || In(n, 1023, 1033)) return kScriptGreek;
    if (In(n, 441, 536)) return kScriptCyrillic;
    if (In(n, 639, 721) || n == 1009) return kScriptThai;
    if (In(n, 724, 787)) return kScriptIrish;
    if (In(n, 900, 964)) return kScriptLao;
    if (In(n, 1041, 1057) || n == 1257 || n == 1258 || In(n, 1321, 1325)) return kScriptPhonetic;
    if (In(n, 1085, 1113)) return kScriptHebrew;
    if (In(n, 1114, 1248) || In(n, 1259, 1268) || In(n, 1292, 1295) || In(n, 1347, 1351) || In(n, 1500, 1529))
        return kScriptArabic;
    if (In(n, 1360, 1440)) return kScriptRunic;
    if (n >= 1985) return kScriptDevanagari;
    return kScriptLatin;
}

// True when record n of the glyph font has a width or any pixel.
bool Drawn(const std::string& font, int number) {
    std::size_t pos = static_cast<std::size_t>(number - 1) * 49;
    if (number < 1 || pos + 49 > font.size()) return false;
    for (std::size_t i = pos; i < pos + 49; ++i)
        if (font[i] != 0) return true;
    return false;
}

struct Layout {
    std::string MapName;
    int Script = 0;
    std::vector<std::pair<std::string, int>> Keys; // key byte, number
    std::array<int, wendra::kBindableFunctionKeys> FunctionKeys{};
};

class Resolver {
public:
    Resolver(const std::map<int, CharRecord>& chars) : chars_(chars), isolated_(ReadIsolatedForms()) {
        for (const auto& [n, rec] : chars_) byUnicode_[rec.Unicode].push_back(n);
    }

    int Find(char32_t u, int script) const {
        if (int n = Pick(u, script)) return n;
        auto iso = isolated_.find(u);
        if (iso != isolated_.end()) return Pick(iso->second, script);
        return 0;
    }

private:
    int Pick(char32_t u, int script) const {
        auto it = byUnicode_.find(u);
        if (it == byUnicode_.end() || u == 0) return 0;
        for (int n : it->second)
            if (ScriptOf(n, u) == script) return n;
        return it->second.front();
    }
    const std::map<int, CharRecord>& chars_;
    std::map<char32_t, char32_t> isolated_;
    std::map<char32_t, std::vector<int>> byUnicode_;
};

std::vector<std::string> Tokens(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream ss(line);
    std::string t;
    while (ss >> t) out.push_back(t);
    return out;
}

// The function-key index of "F3" (3) or "Shift-F3" (15); 0 for anything else.
int FunctionIndex(const std::string& key) {
    auto number = [](const std::string& digits) {
        if (digits.empty() || digits.size() > 2 || !std::all_of(digits.begin(), digits.end(), ::isdigit)) return 0;
        int n = std::stoi(digits);
        return n >= 1 && n <= 12 ? n : 0;
    };
    if (key.rfind("Shift-F", 0) == 0) {
        int n = number(key.substr(7));
        return n ? 12 + n : 0;
    }
    if (key.size() >= 2 && key[0] == 'F') return number(key.substr(1));
    return 0;
}

Layout ReadLayout(const std::string& path, const std::map<int, CharRecord>& chars, const Resolver& resolver) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw MkdataError("cannot read " + path);
    Layout layout;
    std::string line;
    int lineNo = 0;
    std::set<int> numbersBound;
    std::set<std::string> keysBound;
    auto fail = [&](const std::string& why) { throw MkdataError(path + ":" + std::to_string(lineNo) + ": " + why); };
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("//", 0) == 0) continue;
        std::vector<std::string> t = Tokens(line);
        if (t.empty()) continue;
        if (t[0] == "map" && t.size() == 2) {
            layout.MapName = t[1];
            continue;
        }
        if (t[0] == "script" && t.size() == 2) {
            layout.Script = std::atoi(t[1].c_str());
            continue;
        }
        bool optional = t.size() == 3 && t[2] == "optional";
        if (t.size() != 2 && !optional) fail("expected KEY VALUE [optional]");
        if (!layout.Script) fail("the script must come first");

        // The value: #number, U+code point or one character.
        int number = 0;
        if (t[1].size() > 1 && t[1][0] == '#') {
            number = std::atoi(t[1].c_str() + 1);
            if (!chars.count(number)) fail("number " + t[1] + " is not in the character list");
        } else {
            char32_t u = 0;
            if (t[1].rfind("U+", 0) == 0) {
                u = static_cast<char32_t>(std::strtoul(t[1].c_str() + 2, nullptr, 16));
            } else {
                auto cps = DecodeUtf8(t[1]);
                if (!cps || cps->size() != 1) fail("value must be one character: " + t[1]);
                u = (*cps)[0];
            }
            number = resolver.Find(u, layout.Script);
            if (!number && optional) continue;
            if (!number) fail("no character number has the value of " + t[1]);
        }
        if (number > 9999) fail("number too large for a map entry");
        if (!numbersBound.insert(number).second) fail("number " + std::to_string(number) + " is bound twice");

        if (int f = FunctionIndex(t[0])) {
            if (!keysBound.insert(t[0]).second) fail("key bound twice: " + t[0]);
            layout.FunctionKeys[static_cast<std::size_t>(f - 1)] = number;
            continue;
        }
        auto cps = DecodeUtf8(t[0]);
        if (!cps || cps->size() != 1) fail("key must be one character: " + t[0]);
        int code = wendra::UnicodeToKeyCode((*cps)[0]);
        if (code < 33) fail("key has no code in the Western code page: " + t[0]);
        std::string key(1, static_cast<char>(code));
        if (!keysBound.insert(key).second) fail("key bound twice: " + t[0]);
        layout.Keys.emplace_back(key, number);
    }
    if (layout.MapName.empty() || !wendra::IsPlainFileName(layout.MapName)) throw MkdataError(path + ": no map name");
    if (layout.MapName != wendra::KeyMapFileName(layout.Script))
        throw MkdataError(path + ": map " + layout.MapName + " does not belong to script " +
                          std::to_string(layout.Script));
    return layout;
}

std::string MapText(const Layout& layout, const std::map<int, CharRecord>& chars, const std::string& font) {
    std::string out = std::to_string(layout.Keys.size()) + "\r\n";
    std::set<int> repertoire;
    for (const auto& [key, number] : layout.Keys) {
        out += key + wendra::FourDigits(number) + "\r\n";
        repertoire.insert(number);
    }
    for (int i = 0; i < wendra::kFunctionKeyEntries; ++i) {
        int n = i < wendra::kBindableFunctionKeys ? layout.FunctionKeys[static_cast<std::size_t>(i)] : 0;
        out += "F" + wendra::FourDigits(n) + "\r\n";
        if (n) repertoire.insert(n);
    }
    for (const auto& [n, rec] : chars)
        if (ScriptOf(n, rec.Unicode) == layout.Script) repertoire.insert(n);
    for (int n : repertoire) {
        if (!Drawn(font, n)) continue;
        std::string name = chars.at(n).Name;
        std::replace(name.begin(), name.end(), '"', '\'');
        out += std::to_string(n) + ",\"" + name + "\"\r\n";
    }
    return out;
}

} // namespace

void BuildKeyboards(const Context& ctx) {
    std::string dir = ctx.SourceDir + wendra::kKeyboardSourceDir;
    if (!wendra::IsDirectory(dir)) return;
    std::string charList = ctx.OutDir + wendra::kMasterListFile;
    if (!wendra::IsRegularFile(charList)) {
        std::fprintf(stderr, "mkdata: no %s yet; keyboard maps not built\n", charList.c_str());
        return;
    }
    std::map<int, CharRecord> chars = ReadCharList(charList);
    const std::string fontPath = ctx.OutDir + wendra::kGlyphFontFile;
    std::string font = wendra::IsRegularFile(fontPath) ? wendra::ReadTextFile(fontPath) : std::string();
    Resolver resolver(chars);
    std::vector<std::string> sources;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().extension() == wendra::kKeyboardSourceExt) sources.push_back(entry.path().string());
    std::sort(sources.begin(), sources.end());
    for (const std::string& src : sources) {
        Layout layout = ReadLayout(src, chars, resolver);
        wendra::WriteFileAtomically(ctx.OutDir + layout.MapName, MapText(layout, chars, font));
        if (ctx.Verbose) std::printf("mkdata: %s (%zu keys)\n", layout.MapName.c_str(), layout.Keys.size());
    }
}

} // namespace mkdata
