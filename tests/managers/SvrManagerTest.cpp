#include "managers/SvrManager.h"

#include <gtest/gtest.h>

#include <limits>

#include "support/Harness.h"

namespace {

// The server's clock is its last reported time plus the local seconds since; a time at
// either end of the 64-bit range is held to the range and the seconds never overflow it.
TEST(ServerClockTest, ServerTimesAtTheEndsOfTheRangeStayWithinIt) {
    constexpr int64_t kTop = int64_t(1) << 53;
    platform::test::Harness harness;
    struct Case {
        int64_t reported, last, afterTenSeconds;
    };
    const Case cases[] = {
        {1'767'225'600, 1'767'225'600, 1'767'225'610},
        {std::numeric_limits<int64_t>::max(), kTop, kTop},
        {kTop, kTop, kTop},
        {std::numeric_limits<int64_t>::min(), -kTop, -kTop + 10},
    };
    for (const auto& c : cases) {
        SvrManager server;
        server.setServerTime(c.reported);
        EXPECT_EQ(server.getLastServerTime(), c.last) << c.reported;
        harness.advance(10);
        EXPECT_EQ(server.getNowServerTime(), c.afterTenSeconds) << c.reported;
    }
}

// Each family of reply handlers registers itself from its own file; a server link finds
// every family's handlers, in this program as in every other that links the model.
TEST(ReplyFamiliesTest, EveryFamilyIsInstalledInANewServerLink) {
    const struct {
        const char* family;
        const char* cbk;
    } known[] = {
        {"activity", "s_queryActivityConfigCbk"}, {"arena", "s_GetArenaDataCbk"},
        {"award centre", "s_GetAwardCenterCbk"}, {"battle pet", "s_BattlePetupgradeCbk"},
        {"draw", "s_DrawJuniorCbk"}, {"dungeon", "s_BioChallenge"},
        {"energy", "s_EnergyGetOpponentDataCbk"}, {"expedition", "s_ExpeditionGetRankCbk"},
        {"gear", "s_UseEquipCbk"}, {"guild", "s_AllianceInfoCbk"},
        {"hand-up", "s_OfflineAwardCBK"}, {"item", "s_OpenBoxCbk"},
        {"league", "s_ScoreMatchGetDataCbk"}, {"level", "s_GetMapDataCbk"},
        {"login", "s_RoleInfoCbk"}, {"mail", "s_GetMailDataCbk"},
        {"mecha", "s_MechaGetData"}, {"mijing", "s_QueryTheFameInfoCbk"},
        {"mine", "s_MineGetDataCbk"}, {"pet", "s_AdjustFormationCbk"},
        {"pirate boss", "s_getPirateBossData"}, {"sacred", "s_WonderqueryInfoCbk"},
        {"sale", "s_PetSaleCbk"}, {"star", "s_StarActiveCbk"},
        {"title", "s_UseTitleCbk"},
    };
    platform::test::Harness harness;
    SvrManager server;
    for (const auto& k : known) EXPECT_TRUE(server.hasHandler(k.cbk)) << k.family << ": " << k.cbk;
    // Two links made one after the other each install every family once.
    SvrManager second;
    for (const auto& k : known) EXPECT_TRUE(second.hasHandler(k.cbk)) << k.family << ": " << k.cbk;
}

}  // namespace
