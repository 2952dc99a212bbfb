// Shops and inns in the room scene: the heroine and a keeper beside her, with the system sounds
// kept.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/character.h"
#include "scene/shop/inn.h"
#include "scene/shop/shop_visit.h"
#include "texts/shoptest.h"
#include "scene/room_scene_fixture.h"

class ShopTest : public RoomSceneTest {
 protected:
  int32_t AreaId() const override { return 900107; }

  void SetUp() override {
    RoomSceneTest::SetUp();
    keeper = SpawnCharacter(4001, chars::Kind::kAdult, 0, 8000, kFloorY, 0, nullptr, 1);
    ASSERT_NE(keeper, nullptr);
  }
  void OnSystemSound(int32_t slot) override { sounds.push_back(slot); }
  // A visit of that shop with the keeper's test lines.
  int32_t VisitShop(int32_t shopNumber) {
    namespace t = texts::shoptest;
    return ShopVisit(*runner, keeper).Run(shopNumber, {t::NO_MONEY, t::TRADE_IN, t::ANYTHING_ELSE});
  }
  Inn KeeperInn() { return Inn(*runner, keeper); }

  static std::string Unbroken(const char* text) {
    std::string s;
    for (const char* p = text; *p; ++p) s += *p;
    return s;
  }

  Character* keeper = nullptr;
  std::vector<int32_t> sounds;
};
