#pragma once
// The screens against a copy of the strict sample world: the test changes the stored role
// reply before the server starts, then the fixture loads every table, makes the managers
// the views read, installs the model bindings and logs in. It keeps the view a test opened
// (removed at the end) and the view changes the screens asked for.
#include <gtest/gtest.h>

#include <concepts>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/battleflow/BattleManager.h"
#include "app/common/c_Base.h"
#include "app/network/EditedWorldFolder.h"
#include "app/network/ServerLinkFixture.h"
#include "app/views/ViewMaker.h"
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
#include "platform/scene/Director.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "support/TempDir.h"

class ViewWorldFixture : protected EditedWorldFolder, public ServerLinkFixture {
protected:
    // `more`: the managers a feature needs beyond those every screen reads.
    // `editExtended`: the change to the role's extended block (roleInfoEx), if any.
    explicit ViewWorldFixture(const std::function<void(Json& data)>& edit,
                              std::initializer_list<const void*> more = {},
                              const std::function<void(Json& data)>& editExtended = {})
        : EditedWorldFolder(edit, editExtended), ServerLinkFixture(options()) {
        g_clientDB->loadAll();
        ModelBinding::install();
        singletons.create({&g_viewInfo, &g_uiHelper, &g_itemManager, &g_petManager, &g_equipManager, &g_holyManager,
                           &g_battlePetManager, &g_systemModelManager, &g_petCalculateManager, &g_guideManager,
                           &g_battleManager, &g_levelManager, &g_dungeonManager, &g_guildManager, &g_eliteManager,
                           &g_miJingManager, &g_audioManager, &g_awakeItemManager, &g_mechaManager,
                           &g_battleReportManager, &g_titleManager, &g_obtainManager});
        if (more.size() > 0) singletons.create(more);
        c_Base::install();
        g_sceneManager->setChangeViewHandler([this](const Json& event) { views.push_back(event); });
        Heard login;
        send("RoleInfo", login, {{"device_id", "d"}});
        EXPECT_TRUE(world.pumpUntil([&] { return login.replies == 1; }));
        // What the login's answer asks for next (the guild, the award centre) is answered
        // before a test scripts the world, so that no answer of the old script lands late.
        EXPECT_TRUE(world.settle());
    }
    ~ViewWorldFixture() override {
        if (_view) _view->removeFromParent();
        ModelBinding::uninstall();
    }
    platform::test::Harness& harness() { return world.harness(); }

    // A view made as the city makes it, given its data, settled a moment.
    template <class T>
    std::shared_ptr<T> openView(const Json& data = Json::object()) {
        if (_view) _view->removeFromParent();
        auto view = makeView<T>();
        platform::Director::getInstance().getRunningScene()->addChild(view);
        view->receive(data);
        _view = view;
        harness().advance(0.35);
        return view;
    }
    template <class T>
    static std::shared_ptr<T> tipOf() {
        if (auto layer = g_sceneManager->getTipsLayer())
            for (const auto& child : layer->getChildren())
                if (auto tip = std::dynamic_pointer_cast<T>(child)) return tip;
        return nullptr;
    }
    static std::string textOf(const std::shared_ptr<platform::Node>& node) {
        auto label = std::dynamic_pointer_cast<platform::ui::Text>(node);
        return label ? label->getString() : "";
    }

    std::vector<Json> views;
    std::shared_ptr<platform::Node> _view;
};
