/*
 * Builds one centred sentence from three separate labels, with the defender's name taken from the
 * secret realm manager's fight info and not from the record. The texts are set first, because the
 * layout step measures them.
 */
#include "app/views/battle/l_MiJing.h"

#include "app/views/battle/ResultLabels.h"
#include "config/Texts.h"
#include "managers/MiJingManager.h"
#include "platform/core/JsonField.h"

namespace {
constexpr int kTextYouBeat = 124051;
}  // namespace

using platform::Json;
using platform::JsonField;

namespace {
const bool registered = [] {
    c_Base::ccsClass<l_MiJing>(l_MiJing::NAME);
    return true;
}();
}  // namespace

void l_MiJing::init() {
    for (const char* name : {"Text_2", "Text_3", "Text_20"}) ResultLabels::outline(getUI(name));
}

void l_MiJing::setData(const Json&) {
    auto first = getUI("Text_2");
    auto name = getUI("Text_3");
    auto last = getUI("Text_20");
    ResultLabels::set(first, texts::get(kTextYouBeat));
    std::string defender;
    if (g_miJingManager)
        if (const Json* detail = JsonField::find(g_miJingManager->getFightInfo(), "detail"))
            if (const Json* base = JsonField::find(*detail, "baseInfo")) defender = JsonField::textOr(*base, "name", "");
    ResultLabels::set(name, defender);
    // The three labels read as one line in the middle of the panel.
    auto root = node();
    const float panel = root ? root->getContentSize().width : 640;
    // Half of the space left over is the left margin. On a panel of 640 with widths 100, 80 and
    // 60, x starts at 200 and the labels stand at 200, 300 and 380.
    float x = (panel - (ResultLabels::width(first) + ResultLabels::width(name) + ResultLabels::width(last))) / 2;
    for (const auto& label : {first, name, last}) {
        if (!label) continue;
        // With the anchor at the left edge x is where the label begins; its vertical anchor stays.
        label->setAnchorPoint(platform::Vec2(0, label->getAnchorPoint().y));
        label->setPositionX(x);
        x += ResultLabels::width(label);
    }
}

float l_MiJing::getHeight() const {
    auto root = node();
    return root ? root->getContentSize().height : 0;
}
