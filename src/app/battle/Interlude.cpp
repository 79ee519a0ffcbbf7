/*
 * Lays the four-layer battle map and takes side 1 from one wave to the next. startMove stores the
 * table, the wave and the completion for later callbacks, then either finishes on the spot or
 * starts runOff for each living soldier of side 1. Arrivals are counted in _freindNumber, and the
 * one that matches getFriendNumber calls the completion and lays the new map. The object must be
 * owned by a shared_ptr, because runOff calls shared_from_this.
 */
#include "app/battle/Interlude.h"

#include <nlohmann/json.hpp>

#include "app/battle/BattleBaseLayer.h"
#include "app/battle/BattleContext.h"
#include "app/battle/Soldier.h"
#include "managers/GAudioManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Sprite.h"

namespace {

constexpr float kScreenWidth = 640;
constexpr platform::Vec2 kCentre{320, 480};
constexpr const char* kDefaultMap = "battle_map_001";

}  // namespace

Interlude::Interlude(std::weak_ptr<BattleBaseLayer> layer) : _scene(std::move(layer)) {}

int Interlude::getFriendNumber() const {
    int n = 0;
    for (const auto& [pos, s] : _soldiers) {
        if (s->getSide() == 1 && !s->isRealDead()) ++n;
    }
    return n;
}

void Interlude::showMap(bool visible) {
    // The sprites are null until createMap_ has run, so an earlier call changes nothing.
    for (const auto& sprite : {_qiPanBg, _shanHeBg, _zhenWeiBg}) {
        if (sprite) sprite->setVisible(visible);
    }
}

void Interlude::createMap_(int wave, bool withMusic) {
    auto layer = _scene.lock();
    if (!layer) return;
    const platform::Json row = layer->battle().getBattleBGData(wave);
    std::string code = kDefaultMap;
    std::string music;
    if (row.is_object()) {
        code = platform::JsonField::textAt(row, "code").value_or(kDefaultMap);
        music = platform::JsonField::textAt(row, "music").value_or("");
    }
    if (withMusic && g_audioManager) g_audioManager->preloadMusic(music);
    if (_mapNd) _mapNd->removeFromParent();
    _mapNd = platform::Node::create();
    _mapNd->setName("battleMap");
    auto add = [this](const std::string& image, float raise) {
        auto sprite = platform::Sprite::create(image);
        sprite->setAnchorPoint({0.5f, 0.5f});
        sprite->setPosition(kCentre.x, kCentre.y + raise);
        _mapNd->addChild(sprite);
        return sprite;
    };
    _bg = add("bg/bg_battle_1001.png", 0);
    _qiPanBg = add("bg/bg_battle_1002.png", 0);
    // The raise is added to the centre's 480, which puts this layer at y 638 and the next at 622.
    _shanHeBg = add("ui/battle/map/" + code + ".png", 158);
    _zhenWeiBg = add("ui/battle/battle_007.png", 142);
    if (auto scene = layer->getSceneNode()) scene->addChild(_mapNd, -1);
}

void Interlude::startMove(const std::map<int, std::shared_ptr<Soldier>>& soldiers, int wave,
                          std::function<void()> done, bool animated) {
    _soldiers = soldiers;
    _round = wave;
    _done = std::move(done);
    if (wave == 1) {
        if (!_mapNd) createMap_(1, animated);
        _isInterludeComplete = true;
        if (_done) _done();
        return;
    }
    // Any other wave ends here without calling done, though the table, wave and completion are
    // already stored.
    if (wave != 2 && wave != 3) return;
    // With no living soldier on side 1 nobody would arrive to call the completion, so that case
    // takes the instant path even when animated.
    if (!animated || getFriendNumber() == 0) {
        for (const auto& [pos, s] : _soldiers) {
            if (s->getSide() == 1 && !s->isRealDead()) s->resetStatus();
        }
        _isInterludeComplete = true;
        createMap_(wave, animated);
        if (_done) _done();
        return;
    }
    _isInterludeComplete = false;
    // With three runners the arrivals bring this to 1, 2 and 3, and the third matches
    // getFriendNumber.
    _freindNumber = 0;
    for (const auto& [pos, s] : _soldiers) {
        if (s->getSide() == 1 && !s->isRealDead()) runOff(s);
    }
}

void Interlude::runOff(const std::shared_ptr<Soldier>& soldier) {
    std::weak_ptr<Interlude> weak = shared_from_this();
    // The callbacks live inside the soldier's own action, so a strong pointer here would form a
    // cycle while the move lasts.
    std::weak_ptr<Soldier> weakSoldier = soldier;
    soldier->setState(Soldier::RUN_EVT);
    auto arrived = platform::CallFunc::create([weak, weakSoldier] {
        auto self = weak.lock();
        auto s = weakSoldier.lock();
        if (!self || !s) return;
        s->setState(Soldier::REST_EVT);
        if (++self->_freindNumber == self->getFriendNumber()) {
            // The last one has gone: the waves change under the field.
            auto done = self->_done;
            // The completion runs before the flag is set and the map laid, the reverse of the
            // instant path. It is called through a copy, because a startMove made from inside it
            // would replace _done.
            if (done) done();
            self->_isInterludeComplete = true;
            self->createMap_(self->_round, true);
        }
    });
    auto comeBack = platform::CallFunc::create([weakSoldier] {
        auto s = weakSoldier.lock();
        if (!s) return;
        const platform::Vec2 home = s->getInitXY();
        // The soldier jumps from beyond the right edge to the left: with home x 100 it starts at
        // -250.
        s->setPosition(home.x - kRunInFrom, home.y);
        s->setState(Soldier::RUN_EVT);
        s->resetStatus();
        s->runAction(platform::Sequence::create({platform::MoveTo::create(kRunHome, home),
                                                 platform::CallFunc::create([weakSoldier] {
                                                     if (auto me = weakSoldier.lock()) me->setState(Soldier::REST_EVT);
                                                 })}));
    });
    soldier->runAction(platform::Sequence::create(
        {platform::MoveBy::create(kRunOff, {kScreenWidth, 0}), arrived, comeBack}));
}
