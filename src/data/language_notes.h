#pragma once
// The facts at the head of a language's notes file (file base + ".INF" in the language
// directory), read as comma- or line-separated items:
//
//   n, then n texts            the family tree, top branch first
//   m, then m pairs            character set (file base of its table, "ALLCHAR" for Unicode), level
//                              (0 suitable, 1 not quite, 2 unsuitable)
//   t, heading, then t pairs   territory, status code (0 to 5)
//
// The course text follows after the first "#" of the file; it is read byte by byte by the
// course reader, which starts at `CourseStart`.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace wendra {

struct DataState;

struct NotesCharSet {
    std::string Name; // the base of the set's table file, or "ALLCHAR"
    int Level = 0;    // 0 suitable, 1 not quite, 2 unsuitable
};

struct NotesTerritory {
    std::string Name;
    int Status = 0; // code of StatusText
};

struct LanguageNotes {
    std::vector<std::string> FamilyTree;
    std::vector<NotesCharSet> CharSets;
    std::string StatusHeading;
    std::vector<NotesTerritory> Territories;
    // Byte position just after the first "#": where the course text starts; npos when the file
    // has no course text.
    std::size_t CourseStart = std::string::npos;
};

// Reads the facts from the text of a notes file. A section that runs past the end of the text,
// or a count that is negative or larger than any notes file holds, throws WendraError 62
// naming `fileName`.
LanguageNotes ParseLanguageNotes(std::string_view text, const std::string& fileName);
// Reads the notes file at `path` (found case-insensitively). Throws WendraError 53 when it is
// missing, 62 when it is malformed.
LanguageNotes ReadLanguageNotes(const std::string& path);
// The path of a language's notes file: its directory under the data directory + base + ".INF".
std::string LanguageNotesPath(const DataState& data, const std::string& fileBase);

// "Official language" ... "Extinct" for the codes 0 to 5; "Unknown" for any other.
const char* StatusText(int code);

} // namespace wendra
