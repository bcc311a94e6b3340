// Waking the saver, and the two things the command keys do to the running picture.
#pragma once

class SaverWin;

// Without a password the window closes, which ends the run; with one the PASSWORD prompt
// asks for it first.
void wake_up(SaverWin& w);
// Ends the running picture at once (when a design runs), so that the next tick builds
// the next design.
void skip_picture(SaverWin& w);
// When a design runs: ends its picture, and the next picture starts on a new spread.
void finish_picture(SaverWin& w);
// Invalidates the whole window without erasing: the next painting tick comes.
void invalidate(SaverWin& w);
