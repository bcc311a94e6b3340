// The font object behind an HFONT: the LOGFONT it was made from, realised on first use.
#pragma once

#include <memory>

#include "platform/gdi/dc.h"
#include "platform/gdi/font/realized_font.h"
#include "platform/gdi/handle_table.h"

namespace gdi::font {

class Font : public GdiObject {
public:
    static constexpr ObjectKind kKind = ObjectKind::Font;
    explicit Font(const LOGFONT& lf) : GdiObject(kKind), logfont(lf) {}

    int16_t describe(int16_t size, void* out) const override;
    const RealizedFont& realized();

    const LOGFONT logfont;

private:
    std::shared_ptr<const RealizedFont> realized_;
};

// The realised font selected into a DC: the system font's when the DC holds no valid font.
const RealizedFont& dc_font(Dc& dc);

}  // namespace gdi::font
