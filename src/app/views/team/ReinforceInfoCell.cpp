/*
 * Places a pet's fate groups from the top down, counting wrapped lines, and sizes the cell from
 * that count at the end. The labels sit in a "rows" node that is shifted once the height is known,
 * so they need not be placed again. That node is kept between calls and only its children are
 * replaced, so a cell can be filled again.
 */
#include "app/views/team/ReinforceInfoCell.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/Pet.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Label.h"
#include "platform/ui/Text.h"

namespace {
// The constant exists for its initializer, which registers the class during static initialization.
const bool registered = [] {
    c_Base::registerClass("scene", ReinforceInfoCell::CLASS, [] { return std::make_shared<ReinforceInfoCell>(); });
    return true;
}();
}  // namespace

std::pair<float, int64_t> ReinforceInfoCell::setPetInfo(const std::shared_ptr<Pet>& pet) {
    if (!pet) return {0, 0};
    using platform::JsonField;
    // A pet without a base row gets an empty object, so the name falls back to an empty text.
    const platform::Json row = pet->getBase() ? *pet->getBase() : platform::Json::object();
    if (auto name = part<platform::ui::Text>("tName")) {
        name->setString(JsonField::textOr(row, "name", ""));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(pet->getQuality())));
        name->enableOutline({0, 0, 0, 255}, 2);
    }
    auto rows = getUI("rows");
    if (!rows) {
        rows = platform::Node::create();
        rows->setName("rows");
        if (auto root = node()) root->addChild(rows);
    }
    rows->removeAllChildren();

    float top = kFirstRowTop;
    int64_t lines = 0, active = 0;
    const platform::Json& groups = pet->getAllGroup();
    for (size_t k = 0; groups.is_array() && k < groups.size(); ++k) {
        const platform::Json& entry = groups[k];
        const std::string group = JsonField::textOr(entry, "group", "");
        // A group without a name takes no line and is not counted as active, even when it is
        // marked so.
        if (group.empty()) continue;
        const bool on = entry.value("isActive", false);
        active += on;
        // The group's name keeps its size and wraps in its column, before the description.
        auto title = platform::Label::createWithSystemFont(group + ":", "Arial", kFontSize,
                                                           platform::Size(kNameWidth, 0));
        auto des = platform::Label::createWithSystemFont(JsonField::textOr(entry, "des", ""), "Arial", kFontSize,
                                                         platform::Size(kDesWidth, 0));
        for (const auto& label : {title, des}) {
            label->setAnchorPoint(platform::Vec2(0, 1));
            if (on) {
                label->setTextColor({0, 255, 0, 255});
                label->enableOutline({0, 0, 0, 255}, 1);
            } else {
                label->setTextColor({206, 206, 206, 255});
            }
            rows->addChild(label);
        }
        title->setName("fateName");
        des->setName("fateDes");
        title->setPosition(kNameX, top);
        des->setPosition(kDesX, top);
        // The row is as tall as the longer of its name and its description.
        const auto count = static_cast<int64_t>(
            std::max<size_t>({des->getStringNumLines(), title->getStringNumLines(), size_t{1}}));
        // count is at least 1, so a row keeps its line even when a label reports none.
        lines += count;
        top -= kLineStep * static_cast<float>(count);
    }
    // Groups of one and three lines start at 230 and 204 and give a height of 70 + 26 * 4 = 174.
    // The rows node then moves to 174 - 292 = -118, which puts the first row at 112, 62 below the
    // top. That distance is the same for every height.
    const float height = kBaseHeight + kLineStep * static_cast<float>(lines);
    rows->setPosition(0, height - kRowsOffset);
    if (auto bg = getUI("bg")) bg->setContentSize(platform::Size(kWidth, height));
    if (auto self = this->self()) self->setContentSize(platform::Size(kWidth, height));
    if (auto name = getUI("tName")) name->setPositionY(height - 20);
    return {height, active};
}
