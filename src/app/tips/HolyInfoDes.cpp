#include "app/tips/HolyInfoDes.h"

#include <nlohmann/json.hpp>

#include "app/tips/EquipInfoPanel.h"
#include "data/Holy.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"

std::shared_ptr<HolyInfoDes> HolyInfoDes::create() {
    auto panel = std::make_shared<HolyInfoDes>();
    panel->_root = EquipInfoPanel::load(*panel, kLayout);
    return panel;
}

platform::NodePtr HolyInfoDes::part(const std::string& name) const { return _root ? _root->findByName(name) : nullptr; }

void HolyInfoDes::setData(std::shared_ptr<Holy> holy) {
    if (!holy || !_root) return;
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(part("desLabel"))) {
        label->setTextAreaSize(platform::Size(kWrap, 0));
        label->setString("    " + (holy->getBase() ? platform::JsonField::textOr(*holy->getBase(), "instruction", "") : ""));
    }
}
