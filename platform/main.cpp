// Process entry: joins argv into a Windows command line and hands it to the program's WinMain.
#include <string>

#include "platform/win16.h"

int main(int argc, char** argv) {
    std::string cmd_line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) cmd_line += ' ';
        cmd_line += argv[i];
    }
    return WinMain(1, 0, cmd_line.c_str(), 1 /* SW_SHOWNORMAL */);
}
