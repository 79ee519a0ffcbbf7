#pragma once
// The result views' tests: the battle scene and the city registered with the scene
// manager (each entry recorded), the managers the views read, the sample tables and the
// test art; `open` makes a result view over a battle of a type, as the battle manager does.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "app/battleflow/BattleManager.h"
#include "app/common/ScreenFixture.h"
#include "app/utility/Local.h"
#include "config/GlobalConstants.h"
#include "launcher/Launcher.h"
#include "managers/ArenaManager.h"
#include "managers/EnergyManager.h"
#include "managers/ExpeditionManager.h"
#include "managers/GuideManager.h"
#include "managers/LeagueManager.h"
#include "managers/LevelManager.h"
#include "managers/MiJingManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "managers/ViewInfo.h"
#include "platform/scene/Director.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"
#include "support/TempDir.h"

namespace BT = G_BATTLE_TYPE_TAB;

class ResultViewsFixture : public ScreenFixture {
protected:
    using Json = platform::Json;

    void SetUp() override {
        ScreenFixture::SetUp();
        platform::FileUtils::getInstance().addSearchPath(platform::test::fixturesFolder() + "art/", true);
        // The campaign's sample barriers and one of map 8, where a defeat marks the tutorial.
        platform::FileUtils::getInstance().addSearchPath(platform::test::fixturesFolder() + "results/", true);
        platform::FileUtils::getInstance().setWritablePath(_temp.path());
        g_clientDB->loadAll();
        _singletons->create({&g_viewInfo, &g_guideManager, &g_battleManager, &g_selfModel, &g_uiHelper,
                             &g_arenaManager, &g_energyManager, &g_leagueManager, &g_miJingManager,
                             &g_expeditionManager, &g_levelManager, &g_localShare, &g_tipManager});
        g_launcher = std::make_unique<Launcher>();  // the registry drops it again
        for (const char* name : {"BattleScene", "CityScene"}) {
            g_sceneManager->registerScene(name, [this, name](const Json& data) {
                entered.push_back({name, data});
                return platform::Scene::create(name);
            });
        }
    }

    // A battle of `type` under way on the battle scene.
    void enterBattle(int type) {
        g_battleManager->battleStart(0, Json::object());
        g_battleManager->setBattleType(type);
        harness().step();
        entered.clear();
        auto scene = platform::Director::getInstance().getRunningScene();
        scene->addChild(platform::LayerColor::create(platform::Color4B(40, 34, 30, 255)), -1);
    }

    // A battle of `type` under way, its result view made on the battle scene and given the record.
    template <class View>
    View* open(int type, const Json& record) {
        enterBattle(type);
        auto scene = platform::Director::getInstance().getRunningScene();
        _view = c_Base::create(View::NAME);
        EXPECT_TRUE(_view);
        if (!_view) return nullptr;
        scene->addChild(_view, 1000);
        auto* view = c_Base::viewOf<View>(_view.get());
        view->runInit();  // as the scene manager's showCCSView does
        view->setData(record);
        return view;
    }
    std::shared_ptr<platform::Node> ui(c_Base* view, const std::string& name) { return view->getUI(name); }
    bool shown(c_Base* view, const std::string& name) {
        auto n = view->getUI(name);
        return n && n->isVisible();
    }
    static std::string textOf(const std::shared_ptr<platform::Node>& n) {
        auto t = std::dynamic_pointer_cast<platform::ui::Text>(n);
        return t ? t->getString() : std::string("<none>");
    }
    std::string textOf(c_Base* view, const std::string& name) { return textOf(view->getUI(name)); }
    int cityEntries() const {
        int n = 0;
        for (const auto& e : entered) n += e.first == "CityScene";
        return n;
    }
    // The player's role record: level, experience and energies.
    static void setRole(int64_t level, int64_t exp, int64_t hp = 80, int64_t mp = 40) {
        g_selfModel->setRoleData({{"roleID", 7001}, {"level", level}, {"exp", exp}, {"hp", hp}, {"mp", mp}});
    }

    std::vector<std::pair<std::string, Json>> entered;
    std::shared_ptr<platform::Node> _view;
    platform::test::TempDir _temp;
};
