#pragma once
// The battle's looks on the virtual clock: the battle loop's fixture over the tables of
// tests/fixtures/battlelook (one more skill, with hit effects and an end sound), the
// shipped res/ for layouts and animations, a recording sound engine behind the sound
// manager, and the toolkit installed, so every battle's soldiers get the drawn card look.
// A small field of its own stands on the running scene for single soldiers.
#include <algorithm>
#include <memory>
#include <vector>

#include "app/battle/BattleField.h"
#include "app/battle/BattleLoopFixture.h"
#include "app/battlelook/SoldierCard.h"
#include "app/battlelook/SoldierCardLook.h"
#include "app/common/c_Base.h"
#include "app/utility/lazy.h"
#include "managers/GAudioManager.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/RecordingAudioEngine.h"
#include "platform/core/Random.h"
#include "platform/fs/FileUtils.h"

// A field that shows: its soldiers and hit-effect node on one stage node of the scene.
class LookField : public BattleField {
public:
    LookField() {
        stage->addChild(hurt, 2000);
        random.seed(3);
    }
    std::vector<std::shared_ptr<Soldier>> fieldSoldiers() const override { return soldiers; }
    int standbyCount(int) const override { return standby; }
    bool isShowingFullScreenEft() const override { return false; }
    void setShowingFullScreenEft(bool) override {}
    void fadeScreenIn() override {}
    void fadeScreenOut() override {}
    void saySthCallback(Soldier&) override {}
    std::shared_ptr<platform::Node> getHurtEftNode() const override { return hurt; }
    platform::Random* getLookRandom() override { return &random; }
    void hideSkipMask() override { ++masksHidden; }

    std::shared_ptr<platform::Node> stage = platform::Node::create();
    std::shared_ptr<platform::Node> hurt = platform::Node::create();
    std::vector<std::shared_ptr<Soldier>> soldiers;
    platform::Random random;
    int standby = 0;
    int masksHidden = 0;
};

class BattleLookFixture : public BattleLoopFixture {
protected:
    void SetUp() override {
        ConfigFixture::SetUp();
        loadFixtureTables("battlelook");
        platform::FileUtils::getInstance().addSearchPath((_root / "res").string() + "/");
        makeManagers();
        _audio = std::make_shared<platform::RecordingAudioEngine>();
        platform::AudioEngine::setCurrent(_audio);
        _singletons->create({&g_eliteManager, &g_audioManager});
        platform::Random::current().setSource({});
        platform::Random::current().seed(7);
        harness().runScene();
        harness().scene()->addChild(field->stage);
        c_Base::install();
    }
    void TearDown() override {
        field->stage->removeFromParent();
        field->soldiers.clear();
        BattleLoopFixture::TearDown();
        lazy::setNodeBinder(nullptr);
        lazy::setRichTextMaker(nullptr);
        platform::AudioEngine::setCurrent(nullptr);
    }

    // A soldier of `typeID` on `pos` (enemy positions above 100) with the drawn look, on
    // the field's stage; `looks` keeps its look.
    std::shared_ptr<Soldier> soldier(int64_t typeID, int pos, double hp = 1000) {
        const int side = pos > 100 ? -1 : 1;
        records.push_back(std::make_unique<FightVo>(platform::Json{{"typeID", typeID},
                                                                   {"side", side},
                                                                   {"style", 2},
                                                                   {"posindex", pos % 100},
                                                                   {"battlePos", pos},
                                                                   {"otherAttr", {{"_hp", hp}, {"_atk", 100}, {"_speed", 1000}}}}));
        auto look = std::make_unique<SoldierCardLook>();
        looks[pos] = look.get();
        auto s = Soldier::create(*records.back(), flow, std::move(look));
        s->setField(field);
        field->stage->addChild(s);
        s->initSoldierState();
        s->initStatus(true);
        field->soldiers.push_back(s);
        std::sort(field->soldiers.begin(), field->soldiers.end(),
                  [](auto& a, auto& b) { return a->getBattlePos() < b->getBattlePos(); });
        return s;
    }
    std::vector<std::string> soundsPlayed() const {
        std::vector<std::string> out;
        for (const auto& call : _audio->calls()) {
            if (call.rfind("playEffect ", 0) == 0) out.push_back(call);
        }
        return out;
    }

    std::shared_ptr<LookField> field = std::make_shared<LookField>();
    std::vector<std::unique_ptr<FightVo>> records;
    std::map<int, SoldierCardLook*> looks;
    std::shared_ptr<platform::RecordingAudioEngine> _audio;
};
