// The area catalogue built from the embedded maps once for a whole test suite and freed when the
// suite ends: the fixture of a suite that finds areas by their ids derives from it (over the
// fixture it would derive from otherwise).
#pragma once
#include <gtest/gtest.h>

#include "core/game_globals.h"
#include "shell/game.h"

template <class Base = ::testing::Test>
class CatalogueSuite : public Base {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(BuildAreaCatalog()) << gg.g_FatalMessage; }
  static void TearDownTestSuite() { FreeAreaCatalog(); }
};
