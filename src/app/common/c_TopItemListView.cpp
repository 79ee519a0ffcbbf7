/*
 * Shows the caller's nodes in a horizontal list with one selected entry, marked by an animated
 * effect. setData stores nodes and options, and updateView builds the entries from them. Taps and
 * the two arrow buttons all go through setIndexSelected, which moves the effect, scrolls the entry
 * into view and tells the delegate. Positions count from 1 throughout, while the list widget
 * counts from 0.
 */
#include "app/common/c_TopItemListView.h"

#include <cmath>

#include "app/utility/ArmatureHelpers.h"
#include "managers/SceneManager.h"
#include "platform/anim/Armature.h"
#include "platform/scene/Director.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"

std::shared_ptr<platform::ui::ListView> c_TopItemListView::list() const {
    return part<platform::ui::ListView>("lv");
}

void c_TopItemListView::init() {
    if (auto left = part<platform::ui::Widget>("btnLeft"))
        left->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onLeftClicked(); }));
    if (auto right = part<platform::ui::Widget>("btnRight"))
        right->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onRightClicked(); }));
    if (auto lv = list()) {
        lv->setDirection(platform::ui::ScrollView::Direction::HORIZONTAL);
        lv->setBounceEnabled(false);
        // A tap on an entry other than the selected one selects it.
        platform::ui::ListView::ItemCallback onItem = whileAlive(
            [this](platform::ui::ListView*, platform::ui::ListView::EventType, int index, platform::Vec2) {
                // Converts the widget's index to a position: the first entry arrives as 0 and is
                // selected as 1.
                setIndexSelected(index + 1);
            });
        lv->addEventListener(std::move(onItem));
    }
}

// Views 900 and 420 get their own effect; any other view, or no current view, gets the common one.
// The view is asked each time an effect is made.
const char* c_TopItemListView::effectName() {
    const auto view = g_sceneManager ? g_sceneManager->getCurrentViewID() : std::nullopt;
    return view && (*view == 900 || *view == 420) ? "eft_ui_65" : "eft_ui_216";
}

std::shared_ptr<platform::Node> c_TopItemListView::makeEffect() const {
    CCSArmatureOptions options;
    options.loop = 1;
    options.animation = 0;
    return loadCCSArmature("scene", effectName(), options);
}

void c_TopItemListView::setData(std::vector<platform::NodePtr> nodes) { setData(std::move(nodes), Options()); }

// Selects the first entry without calling the delegate, so a caller that needs the initial choice
// must handle it itself. The options are stored before updateView because it reads them.
void c_TopItemListView::setData(std::vector<platform::NodePtr> nodes, const Options& options) {
    _data = std::move(nodes);
    _index = 1;
    _options = options;
    updateView();
}

// Rebuilds all entries. Each is an outer layout holding a content layout, which holds the caller's
// node. Only the content scales on a press, so the size of the outer entry, which the list
// arranges, stays the same.
void c_TopItemListView::updateView() {
    auto lv = list();
    if (!lv) return;
    lv->removeAllItems();
    for (size_t i = 0; i < _data.size(); ++i) {
        auto content = platform::ui::Layout::create();
        content->setContentSize(platform::Size(kItemWidth, kItemHeight));
        content->setTouchEnabled(true);
        content->setSwallowTouches(false);
        // Press feedback: the entry grows while the finger stays on it.
        std::weak_ptr<platform::ui::Layout> weakContent = content;
        // The content owns this listener, so capturing it strongly would make a cycle that keeps
        // it alive for good.
        content->addTouchEventListener([weakContent](platform::ui::Widget*, platform::ui::Widget::TouchEventType type) {
            auto held = weakContent.lock();
            if (!held) return;
            using Type = platform::ui::Widget::TouchEventType;
            if (type == Type::BEGAN) {
                held->setScale(1.1f);
            } else if (type == Type::MOVED) {
                const platform::Vec2 at = held->getParent() ? held->getParent()->convertToNodeSpace(held->getTouchMovePosition())
                                                           : held->getTouchMovePosition();
                // The point is tested in the parent's space, so the bounds do not grow with the
                // scaled content.
                if (!platform::Rect(0, 15, kItemWidth, 110).containsPoint(at)) held->setScale(1);
            } else {
                held->setScale(1);
            }
        });
        if (auto& node = _data[i]) {
            // A node can have only one parent, so one still attached elsewhere is detached before
            // it is added. A null node leaves its entry blank but keeps its position.
            if (node->getParent()) node->removeFromParent();
            node->setTag(kOwnerNodeTag);
            node->setPosition(_options.offset);
            content->addChild(node);
        }
        auto entry = platform::ui::Layout::create();
        entry->setContentSize(platform::Size(kItemWidth, kItemHeight));
        entry->addChild(content);
        const bool selected = static_cast<int>(i) + 1 == _index;
        // Two ways of marking. Without selectedEffect each entry carries an effect inside its
        // content, and selection only toggles visibility. With it, just the selected entry has
        // one, placed on the outer layout, where it does not scale with a press.
        if (!_options.selectedEffect) {
            if (auto effect = makeEffect()) {
                effect->setScale(0.9f);
                effect->setVisible(selected);
                content->addChild(effect, 999, kContentEffectTag);
            }
        } else if (selected) {
            if (auto effect = makeEffect()) {
                effect->setPosition(55, 75);
                effect->setScale(0.9f);
                entry->addChild(effect, 12, kEntryEffectTag);
            }
        }
        lv->pushBackCustomItem(entry);
    }
    lv->doLayout();
}

platform::ui::WidgetPtr c_TopItemListView::getItemByIdx(int position) const {
    auto lv = list();
    return lv ? lv->getItem(position - 1) : nullptr;
}

// Looks where updateView put the effect for the current mode; changing the nesting or tags there
// means changing this too.
std::shared_ptr<platform::Node> c_TopItemListView::effectAt(int position) const {
    auto entry = getItemByIdx(position);
    if (!entry) return nullptr;
    if (_options.selectedEffect) return entry->getChildByTag(kEntryEffectTag);
    // The content is the first child added to the entry, so the front child is the one holding the
    // effect.
    const auto& children = entry->getChildren();
    return children.empty() ? nullptr : children.front()->getChildByTag(kContentEffectTag);
}

void c_TopItemListView::setIndexSelected(int position) {
    // Selecting the current entry again does nothing, so the delegate hears only real changes.
    if (position == _index || position < 1 || position > static_cast<int>(_data.size())) return;
    if (auto old = getItemByIdx(_index)) {
        if (!_options.selectedEffect) {
            if (auto effect = effectAt(_index)) effect->setVisible(false);
        } else {
            old->removeChildByTag(kEntryEffectTag);
        }
    }
    // The old effect must be dealt with before this line, since it is found through the previous
    // index.
    _index = position;
    if (auto entry = getItemByIdx(position)) {
        if (!_options.selectedEffect) {
            if (auto effect = effectAt(position)) effect->setVisible(true);
        } else if (auto effect = makeEffect()) {
            effect->setPosition(55, 75);
            effect->setScale(1);
            entry->addChild(effect, 12, kEntryEffectTag);
        }
    }
    if (auto lv = list()) {
        // The container moves to negative x as the list scrolls, so its absolute value is the left
        // edge of the visible part. Position 3 spans two to three item widths: if it begins before
        // that edge, it is aligned left; if it ends beyond the view's width, it is aligned right.
        // An entry fully in view causes no scrolling.
        const float x = std::fabs(lv->getInnerContainerPosition().x);
        const float left = static_cast<float>(position - 1) * kItemWidth;
        const float right = static_cast<float>(position) * kItemWidth;
        if (left < x)
            lv->setInnerContainerPosition(platform::Vec2(-left, lv->getInnerContainerPosition().y));
        else if (right > x + kViewWidth)
            lv->setInnerContainerPosition(platform::Vec2(-(right - kViewWidth), lv->getInnerContainerPosition().y));
    }
    // Called last, on a copy, so the delegate sees the new selection in place and may replace
    // itself.
    if (auto delegate = _delegate) delegate(position);
}

void c_TopItemListView::onLeftClicked() {
    // Stops at the first entry instead of wrapping round.
    if (_index > 1) setIndexSelected(_index - 1);
}

void c_TopItemListView::onRightClicked() {
    if (_index < static_cast<int>(_data.size())) setIndexSelected(_index + 1);
}

// Blocks touches with a fully transparent, touchable layer laid over the running scene. Repeated
// calls with true keep the one layer, and false removes it.
void c_TopItemListView::setTouchSwallowEnabled(bool flag) {
    if (!flag) {
        if (auto layer = _layer.lock()) layer->removeFromParent();
        _layer.reset();
        return;
    }
    if (!_layer.expired()) return;
    auto scene = platform::Director::getInstance().getRunningScene();
    if (!scene) return;
    auto layer = platform::LayerColor::create(platform::Color4B(255, 0, 0, 0));
    layer->setTouchable(true);
    scene->addChild(layer, kBlockZOrder);
    // Held weakly because the scene owns the layer; if the scene goes first, the pointer expires
    // and a new layer can be made.
    _layer = layer;
}

void c_TopItemListView::onNodeExit(platform::Node& node) {
    // The layer belongs to the scene, not to this node, so without this it would stay and go on
    // blocking after the view has left.
    setTouchSwallowEnabled(false);
    c_Base::onNodeExit(node);
}
