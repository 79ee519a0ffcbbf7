// The player model's own rules: energies that regenerate on the server clock, VIP levels
// from experience, levels from experience, the floors of the currencies, mail order and
// the award centre's list.
#include <nlohmann/json.hpp>
#include <vector>

#include "config/ConfigFixture.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "serviceModel/SelfModel.h"
#include "support/Harness.h"

namespace {

constexpr int64_t kServerStart = 2'000'000'000;

class SelfModelRecordsTest : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        useTempFolder();
        // HP: 10 at most, a point every 60 s; MP: 5 at most every 100 s; WP: 3 every 30 s.
        writeTable("Control.json", Json::parse(R"([
            {"id": 1, "name": "role_hp_max", "value": "10"}, {"id": 2, "name": "role_mp_max", "value": "5"},
            {"id": 3, "name": "role_wp_max", "value": "3"}, {"id": 4, "name": "role_hp_interval", "value": "60"},
            {"id": 5, "name": "role_mp_interval", "value": "100"}, {"id": 6, "name": "role_wp_interval", "value": "30"}])"));
        writeTable("Vip.json", Json::parse(R"([{"id": 1, "lv": 0, "exp": 0}, {"id": 2, "lv": 1, "exp": 60},
            {"id": 3, "lv": 2, "exp": 300}, {"id": 4, "lv": 3, "exp": 1000}])"));
        writeTable("exp.json", Json::parse(R"([{"LV": 1, "Exp": 50, "awardPhysical": 10, "awardSpirit": 5},
            {"LV": 2, "Exp": 200, "awardPhysical": 12, "awardSpirit": 6},
            {"LV": 3, "Exp": 450, "awardPhysical": 14, "awardSpirit": 7}])"));
        ClientDB& db = makeStore();
        db.loadTable("control", "Control.json");
        db.loadTable("vip", "Vip.json");
        db.loadTable("exp", "exp.json", "LV");
        makeManagers();
        _singletons->create({&g_svrManager});
        g_svrManager->setServerTime(kServerStart);
    }

    // A role record whose energies were last counted `ago` seconds before the server's now.
    Json role(int64_t hp, int64_t mp, int64_t wp, int64_t ago) const {
        int64_t at = kServerStart - ago;
        return {{"roleID", 7},  {"level", 1},  {"exp", 0},    {"gold", 300},   {"hp", hp},
                {"mp", mp},     {"wp", wp},    {"hpTime", at}, {"mpTime", at}, {"wpTime", at}};
    }
};

TEST_F(SelfModelRecordsTest, EnergiesCatchUpOnTheServerClockAfterALongAbsence) {
    // Counted 250 s ago: 4 HP points (4 x 60 s) with 10 s spent of the next, 2 MP points
    // with 50 s spent, WP already at its cap.
    g_selfModel->setRoleData(role(3, 1, 3, 250));
    EXPECT_EQ(g_selfModel->getHp(), 7);
    EXPECT_EQ(g_selfModel->_Hp_timer, 50);
    EXPECT_EQ(g_selfModel->_Hp_recoveryTime, kServerStart - 10 + 60 * 3);
    EXPECT_EQ(g_selfModel->getMp(), 3);
    EXPECT_EQ(g_selfModel->_Mp_timer, 50);
    EXPECT_EQ(g_selfModel->getWp(), 3);

    // The ticks follow the clock: 50 s later the next HP point is there.
    harness().advance(50.5);
    EXPECT_EQ(g_selfModel->getHp(), 8);
    EXPECT_EQ(g_selfModel->_Hp_timer, 60);

    // A suspended app gets no ticks; the first one after counts every point missed.
    g_svrManager->setServerTime(g_svrManager->getNowServerTime() + 86400);
    harness().advance(1.0);
    EXPECT_EQ(g_selfModel->getHp(), 10);
    EXPECT_EQ(g_selfModel->getMp(), 5);
}

TEST_F(SelfModelRecordsTest, AtTheCapTheCountdownPausesAndResumesWhereItStood) {
    g_selfModel->setRoleData(role(9, 5, 3, 20));
    EXPECT_EQ(g_selfModel->_Hp_timer, 40);
    harness().advance(40.5);
    ASSERT_EQ(g_selfModel->getHp(), 10);
    const int64_t paused = g_selfModel->_Hp_timer;
    harness().advance(100);
    EXPECT_EQ(g_selfModel->_Hp_timer, paused);
    EXPECT_EQ(g_selfModel->getHp(), 10);

    g_selfModel->addHp(-1);
    harness().advance(5);
    EXPECT_EQ(g_selfModel->getHp(), 9);
    EXPECT_EQ(g_selfModel->_Hp_timer, paused - 5);
}

TEST_F(SelfModelRecordsTest, TheVipLevelFollowsTheExperienceRows) {
    struct Case {
        int64_t vipExp;
        int64_t level;
    };
    // Experience equal to a row's is that row's level; beyond the last row, the last.
    for (const Case& c : std::vector<Case>{{0, 0}, {59, 0}, {60, 1}, {299, 1}, {300, 2}, {1000, 3}, {99999, 3}}) {
        g_selfModel->setVipDB({{"vipExp", c.vipExp}}, false);
        EXPECT_EQ(g_selfModel->getMyVipLevel(), c.level) << c.vipExp;
        EXPECT_EQ(platform::JsonField::wholeOr(g_selfModel->getBase(), "id", 0), c.level + 1) << c.vipExp;
    }
}

TEST_F(SelfModelRecordsTest, LevelsComeOutOfTheExperienceUpToTheHighest) {
    g_selfModel->setRoleData(role(0, 0, 0, 0));
    g_selfModel->setExp(660);  // 200 for level 2, 450 for level 3, 10 left over
    Json gained = g_selfModel->checkLevelUp();
    EXPECT_EQ(g_selfModel->getLevel(), 3);
    EXPECT_EQ(platform::JsonField::wholeOr(g_selfModel->getRoleVo(), "exp", -1), 10);
    EXPECT_EQ(gained, Json::parse(R"([{"level": 2, "hp": 12, "mp": 6}, {"level": 3, "hp": 14, "mp": 7}])"));

    // At the highest level experience stays where it is.
    g_selfModel->setExp(5000);
    EXPECT_TRUE(g_selfModel->checkLevelUp().empty());
    EXPECT_EQ(g_selfModel->getLevel(), 3);
}

TEST_F(SelfModelRecordsTest, ALevelWithoutItsExperienceRowStopsTheClimb) {
    // Level 3's row is missing: reaching it costs nothing the table says, so the role stays
    // at 2 with its experience rather than climbing to the top for free.
    writeTable("exp.json", Json::parse(R"([{"LV": 1, "Exp": 50}, {"LV": 2, "Exp": 200}, {"LV": 4, "Exp": 600},
        {"LV": 5, "Exp": 800}])"));
    g_clientDB->loadTable("exp", "exp.json", "LV");
    g_selfModel->setRoleData(role(0, 0, 0, 0));
    g_selfModel->setExp(5000);
    const Json gained = g_selfModel->checkLevelUp();
    EXPECT_EQ(g_selfModel->getLevel(), 2);
    EXPECT_EQ(gained.size(), 1u);
    EXPECT_EQ(platform::JsonField::wholeOr(g_selfModel->getRoleVo(), "exp", -1), 4800);
}

TEST_F(SelfModelRecordsTest, CurrenciesFloorWhereTheyMustAndGoldCanBeSet) {
    g_selfModel->setRoleData(role(0, 0, 0, 0));
    g_selfModel->addGold(-500);
    EXPECT_EQ(g_selfModel->getGold(), 0);
    g_selfModel->setGold(1234);
    EXPECT_EQ(g_selfModel->getGold(), 1234);
    g_selfModel->addDiamond(-5);
    EXPECT_EQ(g_selfModel->getDiamond(), 0);
    g_selfModel->addHonor(-5);  // no floor
    EXPECT_EQ(g_selfModel->getHonor(), -5);
}

TEST_F(SelfModelRecordsTest, MailComesUnreadFirstAndReadMarksEveryList) {
    g_selfModel->setMailData(Json::parse(R"({"sysMailText": [{"mailID": 1, "isRead": 1}, {"mailID": 2, "isRead": 0}],
        "roleMail": [{"mailID": 2, "isRead": 0}], "sysMailReward": []})"));
    EXPECT_EQ(g_selfModel->getMailData(1)[0]["mailID"], 2);
    EXPECT_TRUE(g_selfModel->haveUnRead(2));
    g_selfModel->setRead(2);
    EXPECT_FALSE(g_selfModel->haveUnRead(1));
    EXPECT_FALSE(g_selfModel->haveUnRead(2));
    EXPECT_TRUE(g_selfModel->getMailData(3).empty());
}

TEST_F(SelfModelRecordsTest, TheAwardCentreListLosesAClaimedEntry) {
    g_selfModel->setAwardCenterDB(Json::parse(R"([{"awardID": 4}, {"awardID": 5}, {"awardID": 4}])"));
    g_selfModel->takeAwardCenter(4);
    EXPECT_EQ(g_selfModel->getAwardCenterDB(), Json::parse(R"([{"awardID": 5}, {"awardID": 4}])"));
    g_selfModel->setAwardCenterDB(Json());
    EXPECT_TRUE(g_selfModel->getAwardCenterDB().empty());
}

}  // namespace
