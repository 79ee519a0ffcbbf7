/*
 * Fills one position's row: the caption once, on construction, and the effect label at each
 * setData. The static line() builds the wording without touching the node, and setData picks the
 * styling by the same test for type 0, so text and colour agree.
 */
#include "app/layer/BattlePetDepEffectPanel.h"

#include <fmt/format.h>

#include "app/components/EffectText.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace {
constexpr const char* kOwner = "BattlePetDepEffectPanel";
}  // namespace

BattlePetDepEffectPanel::BattlePetDepEffectPanel(std::shared_ptr<platform::Node> node, int position) : _node(std::move(node)) {
    if (auto caption = platform::ui::findPart<platform::ui::Text>(_node, "Text_1", kOwner)) {
        caption->setString(texts::get(kTextPosition) + std::to_string(position));
        caption->enableOutline({92, 63, 41, 255}, 2);
    }
}

std::shared_ptr<platform::Node> BattlePetDepEffectPanel::effectLabel() const {
    return platform::ui::findPart<platform::Node>(_node, "Text_2", kOwner);
}

std::string BattlePetDepEffectPanel::line(int64_t type, double value) {
    if (type == 0) return kNoEffect;
    const std::string name = g_clientDB ? g_clientDB->getEffectTypeStr(type).value_or("") : std::string();
    // Percent effects are stored in hundredths of a percent: 1250 is shown as "+12.5%". An effect
    // type without a name leaves just the part from the plus sign on.
    return name + "+" + (EffectText::isPercent(type) ? fmt::format("{:.1f}%", value / 100) : TextFormat::numberText(value));
}

void BattlePetDepEffectPanel::setData(std::pair<int64_t, double> entry) {
    auto label = platform::ui::findPart<platform::ui::Text>(_node, "Text_2", kOwner);
    if (!label) return;
    label->setString(line(entry.first, entry.second));
    // Both branches set colour and outline in full, because a label may be filled again and would
    // otherwise keep the look of its previous effect.
    if (entry.first != 0) {
        label->setTextColor({254, 196, 0, 255});
        label->enableOutline({0, 0, 0, 255}, 2);
    } else {
        label->setTextColor({255, 255, 255, 255});
        label->disableEffect();
    }
}
