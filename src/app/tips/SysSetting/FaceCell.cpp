/*
 * Turns one config row into a push button with a picture and, when locked, a grey look and a lock.
 * create settles the picture and the lock state once, from the row and the pets owned at that
 * moment, and keeps a copy of the row for the click. The touch listener then tells a tap from a
 * scroll and passes the row and the lock state to the owner's callback, which decides what a
 * locked face does.
 */
#include "app/tips/SysSetting/FaceCell.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "data/Pet.h"
#include "managers/PetManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"

using platform::Json;

namespace {
int64_t rowID(const Json& row) {
    return platform::JsonField::wholeOr(row, "ID", platform::JsonField::wholeOr(row, "id", 0));
}

std::string faceImage(const Json& row) {
    const int64_t id = rowID(row);
    std::string code;
    // The id alone decides the kind of row: below the limit it is a face row with a `face` code,
    // from the limit on it is a pet row with its icon code in `code1`.
    if (id < UIHelper::kFirstPetFaceID) {
        code = platform::JsonField::textOr(row, "face", "");
        // A face row names a pet ("pet10003"); its picture is that pet's icon.
        if (g_uiHelper)
            if (auto pet = g_uiHelper->setPlayerHead(code)) code = *pet;
    } else {
        code = platform::JsonField::textOr(row, "code1", "");
    }
    return UIHelper::getIconResByCode(code, 2).value_or("");
}
}  // namespace

bool FaceCell::isUnlocked(const Json& row) {
    if (platform::JsonField::wholeOr(row, "unlock", 1) == 0) return true;
    if (!g_petManager) return false;
    const int64_t id = rowID(row);
    // Any owned pet with this config id is enough, so owning several changes nothing.
    for (const auto& pet : g_petManager->getPetList())
        if (pet && pet->getConfigID() == id) return true;
    return false;
}

std::shared_ptr<FaceCell> FaceCell::create(const Json& row, Click click) {
    auto cell = std::make_shared<FaceCell>();
    // Such a cell has no button, picture or listener, and it counts as locked.
    if (!row.is_object()) return cell;
    cell->_row = std::make_shared<Json>(row);
    cell->_unlocked = isUnlocked(row);
    auto button = platform::ui::Button::create(kFrameImage);
    cell->_button = button;
    button->setAnchorPoint({0, 0});
    cell->setContentSize(button->getContentSize());
    cell->addChild(button);
    const platform::Size size = button->getContentSize();
    const platform::Vec2 centre{size.width / 2, size.height / 2};
    auto plate = platform::Sprite::create();
    if (g_uiHelper) g_uiHelper->iconBgSetTextrueByCode(plate, UIHelper::Quality(2));
    plate->setPosition({centre.x, centre.y - 1});
    button->addChild(plate, -1);
    auto face = platform::Sprite::create(faceImage(row));
    face->setPosition(centre);
    button->addChild(face, 1);
    cell->_face = face;
    if (!cell->_unlocked) {
        button->setProgram(platform::Program::Grey, true);
        auto lock = platform::Sprite::create(kLockImage);
        lock->setPosition(centre);
        button->addChild(lock, 2);
        cell->_lock = lock;
    }
    // The cell owns the button and the button owns this listener, so a strong pointer here would
    // form a cycle and the cell would never be freed.
    std::weak_ptr<FaceCell> weak = cell;
    // Shared storage carries the start point from the BEGAN call to the later ENDED call.
    auto start = std::make_shared<platform::Vec2>();
    button->addTouchEventListener([weak, start, click = std::move(click)](platform::ui::Widget* widget,
                                                                         platform::ui::Widget::TouchEventType type) {
        using T = platform::ui::Widget::TouchEventType;
        auto self = weak.lock();
        if (!self || !widget) return;
        if (type == T::BEGAN) {
            *start = widget->getTouchBeganPosition();
            // The press lowers the button by 2 points. The matching rise comes before the distance
            // check, so a cancelled touch or a scroll leaves the button where it was.
            widget->setPositionY(widget->getPositionY() - 2);
            return;
        }
        if (type != T::ENDED && type != T::CANCELED) return;
        widget->setPositionY(widget->getPositionY() + 2);
        if (type != T::ENDED) return;
        const platform::Vec2 end = widget->getTouchEndPosition();
        // From x 100 to x 130 the move is exactly 30 and still a click; at 131 it is a scroll.
        if (std::fabs(end.x - start->x) > kClickMoveLimit || std::fabs(end.y - start->y) > kClickMoveLimit) return;
        if (click) click(*self->_row, self->_unlocked);
    });
    return cell;
}
