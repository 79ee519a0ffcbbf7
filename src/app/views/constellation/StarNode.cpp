/*
 * Dresses a placeholder node from one JSON record, then keeps its look in step with g_selfModel.
 * The constructor does the one-time work and ends in updateState, which the page calls again once
 * the model has moved on. placeTip belongs right after construction, and onTap then animates the
 * tip where it stands on the page. Without a placeholder the later calls find no star and no tip
 * to work on.
 */
#include "app/views/constellation/StarNode.h"

#include <nlohmann/json.hpp>

#include "app/utility/ArmatureHelpers.h"
#include "app/utility/SpriteEffects.h"
#include "managers/GAudioManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionComposite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {
// Tags by which the two effects are found again among the placeholder's children, so that neither
// is added twice.
constexpr int kMarkerTag = 3801, kLightTag = 3901;

// A missing value, a non-array or an array of fewer than two entries gives the origin; entries
// past the second are ignored.
platform::Vec2 pointOf(const Json& data, const char* name) {
    const Json* xy = JsonField::find(data, name);
    if (!xy || !xy->is_array() || xy->size() < 2) return {0, 0};
    return {static_cast<float>(JsonField::number((*xy)[0]).value_or(0)), static_cast<float>(JsonField::number((*xy)[1]).value_or(0))};
}

}  // namespace

StarNode::StarNode(std::shared_ptr<platform::Node> placeholder, const Json& data)
    : _holder(std::move(placeholder)), _starID(JsonField::wholeOr(data, "starID", 0)),
      _final(data.value("finalStar", false)) {
    setName("star" + std::to_string(_starID));
    // With no placeholder, _star and _tip stay null, which the other methods test for.
    if (!_holder) return;
    _holder->setPosition(pointOf(data, "pos"));
    // The star's widgets stand in the placeholder the page's layout holds for it.
    adoptLayout(_holder);
    auto image = part<platform::ui::ImageView>("imgStar");
    _star = image;
    _tip = part("nodeTip");
    _scale = _final ? kFinalScale : kAttrScale;
    if (image) {
        image->loadTexture(JsonField::textOr(data, "res", ""));
        image->setScale(_scale);
        image->setTouchEnabled(true);
        image->addTouchEventListener(whileAlive([this](platform::ui::Widget*, platform::ui::Widget::TouchEventType type) {
            using T = platform::ui::Widget::TouchEventType;
            if (!_star) return;
            // A press grows the star by a tenth, from 0.75 to 0.825 for an attribute star.
            // CANCELED and ENDED both restore _scale, but only ENDED counts as a tap.
            if (type == T::BEGAN) _star->setScale(_scale * 1.1f);
            if (type == T::CANCELED) _star->setScale(_scale);
            if (type == T::ENDED) {
                _star->setScale(_scale);
                onTap();
            }
        }));
    }
    if (_tip) {
        // Every line gets its text, empty where the record lacks the field, and visibility then
        // picks either the effect and value or the message.
        const struct {
            const char* name;
            const char* field;
            bool shown;
        } lines[] = {{"lblTip", "effectType", !_final}, {"lblValue", "effectValue", !_final}, {"Text_62", "msg", _final}};
        for (const auto& line : lines)
            if (auto label = platform::ui::findPart<platform::ui::Text>(_tip, line.name, kind())) {
                label->setString(JsonField::textOr(data, line.field, ""));
                label->setVisible(line.shown);
            }
        if (auto frame = platform::ui::findPart<platform::Node>(_tip, "imgFrame", kind())) {
            const bool flip = data.value("isFlipX", false);
            frame->setScaleX(flip ? -1.0f : 1.0f);
        }
        // Anchored at its right edge, a flipped tip reaches left from its point. Only the frame is
        // mirrored, so the text still reads normally.
        if (data.value("isFlipX", false)) _tip->setAnchorPoint({1, 0});
        _tip->setPosition(pointOf(data, "tippos"));
        _tip->setVisible(_final);
    }
    updateState();
}
StarNode::~StarNode() = default;

// The position set in the constructor is carried over without conversion, so "tippos" has to be in
// the page's own coordinates.
void StarNode::placeTip(platform::Node& page) {
    if (!_tip || !_holder) return;
    auto tip = _tip;
    tip->removeFromParent();
    page.addChild(tip, 10);
}

// Star IDs rise in lighting order, so one comparison is enough: with 23 reached, 15 and 22 are lit
// and 24 is not.
bool StarNode::isLit() const { return g_selfModel && _starID <= g_selfModel->getRoleStar(); }

bool StarNode::hasMarker() const { return _holder && _holder->getChildByTag(kMarkerTag) != nullptr; }

// Can be repeated freely: the marker is added only when it is due and absent, and removed only
// when present and no longer due.
void StarNode::updateState() {
    if (!_holder || !_star) return;
    // The image draws through its renderer, which takes the look too.
    _star->setProgram(isLit() ? platform::Program::White : platform::Program::Grey, true);
    const bool next = g_selfModel && g_selfModel->getNextStar() == _starID;
    auto marker = _holder->getChildByTag(kMarkerTag);
    if (next && !marker) {
        if (auto effect = getAnim("scene", kMarker)) {
            effect->setTag(kMarkerTag);
            effect->setPosition(_star->getPosition());
            _holder->addChild(effect, 5);
        } else {
            auto stand = platform::Node::create();  // the marker's place even without its file
            stand->setTag(kMarkerTag);
            _holder->addChild(stand, 5);
        }
    } else if (!next && marker) {
        marker->removeFromParent();
    }
}

void StarNode::showBrightEffect() {
    if (!_holder || !_star) return;
    // An effect left from an earlier call goes first, so at most one stands on the star.
    if (auto old = _holder->getChildByTag(kLightTag)) old->removeFromParent();
    if (auto effect = getAnim("scene", kLightEffect, {}, true)) {
        effect->setTag(kLightTag);
        effect->setPosition(_star->getPosition());
        _holder->addChild(effect, 6);
    }
}

void StarNode::onTap() {
    if (g_audioManager) g_audioManager->playEffectByConfig("BTN_SOUND");
    if (!_tip || _final) return;
    // A second tap restarts the timing; otherwise the first tap's pending hide would close the tip
    // early. Growing takes 0.2 s and the wait 1 s, so it shows for 1.2 s.
    _tip->stopAllActions();
    _tip->setVisible(true);
    _tip->setScale(0.2f);
    // The tip's running action holds this callback, so a strong pointer here would make the tip
    // keep itself alive.
    auto tip = std::weak_ptr<platform::Node>(_tip);
    _tip->runAction(platform::Sequence::create({platform::ScaleTo::create(0.2f, 1.0f), platform::DelayTime::create(1.0f),
                                                platform::CallFunc::create([tip] {
                                                    if (auto t = tip.lock()) t->setVisible(false);
                                                })}));
}
