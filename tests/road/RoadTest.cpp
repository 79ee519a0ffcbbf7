// The new player's road, step by step, as lists of named steps. Each test walks the
// common start (first start to the city) and then its own part of the road; a later
// feature adds the steps that reach its screen from the city and leave it again to the
// list of the part it belongs to (or a new list with its own test).
#include "RoadFixture.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>

#include "app/scenes/CityScene.h"
#include "devserver/WorldStore.h"
#include "config/Texts.h"
#include "data/Equip.h"
#include "data/Pet.h"
#include "app/views/genius/ChosGradePet.h"
#include "app/views/genius/FuncsView.h"
#include "app/tips/EquipInfo.h"
#include "app/views/equip/EquipCell.h"
#include "app/views/equip/EquipView.h"
#include "app/views/equip/EquipFuncsView.h"
#include "app/views/equip/SellEquipView.h"
#include "app/views/genius/GeniusAwakeView.h"
#include "app/views/genius/GeniusCell.h"
#include "app/common/c_AwakeItem.h"
#include "app/common/c_Icon.h"
#include "app/views/genius/GeniusView.h"
#include "app/views/genius/SellHeroView.h"
#include "app/views/main/MainView.h"
#include "app/views/transform/TransformSelectSource.h"
#include "app/views/transform/TransformSelectTarget.h"
#include "app/views/transform/TransformView.h"
#include "app/components/SeleSpriteCell.h"
#include "app/views/mijing/MiJingMainView.h"
#include "app/views/risk/RiskCell.h"
#include "app/views/risk/RiskView.h"
#include "platform/ui/ScrollView.h"
#include "app/components/SourceListView.h"
#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "managers/GuideManager.h"
#include "managers/SceneManager.h"
#include "serviceModel/SelfModel.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/ui/Button.h"
#include "platform/scene/Scene.h"
#include "support/Harness.h"
#include "support/SourceTree.h"
#include "app/tips/HolyInfo.h"
#include "app/views/holy/FuncsView.h"
#include "app/views/holy/HolyCell.h"
#include "app/views/holy/HolyView.h"
#include "app/battleflow/BattleManager.h"
#include "config/GlobalConstants.h"
#include "managers/LevelManager.h"
#include "app/views/battlePet/BattlePetCell.h"
#include "app/views/battlePet/BattlePetFuncs.h"
#include "app/views/battlePet/BattlePetView.h"
#include "app/views/battlePet/BattlePetInfo.h"
#include "app/views/battlePet/BattlePetChosExp.h"
#include "app/views/battlePet/BattlePetChosExpCell.h"
#include "app/views/battlePet/BattlePetLevelUp.h"
#include "app/views/battlePet/BattlePetRefineUp.h"
#include "app/views/battlePet/BattlePetStarUp.h"
#include "app/views/battlePet/BattlePetStarUpResult.h"
#include "data/BattlePet.h"
#include "data/Item.h"
#include "platform/core/JsonField.h"
#include "managers/ItemManager.h"
#include "app/views/team/BattlePetDeployPage.h"
#include "app/views/team/TeamView.h"
#include "platform/ui/ListView.h"
#include "app/tips/OpponentInfo.h"
#include "app/views/ArenaIcon.h"
#include "app/views/arena/ArenaPlayerCell.h"
#include "app/views/arena/ArenaMopup.h"
#include "app/views/arena/ArenaRank.h"
#include "app/views/arena/ArenaView.h"
#include "app/views/expedition/ExpeditionView.h"
#include "app/views/expedition/ExpeditionChooseDifficulty.h"
#include "app/views/expedition/ExpeditionRank.h"
#include "app/views/expedition/ExpeditionRewardPreview.h"

namespace {

using Step = RoadFixture::Step;
using platform::Json;

class Road : public RoadFixture {
protected:
    // PETCLIENT_ROAD_DUMP=1 lists after each step what a tap would reach, for a person
    // writing the next step.
    void dump() {
        if (!std::getenv("PETCLIENT_ROAD_DUMP")) return;
        std::cout << "---- after " << _step << " (" << running() << ")\n";
        for (auto& n : player.tappable()) std::cout << "  " << n << "\n";
    }
};

// First start to the city: the launcher and loader, the login home, registering with a
// typed name and password, the notice, the server choice and role creation.
std::vector<Step> firstStart() {
    return {
        {"01-login-home", [](RoadFixture& r) {
             r.startProgram();
             r.until([&] { return r.running() == "LoginScene"; }, "the login scene", 30);
             r.wait(1);
         }},
        {"02-register", [](RoadFixture& r) {
             r.tap("cp_btn_new_reg");
             r.typeInto("reg_edit_name_bg_box", RoadFixture::kAccount);
             r.typeInto("reg_edit_psw_bg_box", RoadFixture::kPassword);
             r.typeInto("reg_edit_psw2_bg_box", RoadFixture::kPassword);
         }},
        // A desktop goes past the notice page (a phone's) straight to the server choice.
        {"04-notice-passed-to-server-choice", [](RoadFixture& r) {
             r.tap("reg_btn", 1.5);
             EXPECT_FALSE(r.player.find("info_btn")) << "the notice page shows on a desktop";
         }},
        {"05-role-creation", [](RoadFixture& r) {
             r.tap("cs_btn", 0.5);
             r.until([&] { return r.running() == "RoleScene"; }, "role creation", 10);
             r.wait(1);
         }},
        {"06-role-named", [](RoadFixture& r) {
             r.tap("ProjectNode_2", 0.3);
             r.typeInto("roleNameBox", std::string(12, '\b') + RoadFixture::kRoleName);
         }},
        {"07-city", [](RoadFixture& r) {
             r.tap("btnEnter", 0.5);
             r.until([&] { return r.running() == "CityScene"; }, "the city", 10);
             r.wait(1);  // the header and the footer slide in
         }},
    };
}

// The new role's tutorial, to its last step: the welcome talk on the city's home, the
// finger on the battle button, the talk on the battle tab and the finger on the team
// button; then back to the battle tab, where the later roads start.
std::vector<Step> tutorial() {
    return {
        {"08-tutorial-welcome", [](RoadFixture& r) {
             r.until([] { return g_guideManager->getTalkLayer() != nullptr; }, "the welcome talk", 3);
             r.wait(0.2);
         }},
        {"09-tutorial-welcome-second-line", [](RoadFixture& r) { r.tapTalk(); }},
        {"10-tutorial-finger-on-battle", [](RoadFixture& r) {
             r.tapTalk(0.2);
             r.until([] { return !g_guideManager->getFingerNodes().empty(); }, "the finger", 3);
             r.wait(0.5);
         }},
        {"11-tutorial-battle-talk", [](RoadFixture& r) {
             r.tap("btn_3", 0.2);
             r.until([] { return g_guideManager->getTalkLayer() != nullptr; }, "the battle tab's talk", 3);
             r.wait(0.1);
         }, true, RoadFixture::kBattleTab},
        {"12-tutorial-finger-on-team", [](RoadFixture& r) {
             r.tapTalk(0.3);
             r.until([] { return !g_guideManager->getFingerNodes().empty(); }, "the finger on the team button", 3);
             r.wait(0.5);
         }, true, RoadFixture::kBattleTab},
        {"12-tutorial-done", [](RoadFixture& r) {
             r.tap("btn_2", 0.8);
             EXPECT_TRUE(g_guideManager->isFinished()) << "the tutorial did not reach its end";
             EXPECT_FALSE(g_guideManager->getTalkLayer());
             EXPECT_TRUE(g_guideManager->getFingerNodes().empty());
         }},
        {"12-tutorial-back-to-battle", [](RoadFixture& r) { r.tap("btn_3", 0.6); }, false},
    };
}

// What the city showed before the program stopped, to be seen again after its restart.
struct Kept {
    int64_t face = 0;
    int64_t gold = 0;
};

// The program stopped and started again on the same save folder and the same world: the
// remembered account logs in, and the city shows the role as it was left.
std::vector<Step> restart(Kept& kept) {
    return {
        {"13-restart-login-home", [&kept](RoadFixture& r) {
             kept.face = g_selfModel->getFaceID();
             kept.gold = g_selfModel->getGold();
             r.stopProgram();
             r.restartWorld();
             r.startProgram();
             r.until([&] { return r.running() == "LoginScene"; }, "the login scene", 30);
             r.wait(1);
         }},
        {"15-restart-server-choice", [](RoadFixture& r) { r.tap("cp_btn_old_start", 1.5); }},
        {"16-restart-city", [&kept](RoadFixture& r) {
             r.tap("cs_btn", 0.5);
             r.until([&] { return r.running() == "CityScene"; }, "the city", 10);
             r.wait(0.8);  // the header and the footer slide in
             // The idle battle's fighters come in when the world's replies do: the picture
             // is taken once they stand and the search runs.
             r.until([&] { return r.shows("Searching: "); }, "the idle battle's search", 10);
             EXPECT_TRUE(r.shows(RoadFixture::kRoleName)) << "the header does not show the role's name";
             EXPECT_TRUE(r.shows(std::to_string(kept.gold))) << "the header does not show the gold";
             EXPECT_EQ(g_selfModel->getFaceID(), kept.face);
             // The new role's steps are not queued again; what the role's level and pets
             // bring in later is theirs.
             for (int i = 1; auto row = g_guideManager->getStepData(i); ++i)
                 EXPECT_NE(row->value("groupID", Json()), 1) << "step " << row->value("ID", Json()) << " again";
             EXPECT_FALSE(g_guideManager->getTalkLayer());
             EXPECT_TRUE(g_guideManager->getFingerNodes().empty());
         }, true, RoadFixture::kBattleTab},
    };
}

TEST_F(Road, FromTheFirstStartThroughTheTutorialAndAfterARestart) {
    Kept kept;
    auto steps = firstStart();
    for (auto& s : tutorial()) steps.push_back(s);
    for (auto& s : restart(kept)) steps.push_back(s);
    for (auto& s : steps) {
        auto play = s.play;
        s.play = [this, play](RoadFixture& r) {
            play(r);
            dump();
        };
    }
    walk(steps);
}

// The same steps without their pictures, for a test that walks them only to get on.
std::vector<Step> unpictured(std::vector<Step> steps) {
    for (auto& s : steps) s.picture = false;
    return steps;
}

std::shared_ptr<MainView> home(RoadFixture& r) {
    auto c = r.city();
    return c ? std::dynamic_pointer_cast<MainView>(c->mainView()) : nullptr;
}

// Back to the city's home by what the screen offers: the footer's City button when the
// footer shows, else the back key.
void toCity(RoadFixture& r) {
    if (r.player.find("btn_1")) r.tap("btn_1", 0.8);
    else r.back(0.8);
    EXPECT_TRUE(home(r) && home(r)->isRunning()) << "not back on the city's home";
}

// A step that taps a button of the city's home (by its system id) and then comes back.
Step homeButton(const std::string& name, int64_t sysID) {
    return {name, [sysID](RoadFixture& r) {
                auto view = home(r);
                ASSERT_TRUE(view) << "not on the city's home";
                r.tapNode(view->btn(sysID), 1);
            }};
}

std::vector<Step> footerTabs() {
    std::vector<Step> steps;
    const char* names[] = {"", "city", "team", "battle", "adventure", "bag", "mall"};
    for (int place = 2; place <= 6; ++place) {
        steps.push_back({std::string("20-footer-") + std::to_string(place) + "-" + names[place], [place](RoadFixture& r) {
                             // The adventure hub's cells have slid in by 2 s.
                             r.tap("btn_" + std::to_string(place), place == 4 ? 2.2 : 0.6);
                             r.dumpNow();
                         }, true, place == 3 ? RoadFixture::kBattleTab : 0.002});
        steps.push_back({std::string("20-footer-") + std::to_string(place) + "-back", [](RoadFixture& r) { toCity(r); },
                         false});
    }
    return steps;
}

std::vector<Step> buildings() {
    std::vector<Step> steps;
    for (auto [name, id] : {std::pair{"guild", 2900}, std::pair{"stars", 1000}, std::pair{"recycle", 1100},
                            std::pair{"shop", 700}}) {
        auto open = homeButton(std::string("30-building-") + name, id);
        auto play = open.play;
        open.play = [play](RoadFixture& r) {
            play(r);
            r.dumpNow();
        };
        steps.push_back(open);
        steps.push_back({std::string("30-building-") + name + "-back", [](RoadFixture& r) { toCity(r); }, false});
    }
    return steps;
}

TEST_F(Road, TheCityTourFooterAndBuildings) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"19-city-home", [](RoadFixture& r) { toCity(r); }});
    for (auto& s : footerTabs()) steps.push_back(s);
    for (auto& s : buildings()) steps.push_back(s);
    walk(steps);
}

// A fold-out menu of the city's home opened by its toggle, each of its entries tapped
// (coming back to the city after each), and the menu folded again.
std::vector<Step> menu(const std::string& prefix, MainView::Menu kind, const std::vector<int64_t>& ids) {
    std::vector<Step> steps;
    auto open = [kind](RoadFixture& r) {
        auto view = home(r);
        ASSERT_TRUE(view);
        if (!view->isOpen(kind)) r.tapNode(view->toggle(kind), 0.8);
        ASSERT_TRUE(home(r)->isOpen(kind)) << "the menu did not open";
    };
    steps.push_back({prefix + "-open", open});
    for (int64_t id : ids) {
        const std::string name = prefix + "-" + std::to_string(id);
        steps.push_back({name, [open, id, name](RoadFixture& r) {
                             open(r);
                             if (::testing::Test::HasFatalFailure()) return;
                             r.tapNode(home(r)->btn(id), 1);
                             r.dumpNow();
                             // What the entry shows, then a dialog it opened closed by its own control.
                             EXPECT_TRUE(r.shots->matches(r.picture(name)));
                             r.closeDialogs();
                         }, false});
        steps.push_back({prefix + "-" + std::to_string(id) + "-back", [](RoadFixture& r) { toCity(r); }, false});
    }
    steps.push_back({prefix + "-folded", [kind](RoadFixture& r) {
                         auto view = home(r);
                         ASSERT_TRUE(view);
                         if (view->isOpen(kind)) r.tapNode(view->toggle(kind), 0.8);
                         EXPECT_FALSE(home(r)->isOpen(kind));
                     }});
    return steps;
}

TEST_F(Road, EachEntryOfTheDevelopAndMoreMenus) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"40-city-home", [](RoadFixture& r) { toCity(r); r.dumpNow(); }, false});
    for (auto& s : menu("41-develop", MainView::Menu::Develop, {200, 300, 400, 5200})) steps.push_back(s);
    for (auto& s : menu("42-more", MainView::Menu::More, {1500, 2300, 3900, 2800, 2100, 2400, 5100})) steps.push_back(s);
    walk(steps);
}

// A step that opens a dialog by `open` and shows it (its picture is the step's), and
// one after it that closes it by its own control.
void dialogSteps(std::vector<Step>& steps, const std::string& name, std::function<void(RoadFixture&)> open) {
    steps.push_back({name, [open](RoadFixture& r) {
                         const size_t before = r.dialogsOpen();
                         open(r);
                         r.dumpNow();
                         EXPECT_GT(r.dialogsOpen(), before) << "nothing opened";
                     }, false});
    steps.back().play = [play = steps.back().play, name](RoadFixture& r) {
        play(r);
        EXPECT_TRUE(r.shots->matches(r.picture(name)));
        r.closeDialogs();
    };
}

TEST_F(Road, TheAwardCentreAndThePlayerInformation) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"50-city-home", [](RoadFixture& r) { toCity(r); }, false});
    steps.push_back({"51-award-centre", [](RoadFixture& r) {
                         auto view = home(r);
                         ASSERT_TRUE(view && view->btn(MainView::kAwardCenterID)) << "no award centre icon";
                         r.tapNode(view->btn(MainView::kAwardCenterID), 1);
                         r.dumpNow();
                         // The awards' ages read by the calendar day, so a run soon after
                         // midnight words the older ones in days: their lines may differ.
                         constexpr double kAgesMayDiffer = 0.006;
                         EXPECT_TRUE(r.shots->matches(r.picture("51-award-centre"), 16, kAgesMayDiffer));
                         const int64_t gold = g_selfModel->getGold();
                         r.tap("btnGet", 1.5, r.tips());
                         EXPECT_TRUE(r.shots->matches(r.picture("51-award-centre-taken"), 16, kAgesMayDiffer));
                         EXPECT_NE(g_selfModel->getGold(), gold) << "taking the award changed nothing";
                         r.closeDialogs();
                     }, false});
    steps.push_back({"52-player-information", [](RoadFixture& r) {
                         r.tap("Panel_Wnd", 0.6);
                         EXPECT_GT(r.dialogsOpen(), 0u);
                         EXPECT_TRUE(r.shots->matches(r.picture("52-player-information")));
                         r.closeDialogs();
                     }, false});
    walk(steps);
}

// Rename and avatar, from the player information (their dialogs draw slowly: a test of
// their own keeps each under its time).
TEST_F(Road, RenameAndAvatarFromThePlayerInformation) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"55-city-home", [](RoadFixture& r) { toCity(r); }, false});
    // Rename: a typed name, confirmed; the header shows it.
    steps.push_back({"53-rename", [](RoadFixture& r) {
                         r.tap("Panel_Wnd", 0.6);
                         r.tap("Button_19", 0.4, r.tips());
                         r.typeInto("nameBox", std::string(16, '\b') + "Brisker");
                         EXPECT_TRUE(r.shots->matches(r.picture("53-rename")));
                         r.tap("btnOK", 0.5, r.tips());
                         EXPECT_TRUE(r.shows("Brisker")) << "the new name shows nowhere";
                         r.closeDialogs();
                     }, false});
    // The avatar picker, opened from the face and closed again.
    steps.push_back({"54-avatar", [](RoadFixture& r) {
                         r.tap("Panel_Wnd", 0.6);
                         r.tap("head_frame", 0.5, r.tips());
                         EXPECT_TRUE(r.shots->matches(r.picture("54-avatar")));
                         r.closeDialogs();
                     }, false});
    walk(steps);
}

// The team screen from the footer: each of its buttons, what it opens closed by its own
// control (the pet information tip among them), the formation dialog opened, changed
// and closed, then the battle tab.
TEST_F(Road, TheTeamScreenAndItsButtons) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"60-team", [](RoadFixture& r) { r.tap("btn_2", 0.8); }});
    for (const char* button : {"lSprites", "btR", "btL", "awake_btn", "button_strengthen", "buttom_onekey",
                               "Button_friend", "btn_changeTeam"}) {
        const std::string name = std::string("61-team-") + button;
        steps.push_back({name, [button, name](RoadFixture& r) {
                             r.tap(button, 0.8);
                             r.dumpNow();
                             EXPECT_TRUE(r.shots->matches(r.picture(name)));
                             r.closeDialogs();
                             // Back on the team screen when the button led to a screen over it:
                             // by the return button such a screen has, else the back key.
                             auto team = [&r] {
                                 auto node = r.player.find("btn_changeTeam");
                                 return node && r.player.reaches(*node);
                             };
                             if (!team() && r.player.find("btnReturn")) r.tap("btnReturn", 0.8);
                             if (!team()) r.back(0.8);
                             EXPECT_TRUE(team()) << "not back on the team screen";
                         }, false});
    }
    steps.push_back({"62-battle-tab", [](RoadFixture& r) { r.tap("btn_3", 0.6); }, true, RoadFixture::kBattleTab});
    walk(steps);
}

// The pet list from the develop menu of the city's home: the first pet unfolded, its
// advance tab opened in the development frame and left by the frame's return button (the
// list comes back with the pet unfolded), the pet sale opened and left by its return button,
// the soul-stone tab, and the city again.
std::shared_ptr<GeniusView> petList(RoadFixture& r) {
    auto c = r.city();
    return c ? std::dynamic_pointer_cast<GeniusView>(c->getContentLayer()->getChildByName(GeniusView::VIEW)) : nullptr;
}

// Taps an entry of the develop menu of the city's home, opening the menu first when folded.
void tapDevelopEntry(RoadFixture& r, int64_t sysID) {
    auto view = home(r);
    ASSERT_TRUE(view) << "not on the city's home";
    if (!view->isOpen(MainView::Menu::Develop)) r.tapNode(view->toggle(MainView::Menu::Develop), 0.8);
    r.tapNode(home(r)->btn(sysID), 1);
}

// Unfolds the pet list's first cell by tapping it (the list takes the tap).
void unfoldFirstPet(RoadFixture& r) {
    ASSERT_TRUE(petList(r)) << "the pet list did not open";
    auto* first = dynamic_cast<GeniusCell*>(petList(r)->cellAt(1).get());
    ASSERT_TRUE(first);
    r.tapNode(first->part("cellBg"), 0.8, std::static_pointer_cast<platform::Node>(petList(r)->listView()));
}

TEST_F(Road, ThePetListTheDevelopmentFrameAndTheSale) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"70-city-home", [](RoadFixture& r) { toCity(r); }, false});
    steps.push_back({"71-pet-list", [](RoadFixture& r) {
                         tapDevelopEntry(r, 200);
                         ASSERT_TRUE(petList(r)) << "the pet list did not open";
                     }});
    steps.push_back({"72-pet-unfolded", [](RoadFixture& r) {
                         unfoldFirstPet(r);
                         EXPECT_EQ(petList(r)->unfolded(), 1);
                     }});
    steps.push_back({"73-pet-frame", [](RoadFixture& r) { r.tap("btn2", 1); }});
    steps.push_back({"74-pet-frame-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 1);
                         ASSERT_TRUE(petList(r)) << "not back on the pet list";
                         EXPECT_EQ(petList(r)->unfolded(), 1);
                     }});
    steps.push_back({"75-pet-sale", [](RoadFixture& r) { r.tap("btnSale", 1); }});
    steps.push_back({"76-pet-sale-back", [](RoadFixture& r) {
                         auto c = r.city();
                         auto sale = c ? std::dynamic_pointer_cast<SellHeroView>(c->getContentLayer()->getChildByName(SellHeroView::VIEW)) : nullptr;
                         ASSERT_TRUE(sale);
                         r.tapNode(std::static_pointer_cast<platform::Node>(sale->getReturnButton()), 1);
                         ASSERT_TRUE(petList(r)) << "not back on the pet list";
                     }, false});
    steps.push_back({"77-soul-stones", [](RoadFixture& r) {
                         ASSERT_TRUE(petList(r));
                         auto tab = petList(r)->getGroup()->getButtonByIndex(2);
                         r.tapNode(tab->getBtnSprite(), 1, tab);  // the tab hears the touch itself
                         EXPECT_EQ(petList(r)->shownTab(), 2);
                     }});
    steps.push_back({"78-city-home", [](RoadFixture& r) { toCity(r); }, false});
    walk(steps);
}

// The advance and level-up tabs from the pet list: the first pet's advance tab opened from
// its unfolded cell, its copies slot tapped (the chooser, left by its return button, when
// the pet has copies; otherwise the message), the level-up tab by the frame's tab button,
// one level bought when the role's level allows it, and the pet list again by the frame's
// return button.
std::shared_ptr<FuncsView> frame(RoadFixture& r) {
    auto c = r.city();
    return c ? std::dynamic_pointer_cast<FuncsView>(c->getContentLayer()->getChildByName(FuncsView::VIEW)) : nullptr;
}

TEST_F(Road, TheLevelUpAndAdvanceTabs) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"80-city-home", [](RoadFixture& r) { toCity(r); }, false});
    steps.push_back({"81-pet-list", [](RoadFixture& r) {
                         tapDevelopEntry(r, 200);
                         unfoldFirstPet(r);
                     }, false});
    steps.push_back({"82-advance-tab", [](RoadFixture& r) {
                         r.tap("btn2", 1.2);
                         ASSERT_TRUE(frame(r)) << "the development frame did not open";
                         EXPECT_EQ(frame(r)->getCurPageIdx(), 2);
                     }});
    steps.push_back({"83-advance-copies", [](RoadFixture& r) {
                         auto slot = r.player.find("IconBgBtn_2");
                         if (!slot || !r.player.reaches(*slot)) {
                             // No copies asked: the advance press answers what is still missing.
                             r.tap("Button_20", 0.3);
                             if (frame(r)->getData()->getLevel() < 10) EXPECT_TRUE(r.shows(texts::get(101107)));
                             return;
                         }
                         r.tap("IconBgBtn_2", 1);
                         auto c = r.city();
                         if (auto chooser = c ? std::dynamic_pointer_cast<ChosGradePet>(
                                                    c->getContentLayer()->getChildByName(ChosGradePet::VIEW))
                                              : nullptr) {
                             r.tapNode(std::static_pointer_cast<platform::Node>(chooser->getReturnButton()), 1.2);
                             ASSERT_TRUE(frame(r)) << "not back on the development frame";
                             EXPECT_EQ(frame(r)->getCurPageIdx(), 2);
                         }
                     }});
    // The level-up tab by the frame's tab button (the cell's level-up button does not react
    // while the pet stands at the role level).
    steps.push_back({"84-levelup-tab", [](RoadFixture& r) {
                         auto tab = frame(r)->getGroup()->getButtonByIndex(1);
                         r.tapNode(tab->getBtnSprite(), 1.8, tab);  // the message before has floated away
                         EXPECT_EQ(frame(r)->getCurPageIdx(), 1);
                     }});
    steps.push_back({"85-levelup-bought", [](RoadFixture& r) {
                         const int64_t level = frame(r)->getData()->getLevel();
                         auto button = r.player.find("btnUpgrade");
                         if (!button || !r.player.reaches(*button)) {
                             EXPECT_GE(level, g_selfModel->getLevel()) << "the level-up button is hidden below the role level";
                             return;
                         }
                         r.tap("btnUpgrade", 1.5);
                         EXPECT_EQ(frame(r)->getData()->getLevel(), level + 1);
                     }, false});
    steps.push_back({"86-frame-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 1);
                         ASSERT_TRUE(petList(r)) << "not back on the pet list";
                     }});
    steps.push_back({"87-city-home", [](RoadFixture& r) { toCity(r); }, false});
    walk(steps);
}

// The equipment list from the develop menu of the city's home: the first piece unfolded,
// its enhance tab opened in the development host and left by the host's return button (the
// list comes back with the piece unfolded), the piece's information tip opened from its
// icon and closed by its own button, the fragment tab, and the city again.
std::shared_ptr<EquipView> equipList(RoadFixture& r) {
    auto c = r.city();
    return c ? std::dynamic_pointer_cast<EquipView>(c->getContentLayer()->getChildByName(EquipView::VIEW)) : nullptr;
}

TEST_F(Road, TheEquipmentListTheEnhanceTabAndTheTip) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"80-city-home", [](RoadFixture& r) { toCity(r); }, false});
    steps.push_back({"81-equip-list", [](RoadFixture& r) {
                         tapDevelopEntry(r, 300);
                         ASSERT_TRUE(equipList(r)) << "the equipment list did not open";
                         ASSERT_GT(equipList(r)->pieceCount(), 0) << "the new player owns no equipment";
                     }});
    steps.push_back({"82-equip-unfolded", [](RoadFixture& r) {
                         ASSERT_TRUE(equipList(r));
                         auto* first = dynamic_cast<EquipCell*>(equipList(r)->cellAt(1).get());
                         ASSERT_TRUE(first);
                         r.tapNode(first->part("lblAttr"), 0.8, std::static_pointer_cast<platform::Node>(equipList(r)->listView()));
                         EXPECT_EQ(equipList(r)->unfolded(), 1);
                     }});
    steps.push_back({"83-equip-enhance", [](RoadFixture& r) { r.tap("btn1", 1); }});
    steps.push_back({"84-equip-enhance-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 1);
                         ASSERT_TRUE(equipList(r)) << "not back on the equipment list";
                         EXPECT_EQ(equipList(r)->unfolded(), 1);
                     }, false});
    // The tip is a dialog: its picture is taken while it is open, and its own button closes it.
    steps.push_back({"85-equip-tip", [](RoadFixture& r) {
                         ASSERT_TRUE(equipList(r));
                         auto* first = dynamic_cast<EquipCell*>(equipList(r)->cellAt(1).get());
                         ASSERT_TRUE(first);
                         r.tapNode(first->part("Button_iconBg_0"), 0.8);
                         ASSERT_TRUE(r.tips() && r.tips()->getChildByName(EquipInfo::NAME)) << "the tip did not open";
                         EXPECT_TRUE(r.shots->matches(r.picture("85-equip-tip")));
                         r.tap("btnClose", 0.8, r.tips());
                         EXPECT_FALSE(r.tips()->getChildByName(EquipInfo::NAME));
                         ASSERT_TRUE(equipList(r));
                     }, false});
    steps.push_back({"87-equip-fragments", [](RoadFixture& r) {
                         ASSERT_TRUE(equipList(r));
                         auto tab = equipList(r)->getGroup()->getButtonByIndex(2);
                         r.tapNode(tab->getBtnSprite(), 1, tab);
                         EXPECT_EQ(equipList(r)->shownTab(), 2);
                     }});
    steps.push_back({"88-city-home", [](RoadFixture& r) { toCity(r); }, false});
    walk(steps);
}


// A player who has played on: the road's role raised in the world's store, as if the
// fights of many days had raised it, and every tutorial step behind it, as such a player
// has taken them all. The program is stopped first and started again after, logging in as
// a returning player does, so that it reads the role anew.
// The program started again: the remembered account logs in on the server it chose and
// reaches the city.
void logInAgain(RoadFixture& r) {
    r.startProgram();
    r.until([&] { return r.running() == "LoginScene"; }, "the login scene", 30);
    r.wait(1);
    r.tap("cp_btn_old_start", 1.5);
    r.tap("cs_btn", 0.5);
    r.until([&] { return r.running() == "CityScene"; }, "the city", 10);
    r.wait(2);
    // What the city offers a returning player (the rewards of the time away) is closed by
    // its own control.
    r.dumpNow();
    r.closeDialogs();
}

void raiseTheRole(RoadFixture& r, int64_t level, std::function<void(Json& role)> alsoChange = {}) {
    r.stopProgram();
    auto opened = devserver::WorldStore::open(r.worldFolder.path() + "world.sqlite");
    ASSERT_TRUE(opened.store) << opened.error;
    Json steps = Json::array();
    {
        std::ifstream in(platform::test::sourceFolder() + "res/config/guide.json");
        for (const Json& row : Json::parse(in, nullptr, false))
            if (row.is_object() && row.contains("ID")) steps.push_back(row["ID"]);
    }
    ASSERT_FALSE(steps.empty()) << "no tutorial steps read";
    ASSERT_TRUE(opened.store->transact([level, &steps, &alsoChange](devserver::WorldStore::Session& s) {
        auto account = s.accountByName(RoadFixture::kAccount);
        if (!account) return false;
        account->guide = steps;
        if (!s.saveAccountTrack(*account)) return false;
        const auto roles = s.rolesOf(account->id);
        if (roles.empty()) return false;
        auto before = s.loadRole(account->id, roles[0].gameID);
        if (!before) return false;
        Json after = *before;
        after["roleDB"]["level"] = level;
        if (alsoChange) alsoChange(after);
        return s.saveRole(account->id, roles[0].gameID, *before, after);
    })) << "the role was not raised";
    opened.store.reset();
    logInAgain(r);
    EXPECT_EQ(g_selfModel->getLevel(), level);
}

// Where a raised role's pet list leads further: the first pet's culture tab from its
// unfolded cell, the potential tab by the frame's tab button, the pet list again by the
// frame's return button, and the city.
TEST_F(Road, TheCultureAndPotentialTabsOfARaisedRole) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"90-raised-role", [](RoadFixture& r) { raiseTheRole(r, 45); }, false, RoadFixture::kBattleTab});
    steps.push_back({"91-pet-list", [](RoadFixture& r) {
                         toCity(r);
                         tapDevelopEntry(r, 200);
                         unfoldFirstPet(r);
                     }, false});
    steps.push_back({"92-culture-tab", [](RoadFixture& r) {
                         r.tap("btn3", 1.2);
                         ASSERT_TRUE(frame(r)) << "the development frame did not open";
                         EXPECT_EQ(frame(r)->getCurPageIdx(), 3);
                     }});
    steps.push_back({"93-potential-tab", [](RoadFixture& r) {
                         auto tab = frame(r)->getGroup()->getButtonByIndex(4);
                         r.tapNode(tab->getBtnSprite(), 1.2, tab);
                         EXPECT_EQ(frame(r)->getCurPageIdx(), 4);
                     }});
    steps.push_back({"94-frame-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 1);
                         ASSERT_TRUE(petList(r)) << "not back on the pet list";
                     }, false});
    steps.push_back({"95-city-home", [](RoadFixture& r) { toCity(r); }, false});
    walk(steps);
}

template <class View>
std::shared_ptr<View> content(RoadFixture& r) {
    auto c = r.city();
    return c ? std::dynamic_pointer_cast<View>(c->getContentLayer()->getChildByName(View::VIEW)) : nullptr;
}

// Picks the first row of a transform picker by its own button.
template <class Picker>
void pickFirstRow(RoadFixture& r) {
    auto picker = content<Picker>(r);
    ASSERT_TRUE(picker) << "the picker did not open";
    auto row = picker->listView()->rowAt(0);
    ASSERT_TRUE(row && !row->getChildren().empty()) << "the picker lists nothing";
    auto* cell = dynamic_cast<SeleSpriteCell*>(row->getChildren().front().get());
    ASSERT_TRUE(cell);
    r.tapNode(cell->part("btnOK"), 1.2, std::static_pointer_cast<platform::Node>(picker->listView()));
}

// A role past the transform's level finds it in the city's more menu: the source and the
// target by their pickers, what the new pet would be like in the preview, and the city.
TEST_F(Road, TheTransformFromTheMoreMenu) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"t0-raised-role", [](RoadFixture& r) { raiseTheRole(r, 48); }, false, RoadFixture::kBattleTab});
    steps.push_back({"t1-transform", [](RoadFixture& r) {
                         toCity(r);
                         auto view = home(r);
                         ASSERT_TRUE(view) << "not on the city's home";
                         if (!view->isOpen(MainView::Menu::More)) r.tapNode(view->toggle(MainView::Menu::More), 0.8);
                         r.tapNode(home(r)->btn(TransformView::kSystem), 1.2);
                         auto transform = content<TransformView>(r);
                         ASSERT_TRUE(transform) << "the transform did not open";
                         EXPECT_EQ(transform->state(), TransformView::State::Empty);
                     }});
    steps.push_back({"t2-source-picker", [](RoadFixture& r) {
                         r.tap("btnAdd1", 1.2);
                         EXPECT_TRUE(content<TransformSelectSource>(r)) << "the source picker did not open";
                     }});
    steps.push_back({"t3-source-chosen", [](RoadFixture& r) {
                         pickFirstRow<TransformSelectSource>(r);
                         auto transform = content<TransformView>(r);
                         ASSERT_TRUE(transform) << "not back on the transform";
                         EXPECT_EQ(transform->state(), TransformView::State::SourceChosen);
                     }, false});
    steps.push_back({"t4-target-picker", [](RoadFixture& r) {
                         r.tap("btnAdd2", 1.2);
                         EXPECT_TRUE(content<TransformSelectTarget>(r)) << "the target picker did not open";
                     }});
    steps.push_back({"t5-other-camp", [](RoadFixture& r) {
                         auto picker = content<TransformSelectTarget>(r);
                         ASSERT_TRUE(picker);
                         // The source's own camp holds no other kind of its quality: the
                         // next camp's tab, open at this level, offers some.
                         const int other = picker->camp() % 3 + 1;
                         r.tap("tabCamp" + std::to_string(other), 1);
                         EXPECT_EQ(content<TransformSelectTarget>(r)->camp(), other);
                     }});
    steps.push_back({"t6-both-chosen", [](RoadFixture& r) {
                         pickFirstRow<TransformSelectTarget>(r);
                         auto transform = content<TransformView>(r);
                         ASSERT_TRUE(transform) << "not back on the transform";
                         EXPECT_EQ(transform->state(), TransformView::State::BothChosen);
                     }});
    dialogSteps(steps, "t7-preview", [](RoadFixture& r) { r.tap("btnPreview", 1.5); });
    steps.push_back({"t8-city-home", [](RoadFixture& r) { toCity(r); }, false});
    walk(steps);
}

// Where a raised role's equipment list leads further: a quality-2 piece unfolded, its
// refine tab from the cell's button, the star tab by the host's tab button, the list again
// by the host's return button, the equipment sale from the list's sell button and back by
// its return button, and the city.
TEST_F(Road, TheRefineAndStarTabsAndTheEquipmentSaleOfARaisedRole) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"a0-raised-role", [](RoadFixture& r) { raiseTheRole(r, 45); }, false, RoadFixture::kBattleTab});
    steps.push_back({"a1-equip-list", [](RoadFixture& r) {
                         toCity(r);
                         tapDevelopEntry(r, 300);
                         ASSERT_TRUE(equipList(r)) << "the equipment list did not open";
                         // The first piece that rises in stars (quality 2 or better), the list
                         // scrolled to bring it up, as the player would.
                         for (int position = 1; position <= equipList(r)->pieceCount(); ++position) {
                             equipList(r)->listView()->jumpToRow(position - 1, 0);
                             r.wait(0.2);
                             auto* cell = dynamic_cast<EquipCell*>(equipList(r)->cellAt(position).get());
                             if (!cell || !cell->getData() || !cell->getData()->getBase()) continue;
                             if (cell->getData()->getBase()->value("quality", 6) > 2) continue;
                             r.tapNode(cell->part("lblAttr"), 0.8,
                                       std::static_pointer_cast<platform::Node>(equipList(r)->listView()));
                             break;
                         }
                         ASSERT_TRUE(equipList(r)->unfolded()) << "no piece of quality 2 is shown";
                     }, false});
    steps.push_back({"a2-refine-tab", [](RoadFixture& r) {
                         r.tap("btn2", 1.2);
                         auto c = r.city();
                         auto host = c ? std::dynamic_pointer_cast<EquipFuncsView>(
                                             c->getContentLayer()->getChildByName(EquipFuncsView::VIEW))
                                       : nullptr;
                         ASSERT_TRUE(host) << "the development host did not open";
                         EXPECT_EQ(host->currentTab(), 2);
                     }});
    steps.push_back({"a3-star-tab", [](RoadFixture& r) {
                         auto c = r.city();
                         auto host = c ? std::dynamic_pointer_cast<EquipFuncsView>(
                                             c->getContentLayer()->getChildByName(EquipFuncsView::VIEW))
                                       : nullptr;
                         ASSERT_TRUE(host);
                         auto tab = host->getGroup()->getButtonByIndex(3);
                         r.tapNode(tab->getBtnSprite(), 1.2, tab);
                         EXPECT_EQ(host->currentTab(), 3);
                     }});
    steps.push_back({"a4-host-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 1);
                         ASSERT_TRUE(equipList(r)) << "not back on the equipment list";
                     }, false});
    steps.push_back({"a5-equip-sale", [](RoadFixture& r) {
                         r.tap("btnSale", 1.2);
                         auto c = r.city();
                         ASSERT_TRUE(c && c->getContentLayer()->getChildByName(SellEquipView::VIEW)) << "the sale did not open";
                     }});
    steps.push_back({"a6-equip-sale-back", [](RoadFixture& r) {
                         auto c = r.city();
                         auto sale = c ? std::dynamic_pointer_cast<SellEquipView>(
                                             c->getContentLayer()->getChildByName(SellEquipView::VIEW))
                                       : nullptr;
                         ASSERT_TRUE(sale);
                         r.tapNode(std::static_pointer_cast<platform::Node>(sale->getReturnButton()), 1);
                         ASSERT_TRUE(equipList(r)) << "not back on the equipment list";
                     }, false});
    steps.push_back({"a7-city-home", [](RoadFixture& r) { toCity(r); }, false});
    walk(steps);
}

std::shared_ptr<holy::HolyView> relicList(RoadFixture& r) {
    auto c = r.city();
    return c ? std::dynamic_pointer_cast<holy::HolyView>(c->getContentLayer()->getChildByName(holy::HolyView::VIEW)) : nullptr;
}

std::shared_ptr<holy::FuncsView> relicHost(RoadFixture& r) {
    auto c = r.city();
    return c ? std::dynamic_pointer_cast<holy::FuncsView>(c->getContentLayer()->getChildByName(holy::FuncsView::VIEW)) : nullptr;
}

// A raised role's relics: the list from the develop menu, a relic unfolded, its enhance
// and refine tabs, the list again by the host's return button with the relic still
// unfolded, and the city.
TEST_F(Road, TheRelicListAndItsEnhanceAndRefineTabs) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"a0-raised-role", [](RoadFixture& r) { raiseTheRole(r, 45); }, false, RoadFixture::kBattleTab});
    steps.push_back({"a1-relic-list", [](RoadFixture& r) {
                         toCity(r);
                         tapDevelopEntry(r, 400);
                         ASSERT_TRUE(relicList(r)) << "the relic list did not open";
                         ASSERT_GT(relicList(r)->holyCount(), 0) << "the player owns no relic";
                     }});
    steps.push_back({"a2-relic-unfolded", [](RoadFixture& r) {
                         auto* first = dynamic_cast<holy::HolyCell*>(relicList(r)->cellAt(1).get());
                         ASSERT_TRUE(first);
                         r.tapNode(first->part("lblLv"), 0.8, std::static_pointer_cast<platform::Node>(relicList(r)->listView()));
                         EXPECT_EQ(relicList(r)->unfolded(), 1);
                     }});
    steps.push_back({"a3-relic-enhance", [](RoadFixture& r) {
                         r.tap("btn1", 1);
                         ASSERT_TRUE(relicHost(r)) << "the relic host did not open";
                         EXPECT_EQ(relicHost(r)->currentTab(), 1);
                     }});
    steps.push_back({"a4-relic-refine", [](RoadFixture& r) {
                         auto tab = relicHost(r)->getGroup()->getButtonByIndex(2);
                         r.tapNode(tab->getBtnSprite(), 1.2, tab);
                         EXPECT_EQ(relicHost(r)->currentTab(), 2);
                     }});
    steps.push_back({"a5-relic-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 1);
                         ASSERT_TRUE(relicList(r)) << "not back on the relic list";
                         EXPECT_EQ(relicList(r)->unfolded(), 1);
                     }, false});
    // The tip is a dialog: its picture is taken while it is open, and its own button closes it.
    steps.push_back({"a6-relic-tip", [](RoadFixture& r) {
                         auto* first = dynamic_cast<holy::HolyCell*>(relicList(r)->cellAt(1).get());
                         ASSERT_TRUE(first);
                         r.tapNode(first->part("Button_iconBg_0"), 0.8);
                         ASSERT_TRUE(r.tips() && r.tips()->getChildByName(HolyInfo::NAME)) << "the tip did not open";
                         EXPECT_TRUE(r.shots->matches(r.picture("a6-relic-tip")));
                         r.tap("btnClose", 0.8, r.tips());
                         EXPECT_FALSE(r.tips()->getChildByName(HolyInfo::NAME));
                         ASSERT_TRUE(relicList(r));
                     }, false});
    steps.push_back({"a7-city-home", [](RoadFixture& r) { toCity(r); }, false});
    walk(steps);
}

}  // namespace

namespace {

// The battle tab's fight button: the dialog of the next campaign barrier, its fight in the
// battle scene, and the battle tab again once the fight is over.
TEST_F(Road, TheBattleTabsFightButtonTheBarrierDialogAndItsFight) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"100-barrier-dialog-and-fight", [](RoadFixture& r) {
                         const int64_t next = g_levelManager->getLastSceneID();
                         r.tap("Bt_Fight", 0.6);
                         ASSERT_TRUE(g_sceneManager->getTipsLayer()->getChildByName("LevelTip"))
                             << "the barrier dialog did not open";
                         r.tap("Button_18", 0.5);
                         r.until([&] { return r.running() == "BattleScene"; }, "the battle scene", 10);
                         EXPECT_EQ(g_battleManager->getBattleType(), G_BATTLE_TYPE_TAB::BattleLevel);
                         EXPECT_EQ(g_levelManager->getBarrierIDBeforeFight(), next);
                     }, false});
    steps.push_back({"101-back-on-the-battle-tab", [](RoadFixture& r) {
                         // The fight runs to its end; the result view's continue leaves for the city.
                         for (int i = 0; i < 180 && r.running() != "CityScene"; ++i) {
                             r.wait(1);
                             // The result view takes a tap anywhere once its "go" mark shows.
                             if (auto go = r.player.find("imgGo"); go && go->isVisible()) r.tapNode(go, 0.5, go->getParent()->shared_from_this());
                         }
                         r.until([&] { return r.running() == "CityScene"; }, "the city after the fight", 30);
                         r.wait(1.5);
                         auto city = std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene());
                         ASSERT_TRUE(city);
                         EXPECT_EQ(city->curContent(), CityScene::BATTLE_VIEW);
                         r.closeDialogs();
                     }, true, RoadFixture::kBattleTab});
    walk(steps);
}

// A raised role whose first team pet has grown into a kind that awakens and reached the
// level for it: its awakening tab from the pet list's unfolded cell, an awake item's
// information from a slot, and back to the pet list and the city.
TEST_F(Road, TheAwakeningTabOfARaisedPet) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"96-raised-for-awakening", [](RoadFixture& r) {
                         raiseTheRole(r, 45, [](Json& role) {
                             Json& pet = role["petDB"]["101"];
                             pet["id"] = 10010;
                             pet["level"] = 45;
                             role["awakeItemDB"] = {{"80001", 5}, {"80003", 2}, {"80005", 6}, {"80006", 3}};
                         });
                     }, false, RoadFixture::kBattleTab});
    steps.push_back({"97-pet-list", [](RoadFixture& r) {
                         toCity(r);
                         tapDevelopEntry(r, 200);
                         unfoldFirstPet(r);
                     }, false});
    steps.push_back({"98-awake-tab", [](RoadFixture& r) {
                         r.tap("btn5", 1.5);
                         ASSERT_TRUE(frame(r)) << "the development frame did not open";
                         EXPECT_EQ(frame(r)->getCurPageIdx(), 5);
                     }});
    steps.push_back({"99-awake-item-worn", [](RoadFixture& r) {
                         auto tab = std::dynamic_pointer_cast<GeniusAwakeView>(frame(r)->getCurLayer());
                         ASSERT_TRUE(tab);
                         ASSERT_EQ(tab->slots().size(), 4u);
                         // The owned item's slot opens its information with the wear button.
                         r.tapNode(tab->slots()[0]->icon()->self()->findByName("bg"), 1);
                         r.tap("btnEquip", 1);
                         r.until([&] { return tab->slots().size() == 4 && tab->slots()[0]->state() == c_AwakeItem::Default; },
                                 "the item worn", 10);
                         r.wait(2.5);  // the bonus line rises and fades
                     }});
    steps.push_back({"99b-frame-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 1);
                         ASSERT_TRUE(petList(r)) << "not back on the pet list";
                     }, false});
    steps.push_back({"99c-city-home", [](RoadFixture& r) { toCity(r); }, false});
    walk(steps);
}

// The adventure hub from the footer's adventure button, for a role raised past the secret
// realm's level: the hub's list carried to its secret-realm cell, the realm's map of the
// world's starting record, the realm's return button back to the hub, and the city.
std::shared_ptr<RiskView> hub(RoadFixture& r) {
    auto c = r.city();
    return c ? std::dynamic_pointer_cast<RiskView>(c->getContentLayer()->getChildByName(RiskView::VIEW)) : nullptr;
}
std::shared_ptr<MiJingMainView> realm(RoadFixture& r) {
    auto c = r.city();
    return c ? std::dynamic_pointer_cast<MiJingMainView>(c->getContentLayer()->getChildByName(MiJingMainView::VIEW))
             : nullptr;
}

TEST_F(Road, TheAdventureHubAndTheSecretRealm) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"a0-raised-role", [](RoadFixture& r) { raiseTheRole(r, 40); }, false, RoadFixture::kBattleTab});
    steps.push_back({"a1-adventure-hub", [](RoadFixture& r) {
                         toCity(r);
                         r.tap("btn_4", 3);
                         ASSERT_TRUE(hub(r)) << "the adventure button did not open the hub";
                     }});
    steps.push_back({"a2-secret-realm", [](RoadFixture& r) {
                         auto view = hub(r);
                         ASSERT_TRUE(view);
                         view->listView()->jumpToBottom();
                         r.wait(0.5);
                         std::shared_ptr<RiskCell> cell;
                         for (const auto& c : view->cells())
                             if (c->sysID() == 5300) cell = c;
                         ASSERT_TRUE(cell) << "no secret-realm cell";
                         r.tapNode(cell->part("imgPic"), 2);
                         ASSERT_TRUE(realm(r)) << "the realm did not open";
                         r.until([&] { return realm(r) && realm(r)->isBuilt(); }, "the realm's map", 10);
                         r.wait(1);
                     }});
    steps.push_back({"a3-realm-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 2);
                         EXPECT_TRUE(hub(r)) << "the return button did not come back to the hub";
                     }, false});
    steps.push_back({"a4-city-home", [](RoadFixture& r) { toCity(r); }, false});
    walk(steps);
}

}  // namespace

namespace {

// The battle pet screen of a raised role: the develop menu's battle pet entry, the first
// row opened and its star tab in the growth host, back by the host's return button, the
// fragments and album tabs, and the city; then the team screen's battle pet page.
std::shared_ptr<BattlePetView> battlePetList(RoadFixture& r) {
    auto c = r.city();
    return c ? std::dynamic_pointer_cast<BattlePetView>(c->getContentLayer()->getChildByName(BattlePetView::VIEW)) : nullptr;
}

std::shared_ptr<BattlePetFuncs> battlePetHost(RoadFixture& r) {
    auto c = r.city();
    return c ? std::dynamic_pointer_cast<BattlePetFuncs>(c->getContentLayer()->getChildByName(BattlePetFuncs::VIEW)) : nullptr;
}

void battlePetTab(RoadFixture& r, int tab) {
    ASSERT_TRUE(battlePetList(r));
    auto button = battlePetList(r)->getGroup()->getButtonByIndex(tab);
    r.tapNode(button->getBtnSprite(), 1, button);
    EXPECT_EQ(battlePetList(r)->shownTab(), tab);
}

TEST_F(Road, TheBattlePetScreenItsGrowthHostAndTheTeamsBattlePetPage) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"100-raised-role", [](RoadFixture& r) { raiseTheRole(r, 45); }, false, RoadFixture::kBattleTab});
    steps.push_back({"101-battle-pet-list", [](RoadFixture& r) {
                         toCity(r);
                         tapDevelopEntry(r, 5200);
                         ASSERT_TRUE(battlePetList(r)) << "the battle pet screen did not open";
                         EXPECT_EQ(battlePetList(r)->shownTab(), 1);
                     }});
    steps.push_back({"102-battle-pet-row-open", [](RoadFixture& r) {
                         auto* first = dynamic_cast<BattlePetCell*>(battlePetList(r)->cellAt(1).get());
                         ASSERT_TRUE(first);
                         r.tapNode(first->part("lbl4"), 0.8, battlePetList(r)->listView());
                         EXPECT_EQ(battlePetList(r)->unfolded(), 1);
                     }});
    steps.push_back({"103-battle-pet-star-tab", [](RoadFixture& r) {
                         r.tap("btn2", 1);
                         ASSERT_TRUE(battlePetHost(r)) << "the growth host did not open";
                         EXPECT_EQ(battlePetHost(r)->currentTab(), 2);
                     }});
    steps.push_back({"104-battle-pet-host-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 1);
                         ASSERT_TRUE(battlePetList(r)) << "not back on the battle pet screen";
                     }, false});
    steps.push_back({"105-battle-pet-fragments", [](RoadFixture& r) { battlePetTab(r, 2); }});
    steps.push_back({"106-battle-pet-album", [](RoadFixture& r) { battlePetTab(r, 3); }});
    steps.push_back({"107-city-home", [](RoadFixture& r) { toCity(r); }, false});
    // The team screen's battle pet page: its card at the end of the icon row, the fighting
    // battle pet's information from its picture, closed by the tip's own button.
    steps.push_back({"108-team-battle-pet-page", [](RoadFixture& r) {
                         r.tap("btn_2", 0.8);
                         auto c = r.city();
                         auto team = c ? std::dynamic_pointer_cast<TeamView>(c->getContentLayer()->getChildByName(TeamView::VIEW)) : nullptr;
                         ASSERT_TRUE(team) << "the team screen did not open";
                         auto row = std::dynamic_pointer_cast<platform::ui::ListView>(team->part("lSprites"));
                         ASSERT_TRUE(row && row->getItems().size() >= size_t(TeamView::kBattlePetIndex));
                         row->jumpToRight();
                         r.tapNode(row->getItems()[TeamView::kBattlePetIndex - 1], 1.5, row);
                         EXPECT_EQ(team->getCurrentIndex(), TeamView::kBattlePetIndex);
                     }});
    steps.push_back({"109-team-battle-pet-info", [](RoadFixture& r) {
                         r.tap("Image_2", 0.8);
                         ASSERT_TRUE(r.tips());
                         bool open = false;
                         for (const auto& child : r.tips()->getChildren()) open = open || std::dynamic_pointer_cast<BattlePetInfo>(child);
                         ASSERT_TRUE(open) << "the information tip did not open";
                         EXPECT_TRUE(r.shots->matches(r.picture("109-team-battle-pet-info")));
                         r.tap("btnClose", 0.8, r.tips());
                         bool still = false;
                         for (const auto& child : r.tips()->getChildren()) still = still || std::dynamic_pointer_cast<BattlePetInfo>(child);
                         EXPECT_FALSE(still) << "the tip's close button left it open";
                     }, false});
    steps.push_back({"110-city-home", [](RoadFixture& r) {
                         auto c = r.city();
                         auto team = c ? c->getContentLayer()->getChildByName(TeamView::VIEW) : nullptr;
                         if (team && team->getChildByTag(BattlePetDeployPage::kPickerTag)) {
                             ADD_FAILURE() << "a chooser stands on the team screen";
                             r.back(0.8);
                         }
                         toCity(r);
                     }, false});
    walk(steps);
}

}  // namespace

#include "app/views/holy/HolySweepInfo.h"
#include "app/views/holy/OneKeyHoly.h"
#include "app/views/holy/OneKeySysTip.h"
#include "app/views/holy/RobHolyCell.h"
#include "app/views/holy/RobHolyListView.h"
#include "app/views/holy/RobHolyView.h"

namespace {

std::shared_ptr<holy::RobHolyListView> opponentList(RoadFixture& r) {
    auto c = r.city();
    return c ? std::dynamic_pointer_cast<holy::RobHolyListView>(
                   c->getContentLayer()->getChildByName(holy::RobHolyListView::VIEW))
             : nullptr;
}

std::shared_ptr<holy::RobHolyView> robScreen(RoadFixture& r) {
    auto c = r.city();
    return c ? std::dynamic_pointer_cast<holy::RobHolyView>(c->getContentLayer()->getChildByName(holy::RobHolyView::VIEW))
             : nullptr;
}

// The robbing screen of a raised role that holds one of the two fragments of its first
// relic: from the adventure hub's relic cell, the missing fragment's opponent list, five
// robberies that win it (closing the list), the compose and the new relic's tip, one-key
// robbing of the relic's fragments again, the screen's back button back to the hub, and
// the city.
TEST_F(Road, TheRelicRobbingScreen) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"i58-raised-role", [](RoadFixture& r) {
                         raiseTheRole(r, 45, [](Json& role) {
                             role["holyFragmentDB"] = Json{{"70011", 1}};
                             role["roleDB"]["mp"] = 100;
                         });
                     }, false, RoadFixture::kBattleTab});
    steps.push_back({"i58-rob-screen", [](RoadFixture& r) {
                         toCity(r);
                         r.tap("btn_4", 3);
                         auto view = hub(r);
                         ASSERT_TRUE(view) << "the adventure button did not open the hub";
                         std::shared_ptr<RiskCell> cell;
                         for (const auto& c : view->cells())
                             if (c->sysID() == holy::RobHolyView::kSystem) cell = c;
                         ASSERT_TRUE(cell) << "no relic robbing cell";
                         r.tapNode(cell->part("imgPic"), 2);
                         auto screen = robScreen(r);
                         ASSERT_TRUE(screen) << "the robbing screen did not open";
                         r.until([&] { return screen->isBuilt(); }, "the robbing screen's pages", 10);
                         r.wait(1);
                         ASSERT_FALSE(screen->robList().empty());
                         EXPECT_EQ(screen->fragmentIcons(screen->currentPage()).size(), 2u);
                     }});
    steps.push_back({"i58-opponent-list", [](RoadFixture& r) {
                         auto icons = robScreen(r)->fragmentIcons(robScreen(r)->currentPage());
                         ASSERT_EQ(icons.size(), 2u);
                         r.tapNode(icons[1], 2);
                         auto list = opponentList(r);
                         ASSERT_TRUE(list) << "the missing fragment did not open the opponent list";
                         r.until([&] { return !list->cells().empty(); }, "the opponents", 10);
                         EXPECT_EQ(list->fragmentID(), 70012);
                         r.wait(0.5);
                     }});
    steps.push_back({"i58-five-robberies", [](RoadFixture& r) {
                         auto list = opponentList(r);
                         ASSERT_TRUE(list && !list->cells().empty());
                         auto first = list->cells().front();
                         r.tapNode(first->part("Button_16"), 1, first);
                         std::shared_ptr<holy::HolySweepInfo> tip;
                         r.until([&] {
                             tip = r.tips() ? std::dynamic_pointer_cast<holy::HolySweepInfo>(
                                                  r.tips()->getChildByName(holy::HolySweepInfo::NAME))
                                            : nullptr;
                             return tip && tip->rowCount() == 5 && !tip->isRevealing();
                         }, "five robberies revealed", 10);
                         r.wait(0.5);
                         EXPECT_TRUE(r.shots->matches(r.picture("i58-five-robberies")));
                         r.tap("btn_close", 1, tip);
                         EXPECT_FALSE(opponentList(r)) << "the fragment won closes the list";
                         ASSERT_TRUE(robScreen(r)) << "not back on the robbing screen";
                         r.until([&] { return robScreen(r)->isBuilt(); }, "the robbing screen's pages", 10);
                         r.wait(1);
                     }, false});
    steps.push_back({"i58-composable", [](RoadFixture& r) {
                         auto screen = robScreen(r);
                         ASSERT_TRUE(screen);
                         EXPECT_TRUE(screen->isComposeAvaliable(screen->currentPage()));
                     }});
    steps.push_back({"i58-composed", [](RoadFixture& r) {
                         r.tap("btnCompose", 3);
                         auto screen = robScreen(r);
                         ASSERT_TRUE(screen);
                         r.until([&] { return !screen->isComposing(); }, "the compose", 10);
                         r.wait(1);
                         ASSERT_TRUE(r.tips() && !r.tips()->getChildren().empty()) << "the new relic's information";
                         EXPECT_TRUE(r.shots->matches(r.picture("i58-composed")));
                         r.tap("btnClose", 0.8, r.tips());
                         EXPECT_TRUE(r.tips()->getChildren().empty()) << "the information's close button left it open";
                     }, false});
    steps.push_back({"i58-one-key", [](RoadFixture& r) {
                         auto screen = robScreen(r);
                         ASSERT_TRUE(screen);
                         ASSERT_FALSE(screen->isComposeAvaliable(screen->currentPage()));
                         r.tap("Button_1", 1);
                         ASSERT_TRUE(r.tips() && r.tips()->getChildByName(holy::OneKeySysTip::NAME)) << "no confirmation";
                         EXPECT_TRUE(r.shots->matches(r.picture("i58-one-key")));
                         r.tap("btn_confirm", 1, r.tips());
                         std::shared_ptr<holy::OneKeyHoly> tip;
                         r.until([&] {
                             tip = r.tips() ? std::dynamic_pointer_cast<holy::OneKeyHoly>(
                                                  r.tips()->getChildByName(holy::OneKeyHoly::NAME))
                                            : nullptr;
                             return tip && tip->rowCount() > 0 && !tip->isRevealing();
                         }, "the one-key rows", 15);
                         r.wait(0.5);
                         EXPECT_TRUE(tip->closingLineShown());
                         EXPECT_TRUE(r.shots->matches(r.picture("i58-one-key-result")));
                         r.tap("btn_continue", 1, tip);
                         EXPECT_FALSE(r.tips()->getChildByName(holy::OneKeyHoly::NAME));
                         EXPECT_TRUE(screen->isComposeAvaliable(screen->currentPage()));
                     }, false});
    steps.push_back({"i58-rob-back", [](RoadFixture& r) {
                         r.tap("btnBack", 2);
                         EXPECT_TRUE(hub(r)) << "the back button did not come back to the hub";
                     }, false});
    steps.push_back({"i58-city-home", [](RoadFixture& r) { toCity(r); }, false});
    walk(steps);
}

}  // namespace

namespace {

// The expedition from the adventure hub's expedition cell, for a role raised past the
// expedition's level: the screen of a fresh run (the first camp's defender to tap, the
// other two grey), the defender's difficulty choice, the chest's reward preview and the
// rank, each closed by its own button, the return button back to the hub, and the city.
std::shared_ptr<ExpeditionView> expedition(RoadFixture& r) {
    auto c = r.city();
    return c ? std::dynamic_pointer_cast<ExpeditionView>(c->getContentLayer()->getChildByName(ExpeditionView::VIEW))
             : nullptr;
}

template <class T>
std::shared_ptr<T> tipOn(RoadFixture& r) {
    if (auto tips = r.tips())
        for (const auto& child : tips->getChildren())
            if (auto tip = std::dynamic_pointer_cast<T>(child)) return tip;
    return nullptr;
}

TEST_F(Road, TheExpedition) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"i67-raised-role", [](RoadFixture& r) { raiseTheRole(r, 40); }, false, RoadFixture::kBattleTab});
    steps.push_back({"i67-adventure-hub", [](RoadFixture& r) {
                         toCity(r);
                         r.tap("btn_4", 3);
                         ASSERT_TRUE(hub(r)) << "the adventure button did not open the hub";
                     }, false});
    steps.push_back({"i67-expedition", [](RoadFixture& r) {
                         auto view = hub(r);
                         ASSERT_TRUE(view);
                         std::shared_ptr<RiskCell> cell;
                         for (const auto& c : view->cells())
                             if (c->sysID() == 1300) cell = c;
                         ASSERT_TRUE(cell) << "no expedition cell";
                         r.tapNode(cell->part("imgPic"), 2);
                         ASSERT_TRUE(expedition(r)) << "the expedition did not open";
                         r.until([&] { return expedition(r) && expedition(r)->isDrawn(); }, "the expedition's camps", 10);
                         r.wait(1);
                         EXPECT_EQ(expedition(r)->placeShows(1), ExpeditionView::Place::Defender);
                         EXPECT_EQ(expedition(r)->placeShows(2), ExpeditionView::Place::Grey);
                         EXPECT_EQ(expedition(r)->placeShows(3), ExpeditionView::Place::Grey);
                     }});
    // The current defender opens the difficulty choice, the chest the group's reward tiers
    // and the rank button the rank (none ranked yet in a fresh world); each is pictured
    // and shut by its close button.
    steps.push_back({"i67-difficulty", [](RoadFixture& r) {
                         ASSERT_TRUE(expedition(r) && expedition(r)->defenderButton());
                         r.tapNode(expedition(r)->defenderButton(), 1);
                         ASSERT_TRUE(tipOn<ExpeditionChooseDifficulty>(r)) << "the difficulty choice did not open";
                         EXPECT_TRUE(r.shots->matches(r.picture("i67-difficulty")));
                         r.tap("btnClose", 0.8, r.tips());
                         EXPECT_FALSE(tipOn<ExpeditionChooseDifficulty>(r)) << "the close button left it open";
                     }, false});
    steps.push_back({"i67-reward-preview", [](RoadFixture& r) {
                         r.tap("btnChest", 1);
                         ASSERT_TRUE(tipOn<ExpeditionRewardPreview>(r)) << "the reward preview did not open";
                         EXPECT_TRUE(r.shots->matches(r.picture("i67-reward-preview")));
                         r.tap("btnClose", 0.8, r.tips());
                         EXPECT_FALSE(tipOn<ExpeditionRewardPreview>(r)) << "the close button left it open";
                     }, false});
    steps.push_back({"i67-rank", [](RoadFixture& r) {
                         r.tap("btnRank", 1);
                         auto rank = tipOn<ExpeditionRank>(r);
                         ASSERT_TRUE(rank) << "the rank did not open";
                         r.until([&] { return rank->hasRank(); }, "the rank's reply", 10);
                         r.wait(0.5);
                         EXPECT_TRUE(r.shots->matches(r.picture("i67-rank")));
                         r.tap("btnClose", 0.8, r.tips());
                         EXPECT_FALSE(tipOn<ExpeditionRank>(r)) << "the close button left it open";
                     }, false});
    steps.push_back({"i67-expedition-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 2);
                         EXPECT_TRUE(hub(r)) << "the return button did not come back to the hub";
                     }, false});
    steps.push_back({"i67-city-home", [](RoadFixture& r) { toCity(r); }, false});
    walk(steps);
}

}  // namespace

namespace {

// The expedition's fight: the first camp's easy difficulty from its dialog, the fight in
// the battle scene to its end, and the expedition screen again with what the fight
// changed (a win leaves the first camp a tombstone and the second to fight).
TEST_F(Road, TheExpeditionsFightAndTheWayBackToItsScreen) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"i67-fight-raised-role", [](RoadFixture& r) { raiseTheRole(r, 40); }, false, RoadFixture::kBattleTab});
    steps.push_back({"i67-fight-expedition", [](RoadFixture& r) {
                         toCity(r);
                         r.tap("btn_4", 3);
                         ASSERT_TRUE(hub(r));
                         std::shared_ptr<RiskCell> cell;
                         for (const auto& c : hub(r)->cells())
                             if (c->sysID() == 1300) cell = c;
                         ASSERT_TRUE(cell);
                         r.tapNode(cell->part("imgPic"), 2);
                         r.until([&] { return expedition(r) && expedition(r)->isDrawn(); }, "the expedition's camps", 10);
                         ASSERT_TRUE(expedition(r)->defenderButton());
                         r.tapNode(expedition(r)->defenderButton(), 1);
                         ASSERT_TRUE(tipOn<ExpeditionChooseDifficulty>(r));
                         r.tap("btnFight1", 0.5, r.tips());
                         r.until([&] { return r.running() == "BattleScene"; }, "the battle scene", 10);
                         EXPECT_EQ(g_battleManager->getBattleType(), G_BATTLE_TYPE_TAB::BattleExpedition);
                     }, false});
    steps.push_back({"i67-fight-back", [](RoadFixture& r) {
                         for (int i = 0; i < 180 && r.running() != "CityScene"; ++i) {
                             r.wait(1);
                             if (auto go = r.player.find("imgGo"); go && go->isVisible())
                                 r.tapNode(go, 0.5, go->getParent()->shared_from_this());
                         }
                         r.until([&] { return r.running() == "CityScene"; }, "the city after the fight", 30);
                         r.until([&] { return expedition(r) && expedition(r)->isDrawn(); }, "the expedition again", 10);
                         r.wait(2);  // the stars fall in
                         auto view = expedition(r);
                         ASSERT_TRUE(view) << "the fight did not come back to the expedition";
                         if (view->placeShows(1) == ExpeditionView::Place::Tombstone) {
                             EXPECT_EQ(view->placeShows(2), ExpeditionView::Place::Defender);
                         } else {
                             EXPECT_EQ(view->placeShows(1), ExpeditionView::Place::Card) << "neither a win nor a loss";
                         }
                         r.closeDialogs();
                     }});
    steps.push_back({"i67-fight-city-home", [](RoadFixture& r) {
                         r.tap("btnReturn", 2);
                         toCity(r);
                     }, false});
    walk(steps);
}

}  // namespace

namespace {

// The battle pet growth tabs of a raised role that holds exp items, stones, star energy
// and fragments: the level tab from the first row's level button, its exp chooser (one row
// ticked and confirmed), the automatic pick, a level-up through the real link and the
// one-key dialog; the star tab from the row's star button, a star-up and its result tip;
// the refine tab by the host's own tab button, a stone tap and the one-key dialog; back by
// the host's return button, and the city.
std::shared_ptr<BattlePetLevelUp> battlePetLevelTab(RoadFixture& r) {
    auto host = battlePetHost(r);
    return host ? std::dynamic_pointer_cast<BattlePetLevelUp>(host->currentLayer()) : nullptr;
}

void openBattlePetRow(RoadFixture& r) {
    toCity(r);
    tapDevelopEntry(r, 5200);
    ASSERT_TRUE(battlePetList(r)) << "the battle pet screen did not open";
    auto* first = dynamic_cast<BattlePetCell*>(battlePetList(r)->cellAt(1).get());
    ASSERT_TRUE(first);
    r.tapNode(first->part("lbl4"), 0.8, battlePetList(r)->listView());
    EXPECT_EQ(battlePetList(r)->unfolded(), 1);
}

TEST_F(Road, TheBattlePetGrowthTabs) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"i60-raised-role", [](RoadFixture& r) {
                         raiseTheRole(r, 45, [](Json& role) {
                             role["roleDB"]["gold"] = 500000;
                             for (const auto& [id, count] : std::vector<std::pair<std::string, int>>{
                                      {"45115", 30}, {"45116", 12}, {"45117", 6}, {"45120", 12}, {"45134", 12}, {"45133", 6}, {"45132", 3}})
                                 role["itemDB"][id] = count;
                             role["battlePetfragmentDB"]["120001"] = 40;
                         });
                     }, false, RoadFixture::kBattleTab});
    steps.push_back({"i60-level-tab", [](RoadFixture& r) {
                         openBattlePetRow(r);
                         r.tap("btn1", 1.2);
                         ASSERT_TRUE(battlePetLevelTab(r)) << "the level tab did not open";
                     }});
    steps.push_back({"i60-level-chooser", [](RoadFixture& r) {
                         r.tap("effectPanel1", 1);
                         auto chooser = content<BattlePetChosExp>(r);
                         ASSERT_TRUE(chooser) << "the exp chooser did not open";
                         auto cell = chooser->cellAt(0);
                         ASSERT_TRUE(cell);
                         r.tapNode(cell->part("cellBg"), 0.6, chooser->listView());
                         EXPECT_TRUE(chooser->isTicked(0));
                     }});
    steps.push_back({"i60-level-chosen", [](RoadFixture& r) {
                         r.tap("btnOK", 1.2);
                         ASSERT_TRUE(battlePetLevelTab(r)) << "the chooser did not lead back to the level tab";
                         EXPECT_GT(battlePetLevelTab(r)->curAddExp(), 0) << "the ticked unit is not in its slot";
                     }});
    steps.push_back({"i60-level-auto", [](RoadFixture& r) {
                         r.tap("btnAuto", 0.8);
                         ASSERT_TRUE(battlePetLevelTab(r));
                         EXPECT_GT(battlePetLevelTab(r)->curAddExp(), 0) << "the automatic pick placed nothing";
                     }});
    steps.push_back({"i60-level-up", [](RoadFixture& r) {
                         const int64_t before = battlePetLevelTab(r)->battlePet()->getLevel();
                         r.tap("btnUpgrade", 0.5);
                         r.until([&] {
                             auto tab = battlePetLevelTab(r);
                             return tab && tab->battlePet()->getLevel() > before && tab->controlsEnabled();
                         }, "a level gained and the level tab's refresh", 10);
                         r.wait(0.5);
                     }});
    dialogSteps(steps, "i60-level-onekey", [](RoadFixture& r) { r.tap("btnOneKey", 0.8); });
    steps.push_back({"i60-level-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 1);
                         ASSERT_TRUE(battlePetList(r)) << "not back on the battle pet screen";
                     }, false});
    steps.push_back({"i60-star-tab", [](RoadFixture& r) {
                         openBattlePetRow(r);
                         r.tap("btn2", 1.5);
                         ASSERT_TRUE(battlePetHost(r) && std::dynamic_pointer_cast<BattlePetStarUp>(battlePetHost(r)->currentLayer()))
                             << "the star tab did not open";
                     }});
    // The result tip has no close control: any touch after its first second closes it.
    steps.push_back({"i60-star-result", [](RoadFixture& r) {
                         r.tap("btnStar", 0.5);
                         r.until([&] { return tipOn<BattlePetStarUpResult>(r) != nullptr; }, "the star-up result", 10);
                         r.wait(3);
                         EXPECT_TRUE(r.shots->matches(r.picture("i60-star-result")));
                         auto tip = tipOn<BattlePetStarUpResult>(r);
                         ASSERT_TRUE(tip);
                         r.tapNode(tip->part("Panel_44"), 1, tip);
                         EXPECT_FALSE(tipOn<BattlePetStarUpResult>(r)) << "a touch did not close the result";
                     }, false});
    steps.push_back({"i60-refine-tab", [](RoadFixture& r) {
                         auto host = battlePetHost(r);
                         ASSERT_TRUE(host);
                         auto button = host->getGroup()->getButtonByIndex(3);
                         r.tapNode(button->getBtnSprite(), 1.2, button);
                         ASSERT_TRUE(std::dynamic_pointer_cast<BattlePetRefineUp>(battlePetHost(r)->currentLayer()))
                             << "the refine tab did not open";
                     }});
    steps.push_back({"i60-refine-tap", [](RoadFixture& r) {
                         auto tab = std::dynamic_pointer_cast<BattlePetRefineUp>(battlePetHost(r)->currentLayer());
                         const int64_t held = g_itemManager->getItem(45134)->getCount();
                         r.tap("btnRefine1", 1);
                         r.wait(1.5);
                         EXPECT_EQ(g_itemManager->getItem(45134)->getCount(), held - 1) << "one stone spent";
                         EXPECT_EQ(tab->pendingExp(), 0);
                     }});
    dialogSteps(steps, "i60-refine-onekey", [](RoadFixture& r) { r.tap("btnOneKey", 0.8); });
    steps.push_back({"i60-refine-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 1);
                         ASSERT_TRUE(battlePetList(r)) << "not back on the battle pet screen";
                     }, false});
    steps.push_back({"i60-city-home", [](RoadFixture& r) { toCity(r); }, false});
    walk(steps);
}

}  // namespace

namespace {

// The arena from the adventure hub's first cell, for a role raised past the arena's
// level: the world's ladder with the newcomer's own row last (the list shows its last
// page), then the frame's return button back to the hub, and the city.
std::shared_ptr<ArenaView> arena(RoadFixture& r) {
    auto c = r.city();
    return c ? std::dynamic_pointer_cast<ArenaView>(c->getContentLayer()->getChildByName(ArenaView::VIEW)) : nullptr;
}

TEST_F(Road, TheArenaFromTheAdventureHub) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"i68-raised-role", [](RoadFixture& r) { raiseTheRole(r, 40); }, false, RoadFixture::kBattleTab});
    steps.push_back({"i68-adventure-hub", [](RoadFixture& r) {
                         toCity(r);
                         r.tap("btn_4", 3);
                         ASSERT_TRUE(hub(r)) << "the adventure button did not open the hub";
                     }, false});
    steps.push_back({"i68-arena", [](RoadFixture& r) {
                         auto view = hub(r);
                         ASSERT_TRUE(view);
                         std::shared_ptr<RiskCell> cell;
                         for (const auto& c : view->cells())
                             if (c->sysID() == 1200) cell = c;
                         ASSERT_TRUE(cell) << "no arena cell";
                         r.tapNode(cell->part("imgPic"), 2);
                         ASSERT_TRUE(arena(r)) << "the arena did not open";
                         r.until([&] { return arena(r) && arena(r)->isBuilt(); }, "the arena's list", 10);
                         r.wait(1);
                         ASSERT_FALSE(arena(r)->cells().empty());
                         EXPECT_EQ(arena(r)->cells().back()->player().type, ArenaPlayer::ArenaSelf)
                             << "the newcomer stands below the ladder";
                     }});
    // The head of the row just above the player's: that robot's team, closed by its button.
    steps.push_back({"i68-opponent-team", [](RoadFixture& r) {
                         std::shared_ptr<ArenaPlayerCell> above;
                         for (const auto& cell : arena(r)->cells())
                             if (cell->player().rank == 2000) above = cell;
                         ASSERT_TRUE(above) << "no row at place 2000";
                         r.tapNode(above->icon()->part("headFrame"), 1.5, arena(r)->listView());
                         std::shared_ptr<OpponentInfo> team;
                         r.until([&] {
                             if (r.tips())
                                 for (const auto& child : r.tips()->getChildren())
                                     if (auto info = std::dynamic_pointer_cast<OpponentInfo>(child)) team = info;
                             return team != nullptr;
                         }, "the opponent's team", 10);
                         r.wait(1);
                         ASSERT_TRUE(team);
                         EXPECT_EQ(team->petPages(), 3);
                         EXPECT_FALSE(team->hasBattlePetSlot()) << "place 2000 stands below the battle pets' level";
                         EXPECT_TRUE(r.shots->matches(r.picture("i68-opponent-team")));
                         r.tap("btnClose", 0.8, r.tips());
                         bool still = false;
                         for (const auto& child : r.tips()->getChildren()) still = still || std::dynamic_pointer_cast<OpponentInfo>(child);
                         EXPECT_FALSE(still) << "the close button left the team open";
                     }, false});
    // The top list from the bottom bar's rank button: the bands' rewards over the first
    // twenty places, closed by its own button.
    steps.push_back({"i68-top-list", [](RoadFixture& r) {
                         r.tap("btnRank", 1);
                         std::shared_ptr<ArenaRank> list;
                         r.until([&] {
                             if (r.tips())
                                 for (const auto& child : r.tips()->getChildren())
                                     if (auto rank = std::dynamic_pointer_cast<ArenaRank>(child)) list = rank;
                             return list && list->isFilled();
                         }, "the top list", 10);
                         r.wait(1);
                         ASSERT_TRUE(list);
                         EXPECT_EQ(list->cells().size(), 20u);
                         EXPECT_TRUE(r.shots->matches(r.picture("i68-top-list")));
                         r.tap("btnClose", 0.8, r.tips());
                         bool still = false;
                         for (const auto& child : r.tips()->getChildren()) still = still || std::dynamic_pointer_cast<ArenaRank>(child);
                         EXPECT_FALSE(still) << "the close button left the top list open";
                     }, false});
    steps.push_back({"i68-arena-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 2);
                         EXPECT_TRUE(hub(r)) << "the return button did not come back to the hub";
                     }, false});
    steps.push_back({"i68-city-home", [](RoadFixture& r) { toCity(r); }, false});
    // Placed at 15 with energy for five fights: the Fight button of the row below asks
    // once or five times; five times reveals the results, and the done button closes them.
    steps.push_back({"i68-ranked-role", [](RoadFixture& r) {
                         raiseTheRole(r, 40, [](Json& role) {
                             role["arenaDB"] = {{"rank", 15}, {"topRank", 15}};
                             role["roleDB"]["mp"] = 20;
                         });
                     }, false, RoadFixture::kBattleTab});
    steps.push_back({"i68-arena-ranked", [](RoadFixture& r) {
                         toCity(r);
                         r.tap("btn_4", 3);
                         ASSERT_TRUE(hub(r));
                         std::shared_ptr<RiskCell> cell;
                         for (const auto& c : hub(r)->cells())
                             if (c->sysID() == 1200) cell = c;
                         ASSERT_TRUE(cell);
                         r.tapNode(cell->part("imgPic"), 2);
                         r.until([&] { return arena(r) && arena(r)->isBuilt(); }, "the arena's list", 10);
                         r.wait(1);
                     }, false});
    steps.push_back({"i68-mass-challenge", [](RoadFixture& r) {
                         std::shared_ptr<ArenaPlayerCell> below;
                         for (const auto& cell : arena(r)->cells())
                             if (cell->player().rank == 16) below = cell;
                         ASSERT_TRUE(below) << "no row at place 16";
                         const int64_t honour = g_selfModel->getHonor();
                         r.tapNode(below->part("btnAction"), 1, arena(r)->listView());
                         r.tap("btn2", 1, r.tips());
                         std::shared_ptr<ArenaMopup> sweep;
                         r.until([&] {
                             if (r.tips())
                                 for (const auto& child : r.tips()->getChildren())
                                     if (auto found = std::dynamic_pointer_cast<ArenaMopup>(child)) sweep = found;
                             return sweep && sweep->buttonsEnabled();
                         }, "the five results", 10);
                         r.wait(0.5);
                         ASSERT_TRUE(sweep);
                         EXPECT_EQ(sweep->cells().size(), 5u);
                         EXPECT_TRUE(r.shots->matches(r.picture("i68-mass-challenge")));
                         r.tap("btnDone", 0.8, r.tips());
                         bool still = false;
                         for (const auto& child : r.tips()->getChildren()) still = still || std::dynamic_pointer_cast<ArenaMopup>(child);
                         EXPECT_FALSE(still) << "the done button left the results open";
                         EXPECT_EQ(g_selfModel->getHonor(), honour + 5 * 20) << "five fights of 20 honour";
                     }, false});
    steps.push_back({"i68-ranked-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 2);
                         EXPECT_TRUE(hub(r));
                         toCity(r);
                     }, false});
    walk(steps);
}

}  // namespace

#include "app/views/level/LevelMainView.h"
#include "app/views/level/LevelView.h"
#include "app/views/level/MissionCell.h"
#include "app/views/level/missionBtn.h"

namespace {

// The level hub as a player finds it: the adventure hub's daily-copy cell opens it on its
// daily tab, its campaign tab button shows the chapter pages, and its return button goes
// back to the adventure hub.
std::shared_ptr<LevelMainView> levelHub(RoadFixture& r) {
    auto c = r.city();
    return c ? std::dynamic_pointer_cast<LevelMainView>(c->getContentLayer()->getChildByName(LevelMainView::VIEW))
             : nullptr;
}

std::shared_ptr<RiskView> adventureHub(RoadFixture& r) {
    auto c = r.city();
    return c ? std::dynamic_pointer_cast<RiskView>(c->getContentLayer()->getChildByName(RiskView::VIEW)) : nullptr;
}

TEST_F(Road, TheLevelHubFromTheAdventureHub) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"i63-a0-raised-role", [](RoadFixture& r) { raiseTheRole(r, 40); }, false, RoadFixture::kBattleTab});
    steps.push_back({"i63-a1-level-hub-daily-tab", [](RoadFixture& r) {
                         toCity(r);
                         r.tap("btn_4", 3);
                         auto view = adventureHub(r);
                         ASSERT_TRUE(view) << "the adventure button did not open the hub";
                         std::shared_ptr<RiskCell> cell;
                         for (const auto& c : view->cells())
                             if (c->sysID() == 603) cell = c;
                         ASSERT_TRUE(cell) << "no daily-copy cell";
                         r.tapNode(cell->part("imgPic"), 2);
                         ASSERT_TRUE(levelHub(r)) << "the daily-copy cell did not open the level hub";
                         EXPECT_EQ(levelHub(r)->currentTab().value_or(""), "daily");
                     }});
    steps.push_back({"i63-a2-level-hub-campaign-tab", [](RoadFixture& r) {
                         auto view = levelHub(r);
                         ASSERT_TRUE(view);
                         std::shared_ptr<missionBtn> campaign;
                         for (const auto& b : view->tabButtons())
                             if (b->tab() == "level") campaign = b;
                         ASSERT_TRUE(campaign);
                         r.tapNode(campaign->part("Frame"), 1.5);
                         EXPECT_EQ(view->currentTab().value_or(""), "level");
                         EXPECT_FALSE(view->cells().empty()) << "the campaign tab shows no chapter";
                     }});
    steps.push_back({"i63-a3-chapter-view", [](RoadFixture& r) {
                         auto view = levelHub(r);
                         ASSERT_TRUE(view && !view->cells().empty());
                         auto first = view->cells().front();
                         ASSERT_TRUE(first->isOpen());
                         r.tapNode(first->part("Frame"), 1.5);
                         auto c = r.city();
                         auto chapter = c ? std::dynamic_pointer_cast<LevelView>(c->getContentLayer()->getChildByName(LevelView::VIEW))
                                          : nullptr;
                         ASSERT_TRUE(chapter) << "the chapter cell did not open the chapter view";
                         r.until([&] { return chapter->isBuilt(); }, "the chapter's map", 10);
                         EXPECT_EQ(chapter->chapterID(), 1);
                         r.wait(0.5);
                     }});
    steps.push_back({"i63-a4-chapter-back-to-hub", [](RoadFixture& r) {
                         r.tap("btnReturn", 1.5);
                         auto view = levelHub(r);
                         ASSERT_TRUE(view) << "the chapter view's return did not come back to the hub";
                         EXPECT_EQ(view->currentTab().value_or(""), "level");
                     }, false});
    steps.push_back({"i63-a9-level-hub-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 3);
                         EXPECT_TRUE(adventureHub(r)) << "the hub's return button did not go to the adventure hub";
                     }, false});
    steps.push_back({"i63-a9-city-home", [](RoadFixture& r) { toCity(r); }, false});
    walk(steps);
}

}  // namespace

#include "app/tips/SweepCell.h"
#include "app/tips/SweepInfoTip.h"
#include "app/views/elite/EliteTip.h"
#include "app/views/level/EliteView.h"
#include "app/views/level/c_LevelIcon.h"

namespace {

// Taps the first barrier of the elite chapter's map, which takes the touch and hands it to
// the icon under it.
void openFirstEliteBarrier(RoadFixture& r) {
    auto c = r.city();
    auto chapter = c ? std::dynamic_pointer_cast<EliteView>(c->getContentLayer()->getChildByName(EliteView::VIEW)) : nullptr;
    ASSERT_TRUE(chapter && !chapter->items().empty() && chapter->items().front().barrier);
    r.tapNode(chapter->items().front().barrier, 1.5, chapter->map());
}

// The elite chapters as a player finds them: the level hub's elite tab lists them, a cell
// opens its chapter's map, and the return buttons go back to the hub's elite tab and on.
TEST_F(Road, TheEliteChapterFromTheLevelHub) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"i64-raised-role", [](RoadFixture& r) { raiseTheRole(r, 40); }, false, RoadFixture::kBattleTab});
    steps.push_back({"i64-level-hub", [](RoadFixture& r) {
                         toCity(r);
                         r.tap("btn_4", 3);
                         auto view = adventureHub(r);
                         ASSERT_TRUE(view) << "the adventure button did not open the hub";
                         std::shared_ptr<RiskCell> cell;
                         for (const auto& c : view->cells())
                             if (c->sysID() == 603) cell = c;
                         ASSERT_TRUE(cell) << "no daily-copy cell";
                         r.tapNode(cell->part("imgPic"), 2);
                         ASSERT_TRUE(levelHub(r)) << "the daily-copy cell did not open the level hub";
                     }, false});
    steps.push_back({"i64-elite-tab", [](RoadFixture& r) {
                         auto view = levelHub(r);
                         ASSERT_TRUE(view);
                         std::shared_ptr<missionBtn> elite;
                         for (const auto& b : view->tabButtons())
                             if (b->tab() == "elite") elite = b;
                         ASSERT_TRUE(elite);
                         r.tapNode(elite->part("Frame"), 2);
                         EXPECT_EQ(view->currentTab().value_or(""), "elite");
                         ASSERT_FALSE(view->cells().empty()) << "the elite tab shows no chapter";
                         EXPECT_STREQ(view->cells().front()->kind(), "EliteCell");
                     }});
    steps.push_back({"i64-elite-view", [](RoadFixture& r) {
                         auto view = levelHub(r);
                         ASSERT_TRUE(view && !view->cells().empty());
                         auto first = view->cells().front();
                         ASSERT_TRUE(first->isOpen());
                         r.tapNode(first->part("Frame"), 1.5);
                         auto c = r.city();
                         auto chapter = c ? std::dynamic_pointer_cast<EliteView>(c->getContentLayer()->getChildByName(EliteView::VIEW))
                                          : nullptr;
                         ASSERT_TRUE(chapter) << "the elite cell did not open the elite chapter view";
                         r.until([&] { return chapter->isBuilt(); }, "the elite chapter's map", 10);
                         EXPECT_EQ(chapter->chapterID(), 1);
                         r.wait(0.5);
                     }});
    steps.push_back({"i64-elite-tip", [](RoadFixture& r) {
                         openFirstEliteBarrier(r);
                         ASSERT_TRUE(tipOn<EliteTip>(r)) << "the barrier did not open the elite dialog";
                         EXPECT_TRUE(r.shots->matches(r.picture("i64-elite-tip")));
                         r.tap("btnClose", 1);
                         EXPECT_FALSE(tipOn<EliteTip>(r)) << "the close button left it open";
                     }, false});
    // A beaten three-star barrier sweeps from its dialog: the results, then their continue.
    steps.push_back({"i64b-elite-sweep", [](RoadFixture& r) {
                         openFirstEliteBarrier(r);
                         ASSERT_TRUE(tipOn<EliteTip>(r)) << "the barrier did not open the elite dialog";
                         r.tap("btnSweep", 1);
                         auto results = tipOn<SweepInfoTip>(r);
                         ASSERT_TRUE(results) << "the sweep button did not open the sweep results";
                         r.until([&] { return results->part("btn_continue")->isVisible(); }, "the sweep's results", 10);
                         r.wait(0.5);
                         EXPECT_FALSE(results->cells().empty());
                         EXPECT_TRUE(r.shots->matches(r.picture("i64b-elite-sweep")));
                         r.tap("btn_continue", 1);
                         EXPECT_FALSE(tipOn<SweepInfoTip>(r)) << "the continue button left the results open";
                     }, false});
    steps.push_back({"i64-elite-back-to-hub", [](RoadFixture& r) {
                         r.tap("btnReturn", 1.5);
                         auto view = levelHub(r);
                         ASSERT_TRUE(view) << "the elite view's return did not come back to the hub";
                         EXPECT_EQ(view->currentTab().value_or(""), "elite");
                     }, false});
    steps.push_back({"i64-level-hub-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 3);
                         EXPECT_TRUE(adventureHub(r)) << "the hub's return button did not go to the adventure hub";
                     }, false});
    steps.push_back({"i64-city-home", [](RoadFixture& r) { toCity(r); }, false});
    walk(steps);
}

}  // namespace

#include "app/tips/TipConfirm.h"
#include "app/views/corsair/CorsairFight.h"
#include "app/views/corsair/CorsairRank.h"
#include "app/views/corsair/CorsairRew.h"
#include "app/views/corsair/CorsairRobber.h"
#include "app/views/corsair/CorsairView.h"

namespace {

// The pirates as a player meets them: a won elite barrier turns up a pirate, the elite
// chapter says so, and its "go" opens the pirate hub with the pirate as the player's own;
// there the pirate opens its fight panel, and the reward and rank buttons their dialogs,
// each closed by its own button; the hub's back button goes back to the elite chapter.
std::shared_ptr<CorsairView> pirateHub(RoadFixture& r) {
    auto c = r.city();
    return c ? std::dynamic_pointer_cast<CorsairView>(c->getContentLayer()->getChildByName(CorsairView::VIEW)) : nullptr;
}

std::shared_ptr<EliteView> eliteChapter(RoadFixture& r) {
    auto c = r.city();
    return c ? std::dynamic_pointer_cast<EliteView>(c->getContentLayer()->getChildByName(EliteView::VIEW)) : nullptr;
}

TEST_F(Road, APirateFoundOnAnEliteBarrierAndThePirateHub) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"i71b-raised-role", [](RoadFixture& r) { raiseTheRole(r, 40); }, false, RoadFixture::kBattleTab});
    steps.push_back({"i71b-elite-fight", [](RoadFixture& r) {
                         toCity(r);
                         r.tap("btn_4", 3);
                         auto view = adventureHub(r);
                         ASSERT_TRUE(view) << "the adventure button did not open the hub";
                         std::shared_ptr<RiskCell> cell;
                         for (const auto& c : view->cells())
                             if (c->sysID() == 603) cell = c;
                         ASSERT_TRUE(cell) << "no daily-copy cell";
                         r.tapNode(cell->part("imgPic"), 2);
                         ASSERT_TRUE(levelHub(r));
                         std::shared_ptr<missionBtn> elite;
                         for (const auto& b : levelHub(r)->tabButtons())
                             if (b->tab() == "elite") elite = b;
                         ASSERT_TRUE(elite);
                         r.tapNode(elite->part("Frame"), 2);
                         ASSERT_FALSE(levelHub(r)->cells().empty());
                         r.tapNode(levelHub(r)->cells().front()->part("Frame"), 1.5);
                         ASSERT_TRUE(eliteChapter(r)) << "the elite cell did not open the chapter";
                         r.until([&] { return eliteChapter(r)->isBuilt(); }, "the elite chapter's map", 10);
                         auto chapter = eliteChapter(r);
                         ASSERT_TRUE(!chapter->items().empty() && chapter->items().front().barrier);
                         r.tapNode(chapter->items().front().barrier, 1.5, chapter->map());
                         ASSERT_TRUE(tipOn<EliteTip>(r)) << "the barrier did not open the elite dialog";
                         r.tap("Button_18", 0.5, r.tips());
                         r.until([&] { return r.running() == "BattleScene"; }, "the battle scene", 10);
                     }, false});
    steps.push_back({"i71b-pirate-notice", [](RoadFixture& r) {
                         for (int i = 0; i < 180 && r.running() != "CityScene"; ++i) {
                             r.wait(1);
                             if (auto go = r.player.find("imgGo"); go && go->isVisible())
                                 r.tapNode(go, 0.5, go->getParent()->shared_from_this());
                         }
                         r.until([&] { return r.running() == "CityScene"; }, "the city after the fight", 30);
                         r.until([&] { return eliteChapter(r) && tipOn<TipConfirm>(r); }, "the pirate notice", 10);
                         r.wait(1);
                         EXPECT_TRUE(r.shots->matches(r.picture("i71b-pirate-notice")));
                         r.tap("btn2", 2, r.tips());
                         ASSERT_TRUE(pirateHub(r)) << "the notice's go did not open the pirate hub";
                     }, false});
    steps.push_back({"i71b-pirate-hub", [](RoadFixture& r) {
                         r.until([&] { return pirateHub(r)->ownRobber() != nullptr; }, "the pirate found", 10);
                         r.wait(1);
                         EXPECT_FALSE(pirateHub(r)->ownRobber()->showsFled()) << "the own pirate is not the one just found";
                     }});
    steps.push_back({"i71b-pirate-fight-panel", [](RoadFixture& r) {
                         auto robber = pirateHub(r)->ownRobber();
                         ASSERT_TRUE(robber);
                         r.tapNode(robber, 1.5);
                         ASSERT_TRUE(tipOn<CorsairFight>(r)) << "the pirate did not open its fight panel";
                         EXPECT_TRUE(r.shots->matches(r.picture("i71b-pirate-fight-panel")));
                         r.tap("btnClose", 1, r.tips());
                         EXPECT_FALSE(tipOn<CorsairFight>(r));
                     }, false});
    steps.push_back({"i71b-pirate-feat-rewards", [](RoadFixture& r) {
                         r.tap("btnReward", 1.5);
                         ASSERT_TRUE(tipOn<CorsairRew>(r)) << "no feat rewards";
                         EXPECT_TRUE(r.shots->matches(r.picture("i71b-pirate-feat-rewards")));
                         r.tap("btnClose", 1, r.tips());
                         EXPECT_FALSE(tipOn<CorsairRew>(r));
                     }, false});
    steps.push_back({"i71b-pirate-ranks", [](RoadFixture& r) {
                         r.tap("btnRank", 1.5);
                         auto ranks = tipOn<CorsairRank>(r);
                         ASSERT_TRUE(ranks) << "no ranks";
                         r.until([&] { return ranks->answers() >= 1; }, "the ranks", 10);
                         r.wait(0.5);
                         EXPECT_TRUE(r.shots->matches(r.picture("i71b-pirate-ranks")));
                         r.tap("btnClose", 1, r.tips());
                         EXPECT_FALSE(tipOn<CorsairRank>(r));
                     }, false});
    // Back goes to the last screen recorded, the elite chapter the notice came from.
    steps.push_back({"i71b-pirate-hub-back", [](RoadFixture& r) {
                         r.tap("btnBack", 2);
                         ASSERT_TRUE(eliteChapter(r)) << "the pirate hub's back button did not go back to the elite chapter";
                         r.tap("btnReturn", 1.5);
                         ASSERT_TRUE(levelHub(r)) << "the elite view's return did not come back to the level hub";
                         r.tap("btnReturn", 3);
                         EXPECT_TRUE(adventureHub(r));
                         toCity(r);
                     }, false});
    walk(steps);
}

}  // namespace

#include "app/views/mineBase/FriendMine.h"
#include "app/views/mineBase/MineBaseRank.h"
#include "app/views/mineBase/MineBaseSelectPet.h"
#include "app/views/mineBase/MineBaseShow.h"
#include "app/views/mineBase/MineBaseUpdate.h"
#include "app/views/mineBase/MineBaseView.h"
#include "app/views/mineBase/MineCell.h"

namespace {

// The mine base as a player finds it: the adventure hub's mine cell opens the player's own
// base with its sites; an idle private site opens the site view, whose add button opens the
// pet choice, where a pet is chosen; the site's back button, the upgrade list and back, the
// boards and the friends' bases and their closing; the base's back button goes to the hub.
TEST_F(Road, TheMineBaseFromTheAdventureHub) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"i74-raised-role", [](RoadFixture& r) { raiseTheRole(r, 40); }, false, RoadFixture::kBattleTab});
    steps.push_back({"i74-mine-base", [](RoadFixture& r) {
                         toCity(r);
                         r.tap("btn_4", 3);
                         auto hubView = adventureHub(r);
                         ASSERT_TRUE(hubView) << "the adventure button did not open the hub";
                         std::shared_ptr<RiskCell> cell;
                         for (const auto& c : hubView->cells())
                             if (c->sysID() == 4000) cell = c;
                         ASSERT_TRUE(cell) << "no mine cell";
                         // The mine cell lies low in the hub's list: the player scrolls to it.
                         hubView->listView()->jumpToBottom();
                         r.wait(0.5);
                         r.tapNode(cell->part("imgPic"), 2);
                         auto base = content<MineBaseView>(r);
                         ASSERT_TRUE(base) << "the mine cell did not open the mine base";
                         r.until([&] { return !base->cells().empty(); }, "the mine sites", 10);
                         EXPECT_TRUE(base->isSelfMineBase());
                         EXPECT_EQ(base->cells().size(), 3u);
                         r.wait(0.5);
                     }});
    steps.push_back({"i74-mine-site", [](RoadFixture& r) {
                         auto base = content<MineBaseView>(r);
                         ASSERT_TRUE(base && !base->cells().empty());
                         // The first page: private sites 1 (digging), 2 (idle) and 3.
                         r.tapNode(base->cells()[0]->sites()[1]->part("btnSite"), 2);
                         auto site = content<MineBaseShow>(r);
                         ASSERT_TRUE(site) << "the idle private site did not open the site view";
                         EXPECT_EQ(site->mode(), MineBaseShow::Mode::Idle);
                     }});
    steps.push_back({"i74-mine-pet-choice", [](RoadFixture& r) {
                         auto site = content<MineBaseShow>(r);
                         ASSERT_TRUE(site);
                         r.tapNode(site->part("btnAdd"), 2);
                         auto picker = content<MineBaseSelectPet>(r);
                         ASSERT_TRUE(picker) << "the add button did not open the pet choice";
                         ASSERT_FALSE(picker->list().empty());
                     }});
    steps.push_back({"i74-mine-pet-chosen", [](RoadFixture& r) {
                         auto picker = content<MineBaseSelectPet>(r);
                         ASSERT_TRUE(picker);
                         auto row = picker->listView()->rowAt(0);
                         ASSERT_TRUE(row && !row->getChildren().empty());
                         auto* cell = dynamic_cast<SeleSpriteCell*>(row->getChildren().front().get());
                         ASSERT_TRUE(cell);
                         r.tapNode(cell->part("btnOK"), 2, std::static_pointer_cast<platform::Node>(picker->listView()));
                         auto site = content<MineBaseShow>(r);
                         ASSERT_TRUE(site) << "choosing a pet did not go back to the site";
                         EXPECT_EQ(site->mode(), MineBaseShow::Mode::Choice);
                     }, false});
    steps.push_back({"i74-mine-site-back", [](RoadFixture& r) {
                         auto site = content<MineBaseShow>(r);
                         ASSERT_TRUE(site);
                         r.tapNode(site->part("btnBack"), 2);
                         ASSERT_TRUE(content<MineBaseView>(r)) << "the site's back button did not go to the base";
                         r.until([&] { return !content<MineBaseView>(r)->cells().empty(); }, "the mine sites", 10);
                     }, false});
    steps.push_back({"i74-mine-upgrades", [](RoadFixture& r) {
                         auto base = content<MineBaseView>(r);
                         ASSERT_TRUE(base);
                         r.tapNode(base->part("btnUpgrade"), 2);
                         auto upgrades = content<MineBaseUpdate>(r);
                         ASSERT_TRUE(upgrades) << "the upgrade button did not open the upgrades";
                         EXPECT_EQ(upgrades->cells().size(), 7u);
                     }});
    steps.push_back({"i74-mine-upgrades-back", [](RoadFixture& r) {
                         auto upgrades = content<MineBaseUpdate>(r);
                         ASSERT_TRUE(upgrades);
                         r.tapNode(upgrades->part("btnBack"), 2);
                         ASSERT_TRUE(content<MineBaseView>(r)) << "the upgrades' back button did not go to the base";
                         r.until([&] { return !content<MineBaseView>(r)->cells().empty(); }, "the mine sites", 10);
                     }, false});
    dialogSteps(steps, "i74-mine-ranks", [](RoadFixture& r) {
        auto base = content<MineBaseView>(r);
        ASSERT_TRUE(base);
        r.tapNode(base->part("btnRank"), 1.5);
        EXPECT_TRUE(tipOn<MineBaseRank>(r)) << "the rank button did not open the boards";
    });
    dialogSteps(steps, "i74-mine-friends", [](RoadFixture& r) {
        auto base = content<MineBaseView>(r);
        ASSERT_TRUE(base);
        r.tapNode(base->part("btnGo"), 1.5);
        EXPECT_TRUE(tipOn<FriendMine>(r)) << "the friends button did not open the friends' bases";
    });
    steps.push_back({"i74-mine-base-back", [](RoadFixture& r) {
                         auto base = content<MineBaseView>(r);
                         ASSERT_TRUE(base);
                         r.tapNode(base->part("btnBack"), 3);
                         EXPECT_TRUE(adventureHub(r)) << "the base's back button did not go to the adventure hub";
                     }, false});
    steps.push_back({"i74-city-home", [](RoadFixture& r) { toCity(r); }, false});
    walk(steps);
}

}  // namespace

#include "app/tips/DungeonOverViewTip.h"
#include "app/views/dungeon/DungeonCell.h"
#include "app/views/dungeon/DungeonGuanKaView.h"
#include "app/views/dungeon/DungeonLevelIcon.h"

namespace {

std::shared_ptr<DungeonGuanKaView> dungeonMap(RoadFixture& r) {
    auto c = r.city();
    return c ? std::dynamic_pointer_cast<DungeonGuanKaView>(c->getContentLayer()->getChildByName(DungeonGuanKaView::VIEW))
             : nullptr;
}

// The dungeons as a player finds them: the level hub's dungeon tab lists the maps, the map
// being fought opens its level screen, a level opens its tip, and the return buttons go
// back to the hub's dungeon tab and on.
TEST_F(Road, TheDungeonFromTheLevelHub) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"i65b-raised-role", [](RoadFixture& r) { raiseTheRole(r, 40); }, false, RoadFixture::kBattleTab});
    steps.push_back({"i65b-level-hub", [](RoadFixture& r) {
                         toCity(r);
                         r.tap("btn_4", 3);
                         auto view = adventureHub(r);
                         ASSERT_TRUE(view) << "the adventure button did not open the hub";
                         std::shared_ptr<RiskCell> cell;
                         for (const auto& c : view->cells())
                             if (c->sysID() == 603) cell = c;
                         ASSERT_TRUE(cell) << "no daily-copy cell";
                         r.tapNode(cell->part("imgPic"), 2);
                         ASSERT_TRUE(levelHub(r)) << "the daily-copy cell did not open the level hub";
                     }, false});
    steps.push_back({"i65b-dungeon-tab", [](RoadFixture& r) {
                         auto view = levelHub(r);
                         ASSERT_TRUE(view);
                         std::shared_ptr<missionBtn> dungeon;
                         for (const auto& b : view->tabButtons())
                             if (b->tab() == "dungeon") dungeon = b;
                         ASSERT_TRUE(dungeon);
                         r.tapNode(dungeon->part("Frame"), 2);
                         EXPECT_EQ(view->currentTab().value_or(""), "dungeon");
                         ASSERT_FALSE(view->dungeonCells().empty()) << "the dungeon tab shows no map";
                         EXPECT_STREQ(view->dungeonCells().front()->kind(), "DungeonCell");
                     }});
    steps.push_back({"i65b-dungeon-map", [](RoadFixture& r) {
                         auto view = levelHub(r);
                         ASSERT_TRUE(view && !view->dungeonCells().empty());
                         auto first = std::dynamic_pointer_cast<DungeonCell>(view->dungeonCells().front());
                         ASSERT_TRUE(first && first->isOpen());
                         r.tapNode(first->part("Frame"), 1.5);
                         auto map = dungeonMap(r);
                         ASSERT_TRUE(map) << "the map cell did not open the dungeon's level screen";
                         EXPECT_EQ(map->mapID(), 1);
                         ASSERT_FALSE(map->items().empty());
                         r.wait(0.5);
                     }});
    steps.push_back({"i65b-dungeon-level-tip", [](RoadFixture& r) {
                         auto map = dungeonMap(r);
                         ASSERT_TRUE(map && !map->items().empty() && map->items().front().level);
                         // The path takes the touch and hands it to the icon under it.
                         r.tapNode(map->items().front().level, 1.5, map->scroll());
                         ASSERT_TRUE(tipOn<DungeonOverViewTip>(r)) << "the level did not open its tip";
                         EXPECT_TRUE(r.shots->matches(r.picture("i65b-dungeon-level-tip")));
                         r.tap("btnClose", 1);
                         EXPECT_FALSE(tipOn<DungeonOverViewTip>(r)) << "the close button left it open";
                     }, false});
    steps.push_back({"i65b-dungeon-back-to-hub", [](RoadFixture& r) {
                         r.tap("btnReturn", 1.5);
                         auto view = levelHub(r);
                         ASSERT_TRUE(view) << "the level screen's return did not come back to the hub";
                         EXPECT_EQ(view->currentTab().value_or(""), "dungeon");
                     }, false});
    steps.push_back({"i65b-level-hub-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 3);
                         EXPECT_TRUE(adventureHub(r)) << "the hub's return button did not go to the adventure hub";
                     }, false});
    steps.push_back({"i65b-city-home", [](RoadFixture& r) { toCity(r); }, false});
    walk(steps);
}

}  // namespace

#include "app/views/dailycopy/DailyEasyLayer.h"

namespace {

// The daily copies as a player finds them: the adventure hub's daily cell opens the level
// hub's daily tab on a day both sample maps are open, its fight button opens the difficulty
// dialog, whose close button closes it, and the hub's return goes back to the adventure hub.
TEST_F(Road, TheDailyCopiesFromTheLevelHub) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"i65b-daily-raised-role", [](RoadFixture& r) {
                         raiseTheRole(r, 40, [](Json& role) {
                             role["roleInfoEx"]["dailyCopyDB"] = {{"dc_time", 7}, {"dc_record", Json::array()}};
                         });
                     }, false, RoadFixture::kBattleTab});
    steps.push_back({"i65b-daily-level-hub", [](RoadFixture& r) {
                         toCity(r);
                         r.tap("btn_4", 3);
                         auto view = adventureHub(r);
                         ASSERT_TRUE(view) << "the adventure button did not open the hub";
                         std::shared_ptr<RiskCell> cell;
                         for (const auto& c : view->cells())
                             if (c->sysID() == 603) cell = c;
                         ASSERT_TRUE(cell) << "no daily-copy cell";
                         r.tapNode(cell->part("imgPic"), 2);
                         ASSERT_TRUE(levelHub(r)) << "the daily-copy cell did not open the level hub";
                     }, false});
    steps.push_back({"i65b-daily-tab", [](RoadFixture& r) {
                         auto view = levelHub(r);
                         ASSERT_TRUE(view);
                         if (view->currentTab().value_or("") != "daily")
                             for (const auto& b : view->tabButtons())
                                 if (b->tab() == "daily") r.tapNode(b->part("Frame"), 2);
                         ASSERT_EQ(view->currentTab().value_or(""), "daily");
                         ASSERT_TRUE(view->dailyPages()) << "the daily tab has no pages";
                         r.wait(1);
                     }});
    steps.push_back({"i65b-daily-difficulties", [](RoadFixture& r) {
                         r.tap("fightbtn", 1.5);
                         ASSERT_TRUE(tipOn<DailyEasyLayer>(r)) << "the fight button did not open the difficulties";
                         EXPECT_TRUE(r.shots->matches(r.picture("i65b-daily-difficulties")));
                         r.tap("btnClose", 1);
                         EXPECT_FALSE(tipOn<DailyEasyLayer>(r)) << "the close button left it open";
                     }, false});
    steps.push_back({"i65b-daily-hub-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 3);
                         EXPECT_TRUE(adventureHub(r)) << "the hub's return button did not go to the adventure hub";
                     }, false});
    steps.push_back({"i65b-daily-city-home", [](RoadFixture& r) { toCity(r); }, false});
    walk(steps);
}

}  // namespace

#include "app/views/guild/GuildMainView.h"
#include "platform/ui/Text.h"

namespace {

// The guild hall as a member finds it: a role of team level 30 in guild "Tide" taps the
// city's guild building, the hall asks the world for the guild and shows it, and the top
// panel's return goes back to the city's home.
TEST_F(Road, TheGuildHallFromTheCity) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"i76b-guild-raised-role", [](RoadFixture& r) {
                         raiseTheRole(r, 30, [](Json& role) {
                             role["guildDB"] = {
                                 {"allianceDB", {{"alliance_id", "7"}, {"level", 2}, {"exp", 2500}, {"alliance_name", "Tide"}}},
                                 {"memberDB", {{"rank", 1}, {"honor", 40}}},
                                 {"applyNum", 0},
                                 {"signal", {{"charge_times", 1}}},
                                 {"cityDB", Json::object()}};
                         });
                     }, false, RoadFixture::kBattleTab});
    steps.push_back({"i76b-guild-hall", [](RoadFixture& r) {
                         toCity(r);
                         auto view = home(r);
                         ASSERT_TRUE(view) << "not on the city's home";
                         r.tapNode(view->btn(2900), 3);
                         auto hall = content<GuildMainView>(r);
                         ASSERT_TRUE(hall) << "the guild building did not open the hall";
                         auto name = std::dynamic_pointer_cast<platform::ui::Text>(hall->part("lblName"));
                         EXPECT_EQ(name ? name->getString() : "", "Tide");
                     }});
    steps.push_back({"i76b-guild-hall-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 1.5);
                         EXPECT_TRUE(home(r) && home(r)->isRunning()) << "the hall's return did not go to the city's home";
                     }, false});
    walk(steps);
}

}  // namespace

// ---- The sacred lobby from the adventure hub ------------------------------------------

#include "app/views/sacred/SacredView.h"

namespace {

// The sacred lobby as a player of team level 50 without a room finds it: the adventure
// hub's sacred cell opens the lobby, which asks the world for the status and shows the
// player's panel with the city's footer; its back button goes back to the hub.
TEST_F(Road, TheSacredLobbyFromTheAdventureHub) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"i70b-sacred-raised-role", [](RoadFixture& r) { raiseTheRole(r, 50); }, false, RoadFixture::kBattleTab});
    steps.push_back({"i70b-sacred-lobby", [](RoadFixture& r) {
                         toCity(r);
                         r.tap("btn_4", 3);
                         auto hubView = adventureHub(r);
                         ASSERT_TRUE(hubView) << "the adventure button did not open the hub";
                         std::shared_ptr<RiskCell> cell;
                         for (const auto& c : hubView->cells())
                             if (c->sysID() == 5400) cell = c;
                         ASSERT_TRUE(cell) << "no sacred cell";
                         hubView->listView()->jumpToBottom();
                         r.wait(0.5);
                         r.tapNode(cell->part("imgPic"), 2);
                         auto lobby = content<SacredView>(r);
                         ASSERT_TRUE(lobby) << "the sacred cell did not open the lobby";
                         r.until([&] { return !lobby->flow().statusOut(); }, "the sacred status", 10);
                         EXPECT_EQ(lobby->state(), SacredView::State::NoRoom);
                         EXPECT_TRUE(lobby->part("panelPlayer")->isVisible());
                         EXPECT_TRUE(r.city()->foot()) << "without a room the footer shows";
                     }, false});
    steps.push_back({"i70b-sacred-lobby-back", [](RoadFixture& r) {
                         r.tap("btnBack", 2);
                         EXPECT_TRUE(adventureHub(r)) << "the lobby's back button did not go to the hub";
                     }, false});
    walk(steps);
}

}  // namespace

#include "app/tips/CorsairCampTip.h"
#include "app/views/corsair/CorsairBoss.h"
#include "app/views/corsair/CorsairBossView.h"

namespace {

// The pirate boss as a player of team level 40 meets it while the event is open: the
// adventure hub, a won elite barrier and its pirate notice lead into the pirate hub, whose
// boss button opens the boss screen with the live boss; a tap on the boss without a camp
// asks for one, and the camp choice's close leaves the screen as it was; the boss
// screen's back goes back to the pirate hub, and the hub's back on to the adventure hub.
std::shared_ptr<CorsairBossView> bossScreen(RoadFixture& r) { return content<CorsairBossView>(r); }

TEST_F(Road, ThePirateBossFromThePirateHub) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"i72a-raised-role", [](RoadFixture& r) {
                         raiseTheRole(r, 40, [](Json& role) { role["pirateBoss"] = {{"open", true}}; });
                     }, false, RoadFixture::kBattleTab});
    steps.push_back({"i72a-to-the-pirate-hub", [](RoadFixture& r) {
                         toCity(r);
                         r.tap("btn_4", 3);
                         ASSERT_TRUE(adventureHub(r)) << "the adventure button did not open the hub";
                         std::shared_ptr<RiskCell> cell;
                         for (const auto& c : adventureHub(r)->cells())
                             if (c->sysID() == 603) cell = c;
                         ASSERT_TRUE(cell) << "no daily-copy cell";
                         r.tapNode(cell->part("imgPic"), 2);
                         ASSERT_TRUE(levelHub(r));
                         std::shared_ptr<missionBtn> elite;
                         for (const auto& b : levelHub(r)->tabButtons())
                             if (b->tab() == "elite") elite = b;
                         ASSERT_TRUE(elite);
                         r.tapNode(elite->part("Frame"), 2);
                         ASSERT_FALSE(levelHub(r)->cells().empty());
                         r.tapNode(levelHub(r)->cells().front()->part("Frame"), 1.5);
                         ASSERT_TRUE(eliteChapter(r)) << "the elite cell did not open the chapter";
                         r.until([&] { return eliteChapter(r)->isBuilt(); }, "the elite chapter's map", 10);
                         auto chapter = eliteChapter(r);
                         ASSERT_TRUE(!chapter->items().empty() && chapter->items().front().barrier);
                         r.tapNode(chapter->items().front().barrier, 1.5, chapter->map());
                         ASSERT_TRUE(tipOn<EliteTip>(r)) << "the barrier did not open the elite dialog";
                         r.tap("Button_18", 0.5, r.tips());
                         r.until([&] { return r.running() == "BattleScene"; }, "the battle scene", 10);
                         for (int i = 0; i < 180 && r.running() != "CityScene"; ++i) {
                             r.wait(1);
                             if (auto go = r.player.find("imgGo"); go && go->isVisible())
                                 r.tapNode(go, 0.5, go->getParent()->shared_from_this());
                         }
                         r.until([&] { return r.running() == "CityScene"; }, "the city after the fight", 30);
                         r.until([&] { return eliteChapter(r) && tipOn<TipConfirm>(r); }, "the pirate notice", 10);
                         r.wait(1);
                         r.tap("btn2", 2, r.tips());
                         ASSERT_TRUE(pirateHub(r)) << "the notice's go did not open the pirate hub";
                     }, false});
    steps.push_back({"i72a-boss-screen", [](RoadFixture& r) {
                         auto boss = pirateHub(r)->part("btnBoss");
                         ASSERT_TRUE(boss && boss->isVisible()) << "the pirate hub shows no boss button";
                         r.tapNode(boss, 2);
                         ASSERT_TRUE(bossScreen(r)) << "the boss button did not open the boss screen";
                         r.until([&] { return bossScreen(r)->isOpen(); }, "the open boss event", 10);
                         r.wait(1);
                         ASSERT_TRUE(bossScreen(r)->boss() && bossScreen(r)->boss()->isVisible());
                     }});
    steps.push_back({"i72a-boss-camp-choice", [](RoadFixture& r) {
                         r.tapNode(bossScreen(r)->boss(), 2);
                         ASSERT_TRUE(tipOn<CorsairCampTip>(r)) << "a challenge without a camp did not ask for one";
                         r.tap("Button_close", 1, r.tips());
                         EXPECT_FALSE(tipOn<CorsairCampTip>(r));
                         EXPECT_TRUE(bossScreen(r)) << "closing the camp choice left the boss screen";
                     }, false});
    steps.push_back({"i72a-boss-back", [](RoadFixture& r) {
                         r.tap("btnBack", 2);
                         ASSERT_TRUE(pirateHub(r)) << "the boss screen's back did not go back to the pirate hub";
                         r.tap("btnBack", 2);
                         EXPECT_TRUE(adventureHub(r)) << "the pirate hub's back did not go to the adventure hub";
                         toCity(r);
                     }, false});
    walk(steps);
}

}  // namespace

// ---- The league from the adventure hub ----------------------------------------------------

#include "app/views/ArenaShopTop.h"
#include "app/views/league/LeaguePointRaceView.h"
#include "app/views/league/LeagueShopView.h"
#include "app/views/league/LeagueView.h"

namespace {

// The league as a player of team level 40 meets it while the point race runs on his
// server: the adventure hub's league cell opens the league, whose entry asks for a camp
// first; the camp confirmed, the point race opens with its three opponents; its shop
// lists the league's goods and the shop's return comes back to the point race; its back
// goes to the league and the league's back to the adventure hub.
std::shared_ptr<LeagueView> leagueScreen(RoadFixture& r) { return content<LeagueView>(r); }
std::shared_ptr<LeaguePointRaceView> pointRace(RoadFixture& r) { return content<LeaguePointRaceView>(r); }
std::shared_ptr<LeagueShopView> leagueShop(RoadFixture& r) { return content<LeagueShopView>(r); }

TEST_F(Road, TheLeagueFromTheAdventureHub) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"i73-raised-role", [](RoadFixture& r) {
                         raiseTheRole(r, 40, [](Json& role) { role["roleInfoEx"]["scorematchisopen"] = 1; });
                     }, false, RoadFixture::kBattleTab});
    steps.push_back({"i73-league", [](RoadFixture& r) {
                         toCity(r);
                         r.tap("btn_4", 3);
                         auto hubView = adventureHub(r);
                         ASSERT_TRUE(hubView) << "the adventure button did not open the hub";
                         std::shared_ptr<RiskCell> cell;
                         for (const auto& c : hubView->cells())
                             if (c->sysID() == 3700) cell = c;
                         ASSERT_TRUE(cell) << "no league cell";
                         // The hub's list scrolls the league cell into the middle of its frame.
                         auto list = hubView->listView();
                         const float low = list->convertToWorldSpace({0, 0}).y + 100;
                         const float high = list->convertToWorldSpace({0, list->getContentSize().height}).y - 100;
                         for (int percent = 0; percent <= 100; percent += 5) {
                             list->jumpToPercentVertical(float(percent));
                             r.wait(0.1);
                             auto picture = cell->part("imgPic");
                             const float y = picture->convertToWorldSpace(
                                 {picture->getContentSize().width / 2, picture->getContentSize().height / 2}).y;
                             if (y > low && y < high) break;
                         }
                         r.tapNode(cell->part("imgPic"), 2);
                         ASSERT_TRUE(leagueScreen(r)) << "the league cell did not open the league";
                         r.until([&] { return leagueScreen(r)->part("pnlCountdown")->isVisible(); },
                                 "the running point race", 10);
                     }, false});
    steps.push_back({"i73-league-camp", [](RoadFixture& r) {
                         r.tapNode(leagueScreen(r)->part("btnEntry"), 1.5);
                         auto tip = tipOn<CorsairCampTip>(r);
                         ASSERT_TRUE(tip) << "the entry without a camp did not ask for one";
                         EXPECT_TRUE(tip->isLeague());
                         r.tapNode(tip->contentNode()->findByName(CorsairCampTip::kPictureNodes[0]), 1);
                         ASSERT_TRUE(tipOn<TipConfirm>(r)) << "the camp did not ask to be sure";
                         r.tap("btn2", 2, r.tips());
                         r.until([&] { return pointRace(r) != nullptr; }, "the point race", 10);
                         r.wait(1);
                         EXPECT_TRUE(pointRace(r)->cardPart("pnlCard", 1)->isVisible());
                     }, false});
    steps.push_back({"i73b-league-shop", [](RoadFixture& r) {
                         r.tapNode(pointRace(r)->part("btnShop"), 2);
                         ASSERT_TRUE(leagueShop(r)) << "the point race's shop button did not open the shop";
                         r.until([&] { return !leagueShop(r)->cells().empty(); }, "the league's goods", 10);
                         r.tapNode(leagueShop(r)->top()->part("btnReturn"), 2);
                         r.until([&] { return pointRace(r) != nullptr; }, "the shop's return to the point race", 10);
                     }, false});
    steps.push_back({"i73-league-back", [](RoadFixture& r) {
                         r.tap("btnBack", 2);
                         ASSERT_TRUE(leagueScreen(r)) << "the point race's back did not go to the league";
                         r.tap("btnBack", 2);
                         EXPECT_TRUE(adventureHub(r)) << "the league's back did not go to the adventure hub";
                         toCity(r);
                     }, false});
    walk(steps);
}

}  // namespace

#include "app/views/fashions/FashionMainView.h"
#include "app/views/fashions/FashionStrongView.h"
#include "app/views/fashions/MachasNode.h"

namespace {

// The outfits as a player finds them: the player's own mine base's hall button opens the
// outfit screen on the hall once the collection came; the enhance tab shows the owned
// outfit; the back button returns to the mine base.
TEST_F(Road, TheOutfitScreenFromTheMineBase) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"i77-raised-role", [](RoadFixture& r) { raiseTheRole(r, 40); }, false, RoadFixture::kBattleTab});
    steps.push_back({"i77-mine-base", [](RoadFixture& r) {
                         toCity(r);
                         r.tap("btn_4", 3);
                         auto hubView = adventureHub(r);
                         ASSERT_TRUE(hubView) << "the adventure button did not open the hub";
                         std::shared_ptr<RiskCell> cell;
                         for (const auto& c : hubView->cells())
                             if (c->sysID() == 4000) cell = c;
                         ASSERT_TRUE(cell) << "no mine cell";
                         hubView->listView()->jumpToBottom();
                         r.wait(0.5);
                         r.tapNode(cell->part("imgPic"), 2);
                         auto base = content<MineBaseView>(r);
                         ASSERT_TRUE(base) << "the mine cell did not open the mine base";
                         r.until([&] { return !base->cells().empty(); }, "the mine sites", 10);
                     }, false});
    steps.push_back({"i77-outfit-hall", [](RoadFixture& r) {
                         auto base = content<MineBaseView>(r);
                         ASSERT_TRUE(base);
                         r.tapNode(base->part("btnHall"), 2);
                         auto screen = content<FashionMainView>(r);
                         ASSERT_TRUE(screen) << "the hall button did not open the outfit screen";
                         r.until([&] { return screen->currentIndex().has_value(); }, "the outfit collection", 10);
                         EXPECT_EQ(screen->currentIndex(), FashionMainView::kHall);
                         EXPECT_FALSE(screen->strip()->cells().empty());
                         r.wait(0.5);
                     }});
    steps.push_back({"i77-outfit-enhance", [](RoadFixture& r) {
                         auto screen = content<FashionMainView>(r);
                         ASSERT_TRUE(screen);
                         r.tapNode(screen->tab(FashionMainView::kEnhance), 1);
                         ASSERT_EQ(screen->currentIndex(), FashionMainView::kEnhance) << "the enhance tab did not open";
                         EXPECT_TRUE(std::dynamic_pointer_cast<FashionStrongView>(screen->currentTabView()));
                     }});
    steps.push_back({"i77-outfit-back", [](RoadFixture& r) {
                         auto screen = content<FashionMainView>(r);
                         ASSERT_TRUE(screen);
                         r.tapNode(screen->part("btnBack"), 3);
                         ASSERT_TRUE(content<MineBaseView>(r)) << "the outfit screen's back button did not go to the base";
                         r.until([&] { return !content<MineBaseView>(r)->cells().empty(); }, "the mine sites", 10);
                         r.tapNode(content<MineBaseView>(r)->part("btnBack"), 3);
                         EXPECT_TRUE(adventureHub(r));
                         toCity(r);
                     }, false});
    walk(steps);
}

}  // namespace

// ---- The star chart and the titles from the city's home --------------------------------

#include "app/views/constellation/constellationView.h"
#include "app/views/title/TitleView.h"

namespace {

// A role of team level 30 with star stones: the city's star building opens the chart on
// its first page, and its return goes back home; the "more" menu's titles entry opens the
// title screen with the ranking tab open, and its return goes back home.
TEST_F(Road, TheStarChartAndTheTitlesFromTheCity) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"i81-raised-role", [](RoadFixture& r) {
                         raiseTheRole(r, 30, [](Json& role) { role["itemDB"]["45051"] = 3; });
                     }, false, RoadFixture::kBattleTab});
    steps.push_back({"i81-star-chart", [](RoadFixture& r) {
                         toCity(r);
                         auto view = home(r);
                         ASSERT_TRUE(view) << "not on the city's home";
                         r.tapNode(view->btn(1000), 2);
                         auto chart = content<constellationView>(r);
                         ASSERT_TRUE(chart) << "the star building did not open the chart";
                         EXPECT_EQ(chart->currentPage(), 1);
                     }, false});
    steps.push_back({"i81-star-chart-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 1.5);
                         EXPECT_TRUE(home(r) && home(r)->isRunning()) << "the chart's return did not go home";
                     }, false});
    steps.push_back({"i81-titles", [](RoadFixture& r) {
                         auto view = home(r);
                         ASSERT_TRUE(view);
                         if (!view->isOpen(MainView::Menu::More)) r.tapNode(view->toggle(MainView::Menu::More), 0.8);
                         r.tapNode(home(r)->btn(3900), 2);
                         auto titles = content<TitleView>(r);
                         ASSERT_TRUE(titles) << "the more menu's titles did not open the title screen";
                         EXPECT_EQ(titles->openTab(), 1);
                     }, false});
    steps.push_back({"i81-titles-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 1.5);
                         EXPECT_TRUE(home(r) && home(r)->isRunning()) << "the title screen's return did not go home";
                     }, false});
    walk(steps);
}

}  // namespace

// ---- the guild copy's chapter list from the guild hall ----

#include "app/components/SourceListView.h"
#include "app/views/guild/GuildCopy.h"
#include "app/views/guild/GuildCopyCell.h"
#include "app/views/guild/GuildCopyTop.h"

namespace {

// A member of guild "Tide" (level 2, where the copy opens) goes from the city's guild
// building through the hall's copy building to the chapter list, which the world fills
// with its three maps; the list's return goes back to the hall and the hall's to the city.
TEST_F(Road, TheGuildCopyFromTheGuildHall) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"i78-guild-copy-role", [](RoadFixture& r) {
                         raiseTheRole(r, 30, [](Json& role) {
                             role["guildDB"] = {
                                 {"allianceDB", {{"alliance_id", "7"}, {"level", 2}, {"exp", 2500}, {"alliance_name", "Tide"}}},
                                 {"memberDB", {{"rank", 2}, {"honor", 40}}},
                                 {"applyNum", 0},
                                 {"signal", Json::object()},
                                 {"cityDB", Json::object()}};
                         });
                     }, false});
    steps.push_back({"i78-guild-copy-chapters", [](RoadFixture& r) {
                         toCity(r);
                         auto view = home(r);
                         ASSERT_TRUE(view) << "not on the city's home";
                         r.tapNode(view->btn(2900), 3);
                         auto hall = content<GuildMainView>(r);
                         ASSERT_TRUE(hall) << "the guild building did not open the hall";
                         r.tapNode(hall->building(GuildMainView::kCopy), 3);
                         auto copy = content<GuildCopy>(r);
                         ASSERT_TRUE(copy) << "the hall's copy building did not open the chapter list";
                         ASSERT_EQ(copy->list()->numberOfRows(), 5) << "the first five maps while map 1 is fought";
                         EXPECT_EQ(copy->cells().back()->mapID(), 1);
                     }, false});
    steps.push_back({"i78-guild-copy-back", [](RoadFixture& r) {
                         auto copy = content<GuildCopy>(r);
                         ASSERT_TRUE(copy && copy->top());
                         r.tapNode(copy->top()->part("btnReturn"), 1.5);
                         auto hall = content<GuildMainView>(r);
                         ASSERT_TRUE(hall) << "the chapter list's return did not go to the hall";
                         // The hall recorded itself when it was left for the list; its return
                         // still goes home at the first tap.
                         r.tapNode(hall->part("btnReturn"), 1.5);
                         EXPECT_TRUE(home(r) && home(r)->isRunning()) << "the hall's return did not go to the city's home";
                     }, false});
    walk(steps);
}

}  // namespace

// ---- The guild list from the city ------------------------------------------------------

#include "app/views/guild/GuildApplyCell.h"
#include "app/views/guild/GuildApplyView.h"

namespace {

// The guild list as a player in no guild finds it: a role of team level 30 taps the city's
// guild building, which finds no guild and opens the list of the world's guilds; the
// list's return goes back to the city's home.
TEST_F(Road, TheGuildListFromTheCityWithoutAGuild) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"i80-guild-list-raised-role", [](RoadFixture& r) { raiseTheRole(r, 30); }, false,
                     RoadFixture::kBattleTab});
    steps.push_back({"i80-guild-list", [](RoadFixture& r) {
                         toCity(r);
                         auto view = home(r);
                         ASSERT_TRUE(view) << "not on the city's home";
                         r.tapNode(view->btn(2900), 3);
                         auto list = content<GuildApplyView>(r);
                         ASSERT_TRUE(list) << "the guild building without a guild did not open the guild list";
                         r.until([&] { return content<GuildApplyView>(r)->cells().size() == 3; }, "the world's guilds", 10);
                         r.wait(1);  // the rows have flown in
                     }});
    steps.push_back({"i80-guild-list-back", [](RoadFixture& r) {
                         r.tap("btnReturn", 1.5);
                         EXPECT_TRUE(home(r) && home(r)->isRunning()) << "the list's return did not go to the city's home";
                     }, false});
    walk(steps);
}

}  // namespace

// ---- The guild's territory and war map from the guild hall -----------------------------

#include "app/views/guild/GuildBattleInfoView.h"
#include "app/views/guild/GuildBuild.h"
#include "app/views/guild/GuildTerritoryInfoView.h"
#include "platform/ui/LayoutReader.h"

namespace {

// The guild's territory and its war as a member finds them: from the city's guild building
// the hall's sixth building opens the territory with the guild's three cities, its back
// button returns to the hall, whose war building opens the war map in the fight against
// "Ebb"; the map's camp button scouts the opponent's cities, and the back button returns
// to the hall.
TEST_F(Road, TheGuildTerritoryAndWarMapFromTheHall) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"i79-guild-raised-role", [](RoadFixture& r) {
                         raiseTheRole(r, 30, [](Json& role) {
                             Json own = Json::object(), enemy = Json::object();
                             for (int k = 1; k <= 3; ++k) {
                                 own[std::to_string(k)] = {{"cityID", k}, {"state", k < 3 ? 1 : 0}, {"level", k},
                                                           {"exp", 500 * k}, {"sid", 11}, {"hp", 300},
                                                           {"map", {{"monsterTotalHP", 300 - 100 * (k - 1)}}},
                                                           {"role_id1", k == 1 ? 10001 : 0}, {"dFlag", {{"1", 1}}}};
                                 enemy[std::to_string(k)] = {{"cityID", k}, {"state", 1}, {"level", 1}, {"sid", 22},
                                                             {"hp", 300}, {"map", {{"monsterTotalHP", 150 * (k - 1)}}}};
                             }
                             role["guildDB"] = {
                                 {"allianceDB", {{"alliance_id", "7"}, {"level", 2}, {"exp", 2500}, {"alliance_name", "Tide"},
                                                 {"sid", 11}, {"battle_score", 12}}},
                                 {"memberDB", {{"rank", 0}, {"honor", 40}, {"total_honor", 90}}},
                                 {"applyNum", 0},
                                 {"signal", {{"alliance_battle_state", 5}}},
                                 {"cityDB", own},
                                 {"war", {{"battleTime", 5400}, {"battleNum", 3}, {"role_score", 7}, {"battle_score", 40},
                                          {"enemy", {{"alliance_id", 8}, {"alliance_name", "Ebb"}, {"battle_score", 30},
                                                     {"sid", 22}, {"frame", 2}, {"symbol", 2}, {"cityDB", enemy}}}}}};
                         });
                     }, false, RoadFixture::kBattleTab});
    steps.push_back({"i79-guild-territory", [](RoadFixture& r) {
                         toCity(r);
                         auto view = home(r);
                         ASSERT_TRUE(view) << "not on the city's home";
                         r.tapNode(view->btn(2900), 3);
                         auto hall = content<GuildMainView>(r);
                         ASSERT_TRUE(hall) << "the guild building did not open the hall";
                         r.tapNode(platform::ui::LayoutReader::find(hall->building(GuildMainView::kTerritory), "imgBuild"), 3);
                         auto territory = content<GuildTerritoryInfoView>(r);
                         ASSERT_TRUE(territory) << "the hall's sixth building did not open the territory";
                         EXPECT_EQ(territory->buildings().size(), 3u);
                     }});
    steps.push_back({"i79-guild-war-map", [](RoadFixture& r) {
                         r.tap("btnBack", 2);
                         auto hall = content<GuildMainView>(r);
                         ASSERT_TRUE(hall) << "the territory's back button did not return to the hall";
                         r.tapNode(platform::ui::LayoutReader::find(hall->building(GuildMainView::kWar), "imgBuild"), 3);
                         auto map = content<GuildBattleInfoView>(r);
                         ASSERT_TRUE(map) << "the hall's war building did not open the war map";
                         EXPECT_TRUE(map->part("versusPanel")->isVisible());
                     }});
    steps.push_back({"i79-guild-war-enemy", [](RoadFixture& r) {
                         auto map = content<GuildBattleInfoView>(r);
                         ASSERT_TRUE(map);
                         r.tap("btnCamp", 2);
                         r.until([&] { return map->camp() == GuildBattleInfoView::cEnemy; }, "the scouted camp");
                     }});
    steps.push_back({"i79-guild-war-back", [](RoadFixture& r) {
                         r.tap("btnBack", 2);
                         EXPECT_TRUE(content<GuildMainView>(r)) << "the war map's back button did not return to the hall";
                     }, false});
    walk(steps);
}

}  // namespace

// ---- an attack on the guild copy, played through its battle ----------------------------

#include <ctime>

#include "app/views/guild/GuildCopyBtn.h"
#include "app/views/guild/GuildCopyType.h"
#include "app/views/guild/GuildTip.h"
#include "managers/GuildManager.h"

namespace {

// The world's requests of an act, as the params they carried.
std::vector<Json> requestsOf(RoadFixture& r, const std::string& act) {
    std::vector<Json> out;
    for (const auto& request : r.world.server().requests())
        if (request.act == act) {
            Json params = Json::parse(request.paramsText, nullptr, false);
            if (params.is_object() && params.contains("params") && params["params"].is_object()) params = params["params"];
            out.push_back(params);
        }
    return out;
}

// A member of guild "Tide" at noon on the server's clock (UTC+8) enters map 1 from the
// chapter list, taps its first group and fights it from the attack dialog. The copy
// battle plays to its end, reports the damage of each of its twenty stations, shows the
// win view whatever the outcome, and the city comes back on the map's stage screen with
// the group's life lowered by that damage. The stage's return leads to the chapter list,
// the list's to the hall, and one tap of the hall's return to the city.
TEST_F(Road, AnAttackOnTheGuildCopyPlaysItsBattleAndComesBackToTheStage) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"i78c-copy-attack-role", [](RoadFixture& r) {
                         const int64_t now = static_cast<int64_t>(std::time(nullptr));
                         const int64_t day = (now + 8 * 3600) / 86400 * 86400 - 8 * 3600;
                         r.world.server().setServerTime(day + 12 * 3600);
                         raiseTheRole(r, 30, [](Json& role) {
                             role["guildDB"] = {
                                 {"allianceDB", {{"alliance_id", "7"}, {"level", 2}, {"exp", 2500}, {"alliance_name", "Tide"}}},
                                 {"memberDB", {{"rank", 0}, {"honor", 40}}},
                                 {"applyNum", 0},
                                 {"signal", Json::object()},
                                 {"cityDB", Json::object()}};
                         });
                     }, false});
    steps.push_back({"i78c-copy-stage", [](RoadFixture& r) {
                         toCity(r);
                         auto view = home(r);
                         ASSERT_TRUE(view) << "not on the city's home";
                         r.tapNode(view->btn(2900), 3);
                         auto hall = content<GuildMainView>(r);
                         ASSERT_TRUE(hall) << "the guild building did not open the hall";
                         r.tapNode(hall->building(GuildMainView::kCopy), 3);
                         auto copy = content<GuildCopy>(r);
                         ASSERT_TRUE(copy && !copy->cells().empty()) << "the hall's copy building did not open the chapter list";
                         auto first = copy->cells().back();
                         ASSERT_EQ(first->mapID(), 1);
                         r.tapNode(first->part("frame"), 3);
                         auto stage = content<GuildCopyType>(r);
                         ASSERT_TRUE(stage) << "the map's row did not open its stage screen";
                         EXPECT_FALSE(stage->group(1)->killed());
                     }, false});
    steps.push_back({"i78c-copy-fight", [](RoadFixture& r) {
                         auto stage = content<GuildCopyType>(r);
                         ASSERT_TRUE(stage);
                         r.tapNode(stage->group(1)->part("imgBoss"), 1);
                         std::shared_ptr<GuildTip> tip;
                         for (const auto& child : r.tips()->getChildren())
                             if (auto found = std::dynamic_pointer_cast<GuildTip>(child)) tip = found;
                         ASSERT_TRUE(tip) << "the group did not open its attack dialog";
                         EXPECT_EQ(tip->group(), 1);
                         r.tapNode(tip->part("btnFight"), 0.5);
                         r.until([&] { return r.running() == "BattleScene"; }, "the copy battle", 10);
                         EXPECT_EQ(g_battleManager->getBattleType(), G_BATTLE_TYPE_TAB::BattleGuild);
                         EXPECT_EQ(g_guildManager->getFightData(), (Json{{"fightId", 1}, {"fighttype", 1}}));
                     }, false});
    steps.push_back({"i78c-copy-battle-end", [](RoadFixture& r) {
                         bool won = false;
                         for (int i = 0; i < 240 && r.running() != "CityScene"; ++i) {
                             r.wait(1);
                             won = won || g_battleManager->getResultViewName() == "s_Battle.WinView";
                             if (auto go = r.player.find("imgGo"); go && go->isVisible())
                                 r.tapNode(go, 0.5, go->getParent()->shared_from_this());
                         }
                         r.until([&] { return r.running() == "CityScene"; }, "the city after the copy battle", 30);
                         EXPECT_TRUE(won) << "the copy battle ends on the win view, won or lost";
                         r.until([&] { return content<GuildCopyType>(r) != nullptr; }, "the stage screen after the battle", 10);
                         r.wait(1);
                         const auto fights = requestsOf(r, "guildCopyFight");
                         ASSERT_EQ(fights.size(), 1u);
                         const Json& fight = fights[0];
                         EXPECT_EQ(fight.value("mapID", Json()), 1);
                         EXPECT_EQ(fight.value("sceneID", Json()), 1);
                         ASSERT_TRUE(fight.contains("atkValue") && fight["atkValue"].is_array());
                         ASSERT_EQ(fight["atkValue"].size(), 20u);
                         int64_t damage = 0;
                         for (const Json& v : fight["atkValue"]) {
                             EXPECT_GE(v.get<int64_t>(), 0);
                             damage += v.get<int64_t>();
                         }
                         EXPECT_GT(damage, 0) << "a team of level 30 hurts the group";
                         EXPECT_GE(requestsOf(r, "guideCopyGetMapInfo").size(), 2u) << "the city asks for the map again";
                         auto stage = content<GuildCopyType>(r);
                         ASSERT_TRUE(stage);
                         EXPECT_EQ(stage->mapID(), 1);
                         // The group's life when the attack began, less the damage, is what the
                         // stage reads now.
                         int64_t start = 0;
                         for (const auto& [station, hp] : g_guildManager->getSvrMonsterHp().items()) start += hp.get<int64_t>();
                         EXPECT_EQ(static_cast<int64_t>(g_guildManager->getSvrMonsterHpvalue(1, 1)), start - damage);
                         if (damage < start) {
                             EXPECT_LT(stage->group(1)->part("imgBar")->getContentSize().width, GuildCopyBtn::kBarWidth);
                         } else {
                             // The attack felled the group: the stage names the role as its killer.
                             EXPECT_TRUE(stage->group(1)->killed());
                             EXPECT_TRUE(r.shows(RoadFixture::kRoleName));
                         }
                     }, false});
    steps.push_back({"i78c-copy-back-to-the-city", [](RoadFixture& r) {
                         auto stage = content<GuildCopyType>(r);
                         ASSERT_TRUE(stage && stage->top());
                         r.tapNode(stage->top()->part("btnReturn"), 2);
                         auto copy = content<GuildCopy>(r);
                         ASSERT_TRUE(copy) << "the stage's return did not go to the chapter list";
                         r.tapNode(copy->top()->part("btnReturn"), 1.5);
                         auto hall = content<GuildMainView>(r);
                         ASSERT_TRUE(hall) << "the chapter list's return did not go to the hall";
                         r.tapNode(hall->part("btnReturn"), 1.5);
                         EXPECT_TRUE(home(r) && home(r)->isRunning()) << "one tap of the hall's return goes home";
                     }, false});
    walk(steps);
}

}  // namespace

// ---- The guild's members screen from the guild hall ----------------------------------

#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "app/views/guild/GuildInfoView.h"
#include "app/views/guild/GuildMemberCell.h"

namespace {

// The members screen as a vice leader of "Tide" finds it: the hall's third building opens
// it on the guild's information, the members tab shows the world's rows (the leader first),
// and its return goes back to the hall.
TEST_F(Road, TheGuildMembersFromTheGuildHall) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"h80m-guild-raised-role", [](RoadFixture& r) {
                         raiseTheRole(r, 30, [](Json& role) {
                             role["guildDB"] = {
                                 {"allianceDB", {{"alliance_id", "7"}, {"level", 2}, {"exp", 2500}, {"alliance_name", "Tide"},
                                                 {"member_num", 2}, {"leader_name", "Oren"}}},
                                 {"memberDB", {{"rank", 1}, {"honor", 40}}},
                                 {"membersDB", {{{"roleID", 9}, {"name", "Oren"}, {"rank", 2}, {"lvl", 40}, {"heartbeat", 0}}}},
                                 {"applyNum", 0},
                                 {"signal", Json::object()},
                                 {"cityDB", Json::object()}};
                         });
                     }, false, RoadFixture::kBattleTab});
    steps.push_back({"h80m-guild-members-info", [](RoadFixture& r) {
                         toCity(r);
                         auto view = home(r);
                         ASSERT_TRUE(view) << "not on the city's home";
                         r.tapNode(view->btn(2900), 3);
                         auto hall = content<GuildMainView>(r);
                         ASSERT_TRUE(hall) << "the guild building did not open the hall";
                         r.tapNode(platform::ui::LayoutReader::find(hall->building(GuildMainView::kMembers), "imgBuild"), 3);
                         auto members = content<GuildInfoView>(r);
                         ASSERT_TRUE(members) << "the hall's third building did not open the members screen";
                         auto name = std::dynamic_pointer_cast<platform::ui::Text>(members->part("lblName"));
                         EXPECT_EQ(name ? name->getString() : "", "Tide");
                     }});
    steps.push_back({"h80m-guild-members-list", [](RoadFixture& r) {
                         auto members = content<GuildInfoView>(r);
                         ASSERT_TRUE(members);
                         ASSERT_TRUE(members->getGroup());
                         r.tapNode(members->getGroup()->getButtonByIndex(2), 3);
                         r.until([&] { return content<GuildInfoView>(r)->memberCells().size() == 2; }, "the world's members",
                                 10);
                         EXPECT_EQ(content<GuildInfoView>(r)->memberCells().front()->roleID(), 9) << "the leader first";
                     }});
    steps.push_back({"h80m-guild-members-back", [](RoadFixture& r) {
                         r.tapNode(content<GuildInfoView>(r)->returnButton(), 2);
                         EXPECT_TRUE(content<GuildMainView>(r)) << "the members screen's return did not go to the hall";
                     }, false});
    walk(steps);
}

}  // namespace

// ---- The guild shop from the guild hall ------------------------------------------------

#include "app/views/ArenaShopCell.h"
#include "app/views/ArenaShopTop.h"
#include "app/views/guild/GuildShopView.h"

namespace {

// The guild shop as a member with honour finds it: from the city's guild building the
// hall's fifth building opens the shop on its first tab with the world's goods, and the
// header's return goes back to the hall, whose own return leads home.
TEST_F(Road, TheGuildShopFromTheGuildHall) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"i80s-guild-shop-role", [](RoadFixture& r) {
                         raiseTheRole(r, 30, [](Json& role) {
                             role["guildDB"] = {
                                 {"allianceDB", {{"alliance_id", "7"}, {"level", 2}, {"exp", 2500}, {"alliance_name", "Tide"}}},
                                 {"memberDB", {{"rank", 0}, {"honor", 500}}},
                                 {"applyNum", 0},
                                 {"signal", Json::object()},
                                 {"cityDB", Json::object()}};
                         });
                     }, false});
    steps.push_back({"i80s-guild-shop", [](RoadFixture& r) {
                         toCity(r);
                         auto view = home(r);
                         ASSERT_TRUE(view) << "not on the city's home";
                         r.tapNode(view->btn(2900), 3);
                         auto hall = content<GuildMainView>(r);
                         ASSERT_TRUE(hall) << "the guild building did not open the hall";
                         r.tapNode(platform::ui::LayoutReader::find(hall->building(GuildMainView::kShop), "imgBuild"), 3);
                         auto shop = content<GuildShopView>(r);
                         ASSERT_TRUE(shop) << "the hall's fifth building did not open the shop";
                         r.until([&] { return content<GuildShopView>(r)->cells().size() == 2; }, "the shop's goods", 10);
                         EXPECT_EQ(shop->getCurrentCheckBox(), 1);
                     }, false});
    steps.push_back({"i80s-guild-shop-back", [](RoadFixture& r) {
                         auto shop = content<GuildShopView>(r);
                         ASSERT_TRUE(shop && shop->top());
                         r.tapNode(shop->top()->part("btnReturn"), 1.5);
                         EXPECT_TRUE(content<GuildMainView>(r)) << "the shop's return did not go to the hall";
                         for (int tap = 0; tap < 2 && !(home(r) && home(r)->isRunning()); ++tap)
                             if (auto shown = content<GuildMainView>(r)) r.tapNode(shown->part("btnReturn"), 1.5);
                         EXPECT_TRUE(home(r) && home(r)->isRunning()) << "the hall's return did not go to the city's home";
                     }, false});
    walk(steps);
}

}  // namespace

// ---- The guild donation from the guild hall ---------------------------------------------

#include "app/views/guild/GuildCheckBox.h"
#include "app/views/guild/GuildDonate.h"

namespace {

// A member of guild "Tide" goes from the city's guild building through the hall's donation
// building to the donation screen, donates at the gold level with a tap on its cell, and
// the screen's return goes back to the hall.
TEST_F(Road, TheGuildDonationFromTheHall) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"i80d-guild-donate-role", [](RoadFixture& r) {
                         raiseTheRole(r, 30, [](Json& role) {
                             role["roleDB"]["gold"] = 5000;
                             role["guildDB"] = {
                                 {"allianceDB", {{"alliance_id", "7"}, {"level", 2}, {"exp", 2500}, {"alliance_name", "Tide"}}},
                                 {"memberDB", {{"rank", 0}, {"honor", 40}}},
                                 {"applyNum", 0},
                                 {"signal", {{"charge_times", 1}}},
                                 {"cityDB", Json::object()}};
                         });
                     }, false});
    steps.push_back({"i80d-guild-donate", [](RoadFixture& r) {
                         toCity(r);
                         auto view = home(r);
                         ASSERT_TRUE(view) << "not on the city's home";
                         r.tapNode(view->btn(2900), 3);
                         auto hall = content<GuildMainView>(r);
                         ASSERT_TRUE(hall) << "the guild building did not open the hall";
                         r.tapNode(platform::ui::LayoutReader::find(hall->building(GuildMainView::kDonate), "imgBuild"),
                                   3);
                         auto donate = content<GuildDonate>(r);
                         ASSERT_TRUE(donate) << "the hall's donation building did not open the donation screen";
                         ASSERT_TRUE(donate->cell(1));
                         r.tapNode(donate->cell(1)->node(), 3);
                         r.until([&] { return donate->hasCharge(); }, "the gold donation");
                         EXPECT_EQ(donate->cell(1)->state(), GuildCheckBox::kDonated);
                     }, false});
    steps.push_back({"i80d-guild-donate-back", [](RoadFixture& r) {
                         auto donate = content<GuildDonate>(r);
                         ASSERT_TRUE(donate);
                         r.tapNode(donate->part("btnReturn"), 2);
                         EXPECT_TRUE(content<GuildMainView>(r))
                             << "the donation screen's return did not go to the hall";
                     }, false});
    walk(steps);
}

}  // namespace

#include "app/views/guild/GuildRank.h"

namespace {

// The guild ranking as a member finds it: the city's guild building opens the hall, whose
// ranking sign opens the ranking on its level tab with the world's guilds; the ranking's
// close button closes it over the hall, and the hall's return button brings the player back
// to the city.
TEST_F(Road, TheGuildRankingFromTheHallAndBack) {
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"i80a-guild-raised-role", [](RoadFixture& r) {
                         raiseTheRole(r, 30, [](Json& role) {
                             role["guildDB"] = {
                                 {"allianceDB", {{"alliance_id", "7"}, {"level", 2}, {"exp", 2500},
                                                 {"alliance_name", "Tide"}, {"member_num", 12}}},
                                 {"memberDB", {{"rank", 0}, {"honor", 40}}},
                                 {"applyNum", 0},
                                 {"signal", Json::object()}};
                         });
                     }, false, RoadFixture::kBattleTab});
    steps.push_back({"i80a-guild-ranking", [](RoadFixture& r) {
                         toCity(r);
                         auto view = home(r);
                         ASSERT_TRUE(view) << "not on the city's home";
                         r.tapNode(view->btn(2900), 3);
                         ASSERT_TRUE(content<GuildMainView>(r)) << "the guild building did not open the hall";
                         r.openAndClose("RANK", "", "btnBottom");
                         auto layer = g_sceneManager->getTipsLayer();
                         for (const auto& child : layer ? layer->getChildren() : std::vector<platform::NodePtr>{})
                             EXPECT_FALSE(c_Base::viewOf<GuildRank>(child.get())) << "the ranking is still open";
                         ASSERT_TRUE(content<GuildMainView>(r)) << "closing the ranking left the hall";
                     }, false});
    steps.push_back({"i80a-guild-back-to-city", [](RoadFixture& r) {
                         r.tap("btnReturn", 1);
                         EXPECT_TRUE(home(r) && home(r)->isRunning()) << "the hall's return did not reach the city";
                     }, false});
    walk(steps);
}

}  // namespace

// ---- a new role rises by playing ----

#include "app/views/guild/GuildApplyView.h"
#include "data/Item.h"
#include "platform/core/JsonField.h"
#include "managers/ItemManager.h"
#include "config/ClientDB.h"
#include "managers/LevelManager.h"

namespace {

// The bag's counts by item type id.
std::map<int64_t, int64_t> bagCounts() {
    std::map<int64_t, int64_t> counts;
    if (!g_itemManager) return counts;
    for (const auto& item : g_itemManager->getItemList())
        if (item && item->getBase()) counts[platform::JsonField::wholeOr(*item->getBase(), "ID", 0)] = item->getCount();
    return counts;
}

// What the progression took, for the closing note.
struct Progress {
    int battles = 0;
    int won = 0;
    int idleMinutes = 0;
    std::string fights;  // each barrier fought, with its outcome and the team level then
};

// The world's clock follows the program's: the idle battle is paid by the time the world sees.
void worldClockFollows(RoadFixture& r) {
    r.world.server().setServerTime(static_cast<int64_t>(r.world.clock().epochSeconds()));
}

// What the tutorial shows, played as a player plays it: a dialogue tapped to its end, a
// finger on a footer button followed there and back to the battle tab. True when it
// showed something.
bool followTutorial(RoadFixture& r) {
    bool shown = false;
    for (int i = 0; i < 12; ++i) {
        r.wait(0.6);  // a step's delay before it shows
        // A gift shown keeps the screen from taps for a moment after its talk.
        r.until([] { return !g_sceneManager->getTipsLayer()->getChildByName("guideRewardGuard"); }, "the gift's guard", 3);
        if (g_guideManager->getTalkLayer()) {
            r.tapTalk(0.3);
            shown = true;
            continue;
        }
        if (g_guideManager->getFingerNodes().empty()) break;
        const auto row = g_guideManager->getCurData();
        const std::string target = row ? row->value("name", std::string()) : std::string();
        const std::string footer = "views.BtmView.btn";
        if (target.rfind(footer, 0) != 0) {
            ADD_FAILURE() << "a finger on " << target << " the road does not follow";
            break;
        }
        shown = true;
        const std::string place = target.substr(footer.size());
        r.tap("btn_" + place, place == "4" ? 2.2 : 0.8);
        if (place != "3") r.tap("btn_3", 0.8);
    }
    return shown;
}

// Idle time on the battle tab in one large step of the clock: the program's timers see it
// at once (its idle clocks fire on the next frames and ask the world), then the replies land.
void idle(RoadFixture& r, double seconds, Progress& progress) {
    r.world.clock().advance(seconds);
    worldClockFollows(r);
    platform::Director::getInstance().mainLoop(static_cast<float>(seconds));
    r.wait(2);
    progress.idleMinutes += static_cast<int>(seconds / 60);
    // A level-up screen the idle battle opened goes by its continue (a tap on it).
    for (int i = 0; i < 5; ++i) {
        auto layer = platform::Director::getInstance().getRunningScene()->getChildByName("LevelUpLayer");
        if (!layer) break;
        r.wait(2.5);
        r.tapNode(layer, 1);
    }
    followTutorial(r);
    r.closeDialogs();
}

// The next campaign barrier from the battle tab's fight button, fought to its end; true
// when it was won.
bool fightNextBarrier(RoadFixture& r, Progress& progress) {
    const int64_t next = g_levelManager->getLastSceneID();
    worldClockFollows(r);
    followTutorial(r);
    r.tap("Bt_Fight", 0.6);
    // The fight button is a guided action too: a step it brought in is played first.
    for (int i = 0; i < 3 && followTutorial(r); ++i) r.tap("Bt_Fight", 0.6);
    if (!g_sceneManager->getTipsLayer()->getChildByName("LevelTip")) {
        ADD_FAILURE() << "the barrier dialog of " << next << " did not open";
        return false;
    }
    r.tap("Button_18", 0.5);
    if (!r.until([&] { return r.running() == "BattleScene"; }, "the battle scene", 10)) return false;
    ++progress.battles;
    for (int i = 0; i < 240 && r.running() != "CityScene"; ++i) {
        r.wait(1);
        // A tutorial talk over the result is read first: it takes every touch.
        if (g_guideManager->getTalkLayer()) {
            r.tapTalk(0.3);
            continue;
        }
        for (const char* talk : {"imgGo"})
            if (auto go = r.player.find(talk); go && go->isVisible()) r.tapNode(go, 0.5, go->getParent()->shared_from_this());
    }
    r.until([&] { return r.running() == "CityScene"; }, "the city after the fight", 30);
    r.wait(1.5);
    followTutorial(r);
    r.closeDialogs();
    const bool won = g_levelManager->getCurBarrierID() >= next;
    progress.won += won;
    progress.fights += " " + std::to_string(next) + (won ? " won" : " lost") + " at level " +
                       std::to_string(g_selfModel->getLevel()) + ";";
    return won;
}

// A new role plays the tutorial, the campaign's next barriers from the battle tab and the
// idle battle (taken in large steps of the clock) until its team reaches level 20; the
// guild building then opens the guild list; the program and the world run again and the
// role is where it was left: its level, gold and items. Nothing writes the world's file
// but the world itself.
// The tutorial's later groups come in the session that reaches their level: the idle
// battle raises the new role to level 6, whose gift talk shows once a fight has been won
// (the idle battle's, or the barrier's the player starts); its gift lands in the bag, and
// the world keeps it: after a restart the bag holds it and the group is not queued again.
TEST_F(Road, TheTutorialsLevelGroupAndItsGiftComeInTheSameSession) {
    Progress progress;
    int64_t herbs = 0;
    worldClockFollows(*this);
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"g1-idle-to-level-six", [&](RoadFixture& r) {
                         idle(r, 600, progress);
                         ASSERT_GE(g_selfModel->getLevel(), 6);
                         EXPECT_FALSE(g_guideManager->isFinished()) << "level 6 brought no tutorial step";
                     }, false});
    steps.push_back({"g2-gift-over-the-win", [&](RoadFixture& r) {
                         herbs = bagCounts()[40531];
                         // The talk shows on the result; the fight's loop reads it to its end.
                         EXPECT_TRUE(fightNextBarrier(r, progress));
                         EXPECT_TRUE(g_guideManager->isFinished()) << "the level group did not reach its end";
                         EXPECT_EQ(bagCounts()[40531], herbs + 1) << "the gift is not in the bag";
                     }, false});
    steps.push_back({"g3-restart", [&](RoadFixture& r) {
                         r.stopProgram();
                         r.restartWorld();
                         worldClockFollows(r);
                         logInAgain(r);
                         EXPECT_EQ(bagCounts()[40531], herbs + 1) << "the world did not keep the gift";
                         for (int i = 1; auto row = g_guideManager->getStepData(i); ++i)
                             EXPECT_NE(row->value("groupID", Json()), 106) << "the gift's group is queued again";
                     }, false});
    walk(steps);
}

TEST_F(Road, ANewRoleRisesByPlayingToTeamLevelTwentyAndTheGuildList) {
    Progress progress;
    struct Seen {
        int64_t level = 0, gold = 0;
        std::map<int64_t, int64_t> items;
    } seen;
    worldClockFollows(*this);
    auto steps = unpictured(firstStart());
    for (auto& s : unpictured(tutorial())) steps.push_back(s);
    steps.push_back({"p1-first-barriers", [&](RoadFixture& r) {
                         EXPECT_TRUE(fightNextBarrier(r, progress)) << "barrier 104 was lost";
                     }, false});
    steps.push_back({"p2-idle-and-barriers-to-twenty", [&](RoadFixture& r) {
                         int lost = 0;
                         while (g_selfModel->getLevel() < 20 && progress.idleMinutes < 48 * 60) {
                             idle(r, 3600, progress);
                             if (::testing::Test::HasFatalFailure()) return;
                             // The next barrier once the team has its level; one the team
                             // lost twice waits for a stronger team.
                             const auto row = g_clientDB->getBaseVoById("mapdata", g_levelManager->getLastSceneID());
                             if (row && lost < 2 && row->value("needLevel", int64_t{99}) <= g_selfModel->getLevel())
                                 lost = fightNextBarrier(r, progress) ? 0 : lost + 1;
                         }
                         EXPECT_GE(g_selfModel->getLevel(), 20);
                     }, false});
    steps.push_back({"p3-guild-list", [&](RoadFixture& r) {
                         toCity(r);
                         // The city's home may bring the tutorial's step of a level reached
                         // on the way; it is followed, and the home opened again.
                         if (followTutorial(r) && !(home(r) && home(r)->isRunning())) toCity(r);
                         auto view = home(r);
                         ASSERT_TRUE(view) << "not on the city's home";
                         r.tapNode(view->btn(2900), 3);
                         EXPECT_TRUE(content<GuildApplyView>(r)) << "the guild building did not open the guild list";
                         r.tap("btnReturn", 1);
                         EXPECT_TRUE(home(r) && home(r)->isRunning()) << "the guild list's return did not reach the city";
                     }, false});
    steps.push_back({"p4-restart", [&](RoadFixture& r) {
                         seen.level = g_selfModel->getLevel();
                         seen.gold = g_selfModel->getGold();
                         seen.items = bagCounts();
                         r.stopProgram();
                         r.restartWorld();
                         worldClockFollows(r);
                         logInAgain(r);
                         EXPECT_EQ(g_selfModel->getLevel(), seen.level);
                         EXPECT_EQ(g_selfModel->getGold(), seen.gold);
                         EXPECT_EQ(bagCounts(), seen.items);
                     }, false});
    walk(steps);
    std::cout << "progression: " << progress.battles << " battles (" << progress.won << " won), "
              << progress.idleMinutes << " idle minutes to team level " << seen.level << ":" << progress.fights << "\n";
}

}  // namespace
