/*
 * Adds decr + 1 to both budgets in unsigned arithmetic, where overflow wraps instead of being
 * undefined.
 */
#include "core/saver/scan_budget.h"

#include <cstdint>

#include "core/saver/saver.h"
#include "core/spread/spread.h"

void extend_budget(Saver& saver) {
    const uint32_t more = uint32_t(saver.decr) + 1;
    saver.ic = int32_t(uint32_t(saver.ic) + more);
    spread_life = int32_t(uint32_t(spread_life) + more);
}
