// A whole shop visit: the list of what this shop offers with its prices, the description of the
// piece under the cursor, buying with the heroine's money and trading in the owned piece of the
// same kind, and the keeper's lines, until she chooses to buy nothing.
#include "scene/shop/shop_visit.h"

#include <algorithm>

#include "scene/events/event_runner.h"
#include "scene/shop/equipment.h"
#include "scene/shop/shop_list.h"
#include "core/game_globals.h"
#include "core/story_observer.h"
#include "texts/shop.h"
#include "world/entity.h"

namespace {
constexpr int32_t kListTop = 16, kRowHeight = 22;
constexpr int32_t kDescriptionX = 72, kDescriptionY = 280, kDescriptionTypingMs = 20;
// A description is three lines at most; the window of three (148 pixels) fits under the longest
// list and leaves the screen's bottom clear.
constexpr int32_t kDescriptionLines = 3, kGapUnderList = 2;
// The last row always leaves the shop.
constexpr int32_t kMostOffers = ChoiceMenu::kEntries - 1;
}  // namespace

void ShopVisit::KeeperSays(const char* text) {
  MessageWindow& window = runner_.Windows().message;
  runner_.ShowMessageWindow(&window);
  if (keeper_)
    window.Speak(text, *keeper_, MessageWindow::kWaitForKey);
  else
    window.Narrate(text, MessageWindow::kWaitForKey);
  runner_.RunFrames();
}

int32_t ShopVisit::Run(int32_t shopNumber, const Lines& lines) {
  Story().OnKeeperService(keeper_, KeeperService::kShop, shopNumber);
  ChoiceMenu& choiceMenu = runner_.Windows().menu;
  MessageWindow& messageWindow = runner_.Windows().message;
  int32_t bought = 0;
  core::ProgressRecord& progress = gg.g_Progress;
  for (;;) {
    choiceMenu.Init(kListTop);
    choiceMenu.rowHeight = kRowHeight;
    const EquipmentDef* offers[kMostOffers];
    const int32_t n = ListShopOffers(shopNumber, offers, kMostOffers);
    char row[ChoiceMenuEntry::kCells];
    for (int32_t i = 0; i < n; ++i) {
      ShopRowText(*offers[i], row, sizeof row);
      choiceMenu.AddItem(static_cast<int32_t>(offers[i]->id), row, offers[i]->description, 1);
    }
    choiceMenu.AddItem(0, texts::shop::BUY_NOTHING, "", 1);

    runner_.ShowMessageWindow(&messageWindow);
    messageWindow.Narrate("", MessageWindow::kNoKeyWait);
    messageWindow.silent = 1;
    messageWindow.typingMs = kDescriptionTypingMs;
    messageWindow.SetLayout(kDescriptionLines);
    // Clear of the list's frame, which is drawn after it: the readings over the first line
    // would be under the frame's bottom otherwise.
    const int32_t listBottom = kListTop + choiceMenu.FullHeight() + kGapUnderList;
    messageWindow.SetFixedPosition(kDescriptionX, std::max(kDescriptionY, listBottom), 0);
    choiceMenu.linkedWindow = &messageWindow;
    const int32_t chosen = runner_.AskChoice();

    const EquipmentDef* piece = FindEquipmentDef(static_cast<uint32_t>(chosen));
    if (chosen == 0 || !piece) return bought;

    const EquipmentDef* traded = piece->kind != EquipmentKind::kNone ? FindOwnedEquipmentOfKind(piece->kind) : nullptr;
    // Half the old piece's price, in whole gold coins.
    const int32_t tradeValue = traded ? traded->price / 200 * 100 : 0;
    const int64_t funds = int64_t{std::max(progress.money, 0)} + tradeValue;
    if (funds < piece->price) {
      KeeperSays(lines.noMoney);
    } else if (!traded && !HasFreeInventorySlot()) {
      // Nothing could be put away: the money stays with her.
      runner_.ShowNotice(texts::shop::INVENTORY_FULL);
    } else {
      if (traded) {
        char line[MessageWindow::kCells];
        FillTradeInText(lines.tradeIn, traded->name, tradeValue / 100, line, sizeof line);
        KeeperSays(line);
        RemoveEquipment(traded->id);
      }
      progress.money = AddMoney(progress.money, int64_t{tradeValue} - piece->price);
      GiveEquipment(piece->id);
      bought = 1;
    }
    KeeperSays(lines.anythingElse);
  }
}
