// The shop's list of offers and its row texts.
#include "scene/shop/shop_list.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

#include "platform/sjis.h"
#include "scene/shop/equipment.h"
#include "texts/shop.h"

namespace {
constexpr uint32_t kNameColumnBytes = 40;
constexpr int16_t kGradesAhead = 2;

bool Offered(const EquipmentDef& d, int32_t shopNumber) {
  if (d.id == 0 || d.shopFlags[shopNumber] == 0 || HasEquipment(d.id)) return false;
  if (d.requiredEquipment != 0 && !HasEquipment(d.requiredEquipment)) return false;
  if (d.kind == EquipmentKind::kNone) return true;
  const EquipmentDef* owned = FindOwnedEquipmentOfKind(d.kind);
  const int32_t g = owned ? owned->grade : 0;
  if (d.grade < g || d.grade > g + kGradesAhead) return false;
  return !(d.grade == g + kGradesAhead && d.effect == EquipmentEffect::kRing);
}

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsLatin(char c) { return IsLower(c) || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// The name as its row shows it: digits and capitals full-width ("+1" as "+１"), except inside a
// Latin word (a run of letters and digits with a small letter in it), which stays in the one
// width the text table writes it: a capital widened beside its half-width small letters reads
// as broken ("Ｔhe"). dest holds twice src's bytes and one more.
void WidenName(char* dest, const char* src) {
  char* out = dest;
  for (size_t i = 0; src[i] != 0;) {
    size_t end = i;
    bool word = false;
    while (IsLatin(src[end])) word |= IsLower(src[end++]);
    for (; i < end; ++i) {
      const char one[2] = {src[i], 0};
      if (word) *out++ = src[i];
      else out += std::strlen(ToFullWidth(out, one));
    }
    if (src[i] == 0) break;
    const size_t n = static_cast<unsigned char>(src[i]) >= 0x80 && src[i + 1] != 0 ? 2 : 1;
    std::memcpy(out, src + i, n);
    out += n;
    i += n;
  }
  *out = 0;
}

// Appends src to out (holding outSize bytes, used bytes at *used), never splitting a character.
void Put(const char* src, char* out, size_t outSize, size_t* used) {
  for (size_t i = 0; src[i] != 0;) {
    const size_t n = static_cast<unsigned char>(src[i]) >= 0x80 && src[i + 1] != 0 ? 2 : 1;
    if (*used + n >= outSize) break;
    std::memcpy(out + *used, src + i, n);
    *used += n;
    i += n;
  }
  out[*used] = 0;
}
}  // namespace

int32_t ListShopOffers(int32_t shopNumber, const EquipmentDef** out, int32_t capacity) {
  if (shopNumber < 0 || shopNumber >= kShopNumbers) return 0;
  int32_t n = 0;
  for (const EquipmentDef& d : EquipmentDefs())
    if (n < capacity && Offered(d, shopNumber)) out[n++] = &d;
  return n;
}

void ShopRowText(const EquipmentDef& piece, char* out, size_t outSize) {
  if (outSize == 0) return;
  char name[kNameColumnBytes + 1];
  char wide[2 * kNameColumnBytes + 1];
  // A name is cut to its column before it is widened, so the widening always fits.
  PadString(name, piece.name, 0, kNameColumnBytes);
  WidenName(wide, name);
  char padded[kNameColumnBytes + 1];
  PadString(padded, wide, ' ', kNameColumnBytes);
  // The price and its unit full-width, the coins' digits too.
  char price[32];
  std::snprintf(price, sizeof price, texts::shop::PRICE, piece.price / 100);
  char priceText[64];
  size_t used = 0;
  priceText[0] = 0;
  Put(price, priceText, sizeof priceText, &used);
  Put(texts::shop::PRICE_UNIT, priceText, sizeof priceText, &used);
  char fullPrice[2 * sizeof priceText + 1];
  ToFullWidth(fullPrice, priceText);
  used = 0;
  out[0] = 0;
  Put(padded, out, outSize, &used);
  Put(fullPrice, out, outSize, &used);
}

void FillTradeInText(const char* format, const char* name, int32_t coins, char* out, size_t outSize) {
  if (outSize == 0) return;
  size_t used = 0;
  out[0] = 0;
  if (!format) return;
  bool nameDone = false, coinsDone = false;
  char number[16];
  std::snprintf(number, sizeof number, "%d", coins);
  for (size_t i = 0; format[i] != 0;) {
    if (format[i] == '%' && format[i + 1] == 's' && !nameDone) {
      Put(name ? name : "", out, outSize, &used);
      nameDone = true;
      i += 2;
    } else if (format[i] == '%' && format[i + 1] == 'd' && !coinsDone) {
      Put(number, out, outSize, &used);
      coinsDone = true;
      i += 2;
    } else {
      const size_t n = static_cast<unsigned char>(format[i]) >= 0x80 && format[i + 1] != 0 ? 2 : 1;
      char one[3] = {format[i], n == 2 ? format[i + 1] : '\0', 0};
      const size_t before = used;
      Put(one, out, outSize, &used);
      if (used == before) return;
      i += n;
    }
  }
}

int32_t AddMoney(int32_t money, int64_t amount) {
  const int64_t sum = int64_t{std::max(money, 0)} + amount;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
}
