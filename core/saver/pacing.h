// Picture pacing: when a picture ends and how long a finished picture stays. The waits
// are busy waits on the millisecond clock that end as soon as a message waits for the
// saver window, so that a key or a mouse move wakes the saver at once.
#pragma once

#include <cstdint>

class Saver;

// Ends the picture: one more step, no budget left, half the spread's life left. A long
// design (duration above 4) then keeps its picture on the screen for 5 s (15 s at speed 1).
void hold_picture(Saver& saver);

// 1 when the picture's time is over (the budget is then 0): at speed 1 after 30 minutes,
// at speed 2 after duration / 2 minutes, at speed 3 after 2 minutes; else 0.
int16_t time_up(Saver& saver);

// Waits until more than ms milliseconds have passed or a message waits.
void hold_wait(int32_t ms);
// Waits while fewer than ms milliseconds have passed and no message waits (a per-step
// delay: a delay of 1 lasts until the clock's next step).
void step_wait(int32_t ms);
