// The program's flow of control: WinMain builds the window layer's module statics and the
// block list that owns every pooled block, registers the resources (dialogs, the version
// string, the icon "APP_ICON"), keeps its arguments in app and hands over to
// saver_main, which shows a dialog or runs the saver window's message loop; afterwards the
// pooled memory and the statics are released and the exit code (the WM_QUIT wParam) is
// returned.
//
// app/ holds this entry and the saver window of the run: its modes and keys, the scheduler
// and the votes, the password, the settings and their dialogs.
#include "app/saver_main.h"
#include "platform/win16.h"
#include "resources/resources.h"
#include "utility/block_list.h"
#include "winlayer/statics.h"

int16_t WinMain(HINSTANCE instance, HINSTANCE prev_instance, const char* cmd_line, int16_t show) {
    build_module_statics();
    int16_t code = 0;
    {
        BlockList blocks;
        block_list = &blocks;
        register_resources();
        app.init(instance, prev_instance, cmd_line, show);
        saver_main(app);
        code = app.exit_code;
    }
    destroy_module_statics();
    return code;
}
