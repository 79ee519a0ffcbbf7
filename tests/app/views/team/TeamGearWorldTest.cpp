// The team screen's gear against the strict sample world, logged in as its sample account:
// the world's own answers to wearing, taking off and the one-key enhance reach the screen,
// and a refusal leaves the client as it was with the refusal's text on screen. The
// equipment and relic information tips open through the tip manager's registry; here
// stand-ins take their place and the test presses their buttons by sending their events.
//
// The sample role (level 5, 5000 gold): team pet 101 wears pieces 201 (type 1, level 5),
// 204 (type 2, level 4), 205 (type 3, level 3), 206 (type 4, level 3) and relic 301;
// pieces 202, 203, 207 and 208 and relics 302 and 303 are free.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/common/c_Base.h"
#include "app/network/ServerLinkFixture.h"
#include "app/tips/EquipInfo.h"
#include "app/tips/HolyInfo.h"
#include "app/tips/TipConfirm.h"
#include "app/views/team/SelectEquipView.h"
#include "app/views/team/SelectHolyView.h"
#include "app/views/team/TeamView.h"
#include "data/Equip.h"
#include "data/Holy.h"
#include "data/Pet.h"
#include "managers/AwakeItemManager.h"
#include "managers/BattlePetManager.h"
#include "managers/BattleReportManager.h"
#include "managers/DungeonManager.h"
#include "managers/EliteManager.h"
#include "managers/EquipManager.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/GuildManager.h"
#include "managers/HolyManager.h"
#include "managers/ItemManager.h"
#include "managers/LevelManager.h"
#include "managers/MechaManager.h"
#include "managers/MiJingManager.h"
#include "managers/ModelBinding.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TitleManager.h"
#include "managers/UIHelper.h"
#include "managers/ViewInfo.h"
#include "platform/net/HttpRequest.h"
#include "platform/scene/Director.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

namespace {

class TeamGearWorldTest : public ServerLinkFixture {
protected:
    TeamGearWorldTest() {
        g_clientDB->loadAll();
        ModelBinding::install();
        singletons.create({&g_viewInfo, &g_uiHelper, &g_itemManager, &g_petManager, &g_equipManager, &g_holyManager,
                           &g_battlePetManager, &g_systemModelManager, &g_petCalculateManager, &g_guideManager,
                           &g_battleManager, &g_levelManager, &g_dungeonManager, &g_guildManager, &g_eliteManager,
                           &g_miJingManager, &g_audioManager, &g_awakeItemManager, &g_mechaManager,
                           &g_battleReportManager, &g_titleManager});
        c_Base::install();
        // The information tips' stand-ins: they open as the real ones would and remember
        // what they were opened for.
        for (const char* name : {"EquipInfo", "HolyInfo"})
            TipManager::setOpener(name, [this, name](const TipManager::TipArgs& args) {
                tips.push_back({name, args});
                auto node = platform::Node::create();
                node->setName(name);
                return node;
            });
        Heard login;
        send("RoleInfo", login, {{"device_id", "d"}});
        EXPECT_TRUE(world.pumpUntil([&] { return login.replies == 1; }));
    }
    ~TeamGearWorldTest() override {
        if (_view) _view->removeFromParent();
        // The real information tips come back.
        EquipInfo::installOpener();
        HolyInfo::installOpener();
        ModelBinding::uninstall();
    }

    std::shared_ptr<TeamView> open(const Json& data = nullptr) {
        _view = platform::ui::create<TeamView>();
        platform::Director::getInstance().getRunningScene()->addChild(_view);
        if (!data.is_null()) _view->receive(data);
        world.pump();
        return _view;
    }
    // The pet picker's choice, as its select button sends it.
    void pick(int64_t petID, Json oldPet = nullptr) {
        g_gameContext->dispatchEvt(Json{{"name", TEAM_MSG::PETADDTOTEAM},
                                        {"param", {{"data", petID}, {"posType", Arrange_PetToType::Formation},
                                                   {"posIndex", nullptr}, {"oldPet", oldPet}}}});
    }
    Json sent(const std::string& act) {
        auto request = world.server().lastRequest(act);
        if (!request) return nullptr;
        Json params = Json::parse(request->paramsText);
        params.erase("mod");
        params.erase("act");
        return params;
    }
    // The tip's take-off button: its event with the slot it was opened for.
    void pressTakeOff(const char* event) {
        ASSERT_FALSE(tips.empty());
        g_gameContext->dispatchEvt(Json{{"name", event}, {"param", {{"index", 1}, {"equipIndex", tips.back().args.arg("index")}}}});
    }
    std::string shown(const char* name) const {
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(_view->part(name));
        return label ? label->getString() : std::string();
    }
    // The world's own answer to a request of the account, sent around the client.
    void behindTheClient(const std::string& mod, const std::string& act, Json params) {
        params["mod"] = mod;
        params["act"] = act;
        auto request = platform::HttpRequest::create(world.signedGameUrl(params.dump(), uuid));
        auto ended = std::make_shared<bool>(false);
        request->setListener([ended](platform::HttpEvent, const platform::HttpResponse&) { *ended = true; });
        ASSERT_TRUE(request->start());
        ASSERT_TRUE(world.pumpUntil([&] { return *ended; }));
    }
    int64_t ownerOf(int64_t piece) { return g_equipManager->getEquipBySvrID(piece)->getOwner(); }
    std::string errorText(const std::string& code) { return g_svrManager->getErrorText(code); }

    platform::test::Harness& harness() { return world.harness(); }

    struct Tip {
        std::string name;
        TipManager::TipArgs args;
    };
    std::vector<Tip> tips;
    std::shared_ptr<TeamView> _view;
};

// The team screen shows the lead's full attack, the development frame's level-up tab its
// base attack (Pet::getBaseAttr, no culture, potential, gear or fates). The lead (10001,
// level 5, grade 0) has base 220; the full set adds the weapon's 40 + 4 x 4 = 56, the
// three-piece suit's 150, the relic's 30 + 2 x 3 = 36 and the fates with 10002 and the
// weapon (50) and with the weapon alone (40): 552, raised by 4.2 % (the two refined
// pieces 0.5 % each, the relic 1.2 %, the camp fate 1 %, potential level 1 1 %) to 575.
TEST_F(TeamGearWorldTest, TheLeadShowsItsFullAttackHereAndItsBaseAttackInTheLevelUpTab) {
    open();
    const auto lead = g_petManager->getPetBySvrID(101);
    ASSERT_TRUE(lead);
    EXPECT_EQ(shown("attackValue"), "575");
    EXPECT_EQ(lead->getSumAttr()._atk, 575);
    EXPECT_EQ(lead->getBaseAttr()._atk, 220);
}

TEST_F(TeamGearWorldTest, APetJoinsTheFirstFreePositionAndAReplacementTakesOverTheGear) {
    auto view = open({{"from", "city"}, {"selViewIndex", 5}});
    ASSERT_TRUE(view->picker()) << "three team pets, five open positions";
    pick(106);
    ASSERT_TRUE(world.pumpUntil([&] { return view->teamPetList().size() == 4; }));
    EXPECT_EQ(sent("joinFormation"), (Json{{"petID", 106}, {"slot", 4}, {"formation_p", 11}}))
        << "the first cell of the default order no team pet stands on";
    world.pump();
    EXPECT_FALSE(view->picker());
    ASSERT_TRUE(view->currentPet());
    EXPECT_EQ(view->currentPet()->getID(), 106);
    EXPECT_FALSE(view->changeLines().empty());

    // Pet 107 replaces pet 101 at position 1, on its cell, with everything 101 wore.
    world.pumpFor(0.5);
    view->onBtnIconClick(1);
    world.pumpFor(0.5);
    view->onBtnReplaceClick(1);
    pick(107, 101);
    ASSERT_TRUE(world.pumpUntil([&] { return g_petManager->getTeamPetByPos(1)->getID() == 107; }));
    EXPECT_EQ(sent("joinFormation"), (Json{{"petID", 107}, {"slot", 1}, {"formation_p", 3}}));
    EXPECT_EQ(g_petManager->getPetByID(101)->getTeamPos(), 0);
    for (int64_t piece : {201, 204, 205, 206}) EXPECT_EQ(ownerOf(piece), 107) << piece;
    EXPECT_EQ(g_holyManager->getHoly(301)->getOwner(), 107);
}

TEST_F(TeamGearWorldTest, TakingOffAndWearingGoThroughTheWorldAndShowTheChange) {
    // The login brought the gear with its star levels and the relics.
    EXPECT_EQ(g_equipManager->getEquipBySvrID(204)->getStarLevel(), 1);
    EXPECT_EQ(g_equipManager->getEquipBySvrID(201)->getStarLevel(), 0);
    EXPECT_EQ(g_holyManager->getHoly(301)->getOwner(), 101);
    auto view = open();
    ASSERT_TRUE(view->currentPet());
    ASSERT_EQ(view->currentPet()->getID(), 101);
    EXPECT_EQ(shown("equipLv_1"), "5");

    // A worn piece opens its information; its take-off button frees the piece.
    view->onEquipBtnClicked(1);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].name, "EquipInfo");
    pressTakeOff(TEAM_MSG::EQUIPCHANGEFROMEQUIPINFO);
    ASSERT_TRUE(world.pumpUntil([&] { return ownerOf(201) == 0; }));
    world.pump();
    EXPECT_FALSE(view->part("equipLv_1")->isVisible());
    EXPECT_FALSE(view->changeLines().empty()) << "the attributes fell";

    // The empty slot opens the picker; the chosen piece goes on through the world.
    view->onEquipBtnClicked(1);
    ASSERT_TRUE(std::dynamic_pointer_cast<SelectEquipView>(view->picker()));
    g_gameContext->dispatchEvt(Json{{"name", TEAM_MSG::EQUIPEQUIP}, {"param", {{"data", 207}}}});
    ASSERT_TRUE(world.pumpUntil([&] { return !view->picker(); })) << "the reply removes the picker";
    EXPECT_EQ(ownerOf(207), 101);
    EXPECT_EQ(ownerOf(201), 0);
    EXPECT_TRUE(view->part("equipLv_1")->isVisible());
    EXPECT_EQ(view->part("equipLv_1")->getTag(), 30011);
    EXPECT_FALSE(view->changeLines().empty());
    auto sent = world.server().lastRequest("useEquip");
    ASSERT_TRUE(sent);
    Json params = Json::parse(sent->paramsText);
    EXPECT_EQ(params["equipID"], 207);
    EXPECT_EQ(params["petID"], 101);
}

TEST_F(TeamGearWorldTest, WithTheRealTipTakeOffFreesThePieceAndReplaceOpensThePicker) {
    EquipInfo::installOpener();
    auto view = open();
    ASSERT_TRUE(view->currentPet());
    auto shownTip = [] {
        for (const auto& tip : g_tipManager->getTipsLayer()->getChildren())
            if (auto info = std::dynamic_pointer_cast<EquipInfo>(tip)) return info;
        return std::shared_ptr<EquipInfo>();
    };
    // Slot 1's piece: the tip of type 1, its take-off button through the world.
    view->onEquipBtnClicked(1);
    auto tip = shownTip();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->infoType(), 1);
    EXPECT_EQ(tip->slot(), 1);
    EXPECT_TRUE(tip->part("btn_right")->isVisible()) << "slots 2 to 4 are worn";
    harness().tap(*tip->part("Button_unEquip"));
    ASSERT_TRUE(world.pumpUntil([&] { return ownerOf(201) == 0; }));
    EXPECT_EQ(sent("takeOffEquip"), (Json{{"equipID", 201}}));
    EXPECT_FALSE(shownTip()) << "the tip went";

    // Slot 2's piece: replace opens the team screen's picker for that slot.
    world.pumpFor(0.5);
    view->onEquipBtnClicked(2);
    tip = shownTip();
    ASSERT_TRUE(tip);
    harness().tap(*tip->part("Button_replace"));
    world.pump();
    EXPECT_TRUE(std::dynamic_pointer_cast<SelectEquipView>(view->picker()));
    EXPECT_EQ(ownerOf(204), 101) << "replacing sends nothing yet";
}

TEST_F(TeamGearWorldTest, RelicsComeOffAndGoOnThroughTheWorld) {
    g_selfModel->setLevel(15);  // at "holy_rob_level" the relic slots are open
    auto view = open();
    ASSERT_EQ(g_holyManager->getHoly(301)->getOwner(), 101);
    view->onEquipBtnClicked(5);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].name, "HolyInfo");
    pressTakeOff(TEAM_MSG::HOLYCHANGEFROMHOLYINFO);
    ASSERT_TRUE(world.pumpUntil([&] { return g_holyManager->getHoly(301)->getOwner() == 0; }));

    view->onEquipBtnClicked(5);
    ASSERT_TRUE(std::dynamic_pointer_cast<SelectHolyView>(view->picker()));
    g_gameContext->dispatchEvt(Json{{"name", TEAM_MSG::EQUIPHOLY}, {"param", {{"data", 302}}}});
    ASSERT_TRUE(world.pumpUntil([&] { return !view->picker(); }));
    EXPECT_EQ(g_holyManager->getHoly(302)->getOwner(), 101);
}

TEST_F(TeamGearWorldTest, EachRefusalLeavesTheClientAsItWasAndShowsItsText) {
    auto view = open();
    auto refusedWith = [&](const std::string& code) {
        return world.pumpUntil([&] { return showsText(errorText(code)); });
    };
    // The world freed piece 204 while the client still shows it worn: its take-off is refused.
    behindTheClient("Equip", "takeOffEquip", {{"equipID", 204}});
    view->onEquipBtnClicked(2);
    pressTakeOff(TEAM_MSG::EQUIPCHANGEFROMEQUIPINFO);
    ASSERT_TRUE(refusedWith("common_game_praram"));
    world.pumpFor(0.3);
    EXPECT_EQ(ownerOf(204), 101);
    EXPECT_EQ(shown("equipLv_2"), "4");
    EXPECT_TRUE(view->part("equipLv_2")->isVisible());

    // Pet 107 took pet 101's place in the world: a piece for 101 is refused, the picker stays.
    behindTheClient("PetManager", "joinFormation", {{"petID", 107}, {"slot", 1}, {"formation_p", 3}});
    TipManager::clearLayer(*g_tipManager->getTipsLayer());
    view->showSelectEquipView(1, g_equipManager->getEquipBySvrID(201), view->currentPet());
    ASSERT_TRUE(view->picker());
    g_gameContext->dispatchEvt(Json{{"name", TEAM_MSG::EQUIPEQUIP}, {"param", {{"data", 207}}}});
    ASSERT_TRUE(refusedWith("common_game_praram"));
    world.pumpFor(0.3);
    EXPECT_EQ(ownerOf(207), 0);
    EXPECT_EQ(ownerOf(201), 101);
    EXPECT_TRUE(view->picker());
    view->picker()->removeFromParent();

    // The world's gold went on other pieces: the one-key enhance is refused, nothing changes.
    behindTheClient("Equip", "equipOneKeyEnhance", {{"equipIDs", "202,203,208"}});
    TipManager::clearLayer(*g_tipManager->getTipsLayer());
    world.pumpFor(0.3);
    view->onBtnOneKeyStrengthen();
    std::shared_ptr<TipConfirm> confirm;
    for (const auto& child : g_tipManager->getTipsLayer()->getChildren())
        if (auto tip = std::dynamic_pointer_cast<TipConfirm>(child)) confirm = tip;
    ASSERT_TRUE(confirm);
    harness().advance(0.3);
    harness().tap(*platform::ui::LayoutReader::find(confirm->contentNode(), "btn2"));
    ASSERT_TRUE(refusedWith("role_gold_not_enough"));
    world.pumpFor(0.3);
    EXPECT_EQ(g_selfModel->getGold(), 5000);
    EXPECT_EQ(g_equipManager->getEquipBySvrID(205)->getEnhance(), 3);
    EXPECT_EQ(shown("equipLv_3"), "3");
}

TEST_F(TeamGearWorldTest, OneKeyEnhanceSendsTheSlotsInTypeOrderAndTheWorldSpendsTheGold) {
    auto view = open();
    // Pieces in slots 1 and 3 only: 204 and 206 come off first, through the world.
    for (int slot : {2, 4}) {
        view->onEquipBtnClicked(slot);
        pressTakeOff(TEAM_MSG::EQUIPCHANGEFROMEQUIPINFO);
        world.pumpFor(0.3);
    }
    ASSERT_TRUE(world.pumpUntil([&] { return ownerOf(204) == 0 && ownerOf(206) == 0; }));
    int modified = 0;
    auto heard = g_gameContext->addEvt(MODIFY_MSG::MODIFY_MSG_, [&](Json&) { ++modified; });
    const int64_t gold = g_selfModel->getGold();
    ASSERT_EQ(gold, 5000);

    auto confirmAndWait = [&](size_t sentBefore) {
        world.pumpFor(0.3);
        view->onBtnOneKeyStrengthen();
        std::shared_ptr<TipConfirm> confirm;
        for (const auto& child : g_tipManager->getTipsLayer()->getChildren())
            if (auto tip = std::dynamic_pointer_cast<TipConfirm>(child)) confirm = tip;
        ASSERT_TRUE(confirm);
        EXPECT_EQ(world.server().requestCount("equipOneKeyEnhance"), sentBefore) << "nothing before the confirmation";
        harness().advance(0.3);
        auto yes = platform::ui::LayoutReader::find(confirm->contentNode(), "btn2");
        ASSERT_TRUE(yes);
        harness().tap(*yes);
        ASSERT_TRUE(world.pumpUntil([&] { return world.server().requestCount("equipOneKeyEnhance") == sentBefore + 1; }));
        world.pumpFor(0.2);
    };
    confirmAndWait(0);
    auto sent = world.server().lastRequest("equipOneKeyEnhance");
    ASSERT_TRUE(sent);
    EXPECT_EQ(Json::parse(sent->paramsText)["equipIDs"], "201,205") << "type 1 first";
    // Piece 201 stands at the role level; 205 rises from 3 to 5 for 600 + 750.
    EXPECT_EQ(g_equipManager->getEquipBySvrID(205)->getEnhance(), 5);
    EXPECT_EQ(shown("equipLv_3"), "5");
    EXPECT_EQ(shown("equipLv_1"), "5");
    EXPECT_EQ(g_selfModel->getGold(), gold - 1350);
    EXPECT_GE(modified, 1) << "the top bar hears of the gold";
    bool enhancedLine = false;
    for (const auto& line : view->changeLines()) enhancedLine = enhancedLine || line->type == -1;
    EXPECT_TRUE(enhancedLine);

    // Everything at the role level now: the world enhances nothing.
    TipManager::clearLayer(*g_tipManager->getTipsLayer());
    confirmAndWait(1);
    EXPECT_TRUE(showsText(g_clientDB->getTextByID(TeamView::kTextNothingEnhanced)));
    EXPECT_EQ(g_selfModel->getGold(), gold - 1350);
}

}  // namespace
