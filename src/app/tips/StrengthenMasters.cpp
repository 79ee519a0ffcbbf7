/*
 * Shows one master kind at a time for the pet given to setData, which copies the master levels and
 * worn items and builds a row with a button for each open kind. A button reports its place in the
 * row; setCurrentCheckBox turns that into a kind, picks its level and has updateUI redraw the
 * panels and the progress bars. Below that point everything works by kind, 1 to 4, through the
 * kKinds table. The constructor only loads and wires the layout, so the view has no content of its
 * own until setData is called.
 */
#include "app/tips/StrengthenMasters.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Border/Big.h"
#include "app/components/UIGroup.h"
#include "app/components/UISelectButton.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Equip.h"
#include "data/Holy.h"
#include "data/Pet.h"
#include "managers/EquipManager.h"
#include "managers/HolyManager.h"
#include "managers/PetCalculateManager.h"
#include "managers/SceneManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

// One row holds all that differs between the kinds: three text ids, the title picture, which item
// list and which value count, and the view folder and tab a tapped item opens. The rest of the
// code asks this row instead of testing kind numbers.
struct Kind {
    int name, explain, description;
    const char* title;
    bool equipment;  // else relics
    bool refine;     // else enhance
    const char* folder;
    int tab;
};

// Kinds 1 to 4 in order.
constexpr Kind kKinds[] = {
    {102012, 102014, 102019, "ui/public/public_202.png", true, false, "equip", 1},
    {102013, 102015, 102020, "ui/public/public_201.png", true, true, "equip", 2},
    {103017, 103019, 103021, "ui/public/public_202.png", false, false, "holy", 1},
    {103018, 103020, 103022, "ui/public/public_201.png", false, true, "holy", 2},
};

constexpr int kTextTitle = 104002;
constexpr int kTextLevel = 102016;
constexpr int kTextNeed = 102017;
constexpr int kTextHighest = 102018;
constexpr platform::Color3B kOnColour{255, 229, 151}, kOffColour{167, 130, 77};

// Kind 3 reads kKinds[2], relic enhance. The clamp keeps the index inside the table: 0 gives the
// first row and 9 the last.
const Kind& kindOf(int kind) { return kKinds[std::clamp(kind, 1, 4) - 1]; }

// Tells whether a function of the system is open; `entry` counts from 1, so entry 2 reads element
// 1 of "entries". A missing manager, state, list or row counts as closed, which keeps the kind's
// button out of the row.
bool functionOpen(const char* system, size_t entry) {
    if (!g_systemModelManager) return false;
    const auto state = g_systemModelManager->getSystemState(system);
    if (!state) return false;
    const Json* entries = JsonField::find(*state, "entries");
    // The test for entry < 1 has to come before the subtraction below, as entry is unsigned and 0
    // - 1 would wrap to a huge index.
    if (!entries || !entries->is_array() || entry < 1 || entry > entries->size()) return false;
    const Json& row = (*entries)[entry - 1];
    return row.is_object() && row.value("open", false);
}

// Both item lists hold BaseData, so the cast finds out which class is behind it. An item that is
// neither equipment nor relic counts as 0.
int64_t valueOf(const BaseData& item, bool refine) {
    if (auto equip = dynamic_cast<const Equip*>(&item)) return refine ? equip->getRefine() : equip->getEnhance();
    if (auto holy = dynamic_cast<const Holy*>(&item)) return refine ? holy->getRefine() : holy->getEnhance();
    return 0;
}

int64_t idOf(const BaseData& item) {
    if (auto equip = dynamic_cast<const Equip*>(&item)) return equip->getID();
    if (auto holy = dynamic_cast<const Holy*>(&item)) return holy->getID();
    return 0;
}

}  // namespace

StrengthenMasters::StrengthenMasters() {
    _bAni = false;
    auto root = loadContent(kLayout);
    if (!root) return;
    c_Border::Big::dress(part("nodeBorder"), texts::get(kTextTitle),
                         whileAlive([this] { onCloseBtnClick(); }));
    for (int n = 1; n <= 4; ++n) {
        const std::string slot = std::to_string(n);
        if (auto button = part<platform::ui::Button>("Button_equip_" + slot)) {
            button->addTouchEventListener(whileAlive([this, n](platform::ui::Widget* sender, platform::ui::Widget::TouchEventType type) {
                using Type = platform::ui::Widget::TouchEventType;
                if (type == Type::BEGAN) sender->setScale(1.05f);
                if (type == Type::CANCELED) sender->setScale(1);
                if (type != Type::ENDED) return;
                // The scale goes back before the tap is handled, since onEquipBtnClicked may
                // switch to another view.
                sender->setScale(1);
                onEquipBtnClicked(n);
            }));
        }
        for (const char* name : {"name_", "progressLabel_"})
            if (auto label = part<platform::ui::Text>(name + slot))
                label->enableOutline({0, 0, 0, 255}, 1);
    }
    for (const char* name : {"strengthenLevel", "strengthExplainLabel", "sLevelCur", "addPropertyCur_1", "addPropertyCur_2",
                             "addPropertyCur_3", "addPropertyCur_4"})
        if (auto label = part<platform::ui::Text>(name)) label->enableOutline({0, 0, 0, 255}, 1);
}

// Takes over the pet's levels and items first and selects a button last, because the selection
// draws from them at once. It can be called again for another pet: the lists and the button row
// are rebuilt each time. A null pet returns early and leaves the row as it stands.
StrengthenMasters& StrengthenMasters::setData(const std::shared_ptr<Pet>& pet) {
    _data = pet;
    if (!pet) return *this;
    if (g_petCalculateManager) _masterLevels = g_petCalculateManager->getMasterLevels(*pet);
    _equipDataList.clear();
    _holyDataList.clear();
    // Both lists are maps keyed by type, so walking them gives ascending types; itemsOf relies on
    // that order.
    if (g_equipManager)
        for (const auto& [type, equip] : g_equipManager->getEquipByPetID(pet->getID())) _equipDataList[type] = equip;
    if (g_holyManager)
        for (const auto& [type, holy] : g_holyManager->getHolyByPetID(pet->getID())) _holyDataList[type] = holy;

    // The new group starts empty along with _buttons and _buttonKinds. The three must gain their
    // entries together, because a button's index is used as its place in _buttonKinds.
    _group = UIGroup::create();
    for (auto& button : _buttons) button->removeFromParent();
    _buttons.clear();
    _buttonKinds.clear();
    // Equipment enhance needs no function; the other three kinds follow entry 2 of "equip" and
    // entries 1 and 2 of "holy".
    const bool open[kKinds] = {true, functionOpen("equip", 2), functionOpen("holy", 1), functionOpen("holy", 2)};
    float x = kButtonsX;
    for (int kind = 1; kind <= kKinds; ++kind) {
        if (!open[kind - 1]) continue;
        auto button = createCheckButton(kind);
        if (!button) continue;
        button->setPosition(x, kButtonsY);
        // x moves only for a button that was made, so a closed kind leaves no hole: after a first
        // button 150 wide the next stands at 45 + 150 + 8 = 203.
        x += button->getContentSize().width + kButtonGap;
        if (_node) _node->addChild(button, kButtonsZ);
        _group->addBtn(button);
        _buttons.push_back(button);
        _buttonKinds.push_back(kind);
        // The relic kinds need two worn relics; with fewer their buttons stay in the row but are
        // disabled.
        if (kind >= 3 && _holyDataList.size() < 2) button->setDisable(true);
    }
    if (!_buttons.empty()) {
        // Group places count from 1, like the index setCurrentCheckBox takes.
        _group->setSelectBtnByIndex(1);
        setCurrentCheckBox(1);
    }
    return *this;
}

// The kind only picks the label here. The callback passes on the button's place, and
// setCurrentCheckBox looks up the kind for it.
std::shared_ptr<UISelectButton> StrengthenMasters::createCheckButton(int kind) {
    UISelectButton::Params params;
    params.normalImg = "ui/public/public_199_over.png";
    params.moveImg = "ui/public/public_199_over.png";
    params.downImg = "ui/public/public_200_up.png";
    params.disableImg = "ui/public/public_239.png";
    params.label = texts::get(kindOf(kind).name);
    params.labelColorNormal = kOffColour;
    params.labelColorSelect = kOnColour;
    params.labelSizeNormal = 20;
    params.labelSizeSelect = 22;
    params.labelAddX = -45;
    params.labelAddY = -3;
    auto button = UISelectButton::create(params);
    button->enableOutline({0, 0, 0, 255}, 1);
    // The button keeps its kind: a closed function leaves a gap in the row, so a
    // button's place does not name its kind.
    (void)kind;
    button->setClickedCallback(whileAlive([this](UISelectButton& pressed) {
        setCurrentCheckBox(pressed.getIndex());
    }));
    return button;
}

// Turns a place in the row into a kind. With equipment refine closed the row holds kinds 1, 3 and
// 4, so place 2 gives kind 3 and its level comes from _masterLevels[2]. A place outside the row
// changes nothing.
void StrengthenMasters::setCurrentCheckBox(int index) {
    if (index < 1 || index > static_cast<int>(_buttonKinds.size())) return;
    const int kind = _buttonKinds[index - 1];
    // _currentIndex holds the kind, not the place; onEquipBtnClicked depends on that.
    _currentIndex = kind;
    if (auto title = part<platform::ui::ImageView>("titileSprite"))
        title->loadTexture(kindOf(kind).title);
    if (auto explain = part<platform::ui::Text>("explainLabel"))
        explain->setString(texts::get(kindOf(kind).description));
    // Must be set before updateUI, which chooses the current and next rows by it.
    _masterLv = _masterLevels[kind - 1];
    updateUI(kind);
}

// Closes the gaps between types: items of types 1 and 3 come back at places 0 and 1, so a caller
// gets the nth worn item and not the item of type n.
std::vector<std::shared_ptr<BaseData>> StrengthenMasters::itemsOf(int kind) const {
    std::vector<std::shared_ptr<BaseData>> items;
    for (const auto& [type, item] : kindOf(kind).equipment ? _equipDataList : _holyDataList) items.push_back(item);
    return items;
}

// Redraws everything below the title for one kind. The row for _masterLv + 1 gives the requirement
// and the next bonus, the row for _masterLv the bonus already earned.
void StrengthenMasters::updateUI(int kind) {
    const Kind& k = kindOf(kind);
    const Json* next = g_petCalculateManager ? g_petCalculateManager->getMasterConfigDataByType(kind, _masterLv + 1) : nullptr;
    const Json* current = g_petCalculateManager && _masterLv > 0
                              ? g_petCalculateManager->getMasterConfigDataByType(kind, _masterLv)
                              : nullptr;
    if (auto level = part<platform::ui::Text>("strengthenLevel"))
        level->setString(texts::get(k.name) + texts::get(kTextLevel, _masterLv));
    showNextMasterUI(next, kind);
    // At level 0 there is no earned bonus to write; showPropertyUIByMasterLevel then hides that
    // panel and shows the explanation.
    if (_masterLv > 0) showCurrentMasterUI(current, kind);
    showPropertyUIByMasterLevel(_masterLv, kind);

    // Progress is measured against the next level. At the highest level there is no next row, so
    // the current level's own requirement serves as the target.
    const Json* targetRow = next ? next : current;
    const int64_t target = JsonField::wholeOr(targetRow, "equipLevel", 0);
    const auto items = itemsOf(kind);
    for (int n = 1; n <= 4; ++n) {
        const std::string slot = std::to_string(n);
        // Relics fill two slots, so panels 3 and 4 show for equipment only.
        show("Image_panel_" + slot, k.equipment || n <= 2);
        const std::shared_ptr<BaseData> item = n <= static_cast<int>(items.size()) ? items[n - 1] : nullptr;
        if (!item) continue;
        const Json* row = item->getBase();
        const auto quality = UIHelper::Quality::fromJson(row ? row->value("quality", Json()) : Json());
        if (auto icon = part<platform::ui::ImageView>("icon_" + slot))
            icon->loadTexture(UIHelper::getIconResByCode(JsonField::textOr(row, "code", ""), 2).value_or(""));
        if (auto name = part<platform::ui::Text>("name_" + slot)) {
            name->setString(JsonField::textOr(row, "name", ""));
            name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality), 255));
        }
        // The kind decides whether the refine or the enhance value is compared; the target comes
        // from "equipLevel" in both cases.
        const int64_t value = valueOf(*item, k.refine);
        if (auto label = part<platform::ui::Text>("progressLabel_" + slot))
            label->setString(std::to_string(value) + "/" + std::to_string(target));
        // A target of 0 is reached by any value: the bar is full rather than divided by 0.
        const double share = target > 0 ? std::min(1.0, static_cast<double>(value) / static_cast<double>(target)) : 1.0;
        // A full bar has scale 0.88, not 1: a value of 30 against 40 gives 0.75 * 0.88 = 0.66. At
        // 60 against 40 the label reads "60/40" while the share stops at 1.
        if (auto bar = part("progressSprite_" + slot)) bar->setScaleX(static_cast<float>(kBarWidth * share));
    }
}

// A null row means there is no higher level. The labels are shared by all kinds, so the texts of
// the kind shown before have to be emptied then.
void StrengthenMasters::showNextMasterUI(const Json* row, int kind) {
    auto level = part<platform::ui::Text>("sLevelNext");
    auto need = part<platform::ui::Text>("needLabelNext");
    const std::string name = texts::get(kindOf(kind).name);
    if (!row) {
        if (level) level->setString(name + texts::get(kTextHighest));
        if (need) need->setString("");
        for (int n = 1; n <= 4; ++n)
            if (auto line = part<platform::ui::Text>("addPropertyNext_" + std::to_string(n)))
                line->setString("");
        return;
    }
    if (level) level->setString(name + texts::get(kTextLevel, JsonField::wholeOr(*row, "level", 0)));
    if (need) need->setString(texts::get(kTextNeed, JsonField::wholeOr(*row, "equipLevel", 0)));
    for (int n = 1; n <= 4; ++n) setOneProperty("addPropertyNext_" + std::to_string(n), *row, n);
}

void StrengthenMasters::showCurrentMasterUI(const Json* row, int kind) {
    if (!row) return;
    if (auto level = part<platform::ui::Text>("sLevelCur"))
        level->setString(texts::get(kindOf(kind).name) + texts::get(kTextLevel, JsonField::wholeOr(*row, "level", 0)));
    for (int n = 1; n <= 4; ++n) setOneProperty("addPropertyCur_" + std::to_string(n), *row, n);
}

// Level 0 shows the explanation and hides the bonus panel; a level above 0 does the reverse.
void StrengthenMasters::showPropertyUIByMasterLevel(int64_t level, int kind) {
    auto explain = part<platform::ui::Text>("strengthExplainLabel");
    auto current = part("Panel_property_cur");
    if (explain) {
        explain->setVisible(level == 0);
        if (level == 0) explain->setString(texts::get(kindOf(kind).explain));
    }
    if (current) current->setVisible(level > 0);
}

// Writes the nth bonus of a master row, read from "effectType" and "effectValue" with n appended,
// such as "effectType2".
void StrengthenMasters::setOneProperty(const std::string& label, const Json& row, int n) {
    auto line = part<platform::ui::Text>(label);
    if (!line) return;
    const int64_t type = JsonField::wholeOr(row, "effectType" + std::to_string(n), 0);
    // No effect in this place: the line is hidden. As the same label serves other rows later, the
    // path below has to make it visible again.
    if (type < 1) {
        line->setVisible(false);
        return;
    }
    const double value = JsonField::numberOr(row, "effectValue" + std::to_string(n), 0);
    std::string shown;
    // Types above 50 are percentages stored in hundredths: 1250 becomes 12.5 and shows as "12%".
    // The cast drops the fraction in both branches, so a plain 35.9 shows as "35".
    if (type > 50)
        shown = std::to_string(static_cast<int64_t>(value / 100)) + "%";
    else
        shown = std::to_string(static_cast<int64_t>(value));
    line->setVisible(true);
    line->setString((g_clientDB ? g_clientDB->getEffectTypeStr(type).value_or("") : std::string()) + "+" + shown);
}

// Equipment is taken by its place among the worn items, the order updateUI draws it in, while a
// relic is found by its type key. A slot without an item does nothing.
void StrengthenMasters::onEquipBtnClicked(int slot) {
    const Kind& k = kindOf(_currentIndex);
    std::shared_ptr<BaseData> item;
    if (k.equipment) {
        const auto items = itemsOf(_currentIndex);
        if (slot >= 1 && slot <= static_cast<int>(items.size())) item = items[slot - 1];
    } else if (auto found = _holyDataList.find(slot); found != _holyDataList.end()) {
        item = found->second;
    }
    if (!item || !g_sceneManager) return;
    // The table row names the target: kind 4 opens the "holy" folder on tab 2, with the tapped
    // item's id as data.
    g_sceneManager->NewChangeView({{"folder", k.folder}, {"view", "FuncsView"}},
                                  {{"selViewIndex", k.tab}, {"data", idOf(*item)}});
}

void StrengthenMasters::onCloseBtnClick() { removeFromParent(); }
