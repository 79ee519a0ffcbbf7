/*
 * Shows a relic's refine level and its skills as a list of text rows. The opener registered with
 * TipManager casts the passed record to a Holy and creates the dialog from it, and init() then
 * fills the layout with one loaded cell per skill. Each label is named lblSkill, which is how
 * rows() finds the labels again without a list of its own.
 */
#include "app/tips/HolySkillTips.h"

#include <nlohmann/json.hpp>

#include "config/Texts.h"
#include "data/Holy.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInterval.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const platform::Color4B kWhite(255, 255, 255, 255), kRed(255, 0, 0, 255);

}  // namespace

void HolySkillTips::installOpener() {
    TipManager::setOpener(NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        auto relic = std::dynamic_pointer_cast<Holy>(args.record);
        if (!relic) {
            platform::Log::warning("tips: the relic skills need a relic");
            return nullptr;
        }
        return platform::ui::create<HolySkillTips>(relic);
    });
}

HolySkillTips::HolySkillTips(std::shared_ptr<Holy> relic) : _relic(std::move(relic)) {}

// The layout stands where it was made, not centred as other tips' content.
void HolySkillTips::init() {
    // Without a layout or a relic nothing is filled in, so the code below can use _relic freely.
    if (!hasLayout() || !_relic) return;
    _node = root();
    setText("title", texts::get(kTextTitle));
    onClick("btnClose", [this] { hide(); });
    if (auto glow = part("bg"))
        glow->runAction(platform::RepeatForever::create(
            platform::Sequence::create({platform::FadeOut::create(1.0f), platform::FadeIn::create(1.0f)})));
    const int64_t refine = _relic->getRefine();
    setText("Text_18", texts::get(kTextLevel, refine));
    auto list = part<platform::ui::ListView>("ListView_1");
    if (!list) return;
    for (const Json& skill : _relic->getSkills()) {
        auto cell = std::dynamic_pointer_cast<platform::ui::Widget>(platform::ui::LayoutReader::load(kCellLayout));
        if (!cell) continue;
        // The row cell is shared with the battle pets' skill list, whose type icon a relic's
        // skill has none of.
        if (auto icon = platform::ui::findPart<platform::Node>(cell, "Image_1", kind())) icon->setVisible(false);
        // A skill without the field counts as needing level 0.
        const int64_t needed = JsonField::wholeOr(skill, "holyRefineLevel", 0);
        auto label = platform::ui::Text::create(
            texts::get(kTextSkill, JsonField::textOr(skill, "name", ""), JsonField::textOr(skill, "effectDescr", ""), needed),
            "Arial", 20);
        label->setName("lblSkill");
        label->setTextAreaSize(platform::Size(kLabelWidth, 0));
        label->setAnchorPoint(platform::Vec2(0, 0));
        // The skill's own level is included: one needing 5 is red at refine level 5 and white at
        // 4.
        label->setTextColor(refine >= needed ? kRed : kWhite);
        // The height is read after the text area is set, since the wrap width decides how many
        // lines there are. A label 48 high gives a cell of 58, with 5 left free below and above
        // it.
        const float height = label->getContentSize().height;
        cell->setContentSize(platform::Size(cell->getContentSize().width, height + 10));
        label->setPosition(platform::Vec2(10, 5));
        cell->addChild(label);
        list->pushBackCustomItem(cell);
    }
}

std::vector<std::shared_ptr<platform::Node>> HolySkillTips::rows() const {
    std::vector<std::shared_ptr<platform::Node>> out;
    if (auto list = part<platform::ui::ListView>("ListView_1"))
        for (const auto& item : list->getItems())
            if (auto label = item->getChildByName("lblSkill")) out.push_back(label);
    return out;
}

// Returning true for every touch type claims the whole gesture, and only its end closes the
// dialog.
bool HolySkillTips::onTouch_(TouchType type) {
    if (type == TouchType::ENDED) hide();
    return true;
}
