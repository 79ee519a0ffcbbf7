/*
 * Builds the tip that lists a battle pet's extra skills and registers it with TipManager so that
 * it opens by name. The constructor does the drawing once: it dresses the frame and the prompt,
 * then walks the kind's skill ids beside the rows getSkills found and gives each position one cell
 * in the list. After that the tip only waits for a touch to end and hides itself.
 */
#include "app/views/battlePet/BattlePetSkillInfo.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Border/Small.h"
#include "app/common/c_ClickContinue.h"
#include "config/Texts.h"
#include "data/BattlePet.h"
#include "managers/BattlePetManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"

using platform::Json;
using platform::JsonField;

namespace {

// Runs at static initialisation. A battle pet in args.record wins; otherwise "a" may be an object
// with battlePetID or the bare id itself, and a pet that cannot be found gives a null node.
const bool registered = [] {
    TipManager::setOpener(BattlePetSkillInfo::NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        auto pet = std::dynamic_pointer_cast<BattlePet>(args.record);
        if (!pet) {
            const Json& given = args.arg("a");
            auto id = JsonField::whole(given.is_object() ? given.value("battlePetID", Json()) : given);
            pet = id && g_battlePetManager ? g_battlePetManager->getPet(*id) : nullptr;
        }
        if (!pet) return nullptr;
        return std::make_shared<BattlePetSkillInfo>(pet);
    });
    return true;
}();

}  // namespace

BattlePetSkillInfo::BattlePetSkillInfo(std::shared_ptr<BattlePet> battlePet) : _battlePet(std::move(battlePet)) {
    auto root = loadContent(kLayout);
    if (!root) return;
    if (auto frameNode = root->getChildByName("ProjectNode_1")) {
        c_Base::createNodeFromNode_ccs(frameNode, "c_Border.Small");
        if (auto* frame = c_Base::viewOf<c_Border::Small>(frameNode.get())) {
            frame->setTitle(texts::get(kTextTitle));
            frame->setCloseListener(whileAlive([this] { hide(); }));
        }
    }
    show("Text_18", false);
    if (auto prompt = root->getChildByName("ProjectNode_2")) {
        c_Base::createNodeFromNode_ccs(prompt, "c_ClickContinue");
        if (auto* blink = c_Base::viewOf<c_ClickContinue>(prompt.get())) blink->fadeEver();
    }
    _list = part<platform::ui::ListView>("ListView_1");
    if (!_list || !_battlePet) return;
    _list->setContentSize(platform::Size(kListWidth, kListHeight));
    const Json skills = _battlePet->getSkills(std::nullopt, true);
    const Json* extra = JsonField::find(skills, "extra");
    // getSkills leaves out a missing row; the kind's list gives the positions.
    const Json* ids = _battlePet->getBase() ? JsonField::find(*_battlePet->getBase(), "skill1") : nullptr;
    const size_t count = ids && ids->is_array() ? ids->size() : 0;
    // Moves on only when a row matches, so a gap does not shift the later skills. With ids 11, 12,
    // 13 and rows for 11 and 13, k = 1 gets a null row and 13 is still shown for star 2.
    size_t next = 0;
    for (size_t k = 0; k < count; ++k) {
        const Json* row = nullptr;
        // The fallbacks differ, 0 for the row and -1 for the list, so two unreadable ids do not
        // match.
        if (extra && extra->is_array() && next < extra->size() &&
            JsonField::wholeOr((*extra)[next], "id", JsonField::wholeOr((*extra)[next], "ID", 0)) ==
                JsonField::whole((*ids)[k]).value_or(-1))
            row = &(*extra)[next++];
        BattlePetSkillInfoCell cell;
        cell.setValue(*_battlePet, static_cast<int64_t>(k), row);
        if (!cell.node()) continue;
        auto item = platform::ui::Layout::create();
        // The gap of 10 is split by the offset below: 5 under the cell and 5 above it.
        item->setContentSize(platform::Size(kListWidth, cell.getCustomHeight() + kItemGap));
        cell.node()->setAnchorPoint(platform::Vec2(0, 0));
        cell.node()->setPosition(0, kItemGap / 2);
        item->addChild(cell.node());
        _list->pushBackCustomItem(item);
        _rows.push_back(cell);
    }
}

bool BattlePetSkillInfo::onTouch_(TouchType type) {
    if (type == TouchType::BEGAN) return true;
    if (type == TouchType::ENDED) hide();
    return false;
}
