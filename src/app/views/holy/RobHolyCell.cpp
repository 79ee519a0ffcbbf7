/*
 * Builds one row of the opponent list from its own copy of the opponent record and passes presses
 * outward. init fills the texts, takes the chance label from the holy manager and builds the pet
 * icons, adding one entry to _pets for each pet shown so that an icon's number leads back to its
 * record. The two button handlers first ask the scene manager for the touch-swallowing layer, then
 * hand the row number to the delegate, which does the real work. While the row is in the scene,
 * its fight button is registered with the guide under a key ending in the row number.
 */
#include "app/views/holy/RobHolyCell.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "managers/GuideManager.h"
#include "managers/HolyManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace holy {

// Label 1 shares the default branch with any number outside 2 to 4, so an unexpected label still
// gets a text. labelColour branches the same way, and the two must be kept in step.
int RobHolyCell::labelText(int label) {
    switch (label) {
        case 2: return 119030;
        case 3: return 119031;
        case 4: return 119026;
        default: return 119029;
    }
}

platform::Color3B RobHolyCell::labelColour(int label) {
    switch (label) {
        case 2: return platform::Color3B(0, 192, 255);
        case 3: return platform::Color3B(255, 0, 255);
        case 4: return platform::Color3B(255, 186, 0);
        default: return platform::Color3B(0, 255, 0);
    }
}

// The record is copied, so the row does not depend on the list's array, which is overwritten at
// each rebuild.
RobHolyCell::RobHolyCell(const Json& opponent, int index, int64_t quality)
    : _opponent(std::make_shared<Json>(opponent)), _index(index), _quality(quality) {
    setName("RobHolyCell" + std::to_string(index));
}

void RobHolyCell::init() {
    // The row keeps its list size, not its layout's.
    setContentSize(platform::Size(kWidth, kHeight));
    // Without a layout the row stays blank: it counts as no robot, keeps label 1 and has no pets.
    if (!hasLayout()) return;
    const int64_t quality = _quality;
    const Json& opponent = *_opponent;
    const Json* base = JsonField::find(opponent, "baseInfo");
    // value() throws on anything but an object, hence the type test first. A record without isRbt
    // counts as a player.
    _robot = opponent.is_object() && opponent.value("isRbt", false);
    if (g_holyManager) _label = g_holyManager->getRobSuccessLabel(quality, _robot);
    auto text = [this](const char* name) { return part<platform::ui::Text>(name); };
    setText("Label_17", base ? JsonField::textOr(*base, "name", "") : "");
    if (auto level = text("Label_18"))
        level->setString(texts::get(kTextLevel, base ? JsonField::wholeOr(*base, "lvl", 0) : 0));
    if (auto chance = text("Label_19")) {
        chance->setString(texts::get(labelText(_label)));
        const platform::Color3B c = labelColour(_label);
        chance->setTextColor(platform::Color4B(c.r, c.g, c.b, 255));
    }
    if (auto fight = part<platform::ui::Button>("Button_15")) {
        fight->setTitleText(texts::get(kTextFight));
        fight->addClickEventListener([this](platform::ui::Widget*) { onRobClicked(); });
    }
    if (auto five = part<platform::ui::Button>("Button_16")) {
        five->setTitleText(texts::get(kTextFive));
        five->setVisible(_robot);
        five->addClickEventListener([this](platform::ui::Widget*) { onMopupClicked(); });
    }

    // The pets by the numeric value of their keys; a key that is no number goes last.
    std::vector<std::pair<int64_t, int64_t>> keyed;
    if (const Json* pets = JsonField::find(opponent, "pet"); pets && pets->is_object())
        for (auto it = pets->begin(); it != pets->end(); ++it) {
            const auto id = JsonField::wholeAt(it.value(), "id");
            if (!id) continue;
            // Keys are compared as numbers because, as text, "100" would come before "20".
            keyed.emplace_back(JsonField::wholeFromText(it.key()).value_or(INT64_MAX), *id);
        }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    _petList = part<platform::ui::ListView>("petList");
    // The texts and buttons are already set here, so a layout without petList only leaves _pets
    // empty.
    if (!_petList) return;
    _petList->setDirection(platform::ui::ScrollView::Direction::HORIZONTAL);
    for (size_t i = 0; i < keyed.size(); ++i) {
        auto pet = g_petManager ? g_petManager->createPetByTypeID(keyed[i].second) : nullptr;
        if (!pet) continue;
        _pets.push_back(pet);
        // Numbered after the push, so a pet that could not be created leaves no gap: if the second
        // of three fails, the third gets n = 2 and onPetClicked reads _pets[1].
        const int n = static_cast<int>(_pets.size());
        auto item = platform::ui::Layout::create();
        item->setContentSize(platform::Size(kPetWidth, kPetHeight));
        auto node = c_Base::create("c_Icon");
        if (node) {
            if (auto* icon = c_Base::viewOf<c_Icon>(node.get())) {
                icon->setItemId(keyed[i].second, c_Icon::ShowNoName);
                icon->enableIconClick(whileAlive([this, n](const std::shared_ptr<BaseData>&) { onPetClicked(n); }));
            }
            node->setScale(0.9f);
            node->setPosition(kPetWidth / 2, kPetHeight / 2);
            item->addChild(node);
        }
        _petList->pushBackCustomItem(item);
    }
}

void RobHolyCell::onEnter() {
    Layout::onEnter();
    if (g_guideManager)
        if (auto fight = part("Button_15")) g_guideManager->register_(kGuideFight + std::to_string(_index), fight);
}

void RobHolyCell::onExit() {
    // Must build the same key as onEnter, or the guide would keep an entry for a row that has left
    // the scene.
    if (g_guideManager) g_guideManager->unregister(kGuideFight + std::to_string(_index));
    Screen::onExit();
}

void RobHolyCell::onRobClicked() {
    // A false answer drops the press before the guide advances or the delegate hears of it. With
    // no scene manager the press goes through.
    if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
    if (g_guideManager) g_guideManager->nextStep();
    if (auto five = part<platform::ui::Button>("Button_16")) five->setEnabled(false);
    if (_delegate.onRobClicked) _delegate.onRobClicked(_index);
}

void RobHolyCell::onMopupClicked() {
    // The same gate as for a fight, but this press does not advance the guide.
    if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
    if (_delegate.onMopupClicked) _delegate.onMopupClicked(_index);
}

// The n-th pet shown is the one opened: the reply's keys need not run "10", "20", ...
void RobHolyCell::onPetClicked(int n) {
    if (n < 1 || n > static_cast<int>(_pets.size()) || !g_tipManager) return;
    g_tipManager->showIconClick(_pets[static_cast<size_t>(n - 1)]);
}

}  // namespace holy
