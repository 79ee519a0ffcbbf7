/*
 * Gives each popup its mask, its content root and its opening and closing animation. The
 * constructor makes the mask and its touch listener; a subclass then loads its layout, which sets
 * `_node`, and show and hide scale that node rather than the whole tip, so the mask keeps its
 * size. The end of the opening calls showOver, and the end of the closing takes the tip off its
 * parent.
 */
#include "app/tips/TipBase.h"

#include "config/GlobalConstants.h"
#include "managers/GAudioManager.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/EventListenerTouch.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

TipBase::TipBase() {
    auto& director = platform::Director::getInstance();
    _touchNode = platform::Scale9Sprite::create(kMaskImage);
    _touchNode->setContentSize(director.getVisibleSize());
    _touchNode->setAnchorPoint(platform::Vec2(0, 0));
    _touchNode->setPosition(0, 0);
    _touchNode->setOpacity(GLOBAL_MASK_OPACITY);
    addChild(_touchNode, 0);

    // The listener belongs to the mask, which this tip owns: it goes with the tip.
    auto listener = platform::EventListenerTouch::create();
    // A touch claimed in onTouchBegan goes to no listener further down, which is what makes the
    // dialog modal.
    listener->setSwallowTouches(true);
    platform::Scale9Sprite* mask = _touchNode.get();
    // The handler is virtual, so a subclass can act on touches or decline them; it is asked only
    // when the touch begins on the mask.
    listener->onTouchBegan = [this, mask](const platform::Touch& touch, platform::Event&) {
        return mask->hitTest(touch.getLocation()) && onTouch_(TouchType::BEGAN);
    };
    listener->onTouchMoved = [this](const platform::Touch&, platform::Event&) { onTouch_(TouchType::MOVED); };
    listener->onTouchEnded = [this](const platform::Touch&, platform::Event&) { onTouch_(TouchType::ENDED); };
    listener->onTouchCancelled = [this](const platform::Touch&, platform::Event&) { onTouch_(TouchType::CANCELED); };
    director.getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, mask);
}

TipBase::~TipBase() = default;

// The result counts only for BEGAN; the listeners for the other three phases discard it.
bool TipBase::onTouch_(TouchType type) { return type == TouchType::BEGAN; }

// Without an opacity the mask keeps the one it has, at first GLOBAL_MASK_OPACITY.
void TipBase::setBGColor(const platform::Color3B& color, std::optional<uint8_t> opacity) {
    _touchNode->setColor(color);
    if (opacity) _touchNode->setOpacity(*opacity);
}

void TipBase::show() {
    if (g_audioManager) g_audioManager->playViewOpenEffect();
    if (!_node) return;
    if (!_bAni) {
        showOver();
        return;
    }
    // Set before the action starts, so the content is not seen at full size first. The two steps
    // take 0.25 s together, and showOver follows.
    _node->setScale(0.1f);
    _node->runAction(platform::Sequence::create({platform::ScaleTo::create(0.2f, 1.1f),
                                                 platform::ScaleTo::create(0.05f, 1.0f),
                                                 platform::CallFunc::create(whileAlive([this] { showOver(); }))}));
}

void TipBase::hide() {
    if (g_audioManager) g_audioManager->playViewCloseEffect();
    if (!_node) return;
    if (!_bAni) {
        removeFromParent();
        return;
    }
    // Hiding during the opening drops the rest of it, so the two scalings do not compete and
    // showOver does not follow. A second hide within the 0.1 s restarts the shrink, and the
    // removal still runs once.
    _node->stopAllActions();
    _node->runAction(platform::Sequence::create(
        {platform::ScaleTo::create(0.1f, 0.1f), platform::CallFunc::create(whileAlive([this] { removeFromParent(); }))}));
}

platform::Vec2 TipBase::screenCentre() {
    auto& director = platform::Director::getInstance();
    const platform::Size size = director.getVisibleSize();
    const platform::Vec2 origin = director.getVisibleOrigin();
    // The visible area need not start at zero: an origin of (0, 20) with a size of 960 by 600
    // gives (480, 320).
    return {origin.x + size.width / 2, origin.y + size.height / 2};
}

// A refused layout leaves `_node` null, which show, hide and the subclasses test for. The root is
// added at order 1, above the mask at 0.
std::shared_ptr<platform::ui::Widget> TipBase::loadContent(const std::string& path, float raise) {
    auto root = platform::ui::LayoutReader::load(path);
    if (!root) return nullptr;
    root->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    const platform::Vec2 centre = screenCentre();
    root->setPosition(centre.x, centre.y + raise);
    addChild(root, 1);
    _node = root;
    adoptLayout(root);
    return root;
}

void TipBase::setText(const std::shared_ptr<platform::Node>& label, const std::string& text) {
    if (auto shown = std::dynamic_pointer_cast<platform::ui::Text>(label)) shown->setString(text);
}
