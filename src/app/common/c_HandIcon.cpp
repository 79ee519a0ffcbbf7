/*
 * Draws one handbook entry from a configuration row and opens its detail dialog on a tap. Filling
 * the icon keeps a copy of the row and a weak link to the host view, then attaches the touch
 * listener. The touch handler tells a tap from a scroll by how far the finger strays, and only a
 * tap builds a pet record from the kept row and hands it to the dialog.
 */
#include "app/common/c_HandIcon.h"

#include <nlohmann/json.hpp>

#include "app/layer/l_DetailedInfo.h"
#include "data/Pet.h"
#include "managers/GAudioManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

void c_HandIcon::setIconInfo(const Json& row, std::weak_ptr<platform::Node> host) {
    // A tap comes long after this call, so the row is copied rather than referenced.
    _row = std::make_shared<const Json>(row);
    _host = std::move(host);
    const bool got = row.value("isGot", false);
    const auto quality = UIHelper::Quality::fromJson(row.value("quality", Json()));
    if (auto picture = part<platform::ui::ImageView>("Img_HeroIcon"))
        picture->loadTexture(UIHelper::getPetFrameByFolder(row).value_or(""));
    if (auto name = part<platform::ui::Text>("txt_Name")) {
        name->setString(JsonField::textOr(row, "name", ""));
        name->setTextAreaSize(platform::Size(110, 46));
        name->enableOutline({0, 0, 0, 255}, 1);
        if (got) name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality), 255));
    }
    if (auto frame = part<platform::ui::ImageView>("img_icon"))
        frame->loadTexture(UIHelper::getIconBgResByQuality(quality));
    if (auto cover = getUI("imgDrak")) cover->setVisible(!got);
    iconBtn();
}

void c_HandIcon::iconBtn() {
    auto picture = part<platform::ui::Widget>("Img_HeroIcon");
    // The enabled flag doubles as the sign that the listener is attached, so filling the icon
    // again adds no second one.
    if (!picture || picture->isTouchEnabled()) return;
    picture->setTouchEnabled(true);
    // The list under the icons still scrolls.
    picture->setSwallowTouches(false);
    picture->addTouchEventListener(whileAlive([this](platform::ui::Widget* sender, platform::ui::Widget::TouchEventType type) {
        using Type = platform::ui::Widget::TouchEventType;
        const platform::Vec2 point = type == Type::BEGAN   ? sender->getTouchBeganPosition()
                                     : type == Type::MOVED ? sender->getTouchMovePosition()
                                                           : sender->getTouchEndPosition();
        iconTouch(type, point);
    }));
}

void c_HandIcon::iconTouch(platform::ui::Widget::TouchEventType event, platform::Vec2 point) {
    using Type = platform::ui::Widget::TouchEventType;
    if (event == Type::BEGAN) {
        _began = point;
        _marked = true;
        return;
    }
    if (event == Type::MOVED) {
        // Once over the limit the touch stays a scroll, even if the finger returns. The distance
        // is the straight line: 60 across and 90 down is about 108, over 100.
        if (point.distance(_began) > kDragLimit) _marked = false;
        return;
    }
    // A cancelled touch ends here with the mark still set, which is harmless because the next
    // touch-down sets it anew.
    if (event != Type::ENDED || !_marked) return;
    _marked = false;
    auto picture = part<platform::ui::Widget>("Img_HeroIcon");
    // The host may have closed since the icon was filled; then the tap does nothing.
    auto host = _host.lock();
    if (!picture || !host || !picture->hitTest(point) || !g_petManager || !g_sceneManager) return;
    auto record = g_petManager->createPetByTypeID((_row ? JsonField::wholeOr(*_row, "ID", 0) : 0));
    auto dialog = g_sceneManager->showCCSView("l_DetailedInfo", host);
    if (!dialog) return;
    if (g_audioManager) g_audioManager->dispatchClickSoundEvent(picture.get());
    if (auto* detail = c_Base::viewOf<l_DetailedInfo>(dialog.get())) detail->initWithData(record, kDetailPage);
}
