#include "app/main_win.h"
#include "data/msg_sorting.h"
#include "script/key_config.h"
#include "qt/key_config_view.h"
#include "qt/main_win_view.h"
#include "qt/msg_sorting_view.h"
#include "qt/window_host.h"

namespace wendra::qt {

void RegisterViews(QtWindowHost& host) {
    host.RegisterView(WindowKind::MainWin, [](Window& model, QtWindowHost& h) -> ModelView* {
        return new MainWinView(static_cast<MainWin&>(model), h);
    });
    host.RegisterView(WindowKind::MsgSorting, [](Window& model, QtWindowHost& h) -> ModelView* {
        return new MsgSortingView(static_cast<MsgSorting&>(model), h);
    });
    host.RegisterView(WindowKind::KeyConfig, [](Window& model, QtWindowHost& h) -> ModelView* {
        return new KeyConfigView(static_cast<KeyConfig&>(model), h);
    });
}

} // namespace wendra::qt
