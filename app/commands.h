// The command characters of the running saver, typed while it paints: speed, restart,
// finish the picture, pause, desktop mode, the settings dialog, tracing and two drawing
// switches. Every other character wakes the saver.
#pragma once

#include <cstdint>

class SaverWin;

// Carries out the command of the character; 0 when it is no command character.
int16_t run_command(SaverWin& w, char c);
// "s": the OPTIONS dialog over the stopped saver (after the password, when one is set);
// the settings are then re-read and the next picture gets a new spread.
void open_settings(SaverWin& w);
