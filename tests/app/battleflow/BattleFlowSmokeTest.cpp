/*
 * Passes once BattleManager.h compiles and the test program links.
 */
#include <gtest/gtest.h>
#include "app/battleflow/BattleManager.h"
TEST(BattleFlowSmoke, Builds) { SUCCEED(); }
