/*
 * Shows the fragments held of one piece against the number it costs, and turns taps into requests.
 * init wires the buttons, setData paints icon, name and frame, and showCount paints whatever
 * depends on the count. A count event goes through onFragmentChanged, which either repaints the
 * count or asks the list to rebuild. Composing also goes to the list, reached through _delegate,
 * while the detail and obtain panels are opened through the scene manager.
 */
#include "app/views/equip/EquipFragmentCell.h"

#include <cmath>
#include <functional>
#include <optional>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/layer/l_DetailedInfo.h"
#include "app/layer/l_ObtainWay.h"
#include "app/tips/DragGuard.h"
#include "config/Texts.h"
#include "data/EquipFragment.h"
#include "engine/Context.h"
#include "managers/EquipManager.h"
#include "managers/SceneManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr float kPressedScale = 1.1f;
constexpr float kLabelDip = 2;
const platform::Color4B kEnough(0, 255, 0, 255);
const platform::Color4B kShort(255, 255, 255, 255);

int64_t fragmentNum(const EquipFragment& fragment) {
    return fragment.getBase() ? JsonField::wholeOr(*fragment.getBase(), "fragmentNum", 0) : 0;
}

// A click on a button that was no drag of the list.
void onTap(const std::shared_ptr<platform::ui::Widget>& button, std::function<void()> action) {
    DragGuard::watch(button, [action = std::move(action)](bool dragged) {
        if (!dragged) action();
    });
}

// The point is brought into the parent's space because getPosition is given there, then compared
// with half the size on each side. For the 101 by 99 icon that allows 50.5 across and 49.5 up or
// down. The position is taken as the centre of the area, and a hidden node is never hit.
bool inside(const platform::NodePtr& node, platform::Vec2 point, float width, float height) {
    if (!node || !node->isVisible() || !node->getParent()) return false;
    const platform::Vec2 local = node->getParent()->convertToNodeSpace(point);
    const platform::Vec2 at = node->getPosition();
    return std::fabs(local.x - at.x) <= width / 2 && std::fabs(local.y - at.y) <= height / 2;
}

}  // namespace

EquipFragmentCell::EquipFragmentCell(int position) { setIndex(position); }

void EquipFragmentCell::init() {
    // The list lays its cells out by the cell's own size, not the layout's.
    setContentSize(platform::Size(kWidth, kHeight));
    if (!hasLayout()) return;
    root()->setAnchorPoint(platform::Vec2(0, 0));
    for (const char* name : {"name_0", "count_1", "count_0_0", "lblnotenough_0"})
        if (auto label = part<platform::ui::Text>(name)) label->enableOutline({0, 0, 0, 255}, 1);
    setText("count_1", texts::get(kTextCount));
    setText("lblnotenough_0", texts::get(kTextNotEnough));
    for (const char* name : {"btn_right_0", "btn_get_0"})
        if (auto button = part<platform::ui::Widget>(name)) {
            button->setPressedActionEnabled(true);
            // The zoom is the growth on top of the normal size, so 1.1 becomes 0.1.
            button->setZoomScale(kPressedScale - 1);
        }
    if (auto compose = part<platform::ui::Button>("btn_right_0")) {
        compose->setTitleText(texts::get(kTextCompose));
        // The caption dips while the button is held.
        auto rest = std::make_shared<std::optional<float>>();
        // The handler shares one stored height across its calls. It is filled at the first press
        // and reused from then on, so the caption cannot creep downwards: from 20 it dips to 18
        // and returns to exactly 20.
        compose->addTouchEventListener([rest](platform::ui::Widget* sender, platform::ui::Widget::TouchEventType type) {
            auto* button = dynamic_cast<platform::ui::Button*>(sender);
            auto* title = button ? button->getTitleRenderer() : nullptr;
            if (!title) return;
            using Type = platform::ui::Widget::TouchEventType;
            if (type == Type::BEGAN) {
                if (!*rest) *rest = title->getPositionY();
                title->setPositionY(**rest - kLabelDip);
            } else if ((type == Type::ENDED || type == Type::CANCELED) && *rest) {
                title->setPositionY(**rest);
            }
        });
    }
    // The cell's buttons belong to it and go with it.
    onTap(part<platform::ui::Widget>("btn_right_0"), [this] { onCompose(); });
    onTap(part<platform::ui::Widget>("btn_get_0"), [this] { onObtain(); });
    onTap(part<platform::ui::Widget>("Button_iconBg_0"), [this] { onIcon(); });
}

int64_t EquipFragmentCell::equipID() const {
    return _fragment ? UIHelper::convertFragmentIDToEquipID(_fragment->getID()) : 0;
}

// The fragment is stored even without a layout, and a null one leaves the old drawing in place. A
// missing base row is drawn as a blank name at quality 6.
void EquipFragmentCell::setData(std::shared_ptr<EquipFragment> fragment) {
    _fragment = std::move(fragment);
    if (!_fragment || !hasLayout()) return;
    const Json row = _fragment->getBase() ? *_fragment->getBase() : Json::object();
    const int64_t quality = JsonField::wholeOr(row, "quality", 6);
    if (auto name = part<platform::ui::Text>("name_0")) {
        name->setString(JsonField::textOr(row, "name", ""));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality)));
    }
    if (auto icon = part<platform::ui::ImageView>("icon_0"))
        if (auto res = UIHelper::getIconResByCode(JsonField::textOr(row, "code", ""), 2)) icon->loadTexture(*res);
    if (auto bg = part<platform::ui::ImageView>("iconBg_0"))
        bg->loadTexture(UIHelper::getIconBottomRes(quality));
    if (auto frame = part<platform::ui::Button>("Button_iconBg_0")) {
        const std::string image = UIHelper::getIconBgResByQuality(quality);
        // The same image serves the normal, pressed and disabled states, so the frame does not
        // change under the finger.
        frame->loadTextures(image, image, image);
    }
    if (auto overlay = part<platform::ui::ImageView>("fragbg"))
        overlay->loadTexture(UIHelper::getFragmentBgResByQuality(quality));
    showCount();
}

// Reaching the need exactly is enough: with a need of 30, a count of 30 shows "30/30" in green
// with the compose button, and 29 shows white with the obtain button and its line. One of the two
// buttons is visible at a time. A negative count is shown as 0.
void EquipFragmentCell::showCount() {
    if (!_fragment) return;
    const int64_t count = std::max<int64_t>(_fragment->getCount(), 0), need = fragmentNum(*_fragment);
    const bool enough = count >= need;
    if (auto label = part<platform::ui::Text>("count_0_0")) {
        label->setString(std::to_string(count) + "/" + std::to_string(need));
        label->setTextColor(enough ? kEnough : kShort);
    }
    show("btn_right_0", enough);
    show("btn_get_0", !enough);
    show("lblnotenough_0", !enough);
}

void EquipFragmentCell::onCompose() {
    if (!_fragment) return;
    // A full bag shows the manager's own dialog.
    if (g_equipManager && g_equipManager->isEquipBagFull()) return;
    // The lock keeps the list alive through the call. A list that is gone or does not implement
    // Owner ends the request quietly.
    auto owner = _delegate.lock();
    auto* list = dynamic_cast<Owner*>(owner.get());
    if (!list) return;
    // The list receives a reference to this cell's own _fragment, and composing can use up the
    // fragments and get the cell removed. Holding the cell keeps that reference valid until the
    // call returns.
    auto keep = shared_from_this();
    list->getEuqipByFragment(_fragment);
}

void EquipFragmentCell::onObtain() {
    if (!_fragment || !g_sceneManager) return;
    auto tips = g_sceneManager->getTipsLayer();
    auto panel = tips ? g_sceneManager->showCCSView("l_ObtainWay", tips) : nullptr;
    // The panel is given the equipment id, not the fragment's id.
    if (auto* way = panel ? c_Base::viewOf<l_ObtainWay>(panel.get()) : nullptr) way->setCellContent(equipID());
}

void EquipFragmentCell::onIcon() {
    if (!_fragment || !g_sceneManager) return;
    auto tips = g_sceneManager->getTipsLayer();
    auto dialog = tips ? g_sceneManager->showCCSView("l_DetailedInfo", tips) : nullptr;
    if (auto* detail = dialog ? c_Base::viewOf<l_DetailedInfo>(dialog.get()) : nullptr) detail->initWithData(_fragment);
}

void EquipFragmentCell::onFragmentChanged(const Json& event) {
    // The event's id is compared with equipID(). The new count is read from the fragment record,
    // not from the event, so the record has to be updated before the event goes out.
    if (!_fragment || JsonField::wholeOr(event, "fragmentID", 0) != equipID()) return;
    if (_fragment->getCount() <= 0) {
        // The rebuild removes this cell; the list is held through the call and nothing of
        // the cell is touched after it.
        auto owner = _delegate.lock();
        if (auto* list = dynamic_cast<Owner*>(owner.get())) list->showListByType(2);
        return;
    }
    // Only the count has changed, so icon, name and frame are left alone.
    showCount();
}

// Measured in the cell's own space against the size set in init, edges included.
bool EquipFragmentCell::isTouchInRect(platform::Vec2 point) const {
    const platform::Vec2 local = convertToNodeSpace(point);
    const platform::Size size = getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

bool EquipFragmentCell::isTouchInIconRect(platform::Vec2 point) const {
    // Compose and obtain are both listed, but only the visible one can match, as inside rejects
    // hidden nodes.
    return inside(part("Button_iconBg_0"), point, 101, 99) || inside(part("btn_right_0"), point, 150, 69) ||
           inside(part("btn_get_0"), point, 144, 43);
}

void EquipFragmentCell::onEnter() {
    Screen::onEnter();
    // Without a game context nothing is subscribed, and the count then changes on screen only
    // through direct calls.
    if (g_gameContext)
        keep(g_gameContext->addEvt(MODIFY_MSG::FRAGMENT, whileAlive([this](Json& event) { onFragmentChanged(event); })));
}
