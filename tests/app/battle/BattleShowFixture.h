#pragma once
// Battles as a player sees them, headless on the virtual clock: the tables of
// tests/fixtures/battleshow (the loop's tables with effects and sounds), the sample
// animations of res/, a host that shows the presentation, a flow that also answers what the
// displays read, and a recording sound engine.
#include <memory>
#include <string>
#include <vector>

#include "app/battle/BattleLoopFixture.h"
#include "managers/GAudioManager.h"
#include "platform/audio/RecordingAudioEngine.h"
#include "platform/fs/FileUtils.h"

class ShowingHost : public RecordingHost {
public:
    bool showsPresentation() const override { return true; }
    void showSolderIcon(int battlePos) override { icons.push_back(battlePos); }
    std::vector<int> icons;
};

class ShowFlow : public TestFlow {
public:
    platform::Json getBattlePetTeamEffects(int side) const override { return side == 1 ? ownEffects : enemyEffects; }
    int getPirateFightType() const override { return pirateFightType; }
    int64_t getPetGrade(int64_t petId) const override {
        const auto it = grades.find(petId);
        return it == grades.end() ? 0 : it->second;
    }
    double getSoundScale() const override { return soundScale; }

    platform::Json ownEffects, enemyEffects;
    int pirateFightType = 0;
    std::map<int64_t, int64_t> grades;
    double soundScale = 1;
};

class BattleShowFixture : public ConfigFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        loadFixtureTables("battleshow");
        platform::FileUtils::getInstance().addSearchPath((_root / "res").string() + "/");
        makeManagers();
        platform::AudioEngine::setCurrent(audio);
        _singletons->create({&g_eliteManager, &g_audioManager});
        platform::Random::current().setSource({});
        platform::Random::current().seed(7);
        harness().runScene();
    }
    void TearDown() override {
        if (layer) layer->removeFromParent();
        layer.reset();
        ConfigFixture::TearDown();
        platform::AudioEngine::setCurrent(nullptr);
    }

    platform::Json list(const std::string& name) const {
        std::ifstream in(_root / "tests/fixtures/battleloop/fighters" / (name + ".json"));
        return platform::Json::parse(in, nullptr, false);
    }
    // The first `n` pets of the own team against the first enemy wave.
    void oneWave(size_t n = 5) {
        platform::Json own = platform::Json::array();
        for (const auto& args : list("own")) {
            if (own.size() < n && args.value("standbyPos", 0) == 0) own.push_back(args);
        }
        flow.own = {own};
        flow.enemies = {list("enemy_wave1")};
    }
    void withBattlePets() {
        const platform::Json pets = list("battle_pets");
        flow.ownPet = pets[0];
        flow.enemyPet = pets[1];
    }
    void enter() {
        layer = BattleNormalLayer::create(flow, host);
        flow.layer = layer.get();
        harness().scene()->addChild(layer);
    }
    std::shared_ptr<Soldier> at(int pos) const { return layer->soldierAt(pos); }
    // Every node below `root` named `name`, depth first.
    static void collect(const std::shared_ptr<platform::Node>& root, const std::string& name,
                        std::vector<std::shared_ptr<platform::Node>>& out) {
        for (const auto& child : root->getChildren()) {
            if (child->getName() == name) out.push_back(child);
            collect(child, name, out);
        }
    }
    std::vector<std::shared_ptr<platform::Node>> named(const std::string& name) const {
        std::vector<std::shared_ptr<platform::Node>> out;
        collect(layer, name, out);
        return out;
    }
    size_t played(const std::string& file) const {
        size_t n = 0;
        for (const auto& line : audio->calls()) n += line.rfind("playEffect " + file, 0) == 0;
        return n;
    }

    ShowFlow flow;
    std::shared_ptr<ShowingHost> host = std::make_shared<ShowingHost>();
    std::shared_ptr<BattleNormalLayer> layer;
    std::shared_ptr<platform::RecordingAudioEngine> audio = std::make_shared<platform::RecordingAudioEngine>();
};
