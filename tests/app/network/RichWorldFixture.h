#pragma once
// The server link against a copy of the sample world whose role is rich enough for the
// shops, the boards and the lucky draws: level 30, 2000 diamonds, 20 spirit essences
// (45071), one shop refresh token (45021) and 200 sacred score, logged in with the
// client's model bound to the store; the reward panel is counted instead of shown. A
// request is sent and pumped until its callback or failure callback ran.
#include <gtest/gtest.h>

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

#include "app/network/EditedWorldFolder.h"
#include "app/network/ServerLinkFixture.h"
#include "data/Item.h"
#include "managers/ItemManager.h"
#include "managers/ModelBinding.h"

// The role's record as the fixture wants it.
inline void makeRich(platform::Json& data) {
    data["roleDB"]["diamond"] = 2000;
    data["roleDB"]["level"] = 30;
    data["itemDB"]["45071"] = 20;
    data["itemDB"]["45021"] = 1;
    data["wonderDB"] = {{"score", 200}, {"honor", 0}};
}

class RichWorldFixture : protected EditedWorldFolder, public ServerLinkFixture {
protected:
    // `more` edits the rich role further.
    explicit RichWorldFixture(void (*more)(platform::Json& data) = nullptr)
        : EditedWorldFolder([more](platform::Json& data) {
              makeRich(data);
              if (more) more(data);
          }),
          ServerLinkFixture(options()) {
        g_clientDB->loadAll();
        singletons.create({&g_itemManager});
        ModelBinding::install();
        TipManager::setOpener("STipGetReward", [this](const TipManager::TipArgs&) {
            ++rewardPanels;
            return platform::Node::create();
        });
    }
    ~RichWorldFixture() override {
        TipManager::setOpener("STipGetReward", nullptr);
        ModelBinding::uninstall();
    }
    // Logs the role in; call once the test's managers are made.
    void logIn() {
        Heard login;
        send("RoleInfo", login, {{"device_id", "d"}});
        EXPECT_TRUE(world.pumpUntil([&] { return login.replies == 1; }));
    }
    Heard request(const std::string& key, const Json& params = Json::object()) {
        Heard heard;
        send(key, heard, params);
        EXPECT_TRUE(world.pumpUntil([&] { return heard.replies + heard.failures > 0; })) << key;
        return heard;
    }
    // What the client holds of the currencies and of `kinds` equals what the world stored:
    // the role's record asked for again changes none of it.
    void expectTheWorldAgrees(std::initializer_list<int64_t> kinds) {
        auto held = [&] {
            Json counts = {{"diamond", g_selfModel->getDiamond()}, {"gold", g_selfModel->getGold()}};
            for (int64_t kind : kinds) counts[std::to_string(kind)] = items(kind);
            return counts;
        };
        const Json before = held();
        logIn();
        EXPECT_EQ(held(), before);
    }
    int64_t items(int64_t type) const {
        auto item = g_itemManager->getMyItemByTypeID(type);
        return item ? item->getCount() : 0;
    }

    int rewardPanels = 0;
};
