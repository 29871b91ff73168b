#pragma once
// The language information window: the family tree, the character sets in which the language's
// words can be exported, its status in its territories, the entry counts of its dictionary,
// and the way to its course text and its user dictionary.

#include "platform/controls.h"
#include "platform/window.h"

#include <cstdint>
#include <string>

namespace wendra {

struct DataState;

class LangInfo : public Window {
public:
    // `infoLanguage`: the row (from 1) of the language table that the main window chose.
    LangInfo(DataState& data, int& infoLanguage);

    Button UserDict, CloseInfo, Course, VocSize;
    ListBox Charsets, Affil, Regios;
    Label Label3, Label2; // "Character sets", "Family tree"
    Label Status, Territories, Taal;

    void Load() override;
    void Unload() override;

    void CloseInfoClick();
    void CourseClick();
    void UserDictClick();
    void VocSizeClick();

    // The two entry counts: the language's words (.ES0 records) and the Esperanto headwords of
    // its dictionary (.VO0 records less the reserved first).
    struct EntryCounts {
        std::int64_t Words = 0;
        std::int64_t Headwords = 0;
    };
    EntryCounts CountEntries() const;

private:
    void OpenOther(WindowKind kind);
    DataState& data_;
    int& infoLanguage_;
    std::string code_, name_, base_;
};

// A territory line of the list: the name padded with blanks or cut to 30 characters, then the
// status text.
std::string TerritoryLine(const std::string& name, int status);

void RegisterLangInfo(DataState& data, int& infoLanguage);

} // namespace wendra
