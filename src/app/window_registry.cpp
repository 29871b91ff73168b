/*
 * Links window kinds to factories, so that a window object is built when it is asked for. Apart
 * from the main window, each window's own Register function does this and receives just the parts
 * of Program it works with. Windows that must agree on a value get the same member: the entry and
 * flexion forms share program.Entry, while language information, user dictionary and course reader
 * share program.InfoLanguage.
 */
#include "app/window_registry.h"

#include "app/main_win.h"
#include "app/program.h"
#include "browse/course_form.h"
#include "browse/dict_browse.h"
#include "browse/lang_info.h"
#include "browse/sh_char_sets.h"
#include "entry/en_flexion.h"
#include "entry/entry_forms.h"
#include "entry/esp_flexion.h"
#include "entry/fr_flexion.h"
#include "entry/nl_flexion.h"
#include "export/export_list.h"
#include "lookup/dict_win.h"
#include "practice/practice_window.h"
#include "script/key_config.h"
#include "userdict/user_dict_form.h"

namespace wendra {

void RegisterWindows(Program& program) {
    // The factory holds a reference to `program`, which must therefore outlive the registration.
    program.Windows.Register(WindowKind::MainWin, [&program] { return std::make_unique<MainWin>(program); });
    RegisterKeyConfigWindow(program.Script);
    RegisterDictWin(program.Data);
    RegisterEntryForms(program.Data, program.Entry);
    RegisterEspFlexion(program.Data, program.Entry);
    RegisterWordTest(program.Data);
    RegisterExportList(program.Data, {program.ExportSource, program.ExportTarget, program.ChosenCharSet});
    RegisterShCharSets(program.Data, program.ChosenCharSet);
    RegisterLangInfo(program.Data, program.InfoLanguage);
    RegisterBrowseWindows(program.Data);
    RegisterNLFlexion(program.Data, program.Entry);
    RegisterFRFlexion(program.Data, program.Entry);
    RegisterENFlexion(program.Data, program.Entry);
    RegisterUserDictWindows(program.Data, program.InfoLanguage);
    RegisterCourseForm(program.Data, program.InfoLanguage);
}

} // namespace wendra
