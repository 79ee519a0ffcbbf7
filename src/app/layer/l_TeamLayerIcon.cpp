/*
 * Draws one team-strip slot and keeps it current. setPetInfo stores the slot number and owner,
 * subscribes once to the shared click event and hands over to onUpdateEvt, which finds the pet and
 * chooses the team-slot or battle-pet drawing. The drawing methods set _pet, which getPetData then
 * returns. The same few widgets serve pet pictures, locks and add signs, so each drawing must undo
 * what an earlier one left on them.
 */
#include "app/layer/l_TeamLayerIcon.h"

#include <nlohmann/json.hpp>

#include "app/common/c_PetCard.h"
#include "app/utility/ArmatureHelpers.h"
#include "platform/anim/Armature.h"
#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "data/BaseData.h"
#include "data/BattlePet.h"
#include "data/Pet.h"
#include "managers/BattlePetManager.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/input/EventCustom.h"
#include "platform/input/EventDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr float kPictureSide = 90;
const platform::Size kLockSize(45, 61);
constexpr float kBattlePetAddScale = 0.7f;

// Puts a still picture on a view that may be in the middle of a fade: the fade is stopped first,
// then opacity, scale and visibility are restored. Without a size the view keeps its current
// sizing mode, and the caller has to set it.
void setImage(const std::shared_ptr<platform::ui::ImageView>& view, const std::string& picture,
              std::optional<platform::Size> size = std::nullopt) {
    if (!view) return;
    view->stopActionByTag(lazy::kFadeEverTag);
    view->setOpacity(255);
    view->setScale(1);
    view->setVisible(true);
    view->loadTexture(picture);
    if (size) {
        // Automatic sizing is switched off first; otherwise the view would follow the texture's
        // size instead of the one given here.
        view->ignoreContentAdaptWithSize(false);
        view->setContentSize(*size);
    }
}

// Without a colour the label keeps the one it had, so a colour set by an earlier drawing carries
// over.
void setLevel(const std::shared_ptr<platform::ui::Text>& label, const std::string& value,
              std::optional<platform::Color3B> colour = std::nullopt) {
    if (!label) return;
    label->setVisible(true);
    label->setString(value);
    label->enableOutline({0, 0, 0, 255}, 1);
    if (colour) label->setTextColor(platform::Color4B(*colour, 255));
}

int64_t entryOf(const std::vector<std::string>& list, int index) {
    if (index < 1 || index > static_cast<int>(list.size())) return 0;
    // The text entry is wrapped in a one-key object so that the JsonField reader does the
    // conversion, with 0 as its fallback. An index outside the list, counted from 1, also gives 0.
    return JsonField::wholeOr(Json{{"v", list[index - 1]}}, "v", 0);
}

UIHelper::Quality qualityOf(const BaseData& pet) {
    const Json* row = pet.getBase();
    return UIHelper::Quality::fromJson(row ? row->value("quality", Json()) : Json());
}

}  // namespace

bool l_TeamLayerIcon::setPetInfo(int index, Given pet, bool isOthers) {
    // The index must be stored before onUpdateEvt runs, since that method ignores calls for any
    // index other than the stored one.
    _index = index;
    _isOthers = isOthers;
    if (auto select = getUI("selectSprite")) select->setVisible(index == 1);
    // An icon can be given new content many times; the flag keeps it from adding another click
    // listener each time.
    if (!_listening) {
        _listening = true;
        keep(platform::Director::getInstance().getEventDispatcher().addCustomEventListener(
            "l_TeamLayerIcon_click", whileAlive([this](platform::EventCustom& event) {
                if (const Json* data = event.getUserDataAs<Json>()) onClickEvt(*data);
            })));
    }
    onUpdateEvt(index, pet);
    return _isLock;
}

void l_TeamLayerIcon::hideMsg() {
    for (const char* name : {"img", "lv", "imgType"})
        if (auto node = getUI(name)) node->setVisible(false);
}

void l_TeamLayerIcon::onUpdateEvt(int index, const Given& given) {
    if (index != _index) return;
    // The flag is cleared on each redraw because drawTeamSlot's locked branch sets it and no
    // drawing method clears it.
    _isLock = false;
    // Handled before the variant is read as a record below: std::get would throw on this
    // alternative.
    if (std::holds_alternative<Empty>(given)) {
        hideMsg();
        _pet.reset();
        return;
    }
    const bool wasGiven = !std::holds_alternative<std::monostate>(given);
    std::shared_ptr<BaseData> pet = wasGiven ? std::get<std::shared_ptr<BaseData>>(given) : nullptr;
    // Looks up the player's own team pet when nothing was handed over. The battle pet has its own
    // lookup in drawBattlePetSlot, after the level check there.
    if (!wasGiven && _index <= kTeamSlots && !_isOthers && g_petManager) pet = g_petManager->getTeamPetByPos(_index);
    // The layers are stacked as background 0, picture 1, type mark 2 (set in drawType) and level
    // text 3.
    if (auto bg = getUI("bg")) bg->setLocalZOrder(0);
    if (auto img = getUI("img")) img->setLocalZOrder(1);
    if (auto lv = getUI("lv")) lv->setLocalZOrder(3);
    drawType(pet);
    if (_index >= 1 && _index <= kTeamSlots) {
        drawTeamSlot(pet);
    } else if (_index == kBattlePetSlot) {
        drawBattlePetSlot(pet, wasGiven);
        pet = _pet;
    } else {
        _pet = pet;
    }
    // A null record pointer still counts as given, unlike an empty variant. The picture that the
    // slot drawing has just put up for a slot without a pet is then hidden again.
    if (wasGiven && !_pet)
        if (auto img = getUI("img")) img->setVisible(false);
}

void l_TeamLayerIcon::drawType(const std::shared_ptr<BaseData>& pet) {
    auto type = part<platform::ui::ImageView>("imgType");
    if (!type) return;
    const Json* row = pet ? pet->getBase() : nullptr;
    const auto deviation = JsonField::wholeAt(row, "deviation");
    // The mark is hidden when there is no pet, no row or no whole deviation. A deviation of 2
    // loads ui/team/tc2.png.
    type->setVisible(deviation.has_value());
    if (!deviation) return;
    type->loadTexture("ui/team/tc" + std::to_string(*deviation) + ".png");
    type->setLocalZOrder(2);
}

// The pet must not be null, as its quality is read through the pointer to choose the frame; both
// callers test it first.
void l_TeamLayerIcon::showPicture(const std::shared_ptr<BaseData>& pet, const std::string& picture) {
    setImage(part<platform::ui::ImageView>("img"), picture, platform::Size(kPictureSide, kPictureSide));
    if (auto frame = part<platform::ui::ImageView>("iconBox")) frame->loadTexture(UIHelper::getIconBgResByQuality(qualityOf(*pet)));
}

// Ends in one of three states: a pet with its level, an open empty slot with a fading picture, or
// a lock with the text for its opening level.
void l_TeamLayerIcon::drawTeamSlot(const std::shared_ptr<BaseData>& pet) {
    if (auto bg = part<platform::ui::ImageView>("bg")) bg->loadTexture(kSlotBg);
    auto img = part<platform::ui::ImageView>("img");
    auto lv = part<platform::ui::Text>("lv");
    _pet = pet;
    if (pet) {
        const Json* row = pet->getBase();
        showPicture(pet, "#" + JsonField::textOr(row, "folder", "") + "/" + JsonField::textOr(row, "code1", "") + "_b.png");
        // A record that is not a Pet has no level of its own here and is shown as level 1.
        auto record = std::dynamic_pointer_cast<Pet>(pet);
        setLevel(lv, "Lv." + std::to_string(record ? record->getLevel() : 1));
        return;
    }
    // With a maximum of 4 positions, slot 4 is open and slot 5 goes on to the lock below. Without
    // the helper the slot counts as locked and its level is 0.
    if (g_uiHelper && _index <= g_uiHelper->getMaxTeamPosCount()) {
        if (img) lazy::fadeEver(img, kFadeSeconds);
        if (lv) lv->setVisible(false);
        return;
    }
    setImage(img, kLockImage, kLockSize);
    const int64_t level = g_uiHelper ? entryOf(g_uiHelper->getTeamPosOpenList(), _index) : 0;
    setLevel(lv, g_clientDB ? g_clientDB->getTextByID(kTextLockedSlot, level) : std::to_string(level));
    _isLock = true;
}

void l_TeamLayerIcon::drawBattlePetSlot(std::shared_ptr<BaseData> pet, bool given) {
    auto bg = part<platform::ui::ImageView>("bg");
    auto img = part<platform::ui::ImageView>("img");
    auto lv = part<platform::ui::Text>("lv");
    auto frame = part<platform::ui::ImageView>("iconBox");
    if (bg) bg->loadTexture(kSlotBg);
    const int64_t opens = g_battlePetManager ? g_battlePetManager->animal_level : 0;
    const int64_t level = g_selfModel ? g_selfModel->getLevel() : 0;
    // If the slot opens at level 30, a player of level 29 sees the lock and one of level 30 does
    // not. A missing battle-pet manager gives an opening level of 0, which leaves the slot open.
    // Another player's slot skips this check, since the level compared is the own player's.
    if (level < opens && !_isOthers) {
        setImage(img, kLockImage, kLockSize);
        setLevel(lv, g_clientDB ? g_clientDB->getTextByID(kTextBattlePetLocked, opens) : std::to_string(opens));
        if (frame) frame->loadTexture(kBattlePetFrame);
        _pet.reset();
        return;
    }
    if (!given && !_isOthers && g_battlePetManager)
        pet = g_battlePetManager->getPetByTeamPos(BattlePetManager::kFightingFormation);
    _pet = pet;
    if (pet) {
        const std::string code = JsonField::textOr(pet->getBase(), "code1", "");
        showPicture(pet, UIHelper::getIconResByCode(code, 2).value_or(""));
        setLevel(lv, "", platform::Color3B(255, 255, 0));
        return;
    }
    if (bg) bg->loadTexture(kEmptyBattlePetBg);
    if (lv) lv->setString("");
    if (frame) frame->loadTexture(kBattlePetFrame);
    if (!img) return;
    // The add sign invites the player to fill the slot, so it is not drawn for somebody else's
    // team.
    if (_isOthers) {
        img->setVisible(false);
        return;
    }
    setImage(img, kBattlePetAdd);
    // No size was passed to setImage, so a fixed size left by a pet or lock picture is given up
    // here. The scale has to follow setImage, which resets it to 1.
    img->ignoreContentAdaptWithSize(true);
    img->setScale(kBattlePetAddScale);
    lazy::fadeEver(img, kFadeSeconds);
}

void l_TeamLayerIcon::onClickEvt(const Json& event) {
    if (auto select = getUI("selectSprite")) select->setVisible(false);
    // The click event reaches every listening icon, and each compares the id with its own slot. A
    // missing id gives an empty optional, which equals no index, so the icon counts as not
    // selected.
    const bool mine = JsonField::wholeAt(event, "id") == std::optional<int64_t>(_index);
    c_PetCard::markSelected(node().get(), _selectEft, mine, kSelectEffect, kEffectZ);
}

void l_TeamLayerIcon::setSelectButton(std::function<void(int)> handler) {
    _handle = std::move(handler);
    auto button = part<platform::ui::Widget>("btGo");
    if (!button) return;
    button->setTouchEnabled(true);
    button->addTouchEventListener(whileAlive([this](platform::ui::Widget* sender, platform::ui::Widget::TouchEventType type) {
        // A press counts when the finger is lifted inside the button; dragging off it before
        // release cancels the press.
        if (type != platform::ui::Widget::TouchEventType::ENDED || !sender->hitTest(sender->getTouchEndPosition())) return;
        // A refusal from the scene manager ends the press before the guide advances, the sound
        // plays or the handler runs.
        if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
        if (g_guideManager) g_guideManager->nextStep();
        if (g_audioManager) g_audioManager->dispatchClickSoundEvent(sender);
        // The handler is read at the time of the press, so one set later takes effect, and the
        // local copy survives being replaced during its own call.
        if (auto handler = _handle) handler(_index);
    }));
}
