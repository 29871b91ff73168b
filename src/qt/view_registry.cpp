/*
 * Connects each window kind with a small factory that makes its view, so that the host can build
 * views without knowing their classes. When a window is created, the host looks up the factory by
 * the model's Kind, calls it with the model and itself, keeps the returned view and syncs it.
 * Registration therefore has to come before the windows are created: for a kind without a factory
 * the host makes no view, and showing that window does nothing.
 */
#include "app/main_win.h"
#include "browse/course_form.h"
#include "browse/dict_browse.h"
#include "browse/fonts.h"
#include "browse/lang_info.h"
#include "browse/sh_char_sets.h"
#include "data/msg_sorting.h"
#include "entry/entry_forms.h"
#include "entry/esp_flexion.h"
#include "entry/flexion_form.h"
#include "export/export_list.h"
#include "lookup/dict_win.h"
#include "lookup/sh_prog.h"
#include "practice/practice_window.h"
#include "qt/course_form_view.h"
#include "qt/dict_browse_view.h"
#include "qt/dict_win_view.h"
#include "qt/entry_views.h"
#include "qt/export_list_view.h"
#include "qt/info_views.h"
#include "qt/key_config_view.h"
#include "qt/main_win_view.h"
#include "qt/msg_sorting_view.h"
#include "qt/practice_window_view.h"
#include "qt/sh_prog_view.h"
#include "qt/user_dict_views.h"
#include "qt/window_host.h"
#include "script/key_config.h"
#include "userdict/user_dict_form.h"

namespace wendra::qt {

void RegisterViews(QtWindowHost& host) {
    // The factory captures nothing and gets the host as an argument. The stated return type turns
    // the pointer to the derived view into the ModelView pointer the host works with.
    host.RegisterView(WindowKind::MainWin, [](Window& model, QtWindowHost& h) -> ModelView* {
        // The cast is not checked at run time, so the kind must belong to a model of exactly this
        // class or one derived from it; the same holds for the factories below. The new view has
        // no parent: the host keeps it and deletes it.
        return new MainWinView(static_cast<MainWin&>(model), h);
    });
    host.RegisterView(WindowKind::DictWin, [](Window& model, QtWindowHost& h) -> ModelView* {
        return new DictWinView(static_cast<DictWin&>(model), h);
    });
    // Four kinds share one view class, which works through their common type EntryForm. A further
    // kind can join the list only if its model derives from EntryForm.
    for (WindowKind kind : {WindowKind::EspDefFrm, WindowKind::NLForm, WindowKind::FRForm, WindowKind::ENForm}) {
        host.RegisterView(kind, [](Window& model, QtWindowHost& h) -> ModelView* {
            return new EntryFormView(static_cast<EntryForm&>(model), h);
        });
    }
    // The same arrangement for the flexion windows, with FlexionForm as the common type.
    for (WindowKind kind :
         {WindowKind::EspFlexion, WindowKind::NLFlexion, WindowKind::FRFlexion, WindowKind::ENFlexion}) {
        host.RegisterView(kind, [](Window& model, QtWindowHost& h) -> ModelView* {
            return new FlexionView(static_cast<FlexionForm&>(model), h);
        });
    }
    host.RegisterView(WindowKind::CourseForm, [](Window& model, QtWindowHost& h) -> ModelView* {
        return new CourseFormView(static_cast<CourseForm&>(model), h);
    });
    host.RegisterView(WindowKind::MsgSorting, [](Window& model, QtWindowHost& h) -> ModelView* {
        return new MsgSortingView(static_cast<MsgSorting&>(model), h);
    });
    host.RegisterView(WindowKind::WordTest, [](Window& model, QtWindowHost& h) -> ModelView* {
        return new WordTestView(static_cast<WordTest&>(model), h);
    });
    host.RegisterView(WindowKind::ShProg, [](Window& model, QtWindowHost& h) -> ModelView* {
        return new ShProgView(static_cast<ShProg&>(model), h);
    });
    host.RegisterView(WindowKind::DictBrowse, [](Window& model, QtWindowHost& h) -> ModelView* {
        return new DictBrowseView(static_cast<DictBrowse&>(model), h);
    });
    host.RegisterView(WindowKind::Fonts, [](Window& model, QtWindowHost& h) -> ModelView* {
        return new FontsView(static_cast<Fonts&>(model), h);
    });
    host.RegisterView(WindowKind::KeyConfig, [](Window& model, QtWindowHost& h) -> ModelView* {
        return new KeyConfigView(static_cast<KeyConfig&>(model), h);
    });
    host.RegisterView(WindowKind::ExportList, [](Window& model, QtWindowHost& h) -> ModelView* {
        return new ExportListView(static_cast<ExportList&>(model), h);
    });
    host.RegisterView(WindowKind::LangInfo, [](Window& model, QtWindowHost& h) -> ModelView* {
        return new LangInfoView(static_cast<LangInfo&>(model), h);
    });
    host.RegisterView(WindowKind::ShCharSets, [](Window& model, QtWindowHost& h) -> ModelView* {
        return new ShCharSetsView(static_cast<ShCharSets&>(model), h);
    });
    host.RegisterView(WindowKind::UserDictForm, [](Window& model, QtWindowHost& h) -> ModelView* {
        return new UserDictFormView(static_cast<UserDictForm&>(model), h);
    });
    // A kind of its own, so the export window gets a separate view and is synced alongside that of
    // the user dictionary.
    host.RegisterView(WindowKind::frmUserDictExport, [](Window& model, QtWindowHost& h) -> ModelView* {
        return new UserDictExportView(static_cast<frmUserDictExport&>(model), h);
    });
}

} // namespace wendra::qt
