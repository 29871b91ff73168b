#include "app/window_registry.h"

#include "app/main_win.h"
#include "app/program.h"
#include "browse/lang_info.h"
#include "browse/sh_char_sets.h"
#include "entry/entry_forms.h"
#include "entry/esp_flexion.h"
#include "export/export_list.h"
#include "lookup/dict_win.h"
#include "script/key_config.h"
#include "userdict/user_dict_form.h"

namespace wendra {

void RegisterWindows(Program& program) {
    program.Windows.Register(WindowKind::MainWin, [&program] { return std::make_unique<MainWin>(program); });
    RegisterKeyConfigWindow(program.Script);
    RegisterDictWin(program.Data);
    RegisterEntryForms(program.Data, program.Entry);
    RegisterEspFlexion(program.Data, program.Entry);
    RegisterExportList(program.Data, {program.ExportSource, program.ExportTarget, program.ChosenCharSet});
    RegisterShCharSets(program.Data, program.ChosenCharSet);
    RegisterLangInfo(program.Data, program.InfoLanguage);
    RegisterUserDictWindows(program.Data, program.InfoLanguage);
}

} // namespace wendra
