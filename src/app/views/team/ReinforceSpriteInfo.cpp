/*
 * Lists the team pets that have fates, one ReinforceInfoCell each, and adds up the active ones for
 * the total line. mixInto binds the class to a holder, and setPetInfo then fills it; it clears the
 * old items and the old total first, so the list can be filled again. The back button only hides
 * the panel, which keeps its content.
 */
#include "app/views/team/ReinforceSpriteInfo.h"

#include <nlohmann/json.hpp>

#include "app/components/RichLabel.h"
#include "app/views/team/ReinforceInfoCell.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "managers/GAudioManager.h"
#include "managers/PetManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

namespace {
const bool registered = [] {
    c_Base::registerClass("scene", ReinforceSpriteInfo::CLASS, [] { return std::make_shared<ReinforceSpriteInfo>(); });
    return true;
}();


// This is the test by which the cell skips groups, so a pet that passes has at least one row to
// show.
bool hasFates(const Pet& pet) {
    const platform::Json& groups = pet.getAllGroup();
    if (!groups.is_array()) return false;
    for (const auto& entry : groups)
        if (!platform::JsonField::textOr(entry, "group", "").empty()) return true;
    return false;
}
}  // namespace

ReinforceSpriteInfo* ReinforceSpriteInfo::mixInto(const platform::NodePtr& holder) {
    if (!holder) return nullptr;
    // A bound holder is returned at once, and a layout is loaded only where the holder is empty,
    // so repeated calls don't stack content.
    if (auto* bound = c_Base::viewOf<ReinforceSpriteInfo>(holder.get())) return bound;
    if (holder->getChildren().empty())
        if (auto content = platform::ui::LayoutReader::load(LAYOUT)) holder->addChild(content);
    return dynamic_cast<ReinforceSpriteInfo*>(c_Base::setBaseClass(holder, "scene", CLASS));
}

void ReinforceSpriteInfo::setPetInfo(std::weak_ptr<platform::Node> base) {
    // The base is held weakly and looked up only when back is pressed; it may be gone by then, or
    // never given.
    _baseNode = std::move(base);
    if (auto title = part<platform::ui::Text>("tTitle")) {
        title->setString(texts::get(kTextTitle));
        title->enableOutline({0, 0, 0, 255}, 2);
    }
    // The dark panel takes the touches, so nothing under the list reacts.
    if (auto dark = part<platform::ui::Widget>("Panel_Dark")) {
        dark->setTouchEnabled(true);
        dark->setSwallowTouches(true);
    }

    // Starting from 0 keeps a second fill from adding to the first. Without a list the total line
    // shows 0.
    _total = 0;
    if (auto list = part<platform::ui::ListView>("lView")) {
        list->removeAllItems();
        const auto team = g_petManager ? g_petManager->getTeamPetList() : std::vector<std::shared_ptr<Pet>>{};
        for (const auto& pet : team) {
            if (!hasFates(*pet)) continue;
            auto cell = c_Base::createNode_ccs(ReinforceInfoCell::CLASS);
            auto* view = cell ? c_Base::viewOf<ReinforceInfoCell>(cell.get()) : nullptr;
            if (!view) continue;
            // The cell must be filled before its item is sized, because its height comes from the
            // wrapped text.
            const auto [height, active] = view->setPetInfo(pet);
            _total += active;
            auto item = platform::ui::Widget::create();
            item->setContentSize(platform::Size(kItemWidth, height + kItemGap));
            // The cell is centred across the item, with half the gap below it and half above.
            cell->setPosition((kItemWidth - ReinforceInfoCell::kWidth) / 2, kItemGap / 2);
            item->addChild(cell);
            list->pushBackCustomItem(item);
        }
    }

    if (auto count = part<platform::ui::Text>("tYFCountLab")) {
        // The label serves only as the place for the rich text: its own string is emptied and the
        // total is added as its child, after any earlier one is removed.
        count->setString("");
        if (auto old = count->getChildByName("total")) old->removeFromParent();
        RichLabel::Params params;
        params.fontSize = 24;
        auto total = RichLabel::create(params);
        total->setName("total");
        total->setLabelString(texts::get(kTextTotal, _total));
        const platform::Size size = total->getLabelSize();
        // A total of 200 by 30 is placed at -100, 15, so the offset follows the size of the text.
        total->setPosition(-size.width / 2, size.height / 2);
        count->addChild(total);
    }
    if (auto back = part<platform::ui::Button>("btnInfo")) {
        back->setTitleText(texts::get(kTextBack));
        back->addClickEventListener(whileAlive([this](platform::ui::Widget*) {
            if (g_audioManager) g_audioManager->playViewCloseEffect();
            // When there is a base, its close button is made visible again before the panel hides.
            if (auto base = _baseNode.lock())
                if (auto close = platform::ui::findPart<platform::Node>(base, "btnClose", "ReinforceSpriteInfo", true)) close->setVisible(true);
            if (auto panel = self()) panel->setVisible(false);
        }));
    }
}
