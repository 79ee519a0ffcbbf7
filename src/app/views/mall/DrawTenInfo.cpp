/*
 * Plays a list of drops one at a time as a chain of callbacks, then puts up two buttons. setData
 * resets the progress and starts showNext, which sends a head card flying; its landing runs
 * onArrived, and the end of the burst animation there calls showNext again. _index is the shared
 * position in the list: it picks both the drop and its point on the circle, and it advances only
 * in onArrived. Time passes between the steps, so callbacks that use the layer go through
 * whileAlive, and the steps ask self() for the holder node and stop if there is none.
 */
#include "app/views/mall/DrawTenInfo.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/common/PetCard.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/views/ComHead.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/UIHelper.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {
const bool registered = [] {
    c_Base::ccsClass<DrawTenInfo>(DrawTenInfo::NAME);
    return true;
}();

constexpr float kPi = 3.14159265358979f;
const platform::Vec2 kCentre(320, 530);
constexpr int kStoneDrop = 18;
}  // namespace

DrawTenInfo::DrawTenInfo() : _drops(std::make_unique<Json>(Json::array())) {}
DrawTenInfo::~DrawTenInfo() = default;

// Spaces the points 36 degrees apart, with point 1 at 18 degrees. That puts point 1 at about (558,
// 607) and point 3, at 90 degrees, at (320, 780).
platform::Vec2 DrawTenInfo::targetPoint(int i) {
    const float degrees = 18.0f + 36.0f * static_cast<float>(i - 1);
    const float rad = degrees * kPi / 180.0f;
    return {kCentre.x + kRadius * std::cos(rad), kCentre.y + kRadius * std::sin(rad)};
}

void DrawTenInfo::init() {
    auto holder = self();
    if (!holder) return;
    if (auto widget = std::dynamic_pointer_cast<platform::ui::Widget>(holder)) widget->setTouchEnabled(true);
    auto bg = platform::Sprite::create(BACKGROUND);
    bg->setName("bg");
    bg->setPosition({320, 480});
    holder->addChild(bg, -1);
}

// Anything but an array counts as an empty list, which takes showNext straight to the buttons. The
// index must be reset before showNext, which reads it at once.
void DrawTenInfo::setData(const Json& drops) {
    *_drops = drops.is_array() ? drops : Json::array();
    _index = 0;
    _over = false;
    showNext();
}

void DrawTenInfo::showNext() {
    auto holder = self();
    if (!holder) return;
    if (_index >= _drops->size()) {
        showButtons();
        return;
    }
    const Json& drop = (*_drops)[_index];
    const int64_t dropType = JsonField::wholeOr(drop, "dropType", 17);
    int64_t petType = JsonField::wholeOr(drop, "objectID", 0);
    // A stone drop carries the stone's ID, so it is converted before both the pet and, further
    // down, its icon are looked up by petType.
    if (dropType == kStoneDrop) petType = UIHelper::convertStoneIDToPetID(petType);
    auto pet = g_petManager ? g_petManager->createPetByTypeID(petType) : nullptr;

    if (auto panel = platform::ui::LayoutReader::load(DROP_LAYOUT)) {
        panel->setName("dropInfo");
        holder->addChild(panel, 5);
        for (const char* name : {"btn_left", "btn_right"})
            if (auto b = platform::ui::LayoutReader::find(panel, name)) b->setVisible(false);
        if (auto explain = platform::ui::LayoutReader::findAs<platform::ui::Text>(panel, "explainLabel")) {
            explain->setVisible(dropType == kStoneDrop);
            if (dropType == kStoneDrop && g_clientDB)
                explain->setString(g_clientDB->getTextByID(TEXT_STONES, JsonField::wholeOr(drop, "objectCount", 0)));
        }
        if (pet)
            if (auto big = ComHead::create(pet)) {
                big->setPosition({320, 250});
                if (auto middle = platform::ui::LayoutReader::find(panel, "Panel_middle")) middle->addChild(big);
                else panel->addChild(big);
                // The panel owns the big card, which holds this action, so a shared pointer here
                // would close an ownership ring. The panel goes once the card has shrunk for 0.3
                // seconds.
                std::weak_ptr<platform::Node> weakPanel = panel;
                big->runAction(platform::Sequence::create(
                    {platform::ScaleTo::create(0.3f, 0.1f), platform::CallFunc::create([weakPanel] {
                         if (auto p = weakPanel.lock()) p->removeFromParent();
                     })}));
            }
    }
    if (pet)
        if (auto actor = PetCard::createActorCard(std::static_pointer_cast<BaseData>(pet))) {
            actor->setScale(0.4f);
            actor->setPosition({kCentre.x, kCentre.y - 60});
            // onArrived finds the card by this name to take it away. The head cards get numbered
            // names instead and stay on the circle.
            actor->setName("actorCard");
            holder->addChild(actor, 2);
        }
    const platform::Vec2 start(kCentre.x, kCentre.y - 120);
    // The index counts from 0 and the points from 1: index 0 flies to point 1, index 9 to point
    // 10, and an eleventh drop would start again at point 1.
    const platform::Vec2 end = targetPoint(static_cast<int>(_index % POINT_COUNT) + 1);
    // The flight starts at (320, 410), swings left by way of (170, 510) and comes to its end from
    // 100 below.
    platform::BezierConfig curve{end, {start.x - 150, start.y + 100}, {end.x, end.y - 100}};
    auto head = platform::Sprite::create("ui/public/public_500.png");
    head->setName("headCard_" + std::to_string(_index + 1));
    // Without a pet or its base record the quality counts as 4, so the border is public_505.png;
    // the head card still flies, only without a picture.
    const int quality = pet && pet->getBase() ? static_cast<int>(JsonField::wholeOr(*pet->getBase(), "quality", 4)) : 4;
    auto border = platform::Sprite::create("ui/public/public_" + std::to_string(501 + quality) + ".png");
    head->addChild(border);
    if (pet && g_uiHelper)
        if (auto icon = g_uiHelper->getIconResByID(petType)) {
            auto art = platform::Sprite::create(*icon);
            art->setScale(0.75f);
            head->addChild(art);
        }
    head->setPosition(start);
    holder->addChild(head, 3);
    if (auto follow = getAnim("scene", "eft_ui_01", "follow")) {
        follow->setPosition(start);
        holder->addChild(follow, 4);
        // The same curve and time as the head's flight below keep this effect on the card; it
        // removes itself at the end.
        follow->runAction(platform::Sequence::create({platform::BezierTo::create(0.5f, curve), platform::RemoveSelf::create()}));
    }
    // The landing of this card is what carries the chain on, so this action has to run for each
    // drop, even one without a pet.
    head->runAction(platform::Sequence::create(
        {platform::BezierTo::create(0.5f, curve), platform::CallFunc::create(whileAlive([this] { onArrived(); }))}));
}

void DrawTenInfo::onArrived() {
    auto holder = self();
    if (!holder) return;
    const platform::Vec2 at = targetPoint(static_cast<int>(_index % POINT_COUNT) + 1);
    if (auto actor = holder->getChildByName("actorCard")) actor->removeFromParent();
    // The landing point was taken above, while the index still named this drop. From here on
    // shownCount includes it and showNext will read the next one.
    ++_index;
    auto burst = getAnim("scene", "eft_ui_01", "burst", true, whileAlive([this] { showNext(); }));
    // With no burst there is no animation end to wait for, so the next drop starts directly;
    // otherwise the chain would stop here.
    if (!burst) {
        showNext();
        return;
    }
    burst->setPosition(at);
    holder->addChild(burst, 4);
}

void DrawTenInfo::showButtons() {
    _over = true;
    auto holder = self();
    // The roster button doubles as the mark that both buttons exist, so a second call adds no
    // second pair.
    if (!holder || holder->getChildByName("btnRoster")) return;
    auto make = [&](const char* name, float x, int textId, void (DrawTenInfo::*handler)()) {
        auto button = platform::ui::Button::create("ui/public/public_030_up.png", "ui/public/public_031_over.png");
        button->setName(name);
        button->setTitleText(texts::get(textId));
        button->setTitleFontSize(24);
        button->setPosition({x, 150});
        // The listener outlives this function, so it copies the handler; the holder, captured by
        // reference in make, must not be used inside it.
        button->addClickEventListener(whileAlive([this, handler](platform::ui::Widget*) { (this->*handler)(); }));
        holder->addChild(button, 10);
    };
    make("btnRoster", 170, TEXT_ROSTER, &DrawTenInfo::onRoster);
    make("btnClose", 470, TEXT_CLOSE, &DrawTenInfo::onClose);
}

void DrawTenInfo::onRoster() {
    if (g_sceneManager)
        g_sceneManager->NewChangeView(
            Json{{"folder", "genius"}, {"view", "GeniusView"}, {"header", "header3"}, {"footerStyle", "show"}});
    if (_delegateUpdate) _delegateUpdate();
    // Closing comes last because it takes the holder out of the scene; the delegate is a member
    // and has to run before that.
    onClose();
}

void DrawTenInfo::onClose() {
    if (auto holder = self()) holder->removeFromParent();
}
