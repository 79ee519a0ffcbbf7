/*
 * Shows one slot of the ally or standby list and passes taps on it to the host. setIconInfo stores
 * which slot this is, wires the touches once and calls onUpdateEvt, which reads the slot's opening
 * level and pet from the pet manager and draws one of three states: locked, empty or filled. The
 * lock flag and pet found there then decide what onTouch, onReplace and onRemove do, so they act
 * on the state of the last refresh.
 */
#include "app/common/PetIcon.h"

#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "managers/GAudioManager.h"
#include "managers/PetManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {

// Slots count from 1: index 2 reads list[1]. An index outside the list gives 0, as does the
// fallback for an entry that is no whole number. Wrapping the string in a Json object lets
// JsonField do the conversion.
int64_t entryOf(const std::vector<std::string>& list, int index) {
    if (index < 1 || index > static_cast<int>(list.size())) return 0;
    return JsonField::wholeOr(Json{{"v", list[index - 1]}}, "v", 0);
}

}  // namespace

void PetIcon::setIconInfo(int index, int64_t roleLevel, int kind) {
    _index = index;
    _roleLevel = roleLevel;
    _kind = kind;
    if (auto name = part<platform::ui::Text>("tName")) name->getVirtualRenderer()->setAdditionalKerning(-5);
    // An icon can be given a new slot by calling this again. The listeners are added only the
    // first time, and since they read the members through this, they act on the current slot.
    if (!_wired) {
        _wired = true;
        for (const char* name : {"iconBox", "bg"}) {
            auto widget = part<platform::ui::Widget>(name);
            if (!widget) continue;
            widget->setTouchEnabled(true);
            const bool onFrame = std::string_view(name) == "iconBox";
            widget->addTouchEventListener(whileAlive([this, onFrame](platform::ui::Widget* sender, platform::ui::Widget::TouchEventType type) {
                // Only a release still over the widget counts, so sliding the finger off cancels
                // the tap.
                if (type != platform::ui::Widget::TouchEventType::ENDED || !sender->hitTest(sender->getTouchEndPosition())) return;
                if (g_audioManager) g_audioManager->dispatchClickSoundEvent(sender);
                onTouch(onFrame);
            }));
        }
    }
    onUpdateEvt();
}

void PetIcon::onUpdateEvt() {
    const bool ally = _kind == Arrange_PetToType::Ally;
    _openLevel = g_petManager ? entryOf(ally ? g_petManager->getAllyEnable() : g_petManager->getStandbyEnable(), _index) : 0;
    // Clearing first makes a pet that has left the slot disappear. The loop does not stop at a
    // match, so if two pets claimed the same position the later one would be shown.
    _pet.reset();
    if (g_petManager)
        for (const auto& pet : ally ? g_petManager->getAllyPetList() : g_petManager->getStandbyPetList())
            if (pet && (ally ? pet->getAllyPos() : pet->getStandbyPos()) == _index) _pet = pet;
    auto img = part<platform::ui::ImageView>("img");
    auto name = part<platform::ui::Text>("tName");
    auto type = part<platform::ui::ImageView>("imgType");
    auto lock = getUI("imgLock");
    auto lv = part<platform::ui::Text>("lv");
    // A slot opening at level 30 is locked at role level 29 and open at 30. An opening level of 0
    // leaves it open for any role level from 0 up.
    _locked = _openLevel > _roleLevel;
    if (_locked) {
        if (lv) {
            lv->setVisible(true);
            lv->setString(texts::get(kTextLocked, _openLevel));
        }
        for (const auto& node : {std::static_pointer_cast<platform::Node>(name), std::static_pointer_cast<platform::Node>(img)})
            if (node) node->setVisible(false);
        if (lock) lock->setVisible(true);
        return;
    }
    if (lock) lock->setVisible(false);
    if (lv) lv->setVisible(false);
    if (img) {
        img->setVisible(true);
        // An empty slot's picture fades endlessly, so the action is stopped and full opacity
        // restored before the picture is used again; otherwise a pet put there would go on fading.
        img->stopActionByTag(lazy::kFadeEverTag);
        img->setOpacity(255);
    }
    if (!_pet) {
        if (name) name->setVisible(false);
        if (type) type->setVisible(false);
        if (img) {
            img->loadTexture(kEmptyPicture);
            lazy::fadeEver(img, kFadeSeconds);
        }
        return;
    }
    const Json* row = _pet->getBase();
    const auto quality = UIHelper::Quality::fromJson(row ? row->value("quality", Json()) : Json());
    if (img) {
        img->loadTexture(row ? UIHelper::getPetFrameByFolder(*row).value_or("") : std::string());
        // Without this the image would take its texture's size, and the 90 by 90 set next would
        // not hold.
        img->ignoreContentAdaptWithSize(false);
        img->setContentSize(platform::Size(90, 90));
    }
    if (auto frame = part<platform::ui::ImageView>("iconBox"))
        frame->loadTexture(UIHelper::getIconBgResByQuality(quality));
    if (name) {
        name->setVisible(true);
        name->setString(row ? JsonField::textOr(*row, "name", "") : "");
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality), 255));
        name->enableOutline({0, 0, 0, 255}, 2);
    }
    if (type) {
        type->setVisible(true);
        // A deviation of 3 loads "ui/team/tc3.png"; without a row or the field the number is 0.
        type->loadTexture("ui/team/tc" + std::to_string(row ? JsonField::wholeOr(*row, "deviation", 0) : 0) + ".png");
    }
}

void PetIcon::onTouch(bool onFrame) {
    if (_locked) {
        // The two touch areas answer different states: on a locked slot only the background shows
        // the level message, and on an open one only the frame asks for a replacement.
        if (!onFrame && g_tipManager && g_clientDB)
            g_tipManager->flyMsg(g_clientDB->getTextByID(
                _kind == Arrange_PetToType::Ally ? kTextAllyLocked : kTextStandbyLocked, _openLevel));
        return;
    }
    if (onFrame) onReplace();
}

void PetIcon::onReplace() {
    // The function is copied before the call, so the host may set a new Host from inside it
    // without destroying the function that is running. The pet is null for an empty slot, which
    // still needs its kind and index to be filled.
    if (auto host = _baseNode.onBtReplaceAlly) host(_pet, _kind, _index);
}

void PetIcon::onRemove() {
    if (auto host = _baseNode.sendAllyPetLevel) host(_pet);
}
