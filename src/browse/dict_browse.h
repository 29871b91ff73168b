#pragma once
// The dictionary browser: the headwords of the source language's table in sort-index order,
// twenty distinct ones a page, with letter buttons for the language's alphabet, a word-beginning
// field that searches while the user types, page buttons and keys, copying, and the fonts of
// the list and of the buttons, stored per language in LangConfig.

#include "browse/fonts.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "platform/shell.h"
#include "platform/window.h"
#include "script/char_num.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace wendra {

struct DataState;

class DictBrowse : public Window, public FontEditor {
public:
    static constexpr int kLetterButtons = 37;
    static constexpr int kPageLines = 20;

    explicit DictBrowse(DataState& data);

    // Controls.
    TextBox BrowseVenster; // the page: headwords in the language's 8-bit font code, CR LF between lines
    std::array<Button, kLetterButtons> LetterKnop{}; // captions in UTF-8
    PictureBox WBegin;                               // the word-beginning field
    Button Down;
    Button btnUp;
    Timer Timer1;
    MenuItem CopyMen, FontMen, ListBoxSettings, KeyButtonSettings, SaveSettings;

    // Fonts: the list's and the buttons' (all 37 buttons have button 0's font).
    FontSetting ListFont, KeyFont;
    // The page and the letter buttons hold the Esperanto letters themselves (the list's 8-bit
    // text in Latin-3), not their h-system spellings: the desktop's fonts are Unicode fonts,
    // and every one of them shows ĉ and ŭ, so no font choice takes the letters away.
    bool ListLatin3 = true, KeyLatin3 = true;
    // The font being edited by the Fonts dialog, and which one it is.
    enum class FontTarget { None, List, Keys };
    FontSetting EditFont;
    FontTarget Editing = FontTarget::None;

    // Browser state.
    std::int64_t PageEnd = 0; // Volgorde of the last record shown
    std::string LastShown;    // the last headword shown
    bool WBeginFocused = false;
    bool KeyDownHandled = false;
    // The search letter of each button (8-bit, in the language's code), empty for unused ones.
    std::array<std::string, kLetterButtons> SearchLetters{};

    void Load() override;
    void Unload() override;

    // The page's lines (display forms, 8-bit) and the page as UTF-8 for the view.
    std::vector<std::string> PageLines() const;
    std::string PageUtf8() const;

    void ShowPage(std::int64_t position);
    void DownClick(); // "&Down" and PageDown
    void UpClick();   // "&Up" and PageUp
    void LetterKnopClick(int k);
    // The window sees keys first: PageDown, PageUp and Esc (which closes the browser); true
    // when the key was used.
    bool WindowKeyDown(int keyCode, int shift);
    // WBegin's focus and keys.
    void WBeginGotFocus();
    void WBeginLostFocus();
    void WBeginKeyDown(int keyCode, int shift);
    void WBeginKeyPress(int charCode);
    // A character typed by the desktop's layout (UTF-8); false when the field does not take it.
    bool TypeLayoutCharacter(const std::string& utf8);
    // Searches the typed word (after every key).
    void SearchTypedWord();
    void TimerTick();
    // "&Copy" with the text selected in the page (UTF-8, as the view has it).
    void CopySelection(const std::string& selected);
    // The font menu.
    void ListBoxSettingsClick();
    void KeyButtonSettingsClick();
    void SaveSettingsClick();
    // The Fonts dialog: it edits EditFont; "&Okay" gives it to the font being edited, "&Cancel"
    // leaves both fonts as they were.
    FontSetting& EditedFont() override { return EditFont; }
    void ApplyEditedFont() override;
    void CancelFontEdit() override { Editing = FontTarget::None; }

    const std::string& Code() const { return code_; }

private:
    void OpenBrowseTable();
    void ReadFontSettings();
    bool ApplyFont(FontSetting& font, const FontSetting& wanted);
    void LabelLetterButtons();
    std::string DisplayForm(const std::string& headword) const;
    std::string Headword() const;
    std::int64_t CurrentPosition() const;
    // Seeks the first CWoord at least `key` and shows a page from there; false when none.
    bool ShowPageFromKey(const std::string& key);
    void TakeDictionaryWord();

    DataState& data_;
    std::string code_;
    std::string fileBase_;
    int sourceScript_ = 4;
    Database langDb_;
    Database espDb_;
    Table table_;
    std::int64_t pageStart_ = -1;   // the position the page was shown from
    std::string pageStartPrevious_; // LastShown before that
    CharText takenWord_;            // the dictionary window's word taken over last
    CharText typedHere_;            // the field's text when it lost the focus
};

void RegisterBrowseWindows(DataState& data);

} // namespace wendra
