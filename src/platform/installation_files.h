#pragma once
// The fixed file names of a data installation, in one place for the program and for mkdata,
// which builds the installation. Installations come in capitals; the program finds the files
// case-insensitively.

#include <array>

namespace wendra {

// Files of the data directory.
inline constexpr const char* kLanguageListFile = "VORTARO.GEG";       // the installed languages: name, code, file base
inline constexpr const char* kGlyphFontFile = "UTEXT.TEK";            // the glyph font, one record per character
inline constexpr const char* kMasterListFile = "ALLCHAR.GEG";         // the characters' numbers, Unicode values, names
inline constexpr const char* kEsperantoDatabaseFile = "ESPERANT.MDB"; // the Esperanto database
inline constexpr const char* kWindowPositionsFile = "WENDRA.WCR";     // the windows' saved positions
inline constexpr const char* kHelpFile = "WENDRA.HLP";                // the help document
inline constexpr const char* kExportCharSetsFile = "EXPORT.GEG";      // the character sets a word list exports in
inline constexpr const char* kCharTablePictureFile = "IMAGE.BMP";     // the keyboard window's character table, saved

// Extensions. A language's files are named by its file base.
inline constexpr const char* kDatabaseExt = ".MDB";       // a language database (and the user dictionary of a code)
inline constexpr const char* kNotesExt = ".INF";          // a language's information and course notes
inline constexpr const char* kCourseIndexExt = ".IND";    // the page index of a language's course text
inline constexpr const char* kCourseContentsExt = ".PAR"; // the contents of a language's course text
inline constexpr const char* kErrorFileExt = ".ERR";      // the error file of a practice, "TARGET-SOURCE.ERR"
inline constexpr const char* kNewKeyMapExt = ".NEW";      // a keyboard map being written, until it replaces the old one
inline constexpr const char* kPracticeFileExt = ".PRA";   // a practice file: entry numbers of one language
inline constexpr const char* kWordListExt = ".BVF";       // a word list: Esperanto headwords in the letter code
inline constexpr const char* kCharSetTableExt = ".NTT";   // an export character set's table and code chart

// The base of the export list that stands for Unicode (it has no table).
inline constexpr const char* kUnicodeCharSetBase = "ALLCHAR";

// The dictionary files (see data/dictionary_files.h for their formats).
inline constexpr const char* kExtEntries = ".VO0";            // entry records
inline constexpr const char* kExtHeadwords = ".VO1";          // Esperanto headword texts
inline constexpr const char* kExtTranslations = ".VO2";       // translation texts
inline constexpr const char* kExtIndex = ".ES0";              // index records of the language's words
inline constexpr const char* kExtIndexWords = ".ES1";         // index word texts
inline constexpr const char* kExtPointers = ".ES2";           // pointer records from index words to entries
inline constexpr const char* kExtTranscriptions = ".TR0";     // transcription records
inline constexpr const char* kExtTranscriptionTexts = ".TR1"; // transcription texts
inline constexpr const char* kPlaceNameBase = "TOPONYMS";     // file base of the place-name set

// The keyboard map and the accent table of each script, indexed by script number
// (script/scripts.h); "" for index 0 and for a script without one.
inline constexpr std::array<const char*, 12> kKeyMapFiles = {
    "",          "CYRILLIC.KMP", "IRISHS.KMP",   "GREEKS.KMP",  "LATINS.KMP",  "RUNIC.KMP",
    "THAIS.KMP", "LAOS.KMP",     "PHONETIC.KMP", "HEBREWS.KMP", "ARABICS.KMP", "NAGARI.KMP"};
inline constexpr std::array<const char*, 12> kAccentTableFiles = {
    "", "CYRILLIC.DIA", "IRISHS.DIA", "GREEKS.DIA", "LATINS.DIA", "", "", "", "PHONETIC.DIA", "", "", ""};

// The readable sources under installation/ that mkdata builds from.
inline constexpr const char* kLanguageSourceFile = "languages.txt";     // the language list
inline constexpr const char* kNotesSourceDir = "notes/";                // the notes files, named as installed
inline constexpr const char* kCharTableSourceFile = "chars/chars.txt";  // the character table
inline constexpr const char* kKeyboardSourceDir = "keyboards/";         // the keyboard layouts
inline constexpr const char* kKeyboardSourceExt = ".txt";               // extension of a keyboard layout
inline constexpr const char* kLexiconSourceDir = "lexicon";             // the curated word lists
inline constexpr const char* kLexiconSourceExt = ".lex";                // extension of a word list
inline constexpr const char* kHelpSourceFile = "help/wendra-help.html"; // the help document's text
inline constexpr const char* kPracticeSourceDir = "practice/";          // the sample practice files and word lists
inline constexpr const char* kCharSetSourceDir = "charsets/";           // the export character sets
inline constexpr const char* kCharSetSourceFile = "charsets/charsets.txt";

} // namespace wendra
