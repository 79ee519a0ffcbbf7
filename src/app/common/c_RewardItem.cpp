/*
 * Fills a reward cell and turns a press on its frame into a choice. setItem stores the object,
 * hooks the frame the first time it finds one and refills the icon that init attached. choose then
 * reports the cell node's tag to the select handler or, without one, to the parent.
 */
#include "app/common/c_RewardItem.h"

#include "app/common/c_Icon.h"
#include "managers/GAudioManager.h"
#include "platform/ui/Widget.h"

void c_RewardItem::init() {
    if (auto icon = getUI("nodeIcon")) c_Base::createNodeFromNode_ccs(icon, "c_Icon");
    isSelect(false);
}

void c_RewardItem::setItem(int64_t objID, double objCount) {
    _objID = objID;
    _objCount = objCount;
    if (auto clickbg = part<platform::ui::Widget>("clickbg")) clickbg->setSwallowTouches(false);
    auto frame = part<platform::ui::Widget>("Frame");
    // The flag is raised only once a frame was found, so a cell filled without one can still be
    // hooked by a later fill.
    if (frame && !_listening) {
        _listening = true;
        frame->setTouchEnabled(true);
        frame->setSwallowTouches(false);
        frame->addTouchEventListener(whileAlive([this](platform::ui::Widget* sender, platform::ui::Widget::TouchEventType type) {
            if (type != platform::ui::Widget::TouchEventType::BEGAN) return;
            // A press on the icon's plate opens the information, not a choice.
            auto plate = getUI("bg");
            if (plate && plate->hitTest(sender->getTouchBeganPosition())) return;
            if (g_audioManager) g_audioManager->dispatchClickSoundEvent(plate.get());
            choose();
        }));
    }
    if (auto* icon = c_Base::viewOf<c_Icon>(getUI("nodeIcon").get())) {
        icon->setItemId(objID, c_Icon::ShowOnlyNameBottom);
        icon->enableIconClick();
        if (auto node = part<platform::ui::Widget>("nodeIcon")) node->setSwallowTouches(false);
        icon->setCount(objCount);
    }
    // Each fill clears the chosen mark, so a caller restoring a choice must call isSelect(true)
    // after setItem.
    isSelect(false);
}

// The handler takes precedence over the parent. Without it, the parent node itself is tried as a
// Chooser first, then the view attached to that node.
void c_RewardItem::choose() {
    auto cell = self();
    const int tag = cell ? cell->getTag() : 0;
    if (_selHandler) {
        auto handler = _selHandler;  // the handler may refill the cell
        handler(tag);
        return;
    }
    auto parent = cell ? cell->getParent() : nullptr;
    if (auto* owner = dynamic_cast<Chooser*>(parent)) owner->ChooseItem(tag);
    else if (auto* ownerView = parent ? dynamic_cast<Chooser*>(c_Base::of(parent)) : nullptr) ownerView->ChooseItem(tag);
}

void c_RewardItem::isSelect(bool flag) {
    if (auto mark = getUI("choosedbg")) mark->setVisible(flag);
}

void c_RewardItem::clickbgVisible(bool flag) {
    if (auto bg = getUI("clickbg")) bg->setVisible(flag);
}
