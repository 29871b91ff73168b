#pragma once
// The main window: start-up of the run, and the switchboard that opens the dictionary,
// practice, export, keyboard configuration and language information windows.

#include "platform/controls.h"
#include "platform/picture.h"
#include "platform/window.h"

#include <array>
#include <string>

namespace wendra {

struct Program;

class MainWin : public Window {
public:
    explicit MainWin(Program& program);

    ListBox VanTaal;
    Label VanTaalLabel;
    ListBox NaarTaal;
    Label NaarTaalLabel;
    Button OpenWoordenboek;
    Button Practise;
    Button Export;
    Button ConfigKeyBoard;
    Button Einde;
    MenuItem OpsPar;
    MenuItem AA_Conversie;
    MenuItem AE_Conversie;
    MenuItem IJ_Conversie;
    MenuItem OE_Conversie;
    MenuItem UE_Conversie;
    MenuItem RR_Conversie;
    MenuItem Help;
    MenuItem Contents;
    MenuItem SearchForHelp;
    Rgb BackColor = MakeRgb(224, 224, 224);

    // The six substitution items in menu order, with the switch each one toggles.
    enum Substitution { kAA, kAE, kIJ, kOE, kUE, kRR };
    MenuItem& SubstitutionItem(Substitution s);

    void Load() override { StartSession(); }
    void Unload() override { EndSession(); }

    void StartSession();
    void OpenDictionary();
    void OpenPractice();
    void OpenExport();
    void OpenKeyboardConfig();
    // A double-click in either list: `listIndex` is the clicked row's index.
    void ShowLanguageInfo(int listIndex);
    void ToggleSubstitution(Substitution s);
    void ShowHelpContents();
    void SearchHelp();
    void ExitProgram();
    // An execute command from another program; true when accepted.
    bool ExecuteCommand(const std::string& command);
    // The answer ExecuteCommand gives, without running the command (so that a channel can
    // answer before the command shows any message).
    static bool IsAcceptedCommand(const std::string& command);
    void EndSession();

private:
    bool& SubstitutionSwitch(Substitution s);
    // Hides this window and shows another; a window this build lacks only gets its message.
    void OpenOther(WindowKind kind);
    Program& program_;
};

// The data directory, practice directory and help file rules of the start-up sequence: `wdr`
// when given, else the program's directory, unless that holds no installation and the data
// directory of an installed program beside it (share/wendra/ beside bin/) holds one.
std::string DataDirFrom(const std::string& wdr, const std::string& programDir);

} // namespace wendra
