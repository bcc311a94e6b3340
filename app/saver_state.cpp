#include "app/saver_state.h"

SaverState::SaverState() {
    // Designs not drawn twice in a row below speed 3.
    static const int16_t spaced[] = {1, 2, 4, 5, 6, 10, 12, 13, 17, 20, 26};
    for (const int16_t d : spaced) spacing_flags[d] = 1;
}
