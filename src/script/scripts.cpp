#include "script/scripts.h"

namespace wendra {

const char* KeyMapFileName(int script) {
    static const char* const kNames[] = {"",           "CYRILLIC.KMP", "IRISHS.KMP",  "GREEKS.KMP",
                                         "LATINS.KMP", "RUNIC.KMP",    "THAIS.KMP",   "LAOS.KMP",
                                         "PHONETIC.KMP", "HEBREWS.KMP", "ARABICS.KMP", "NAGARI.KMP"};
    return script >= 1 && script <= kScriptCount ? kNames[script] : "";
}

const char* AccentTableFileName(int script) {
    switch (script) {
    case kScriptCyrillic: return "CYRILLIC.DIA";
    case kScriptIrish: return "IRISHS.DIA";
    case kScriptGreek: return "GREEKS.DIA";
    case kScriptLatin: return "LATINS.DIA";
    case kScriptPhonetic: return "PHONETIC.DIA";
    default: return "";
    }
}

} // namespace wendra
