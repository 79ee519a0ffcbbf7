/*
 * Shows the fragment behind an object, how many are owned and where to get more. In setCellContent
 * a switch on the record's kind chooses the icon id, the type text, the count text and the field
 * that lists the ways; the code after it writes them out the same way for all kinds. Each way in
 * the list gets a callback that leaves the object's id with the obtain manager, so that the jump
 * knows its origin.
 */
#include "app/layer/l_FragmentInfo.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Icon.h"
#include "app/layer/l_ObtainCell.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/BaseData.h"
#include "data/BattlePetFragment.h"
#include "data/EquipFragment.h"
#include "data/Holy.h"
#include "data/PetSpirit.h"
#include "managers/BattlePetManager.h"
#include "managers/EquipManager.h"
#include "managers/HolyManager.h"
#include "managers/ObtainManager.h"
#include "managers/PetManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

void l_FragmentInfo::init() {
    if (auto icon = getUI("nodeIcon")) c_Base::createNodeFromNode_ccs(icon, "c_Icon");
    for (const char* name : {"nameLab", "typeName", "countLab"})
        if (auto l = part<platform::ui::Text>(name)) l->enableOutline({0, 0, 0, 255}, 2);
    if (auto l = part<platform::ui::Text>("lblObtain")) {
        l->setString(texts::get(kTextWays));
        l->enableOutline({0, 0, 0, 255}, 1);
    }
    if (auto l = part<platform::ui::Text>("lblway")) l->setString(texts::get(kTextNoWay));
}

// The record is usually the whole object, but for a relic the browser passes the fragment itself.
// Without a base row the page keeps the texts init gave it.
void l_FragmentInfo::setCellContent(const std::shared_ptr<BaseData>& record, l_DetailedInfo* browser) {
    _delegate = browser;
    const Json* base = record ? record->getBase() : nullptr;
    if (!base) return;
    _objID = JsonField::wholeOr(base, "ID", 0);
    auto name = part<platform::ui::Text>("nameLab");
    if (name) {
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(UIHelper::Quality::fromJson(
                                                 base->value("quality", Json()))),
                                             255));
        // The row names the whole object, so a suffix text is added to it. The relic fragment case
        // below replaces this with the plain name, because its row is already the fragment's.
        name->setString(JsonField::textOr(*base, "name", "") + texts::get(kTextSuffix));
    }
    auto type = part<platform::ui::Text>("typeName");
    auto count = part<platform::ui::Text>("countLab");
    const char* waysField = "fragmentWayNum";
    int64_t iconID = _objID;
    std::string typeText, countText;
    // A fragment the managers do not return counts as 0 owned.
    auto owned = [](const std::shared_ptr<BaseData>& part) { return part ? part->getCount() : 0; };
    switch (UIHelper::getClientTypeByTypeID(_objID)) {
        case T_PET:
            iconID = UIHelper::convertPetIDToStoneID(_objID);
            // Deviation 1 gives text 101007 and 3 gives 101009; a missing value is taken as 1.
            typeText = texts::get(101007 + JsonField::wholeOr(base, "deviation", 1) - 1);
            // Owned against needed: 12 stones for a pet with `soulNum` 30 read "12/30". The
            // equipment and battle pet cases build the same form from `fragmentNum`.
            countText = std::to_string(owned(g_petManager ? g_petManager->getPetSpirite(iconID) : nullptr)) + "/" +
                        std::to_string(JsonField::wholeOr(base, "soulNum", 0));
            break;
        case T_EQUIP:
            iconID = UIHelper::convertEquipIDToFragmentID(_objID);
            typeText = EquipManager::getEquipTypeName(JsonField::wholeOr(base, "type", 0));
            countText = std::to_string(owned(g_equipManager ? g_equipManager->getEquipFragmentByID(iconID) : nullptr)) +
                        "/" + std::to_string(JsonField::wholeOr(base, "fragmentNum", 0));
            break;
        // The record is the fragment, so its own id stays as the icon and its own count is shown,
        // with no needed number. The type belongs to the relic, which is made from `holyId` just
        // to read it; without a relic the type is -1.
        case T_HOLY_FRAGMENT: {
            waysField = "wayNum";
            if (name) name->setString(JsonField::textOr(*base, "name", ""));
            auto relic = g_holyManager ? g_holyManager->createHolyByID(JsonField::wholeOr(base, "holyId", 0)) : nullptr;
            typeText = HolyManager::getHolyTypeName(JsonField::wholeOr(relic ? relic->getBase() : nullptr, "type", -1));
            countText = std::to_string(record->getCount());
            break;
        }
        case T_BATTLE_PET:
            iconID = BattlePetManager::getBattlePetFragmentID(_objID);
            // Battle pets show no type here, so the label is hidden and typeText stays empty.
            if (type) type->setVisible(false);
            countText =
                std::to_string(owned(g_battlePetManager ? g_battlePetManager->getBattlePetFragment(iconID) : nullptr)) +
                "/" + std::to_string(JsonField::wholeOr(base, "fragmentNum", 0));
            break;
        default:
            break;
    }
    if (type) type->setString(typeText);
    if (count) count->setString(texts::get(kTextOwned) + ": " + countText);

    const Json* ways = JsonField::find(*base, waysField);
    auto list = part<platform::ui::ListView>("listView");
    // With no ways, the list, its heading and the heading's background are hidden and the `lblway`
    // notice stays. Otherwise the notice is hidden, so the two do not show together.
    if (!ways || !ways->is_array() || ways->empty()) {
        for (const char* hidden : {"listView", "lblObtain", "imgObtainBg"})
            if (auto node = getUI(hidden)) node->setVisible(false);
    } else if (list) {
        if (auto none = getUI("lblway")) none->setVisible(false);
        // The jump closes this page before the callback runs: it takes the id along.
        const int64_t origin = _objID;
        l_ObtainCell::fillList(*list, *ways, [origin] {
            if (!g_obtainManager) return;
            g_obtainManager->setObtainOrgID(origin);
            g_obtainManager->setObtainLayerName("l_FragmentInfo");
            g_obtainManager->setObtainID(origin);
        });
        list->doLayout();
    }
    // Set after the switch because iconID is settled there: for a pet it is the stone's id, not
    // the pet's.
    if (auto* icon = c_Base::viewOf<c_Icon>(getUI("nodeIcon").get())) icon->setItemId(iconID, c_Icon::ShowNoName);
}

// Makes the same three calls in the same order as the list's callback, but reads _objID from the
// page, so it can be used only while the page exists and after setCellContent has set the id.
void l_FragmentInfo::setOBLayerName() {
    if (!g_obtainManager) return;
    g_obtainManager->setObtainOrgID(_objID);
    g_obtainManager->setObtainLayerName("l_FragmentInfo");
    g_obtainManager->setObtainID(_objID);
}
