#include "app/tips/EquipInfoDes.h"

#include <nlohmann/json.hpp>

#include "data/Equip.h"
#include "platform/core/JsonField.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"

std::shared_ptr<EquipInfoDes> EquipInfoDes::create() {
    auto panel = std::make_shared<EquipInfoDes>();
    panel->build();
    return panel;
}

void EquipInfoDes::build() {
    _root = platform::ui::LayoutReader::load(kLayout);
    if (!_root) return;
    _root->setAnchorPoint(platform::Vec2(0, 0));
    setContentSize(_root->getContentSize());
    addChild(_root);
}

platform::NodePtr EquipInfoDes::part(const std::string& name) const { return _root ? _root->findByName(name) : nullptr; }

void EquipInfoDes::setData(std::shared_ptr<Equip> piece) {
    _piece = std::move(piece);
    if (!_piece || !_root) return;
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(part("desLabel"))) {
        label->setTextAreaSize(platform::Size(kWrap, 0));
        label->setString("    " + (_piece->getBase() ? platform::JsonField::textOr(*_piece->getBase(), "instruction", "") : ""));
    }
}
