// The pools' common ground with the voices at their setting and no boss.
#pragma once
#include "render/blend_tables.h"
#include "world/pools_fixture.h"

class ItemsFixture : public PoolsFixture {
 protected:
  void SetUp() override {
    PoolsFixture::SetUp();
    gg.g_SystemSettings[core::SystemSettings::kVoice] = 2;
    gg.g_Boss = nullptr;
  }
  template <class T, size_t N>
  static int Active(T* (&pool)[N]) {
    int n = 0;
    for (T* e : pool) n += e && e->active;
    return n;
  }
};
