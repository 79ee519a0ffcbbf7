// The count chooser: the clamped count, the purify stones a refine count spends, the
// level-up cost, the held ten-step on the virtual clock and what each type's confirm
// hands back, all through the dialog's named buttons.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/views/CityScreens.h"
#include "app/layer/LayerFixture.h"
#include "app/tips/OneKeyTip.h"
#include "data/Equip.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "data/BattlePet.h"
#include "managers/BattlePetManager.h"
#include "managers/ItemManager.h"
#include "managers/TipManager.h"
#include "platform/ui/LayoutReader.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/scene/SpriteFrameCache.h"
#include "platform/ui/Text.h"

namespace {

using platform::Json;

// Equipment type used through these cases; the cases of types 4 and 9 pass its plain table record,
// the refine cases a created item.
constexpr int64_t kEquip = 30001;

// Opens the dialog through the tip manager, drives it by its named buttons and collects each
// confirm reply. Table rows are edited before a dialog opens, so the costs in each case come from
// numbers set in the test.
class OneKeyTipTest : public LayerFixture {
protected:
    void SetUp() override {
        LayerFixture::SetUp();
        // Stones of 10, 30, 60 and 100 experience.
        const double stoneExp[] = {10, 30, 60, 100};
        // The stone ids lie 5 apart: 45505, 45510, 45515 and 45520 from index 0 to 3. Cases that
        // need another worth change the row after this set-up.
        for (int i = 0; i < 4; ++i) row("item", OneKeyTip::kFirstStone + 5 * i)["effect"] = stoneExp[i];
    }
    // Returns null when the manager gives no dialog or one of another class, so callers assert on
    // the result before they press anything. The clock moves on only for a dialog that opened.
    std::shared_ptr<OneKeyTip> open(int type, std::shared_ptr<BaseData> data, int64_t maxCount) {
        auto tip = std::dynamic_pointer_cast<OneKeyTip>(g_tipManager->showOneKeyTip(
            type, std::move(data), [this](const Json& arguments) { confirmed.push_back(arguments); }, maxCount));
        if (tip) harness().advance(0.3);
        return tip;
    }
    // The button is looked up again for each tap and the result is dereferenced directly, so
    // `button` must name a node of the open layout.
    void press(const OneKeyTip& tip, const char* button, int times = 1) {
        for (int i = 0; i < times; ++i) harness().tap(*platform::ui::LayoutReader::find(tip.contentNode(), button));
    }
    std::string shown(const OneKeyTip& tip, const char* name) const {
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(platform::ui::LayoutReader::find(tip.contentNode(), name));
        return label ? label->getString() : std::string("<none>");
    }
    // Counts of zero or less add nothing.
    void own(int64_t typeID, int64_t count) {
        if (count > 0) g_itemManager->addItemByID(typeID, count);
    }
    // An equipment at refine level `r` with `exp` refine experience; the requirements of
    // levels r and r + 1 at its quality are `first` and `second`.
    std::shared_ptr<Equip> refinable(int64_t r, int64_t exp, int64_t first, int64_t second, int64_t limit = 10) {
        // Row r + 1 holds what the step from r to r + 1 costs: with r = 2, `first` goes into row 3
        // and `second` into row 4.
        auto equip = g_equipManager->createEquipByID(kEquip);
        equip->setData(7, Json{{"refine", r}, {"exp", exp}});
        // The requirement column depends on quality: an equipment of quality 3 reads "refineExp3".
        // Taking the quality from the row keeps the case valid if the table changes.
        const std::string key = "refineExp" + std::to_string(row("equip", kEquip)["quality"].get<int>());
        row("equiprefinelv", r + 1)[key] = first;
        row("equiprefinelv", r + 2)[key] = second;
        // The limit is written to the type's row, so it holds for each equipment of this type, not
        // just the one returned.
        row("equip", kEquip)["refineLevelLimit"] = limit;
        return equip;
    }
    // Replies in the order they came. A case that opens several dialogs gathers all their replies
    // here, so its size also shows that a dialog sent none.
    std::vector<Json> confirmed;
};

TEST_F(OneKeyTipTest, TheCountStaysBetweenOneAndTheMaximum) {
    auto tip = open(4, g_clientDB->getDataByID(kEquip), 8);
    ASSERT_TRUE(tip);
    EXPECT_EQ(shown(*tip, "lb_num"), "1") << "the layout's count";
    struct Step {
        const char* button;
        int times;
        int64_t after;
    };
    // The steps share one dialog, so each starts from the count the last one left: 1 + 2 = 3, 3 -
    // 10 is raised to 1, 1 + 4 = 5, and 5 + 10 is cut to 8.
    const Step steps[] = {{"btn_j", 2, 3},   // to 3
                          {"btn_ss", 1, 1},  // -10 at 3 gives 1
                          {"btn_s", 1, 1},   // never below 1
                          {"btn_j", 4, 5},
                          {"btn_jj", 1, 8},  // +10 at 5 with a maximum of 8 gives 8
                          {"btn_j", 1, 8}};
    for (const Step& step : steps) {
        press(*tip, step.button, step.times);
        EXPECT_EQ(tip->getNumber(), step.after) << step.button;
    }
    EXPECT_EQ(shown(*tip, "lb_num"), "8");
    press(*tip, "btn_confirm");
    // The reply for type 4 is an array holding the count alone.
    EXPECT_EQ(confirmed, std::vector<Json>{Json::array({8})});
}

TEST_F(OneKeyTipTest, APoolOfNinetyFiveBuysOneLevelWithTheFirstStones) {
    own(45505, 3);
    own(45510, 2);
    // The pool is 5 held + 3 x 10 + 2 x 30 = 95. Level 3 costs 40 and level 4 another 100, so 95
    // covers the first but not the 140 for both.
    auto equip = refinable(2, 5, 40, 100);
    auto tip = open(1, equip, 8);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->getLimitLevel(), 3);
    // The labels read spent/owned. Of the 40 needed 5 are held, leaving 35: three stones of 10
    // give 30, and the last 5 take a whole stone of 30.
    EXPECT_EQ(shown(*tip, "lblCount1"), "3/3");
    EXPECT_EQ(shown(*tip, "lblCount2"), "1/2");
    EXPECT_EQ(shown(*tip, "lblCount3"), "0/0");
    EXPECT_EQ(shown(*tip, "lblCount4"), "0/0");
    // The maximum of 8 passed in would allow this step; the stones are what refuse it.
    press(*tip, "btn_j");
    EXPECT_EQ(tip->getNumber(), 1) << "the stones pay for one level only";
    // The target is the current level plus the count, 2 + 1.
    EXPECT_EQ(shown(*tip, "lblgrade"), g_clientDB->getTextByID(101142, 3));
    press(*tip, "btn_confirm");
    ASSERT_EQ(confirmed.size(), 1u);
    // Ids and counts are parallel arrays in stone order, and a stone that isn't spent keeps its
    // place with a 0.
    EXPECT_EQ(confirmed[0], Json::array({Json::array({45505, 45510, 45515, 45520}), Json::array({3, 1, 0, 0})}));
}

TEST_F(OneKeyTipTest, AnExactCoverUsesEveryStone) {
    own(45505, 3);
    own(45510, 1);
    auto tip = open(1, refinable(0, 10, 70, 500), 8);  // 10 + 30 + 30 = 70
    ASSERT_TRUE(tip);
    // The pool equals the requirement exactly, so reaching it must count as enough; a strict
    // comparison would leave the level at 0.
    EXPECT_EQ(tip->getLimitLevel(), 1);
    EXPECT_EQ(tip->getNumber(), 1);
    EXPECT_EQ(tip->getNeedStone(), (std::array<int64_t, 4>{3, 1, 0, 0}));
}

TEST_F(OneKeyTipTest, OneBelowTheLimitTheCountStaysOne) {
    own(45520, 50);
    // The 50 stones are worth 5000 while each level costs 100, so a shortage of stones can't be
    // what holds the count. One level remains below the limit of 10, and the maximum passed in is
    // 1 as well.
    auto tip = open(1, refinable(9, 0, 100, 100, 10), 1);
    ASSERT_TRUE(tip);
    press(*tip, "btn_jj");
    press(*tip, "btn_j");
    EXPECT_EQ(tip->getNumber(), 1);
}

TEST_F(OneKeyTipTest, AStoneWithoutExperienceIsNeverSpent) {
    // This takes back the 10 experience given in SetUp; the row itself stays.
    row("item", 45505).erase("effect");  // a missing stone row gives no experience
    own(45505, 5);
    own(45510, 2);
    auto tip = open(1, refinable(0, 0, 50, 500), 8);
    ASSERT_TRUE(tip);
    // One stone of 30 falls short of 50, so two are spent, and the five worthless stones stay at 0
    // although they come first in order.
    EXPECT_EQ(tip->getNeedStone(), (std::array<int64_t, 4>{0, 2, 0, 0})) << "the others pay";
}

TEST_F(OneKeyTipTest, PetLevelsCostTheSumOfTheirRequirements) {
    auto pet = g_petManager->createPetByTypeID(10001);
    pet->setLevel(10);
    const std::string key = "needExp" + std::to_string(row("pet", 10001)["quality"].get<int>());
    // The row of the level to reach holds the cost, so a pet at level 10 starts with row 11: one
    // level costs 500, two cost 500 + 700 = 1200.
    row("petlevel", 11)[key] = 500;
    row("petlevel", 12)[key] = 700;
    auto tip = open(3, pet, 5);
    ASSERT_TRUE(tip);
    EXPECT_EQ(shown(*tip, "lblCount1"), "500");
    press(*tip, "btn_j");
    EXPECT_EQ(shown(*tip, "lblCount1"), "1200");
    EXPECT_FALSE(platform::ui::LayoutReader::find(tip->contentNode(), "lblCount2")->isVisible());
    press(*tip, "btn_confirm");
    // Type 3 hands back the count first and the summed experience second.
    EXPECT_EQ(confirmed, std::vector<Json>{Json::array({2, 1200})});

    // The changed requirement is seen by the dialog opened next. From this size the label uses a
    // shortened text, whose argument is 100 for 1000000.
    row("petlevel", 11)[key] = 1000000;
    auto big = open(3, pet, 5);
    ASSERT_TRUE(big);
    EXPECT_EQ(shown(*big, "lblCount1"), g_clientDB->getTextByID(200088, 100));
}

// A battle pet counts from its own level and exp through its own table, and shows the
// gold those exp cost; the battle pet level tab opens the same dialog by its own name.
TEST_F(OneKeyTipTest, ABattlePetAtLevelTenCountsItsOwnNeedsAndTheirGold) {
    constexpr int64_t kKind = 110001;
    auto pet = g_battlePetManager->createBattlePet(kKind);
    // The 30 experience already held lower the cost once, at the first level, and not again for
    // the levels after it.
    pet->setData({{"battle_pet_id", 9}, {"base_id", kKind}, {"level", 10}, {"exp", 30}});
    const std::string key = "needExp" + std::to_string(row("animal", kKind)["quality"].get<int>());
    row("animallevel", 11)[key] = 500;
    row("animallevel", 12)[key] = 700;
    row("animallevel", 13)[key] = 900;
    // With the pet at level 10 this leaves three levels to gain, which agrees with the highest
    // count the steps below reach.
    g_battlePetManager->max_level = 13;
    g_battlePetManager->animal_upgrade_coin = 5000;  // half a gold per exp
    TipManager::TipArgs args;
    args.record = pet;
    args.reply = [this](const Json& arguments) { confirmed.push_back(arguments); };
    args.data = std::make_shared<const Json>(Json{{"a", 5}, {"d", 3}});
    // Opening by name goes around the fixture's `open`, so the record, the reply and the wait are
    // set up by hand here.
    auto tip = std::dynamic_pointer_cast<OneKeyTip>(g_tipManager->showTipLayer("app.views.battlePet.BattlePetOneKeyTipLevel", args));
    ASSERT_TRUE(tip) << "the level tab's name opens the same dialog";
    harness().advance(0.3);
    EXPECT_EQ(shown(*tip, "itemCount"), "10") << "the battle pet's level";
    EXPECT_TRUE(platform::ui::LayoutReader::find(tip->contentNode(), "lblCount3")->isVisible()) << "the gold counter";
    struct Step {
        const char* button;
        int64_t count;
        const char* exp;
        const char* gold;
    };
    const Step steps[] = {{nullptr, 1, "470", "235"},      // 500 - 30 held
                          {"btn_j", 2, "1170", "585"},
                          {"btn_jj", 3, "2070", "1035"},   // clamped at the highest count
                          {"btn_s", 2, "1170", "585"}};
    // The first entry has no button and checks the state on opening. From there 470 + 700 = 1170
    // and 1170 + 900 = 2070, with the gold at half of each; going back to 2 must give the same
    // figures as before.
    for (const Step& step : steps) {
        if (step.button) press(*tip, step.button);
        EXPECT_EQ(tip->getNumber(), step.count) << (step.button ? step.button : "opened");
        EXPECT_EQ(shown(*tip, "lblCount1"), step.exp) << step.count;
        EXPECT_EQ(shown(*tip, "lblCount3"), step.gold) << step.count;
    }
    press(*tip, "btn_confirm");
    // The reply has an empty first argument, then the count and the experience; the gold isn't
    // part of it.
    EXPECT_EQ(confirmed, std::vector<Json>{Json::array({nullptr, 2, 1170})});
}

TEST_F(OneKeyTipTest, AHeldTenStepRepeatsAndAddsNothingOnRelease) {
    // A maximum of 500 is far above what a hold of one second reaches, so the clamp can't hide an
    // extra step.
    auto tip = open(4, g_clientDB->getDataByID(kEquip), 500);
    ASSERT_TRUE(tip);
    harness().hold(*platform::ui::LayoutReader::find(tip->contentNode(), "btn_jj"), 1);
    // The count opens at 1, so the difference is what the hold added. Four or five steps of ten
    // are accepted.
    const int64_t held = tip->getNumber() - 1;
    EXPECT_TRUE(held == 40 || held == 50) << held;
    harness().advance(1);
    EXPECT_EQ(tip->getNumber() - 1, held) << "the release stops it and adds nothing";
    press(*tip, "btn_jj");
    // The tap must add exactly ten: more would mean that the press and its release both counted.
    EXPECT_EQ(tip->getNumber() - 1, held + 10) << "a tap adds one step";
}

TEST_F(OneKeyTipTest, AHoldOnADialogThatClosesFiresNothingMore) {
    auto tip = open(4, g_clientDB->getDataByID(kEquip), 500);
    ASSERT_TRUE(tip);
    auto& input = platform::Director::getInstance().getEventDispatcher();
    // The position is taken while the button is still in the scene, because the touch is ended
    // after the dialog has gone. The touch is sent in separate parts for the same reason: the
    // removal has to fall between its start and its end.
    const auto at = platform::test::Harness::worldCentre(*platform::ui::LayoutReader::find(tip->contentNode(), "btn_jj"));
    input.touchBegan(at);
    // Long enough for at least one repeat, as the check that the count passed 1 confirms; without
    // it the case could pass with no hold running.
    harness().advance(0.45);
    const int64_t before = tip->getNumber();
    EXPECT_GT(before, 1);
    // The test's own pointer keeps the dialog alive after the removal, so its count can still be
    // read. A repeat left running would raise it during the next second.
    tip->removeFromParent();
    harness().advance(1);
    input.touchEnded(at);
    harness().step();
    EXPECT_EQ(tip->getNumber(), before);
}

TEST_F(OneKeyTipTest, EachTypeConfirmsWithItsOwnArguments) {
    auto pet = g_petManager->createPetByTypeID(10001);
    pet->setLevel(10);
    auto five = open(5, pet, 3);
    ASSERT_TRUE(five);
    press(*five, "btn_confirm");
    ASSERT_EQ(confirmed.size(), 1u);
    ASSERT_EQ(confirmed[0].size(), 3u);
    EXPECT_TRUE(confirmed[0][0].is_null()) << "a first argument without a value";
    EXPECT_EQ(confirmed[0][1], 1);
    // The last argument is compared with the dialog's own total, so this case doesn't depend on
    // the pet table's numbers.
    EXPECT_EQ(confirmed[0][2], five->getTotalExp());

    own(ITEM_MP, 4);
    // A maximum of 0 stands for no maximum given, and the count is then bounded by the 4 items
    // just added.
    auto two = open(2, g_clientDB->getDataByID(ITEM_MP), 0);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->getMaxCount(), 4) << "no maximum: the items owned";
    press(*two, "btn_confirm");
    EXPECT_EQ(confirmed.back(), Json::array({1}));

    auto other = open(9, g_clientDB->getDataByID(kEquip), 3);
    ASSERT_TRUE(other);
    press(*other, "btn_confirm");
    // The size is still 2, from types 5 and 2, so the confirm of type 9 never called the reply.
    EXPECT_EQ(confirmed.size(), 2u) << "other types only close";
    auto cancelled = open(4, g_clientDB->getDataByID(kEquip), 3);
    ASSERT_TRUE(cancelled);
    // The name is spelled as the layout has it; the lookup needs this exact form.
    press(*cancelled, "bnt_cancel");
    harness().advance(0.3);
    EXPECT_FALSE(cancelled->getParent());
    EXPECT_EQ(confirmed.size(), 2u);
}

}  // namespace

namespace {

// Built on another fixture than the cases above, so it has none of their helpers or stone values
// and sets its own rows.
class OneKeyTipScreenTest : public CityScreens {};

// Uses the figures of the pool of 95: a need of 35 is met by three stones of 10 and one of 30, so
// the picture has both partly and fully spent stones in it.
TEST_F(OneKeyTipScreenTest, ARefineByPurifyStones) {
    g_itemManager->addItemByID(45505, 3);
    g_itemManager->addItemByID(45510, 2);
    auto equip = g_equipManager->createEquipByID(kEquip);
    equip->setData(7, Json{{"refine", 2}, {"exp", 5}});
    const std::string key = "refineExp" + std::to_string(row("equip", kEquip)["quality"].get<int>());
    row("equiprefinelv", 3)[key] = 40;
    row("equiprefinelv", 4)[key] = 100;
    row("item", 45505)["effect"] = 10;
    row("item", 45510)["effect"] = 30;
    // The reply does nothing, as the dialog is only looked at and not confirmed.
    auto tip = g_tipManager->showOneKeyTip(1, equip, [](const Json&) {}, 8);
    ASSERT_TRUE(tip);
    harness().advance(0.5);
    EXPECT_TRUE(looksLike("OneKeyTip_refine"));
}

// The refine tab's one-key dialog for a battle pet at refine level 1 with 10 of the 100 exp
// of the next level: the stones a count needs, the first stone spent first and whole units
// only, the target level, and the three counts on confirm.
TEST_F(OneKeyTipTest, ABattlePetsRefineCountSpendsTheFirstStoneFirst) {
    constexpr int64_t kKind = 110001;
    auto pet = g_battlePetManager->createBattlePet(kKind);
    pet->setData({{"battle_pet_id", 9}, {"base_id", kKind}, {"level", 30}, {"refine", {{"level", 1}, {"exp", 10}}}});
    const std::string key = "refineExp" + std::to_string(row("animal", kKind)["quality"].get<int>());
    // Each of the levels 2 to 4 costs 100, and a needed level of 0 keeps the pet's own level from
    // limiting the refine.
    for (int level = 2; level <= 4; ++level) {
        row("animalrefinelevel", level)[key] = 100;
        row("animalrefinelevel", level)["needLevel"] = 0;
    }
    g_battlePetManager->max_refine_level = 4;
    const std::array<int64_t, 3> exps = {20, 50, 100};
    // The experience values are set here because these stones have their own ids, taken from the
    // battle pet manager.
    for (size_t i = 0; i < exps.size(); ++i) row("item", BattlePetManager::kRefineStones[i])["effect"] = exps[i];
    g_itemManager->addItemByID(BattlePetManager::kRefineStones[0], 4);  // 80
    g_itemManager->addItemByID(BattlePetManager::kRefineStones[1], 3);  // 150
    // The stock is worth 80 + 150 + 100 = 330, enough for the 290 that three levels need, so the
    // count can reach its maximum.
    g_itemManager->addItemByID(BattlePetManager::kRefineStones[2], 1);  // 100
    TipManager::TipArgs args;
    args.record = pet;
    args.reply = [this](const Json& arguments) { confirmed.push_back(arguments); };
    args.data = std::make_shared<const Json>(Json{{"showType", 1}, {"maxCount", 3}});
    auto tip = std::dynamic_pointer_cast<OneKeyTip>(g_tipManager->showTipLayer("app.views.battlePet.BattlePetOneKeyTipRefine", args));
    ASSERT_TRUE(tip) << "the refine tab's name opens the same dialog";
    harness().advance(0.3);
    EXPECT_FALSE(platform::ui::LayoutReader::find(tip->contentNode(), "lblCount4")->isVisible()) << "three stones only";
    struct Step {
        const char* button;
        int64_t count;
        const char *first, *second, *third, *target;
    };
    // Need 90, 190, 290: all of the first stone, then the second, whole units.
    const Step steps[] = {{nullptr, 1, "4/4", "1/3", "0/1", "2"},
                          {"btn_j", 2, "4/4", "3/3", "0/1", "3"},
                          {"btn_jj", 3, "4/4", "3/3", "1/1", "4"}};
    // Count 1 needs 90: 80 from the first stone, then one 50 for the last 10. Count 2 needs 190:
    // the 110 left after 80 take three of 50, since two give only 100. Count 3 needs 290: 230 are
    // covered and the last 60 take the stone of 100.
    for (const Step& step : steps) {
        if (step.button) press(*tip, step.button);
        EXPECT_EQ(tip->getNumber(), step.count);
        EXPECT_EQ(shown(*tip, "lblCount1"), step.first) << step.count;
        EXPECT_EQ(shown(*tip, "lblCount2"), step.second) << step.count;
        EXPECT_EQ(shown(*tip, "lblCount3"), step.third) << step.count;
        EXPECT_EQ(shown(*tip, "lblgrade"), "Level " + std::string(step.target)) << step.count;
    }
    press(*tip, "btn_confirm");
    ASSERT_EQ(confirmed.size(), 1u);
    // The list keeps four places although this dialog shows three stones, so a receiver can read
    // it by the same positions.
    EXPECT_EQ(confirmed[0][1], Json::array({4, 3, 1, 0})) << "the counts of the three stones (and none of a fourth)";
}

}  // namespace
