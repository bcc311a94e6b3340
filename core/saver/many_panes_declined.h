// The base of the designs that decline the spread types of many small panes (8, 10, 9 and
// 12): a tick under one of them ends the picture and asks for a new spread.
#pragma once

#include "core/saver/saver.h"

class ManyPanesDeclined : public Saver {
public:
    void draw_spread8() override;
    void draw_spread10() override;
    void draw_spread9() override;
    void draw_spread12() override;
};
