/*
 * Draws one map node according to its state and answers taps on it. init places the layout and
 * wires the touch handling, setData stores the index and record and dresses the node, and onTap
 * reads what setData stored. State 1 is open and 2 is beaten; any other value, including the -1 of
 * a slot without a record, is treated as locked. A confirmed reset does not touch the node itself:
 * it ends in an event that the main view answers by rebuilding the map.
 */
#include "app/views/mijing/GuanKaNode.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/tips/SysTip.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/utility/lazy.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/GAudioManager.h"
#include "managers/MiJingManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;
using platform::ui::Widget;

GuanKaNode::GuanKaNode() : _info(std::make_unique<Json>(nullptr)) { setName("GuanKaNode"); }

void GuanKaNode::init() {
    if (!hasLayout()) return;
    // Centred on its place.
    root()->setPosition(platform::Vec2(-root()->getContentSize().width / 2, -root()->getContentSize().height / 2));
    setText("Text_3", texts::get(kTextCaption));
    auto image = part<Widget>("imgNode");
    if (!image) return;
    image->setTouchEnabled(true);
    // The node sits inside a scrolling list, so the touch must also reach what lies behind it;
    // otherwise a drag begun on a node would not scroll.
    image->setSwallowTouches(false);
    image->addTouchEventListener(whileAlive([this](Widget* sender, Widget::TouchEventType type) {
        switch (type) {
            case Widget::TouchEventType::BEGAN:
                _pressY = sender->getTouchBeganPosition().y;
                sender->setScale(1.1f);
                break;
            case Widget::TouchEventType::MOVED: sender->setScale(sender->isHighlighted() ? 1.1f : 1.f); break;
            case Widget::TouchEventType::ENDED:
                sender->setScale(1.f);
                // Separates a tap from a scroll by vertical travel alone: pressed at 400 and
                // released at 409 is a tap, released at 410 is not.
                if (std::fabs(sender->getTouchEndPosition().y - _pressY) >= kTapTravel) break;
                if (g_audioManager) g_audioManager->dispatchClickSoundEvent(sender);
                onTap();
                break;
            case Widget::TouchEventType::CANCELED: sender->setScale(1.f); break;
        }
    }));
}

void GuanKaNode::setData(int64_t index, const Json& info, bool fullRefresh) {
    _index = index;
    *_info = info;
    // A record without a state counts as 0 and a missing record as -1. Both end in the grey branch
    // below, and onTap refuses both.
    _state = info.is_object() ? JsonField::wholeOr(info, "state", 0) : -1;
    auto image = part<platform::ui::ImageView>("imgNode");
    auto panel = part("infoPanel");
    auto effect = part("nodeEffect");
    if (_state == 1) {
        const Json* detail = JsonField::find(info, "detail");
        // Either level may be absent, leaving base null; the fields then fall back to an empty
        // name and a power of 0.
        const Json* base = detail ? JsonField::find(*detail, "baseInfo") : nullptr;
        auto set = [this](const char* name, const std::string& value) {
            setText(name, value);
        };
        set("lblLv", "Lv." + JsonField::shownTextAt(base ? *base : Json(), "lvl"));
        set("lblName", JsonField::textOr(base, "name", ""));
        set("lblPower", lazy::intToString(JsonField::numberOr(base, "power", 0)));
        // A fraction, where 1 means unhurt: the bar is made only below that, and only if there is
        // an effect layer to hold it.
        const double f = MiJingManager::getMonsterHpPercent(info);
        if (f < 1 && effect) {
            auto back = platform::Sprite::create(kBarBack);
            back->setPosition(platform::Vec2(0, -6));
            effect->addChild(back);
            auto fill = platform::Sprite::create(kBarFill);
            // Anchored at its left edge and placed at x -48, the fill shrinks towards the left end
            // of the 96-wide bar. At 0.25 a picture 120 wide is scaled by 96 * 0.25 / 120 = 0.2
            // and so covers 24.
            fill->setAnchorPoint(platform::Vec2(0, 0.5f));
            fill->setPosition(platform::Vec2(-kBarWidth / 2, -6));
            const platform::Size own = fill->getContentSize();
            const float width = static_cast<float>(std::max(0.0, f));
            // Below a tenth the whole fill is squeezed rather than cut.
            if (own.width > 0 && own.height > 0)
                fill->setScale(kBarWidth * width / own.width, kBarHeight / own.height);
            effect->addChild(fill);
            _fill = fill;
            if (auto glow = getAnim("scene", "eft_ui_42")) {
                glow->setScale(0.8f);
                effect->addChild(glow, 10);
            }
        }
        if (effect) {
            // The effect layer also carries the life bar. It is switched on for a full refresh or
            // when the manager lists this index; otherwise its visibility is left as it was.
            bool opened = fullRefresh;
            if (!opened && g_miJingManager)
                for (int64_t i : g_miJingManager->getNeedFrshTable()) opened = opened || i == index;
            if (opened) effect->setVisible(true);
        }
    } else if (_state == 2) {
        if (image) image->loadTexture(kBeaten);
        if (panel) panel->setVisible(false);
        // A beaten node takes no more touches on its picture, while a locked one keeps them so
        // that a tap can bring up the message.
        if (image) image->setTouchEnabled(false);
    } else {
        if (image) image->setProgram(platform::Program::Grey, true);
        if (panel) panel->setVisible(false);
    }
}

void GuanKaNode::onTap() {
    if (_state != 1 && _state != 2) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextLocked));
        return;
    }
    if (!g_miJingManager || !g_tipManager) return;
    // Remaining challenges come first, and the reset count matters only once they are used up. The
    // tip receives the index and the whole record as a two-element array.
    if (g_miJingManager->getSvrChalleageNum() > 0) {
        g_tipManager->showTipLayerWithParams("MiJingTip", Json::array({_index, *_info}));
        return;
    }
    if (g_miJingManager->getResetNum() <= 0) {
        g_tipManager->flyMsg(texts::get(kTextNothingLeft));
        return;
    }
    // Neither callback captures the node, so they still work if the map is rebuilt and this node
    // replaced before the answer comes. The event goes out only after the server has replied.
    auto node = g_tipManager->showSysTip(Json::object(), [] {
        if (!g_svrManager) return;
        g_svrManager->s_httpRequest("TheFameReset", [](const Json&, const std::string&) {
            if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", kResetEvent}});
        });
    });
    if (auto* tip = dynamic_cast<SysTip*>(node.get())) {
        tip->setContent(texts::get(kTextOfferReset));
        tip->setlblCenterAlign();
        tip->setTip("");
    }
}
