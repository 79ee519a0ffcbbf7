/*
 * Writes the description from a relic's base row into one label, and does nothing without a relic
 * or layout.
 */
#include "app/tips/HolyInfoDes.h"

#include <nlohmann/json.hpp>

#include "data/Holy.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"

void HolyInfoDes::init() {
    if (hasLayout()) root()->setAnchorPoint(platform::Vec2(0, 0));
}

void HolyInfoDes::setData(std::shared_ptr<Holy> holy) {
    if (!holy || !hasLayout()) return;
    if (auto label = part<platform::ui::Text>("desLabel")) {
        label->setTextAreaSize(platform::Size(kWrap, 0));
        // Without a base row only the indent remains, replacing the former text.
        label->setString("    " + (holy->getBase() ? platform::JsonField::textOr(*holy->getBase(), "instruction", "") : ""));
    }
}
