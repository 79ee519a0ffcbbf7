/*
 * Builds one coloured label per skill and sizes the panel to fit them. setData goes over the
 * skills twice: the first pass makes and measures the labels, the second places them, because the
 * top position is known only after all heights are summed.
 */
#include "app/tips/HolyInfoSkill.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "data/Holy.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const platform::Color4B kUnlocked(0, 255, 0, 255), kLocked(255, 234, 202, 255);
constexpr float kMinLine = 30;

// A wrapped label knows its height once laid out; a line is never lower than one row.
float lineHeight(const platform::ui::Text& label) { return std::max(label.getContentSize().height, kMinLine); }

}  // namespace

void HolyInfoSkill::init() {
    if (hasLayout()) root()->setAnchorPoint(platform::Vec2(0, 0));
}

void HolyInfoSkill::setData(std::shared_ptr<Holy> holy) {
    _holy = std::move(holy);
    if (!_holy || !hasLayout()) return;
    // Labels of an earlier setData are children of this node and would stay under the new ones.
    for (const auto& line : _lines) line->removeFromParent();
    _lines.clear();
    const int64_t refine = _holy->getRefine();
    float height = 0;
    std::vector<std::shared_ptr<platform::ui::Text>> labels;
    for (const Json& skill : _holy->getSkills()) {
        const int64_t needed = JsonField::wholeOr(skill, "holyRefineLevel", 0);
        auto label = platform::ui::Text::create(
            texts::get(kTextSkill, JsonField::textOr(skill, "name", ""), JsonField::textOr(skill, "effectDescr", ""), needed),
            "Arial", 24);
        label->setTextAreaSize(platform::Size(kWrap, 0));
        label->setAnchorPoint(platform::Vec2(0.5f, 0));
        // Reaching the level is enough: a skill that needs 3 is green at refine 3.
        label->setTextColor(refine >= needed ? kUnlocked : kLocked);
        height += lineHeight(*label) + kGap;
        labels.push_back(label);
    }
    // The panel is as high as its lines, which stand one under the other from its top.
    setContentSize(platform::Size(kWidth, height));
    root()->setPosition(0, 0);
    if (auto bg = part("Image_77_0")) {
        bg->setContentSize(platform::Size(kWidth, height));
        bg->setPosition(kWidth / 2, height);
    }
    // Labels of 30 and 56 make a height of 32 + 58 = 90. The first stands at y 60 and the second
    // at y 2, as the anchor is the lower edge. Both passes must use the same step, or the lines
    // would not end at the panel's bottom.
    float top = height;
    for (const auto& label : labels) {
        top -= lineHeight(*label) + kGap;
        label->setPosition(platform::Vec2(kWidth / 2, top + kGap));
        addChild(label, 1);
        _lines.push_back(label);
    }
}
