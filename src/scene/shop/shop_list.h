// What a shop offers: the pieces of equipment that shop sells, not yet owned, whose needed piece
// is owned, and of the kinds that trade in only the next grades up from the one owned (two grades,
// a ring one). Rebuilt from the inventory on every pass of the shop, so bought and traded pieces
// leave the list and the next grades come in.
#pragma once
#include <cstddef>
#include <cstdint>

struct EquipmentDef;

// The offered rows in table order, at most capacity of them; their number. A shop number
// outside 0-3 offers nothing.
int32_t ListShopOffers(int32_t shopNumber, const EquipmentDef** out, int32_t capacity);
// One row of the shop list: the name (digits and capitals full-width, but a Latin word, one with
// small letters, as the text table writes it) padded with spaces to 40 bytes, then the price in
// gold coins, all full-width.
void ShopRowText(const EquipmentDef& piece, char* out, size_t outSize);
// The trade-in line: the first "%s" becomes the piece's name, the first "%d" the gold coins; any
// other character, "%" included, is copied as it stands. Cut at outSize - 1 bytes, never inside
// a character.
void FillTradeInText(const char* format, const char* name, int32_t coins, char* out, size_t outSize);
// Money with an amount added or taken, never below 0 nor past the largest count.
int32_t AddMoney(int32_t money, int64_t amount);
