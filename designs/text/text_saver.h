// Design 5: one short line of text in a random installed font, drawn once into every pane
// of the layout. The message is chosen by the first random parameter (the user's messages,
// help lines, lines about the program, the machine and the run, or a random character) and
// may be scrambled by the Tessivox letter effect. While "font stretch" is on, each pane's
// text is enlarged to fill it, and panes mirrored by the spread show it turned by a quarter
// or half turn instead of mirrored. One draw makes the whole picture.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "core/saver/many_panes_declined.h"
#include "winlayer/font_choice.h"

class TextSaver : public ManyPanesDeclined {
public:
    // The font is chosen; the end of the picture never shrinks the panes; at speed 1 the
    // text is placed in a random view window; a shadow copy with probability run_rands[32].
    TextSaver();

    // The font's face name, then the base parameters.
    void print(std::ostream& out) const override;
    int16_t number() const override;
    void draw() override;
    void draw_spread5() override;
    int16_t works_on_erased() const override;

    // Its size, escapement and italic flag change from pane to pane as the text is drawn.
    FontChoice font;

private:
    // The message in every pane of the layout from the one a waiting message stopped at.
    void draw_message(const std::string& text);
    // The message in one pane with its anchor at the view corner (x0, y0) unless the font
    // is stretched.
    void draw_in_pane(const Pane& p, const std::string& text, float x0, float y0);
};
