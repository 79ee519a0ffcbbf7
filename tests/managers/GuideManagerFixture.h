#pragma once
// The tutorial on the virtual clock: the guide table (the shipped one, or rows a test
// writes), a role of a chosen level and camp, and what it owns, with a running scene for
// the touch switch.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/network/Http.h"
#include "app/utility/Local.h"
#include "config/ClientDB.h"
#include "data/Equip.h"
#include "engine/ConfigTable.h"
#include "managers/ChatManager.h"
#include "managers/EquipManager.h"
#include "managers/GuideManager.h"
#include "managers/HolyManager.h"
#include "managers/PetManager.h"
#include "platform/fs/FileUtils.h"
#include "platform/scene/Scene.h"
#include "serviceModel/SelfModel.h"
#include "support/Harness.h"
#include "support/SingletonScope.h"
#include "support/SourceTree.h"

class GuideManagerFixture : public ::testing::Test {
public:
    using Json = platform::Json;

    GuideManagerFixture() {
        platform::FileUtils::getInstance().setResourceRoot(platform::test::sourceFolder());
        singletons.create({&g_localShare, &g_http, &g_clientDB, &g_selfModel, &g_equipManager, &g_petManager,
                           &g_holyManager, &g_chatManager, &g_guideManager});
        g_clientDB->loadAll();
        harness.runScene();
        role(1);
    }


    // The role: its level and camp.
    void role(int64_t level, int64_t camp = 1) {
        g_selfModel->setRoleData({{"roleID", 10001}, {"level", level}, {"newbieCamp", camp}});
    }

    // A guide row; `more` adds or replaces columns.
    static Json row(int64_t id, int64_t group, int64_t condType, int64_t param, int64_t type, const std::string& name,
                    int64_t uiid = 0, const Json& more = Json::object()) {
        Json r = {{"ID", id},       {"groupID", group},     {"condType", condType}, {"condParam", param},
                  {"dialogType", type}, {"name", name},     {"UIID", uiid},         {"delay", 0},
                  {"keyStep", 0},   {"chooseType", 1},      {"Special_effects", 0}, {"instruction", ""}};
        for (auto it = more.begin(); it != more.end(); ++it) r[it.key()] = it.value();
        return r;
    }

    // Replaces the guide table with these rows.
    static void table(const std::vector<Json>& rows) {
        ConfigTable t = ConfigTable::list();
        for (const auto& r : rows) t.append(r);
        g_clientDB->setTable("guide", std::move(t));
    }

    // The ids of the queue, in order.
    static std::vector<int64_t> queuedIds() {
        std::vector<int64_t> ids;
        for (int i = 1; auto r = g_guideManager->getStepData(i); ++i) ids.push_back(r->value("ID", int64_t(0)));
        return ids;
    }

    static void ownEquip(int64_t typeID, int64_t owner = 0, int64_t enhance = 1) {
        auto equip = g_equipManager->createEquipByID(typeID);
        equip->setData(static_cast<int64_t>(g_equipManager->getEquipList().size()) + 1,
                       {{"owner", owner}, {"enhance", enhance}});
        g_equipManager->addEquip(equip);
    }

    static void ownPet(int64_t typeID) { g_petManager->addPetByServiceData(900 + typeID % 100, {{"id", typeID}}); }

    static int64_t pendingGuide() { return g_http->getGudieID().is_null() ? 0 : g_http->getGudieID().get<int64_t>(); }

    bool touchOn() const { return harness.scene()->isTouchEnabled(); }

    // A placed node on the running scene.
    std::shared_ptr<platform::Node> target() {
        auto node = platform::Node::create();
        node->setPosition({320, 300});
        harness.scene()->addChild(node);
        return node;
    }

    // The harness outlives the managers, so a delay the tutorial still holds is cancelled
    // on a live scheduler.
    platform::test::Harness harness;
    platform::test::SingletonScope singletons;
};
