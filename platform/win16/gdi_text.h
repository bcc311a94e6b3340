// GDI fonts and text beyond the core calls in gdi.h (LOGFONT, TEXTMETRIC, CreateFont,
// CreateFontIndirect, TextOut, GetTextMetrics, GetTextExtent, GetTextFace, EnumFonts).
//
// Fonts are outline fonts drawn without anti-aliasing. A LOGFONT asks for:
//  lfHeight     < 0: the character (em) height in pixels; > 0: the cell height (ascent +
//               descent); 0: the default size (a 16-pixel cell).
//  lfWidth      0: the face's own proportions; otherwise the average character width, so
//               the text is stretched or squeezed horizontally.
//  lfEscapement the baseline's angle in tenths of a degree, counter-clockwise on the screen;
//               the characters turn with it (lfOrientation is not read).
//  lfWeight     600 or more is bold (the face's bold style, else the outlines emboldened).
//  lfItalic     the face's italic style, else its outlines slanted.
//  lfUnderline, lfStrikeOut, lfCharSet, lfPitchAndFamily and lfFaceName as usual; a face
//  that is not installed is replaced by the closest installed family. The precision and
//  quality fields are not read.
// Text is drawn in the DC's text colour, its cell box filled with the background colour in
// OPAQUE mode, clipped to the DC, never through the DC's drawing mode; the DC's text
// alignment places it. Characters are Windows ANSI (code page 1252); symbol fonts take the
// byte codes as they are.
#pragma once

#include "platform/win16/gdi.h"

// ---- LOGFONT and TEXTMETRIC values ----------------------------------------------------
constexpr int16_t FW_THIN = 100;
constexpr int16_t FW_EXTRALIGHT = 200;
constexpr int16_t FW_LIGHT = 300;
constexpr int16_t FW_MEDIUM = 500;
constexpr int16_t FW_SEMIBOLD = 600;
constexpr int16_t FW_EXTRABOLD = 800;
constexpr int16_t FW_HEAVY = 900;

constexpr BYTE OUT_DEFAULT_PRECIS = 0;
constexpr BYTE OUT_STRING_PRECIS = 1;
constexpr BYTE OUT_CHARACTER_PRECIS = 2;
constexpr BYTE OUT_STROKE_PRECIS = 3;
constexpr BYTE OUT_TT_PRECIS = 4;
constexpr BYTE OUT_DEVICE_PRECIS = 5;
constexpr BYTE OUT_RASTER_PRECIS = 6;
constexpr BYTE OUT_TT_ONLY_PRECIS = 7;
constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
constexpr BYTE CLIP_CHARACTER_PRECIS = 1;
constexpr BYTE CLIP_STROKE_PRECIS = 2;
constexpr BYTE DEFAULT_QUALITY = 0;
constexpr BYTE DRAFT_QUALITY = 1;
constexpr BYTE PROOF_QUALITY = 2;

// lfPitchAndFamily: pitch in the low bits, family in the high nibble.
constexpr BYTE DEFAULT_PITCH = 0;
constexpr BYTE FIXED_PITCH = 1;
constexpr BYTE VARIABLE_PITCH = 2;
constexpr BYTE FF_DONTCARE = 0x00;
constexpr BYTE FF_ROMAN = 0x10;
constexpr BYTE FF_SWISS = 0x20;
constexpr BYTE FF_MODERN = 0x30;
constexpr BYTE FF_SCRIPT = 0x40;
constexpr BYTE FF_DECORATIVE = 0x50;

// tmPitchAndFamily: the family nibble as above; TMPF_FIXED_PITCH set means variable pitch.
constexpr BYTE TMPF_FIXED_PITCH = 0x01;
constexpr BYTE TMPF_VECTOR = 0x02;
constexpr BYTE TMPF_TRUETYPE = 0x04;
constexpr BYTE TMPF_DEVICE = 0x08;

// ExtTextOut options.
constexpr UINT ETO_OPAQUE = 0x0002;
constexpr UINT ETO_CLIPPED = 0x0004;

// ---- Calls ----------------------------------------------------------------------------
// TextOut with options: ETO_OPAQUE fills rect with the background colour, ETO_CLIPPED
// keeps the text inside rect; dx (when not null) gives each character's advance.
BOOL ExtTextOut(HDC dc, int16_t x, int16_t y, UINT options, const RECT* rect, const char* text,
                UINT count, const int16_t* dx);
// GetTextExtent's answer as a SIZE; FALSE for an invalid DC.
BOOL GetTextExtentPoint(HDC dc, const char* text, int16_t count, SIZE* size);
// The advance widths of the characters first .. last of the DC's font.
BOOL GetCharWidth(HDC dc, UINT first, UINT last, int16_t* widths);
