#pragma once
// The entry forms: the word picked in the dictionary window drawn in the program's glyphs,
// its part of speech, its description, and the button that opens its inflection table. One
// form for Esperanto and one each for Dutch, French and English.

#include "platform/controls.h"
#include "platform/window.h"
#include "script/char_num.h"

#include <optional>
#include <string>

namespace wendra {

struct DataState;
struct EntryState;
class DictWin;

class EntryForm : public Window {
public:
    enum class Language { Esperanto, Dutch, French, English };

    EntryForm(DataState& data, EntryState& entry, Language language);

    PictureBox WordBox; // EspEntry, NLEntry, FREntry or ENEntry
    PictureBox DefKader;
    Label WordType;
    Label Label2;
    Button Fleksioj;

    Language Lang() const { return language_; }
    // The word drawn in the word box, as character numbers.
    const CharText& Word() const { return word_; }

    void Load() override;
    void Unload() override;
    void Activate() override;
    // Fills the form (on activation).
    void Fill();
    // The "Flexion" button.
    void OpenFlexion();
    // Ctrl+Shift+C and the context menu: the word and its part of speech, separated by a tab,
    // then the lines of the description, on the clipboard as Unicode text.
    std::string CopyText();
    // The description as shown, one line of text for each of its lines (each ending in "\n").
    std::string DescriptionText() const;
    void CopyEntry();

private:
    DictWin* Dict() const;
    int PositionRecord() const;
    WindowKind FlexionKind() const;
    DataState& data_;
    EntryState& entry_;
    Language language_;
    CharText word_;
    std::string description_; // the shown description as markup, "" when there is none
};

void RegisterEntryForms(DataState& data, EntryState& entry);

} // namespace wendra
