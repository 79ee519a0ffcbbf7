/*
 * Writes the piece's `instruction` into a single label; a null piece or a missing layout leaves
 * the label untouched.
 */
#include "app/tips/EquipInfoDes.h"

#include <nlohmann/json.hpp>

#include "data/Equip.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"

void EquipInfoDes::init() {
    if (hasLayout()) root()->setAnchorPoint(platform::Vec2(0, 0));
}

void EquipInfoDes::setData(std::shared_ptr<Equip> piece) {
    _piece = std::move(piece);
    if (!_piece || !hasLayout()) return;
    if (auto label = part<platform::ui::Text>("desLabel")) {
        label->setTextAreaSize(platform::Size(kWrap, 0));
        // A piece without a row still writes the indent, which clears the text of an earlier
        // piece.
        label->setString("    " + (_piece->getBase() ? platform::JsonField::textOr(*_piece->getBase(), "instruction", "") : ""));
    }
}
