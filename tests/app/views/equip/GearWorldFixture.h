#pragma once
// The equipment growth tabs and the sale panels against a copy of the strict sample world
// whose role stands at level 50 with 100000 gold, 30 diamonds and refine stones: 45505
// (10 exp) x2, 45510 (50 exp) x10, 45520 (1000 exp) x5. The free pieces are 202 (30012,
// quality 2), 203 (30021, quality 3, fed 300 gold) and 207 (30011, quality 2, star 3 with
// 50 exp); the refine level's exp is 200 for quality 2 and 150 for quality 3. Relic 303
// (60021, quality 2) stands at enhance 2 with 10 exp. Piece 209 (30041, three
// stars without a diamond cost, a per cent effect) stands at star 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/common/c_Base.h"
#include "app/network/ServerLinkFixture.h"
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
#include "managers/ObtainManager.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TitleManager.h"
#include "managers/UIHelper.h"
#include "managers/ViewInfo.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/TempDir.h"

class GearWorldFolder {
protected:
    GearWorldFolder() {
        namespace fs = std::filesystem;
        fs::copy(platform::test::sourceFolder() + "tools/devserver/world", _folder.path(), fs::copy_options::recursive);
        const std::string file = _folder.path() + "acts/roleInfo.json";
        platform::Json reply = platform::Json::parse(std::ifstream(file));
        platform::Json& data = reply["data"];
        data["roleDB"]["level"] = 50;
        data["roleDB"]["gold"] = 100000;
        data["roleDB"]["diamond"] = 30;
        data["itemDB"]["45505"] = 2;
        data["itemDB"]["45510"] = 10;
        data["itemDB"]["45520"] = 5;
        data["equipDB"]["203"]["feeds"] = {{"gold", 300}};
        data["holyDB"]["303"]["enhance"] = 2;
        data["holyDB"]["303"]["exp"] = 10;
        data["equipDB"]["209"] = {{"id", 30041}, {"enhance", 1}, {"refine", 0}, {"owner", 0}, {"exp", 0},
                                  {"star", {{"level", 1}, {"exp", 0}}}};
        std::ofstream(file) << reply.dump();
    }
    devserver::DevServer::Options options() const {
        devserver::DevServer::Options made;
        made.worldDir = _folder.path();
        return made;
    }
    platform::test::TempDir _folder;
};

class GearWorldFixture : protected GearWorldFolder, public ServerLinkFixture {
protected:
    GearWorldFixture() : ServerLinkFixture(options()) {
        g_clientDB->loadAll();
        ModelBinding::install();
        singletons.create({&g_viewInfo, &g_uiHelper, &g_itemManager, &g_petManager, &g_equipManager, &g_holyManager,
                           &g_battlePetManager, &g_systemModelManager, &g_petCalculateManager, &g_guideManager,
                           &g_battleManager, &g_levelManager, &g_dungeonManager, &g_guildManager, &g_eliteManager,
                           &g_miJingManager, &g_audioManager, &g_awakeItemManager, &g_mechaManager,
                           &g_battleReportManager, &g_titleManager, &g_obtainManager});
        c_Base::install();
        g_sceneManager->setChangeViewHandler([this](const Json& event) { views.push_back(event); });
        Heard login;
        send("RoleInfo", login, {{"device_id", "d"}});
        EXPECT_TRUE(world.pumpUntil([&] { return login.replies == 1; }));
    }
    ~GearWorldFixture() override {
        if (_view) _view->removeFromParent();
        ModelBinding::uninstall();
    }
    platform::test::Harness& harness() { return world.harness(); }

    template <class T>
    std::shared_ptr<T> open(const Json& data = nullptr) {
        if (_view) _view->removeFromParent();
        auto view = T::create();
        platform::Director::getInstance().getRunningScene()->addChild(view);
        if constexpr (requires { view->receive(data); })
            if (!data.is_null()) view->receive(data);
        _view = view;
        harness().advance(0.35);
        return view;
    }
    // The parameters of every request of `act` the world received since the last clear.
    std::vector<Json> sent(const std::string& act) {
        std::vector<Json> out;
        for (const auto& request : world.server().requests()) {
            if (request.act != act) continue;
            Json params = Json::parse(request.paramsText, nullptr, false);
            if (params.is_object()) {
                params.erase("mod");
                params.erase("act");
            }
            out.push_back(params);
        }
        return out;
    }
    // A finger on the node's centre, kept there while the clock runs.
    void press(const platform::Node& node) {
        _finger = platform::test::Harness::worldCentre(node);
        harness().director().flushLayouts();
        harness().director().getEventDispatcher().touchBegan(_finger);
        harness().step();
    }
    void release() {
        harness().director().getEventDispatcher().touchEnded(_finger);
        harness().step();
    }
    template <class T>
    static std::shared_ptr<T> tipOf() {
        if (auto layer = g_sceneManager->getTipsLayer())
            for (const auto& child : layer->getChildren())
                if (auto tip = std::dynamic_pointer_cast<T>(child)) return tip;
        return nullptr;
    }
    template <class T>
    static bool shownOn() {
        if (auto layer = g_sceneManager->getTipsLayer())
            for (const auto& tip : layer->getChildren())
                if (std::dynamic_pointer_cast<T>(tip) || c_Base::viewOf<T>(tip.get())) return true;
        return false;
    }
    static std::string textOf(const platform::NodePtr& node) {
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(node);
        return label ? label->getString() : "(none)";
    }

    std::vector<Json> views;
    std::shared_ptr<platform::Node> _view;
    platform::Vec2 _finger;
};
