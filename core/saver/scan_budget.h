// The budget of designs that scan the screen over several ticks: instead of spending their
// budget step by step they grow it, and the spread's life with it, by one step's cost and
// one unit more for every unit of work (a tick, a pane, a row), so that neither runs out
// while they scan; they end the picture with hold_picture after the last unit.
#pragma once

class Saver;

// ic and spread_life each grow by decr + 1 (32-bit, wrapping).
void extend_budget(Saver& saver);
