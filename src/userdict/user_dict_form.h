#pragma once
// The user dictionary window of a language: an Esperanto word typed in its field is checked
// against the Esperanto table, its stored translation shown in the second field, and the pair
// stored, changed or deleted; the menu creates, erases, purges, exports and imports into the
// dictionary.
// The export window writes its entries as a list in a chosen character set or as an import
// file (tab-separated UTF-8).

#include "data/user_dict.h"
#include "platform/controls.h"
#include "platform/database.h"
#include "platform/window.h"
#include "script/char_num.h"

#include <string>

namespace wendra {

struct DataState;

enum class UserDictFocus { None, Esperanto, Translation, Other };

class UserDictForm : public Window {
public:
    // `infoLanguage`: the row (from 1) of the language table shown in the information window.
    UserDictForm(DataState& data, int& infoLanguage);

    Label Label1, TaalLabel, Label2, txtEntries;
    Label lblNoDict; // why the fields take no typing while there is no user dictionary
    PictureBox UIn, XWord;
    Button StoreBut, CancelBut, DeleteBut, CloseBut;
    MenuItem mnuDictionary, mnuCreate, mnuErase, mnuPurge, mnuExport, mnuImport;
    Timer Timer1;

    bool UserDictExists = false;
    std::int64_t UserDictCount = 0;
    bool NewEntry = false;
    CharText EsperantoInput;
    CharText TranslationInput;
    UserDictFocus Focus = UserDictFocus::None;
    // The script of the translation field, by the language's code.
    int TranslationScript() const;
    const std::string& Code() const { return code_; }

    void Load() override;
    void Unload() override;
    void Activate() override;

    void SetFocus(UserDictFocus focus);
    void WindowKeyDown(int keyCode, int shift);
    void FieldKeyPress(int charCode);
    // A character of the desktop's layout or input method (UTF-8) typed into the active field.
    bool TypeLayoutCharacter(const std::string& utf8);
    // Types characters into the active field as if each had been composed.
    void TypeCharacters(const CharText& chars);
    void TimerTick();

    void StoreClick();
    void CancelClick();
    void DeleteClick();
    void CloseClick();
    void CreateClick();
    void EraseClick();
    void PurgeClick();
    void ExportClick();
    // Brings the pairs of a file chosen in the open dialog into the dictionary (see
    // user_dict_import.h) and shows what came of it.
    void ImportClick();

    UserDictionary& Dictionary() { return dict_; }

private:
    void UpdateStates();
    void SaveActiveField();
    void StartField(PictureBox& box, int script, const CharText& chars);
    void ClearEsperanto();
    bool EsperantoWordKnown(const CharText& word);
    DataState& data_;
    int& infoLanguage_;
    bool keyDownHandled_ = false;
    std::string code_, name_, path_;
    UserDictionary dict_;
    Database espDb_;
    Table espTable_;
};

// The export of a user dictionary.
class frmUserDictExport : public Window {
public:
    frmUserDictExport(DataState& data, int& infoLanguage);

    ListBox CharSets;
    Label Label1, Frame1;
    OptionButton optText, optImp;
    Button btnExport, btnClose;
    std::vector<std::string> Bases;
    std::string LastFile;

    void Load() override;
    void Unload() override;
    void optTextClick();
    void optImpClick();
    void btnExportClick();
    void btnCloseClick();

private:
    DataState& data_;
    int& infoLanguage_;
};

void RegisterUserDictWindows(DataState& data, int& infoLanguage);

} // namespace wendra
