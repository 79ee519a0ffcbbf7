#pragma once
// The server link against the local world: a strict sample world on loopback, the HTTP
// client and the send path on the virtual clock, the texts of the shipped tables, a
// logged-in account, and a city scene with its tips and mask layers. The network-error
// dialog and the request mask are plain nodes made by openers the fixture installs; the
// dialogs it was asked for are kept so a test can press their buttons.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/network/Http.h"
#include "config/ClientDB.h"
#include "devserver/RequestSigning.h"
#include "engine/Context.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/fs/FileUtils.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Label.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "serviceModel/SelfModel.h"
#include "support/DevServerFixture.h"
#include "support/SingletonScope.h"
#include "support/SourceTree.h"

class ServerLinkFixture : public ::testing::Test {
protected:
    using Json = platform::Json;
    using Reply = devserver::Reply;

    struct Dialog {
        TipManager::TipArgs args;
        std::weak_ptr<platform::Node> node;
    };

    static devserver::DevServer::Options sampleWorld() {
        devserver::DevServer::Options options;
        options.worldDir = platform::test::sourceFolder() + "tools/devserver/world";
        return options;
    }

    ServerLinkFixture() : ServerLinkFixture(sampleWorld()) {}
    // Against another world folder (a test's own copy of the sample world, changed).
    explicit ServerLinkFixture(devserver::DevServer::Options options) : world(std::move(options)) {
        platform::FileUtils::getInstance().setResourceRoot(platform::test::sourceFolder().empty()
                                                               ? "."
                                                               : platform::test::sourceFolder());
        singletons.create({&g_http, &g_svrManager, &g_gameContext, &g_clientDB, &g_selfModel, &g_sceneManager,
                           &g_tipManager});
        g_clientDB->loadConfig1();
        TipManager::setOpener(TipManager::NETWORK_ERROR_TIPS, [this](const TipManager::TipArgs& args) {
            auto node = platform::Node::create();
            node->setName(TipManager::NETWORK_ERROR_TIPS);
            dialogs.push_back({args, node});
            return node;
        });
        Http::setMaskFactory([] {
            auto node = platform::Node::create();
            node->setName("LoadingView");
            return node;
        });
        for (const char* name : {"CityScene", SceneManager::LOGIN_SCENE})
            g_sceneManager->registerScene(name, [name] { return platform::Scene::create(name); });
        g_sceneManager->changeScene("CityScene");
        world.pump();
        uuid = world.server().logIn("ann");
        g_svrManager->setToken(world.server().sessionToken(uuid));
        g_selfModel->setLoginData({{"code", "success"}, {"data", {{"accountDB", {{"aUUID", uuid}}}}}});
        g_http->setGameSvr(world.server().gameServerUrl());
    }

    ~ServerLinkFixture() override {
        TipManager::setOpener(TipManager::NETWORK_ERROR_TIPS, nullptr);
        Http::setMaskFactory(nullptr);
        platform::HttpClient::getInstance().cancelAll();
    }

    // A request of the send path whose callback and failure callback count into `heard`.
    // A reply that comes after its Heard has gone (a wait that gave up) counts nowhere.
    struct Heard {
        int replies = 0;
        int failures = 0;
        Json result;
        std::string code;

        Heard() = default;
        Heard(const Heard& other) : replies(other.replies), failures(other.failures), result(other.result), code(other.code) {}
        Heard& operator=(const Heard& other) {
            replies = other.replies;
            failures = other.failures;
            result = other.result;
            code = other.code;
            return *this;
        }
        ~Heard() { *at = nullptr; }
        std::shared_ptr<Heard*> at = std::make_shared<Heard*>(this);
    };
    void send(const std::string& key, Heard& heard, const Json& params = Json::object(), bool showMask = true) {
        SvrManager::SendOptions options;
        options.showMask = showMask;
        options.onFailure = [at = heard.at] {
            if (*at) ++(*at)->failures;
        };
        g_svrManager->s_httpRequest(
            key,
            [at = heard.at](const Json& result, const std::string& code) {
                if (!*at) return;
                ++(*at)->replies;
                (*at)->result = result;
                (*at)->code = code;
            },
            params, options);
    }
    // The request sent with the world answering `act` with `reply`, pumped until its
    // callback or failure callback has run.
    Heard answered(const std::string& key, const std::string& act, const Reply& reply, const Json& params = Json::object()) {
        world.server().onAct(act, [reply](const Json&, const devserver::Request&) { return reply; });
        Heard heard;
        send(key, heard, params);
        EXPECT_TRUE(world.pumpUntil([&] { return heard.replies + heard.failures > 0; })) << key;
        return heard;
    }
    // Registers a handler under `cbk` that passes the reply's data to the caller.
    void passData(const std::string& cbk) {
        g_svrManager->setHandler(cbk, [](const std::string& code, const Json& data, const SvrManager::Callback& callback,
                                         const Json&, const Json&) {
            if (callback) callback(data, code);
        });
    }

    size_t received(const std::string& act) const {
        size_t n = 0;
        for (const auto& request : const_cast<ServerLinkFixture*>(this)->world.server().requests())
            n += request.act == act;
        return n;
    }

    // Every label text on the tips layer (the floating messages).
    std::vector<std::string> floatingTexts() const {
        std::vector<std::string> texts;
        collect(g_sceneManager->getTipsLayer(), texts);
        return texts;
    }
    static void collect(const platform::NodePtr& node, std::vector<std::string>& texts) {
        if (!node) return;
        if (auto label = std::dynamic_pointer_cast<platform::Label>(node)) texts.push_back(label->getString());
        for (const auto& child : node->getChildren()) collect(child, texts);
    }
    bool showsText(const std::string& text) const {
        for (const auto& t : floatingTexts())
            if (t == text) return true;
        return false;
    }
    std::string text(int id) const { return g_clientDB->getTextByID(id); }

    size_t masksOnScreen() const {
        auto layer = g_sceneManager->getMaskLayer();
        if (!layer) return 0;
        size_t n = 0;
        for (const auto& child : layer->getChildren()) n += child->getName() == "LoadingView";
        return n;
    }
    // The dialog on the tips layer now, if any.
    Dialog* openDialog() {
        if (dialogs.empty() || dialogs.back().node.expired()) return nullptr;
        return &dialogs.back();
    }

    platform::test::SingletonScope singletons;
    platform::test::DevServerFixture world;
    std::vector<Dialog> dialogs;
    std::string uuid;
};
