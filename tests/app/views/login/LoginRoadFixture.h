#pragma once
// The login road's world: the sample devserver world on loopback, the shipped tables and
// texts, a fresh writable folder, the login's singletons and a desktop launcher pointed at
// the world's server list.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Base.h"
#include "app/network/Http.h"
#include "app/scenes/LoginScene.h"
#include "app/scenes/RoleScene.h"
#include "app/utility/Local.h"
#include "app/views/login/LoginView_CP.h"
#include "app/views/login/LoginView_SDK.h"
#include "app/views/login/SvrList.h"
#include "config/ClientDB.h"
#include "engine/Context.h"
#include "launcher/Launcher.h"
#include "managers/SceneManager.h"
#include "managers/SdkManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/Random.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Md5.h"
#include "platform/device/ScriptedNativeBridge.h"
#include "platform/fs/FileUtils.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/ui/EditBox.h"
#include "platform/ui/ListView.h"
#include "serviceModel/SelfModel.h"
#include "support/DevServerFixture.h"
#include "support/SingletonScope.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"

class LoginRoadFixture : public ::testing::Test {
protected:
    using Json = platform::Json;
    static devserver::DevServer::Options sampleWorld() {
        devserver::DevServer::Options options;
        options.worldDir = platform::test::sourceFolder() + "tools/devserver/world";
        // The phone road logs in through a channel, which the local world cannot check.
        options.trustChannels = true;
        return options;
    }

    // The sample world kept in a file of the test's folder and run as by hand (a registered
    // account meets role creation), so that a restart of the world shows what the file kept.
    // (The folder is made before the world: `temp` is declared before `world`.)
    struct KeptWorld {};
    explicit LoginRoadFixture(KeptWorld) : LoginRoadFixture(true) {}
    LoginRoadFixture() : LoginRoadFixture(false) {}
    devserver::DevServer::Options keptWorld() const {
        devserver::DevServer::Options options = sampleWorld();
        options.dataFile = temp / "world.sqlite";
        options.newPlayers = true;
        return options;
    }

    explicit LoginRoadFixture(bool kept) : world(kept ? keptWorld() : sampleWorld()) {
        platform::FileUtils::getInstance().setResourceRoot(
            platform::test::sourceFolder().empty() ? "." : platform::test::sourceFolder());
        platform::FileUtils::getInstance().setWritablePath(temp.path());
        singletons.create({&g_http, &g_svrManager, &g_gameContext, &g_clientDB, &g_selfModel, &g_sceneManager,
                           &g_tipManager, &g_localShare, &g_sdkManager});
        g_clientDB->loadConfig1();
        g_clientDB->loadConfig2();
        c_Base::install();
        g_launcher = std::make_unique<Launcher>();
        g_launcher->getServerListUrl = world.server().serverListUrl();
    }
    ~LoginRoadFixture() override { platform::HttpClient::getInstance().cancelAll(); }

    std::shared_ptr<LoginScene> enterLogin() {
        g_launcher->AccountSvr.clear();
        g_sceneManager->changeScene(LoginScene::NAME);
        world.pumpUntil([] { return !g_launcher->AccountSvr.empty(); }, 5);
        return std::dynamic_pointer_cast<LoginScene>(platform::Director::getInstance().getRunningScene());
    }
    LoginView_CP* view(const std::shared_ptr<LoginScene>& scene) {
        return scene ? c_Base::viewOf<LoginView_CP>(scene->loginView().get()) : nullptr;
    }
    bool floats(int id) const {
        const std::string wanted = g_clientDB->getTextByID(id);
        bool found = false;
        std::function<void(const platform::NodePtr&)> walk = [&](const platform::NodePtr& node) {
            if (!node) return;
            if (auto l = std::dynamic_pointer_cast<platform::Label>(node); l && l->getString() == wanted) found = true;
            for (const auto& c : node->getChildren()) walk(c);
        };
        walk(g_sceneManager->getTipsLayer());
        return found;
    }
    // Typing as the keyboard does: into the box that holds the keyboard.
    static void type(platform::ui::EditBox& box, const std::string& text) {
        box.attachWithIME();
        box.insertText(text);
        box.detachWithIME();
    }
    std::string running() const { return platform::Director::getInstance().getRunningScene()->getName(); }

    platform::test::SingletonScope singletons;
    platform::test::TempDir temp;
    platform::test::DevServerFixture world;
};

