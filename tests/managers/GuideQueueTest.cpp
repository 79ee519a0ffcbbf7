// The tutorial's queue as the set-up builds it: the shipped table for the level rows,
// and a small table for the blocks that what the role owns brings in.
#include "managers/GuideManagerFixture.h"

#include <cctype>
#include <functional>

#include "platform/core/JsonField.h"

namespace {

class GuideQueue : public GuideManagerFixture {
protected:
    static void shippedTable() { g_clientDB->loadTable("guide", "guide.json"); }
};

TEST_F(GuideQueue, TheShippedTableGivesANewRoleItsFirstSteps) {
    shippedTable();
    g_guideManager->setNewbie(true);
    g_guideManager->setUp(Json::array());
    ASSERT_EQ(queuedIds(), (std::vector<int64_t>{1001, 1002, 1006, 1007}));
    // The lines come as texts, one per ";".
    const Json first = *g_guideManager->getStepData(1);
    EXPECT_EQ(first["UIID"], 100);  // the city opens its home for the first talk
    EXPECT_NE(first["dialogContent"].get<std::string>().find(';'), std::string::npos);
    EXPECT_EQ(g_guideManager->getSequence()[1], "views.BtmView.btn3");
}

// A returning player of level 23 gets the unfinished level rows of levels 14 to 23, not
// 13; finished ids may come as text, and one that names no row is ignored.
TEST_F(GuideQueue, AReturningRoleGetsTheUnfinishedRowsOfItsLastTenLevels) {
    std::vector<Json> rows;
    for (int64_t level = 13; level <= 23; ++level)
        rows.push_back(row(1100 + level, 100 + level, 1, level, 0, "views.BtmView.btn3", 5500));
    table(rows);
    role(23);
    g_guideManager->setUp(Json::array({"1114", 1115, "99999"}));
    std::vector<int64_t> expected;
    for (int64_t id = 1116; id <= 1123; ++id) expected.push_back(id);
    EXPECT_EQ(queuedIds(), expected);
    EXPECT_FALSE(g_guideManager->isFinished());
}

// A finger whose hint names a footer feature points at that feature's place in the
// footer (city, team, battle, adventure, bag, mall from the left), and the new role's
// first steps lead only where a view is built: no view change among them.
TEST_F(GuideQueue, TheShippedHintsNameTheFooterButtonTheFingerPointsAt) {
    shippedTable();
    const std::vector<std::string> places{"city", "team", "battle", "adventure", "bag", "mall"};
    const std::string prefix = "views.BtmView.btn";
    int checked = 0;
    g_clientDB->getGuide().forEachRow([&](const Json& row) {
        const std::string name = row.value("name", std::string());
        std::string hint = platform::JsonField::textOr(row, "instruction", "");
        if (!hint.empty() && hint.find_first_not_of("0123456789") == std::string::npos)
            hint = g_clientDB->getTextByID(std::stoll(hint));
        if (row.value("dialogType", -1) != GuideManager::FINGER || name.rfind(prefix, 0) != 0 || hint.empty()) return;
        std::string lower = hint;
        for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const size_t place = std::stoul(name.substr(prefix.size()));
        for (size_t i = 0; i < places.size(); ++i) {
            if (lower.find(places[i]) == std::string::npos) continue;
            ++checked;
            EXPECT_EQ(place, i + 1) << "step " << row.value("ID", 0) << " says \"" << hint << "\" but points at "
                                    << name;
        }
    });
    EXPECT_GE(checked, 1) << "no hint names a footer feature";

    g_guideManager->setNewbie(true);
    g_guideManager->setUp(Json::array());
    for (int i = 1; auto row = g_guideManager->getStepData(i); ++i)
        EXPECT_NE(row->value("dialogType", -1), GuideManager::OPEN_VIEW) << "step " << row->value("ID", 0);
}

TEST_F(GuideQueue, TheCampVariantAppliesToTheQueuedCopyOnly) {
    shippedTable();
    role(1, 2);
    g_guideManager->setNewbie(true);
    g_guideManager->setUp(Json::array());
    ASSERT_EQ(g_guideManager->getSequence().size(), 4u);
    EXPECT_EQ(g_guideManager->getSequence()[2], "views.BtmView.btn3");
    EXPECT_EQ(g_guideManager->getStepData(3)->value("petID", Json()), Json::array({10003}));
    const Json* base = nullptr;
    g_clientDB->getGuide().forEachRow([&](const Json& r) {
        if (r.value("ID", 0) == 1006) base = &r;
    });
    ASSERT_TRUE(base);
    EXPECT_EQ((*base)["name"], "views.BtmView.btn2");
    // Camp 3 reads the second variant; a row of another choose type is never changed.
    role(1, 3);
    g_guideManager->uninstall();
    g_guideManager->setNewbie(true);
    g_guideManager->setUp(Json::array());
    ASSERT_EQ(g_guideManager->getSequence().size(), 4u);
    EXPECT_EQ(g_guideManager->getSequence()[2], "views.BtmView.btn4");
    EXPECT_EQ(g_guideManager->modifyVo(*g_guideManager->getStepData(2)), *g_guideManager->getStepData(2));
}

// Level rows at 5 and 15, and groups 4 to 9 as the owned things bring them in.
void blocksTable() {
    using F = GuideManagerFixture;
    F::table({F::row(51, 105, 1, 5, 0, "a", 0), F::row(52, 105, 1, 5, 0, "b", 700),
              F::row(151, 115, 1, 15, 0, "c", 700), F::row(401, 40, 4, 15, 0, "d", 700),
              F::row(502, 50, 5, 30001, 0, "e", 700), F::row(501, 50, 5, 30001, 6, "e0", 0),
              F::row(601, 60, 6, 0, 0, "f", 700), F::row(602, 60, 6, 0, 0, "g"),
              F::row(701, 70, 7, 10003, 0, "h", 700), F::row(2006, 90, 9, 15, 0, "i", 700),
              F::row(2007, 90, 9, 15, 0, "i"), F::row(2009, 90, 9, 15, 0, "i"), F::row(2050, 90, 9, 15, 0, "i")});
}

TEST_F(GuideQueue, WhatTheRoleOwnsPutsOneBlockInFront) {
    struct Case {
        const char* what;
        int64_t level;
        std::function<void()> own;
        Json finished;
        std::vector<int64_t> ids;
    };
    const std::vector<Case> cases = {
        {"nothing owned: the level rows, the leading zero view dropped", 5, [] {}, Json::array(), {52}},
        {"the equipment owned, nothing worn: group 5 (its zero view dropped), then 6", 5,
         [] { ownEquip(30001); }, Json::array(), {502, 601, 602, 51, 52}},
        {"group 5 finished: no block without the flag", 5, [] { ownEquip(30001); }, Json::array({501}), {52}},
        {"worn, none enhanced, the flag armed: group 6", 5,
         [] {
             ownEquip(30001, 7);
             g_localShare->update(GuideManager::insertCfg6Key(), 1);
         },
         Json::array(), {601, 602, 51, 52}},
        {"the flag spent: no group 6", 5,
         [] {
             ownEquip(30001, 7);
             g_localShare->update(GuideManager::insertCfg6Key(), 2);
         },
         Json::array(), {52}},
        {"enhanced above 1: no group 6", 5,
         [] {
             ownEquip(30001, 7, 2);
             g_localShare->update(GuideManager::insertCfg6Key(), 1);
         },
         Json::array(), {52}},
        {"the pet of group 7", 5, [] { ownPet(10003); }, Json::array(), {701, 51, 52}},
        {"level 15 with both fragments: group 9", 15,
         [] {
             g_holyManager->updHolyFragment(74112, 1);
             g_holyManager->updHolyFragment(74113, 1);
         },
         Json::array(), {2006, 2007, 2009, 2050, 151}},
        {"the first fragment too: the rows it makes needless are left out", 15,
         [] {
             for (int64_t id : {74111, 74112, 74113}) g_holyManager->updHolyFragment(id, 1);
         },
         Json::array(), {2009, 151}},
        {"level 14 with both fragments: no group 9", 14,
         [] {
             g_holyManager->updHolyFragment(74112, 1);
             g_holyManager->updHolyFragment(74113, 1);
         },
         Json::array(), {52}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        singletons.create({&g_equipManager, &g_petManager, &g_holyManager, &g_guideManager});
        blocksTable();
        role(c.level);
        g_localShare->update(GuideManager::insertCfg6Key(), Json());
        c.own();
        g_guideManager->setUp(c.finished);
        EXPECT_EQ(queuedIds(), c.ids);
    }
}

TEST_F(GuideQueue, ZeroViewRowsAreTrimmedOnlyWhenTheFirstRowsConditionHolds) {
    table({row(11, 101, 1, 1, 0, "a", 0), row(12, 101, 1, 1, 0, "b", 0)});
    role(1);
    g_guideManager->setUp(Json::array());
    // Every row with a zero view: the queue ends empty and the tutorial is finished.
    EXPECT_TRUE(queuedIds().empty());
    EXPECT_TRUE(g_guideManager->isFinished());

    // A new role keeps its zero-view rows.
    g_guideManager->uninstall();
    g_guideManager->setNewbie(true);
    g_guideManager->setUp(Json::array());
    EXPECT_EQ(queuedIds(), (std::vector<int64_t>{11, 12}));
}

}  // namespace
