// The drawing objects, palettes and the context's bookkeeping.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "platform/device_context.h"
#include "platform/display.h"
#include "platform/surface.h"
#include "platform/sys/host.h"
#include "platform/sys/text.h"
#include "platform/sys/window.h"
#include "platform/system_palette.h"
#include "texts/sys.h"

FontObject::FontObject(std::unique_ptr<sys::Font> f) : GdiObject(GdiKind::kFont), font(std::move(f)) {}
FontObject::~FontObject() = default;

HPEN CreatePen(int32_t style, int32_t width, COLORREF colour) {
  (void)style;  // only solid pens are drawn
  // Widths outside 1 to 8 are pulled in rather than refused: 0 gives 1 and 20 gives 8.
  return new PenObject(std::clamp(width, 1, 8), colour);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
  if (!brush) return nullptr;
  // Only the colour is taken over; the other fields of the LOGBRUSH have no effect.
  return new BrushObject(brush->lbColor);
}

HFONT CreateFontIndirectA(const LOGFONTA* font) {
  if (!font) return nullptr;
  // A face name read from a fixed record ends at its zero byte or at the record's end.
  const std::string_view face(font->lfFaceName, strnlen(font->lfFaceName, sizeof font->lfFaceName));
  // GDI heights: positive the cell height, negative the character height, 0 the default size.
  int32_t height = font->lfHeight < 0 ? -font->lfHeight : font->lfHeight;
  // A height of 0 becomes 16, the height the stock font is made with.
  if (height == 0) height = 16;
  auto made = sys::Font::Create(face, std::max(font->lfWidth, 0), height);
  // A face that cannot be made yields null here, before a FontObject is wrapped around nothing.
  if (!made) return nullptr;
  return new FontObject(std::move(made));
}

HPALETTE CreatePalette(const LOGPALETTE* palette) {
  if (!palette) return nullptr;
  auto* p = new PaletteObject();
  // The cap comes before the copy, which is bounded by it: a palette announcing 300 entries keeps
  // its first 256.
  p->count = std::min<uint16_t>(palette->palNumEntries, 256);
  std::copy(palette->palPalEntry, palette->palPalEntry + p->count, p->entries);
  return p;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  if (!dc || !object) return nullptr;
  // The caller gets the object that was selected before, so that it can be put back; a palette
  // yields null and changes nothing.
  return dc->Select(object);
}

int32_t DeleteObject(HGDIOBJ object) {
  // A context holds plain pointers to its selected objects, so one that is still selected anywhere
  // must outlive that selection. The caller selects something else first and then deletes; until
  // then this returns 0 and the object stays.
  if (!object || object->stock || object->selectedCount > 0) return 0;
  delete object;
  return 1;
}

int32_t SetBkMode(HDC dc, int32_t mode) {
  // An unknown mode leaves the context as it was, and 0 stays distinct from both valid modes.
  if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  const int32_t old = dc->bkMode;
  dc->bkMode = mode;
  return old;
}

COLORREF SetTextColor(HDC dc, COLORREF colour) {
  if (!dc) return 0;
  const COLORREF old = dc->textColour;
  dc->textColour = colour;
  return old;
}

uint32_t SetPaletteEntries(HPALETTE palette, uint32_t start, uint32_t count, const PALETTEENTRY* entries) {
  if (!palette || !entries || start >= palette->count) return 0;
  // The check above guarantees start < count of the palette, so the subtraction cannot wrap. With
  // 256 entries, start 250 and count 10, six entries are written and 6 is returned.
  count = std::min(count, palette->count - start);
  std::copy(entries, entries + count, palette->entries + start);
  return count;
}

// Searches linearly for the smallest squared distance in red, green and blue. Between black at 0
// and white at 1, the grey (100, 100, 100) is 30000 from black and 72075 from white, so 0 wins. An
// empty table also gives 0, and count must not exceed 256 for the index to fit the result.
uint8_t NearestIndex(const PALETTEENTRY* entries, int32_t count, COLORREF colour) {
  const int32_t r = GetRValue(colour), g = GetGValue(colour), b = GetBValue(colour);
  int32_t best = 0;
  int64_t bestDistance = INT64_MAX;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t dr = entries[i].red - r, dg = entries[i].green - g, db = entries[i].blue - b;
    const int64_t d = int64_t{dr} * dr + int64_t{dg} * dg + int64_t{db} * db;
    if (d < bestDistance) {  // strictly: the lowest index wins a tie
      bestDistance = d;
      best = i;
    }
  }
  return static_cast<uint8_t>(best);
}

uint32_t GetNearestPaletteIndex(HPALETTE palette, COLORREF colour) {
  // Without this test an empty palette would answer 0, which looks like a real index.
  if (!palette || palette->count == 0) return 0xFFFFFFFFu;
  return NearestIndex(palette->entries, palette->count, colour);
}

uint32_t GetSystemPaletteEntries(HDC dc, uint32_t start, uint32_t count, PALETTEENTRY* out) {
  (void)dc;
  if (!out || start >= 256) return 0;
  PALETTEENTRY all[256];
  FillSystemPalette(all);
  // start is below 256 here, so this cannot wrap: start 250 with count 10 copies six entries.
  count = std::min(count, 256 - start);
  std::copy(all + start, all + start + count, out);
  return count;
}

int32_t ShowCursor(int32_t show) {
  // The display count of the cursor: shown while it is 0 or more.
  static int32_t count = 0;
  // Calls must balance: two hides bring the count to -2, and only the second show after them
  // brings it back to 0 and the cursor into view. The count moves even without a host, so the next
  // call with one passes on the right state.
  count += show ? 1 : -1;
  if (sys::HasHost()) sys::GetHost().GetWindow().ShowCursor(count >= 0);
  return count;
}

// The stock objects are never destroyed: surfaces keep contexts that point at them, and the
// shutdown handler releases those surfaces from an exit handler, after static destruction.
HPEN StockPen() {
  // The initialiser runs at the first call only, so all contexts share one pen. Its stock flag
  // makes DeleteObject refuse it whatever its count.
  static PenObject* pen = [] {
    auto* p = new PenObject(1, RGB(0, 0, 0));
    p->stock = true;
    return p;
  }();
  return pen;
}

HBRUSH StockBrush() {
  static BrushObject* brush = [] {
    auto* b = new BrushObject(RGB(255, 255, 255));
    b->stock = true;
    return b;
  }();
  return brush;
}

HFONT StockFont() {
  static FontObject* font = [] {
    auto* f = new FontObject(sys::Font::Create(texts::sys::FACE_GOTHIC, 0, 16));
    f->stock = true;
    return f;
  }();
  return font;
}

// Each count tells how many contexts hold the object, so the initial selections are counted just
// like those made by Select.
DeviceContext::DeviceContext(Surface* s) : surface(s), pen(StockPen()), brush(StockBrush()), font(StockFont()) {
  pen->selectedCount++;
  brush->selectedCount++;
  font->selectedCount++;
}

// Lowers the counts of whatever is selected now, which need not be what the constructor chose;
// afterwards a caller's own pen can be deleted.
DeviceContext::~DeviceContext() {
  pen->selectedCount--;
  brush->selectedCount--;
  font->selectedCount--;
}

HGDIOBJ DeviceContext::Select(HGDIOBJ object) {
  GdiObject* old = nullptr;
  switch (object->kind) {
    case GdiKind::kPen: old = pen; pen = static_cast<HPEN>(object); break;
    case GdiKind::kBrush: old = brush; brush = static_cast<HBRUSH>(object); break;
    case GdiKind::kFont: old = font; font = static_cast<HFONT>(object); break;
    case GdiKind::kPalette: return nullptr;  // the layer never selects palettes
  }
  // Selecting the object that is already selected is harmless: its count goes down and up again.
  old->selectedCount--;
  object->selectedCount++;
  return old;
}

// Going through Select, not plain assignment, lowers the counts of the objects being replaced, so
// that their owners can delete them.
void DeviceContext::Reset() {
  Select(StockPen());
  Select(StockBrush());
  Select(StockFont());
  bkMode = OPAQUE;
  bkColour = RGB(255, 255, 255);
  textColour = RGB(0, 0, 0);
}

// A surface with a display uses that display's palette; otherwise one system palette, filled at
// the first call and shared by all contexts, stands in.
const PALETTEENTRY* DeviceContext::Palette() const {
  static const struct SystemPalette {
    SystemPalette() { FillSystemPalette(entries); }
    PALETTEENTRY entries[256];
  } system;
  return surface && surface->display ? surface->display->Palette() : system.entries;
}

// Remembers recent answers, so that drawing repeatedly in a few colours does not search 256
// entries each time. The palette's contents are compared, not its address, because entries may
// change in place.
uint8_t DeviceContext::IndexOf(COLORREF colour) const {
  const PALETTEENTRY* palette = Palette();
  // Comparing the palette costs far less than one search of it.
  if (std::memcmp(palette, rememberedPalette_, sizeof rememberedPalette_) != 0) {
    std::memcpy(rememberedPalette_, palette, sizeof rememberedPalette_);
    // The remembered indices belong to the old palette, so none may survive the change.
    rememberedCount_ = rememberedNext_ = 0;
  }
  for (int32_t i = 0; i < rememberedCount_; ++i)
    if (rememberedColour_[i] == colour) return rememberedIndex_[i];
  const uint8_t index = NearestIndex(palette, 256, colour);
  rememberedColour_[rememberedNext_] = colour;
  rememberedIndex_[rememberedNext_] = index;
  // The slots form a ring: once all kRemembered are filled, the next new colour overwrites the
  // oldest.
  rememberedNext_ = (rememberedNext_ + 1) % kRemembered;
  rememberedCount_ = std::min(rememberedCount_ + 1, kRemembered);
  return index;
}

// Pixels outside the surface are dropped. Rows are width bytes apart, so on a surface 640 wide (3,
// 2) lands at byte 2 * 640 + 3 = 1283.
void DeviceContext::Plot(int32_t x, int32_t y, uint8_t index) {
  if (x < 0 || y < 0 || x >= surface->width || y >= surface->height) return;
  surface->Pixels()[static_cast<size_t>(y) * surface->width + x] = index;
}

// Fills from x0 up to but not including x1, clipped to the surface: -5 to 10 writes the ten pixels
// 0 to 9.
void DeviceContext::FillSpan(int32_t y, int32_t x0, int32_t x1, uint8_t index) {
  if (y < 0 || y >= surface->height) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, surface->width);
  // Must come before memset, where a negative length would turn into a huge unsigned one.
  if (x0 >= x1) return;
  std::memset(surface->Pixels() + static_cast<size_t>(y) * surface->width + x0, index, x1 - x0);
}
