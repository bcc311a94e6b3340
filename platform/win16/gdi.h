// GDI: objects, device contexts, the raster engine, palette manager, text, DIBs.
//
// Handles are 16-bit indices into one GDI handle table; 0 is the null handle and a deleted
// handle is invalid: every call given one fails with its documented failure result.
// Coordinates are device units (MM_TEXT): x to the right, y down, from the DC's origin.
// Shapes exclude their right and bottom edges, as Windows does.
#pragma once

#include "platform/win16/types.h"

// ---- Colours --------------------------------------------------------------------------
// A COLORREF's high byte is its kind: 0 plain RGB, 1 an index into the DC's logical
// palette (low word), 2 an RGB matched to the nearest entry of the DC's logical palette.
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16);
}
constexpr COLORREF PALETTERGB(BYTE r, BYTE g, BYTE b) { return 0x02000000u | RGB(r, g, b); }
constexpr COLORREF PALETTEINDEX(WORD i) { return 0x01000000u | i; }
constexpr BYTE GetRValue(COLORREF c) { return BYTE(c & 0xFF); }
constexpr BYTE GetGValue(COLORREF c) { return BYTE((c >> 8) & 0xFF); }
constexpr BYTE GetBValue(COLORREF c) { return BYTE((c >> 16) & 0xFF); }
constexpr COLORREF CLR_INVALID = 0xFFFFFFFFu;

// ---- Structures -----------------------------------------------------------------------
struct LOGPEN {
    UINT lopnStyle;
    POINT lopnWidth;  // x is the width; y is not used
    COLORREF lopnColor;
};

struct LOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    int16_t lbHatch;  // hatch style; for BS_PATTERN the low word of a bitmap handle
};

struct BITMAP {
    int16_t bmType;
    int16_t bmWidth;
    int16_t bmHeight;
    int16_t bmWidthBytes;
    BYTE bmPlanes;
    BYTE bmBitsPixel;
    void* bmBits;
};

struct PALETTEENTRY {
    BYTE peRed;
    BYTE peGreen;
    BYTE peBlue;
    BYTE peFlags;
};

struct LOGPALETTE {
    WORD palVersion;  // 0x300
    WORD palNumEntries;
    PALETTEENTRY palPalEntry[1];  // palNumEntries entries follow
};

struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

struct RGBTRIPLE {
    BYTE rgbtBlue;
    BYTE rgbtGreen;
    BYTE rgbtRed;
};

struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight;
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};

struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};

struct BITMAPCOREHEADER {
    DWORD bcSize;  // 12
    WORD bcWidth;
    WORD bcHeight;
    WORD bcPlanes;
    WORD bcBitCount;
};

struct BITMAPCOREINFO {
    BITMAPCOREHEADER bmciHeader;
    RGBTRIPLE bmciColors[1];
};

// ---- Constants ------------------------------------------------------------------------
// Pen styles.
constexpr int16_t PS_SOLID = 0;
constexpr int16_t PS_DASH = 1;
constexpr int16_t PS_DOT = 2;
constexpr int16_t PS_DASHDOT = 3;
constexpr int16_t PS_DASHDOTDOT = 4;
constexpr int16_t PS_NULL = 5;
constexpr int16_t PS_INSIDEFRAME = 6;

// Brush styles and hatches.
constexpr UINT BS_SOLID = 0;
constexpr UINT BS_NULL = 1;
constexpr UINT BS_HOLLOW = BS_NULL;
constexpr UINT BS_HATCHED = 2;
constexpr UINT BS_PATTERN = 3;
constexpr int16_t HS_HORIZONTAL = 0;
constexpr int16_t HS_VERTICAL = 1;
constexpr int16_t HS_FDIAGONAL = 2;
constexpr int16_t HS_BDIAGONAL = 3;
constexpr int16_t HS_CROSS = 4;
constexpr int16_t HS_DIAGCROSS = 5;

// Stock objects.
constexpr int16_t WHITE_BRUSH = 0;
constexpr int16_t LTGRAY_BRUSH = 1;
constexpr int16_t GRAY_BRUSH = 2;
constexpr int16_t DKGRAY_BRUSH = 3;
constexpr int16_t BLACK_BRUSH = 4;
constexpr int16_t NULL_BRUSH = 5;
constexpr int16_t HOLLOW_BRUSH = NULL_BRUSH;
constexpr int16_t WHITE_PEN = 6;
constexpr int16_t BLACK_PEN = 7;
constexpr int16_t NULL_PEN = 8;
constexpr int16_t OEM_FIXED_FONT = 10;
constexpr int16_t ANSI_FIXED_FONT = 11;
constexpr int16_t ANSI_VAR_FONT = 12;
constexpr int16_t SYSTEM_FONT = 13;
constexpr int16_t DEVICE_DEFAULT_FONT = 14;
constexpr int16_t DEFAULT_PALETTE = 15;
constexpr int16_t SYSTEM_FIXED_FONT = 16;

// Drawing modes (ROP2).
constexpr int16_t R2_BLACK = 1;
constexpr int16_t R2_NOTMERGEPEN = 2;
constexpr int16_t R2_MASKNOTPEN = 3;
constexpr int16_t R2_NOTCOPYPEN = 4;
constexpr int16_t R2_MASKPENNOT = 5;
constexpr int16_t R2_NOT = 6;
constexpr int16_t R2_XORPEN = 7;
constexpr int16_t R2_NOTMASKPEN = 8;
constexpr int16_t R2_MASKPEN = 9;
constexpr int16_t R2_NOTXORPEN = 10;
constexpr int16_t R2_NOP = 11;
constexpr int16_t R2_MERGENOTPEN = 12;
constexpr int16_t R2_COPYPEN = 13;
constexpr int16_t R2_MERGEPENNOT = 14;
constexpr int16_t R2_MERGEPEN = 15;
constexpr int16_t R2_WHITE = 16;

// Raster operations (ROP3): bits 16-23 are the operation's truth table over pattern,
// source and destination; the low word is not read.
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr DWORD SRCPAINT = 0x00EE0086;
constexpr DWORD SRCAND = 0x008800C6;
constexpr DWORD SRCINVERT = 0x00660046;
constexpr DWORD SRCERASE = 0x00440328;
constexpr DWORD NOTSRCCOPY = 0x00330008;
constexpr DWORD NOTSRCERASE = 0x001100A6;
constexpr DWORD MERGECOPY = 0x00C000CA;
constexpr DWORD MERGEPAINT = 0x00BB0226;
constexpr DWORD PATCOPY = 0x00F00021;
constexpr DWORD PATPAINT = 0x00FB0A09;
constexpr DWORD PATINVERT = 0x005A0049;
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

// Background modes, polygon fill modes, stretch modes, flood-fill types.
constexpr int16_t TRANSPARENT = 1;
constexpr int16_t OPAQUE = 2;
constexpr int16_t ALTERNATE = 1;
constexpr int16_t WINDING = 2;
constexpr int16_t BLACKONWHITE = 1;
constexpr int16_t WHITEONBLACK = 2;
constexpr int16_t COLORONCOLOR = 3;
constexpr int16_t HALFTONE = 4;
constexpr int16_t STRETCH_ANDSCANS = BLACKONWHITE;
constexpr int16_t STRETCH_ORSCANS = WHITEONBLACK;
constexpr int16_t STRETCH_DELETESCANS = COLORONCOLOR;
constexpr int16_t STRETCH_HALFTONE = HALFTONE;
constexpr UINT FLOODFILLBORDER = 0;
constexpr UINT FLOODFILLSURFACE = 1;

// Text alignment (the DC holds it; text output reads it).
constexpr UINT TA_NOUPDATECP = 0;
constexpr UINT TA_UPDATECP = 1;
constexpr UINT TA_LEFT = 0;
constexpr UINT TA_RIGHT = 2;
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_TOP = 0;
constexpr UINT TA_BOTTOM = 8;
constexpr UINT TA_BASELINE = 24;

// Regions.
constexpr int16_t ERROR = 0;
constexpr int16_t NULLREGION = 1;
constexpr int16_t SIMPLEREGION = 2;
constexpr int16_t COMPLEXREGION = 3;
constexpr int16_t RGN_AND = 1;
constexpr int16_t RGN_OR = 2;
constexpr int16_t RGN_XOR = 3;
constexpr int16_t RGN_DIFF = 4;
constexpr int16_t RGN_COPY = 5;

// Palettes and DIBs.
constexpr BYTE PC_RESERVED = 0x01;
constexpr BYTE PC_EXPLICIT = 0x02;
constexpr BYTE PC_NOCOLLAPSE = 0x04;
constexpr UINT DIB_RGB_COLORS = 0;
constexpr UINT DIB_PAL_COLORS = 1;
constexpr DWORD BI_RGB = 0;
constexpr DWORD BI_RLE8 = 1;
constexpr DWORD BI_RLE4 = 2;

// GetObject's bitmap type and GetDeviceCaps indices and answers.
constexpr int16_t DRIVERVERSION = 0;
constexpr int16_t TECHNOLOGY = 2;
constexpr int16_t HORZSIZE = 4;
constexpr int16_t VERTSIZE = 6;
constexpr int16_t HORZRES = 8;
constexpr int16_t VERTRES = 10;
constexpr int16_t BITSPIXEL = 12;
constexpr int16_t PLANES = 14;
constexpr int16_t NUMBRUSHES = 16;
constexpr int16_t NUMPENS = 18;
constexpr int16_t NUMMARKERS = 20;
constexpr int16_t NUMFONTS = 22;
constexpr int16_t NUMCOLORS = 24;
constexpr int16_t PDEVICESIZE = 26;
constexpr int16_t CURVECAPS = 28;
constexpr int16_t LINECAPS = 30;
constexpr int16_t POLYGONALCAPS = 32;
constexpr int16_t TEXTCAPS = 34;
constexpr int16_t CLIPCAPS = 36;
constexpr int16_t RASTERCAPS = 38;
constexpr int16_t ASPECTX = 40;
constexpr int16_t ASPECTY = 42;
constexpr int16_t ASPECTXY = 44;
constexpr int16_t LOGPIXELSX = 88;
constexpr int16_t LOGPIXELSY = 90;
constexpr int16_t SIZEPALETTE = 104;
constexpr int16_t NUMRESERVED = 106;
constexpr int16_t COLORRES = 108;
constexpr int16_t DT_RASDISPLAY = 1;
constexpr int16_t RC_BITBLT = 0x0001;
constexpr int16_t RC_BITMAP64 = 0x0008;
constexpr int16_t RC_GDI20_OUTPUT = 0x0010;
constexpr int16_t RC_DI_BITMAP = 0x0080;
constexpr int16_t RC_PALETTE = 0x0100;
constexpr int16_t RC_DIBTODEV = 0x0200;
constexpr int16_t RC_BIGFONT = 0x0400;
constexpr int16_t RC_STRETCHBLT = 0x0800;
constexpr int16_t RC_FLOODFILL = 0x1000;

// ---- Objects --------------------------------------------------------------------------
// Pens wider than 1 pixel are solid with round ends; width 0 is 1 pixel.
HPEN CreatePen(int16_t style, int16_t width, COLORREF colour);
HPEN CreatePenIndirect(const LOGPEN* pen);
HBRUSH CreateSolidBrush(COLORREF colour);
HBRUSH CreateHatchBrush(int16_t hatch, COLORREF colour);
// The brush keeps its own copy of the bitmap's top-left 8 x 8 pixels. A monochrome
// pattern draws its 1-bits in the DC's background colour, its 0-bits in the text colour.
HBRUSH CreatePatternBrush(HBITMAP bitmap);
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);
HGDIOBJ GetStockObject(int16_t index);
// Fails (FALSE) for an invalid handle, a stock object and an object selected into a DC.
BOOL DeleteObject(HGDIOBJ object);
// Fills out with the object's LOGPEN, LOGBRUSH, BITMAP, palette entry count (WORD) or
// LOGFONT, cut to size bytes; returns the bytes written (0 for an invalid handle).
int16_t GetObject(HGDIOBJ object, int16_t size, void* out);
// Resets a brush's origin or a palette's realisation; TRUE for a valid handle.
BOOL UnrealizeObject(HGDIOBJ object);

// Bitmaps: new bitmaps are zero-filled; the bits of CreateBitmap rows are word-aligned.
HBITMAP CreateBitmap(int16_t width, int16_t height, UINT planes, UINT bits_per_pixel,
                     const void* bits);
HBITMAP CreateBitmapIndirect(const BITMAP* bitmap);
// A bitmap in the format of the bitmap selected into dc (the screen's for a screen DC);
// a zero size gives a new 1 x 1 monochrome bitmap.
HBITMAP CreateCompatibleBitmap(HDC dc, int16_t width, int16_t height);
LONG SetBitmapBits(HBITMAP bitmap, DWORD bytes, const void* bits);
LONG GetBitmapBits(HBITMAP bitmap, LONG bytes, void* bits);

// ---- Device contexts ------------------------------------------------------------------
// A memory DC compatible with dc (or with the screen when 0), holding a 1 x 1 monochrome
// bitmap until another bitmap is selected.
HDC CreateCompatibleDC(HDC dc);
// An information context: driver "DISPLAY" gives one that answers the screen's
// capabilities and enumerates its fonts; it cannot be drawn on.
HDC CreateIC(const char* driver, const char* device, const char* output, const void* init);
HDC CreateDC(const char* driver, const char* device, const char* output, const void* init);
// Deletes a memory or information context; a window's DC is released through USER.
BOOL DeleteDC(HDC dc);
// Returns the object replaced (for a region: its type), 0 on failure. A bitmap can be
// selected into one memory DC at a time.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
int16_t GetDeviceCaps(HDC dc, int16_t index);

int16_t SetROP2(HDC dc, int16_t mode);
int16_t GetROP2(HDC dc);
int16_t SetBkMode(HDC dc, int16_t mode);
int16_t GetBkMode(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF colour);
COLORREF GetBkColor(HDC dc);
COLORREF SetTextColor(HDC dc, COLORREF colour);
COLORREF GetTextColor(HDC dc);
UINT SetTextAlign(HDC dc, UINT align);
UINT GetTextAlign(HDC dc);
int16_t SetStretchBltMode(HDC dc, int16_t mode);
int16_t GetStretchBltMode(HDC dc);
int16_t SetPolyFillMode(HDC dc, int16_t mode);
int16_t GetPolyFillMode(HDC dc);
// Brush origin, in device units: the 8 x 8 patterns repeat from it.
DWORD SetBrushOrg(HDC dc, int16_t x, int16_t y);
DWORD GetBrushOrg(HDC dc);
// Current position; the DWORD forms answer the previous position as MAKELONG(x, y).
DWORD MoveTo(HDC dc, int16_t x, int16_t y);
BOOL MoveToEx(HDC dc, int16_t x, int16_t y, POINT* previous);
DWORD GetCurrentPosition(HDC dc);
BOOL GetCurrentPositionEx(HDC dc, POINT* pos);
// SaveDC answers the saved state's level (0 on failure); RestoreDC(dc, -1) takes the last.
int16_t SaveDC(HDC dc);
BOOL RestoreDC(HDC dc, int16_t level);

// ---- Clipping -------------------------------------------------------------------------
// The DC keeps its own copy of the region (device units); 0 removes the clip region.
int16_t SelectClipRgn(HDC dc, HRGN region);
int16_t IntersectClipRect(HDC dc, int16_t left, int16_t top, int16_t right, int16_t bottom);
int16_t ExcludeClipRect(HDC dc, int16_t left, int16_t top, int16_t right, int16_t bottom);
// The bounds of what the DC may draw on (visible part, clip region, surface).
int16_t GetClipBox(HDC dc, RECT* rect);
BOOL PtVisible(HDC dc, int16_t x, int16_t y);
BOOL RectVisible(HDC dc, const RECT* rect);

// ---- Regions --------------------------------------------------------------------------
HRGN CreateRectRgn(int16_t left, int16_t top, int16_t right, int16_t bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
HRGN CreateEllipticRgn(int16_t left, int16_t top, int16_t right, int16_t bottom);
HRGN CreateEllipticRgnIndirect(const RECT* rect);
HRGN CreateRoundRectRgn(int16_t left, int16_t top, int16_t right, int16_t bottom,
                        int16_t corner_width, int16_t corner_height);
HRGN CreatePolygonRgn(const POINT* points, int16_t count, int16_t fill_mode);
HRGN CreatePolyPolygonRgn(const POINT* points, const int16_t* counts, int16_t polygons,
                          int16_t fill_mode);
void SetRectRgn(HRGN region, int16_t left, int16_t top, int16_t right, int16_t bottom);
// dst = a op b (b not read for RGN_COPY); returns the type of dst, ERROR on failure.
int16_t CombineRgn(HRGN dst, HRGN a, HRGN b, int16_t op);
int16_t OffsetRgn(HRGN region, int16_t dx, int16_t dy);
int16_t GetRgnBox(HRGN region, RECT* rect);
BOOL EqualRgn(HRGN a, HRGN b);
BOOL PtInRegion(HRGN region, int16_t x, int16_t y);
BOOL RectInRegion(HRGN region, const RECT* rect);
BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush);
BOOL PaintRgn(HDC dc, HRGN region);
BOOL InvertRgn(HDC dc, HRGN region);
BOOL FrameRgn(HDC dc, HRGN region, HBRUSH brush, int16_t width, int16_t height);

// ---- Drawing --------------------------------------------------------------------------
// SetPixel answers the colour set (a plain RGB), CLR_INVALID when the point is clipped;
// GetPixel answers a plain RGB, CLR_INVALID outside the surface or the clip region.
COLORREF SetPixel(HDC dc, int16_t x, int16_t y, COLORREF colour);
COLORREF GetPixel(HDC dc, int16_t x, int16_t y);
// LineTo leaves out the end pixel and moves the current position there.
BOOL LineTo(HDC dc, int16_t x, int16_t y);
BOOL Polyline(HDC dc, const POINT* points, int16_t count);
BOOL Polygon(HDC dc, const POINT* points, int16_t count);
BOOL PolyPolygon(HDC dc, const POINT* points, const int16_t* counts, int16_t polygons);
BOOL Rectangle(HDC dc, int16_t left, int16_t top, int16_t right, int16_t bottom);
BOOL RoundRect(HDC dc, int16_t left, int16_t top, int16_t right, int16_t bottom,
               int16_t corner_width, int16_t corner_height);
BOOL Ellipse(HDC dc, int16_t left, int16_t top, int16_t right, int16_t bottom);
// FillRect and FrameRect paint with the brush (PATCOPY), answering 1 (0 for bad handles).
int16_t FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int16_t FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
void InvertRect(HDC dc, const RECT* rect);
BOOL PatBlt(HDC dc, int16_t x, int16_t y, int16_t width, int16_t height, DWORD rop);
BOOL BitBlt(HDC dst, int16_t x, int16_t y, int16_t width, int16_t height, HDC src,
            int16_t src_x, int16_t src_y, DWORD rop);
BOOL StretchBlt(HDC dst, int16_t x, int16_t y, int16_t width, int16_t height, HDC src,
                int16_t src_x, int16_t src_y, int16_t src_width, int16_t src_height,
                DWORD rop);
BOOL ExtFloodFill(HDC dc, int16_t x, int16_t y, COLORREF colour, UINT type);
BOOL FloodFill(HDC dc, int16_t x, int16_t y, COLORREF border);
// Moves the pixels of scroll (the whole DC when null) that lie inside clip (no limit when
// null) by dx, dy; the uncovered area keeps its pixels. The uncovered part is given in
// update_region (when non-zero) and its bounds in update_rect (when non-null).
BOOL ScrollDC(HDC dc, int16_t dx, int16_t dy, const RECT* scroll, const RECT* clip,
              HRGN update_region, RECT* update_rect);
// Draws scan lines first_scan .. first_scan + scans - 1 of a DIB (bottom-up unless its
// height is negative); core (12-byte) and information headers, 1, 4, 8, 16, 24 and 32 bits
// per pixel uncompressed, or BI_RLE8 and BI_RLE4 (bottom-up, the stream's length in
// biSizeImage). Returns the scan lines of the source rectangle drawn.
int16_t SetDIBitsToDevice(HDC dc, int16_t x, int16_t y, int16_t width, int16_t height,
                          int16_t src_x, int16_t src_y, UINT first_scan, UINT scans,
                          const void* bits, const BITMAPINFO* info, UINT usage);

// ---- Palette manager ------------------------------------------------------------------
HPALETTE CreatePalette(const LOGPALETTE* palette);
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL force_background);
// Maps the DC's palette onto the system palette; answers the entries mapped.
UINT RealizePalette(HDC dc);
// Changes the PC_RESERVED entries among first .. first + count - 1: where the palette is
// realised, the system palette and so every pixel showing those entries change at once.
void AnimatePalette(HPALETTE palette, UINT first, UINT count, const PALETTEENTRY* entries);
UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF colour);
UINT GetPaletteEntries(HPALETTE palette, UINT first, UINT count, PALETTEENTRY* entries);
UINT SetPaletteEntries(HPALETTE palette, UINT first, UINT count, const PALETTEENTRY* entries);
UINT GetSystemPaletteEntries(HDC dc, UINT first, UINT count, PALETTEENTRY* entries);
COLORREF GetNearestColor(HDC dc, COLORREF colour);

// ---- Fonts and text (built in platform/gdi/font/) ---------------------------------------
constexpr int16_t LF_FACESIZE = 32;
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE SYMBOL_CHARSET = 2;
constexpr BYTE OEM_CHARSET = 255;
constexpr int16_t FW_DONTCARE = 0;
constexpr int16_t FW_NORMAL = 400;
constexpr int16_t FW_BOLD = 700;
constexpr int16_t RASTER_FONTTYPE = 0x0001;
constexpr int16_t DEVICE_FONTTYPE = 0x0002;
constexpr int16_t TRUETYPE_FONTTYPE = 0x0004;

#pragma pack(push, 1)
struct LOGFONT {
    int16_t lfHeight;
    int16_t lfWidth;
    int16_t lfEscapement;
    int16_t lfOrientation;
    int16_t lfWeight;
    BYTE lfItalic;
    BYTE lfUnderline;
    BYTE lfStrikeOut;
    BYTE lfCharSet;
    BYTE lfOutPrecision;
    BYTE lfClipPrecision;
    BYTE lfQuality;
    BYTE lfPitchAndFamily;
    char lfFaceName[LF_FACESIZE];
};

struct TEXTMETRIC {
    int16_t tmHeight;
    int16_t tmAscent;
    int16_t tmDescent;
    int16_t tmInternalLeading;
    int16_t tmExternalLeading;
    int16_t tmAveCharWidth;
    int16_t tmMaxCharWidth;
    int16_t tmWeight;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
    int16_t tmOverhang;
    int16_t tmDigitizedAspectX;
    int16_t tmDigitizedAspectY;
};
#pragma pack(pop)
static_assert(sizeof(LOGFONT) == 50 && sizeof(TEXTMETRIC) == 31);

using FONTENUMPROC = int16_t (*)(const LOGFONT*, const TEXTMETRIC*, int16_t font_type,
                                 LPARAM data);

HFONT CreateFont(int16_t height, int16_t width, int16_t escapement, int16_t orientation,
                 int16_t weight, BYTE italic, BYTE underline, BYTE strike_out, BYTE charset,
                 BYTE out_precision, BYTE clip_precision, BYTE quality,
                 BYTE pitch_and_family, const char* face);
HFONT CreateFontIndirect(const LOGFONT* font);
BOOL TextOut(HDC dc, int16_t x, int16_t y, const char* text, int16_t count);
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);
DWORD GetTextExtent(HDC dc, const char* text, int16_t count);
int16_t GetTextFace(HDC dc, int16_t size, char* face);
int16_t EnumFonts(HDC dc, const char* face, FONTENUMPROC callback, LPARAM data);
