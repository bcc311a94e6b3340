// The Win16 surface that the program calls: USER, GDI and KERNEL as Windows 3.1 offered
// them, and what the C run-time of the time gave. Each area has its own header.
#pragma once

#include "platform/win16/types.h"
#include "platform/win16/convert.h"
#include "platform/win16/kernel.h"
#include "platform/win16/dos.h"
#include "platform/win16/clock.h"
#include "platform/win16/crt.h"
#include "platform/win16/wvsprintf.h"
#include "platform/win16/gdi.h"
#include "platform/win16/gdi_text.h"
#include "platform/win16/user.h"
#include "platform/win16/dialog.h"
#include "platform/win16/msgbox.h"

// The program's entry point, called by the layer's main with the command line joined from argv.
int16_t WinMain(HINSTANCE instance, HINSTANCE prev_instance, const char* cmd_line, int16_t show);
