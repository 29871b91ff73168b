#include "app/main_win.h"
#include "browse/dict_browse.h"
#include "browse/fonts.h"
#include "data/msg_sorting.h"
#include "entry/entry_forms.h"
#include "entry/esp_flexion.h"
#include "lookup/dict_win.h"
#include "lookup/sh_prog.h"
#include "qt/dict_browse_view.h"
#include "qt/dict_win_view.h"
#include "qt/entry_views.h"
#include "qt/key_config_view.h"
#include "qt/main_win_view.h"
#include "qt/msg_sorting_view.h"
#include "qt/sh_prog_view.h"
#include "qt/window_host.h"
#include "script/key_config.h"

namespace wendra::qt {

void RegisterViews(QtWindowHost& host) {
    host.RegisterView(WindowKind::MainWin, [](Window& model, QtWindowHost& h) -> ModelView* {
        return new MainWinView(static_cast<MainWin&>(model), h);
    });
    host.RegisterView(WindowKind::DictWin, [](Window& model, QtWindowHost& h) -> ModelView* {
        return new DictWinView(static_cast<DictWin&>(model), h);
    });
    for (WindowKind kind : {WindowKind::EspDefFrm, WindowKind::NLForm, WindowKind::FRForm, WindowKind::ENForm}) {
        host.RegisterView(kind, [](Window& model, QtWindowHost& h) -> ModelView* {
            return new EntryFormView(static_cast<EntryForm&>(model), h);
        });
    }
    host.RegisterView(WindowKind::EspFlexion, [](Window& model, QtWindowHost& h) -> ModelView* {
        return new EspFlexionView(static_cast<EspFlexion&>(model), h);
    });
    host.RegisterView(WindowKind::MsgSorting, [](Window& model, QtWindowHost& h) -> ModelView* {
        return new MsgSortingView(static_cast<MsgSorting&>(model), h);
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
}

} // namespace wendra::qt
