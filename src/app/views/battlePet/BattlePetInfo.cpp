/*
 * Shows the details of one held battle pet as a tip. The opener registered at start-up turns the
 * caller's argument into a pet and builds the tip. The constructor prepares the fixed parts,
 * namely buttons, list and list background, and then calls updateView(), which fills the header
 * and rebuilds the list from five cells. hideBottomPanel() is a separate step afterwards that lets
 * list and background use the room of the bottom buttons.
 */
#include "app/views/battlePet/BattlePetInfo.h"

#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "app/views/battlePet/BattlePetInfoCell1.h"
#include "app/views/battlePet/BattlePetInfoCell2.h"
#include "app/views/battlePet/BattlePetInfoCell3.h"
#include "app/views/battlePet/BattlePetInfoCell4.h"
#include "app/views/battlePet/BattlePetInfoCell5.h"
#include "app/views/battlePet/StarRow.h"
#include "config/Texts.h"
#include "data/BattlePet.h"
#include "launcher/LauncherConfig.h"
#include "managers/BattlePetManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    TipManager::setOpener(BattlePetInfo::NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        // The argument is either a bare id or an object with battlePetID and, if wanted,
        // hideBottom. A value that isn't a whole number, or an id the manager holds no pet for,
        // logs a warning and opens nothing.
        const Json& given = args.arg("a");
        auto id = JsonField::whole(given.is_object() ? given.value("battlePetID", Json()) : given);
        auto pet = id && g_battlePetManager ? g_battlePetManager->getPet(*id) : nullptr;
        if (!pet) {
            platform::Log::warning("battlePet: no held battle pet {} to show", given.dump());
            return nullptr;
        }
        auto tip = std::make_shared<BattlePetInfo>(pet);
        if (given.is_object() && given.value("hideBottom", false)) tip->hideBottomPanel();
        return tip;
    });
    return true;
}();

// The y of the list's top edge within the layout root.
constexpr float kListTop = 620;

}  // namespace

BattlePetInfo::BattlePetInfo(std::shared_ptr<BattlePet> battlePet) : _battlePet(std::move(battlePet)) {
    _bAni = false;
    auto root = loadContent(kLayout);
    if (!root) return;
    for (const auto& [name, id] : {std::pair{"btnJoin", kTextJoin}, std::pair{"btnLeave", kTextLeave}})
        if (auto button = part<platform::ui::Button>(name)) {
            button->setTitleText(texts::get(id));
            button->setVisible(false);
        }
    if (auto close = part<platform::ui::Widget>("btnClose"))
        close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    // The extra screen height goes into both the list and its background, so the two grow alike.
    const float sub = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    auto background = platform::Scale9Sprite::create(kListBackground);
    background->setName("BACKGROUND");
    background->setAnchorPoint(platform::Vec2(0.5f, 1));
    // The background is 20 taller than the list and its top sits 10 higher, which leaves a 10
    // margin above and below. With a list height of 500 the list spans 620 down to 120, and the
    // background 630 down to 110.
    background->setContentSize(platform::Size(kListWidth, kListHeight + sub + 20));
    background->setPosition(root->getContentSize().width / 2, kListTop + 10);
    // Order -1 draws it behind the root's other content.
    root->addChild(background, -1);
    _background = background;
    _list = platform::ui::ListView::create();
    _list->setName("infoList");
    _list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    _list->setContentSize(platform::Size(kListWidth, kListHeight + sub));
    _list->setAnchorPoint(platform::Vec2(0.5f, 1));
    _list->setPosition(platform::Vec2(root->getContentSize().width / 2, kListTop));
    root->addChild(_list);
    updateView();
}

std::shared_ptr<platform::Node> BattlePetInfo::ui(const std::string& name) const {
    return optionalPart(name);
}

// Safe to repeat as a redraw: the picture holder and the list are emptied before they are filled,
// so nothing piles up. Without a pet or a loaded layout it does nothing.
void BattlePetInfo::updateView() {
    if (!_battlePet || !_node) return;
    const Json row = _battlePet->getBase() ? *_battlePet->getBase() : Json::object();
    if (auto power = part<platform::ui::Text>("lbl1"))
        power->setString(lazy::intToString(static_cast<double>(_battlePet->getPower())));
    if (auto name = part<platform::ui::Text>("lbl2")) {
        name->setString(JsonField::textOr(row, "name", ""));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(JsonField::wholeOr(row, "quality", 6))));
        name->enableOutline({0, 0, 0, 255}, 2);
    }
    if (auto holder = ui("nodePet")) {
        holder->removeAllChildren();
        if (auto res = UIHelper::getIconResByCode(JsonField::textOr(row, "code1", ""), 1)) {
            auto picture = platform::Sprite::create(*res);
            picture->setScale(0.6f);
            holder->addChild(picture);
        }
    }
    // StarRow gets a lookup function instead of the tip itself, so it can find the star widgets by
    // name in this layout.
    StarRow::light([this](const std::string& name) { return part<platform::ui::Widget>(name); }, "star", _battlePet->getStar());
    if (!_list) return;
    _list->removeAllItems();
    // The order here is the order of the rows in the list, from top to bottom.
    const std::vector<std::shared_ptr<platform::Node>> cells = {
        platform::ui::create<BattlePetInfoCell1>(_battlePet), platform::ui::create<BattlePetInfoCell2>(_battlePet), platform::ui::create<BattlePetInfoCell3>(_battlePet),
        platform::ui::create<BattlePetInfoCell4>(_battlePet), platform::ui::create<BattlePetInfoCell5>(_battlePet)};
    for (const auto& cell : cells) {
        auto item = platform::ui::Layout::create();
        const platform::Size size = cell->getContentSize();
        // Each cell is wrapped in an item as wide as the list and kItemGap taller than the cell,
        // then centred across and raised by half the gap. If the gap were 10, a cell 100 high
        // would sit at y 5 in an item 110 high, and neighbouring cells would end up 10 apart.
        item->setContentSize(platform::Size(kListWidth, size.height + kItemGap));
        cell->setPosition((kListWidth - size.width) / 2, kItemGap / 2);
        item->addChild(cell);
        _list->pushBackCustomItem(item);
    }
}

void BattlePetInfo::hideBottomPanel() {
    for (const char* name : {"btnJoin", "btnLeave"})
        if (auto button = ui(name)) button->setVisible(false);
    // The sizes below are increased relative to their current values, so a second call would add
    // kBottomGrowth again; the flag limits it to once. The buttons above are hidden on each call.
    if (_bottomHidden) return;
    _bottomHidden = true;
    // List and background are anchored at their top edge, so the added height extends downwards
    // over the buttons' place. Both get the same amount, which keeps the margin between them.
    if (_list) _list->setContentSize(platform::Size(kListWidth, _list->getContentSize().height + kBottomGrowth));
    if (_background)
        _background->setContentSize(platform::Size(kListWidth, _background->getContentSize().height + kBottomGrowth));
}
