/*
 * Runs the scripted opening and ending of a battle on top of the battle layer. A wave's start
 * picks one script, lets the battle layer move, then plays a list of steps (entrances, talks,
 * reveals) in which each step starts the next, and the end of the list starts the battle loop. The
 * ending waits, talks, and then reports the outcome through a callback. The battle layer and the
 * talk host are held weakly and locked at each use, so every helper has an answer for when they
 * are gone. Delays and callbacks are tied to this layer's life, because the steps they run use it
 * directly.
 */
#include "app/scene/BattleGuideLayer.h"

#include <nlohmann/json.hpp>

#include "app/battle/BattleNormalLayer.h"
#include "app/battle/Soldier.h"
#include "app/battleflow/BattleManager.h"
#include "app/battle/BattleContext.h"
#include "app/scene/BattleTalkHost.h"
#include "app/common/PetCard.h"
#include "app/utility/ArmatureHelpers.h"
#include "config/Texts.h"
#include "platform/anim/Armature.h"
#include "config/ClientDB.h"
#include "managers/GuideManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Label.h"
#include "launcher/LauncherConfig.h"
#include "managers/SceneManager.h"
#include "managers/SdkManager.h"
#include "platform/core/Log.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerTouch.h"
#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"

using platform::Json;

namespace {

constexpr float kScreenWidth = 640, kScreenHeight = 960;


void track(const char* marker) {
    // Without an SDK manager the marker is dropped, so the scripts can run where none is set up.
    if (g_sdkManager) g_sdkManager->track(marker, Json::object());
}


// Gives the first row whose field equals the id, or null when there is no database or no match. A
// row without a whole number in that field reads as -1, so an id of -1 would match it. The result
// points at the row itself, not at a copy, so it should be used at once and not stored.
const Json* rowOf(const char* table, const char* idField, int64_t id) {
    if (!g_clientDB) return nullptr;
    const Json* found = nullptr;
    g_clientDB->table(table).forEachRow([&](const Json& row) {
        if (!found && platform::JsonField::wholeOr(row, idField, -1) == id) found = &row;
    });
    return found;
}

// The upper edge of the visible area: the design height plus the launcher's adjustment. With an
// adjustment of 100 it is 1060.
float screenTop() { return kScreenHeight + static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT); }

}  // namespace

BattleGuideLayer::BattleGuideLayer() = default;
BattleGuideLayer::~BattleGuideLayer() = default;

// Without a battle manager the index is 0, which gives a layer without the skip button.
std::shared_ptr<BattleGuideLayer> BattleGuideLayer::create() {
    return create(g_battleManager ? g_battleManager->getIndex() : 0);
}

std::shared_ptr<BattleGuideLayer> BattleGuideLayer::create(int index) {
    auto layer = std::make_shared<BattleGuideLayer>();
    layer->setName("BattleGuideLayer");
    layer->_colorLayer = platform::Sprite::create("pic/mask.png");
    // The mask picture is blown up to cover the whole screen and starts fully transparent, so it
    // is in place but unseen until something raises its opacity.
    layer->_colorLayer->setScale(1000);
    layer->_colorLayer->setOpacity(0);
    layer->addChild(layer->_colorLayer);
    layer->_index = index;
    // Only battle 1 gets the button. In other battles `skip` stays null, and onEnter relies on
    // that to install no touch listener.
    if (layer->_index == 1) {
        layer->skip = platform::Sprite::create(SKIP_IMAGE);
        layer->skip->setName("skip");
        // With a horizontal offset of 0 the button's position is (520, 870), near the upper right
        // corner; a larger offset moves it inwards.
        layer->skip->setPosition(
            {kScreenWidth - 120 - static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X), kScreenHeight - 90});
        layer->addChild(layer->skip, 1000000);
    }
    return layer;
}

// A layer can enter the stage more than once, so the flag is set as soon as the listener is
// registered, not when the button is pressed. Without it each return would add another listener to
// the same button.
void BattleGuideLayer::onEnter() {
    Screen::onEnter();
    if (!skip || _skipPressed) return;
    _skipPressed = true;  // the listener is made once
    auto listener = platform::EventListenerTouch::create();
    listener->setSwallowTouches(true);
    // The handlers hold the button weakly, so the listener does not keep it alive, and each of
    // them checks that it still exists.
    std::weak_ptr<platform::Sprite> weak = skip;
    auto inside = [weak](const platform::Touch& touch) {
        auto button = weak.lock();
        if (!button) return false;
        // The point is converted into the button's own space, so the test against its unscaled
        // size stays right while the button is enlarged.
        const auto point = button->convertToNodeSpace(touch.getLocation());
        const auto size = button->getContentSize();
        return platform::Rect(0, 0, size.width, size.height).containsPoint(point);
    };
    listener->onTouchBegan = [weak, inside](const platform::Touch& touch, platform::Event&) {
        auto button = weak.lock();
        // Refusing the touch here leaves it to the listeners below; a claimed one is swallowed and
        // does not reach them.
        if (!button || !button->isVisible() || !inside(touch)) return false;
        button->setScale(1.1f);
        return true;
    };
    listener->onTouchMoved = [weak, inside](const platform::Touch& touch, platform::Event&) {
        // Leaving the button ends the enlarged look, and coming back does not restore it, but a
        // release inside still counts as a press.
        if (auto button = weak.lock(); button && !inside(touch)) button->setScale(1);
    };
    listener->onTouchEnded = [weak, inside](const platform::Touch& touch, platform::Event&) {
        auto button = weak.lock();
        if (!button) return;
        button->setScale(1);
        // The tutorial's first battle ends here, without any result request.
        if (inside(touch) && g_sceneManager) g_sceneManager->changeScene(ROLE_SCENE);
    };
    listener->onTouchCancelled = [weak](const platform::Touch&, platform::Event&) {
        if (auto button = weak.lock()) button->setScale(1);
    };
    platform::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, skip.get());
}

// ---- helpers ----

void BattleGuideLayer::later(double seconds, std::function<void()> fn) {
    // The layer's own schedule: it pauses while the layer is off the stage and goes on when
    // it comes back, so the step it runs lasts as long as the layer.
    scheduleOnce(whileAliveForLife([fn = std::move(fn)](float) { fn(); }), static_cast<float>(seconds),
                 "guideLater" + std::to_string(++_laterCount));
}

// Asks the battle layer anew on each call, and gives an empty group once that layer is gone. The
// scripts call it again after a delay instead of keeping an earlier group.
BattleGuideLayer::Group BattleGuideLayer::soldiers() const {
    auto layer = base.lock();
    return layer ? layer->getAllBattleSolders() : Group{};
}

// Entries without a soldier or an avatar are passed over. The opacity must lie in 0 to 255, since
// the cast wraps: 256 would become 0.
void BattleGuideLayer::setAvatarOpacity(const Group& group, int opacity) {
    for (const auto& [pos, soldier] : group)
        if (auto avatar = soldier ? soldier->getAvatar() : nullptr) avatar->setOpacity(static_cast<uint8_t>(opacity));
}

Json BattleGuideLayer::talkOf(const char* key) const {
    auto layer = base.lock();
    return layer ? layer->battle().getTalkId(key) : Json();
}

// The battle's own index wins while the battle layer exists; the one given at creation is the
// fallback. The skip button was decided at creation by the latter alone.
int BattleGuideLayer::index() const {
    auto layer = base.lock();
    return layer ? layer->battle().getIndex() : _index;
}

bool BattleGuideLayer::hasDialogs() const {
    auto layer = base.lock();
    return layer && layer->battle().hasDialogs();
}

// The part is a wave number for an opening, or 4 for the talk at the end of the battle.
Json BattleGuideLayer::dialogsOf(int part) const {
    auto layer = base.lock();
    return layer ? layer->battle().getWaveDialogs(part) : Json::array();
}

// `done` is called even when there is nobody to bring in or no battle layer, so a script waiting
// on this step goes on.
void BattleGuideLayer::enter(const Group& group, std::function<void()> done) {
    auto layer = base.lock();
    // The layer's entrance never completes an empty group.
    if (!layer || group.empty()) {
        if (done) done();
        return;
    }
    layer->entrance(group, std::move(done));
}

// Without a talk host the talk is skipped and `done` runs at once, so a battle with no interface
// still reaches its loop or its end.
void BattleGuideLayer::say(const Json& talkId, std::function<void()> done, bool isEnd) {
    auto host = _talkHost.lock();
    if (!host) {
        platform::Log::warning("battleguide: no battle interface to talk on");
        if (done) done();
        return;
    }
    std::weak_ptr<BattleTalkHost> weakHost = host;
    host->talk(
        [weakHost, done = std::move(done)] {
            // The talk is hidden before `done` runs, because `done` may open the next talk, which
            // a later hide would close again.
            if (auto h = weakHost.lock()) h->talkHide();
            if (done) done();
        },
        talkId, isEnd);
}

void BattleGuideLayer::startLoop() {
    // Every script starts the loop at its end unless a big-move step is pending, which
    // nothing leaves pending.
    if (!hasShowBigMove) return;
    if (auto layer = base.lock()) layer->startSchedule();
}

// ---- the start of a wave ----

void BattleGuideLayer::stepGuideStart(int wave) {
    // As the layer's own start: nobody shows before the entrance brings them in.
    for (const auto& [pos, s] : soldiers()) s->setVisible(false);
    // Wave dialogs take precedence over the index, so battle 1 with dialogs plays the dialog
    // script and not its own.
    if (hasDialogs()) getStartDialog(wave);
    else if (index() == 1) getStartGuide1(wave);
    else if (index() == 2 || index() == 3) getStartGuide2(wave);
    else getStartAtOnce(wave);
}

// Runs step `at` and hands it a callback that runs the one after. With two steps, 0 and 1 are run,
// and at 2, equal to the size, the battle loop starts. A step must call its callback exactly once:
// without the call the script stalls before the loop, and a second call would play the rest twice.
// The callbacks share the list, which keeps it alive between steps.
void BattleGuideLayer::runSteps(std::shared_ptr<const std::vector<Step>> steps, size_t at) {
    if (at == steps->size()) {
        startLoop();
        return;
    }
    (*steps)[at](*this, whileAlive([this, steps, at] { runSteps(steps, at + 1); }));
}

void BattleGuideLayer::runSteps(std::vector<Step> steps) {
    // The steps finish long after the caller has returned, so the list moves into shared storage.
    runSteps(std::make_shared<const std::vector<Step>>(std::move(steps)), 0);
}

// The group is fixed when the step is built, not when it runs.
BattleGuideLayer::Step BattleGuideLayer::entering(Group group) {
    return [group = std::move(group)](BattleGuideLayer& layer, std::function<void()> next) {
        layer.enter(group, std::move(next));
    };
}

// Only the pointer to the key is kept, so it must outlive the step, as a string literal does. The
// talk itself is looked up when the step runs.
BattleGuideLayer::Step BattleGuideLayer::talking(const char* key) {
    return [key](BattleGuideLayer& layer, std::function<void()> next) { layer.say(layer.talkOf(key), std::move(next)); };
}

// Ends at once, so the entrance that follows it begins with the group already opaque.
BattleGuideLayer::Step BattleGuideLayer::showing(Group group) {
    return [group = std::move(group)](BattleGuideLayer& layer, std::function<void()> next) {
        layer.setAvatarOpacity(group, 255);
        next();
    };
}

// The first battle's script: the first enemies enter and a talk follows, then the own troops and a
// talk, then the enemies of places 106 and 110 and the last talk.
void BattleGuideLayer::getStartGuide1(int wave) {
    track("guide2");
    auto layer = base.lock();
    if (!layer) return;
    layer->startMove(wave, whileAlive([this] {
        Group own;
        for (const auto& [pos, s] : soldiers())
            if (s->getSide() == 1) own[pos] = s;
        setAvatarOpacity(own, 0);
        if (auto host = _talkHost.lock()) host->setInterfaceVisible(false);
        // Even a delay of 0 goes through the scheduler, so the groups are built after this
        // callback has returned, from the soldiers present then.
        later(0, [this] {
            if (auto host = _talkHost.lock()) host->setInterfaceVisible(true);
            Group own, first, second;
            for (const auto& [pos, s] : soldiers()) {
                // The side is tested first, so the places 106 and 110 split only the other side: a
                // soldier there goes to `second`, one at 107 to `first`.
                if (s->getSide() == 1) own[pos] = s;
                else if (s->getPosIndex() == 106 || s->getPosIndex() == 110) second[pos] = s;
                else first[pos] = s;
            }
            // The own troops were made transparent for their entrance: they come back
            // into sight as they enter.
            runSteps({entering(first), talking("talk1"), showing(own), entering(own), talking("talk2"),
                      entering(second), talking("talk4")});
        });
    }));
}

// For battles 2 and 3. The own soldier at place 1 enters together with the enemies before the
// first talk; the rest of the own side stays transparent until that talk is over.
void BattleGuideLayer::getStartGuide2(int wave) {
    auto layer = base.lock();
    if (!layer) return;
    layer->startMove(wave, whileAlive([this] {
        Group b;
        for (const auto& [pos, s] : soldiers())
            if (s->getSide() == 1 && s->getPosIndex() != 1) b[pos] = s;
        setAvatarOpacity(b, 0);
        if (auto host = _talkHost.lock()) host->setInterfaceVisible(false);
        later(kStepDelay, [this] {
            if (auto host = _talkHost.lock()) host->setInterfaceVisible(true);
            Group groupA, groupB;
            for (const auto& [pos, s] : soldiers()) {
                if (s->getSide() == 1 && s->getPosIndex() != 1) groupB[pos] = s;
                else groupA[pos] = s;
            }
            runSteps({entering(groupA), talking("talk1"), showing(groupB), entering(groupB), talking("talk2")});
        });
    }));
}

void BattleGuideLayer::getStartDialog(int wave) {
    auto layer = base.lock();
    if (!layer) return;
    layer->startMove(wave, whileAlive([this, wave] {
        setAvatarOpacity(soldiers(), 0);
        if (auto host = _talkHost.lock()) host->setInterfaceVisible(false);
        later(kStepDelay, [this, wave] {
            if (auto host = _talkHost.lock()) host->setInterfaceVisible(true);
            // One snapshot serves both steps, so the soldiers made opaque are the same ones that
            // enter.
            const auto all = soldiers();
            runSteps({showing(all), entering(all), [wave](BattleGuideLayer& l, std::function<void()> next) {
                          l.say(l.dialogsOf(wave), std::move(next));
                      }});
        });
    }));
}

// The plain opening: no delay and no hidden interface. The soldiers are read inside the callback,
// so the group is the one present when the move is over.
void BattleGuideLayer::getStartAtOnce(int wave) {
    auto layer = base.lock();
    if (!layer) return;
    layer->startMove(wave, whileAlive([this] { runSteps({entering(soldiers()), talking("talk1")}); }));
}

// ---- the end ----

void BattleGuideLayer::goGameOver(bool win) {
    // The battle layer is passed on weakly, since the outcome is reported only after a delay and a
    // talk, by which time it may be gone.
    std::weak_ptr<BattleNormalLayer> layer = base;
    goGameOver(win, [layer](bool outcome) {
        if (auto l = layer.lock()) l->processGameOver(outcome);
    });
}

void BattleGuideLayer::goGameOver(bool win, std::function<void(bool)> close) {
    // The closing talk and the index are read now and carried by value, so the delayed step does
    // not depend on the battle layer still being there.
    const Json end = hasDialogs() ? dialogsOf(4) : talkOf("talk3");
    const bool first = index() == 1;
    later(kGameOverDelay, [this, end, win, close, first] {
        say(
            end,
            [win, close, first] {
                // The first tutorial battle is processed as won, whatever its outcome.
                if (close) close(first ? true : win);
            },
            true);
    });
}

void BattleGuideLayer::showBigMove(const Json& petData, int battlePos) {
    (void)petData;
    (void)battlePos;
}

void BattleGuideLayer::showBigMoveRun() {
    // Acts only while a big-move step is pending, which no operation leaves.
    if (hasShowBigMove) return;
    if (_colorLayer) _colorLayer->setOpacity(0);
    hasShowBigMove = true;
    if (auto layer = base.lock()) layer->startSchedule();
    // The first run reports "guide3" and later ones "guide4"; the flag must therefore change after
    // the marker is sent.
    track(guide3 ? "guide4" : "guide3");
    guide3 = true;
}

void BattleGuideLayer::processGameOver(bool win) {
    if (auto layer = base.lock()) layer->processGameOver(win);
}

// ---- presentations nothing calls ----

std::shared_ptr<platform::Node> BattleGuideLayer::showTip() {
    if (tiper) return tiper;  // once per layer
    tiper = GuideManager::makeHint(texts::get(kTipText));
    if (!tiper) {
        platform::Log::warning("battleguide: no hint bubble installed");
        return nullptr;
    }
    tiper->setName("tiper");
    tiper->setPosition({0, kTipHeight});
    addChild(tiper, 100000);
    tipIndex = 1;
    return tiper;
}

// The mask fades in first, and all times below count from the end of that fade. The whole show is
// scheduled in one go: each picture and caption waits out its own delay and then removes itself.
void BattleGuideLayer::showPics() {
    track("guide5");
    if (_colorLayer) _colorLayer->runAction(platform::FadeTo::create(kMaskFade, 255));
    later(kMaskFade, [this] {
        const platform::Vec2 centre{kScreenWidth / 2, screenTop() / 2};
        for (int i = 1; i <= kPicCount; ++i) {
            // Pictures count from 1 to match their file names, so the first starts at 0 and the
            // third after two intervals.
            const float start = kPicInterval * static_cast<float>(i - 1);
            auto pic = platform::Sprite::create("pic/illustration/p" + std::to_string(i) + ".jpg");
            pic->setName("pic" + std::to_string(i));
            pic->setPosition(centre);
            // It must begin transparent, or it would be visible during its delay, before the
            // fade-in.
            pic->setOpacity(0);
            addChild(pic, 10);
            pic->runAction(platform::Sequence::create(
                {platform::DelayTime::create(start), platform::FadeIn::create(kPicFade),
                 platform::DelayTime::create(kPicStay), platform::RemoveSelf::create()}));

            // The caption leaves with its picture.
            const Json* row = rowOf("guide", "ID", kFirstCaptionRow - 1 + i);
            auto caption = platform::Sprite::create("pic/illustration/txt_bg.png");
            caption->setName("caption" + std::to_string(i));
            caption->setPosition({centre.x, 150});
            caption->setOpacity(0);
            // A missing guide row leaves the text empty; the caption's background is still shown.
            auto label = platform::Label::createWithSystemFont(
                row ? platform::JsonField::textOr(*row, "instruction", "") : std::string(), "Arial", 30);
            label->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
            label->setMaxLineWidth(500);
            label->setPosition({caption->getContentSize().width / 2, caption->getContentSize().height / 2});
            caption->addChild(label);
            // The fade runs on the background only; cascading makes the label inside follow it.
            caption->setCascadeOpacityEnabled(true);
            addChild(caption, 11);
            // The second wait is what remains of the picture's time. If the picture took 1 to fade
            // in and 3 to stay, with a caption delay and fade of 0.5 each, the wait is 3, and both
            // end 4 after `start`.
            caption->runAction(platform::Sequence::create(
                {platform::DelayTime::create(start + kCaptionDelay), platform::FadeIn::create(kCaptionFade),
                 platform::DelayTime::create(kPicFade + kPicStay - kCaptionDelay - kCaptionFade),
                 platform::RemoveSelf::create()}));
        }
        // This timer is separate from the pictures' actions, so a change to their number or timing
        // needs a matching change here. The battle closes as won.
        later(kPicsGameOver, [this] { processGameOver(true); });
    });
}

// Shows an item that spins up from a point at the centre, stays, and then shrinks away into the
// corner; only after that is the talk hidden and the outcome processed.
std::shared_ptr<platform::Node> BattleGuideLayer::showCanPian(bool win) {
    const platform::Vec2 centre{kScreenWidth / 2, screenTop() / 2};
    auto holder = platform::Node::create();
    holder->setName("canPian");
    holder->setPosition(centre);
    addChild(holder, 100);
    const auto icon = g_uiHelper ? g_uiHelper->getIconResByID(kCanPianItem) : std::nullopt;
    holder->addChild(platform::Sprite::create(icon.value_or("")));
    if (auto effect = getAnim("", "eft_ui_43")) holder->addChild(effect, -1);
    holder->setScale(0.01f);
    // Into the lower-left corner along a curve.
    platform::BezierConfig curve;
    // With a screen top of 960 the curve starts at (320, 480), bends by (320, 240) and (160, 0)
    // and ends at (0, 0): it leaves straight downwards and arrives along the lower edge.
    curve.endPosition = {0, 0};
    curve.controlPoint1 = {centre.x, centre.y / 2};
    curve.controlPoint2 = {centre.x / 2, 0};
    // The parts of a spawn run together and must share a duration to end together. 1080 degrees is
    // three full turns.
    holder->runAction(platform::Sequence::create(
        {platform::Spawn::create({platform::ScaleTo::create(kCanPianGrow, 1), platform::RotateBy::create(kCanPianGrow, 1080)}),
         platform::DelayTime::create(kCanPianStay),
         platform::Spawn::create({platform::ScaleTo::create(kCanPianShrink, 0.01f),
                                  platform::BezierTo::create(kCanPianShrink, curve),
                                  platform::RotateBy::create(kCanPianShrink, 1080)}),
         platform::CallFunc::create(whileAlive([this, win] {
             if (auto host = _talkHost.lock()) host->talkHide();
             processGameOver(win);
         }))}));
    return holder;
}

// The group joins the battle's scene node, not this layer, so it does not leave with the layer.
// The caller gets null when there is no such scene.
std::shared_ptr<platform::Node> BattleGuideLayer::showBox() {
    auto layer = base.lock();
    auto scene = layer ? layer->getSceneNode() : nullptr;
    if (!scene) return nullptr;
    const float top = screenTop();
    auto group = platform::Node::create();
    group->setName("boxGroup");
    // The origin is the middle of the upper edge, so the children's negative heights are distances
    // down from the top.
    group->setPosition({kScreenWidth / 2, top});
    auto bg = platform::Sprite::create("pic/box_bg.png");
    bg->setPosition({0, -340});
    group->addChild(bg);
    for (const char* file : {"pic/box2.png", "pic/box1.png"}) {
        auto box = platform::Sprite::create(file);
        // Anchored at the middle of its upper edge, the box hangs down from the group's origin.
        box->setAnchorPoint({0.5f, 1});
        group->addChild(box);
    }
    // Both arrays run parallel to `kBoxPets`: entry i places pet i. A pet that is skipped leaves
    // its place empty and the others do not shift.
    const float xs[] = {-40, -95, 100, 30};
    const float ys[] = {-210, -230, -230, -240};
    for (size_t i = 0; i < 4; ++i) {
        const Json* row = rowOf("pet", "ID", kBoxPets[i]);
        if (!row) {
            platform::Log::warning("battleguide: no pet {}", kBoxPets[i]);
            continue;
        }
        std::shared_ptr<platform::Node> pet = PetCard::createActorCard(*row);
        if (!pet) continue;
        pet->setName("boxPet" + std::to_string(kBoxPets[i]));  // the node's name, not the card's label
        pet->setPosition({xs[i], ys[i]});
        pet->setScale(0.9f);
        // This must follow setScale, which sets both axes and would undo the mirroring.
        if (i >= 2) pet->setScaleX(-0.9f);  // the last two face the other way
        group->addChild(pet);
    }
    scene->addChild(group, 1000);
    return group;
}
