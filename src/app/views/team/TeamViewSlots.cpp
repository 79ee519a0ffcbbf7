// The team screen's six gear slots: what each shows, what a tap opens, the wearing and
// taking-off requests, and the one-key enhance of the current pet's equipment.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/layer/l_ObtainWay.h"
#include "app/views/team/SelectEquipView.h"
#include "app/views/team/SelectHolyView.h"
#include "app/views/team/TeamView.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Equip.h"
#include "data/Holy.h"
#include "data/Pet.h"
#include "managers/EquipManager.h"
#include "managers/GuideManager.h"
#include "managers/HolyManager.h"
#include "managers/LevelManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// Text ids for equipment slots 1 to 4, read with slot - 1. They do not rise with the slot, so the
// order of the table matters.
constexpr int kEmptyNames[4] = {102021, 102024, 102023, 102022};
constexpr const char* kEmptyIcon = "ui/public/public_508.png";
constexpr const char* kEmptyBg = "ui/public/public_507.png";
constexpr const char* kStar = "ui/public/public_051.png";
constexpr const char* kHolyLock = "ui/public/public_555.png";
constexpr int kPulseTag = 7301;


void flyMsg(const std::string& message) {
    if (g_tipManager) g_tipManager->flyMsg(message);
}

int64_t quality(const BaseData& record) { return JsonField::wholeOr(record.getBase(), "quality", 0); }

// The item id of the slot's entry of "wear_default_obtain_way" (1 to 6); 0 when none.
int64_t defaultItem(int slot) {
    if (!g_clientDB) return 0;
    const platform::Json* row = g_clientDB->getCtrlCfgBtName("wear_default_obtain_way");
    const std::string list = row ? JsonField::textOr(*row, "value", "") : std::string();
    int index = 0;
    size_t start = 0;
    // Walks the list separated by semicolons, counting entries from 1. In "11;22;33" slot 2 covers
    // positions 3 to 5 and gives 22. After the last entry find returns npos, which min cuts to the
    // list's length, and start then passes the end and stops the loop. An entry that is not a
    // number gives 0.
    while (start <= list.size()) {
        const size_t end = std::min(list.find(';', start), list.size());
        if (++index == slot) return JsonField::wholeFromText(list.substr(start, end - start)).value_or(0);
        start = end + 1;
    }
    return 0;
}

// An id of 0, which defaultItem returns when it finds nothing, opens no panel, so callers pass its
// result on unchecked.
void openObtainWay(int64_t itemID) {
    if (!g_sceneManager || !g_tipManager || itemID <= 0) return;
    auto panel = g_sceneManager->showCCSView("l_ObtainWay", g_tipManager->getTipsLayer());
    if (auto* way = panel ? c_Base::viewOf<l_ObtainWay>(panel.get()) : nullptr) way->setCellContent(itemID);
}

void pulse(const std::shared_ptr<platform::Node>& sign) {
    // Slots are redrawn often; without the stop each redraw would add another endless fade to the
    // same sign. One pulse lasts 1.6 seconds. The sign must not be null.
    sign->stopAllActions();
    auto forever = platform::RepeatForever::create(
        platform::Sequence::create({platform::FadeIn::create(0.8f), platform::FadeOut::create(0.8f)}));
    forever->setTag(kPulseTag);
    sign->runAction(forever);
}

}  // namespace

// ---- wiring -------------------------------------------------------------------------

void TeamView::wireSlots() {
    // Connects the six slot buttons and puts the lock on the holy slots when the level the screen
    // was built with is below _holyRobLevel.
    const bool holyLocked = _builtRoleLevel < _holyRobLevel;
    for (int slot = 1; slot <= 6; ++slot) {
        auto button = part<platform::ui::Button>("equipBtn_" + std::to_string(slot));
        if (!button) continue;
        button->addClickEventListener([this, slot](platform::ui::Widget*) {
            // When the swallow layer refuses, the tap is dropped before it can advance the guide
            // or open anything.
            if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
            if (g_guideManager) g_guideManager->nextStep();
            // Tests the same built level as the lock picture, so a tap on a locked slot explains
            // the lock instead of opening a picker. The guide has already moved on by then.
            if (slot >= 5 && _builtRoleLevel < _holyRobLevel) {
                flyMsg(std::to_string(_holyRobLevel) + texts::get(kTextHolyLocked));
                return;
            }
            if (_currentPet) onEquipBtnClicked(slot);
        });
        // The lock stays until the screen is built again, whatever the level does meanwhile.
        if (slot >= 5 && holyLocked)
            if (auto icon = part("equipIcon_" + std::to_string(slot))) {
                auto lock = platform::Sprite::create(kHolyLock);
                lock->setName("holyLock");
                lock->setPosition(icon->getContentSize().width / 2, icon->getContentSize().height / 2);
                icon->addChild(lock, 5);
            }
    }
}

// ---- taps ---------------------------------------------------------------------------

void TeamView::onEquipBtnClicked(int slot) {
    // A worn piece opens its info tip, an empty slot the picker. Slots 5 and 6 are holy types 1
    // and 2, hence the subtraction of 4, while the tip still receives the slot number itself.
    if (!_currentPet) return;
    const int64_t petID = _currentPet->getID();
    if (slot <= 4) {
        auto worn = g_equipManager ? g_equipManager->getEquipByPetID(petID, slot) : nullptr;
        if (worn && g_tipManager)
            g_tipManager->showEquipInfoTip(worn, 1, slot, _currentPet);
        else if (!worn)
            showSelectEquipView(slot, nullptr, _currentPet);
        return;
    }
    auto worn = g_holyManager ? g_holyManager->getHolyByPetID(petID, slot - 4) : nullptr;
    if (worn && g_tipManager)
        g_tipManager->showHolyInfoTip(worn, 1, slot);
    else if (!worn)
        showSelectHolyView(slot - 4, nullptr, _currentPet);
}

void TeamView::showSelectEquipView(int type, const std::shared_ptr<Equip>& worn, const std::shared_ptr<Pet>& pet) {
    // Removed before anything else, so no two pickers are open together and an old one does not
    // stay behind when the obtain panel opens instead.
    removeChildByTag(kPickerTag);
    // With nothing worn and no piece of this type found there is nothing to pick, so the way to
    // obtain the slot's default item is shown. If a piece is worn, the picker opens without that
    // test.
    if (!worn && (!g_equipManager || !g_equipManager->getEquipByEquipType(type))) {
        openObtainWay(defaultItem(type));
        return;
    }
    auto picker = std::make_shared<SelectEquipView>();
    picker->setData(type, worn, pet);
    putPicker(picker);
}

void TeamView::showSelectHolyView(int type, const std::shared_ptr<Holy>& worn, const std::shared_ptr<Pet>& pet) {
    removeChildByTag(kPickerTag);
    if (!worn && (!g_holyManager || !g_holyManager->getHolyByHolyType(type))) {
        // The default items are listed by slot, not by holy type, so types 1 and 2 are turned back
        // into slots 5 and 6.
        openObtainWay(defaultItem(type + 4));
        return;
    }
    auto picker = std::make_shared<SelectHolyView>();
    picker->setData(type, worn, pet);
    putPicker(picker);
}

// Acts on a choice made for a worn piece: index 1 takes it off, any other value opens the picker
// to replace it. The piece is looked up again by slot, so nothing happens if the slot has been
// emptied in the meantime. The event must be a JSON object, because value() throws on other types.
void TeamView::equipChangeFromEquipInfo(const Json& event) {
    if (!_currentPet || !g_equipManager) return;
    const Json param = event.value("param", Json::object());
    const int slot = static_cast<int>(JsonField::wholeOr(param, "equipIndex", 0));
    auto worn = g_equipManager->getEquipByPetID(_currentPet->getID(), slot);
    if (!worn) return;
    if (JsonField::wholeOr(param, "index", 0) == 1)
        takeOffEquip(worn->getID());
    else
        showSelectEquipView(slot, worn, _currentPet);
}

// The holy counterpart of equipChangeFromEquipInfo. equipIndex is the slot, 5 or 6, and becomes
// type 1 or 2 for the manager and the picker.
void TeamView::holyChangeFromHolyInfo(const Json& event) {
    if (!_currentPet || !g_holyManager) return;
    const Json param = event.value("param", Json::object());
    const int slot = static_cast<int>(JsonField::wholeOr(param, "equipIndex", 0));
    auto worn = g_holyManager->getHolyByPetID(_currentPet->getID(), slot - 4);
    if (!worn) return;
    if (JsonField::wholeOr(param, "index", 0) == 1)
        takeOffHoly(worn->getID());
    else
        showSelectHolyView(slot - 4, worn, _currentPet);
}

// ---- the requests -------------------------------------------------------------------

void TeamView::sendEquipEquipMsg(const Json& event) {
    if (!g_svrManager) return;
    // The id is passed on exactly as the event carries it, and as null when the event has none.
    Json params = {{"equipID", event.value("param", Json::object()).value("data", Json())}};
    // The pet is named only for positions up to G_BATTLE_PET_MAX_COUNT; from a position beyond
    // that the request goes out without petID.
    if (_currentPet && _currentIndex <= G_BATTLE_PET_MAX_COUNT) params["petID"] = _currentPet->getID();
    g_svrManager->s_httpRequest(
        "UseEquip", whileAlive([this](const Json& pet, const std::string&) { equipEquipCallBack(pet); }),
        params);
}

// Differs from sendEquipEquipMsg only in the request's name and the id's key. Both replies bring a
// pet id, so they share equipEquipCallBack.
void TeamView::sendEquipHolyMsg(const Json& event) {
    if (!g_svrManager) return;
    Json params = {{"holyID", event.value("param", Json::object()).value("data", Json())}};
    if (_currentPet && _currentIndex <= G_BATTLE_PET_MAX_COUNT) params["petID"] = _currentPet->getID();
    g_svrManager->s_httpRequest(
        "UseHoly", whileAlive([this](const Json& pet, const std::string&) { equipEquipCallBack(pet); }),
        params);
}

// Sends the piece's id alone; the pet concerned comes back in the reply.
void TeamView::takeOffEquip(int64_t equipID) {
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest(
        "TakeOffEquip",
        whileAlive([this](const Json& pet, const std::string&) { equipEquipCallBack(pet); }),
        Json{{"equipID", equipID}});
}

void TeamView::takeOffHoly(int64_t holyID) {
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest(
        "TakeOffHoly",
        whileAlive([this](const Json& pet, const std::string&) { equipEquipCallBack(pet); }),
        Json{{"holyID", holyID}});
}

// Common end of the four wear and take-off requests. The change display comes first because it
// compares with the snapshot, and a refresh that saves a new one would erase the differences. A
// null or unknown pet id falls back to the current pet.
void TeamView::equipEquipCallBack(const Json& petID) {
    auto pet = g_petManager && !petID.is_null() ? g_petManager->getPetByID(petID) : nullptr;
    showPropertyChangeAction(pet ? pet : _currentPet);
    removeChildByTag(kPickerTag);
    setCurrentIndex(_currentIndex, false);
}

// ---- what a slot shows --------------------------------------------------------------

void TeamView::setImgFlagIcon(int slot, int64_t q) {
    if (auto flag = part<platform::Sprite>("iconFlagImg_" + std::to_string(slot))) {
        // The picture numbers run against the quality: quality 3 uses public_516, quality 4
        // public_515.
        flag->setTexture("ui/public/public_" + std::to_string(519 - q) + ".png");
        flag->setVisible(true);
    }
}

// Tells whether at least one way to obtain the slot's default item has been opened by the player's
// progress. updateEquip_equip_ uses it to choose between a pulsing and a grey sign. Any missing
// record along the way counts as not reached.
bool TeamView::isDefaultObtainReached(int slot) {
    if (!g_clientDB) return false;
    auto item = g_clientDB->getDataByID(defaultItem(slot));
    const Json* ways = item && item->getBase() ? JsonField::find(*item->getBase(), "fragmentWayNum") : nullptr;
    if (!ways || !ways->is_array()) return false;
    const int64_t lastScene = g_levelManager ? g_levelManager->getLastScene() : 0;
    const int64_t lastLevel = g_levelManager ? g_levelManager->getLastLevel() : 0;
    for (const auto& id : *ways) {
        const int64_t way = JsonField::whole(id).value_or(0);
        if (way <= 0) continue;
        auto row = g_clientDB->getBaseVoById("obtainWay", way);
        if (!row) continue;
        const int64_t open = JsonField::wholeOr(*row, "openMapData", 0);
        // A way without a map condition is skipped, not treated as open, so an item with only such
        // ways keeps its grey sign.
        if (open == 0) continue;
        // Chapter and level are packed into one number: 1205 means chapter 12, level 5. Progress
        // at 12-5 or later in that chapter reaches it, and so does any level of chapter 13.
        const int64_t chapter = open / 100, level = open % 100;
        if (lastScene > chapter || (lastScene == chapter && lastLevel >= level)) return true;
    }
    return false;
}

// A worn piece in its slot: its icon, frame and button by quality, its level (tagged with
// the piece's row when `levelTag` is given) and its name in the quality's colour.
void TeamView::showWornPiece(int slot, const platform::Json* base, int64_t q, int64_t enhance,
                             std::optional<int> levelTag) {
    const std::string n = std::to_string(slot);
    auto icon = part<platform::Sprite>("equipIcon_" + n);
    auto bg = part<platform::Sprite>("equipBg_" + n);
    auto button = part<platform::ui::Button>("equipBtn_" + n);
    if (g_uiHelper && icon) g_uiHelper->iconSetTextrueByCode(icon, base ? JsonField::textOr(*base, "code", "") : "");
    if (g_uiHelper && bg) g_uiHelper->iconBgSetTextrueByCode(bg, q);
    if (button) button->loadTextures(UIHelper::getIconBottomRes(q), UIHelper::getIconBottomRes(q), "");
    setImgFlagIcon(slot, q);
    if (auto level = part<platform::ui::Text>("equipLv_" + n)) {
        level->setString(std::to_string(enhance));
        // OnykeySuccessStrong later uses this tag to tell which piece the text belongs to. Holy
        // slots pass no tag and keep whatever the text had.
        if (levelTag) level->setTag(*levelTag);
        level->setVisible(true);
    }
    if (auto sign = part("equipAddSprite_" + n)) {
        // The pulse repeats forever, so it is ended here; hiding the sign alone would leave it
        // running.
        sign->stopAllActions();
        sign->setVisible(false);
    }
    if (auto name = part<platform::ui::Text>("equipAddName_" + n)) {
        const std::string id = base ? JsonField::textOr(*base, "name", "") : std::string();
        // The row's name is a text id written in digits. If it cannot be read as a number, text 0
        // is requested.
        name->setString(texts::get(static_cast<int>(JsonField::wholeFromText(id).value_or(0))));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(q)));
    }
}

// An empty slot's pictures, level and name; its "+" sign is the caller's.
void TeamView::showEmptySlot(int slot, const std::string& emptyName) {
    const std::string n = std::to_string(slot);
    if (auto icon = part<platform::Sprite>("equipIcon_" + n)) icon->setTexture(kEmptyIcon);
    if (auto bg = part<platform::Sprite>("equipBg_" + n)) bg->setTexture(kEmptyBg);
    if (auto node = part("iconFlagImg_" + n)) node->setVisible(false);
    // The level text is hidden but keeps its tag; updateEquip_equip_ resets it for equipment
    // slots.
    if (auto level = part<platform::ui::Text>("equipLv_" + n)) level->setVisible(false);
    if (auto name = part<platform::ui::Text>("equipAddName_" + n)) {
        name->setString(emptyName);
        name->setTextColor(platform::Color4B(255, 255, 255, 255));
    }
}

// Draws an equipment slot, with its stars, from what the manager says the pet wears. A null pet or
// a missing manager is drawn as an empty slot.
void TeamView::updateEquip_equip_(const std::shared_ptr<Pet>& pet, int slot) {
    const std::string n = std::to_string(slot);
    auto piece = pet && g_equipManager ? g_equipManager->getEquipByPetID(pet->getID(), slot) : nullptr;
    auto level = part<platform::ui::Text>("equipLv_" + n);
    auto sign = part("equipAddSprite_" + n);
    auto button = part<platform::ui::Button>("equipBtn_" + n);
    auto holder = button ? button->getParent() : nullptr;
    // No more than five stars are drawn, whatever the star level; an empty slot has 0, which hides
    // those left by the previous piece.
    const int64_t stars = piece ? std::min<int64_t>(piece->getStarLevel(), 5) : 0;
    for (int k = 1; k <= 5; ++k) {
        auto star = holder ? holder->getChildByName("star_" + n + "_" + std::to_string(k)) : nullptr;
        // Stars are created only when first needed and found again by name on later refreshes,
        // which then just switch their visibility.
        if (!star && holder && k <= stars) {
            star = platform::Sprite::create(kStar);
            star->setName("star_" + n + "_" + std::to_string(k));
            star->setScale(0.3f);
            const platform::Vec2 at = button->getPosition();
            // Twenty units apart with the third above the button's middle: for a button at x 200
            // the five stand at 160, 180, 200, 220 and 240.
            star->setPosition(at.x - 60 + 20 * static_cast<float>(k), at.y + 50);
            holder->addChild(star, 3);
        }
        if (star) star->setVisible(k <= stars);
    }
    if (piece) {
        showWornPiece(slot, piece->getBase(), quality(*piece), piece->getEnhance(),
                      static_cast<int>(piece->getConfigID()));
        return;
    }
    showEmptySlot(slot, texts::get(kEmptyNames[slot - 1]));
    // Forgets the piece worn before, so that OnykeySuccessStrong passes over this slot.
    if (level) level->setTag(0);
    if (sign) {
        sign->stopAllActions();
        sign->setVisible(true);
        // A pulse stopped in the middle of a fade leaves the sign half transparent, so full
        // opacity is restored before the sign is used again.
        sign->setOpacity(255);
        if (isDefaultObtainReached(slot)) {
            sign->setProgram(platform::Program::Normal);
            pulse(sign);
        } else {
            sign->setProgram(platform::Program::Grey);
        }
    }
}

// Draws a holy slot. It has no stars, and its empty sign depends on the role's level instead of on
// progress along the map.
void TeamView::updateEquip_holy_(const std::shared_ptr<Pet>& pet, int slot) {
    const std::string n = std::to_string(slot);
    auto relic = pet && g_holyManager ? g_holyManager->getHolyByPetID(pet->getID(), slot - 4) : nullptr;
    auto sign = part("equipAddSprite_" + n);
    if (relic) {
        showWornPiece(slot, relic->getBase(), quality(*relic), relic->getEnhance(), std::nullopt);
    } else {
        showEmptySlot(slot, texts::get(kTextHolyEmpty));
        // The current level is read on every call, while the lock and the tap in wireSlots go by
        // the level at building time. After a level-up the sign can therefore appear before the
        // slot reacts to taps.
        const int64_t roleLevel = g_selfModel ? g_selfModel->getLevel() : 0;
        const int64_t robLevel = g_clientDB ? g_clientDB->getCtrlWhole("holy_rob_level").value_or(0) : 0;
        if (sign) {
            sign->stopAllActions();
            sign->setVisible(roleLevel >= robLevel);
            sign->setOpacity(255);
            if (roleLevel >= robLevel) pulse(sign);
        }
        UpdateTeamFightPoint();
    }
}

// ---- the one-key enhance ------------------------------------------------------------

void TeamView::onBtnOneKeyStrengthen() {
    // Offers to enhance all of the pet's equipment in one request. Nothing is sent before the
    // player agrees, and no question is asked without equipment or without gold for the cheapest
    // step.
    if (!_currentPet || !g_equipManager) return;
    auto pieces = g_equipManager->getEquipsByPetID(_currentPet->getID());
    if (pieces.empty()) {
        flyMsg(texts::get(kTextNoEquip));
        return;
    }
    // The value -1 marks that no price has been seen yet, since 0 is a possible one.
    int64_t cheapest = -1;
    std::string ids;
    for (const auto& piece : pieces) {
        const int64_t gold = g_clientDB ? g_clientDB->getGoldForLvEquip(piece->getEnhance(), static_cast<int>(quality(*piece))) : 0;
        cheapest = cheapest < 0 ? gold : std::min(cheapest, gold);
        // Builds a list such as "11,12,15", with a comma before each id except the first.
        ids += (ids.empty() ? "" : ",") + std::to_string(piece->getID());
    }
    const int64_t have = g_selfModel ? g_selfModel->getGold() : 0;
    // Gold for one piece is enough to go on. With prices 300, 120 and 500, 150 gold leads to the
    // question and 100 to the panel that shows where gold comes from. All ids are sent in either
    // case once the player agrees.
    if (cheapest > have) {
        openObtainWay(ITEM_GOLD);
        return;
    }
    if (!g_tipManager) return;
    // The answer is sent whatever became of the screen; its reply reaches the screen only
    // while it stands on the stage.
    auto enhanced = whileAlive([this](const Json& result, const std::string&) { OnykeySuccessStrong(result); });
    g_tipManager->showConfirm(
        [enhanced, ids](int button) {
            // Button 2 is the agreement; any other answer sends nothing. The callback and the ids
            // are captured by value because this method has returned long before the player
            // answers.
            if (button != 2 || !g_svrManager) return;
            g_svrManager->s_httpRequest("EquipOneKeyEnhance", enhanced, Json{{"equipIDs", ids}});
        },
        texts::get(kTextConfirmTitle), Json(texts::get(kTextConfirm)), texts::get(kTextConfirmNo), texts::get(kTextConfirmYes));
}

// Turns the reply into one text line per enhanced piece, then lets the change display show them
// together with the attribute gains. Entries that are not objects or lack StrongEquipID are
// skipped; if no line remains, a message is shown and no display starts.
void TeamView::OnykeySuccessStrong(const Json& result) {
    oneKeyStrongDesc.clear();
    if (result.is_array())
        for (const auto& entry : result) {
            if (!entry.is_object() || !entry.contains("StrongEquipID")) continue;
            const int64_t configID = JsonField::wholeOr(entry, "StrongEquipID", 0);
            auto piece = g_equipManager ? g_equipManager->getEquipByID(configID) : nullptr;
            const std::string name =
                piece && piece->getBase() ? texts::name(piece->getBase()->value("name", Json())) : std::string();
            // The levels gained, not the level reached: from 9 to 12 gives 3. A missing field
            // counts as 0.
            const int64_t gained = JsonField::wholeOr(entry, "nowLv", 0) - JsonField::wholeOr(entry, "preLv", 0);
            oneKeyStrongDesc.push_back(texts::get(kTextEnhancedLine, name, gained));
        }
    if (oneKeyStrongDesc.empty()) {
        flyMsg(texts::get(kTextNothingEnhanced));
        return;
    }
    // Set after the lines are complete and before the display starts, because changeEntries reads
    // both during the next call and then clears the flag.
    onekeyStrong = true;
    showPropertyChangeAction(_currentPet);
    for (int slot = 1; slot <= 4; ++slot) {
        auto level = part<platform::ui::Text>("equipLv_" + std::to_string(slot));
        // A tag of 0 marks an empty slot. For the others the tag is the config id left by
        // updateEquip_equip_, which finds the piece whose new level is written, so the slots need
        // no full redraw.
        if (!level || level->getTag() <= 0 || !_currentPet || !g_equipManager) continue;
        for (const auto& piece : g_equipManager->getEquipsByPetID(_currentPet->getID()))
            if (piece->getConfigID() == level->getTag()) level->setString(std::to_string(piece->getEnhance()));
    }
    updateRedPoint();
}
