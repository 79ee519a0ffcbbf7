/*
 * Lets the player pick pets to feed to the shown pet and keeps the picks as ids in a JSON array,
 * where 0 is an empty slot. Data comes in through `receive` or directly through `receiveList`,
 * which sets the pet and the list before `showList`, because `candidates` and `isChosen` read
 * them. A tap runs `toggle`, which asks `canSelect`, flips the cell, writes the slot with
 * `changeSelectList` and refreshes the total. Both ways out go through `backToTab` and differ only
 * in the list they hand over.
 */
#include "app/views/ChosExp.h"

#include <nlohmann/json.hpp>

#include "app/components/SeleSpriteCell.h"
#include "app/components/SourceListView.h"
#include "app/scenes/CityScene.h"
#include "app/views/ChooserBar.h"
#include "app/views/CityViewClass.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "launcher/LauncherConfig.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// Initialised for its side effect: the call registers the view with the city, together with the
// step that passes opening data to `receive`.
const bool registered = CityViewClass::addReceiving<ChosExp>();

constexpr float kBarY = 60;
const platform::Color4B kCaptionColour(255, 198, 0, 255);

std::shared_ptr<platform::ui::Text> label(const std::string& text, float size) {
    auto made = platform::ui::Text::create(text, "Arial", size);
    made->enableOutline({0, 0, 0, 255}, 2);
    // Anchored at the left middle, so text grows to the right and `addBtm` can place a value from
    // the width of its caption.
    made->setAnchorPoint(platform::Vec2(0, 0.5f));
    return made;
}

// The experience step of one level for a pet of this quality; 0 while the client tables are not
// there.
int64_t cost(int64_t level, const Pet& pet) {
    return g_clientDB ? g_clientDB->getNeedExp(level, static_cast<int>(pet.getQuality())) : 0;
}

}  // namespace

// `_returnList` is copied from `_selectList`, which works because members are initialised in
// declaration order and `_selectList` is declared first.
ChosExp::ChosExp()
    : _selectList(std::make_shared<Json>(Json::array({0, 0, 0, 0, 0}))), _returnList(std::make_unique<Json>(*_selectList)) {
    setName(VIEW);
}

ChosExp::~ChosExp() = default;

void ChosExp::init() {
    CityScene::putBackground(kListBg);
    setTitle(texts::get(kTextTitle));
    listEffect = true;
    addBtm();
}

void ChosExp::addBtm() {
    const float sub = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    ChooserBar::addPlate(*this, kFrameZ + 1);
    auto chosenCaption = label(texts::get(kTextChosen), 24);
    chosenCaption->setTextColor(kCaptionColour);
    chosenCaption->setPosition(platform::Vec2(20, kBarY + 18 - sub));
    addChild(chosenCaption, kFrameZ + 2);
    _getExp = label("0", 20);
    _getExp->setName("lblGetExp");
    // Captions start at x 20, so 30 plus the caption's width leaves a gap of 10 whatever the
    // language.
    _getExp->setPosition(platform::Vec2(30 + chosenCaption->getContentSize().width, kBarY + 18 - sub));
    addChild(_getExp, kFrameZ + 2);
    auto neededCaption = label(texts::get(kTextNeeded), 24);
    neededCaption->setTextColor(kCaptionColour);
    neededCaption->setPosition(platform::Vec2(20, kBarY - 18 - sub));
    addChild(neededCaption, kFrameZ + 2);
    _nedExp = label("0", 20);
    _nedExp->setName("lblNeedExp");
    _nedExp->setPosition(platform::Vec2(30 + neededCaption->getContentSize().width, kBarY - 18 - sub));
    addChild(_nedExp, kFrameZ + 2);
    // Always the object's own confirm: a subclass that replaces it changes what the bar does.
    addConfirm(540);
}

void ChosExp::receive(const Json& data) {
    if (!data.is_object()) return;
    // The id comes either bare or inside an object under "id". `value` returns a temporary, which
    // the const reference keeps alive to the end of the function.
    const Json& id = data.value("data", Json());
    auto pet = g_petManager ? g_petManager->getPetByID(id.is_object() ? id.value("id", Json()) : id) : nullptr;
    if (!pet) platform::Log::warning("genius: the food chooser was opened without a held pet ({})", id.dump());
    const Json& addition = data.value("addition", Json());
    receiveList(pet, std::make_shared<Json>(addition.is_array() ? addition : Json::array({0, 0, 0, 0, 0})));
}

void ChosExp::receiveList(std::shared_ptr<Pet> pet, std::shared_ptr<Json> list) {
    _data = std::move(pet);
    _selectList = list ? std::move(list) : std::make_shared<Json>(Json::array({0, 0, 0, 0, 0}));
    // Replaced through the pointer, so a caller's object that is no array becomes five empty slots
    // as well.
    if (!_selectList->is_array()) *_selectList = Json::array({0, 0, 0, 0, 0});
    *_returnList = *_selectList;
    showList();
    _needMaxExp = 0;
    if (_data) {
        // The step of the current level less what the pet already holds: a step of 500 with 120
        // held shows 380.
        if (_nedExp) _nedExp->setString(std::to_string(cost(_data->getLevel(), *_data) - _data->getExp()));
        const int64_t top = g_selfModel ? g_selfModel->getLevel() : 0;
        // Adds the steps from the pet's level up to the one below the role's: pet 3 and role 6
        // give the steps of 3, 4 and 5. For a pet already at the role level nothing is added, and
        // `canSelect` then answers that it has enough.
        for (int64_t level = _data->getLevel(); level < top; ++level) _needMaxExp += cost(level, *_data);
        _needMaxExp -= _data->getExp();
    }
    updExp();
}

std::vector<std::shared_ptr<Pet>> ChosExp::candidates() const {
    if (!_data || !g_petManager) return {};
    return g_petManager->getUpGradeList(_data->getID());
}

// 0 marks an empty slot, so it must never count as a chosen pet. An entry that is no whole number
// reads as empty too.
bool ChosExp::isChosen(int64_t id) const {
    if (id == 0) return false;
    for (const Json& slot : *_selectList)
        if (JsonField::whole(slot).value_or(0) == id) return true;
    return false;
}

void ChosExp::showList() {
    showPets();
    if (g_guideManager) g_guideManager->register_(kGuideList, _listView);
}

void ChosExp::toggle(SeleSpriteCell& cell) {
    if (!cell.getData()) return;
    const bool chosen = cell.isSelected();
    // The limits are asked only when choosing; taking a pet out again must work with all slots
    // full.
    if (!chosen && !canSelect(cell.getData()->getMaxSupportExp())) return;
    // The slots follow the state the cell reports after the change, not the one asked for.
    const bool now = cell.updSelect(!chosen).second;
    if (g_audioManager) g_audioManager->dispatchClickSoundEvent(&cell);
    changeSelectList(cell.getData()->getID(), now);
    updExp();
}

void ChosExp::changeSelectList(int64_t id, bool chosen) {
    // A short list is padded with zeros first, since the loop indexes all five slots. Slots are
    // not moved together: choosing 4 in {7,0,9,0,0} gives {7,4,9,0,0}, and dropping 9 then gives
    // {7,4,0,0,0}.
    Json& slots = *_selectList;
    while (slots.size() < kSlots) slots.push_back(0);
    for (size_t i = 0; i < kSlots; ++i) {
        const int64_t held = JsonField::whole(slots[i]).value_or(0);
        if (chosen ? held == 0 : held == id) {
            slots[i] = chosen ? id : 0;
            return;
        }
    }
}

// Summed afresh from the slots on each call, so there is no running total to keep in step. An id
// whose pet is no longer found adds nothing.
int64_t ChosExp::chosenExp() const {
    int64_t sum = 0;
    for (const Json& slot : *_selectList) {
        const int64_t id = JsonField::whole(slot).value_or(0);
        if (id == 0 || !g_petManager) continue;
        if (auto pet = g_petManager->getPetByID(id)) sum += pet->getMaxSupportExp();
    }
    return sum;
}

// The candidate's own experience is not looked at, only what is chosen already, so the last pick
// may overshoot: with 100 needed and 90 chosen, a pet worth 50 is still accepted, and the next one
// is refused.
bool ChosExp::canSelect(int64_t) {
    size_t taken = 0;
    for (const Json& slot : *_selectList) taken += JsonField::whole(slot).value_or(0) != 0;
    if (taken >= kSlots) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextFull), true);
        return false;
    }
    if (_needMaxExp <= chosenExp()) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextEnough), true);
        return false;
    }
    return true;
}

void ChosExp::updExp() {
    if (_getExp) _getExp->setString(std::to_string(chosenExp()));
}

void ChosExp::backToTab(const Json& list) {
    _returnTag = true;
    backToFrame(Json{{"selViewIndex", 1}, {"addition", list}});
}

void ChosExp::confirm() { backToTab(*_selectList); }

void ChosExp::closeBtnClick() { backToTab(*_returnList); }

void ChosExp::onEnter() {
    PanelBaseView::onEnter();
    if (g_guideManager && _confirm) g_guideManager->register_(kGuideConfirm, _confirm);
}

void ChosExp::onExit() {
    if (g_guideManager) {
        // Drops both names, the button's from `onEnter` and the list's from `showList`, so the
        // guide does not point at a view that has left the stage.
        g_guideManager->unregister(kGuideConfirm);
        g_guideManager->unregister(kGuideList);
    }
    Screen::onExit();
}
