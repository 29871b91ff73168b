/*
 * Reads the facts at the head of a notes file in one forward pass, each section starting with the
 * count of what follows. The order of the reads is the file format itself, so no step can be
 * moved. A bad count stops the whole reading with an error, while an odd level or status code only
 * turns into -1.
 */
#include "data/language_notes.h"

#include "data/data_state.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/installation_files.h"
#include "platform/items.h"

namespace wendra {

namespace {

// No section of a notes file comes near this many lines; a larger count is damage, not data,
// and would otherwise make the reader reserve or loop for nothing.
constexpr std::int64_t kMaxSectionItems = 10000;

std::int64_t ReadCount(ItemReader& r) {
    std::int64_t n = r.ReadInt();
    if (n < 0 || n > kMaxSectionItems)
        throw WendraError(kErrInputPastEnd, r.FileName(),
                          "Bad count " + std::to_string(n) + " in the notes file " + r.FileName());
    return n;
}

int ReadSmallInt(ItemReader& r) {
    std::int64_t v = r.ReadInt();
    // A value outside -1000 to 1000 becomes -1, which also keeps the cast to int in range;
    // StatusText shows such a status as Unknown.
    return v < -1000 || v > 1000 ? -1 : static_cast<int>(v);
}

} // namespace

LanguageNotes ParseLanguageNotes(std::string_view text, const std::string& fileName) {
    ItemReader r{std::string(text), fileName};
    LanguageNotes notes;
    std::int64_t branches = ReadCount(r);
    for (std::int64_t i = 0; i < branches; ++i) notes.FamilyTree.push_back(r.ReadString());
    std::int64_t sets = ReadCount(r);
    for (std::int64_t i = 0; i < sets; ++i) {
        NotesCharSet set;
        set.Name = r.ReadString();
        set.Level = ReadSmallInt(r);
        notes.CharSets.push_back(std::move(set));
    }
    std::int64_t territories = ReadCount(r);
    notes.StatusHeading = r.ReadString();
    for (std::int64_t i = 0; i < territories; ++i) {
        NotesTerritory t;
        t.Name = r.ReadString();
        t.Status = ReadSmallInt(r);
        notes.Territories.push_back(std::move(t));
    }
    // The search starts at the beginning of the text, not where the reader stopped: with the sign
    // at position 40 the course starts at 41.
    std::size_t hash = text.find('#');
    if (hash != std::string_view::npos) notes.CourseStart = hash + 1;
    return notes;
}

LanguageNotes ReadLanguageNotes(const std::string& path) {
    // When no spelling matches, the path goes on as given, so that ReadTextFile meets the missing
    // file and raises the error.
    std::string found = FindCaseInsensitive(path).value_or(path);
    return ParseLanguageNotes(ReadTextFile(found), found);
}

std::string LanguageNotesPath(const DataState& data, const std::string& fileBase) {
    return LanguageDir(data, fileBase) + fileBase + kNotesExt;
}

const char* StatusText(int code) {
    static const char* const kTexts[] = {
        "Official language", "Official regional language", "Unofficial regional language",
        "Unknown",           "No official status",         "Extinct"};
    return code >= 0 && code <= 5 ? kTexts[code] : kTexts[3];
}

} // namespace wendra
