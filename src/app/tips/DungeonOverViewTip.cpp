/*
 * Builds the dialog from its own copy of the level row, all in the constructor: the labels, card,
 * rewards and buttons first, then the pet's voice if it was asked for. The fight button runs a
 * chain of checks that ends at the first refusal, and only when all pass is the fight record kept
 * and the event sent. The formation button stores the row with the dungeon manager, opens the team
 * dialog and hides this one. The voice can be stopped by the fight or by leaving the scene, and
 * one flag makes sure it is released once.
 */
#include "app/tips/DungeonOverViewTip.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "config/Captions.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "managers/DungeonManager.h"
#include "managers/EquipManager.h"
#include "managers/GAudioManager.h"
#include "managers/HolyManager.h"
#include "managers/PetManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "managers/VipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;
using platform::ui::Widget;

namespace {

void setButtonText(const std::shared_ptr<platform::Node>& button, const std::string& value) {
    if (auto label = button ? platform::ui::findPart<platform::ui::Text>(button, "Text_Name", "DungeonOverViewTip") : nullptr)
        label->setString(value);
}

// Falls back to "0" when the list is missing, is no array or is shorter than the icon list, so a
// reward without counts reads "0-0" instead of indexing past the end.
std::string entry(const Json* list, size_t i) {
    return list && list->is_array() && i < list->size() ? JsonField::shownText((*list)[i]) : std::string("0");
}

}  // namespace

void DungeonOverViewTip::installOpener() {
    TipManager::setOpener(NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        const Json& level = args.arg("a");
        // The id is what the fight checks and the record go by, so a row without a whole number
        // there opens no dialog.
        if (!level.is_object() || !JsonField::wholeAt(level, "id")) return nullptr;
        const Json& voice = args.arg("b");
        // Only a boolean true starts the voice; a missing flag or a value of another type opens
        // the dialog silently.
        return std::make_shared<DungeonOverViewTip>(level, voice.is_boolean() && voice.get<bool>());
    });
}

DungeonOverViewTip::DungeonOverViewTip(const Json& level, bool voice)
    : _data(std::make_unique<Json>(level)), _id(JsonField::wholeOr(level, "id", 0)) {
    setName(NAME);
    fill();
    // A pet row without a dubbing name leaves the flag down, and stopVoice() then has nothing to
    // release.
    if (voice && g_clientDB && g_audioManager) {
        const auto pet = g_clientDB->getBaseVoById("pet", JsonField::wholeOr(*_data, "petId", 0));
        const std::string dubbing = pet ? JsonField::textOr(*pet, "dubbing", "") : std::string();
        if (!dubbing.empty()) {
            audioRes = "audio/pet/" + dubbing + ".mp3";
            audioHdl = g_audioManager->playEffect(audioRes);
            _falg = true;
        }
    }
}

DungeonOverViewTip::~DungeonOverViewTip() = default;

void DungeonOverViewTip::fill() {
    auto root = loadContent(kLayout);
    // Without the layout there are no controls to fill or bind, so the rest is skipped.
    if (!root) return;
    const Json& level = *_data;
    onClick("btnClose", [this] { hide(); });
    if (auto line = part<platform::ui::Text>("dialoglbl")) {
        line->setTextAreaSize({270, 110});
        line->setString(JsonField::textOr(level, "petDialogue", ""));
    }
    setText("lblTip", texts::get(kTextTip));
    if (auto name = part<platform::ui::Text>("lblName")) {
        name->setString(JsonField::textOr(level, "name", ""));
        const platform::Color3B colour = UIHelper::getLabelColorByQuality(JsonField::wholeOr(level, "quality", 0));
        name->setTextColor(platform::Color4B(colour.r, colour.g, colour.b, 255));
    }
    if (auto panel = part("Panel_Pet")) {
        const auto pet = g_clientDB ? g_clientDB->getBaseVoById("pet", JsonField::wholeOr(level, "petId", 0)) : std::nullopt;
        const std::string code = pet ? JsonField::textOr(*pet, "code1", "") : std::string();
        // A level whose pet row or card code is missing keeps an empty panel rather than asking
        // for an image with no name.
        if (!code.empty()) {
            auto card = platform::Sprite::create("pet/comCard/" + code + "_c.png");
            card->setAnchorPoint({0.5f, 0});
            card->setPosition(panel->getContentSize().width / 2, 0);
            card->setScale(kPetScale);
            panel->addChild(card);
        }
    }
    // What a win gives: each reward with the least and the most of it.
    if (auto area = part("rewardPanel")) {
        const Json* icons = JsonField::find(level, "circleRewardShowIcon");
        const Json* least = JsonField::find(level, "circleRewardShowCount");
        const Json* most = JsonField::find(level, "circleRewardShowCountMax");
        const size_t n = icons && icons->is_array() ? icons->size() : 0;
        const platform::Size size = area->getContentSize();
        for (size_t i = 0; i < n; ++i) {
            // Centres the row of rewards on the panel: with a step of 150, three icons stand at
            // -150, 0 and 150 from the middle, two at -75 and 75, and a single one exactly in the
            // middle.
            const float x = size.width / 2 + (static_cast<float>(i) - (static_cast<float>(n) - 1) / 2) * kIconStep;
            if (auto icon = c_Base::createNode_ccs("c_Icon")) {
                if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
                    view->setItemId(JsonField::whole((*icons)[i]).value_or(0), c_Icon::ShowOnlyNameBottom);
                    view->enableIconClick();
                }
                icon->setScale(kIconScale);
                icon->setPosition(platform::Vec2(x, size.height / 2 + 20));
                area->addChild(icon);
            }
            // The amount is made outside the icon's test, so it still shows when the icon node
            // cannot be created. Its name counts from 1, lblAmount1 belonging to the first reward.
            auto amount = platform::ui::Text::create(
                texts::caption(kTextAmount) + entry(least, i) + "-" + entry(most, i), "", 20);
            amount->setName("lblAmount" + std::to_string(i + 1));
            amount->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
            amount->setPosition(platform::Vec2(x, 12));
            area->addChild(amount);
        }
    }
    setText("lblFirstWin", texts::caption(kTextFirstWin) +
                                     std::to_string(JsonField::wholeOr(level, "firstRewardDiamond", 0)));
    if (auto fight = part<platform::ui::Button>("btnFight")) {
        setButtonText(fight, texts::get(kTextFight));
        // With a next level of 5, levels up to and including 5 can be fought and 6 cannot. Without
        // a dungeon manager the button stays enabled.
        const bool reached = !g_dungeonManager || g_dungeonManager->getNextLevel() >= _id;
        fight->setEnabled(reached);
        fight->setBright(reached);
        fight->addClickEventListener(whileAlive([this](Widget*) { onFight(); }));
    }
    if (auto formation = part<platform::ui::Button>("btnFormation")) {
        setButtonText(formation, texts::get(kTextFormation));
        formation->addClickEventListener(whileAlive([this](Widget*) { onFormation(); }));
    }
}

// Nothing is stored, stopped or sent until the last check has passed, so a refused press leaves
// the dialog as it was and can be repeated. A check whose manager is absent is skipped, except for
// the attempts and the stamina, which are then worked out from zero.
DungeonOverViewTip::Fight DungeonOverViewTip::onFight() {
    const Json& level = *_data;
    // The numbers for the bag checks come from the reward icons and their least counts; the
    // greatest counts play no part.
    const auto kinds = DungeonManager::getConfigDropTypeNum(level.value("circleRewardShowIcon", Json::array()),
                                                            level.value("circleRewardShowCount", Json::array()));
    if (g_petManager && g_petManager->isPetBagFull(kinds.spriteNum)) return Fight::BagFull;
    if (g_holyManager && g_holyManager->isHolyBagFull(kinds.holyNum)) return Fight::BagFull;
    if (g_equipManager && g_equipManager->isEquipBagFull(kinds.equipNum)) return Fight::BagFull;
    // Attempts used today are the number of entries in this list, and a missing list means none.
    // With 3 allowed and 2 entries one is left and the fight goes on; with 3 entries it is
    // refused.
    const Json* today = g_dungeonManager ? JsonField::find(g_dungeonManager->getDungeonData(), "tdbio") : nullptr;
    const int64_t used = today && today->is_array() ? static_cast<int64_t>(today->size()) : 0;
    if (VipManager::getCountByType("biographyMapFreeCount") - used <= 0) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextNoAttempts));
        return Fight::NoAttempts;
    }
    // Having exactly the cost is enough: 6 stamina pays for a level of 6. Without the self model
    // the stamina counts as 0, so any level with a cost is refused.
    const int64_t stamina = g_selfModel ? JsonField::wholeOr(g_selfModel->getRoleVo(), "hp", 0) : 0;
    if (stamina < JsonField::wholeOr(level, "hpExpend", 0)) {
        if (g_tipManager) g_tipManager->showEasyBuyTip(ITEM_HP, 100);
        return Fight::NoStamina;
    }
    if (g_dungeonManager && g_dungeonManager->IsFightToday(_id)) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextFoughtToday));
        return Fight::FoughtToday;
    }
    // The record goes in before the event is dispatched, so whoever handles the event already
    // finds it.
    if (g_dungeonManager) g_dungeonManager->setFightData(Json{{"id", _id}, {"bg", level.value("background", Json::array())}});
    // This method does not hide the dialog, so it cannot leave the voice to onExit().
    stopVoice();
    if (g_gameContext)
        g_gameContext->dispatchEvt(Json{{"name", DUNGEON_MSG::DUNGEONATTACKINFO},
                                        {"param", {{"isAuto", true}, {"data", level}, {"curSceneIndex", _id}}}});
    return Fight::Sent;
}

void DungeonOverViewTip::onFormation() {
    // A formation dialog that is still on screen makes a second press do nothing. The weak pointer
    // does not keep that dialog alive, and one that is gone, detached or hidden does not block a
    // new one.
    if (auto open = _arrangeTip.lock(); open && open->getParent() && open->isVisible()) return;
    if (!g_tipManager) return;
    // The level row is handed over before the team dialog opens, while this dialog still holds it.
    if (g_dungeonManager) g_dungeonManager->setDataBeforeArrange(*_data);
    _arrangeTip = g_tipManager->showArrangeCurrentTeam(true, "dungeon");
    hide();
}

// The flag drops before the release, so the call from onExit() after a fight was sent finds
// nothing left to do.
void DungeonOverViewTip::stopVoice() {
    if (!_falg) return;
    _falg = false;
    if (g_audioManager && !audioRes.empty()) g_audioManager->releaseSoundByRes(audioRes, audioHdl);
}

void DungeonOverViewTip::onExit() {
    stopVoice();
    TipBase::onExit();
}
