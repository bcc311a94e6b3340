// The design's diagnostic print: its base parameters on one line, with the free GDI room
// and memory, ending with the spread seed and life in the form the "-b" and "-u"
// switches take back, so that a traced picture's spread can be rebuilt.
#include <iomanip>

#include "core/spread/panes.h"
#include "core/saver/saver.h"
#include "core/spread/spread.h"
#include "platform/win16/kernel.h"

void Saver::print(std::ostream& out) const {
    out << " s " << int32_t(number()) << " gdi " << GetFreeSystemResources(GFSR_GDIRESOURCES) << " mem "
        << uint32_t(GetFreeSpace(0)) << " ";
    out << " seed " << rand.seed() << " mlw " << mlw << " w " << area_width() << " h " << area_height() << " bz "
        << bz << " ";
    out << " ic " << ic << " decr " << decr << " dt " << dt << " pdt " << pdt << " prdt " << prdt << " bzdt " << bzdt
        << " lt " << lt << " at " << at << " rsz " << panes.count;
    out << " mfbw " << mfbw << " mfbh " << mfbh << " pw " << pw << " ph " << ph << " daw " << daw << " dah " << dah
        << " srw " << view.x_hi - view.x_lo << " srh " << view.y_hi - view.y_lo << " ";
    out << "x_adj" << std::setw(10) << x_adj << " \t" << "y_adj" << std::setw(10) << y_adj << " \t";
    out << " cr0 " << cr[0] << " dep " << dep << " avt " << avt << " -b" << spread_seed << " -u" << spread_life;
}
