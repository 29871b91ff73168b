#pragma once
// What the entry forms hand to the inflection forms (one instance, Program::Entry).

#include <string>

namespace wendra {

struct EntryState {
    // The picked translation as markup, for the Dutch, French and English inflection forms.
    std::string TransWord;
    // Set by an inflection form when it fills its table; while set, an entry form does not
    // fill itself again on activation. Cleared when an entry form closes.
    bool FlexionShown = false;
};

} // namespace wendra
