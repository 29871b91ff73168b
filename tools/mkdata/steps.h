#pragma once
// The steps of mkdata. Each reads its readable sources under the installation folder and
// writes its files into the output folder; a step that cannot build throws MkdataError.

#include <stdexcept>
#include <string>
#include <vector>

namespace mkdata {

// Packaged sources that the steps read from the system (Debian unicode-data and unifont).
inline constexpr const char* kUnicodeDataFile = "/usr/share/unicode/UnicodeData.txt";
inline constexpr const char* kUnifontHexFile = "/usr/share/unifont/unifont.hex";

struct Context {
    std::string SourceDir; // ends with '/'
    std::string OutDir;    // ends with '/'
    bool Verbose = false;
};

class MkdataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One line of installation/languages.txt.
struct Language {
    std::string Name, Code, Base;
};
std::vector<Language> ReadLanguageSource(const std::string& path);

// The language list VORTARO.GEG and the notes files (.INF) of every language.
void BuildLanguages(const Context& ctx);
// The help document, with the fragments it includes.
void BuildHelp(const Context& ctx);
// Replaces every comment "<!-- include PATH -->" of a help text by the file PATH under
// `baseDir` (ending with '/'). PATH must be relative and stay below `baseDir`; a comment whose
// file is missing stays as it is.
std::string SpliceHelpIncludes(const std::string& text, const std::string& baseDir);
// From the character table chars/chars.txt: the master list ALLCHAR.GEG, the glyph font
// UTEXT.TEK (drawn from GNU Unifont) and the accent tables *.DIA.
void BuildCharacterTables(const Context& ctx);
// The keyboard maps (*.KMP) from installation/keyboards/; needs ALLCHAR.GEG and the glyph font.
void BuildKeyboards(const Context& ctx);
// The dictionaries: the dictionary files of every language and of the place names, ESPERANT.MDB
// and the language databases, from the curated word lists (lexicon/*.lex) and the packaged
// dictionaries (FreeDict, Apertium) that are installed.
void BuildDictionaries(const Context& ctx);
// The sample practice files (.PRA) and word lists (.BVF) from installation/practice/; needs the
// dictionaries.
void BuildPractice(const Context& ctx);
// The export character sets EXPORT.GEG and their tables (*.NTT), for the sets the notes name.
void BuildCharSets(const Context& ctx);

} // namespace mkdata
