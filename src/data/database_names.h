#pragma once
// The names of the tables, fields and indexes of the program's databases (esperanto_db.h), as
// they are stored.

namespace wendra {

// Tables, fields and indexes (names as stored).
namespace db {
inline constexpr const char* kEsperanto = "Esperanto"; // table, index Entry
inline constexpr const char* kEntry = "Entry";
inline constexpr const char* kNummer = "Nummer";
inline constexpr const char* kType = "Type";
inline constexpr const char* kSubType = "SubType";
inline constexpr const char* kDescr = "Descr";
inline constexpr const char* kCWoord = "CWoord";
inline constexpr const char* kVolgorde = "Volgorde";
inline constexpr const char* kAmbig = "Ambig"; // index PrimaryKey = (Word, CaseFlag)
inline constexpr const char* kWord = "Word";
inline constexpr const char* kCaseFlag = "CaseFlag"; // "j" capital initial, "n" otherwise
inline constexpr const char* kDef = "Def";
inline constexpr const char* kAltSpellings = "AltSpellings"; // index PrimaryKey on the variant
inline constexpr const char* kStandaardSpelling = "StandaardSpelling";
inline constexpr const char* kLangConfig = "LangConfig"; // index PrimaryKey = LangName
inline constexpr const char* kPrimaryKey = "PrimaryKey";
// Translation table of a language database (named by the language's file base).
inline constexpr const char* kIndex1 = "Index1"; // (Nummer, XEntry)
inline constexpr const char* kXEntry = "XEntry";
inline constexpr const char* kOmschr = "Omschr";
inline constexpr const char* kOpm = "Opm";
inline constexpr const char* kGType = "GType";
inline constexpr const char* kKeyNo = "KeyNo";
// User dictionary.
inline constexpr const char* kUserDict = "UserDict";
inline constexpr const char* kUserEsperanto = "Esperanto"; // field and primary index
inline constexpr const char* kVertaling = "Vertaling";     // field and index
// Version table of a language database: one record.
inline constexpr const char* kVersie = "Versie"; // table, and its field holding the edition date
inline constexpr const char* kIndex = "Index";   // true once the sort index exists
// AltSpellings: the variant spelling (StandaardSpelling holds the standard one).
inline constexpr const char* kAltSpelling = "AltSpelling";
// LangConfig: the fonts of a language (PrimaryKey = LangName).
inline constexpr const char* kLangName = "LangName";
inline constexpr const char* kBrowseFontName = "BrowseFontName";
inline constexpr const char* kBrowseFontBold = "BrowseFontBold";
inline constexpr const char* kBrowseFontItalic = "BrowseFontItalic";
inline constexpr const char* kBrowseFontSize = "BrowseFontSize";
inline constexpr const char* kKeyFontName = "KeyFontName";
inline constexpr const char* kKeyFontBold = "KeyFontBold";
inline constexpr const char* kKeyFontItalic = "KeyFontItalic";
inline constexpr const char* kKeyFontSize = "KeyFontSize";
// Inflection tables of a language database, each with PrimaryKey = KeyNo.
inline constexpr const char* kIrregularNouns = "IrregularNouns";
inline constexpr const char* kMeervoud = "Meervoud"; // the plural
inline constexpr const char* kVerkleinvorm = "Verkleinvorm";
inline constexpr const char* kStrongVerbs = "StrongVerbs";
inline constexpr const char* kSPresentForm = "SPresentForm";
inline constexpr const char* kPPresentForm = "PPresentForm";
inline constexpr const char* kSPastForm = "SPastForm";
inline constexpr const char* kPPastForm = "PPastForm";
inline constexpr const char* kPastParticiple = "PastParticiple"; // also of AuxiliaryVerbs
inline constexpr const char* kAuxiliaryVerbs = "AuxiliaryVerbs";
inline constexpr const char* kInfinitief = "Infinitief";
inline constexpr const char* kSubjunctief = "Subjunctief";
inline constexpr const char* kPresentParticiple = "PresentParticiple";
inline constexpr const char* kImperatief1 = "Imperatief1";
inline constexpr const char* kImperatief2 = "Imperatief2";
inline constexpr const char* kSTTIkVorm = "STTIkVorm";
inline constexpr const char* kSTTJijVorm = "STTJijVorm";
inline constexpr const char* kSTTGijVorm = "STTGijVorm";
inline constexpr const char* kSTTHijVorm = "STTHijVorm";
inline constexpr const char* kPTTVorm = "PTTVorm";
inline constexpr const char* kSVTVorm = "SVTVorm";
inline constexpr const char* kSVTGijVorm = "SVTGijVorm";
inline constexpr const char* kPVTVorm = "PVTVorm";
inline constexpr const char* kPrefixes = "Prefixes"; // KeyNo numbers the rows in file order
inline constexpr const char* kPrefix = "Prefix";
inline constexpr const char* kIrregVerbs = "IrregVerbs"; // English
inline constexpr const char* kSingPresent = "SingPresent";
inline constexpr const char* k2ndSingPresent = "2ndSingPresent";
inline constexpr const char* k3rdSingPresent = "3rdSingPresent";
inline constexpr const char* k3rdSingPresent2 = "3rdSingPresent2";
inline constexpr const char* k1stSingPast = "1stSingPast";
inline constexpr const char* k2ndSingPast = "2ndSingPast";
inline constexpr const char* kSingPast = "SingPast";
inline constexpr const char* kPresentPart = "PresentPart";
inline constexpr const char* kPastPart = "PastPart";
} // namespace db

} // namespace wendra
