/*
 * Shows the demo's talk lines one at a time, driven by the step number in _step. A stored step
 * waits for the repeating tick, which clears it, looks its line up in the table and hands it to
 * showLine. Each drawn line replaces the bubble and typer of the one before and restarts the close
 * delay. The delay and a tap on the typer both end in click, where _clicked lets only the first
 * through. The tick and the close are stopped by assigning an empty registration.
 */
#include "DEMO/FightTalk.h"

#include <nlohmann/json.hpp>

#include "app/components/TyperLayer.h"
#include "config/ClientDB.h"
#include "config/GuideTalkTable.h"
#include "config/Texts.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerTouch.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Sprite.h"

using platform::Json;
using platform::JsonField;

namespace demo {

namespace {

platform::Scheduler& scheduler() { return platform::Director::getInstance().getScheduler(); }

// The talk's board, cards and bubble stand above its dark layer.
constexpr int kBoardZ = 2, kCardZ = 3, kBubbleZ = 4;

}  // namespace

FightTalk::FightTalk(bool isDemo) : _isDemo(isDemo), _lines(std::make_unique<Json>(GuideTalkTable::load())) {}

FightTalk::~FightTalk() = default;

// A linear search over the pairs: 10011 gives text 127024, and 10009 and 100090 share 127023. An
// id not listed, such as 10010, gives an empty string, which showLine puts on the name plate as it
// is.
std::string FightTalk::getName(int64_t speakerId) {
    static const std::pair<int64_t, int64_t> kNames[] = {
        {10001, 127015}, {10002, 127016}, {10003, 127017}, {10004, 127018},  {10005, 127019},
        {10006, 127020}, {10007, 127021}, {10008, 127022}, {10009, 127023},  {100090, 127023},
        {10011, 127024}, {10029, 127025}, {10030, 127026}, {10031, 127027}, {10032, 127028}};
    for (const auto& [speaker, text] : kNames) {
        if (speaker == speakerId) return texts::get(text);
    }
    return {};
}

std::shared_ptr<FightTalk> FightTalk::create(bool isDemo) {
    auto talk = std::make_shared<FightTalk>(isDemo);
    talk->setName("demoFightTalk");
    talk->build();
    return talk;
}

// The left card is pinned by its bottom left corner to x 0, the right one by its bottom right
// corner to x 640. nameLabel finds the text again through the child names namePlate and name, so
// renaming either one only here makes it return null.
std::shared_ptr<platform::Sprite> FightTalk::makeCard(bool left) {
    auto card = platform::Sprite::create(CARD);
    card->setName(left ? "leftCard" : "rightCard");
    card->setAnchorPoint({left ? 0.f : 1.f, 0});
    card->setPosition({left ? 0 : kScreenWidth, 0});
    card->setVisible(false);
    const auto size = card->getContentSize();
    auto plate = platform::Sprite::create(NAME_PLATE);
    plate->setName("namePlate");
    plate->setPosition({size.width / 2, size.height});
    card->addChild(plate, 2);
    // The name runs from the plate towards the middle of the screen, so a long one stays
    // on the screen beside a card at its edge.
    auto name = platform::Label::createWithSystemFont("", "Arial", kNameSize);
    name->setName("name");
    name->setTextColor(platform::Color4B(255, 255, 0, 255));
    const auto plateSize = plate->getContentSize();
    name->setAnchorPoint({left ? 0.f : 1.f, 0.5f});
    name->setPosition({left ? 0 : plateSize.width, plateSize.height / 2});
    plate->addChild(name);
    addChild(card, kCardZ);
    return card;
}

void FightTalk::build() {
    const auto screen = platform::Director::getInstance().getVisibleSize();
    setContentSize(screen);
    auto dark = platform::LayerColor::create(platform::Color4B(0, 0, 0, kMaskAlpha));
    dark->setName("dark");
    addChild(dark, 0);

    _board = platform::Sprite::create(BOARD);
    _board->setName("board");
    _board->setAnchorPoint({1, 0});
    _board->setPosition({kScreenWidth, 0});
    _board->setVisible(false);
    addChild(_board, kBoardZ);
    _leftCard = makeCard(true);
    _rightCard = makeCard(false);

    // The dark layer takes every touch, so nothing of the battle beneath is tapped.
    auto listener = platform::EventListenerTouch::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = whileAlive([this](const platform::Touch&, platform::Event&) { return isRunning(); });
    platform::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
}

std::shared_ptr<platform::Label> FightTalk::nameLabel(bool left) const {
    const auto& card = left ? _leftCard : _rightCard;
    auto plate = card ? card->getChildByName("namePlate") : nullptr;
    return plate ? std::dynamic_pointer_cast<platform::Label>(plate->getChildByName("name")) : nullptr;
}

// Null until a line has been shown on that side. Switching sides only hides the other card, so its
// last portrait can still be returned here.
std::shared_ptr<platform::Sprite> FightTalk::portrait(bool left) const {
    const auto& card = left ? _leftCard : _rightCard;
    return card ? std::dynamic_pointer_cast<platform::Sprite>(card->getChildByName("portrait")) : nullptr;
}

// Only stores the request. Two calls within one 0.1 s tick leave just the second, so the first
// line is not shown.
void FightTalk::setStep(int step, int64_t speakerId) {
    _step = step;
    _speaker = speakerId;
}

void FightTalk::show() {
    if (_tick.isRegistered()) return;
    _tick = scheduler().schedule(whileAlive([this](float) { tick(); }), kTick);
}

void FightTalk::tick() {
    if (_step == kNoStep) return;
    // This way out skips click, so the click callback does not run.
    if (_step == kRemoveStep) {
        _tick = {};
        _close = {};
        removeFromParent();
        return;
    }
    const std::string key = std::to_string(_step);
    const Json* part = _isDemo ? JsonField::find(*_lines, GuideTalkTable::DEMO_KEY) : _lines.get();
    const Json* line = part ? JsonField::find(*part, key) : nullptr;
    // Cleared before drawing, so the next tick finds kNoStep and does not rebuild the same line. A
    // step without a line is used up too, and warns once instead of ten times a second.
    _step = kNoStep;
    if (!line || !line->is_object()) {
        platform::Log::warning("demo talk: no line for step {}", key);
        return;
    }
    showLine(*line);
}

void FightTalk::showLine(const Json& line) {
    // Side 1 is left; any other value, or none, is right.
    const bool left = JsonField::numberOr(line, "side", 0) == 1;
    int64_t speaker = _speaker;
    if (_isDemo) {
        // The demo's lines name their own speaker.
        if (const Json* id = JsonField::find(line, "id")) speaker = JsonField::number(*id).value_or(speaker);
    }
    _board->setVisible(true);
    const auto& card = left ? _leftCard : _rightCard;
    (left ? _rightCard : _leftCard)->setVisible(false);
    card->setVisible(true);
    if (auto old = card->getChildByName("portrait")) old->removeFromParent();
    auto face = platform::Sprite::create(std::string(PORTRAIT_FOLDER) + "Dialogue_" + std::to_string(speaker) + ".png");
    face->setName("portrait");
    const auto cardSize = card->getContentSize();
    face->setPosition({cardSize.width / 2, cardSize.height / 2});
    card->addChild(face, 1);
    if (auto name = nameLabel(left)) name->setString(getName(speaker));

    if (_bubble) _bubble->removeFromParent();
    // Calm only when the line says so; a line without the field is angry.
    const bool calm = JsonField::numberOr(line, "angry", 1) == 0;
    _bubble = platform::Sprite::create(calm ? CALM_BUBBLE : ANGRY_BUBBLE);
    _bubble->setName("bubble");
    // The bubble is flipped for the right side: centre x 640 - 400 = 240, and x scale from -0.1 to
    // -1. Start and end share their sign, so the bubble does not turn over while it grows.
    const float mirror = left ? 1.f : -1.f;
    _bubble->setPosition({left ? kBubbleX : kScreenWidth - kBubbleX, kBubbleY});
    _bubble->setScale(kBubbleStart);
    _bubble->setScaleX(kBubbleStart * mirror);
    _bubble->runAction(platform::ScaleTo::create(kBubbleGrow, mirror, 1));
    const auto bubbleSize = _bubble->getContentSize();
    _text = platform::Label::createWithSystemFont(JsonField::textOr(line, "text", ""), "Arial", kTextSize,
                                                  platform::Size(kTextBox, kTextBox), platform::TextHAlignment::Center,
                                                  platform::TextVAlignment::Center);
    _text->setName("text");
    _text->setPosition({bubbleSize.width / 2, bubbleSize.height / 2});
    _text->setScaleX(mirror);  // the text reads the right way in a mirrored bubble
    _bubble->addChild(_text);
    addChild(_bubble, kBubbleZ);

    if (_typer) _typer->removeFromParent();
    TyperLayer::Params params;
    // A blank text: the line itself stands in the bubble, and the typer is here for its click.
    params.text = " ";
    params.click = whileAlive([this] { click(); });
    _typer = TyperLayer::create(std::move(params));
    _typer->setName("typer");
    _board->addChild(_typer, 1);

    // A new line starts its own wait; the one before no longer closes the talk.
    _close = scheduler().performWithDelayGlobal(whileAlive([this] { click(); }), kClose);
}

// Reached from the close delay, the typer or a direct call. The flag is set before the callback,
// so a callback that calls click again returns at once. hold keeps the talk alive to the end of
// the method, even if the callback drops the last other reference.
void FightTalk::click() {
    if (_clicked) return;
    _clicked = true;
    _close = {};
    _tick = {};
    auto hold = shared_from_this();
    auto fn = _clickCb;  // a copy: the talk lets go of it as it leaves
    if (fn) fn();
    removeFromParent();
}

// A parent can take the talk off the stage without click, so both timers are dropped here too.
void FightTalk::onExit() {
    _tick = {};
    _close = {};
    ScopedNode::onExit();
}

}  // namespace demo
