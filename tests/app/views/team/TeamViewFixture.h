/*
 * Stands up the managers, a role at level 5, five pets and four scripted server replies, then
 * opens the team screen on the running scene. A request from the screen reaches a reply handler,
 * which records it under a short key before answering, and a test pumps the world until the record
 * or the screen's state shows how far the round trip has come. The handlers run on the server's
 * thread while tests read on their own, so the record sits behind a mutex and the replaced pet's
 * id is atomic. Helpers that look into the screen dereference it unchecked, so open() comes first.
 */
#pragma once
// The team screen on a three-pet team (level 5: five positions open) against the local
// world, whose answers to the team and gear requests are scripted here and record what was
// sent.
//
// Which world a new test copies: a test of what the game server keeps or refuses (a join,
// wearing, the one-key enhance) talks to the world's own answers, logged in as the sample
// account, as TeamGearWorldTest does. This fixture's scripted answers are for the screen's
// own rules that need a reply the world would not give (a count-up, a voice, a red point).
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/common/c_Base.h"
#include "app/layer/l_ObtainWay.h"
#include "app/network/ServerLinkFixture.h"
#include "app/views/team/ArrangeTeam.h"
#include "app/views/team/SelectEquipView.h"
#include "app/views/team/SelectPetView.h"
#include "app/views/team/TeamView.h"
#include "app/tips/TipConfirm.h"
#include "data/Equip.h"
#include "data/Pet.h"
#include "managers/BattlePetManager.h"
#include "managers/DungeonManager.h"
#include "managers/EliteManager.h"
#include "managers/EquipManager.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/GuildManager.h"
#include "managers/HolyManager.h"
#include "managers/LevelManager.h"
#include "managers/MiJingManager.h"
#include "managers/ModelBinding.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/UIHelper.h"
#include "managers/ViewInfo.h"
#include "platform/audio/RecordingAudioEngine.h"
#include "platform/scene/Director.h"
#include "platform/ui/LayoutReader.h"
#include "platform/scene/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "support/ScreenshotCheck.h"

// GoogleTest builds a new fixture object for each test, so the record, the replaced id and the
// held screen start empty every time.
class TeamViewFixture : public ServerLinkFixture {
protected:
    using Harness = platform::test::Harness;

    TeamViewFixture() {
        g_clientDB->loadAll();
        ModelBinding::install();
        singletons.create({&g_viewInfo, &g_uiHelper, &g_petManager, &g_equipManager, &g_holyManager,
                           &g_battlePetManager, &g_systemModelManager, &g_petCalculateManager, &g_guideManager,
                           &g_battleManager, &g_levelManager, &g_dungeonManager, &g_guildManager, &g_eliteManager,
                           &g_miJingManager, &g_audioManager});
        c_Base::install();
        g_selfModel->setLevel(5);  // five team positions open
        // Each entry is id, type, team slot and cell. Slot 0 with cell 0 means outside the team,
        // so pets 4 and 5 are the spare ones a test can pick. The first entry spells out
        // std::tuple because the element type is deduced from it alone.
        for (auto [id, type, slot, cell] :
             {std::tuple{1, 10002, 1, 3}, {2, 10001, 2, 7}, {3, 10003, 3, 9}, {4, 10004, 0, 0}, {5, 10005, 0, 0}})
            addPet(id, type, slot, cell);
        g_petManager->updateInfo();

        // Echoes the requested slot and cell as the pet's new place: pet 4 sent with slot 4 and
        // cell 11 comes back with formation 4 and formation_p 11. With replacedID at 0 the reply
        // carries origID 0 and an empty origData.
        world.server().onAct("PetManager.joinFormation", [this](const Json& params, const devserver::Request&) {
            record("JoinFormation", params);
            // A replacement names the pet that leaves the team.
            const int64_t leaving = replacedID;
            return Reply::success({{"petID", params.value("petID", Json())},
                                   {"petData", {{"level", 10}, {"formation", params.value("slot", Json())},
                                                {"formation_p", params.value("formation_p", Json())}}},
                                   {"origID", leaving},
                                   {"origData", leaving ? Json{{"level", 10}, {"formation", 0}, {"formation_p", 0}}
                                                        : Json::object()}});
        });
        // Echoes the piece as newEquipID and reports 0 as the earlier one, so this reply never
        // describes a swap of two pieces.
        world.server().onAct("Equip.useEquip", [this](const Json& params, const devserver::Request&) {
            record("UseEquip", params);
            return Reply::success({{"petID", params.value("petID", Json())},
                                   {"petData", Json::object()},
                                   {"origEquipID", 0},
                                   {"newEquipID", params.value("equipID", Json())}});
        });
        // The empty answer names neither piece nor pet, so the client has to work out from its own
        // request what came off.
        world.server().onAct("Equip.takeOffEquip", [this](const Json& params, const devserver::Request&) {
            record("TakeOffEquip", params);
            return Reply::success(Json::object());
        });
        // The answer is fixed whatever pieces are sent. Each gold entry pays for one level: 201
        // goes from 1 to 3 for 400 + 800, 203 from 1 to 2 for 400. A test therefore needs both
        // pieces at level 1 for the sums to agree.
        world.server().onAct("Equip.equipOneKeyEnhance", [this](const Json& params, const devserver::Request&) {
            record("EquipOneKeyEnhance", params);
            return Reply::success({{"equipIDs", {201, 203}},
                                   {"goldArrs", {{"201", {400, 800}}, {"203", {400}}}},
                                   {"equipDatas", {{"201", {{"id", 30001}, {"enhance", 3}, {"feeds", Json::object()}}},
                                                   {"203", {{"id", 30003}, {"enhance", 2}, {"feeds", Json::object()}}}}}});
        });
    }
    // The screen leaves the scene before the model binding goes. A test that removes the screen
    // itself resets _view, which skips this step.
    ~TeamViewFixture() override {
        if (_view) _view->removeFromParent();
        ModelBinding::uninstall();
    }

    // Takes its own copy of the params, so dropping the two routing fields leaves the handler's
    // values intact and tests compare the payload alone.
    void record(const std::string& key, Json params) {
        params.erase("act");
        params.erase("mod");
        std::lock_guard<std::mutex> lock(_mutex);
        sent.push_back({key, params});
    }
    // Returns a copy made under the lock, so a caller can index it while more requests arrive.
    std::vector<std::pair<std::string, Json>> requests() {
        std::lock_guard<std::mutex> lock(_mutex);
        return sent;
    }
    // Takes no lock itself: requests() does, and std::mutex must not be locked twice by one
    // thread.
    size_t count(const std::string& key) {
        size_t n = 0;
        for (const auto& [name, params] : requests()) n += name == key;
        return n;
    }
    std::shared_ptr<Pet> addPet(int64_t id, int64_t type, int64_t slot, int64_t cell) {
        auto pet = g_petManager->createPetByTypeID(type);
        pet->setID(id);
        pet->setData({{"level", 10}, {"formation", slot}, {"formation_p", cell}});
        g_petManager->addPet(pet);
        return pet;
    }
    // Null data skips receive(), which opens the screen in its default state. With data, the
    // screen is already in the scene when it receives it.
    std::shared_ptr<TeamView> open(const Json& data = nullptr) {
        _view = platform::ui::create<TeamView>();
        platform::Director::getInstance().getRunningScene()->addChild(_view);
        if (!data.is_null()) _view->receive(data);
        world.pump();
        return _view;
    }
    // Stands in for a choice made in the picker. The null posIndex leaves the position for the
    // listener to decide.
    void pick(int64_t petID, Json oldPet = nullptr) {
        g_gameContext->dispatchEvt(Json{{"name", TEAM_MSG::PETADDTOTEAM},
                                        {"param", {{"data", petID}, {"posType", Arrange_PetToType::Formation},
                                                   {"posIndex", nullptr}, {"oldPet", oldPet}}}});
    }
    std::string text(int id) const { return g_clientDB->getTextByID(id); }
    std::vector<std::string> lineTexts() const {
        std::vector<std::string> texts;
        for (const auto& line : _view->changeLines())
            if (auto label = std::dynamic_pointer_cast<platform::Label>(line->node)) texts.push_back(label->getString());
        return texts;
    }
    // A missing part and a part that is no Text both give an empty string, so a comparison fails
    // instead of crashing.
    std::string shown(const char* name) const {
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(_view->part(name));
        return label ? label->getString() : std::string();
    }
    // The obtain-way panel stands on the tips layer.
    static bool obtainWayShown() {
        for (const auto& tip : g_tipManager->getTipsLayer()->getChildren())
            if (c_Base::viewOf<l_ObtainWay>(tip.get())) return true;
        return false;
    }
    Harness& harness() { return world.harness(); }

    std::shared_ptr<TeamView> _view;
    // Stays 0 when nobody leaves the team; set it before the pick, as the handler reads it when
    // the request arrives.
    std::atomic<int64_t> replacedID{0};  // read on the server's thread
    std::mutex _mutex;
    // In order of arrival and guarded by _mutex; read it through requests().
    std::vector<std::pair<std::string, Json>> sent;
};
