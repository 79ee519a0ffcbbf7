/*
 * Shows one object that a fate asks for and leads to the ways of obtaining it. init puts an icon
 * into the layout's icon node, and setItemInfo later looks that icon up to fill it, so init has to
 * run first. setItemInfo builds a record from the type id through the manager of its kind, then
 * sets the text and the button. The button leads to onBtnGoto, which uses the pet id kept by
 * setItemInfo.
 */
#include "app/layer/l_ItemInfoCell.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Icon.h"
#include "app/layer/l_ObtainWay.h"
#include "app/utility/lazy.h"
#include "config/GlobalConstants.h"
#include "data/Equip.h"
#include "data/Holy.h"
#include "data/Pet.h"
#include "managers/EquipManager.h"
#include "managers/HolyManager.h"
#include "managers/ObtainManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/ui/Text.h"

void l_ItemInfoCell::init() {
    if (auto icon = getUI("nodeIcon")) c_Base::createNodeFromNode_ccs(icon, "c_Icon");
}

void l_ItemInfoCell::setItemInfo(int64_t typeID, const std::string& text, std::optional<int64_t> petID) {
    _petID = petID;
    std::shared_ptr<BaseData> record;
    switch (UIHelper::getClientTypeByTypeID(typeID)) {
        case T_PET:
            if (g_petManager) record = g_petManager->createPetByTypeID(typeID);
            break;
        case T_EQUIP:
            if (g_equipManager) record = g_equipManager->createEquipByID(typeID);
            break;
        case T_HOLY:
            if (g_holyManager) record = g_holyManager->createHolyByID(typeID);
            break;
        default:
            return;  // no icon, text or action
    }
    // A missing manager or a failed creation ends here, before the text and the button are
    // touched.
    if (!record) return;
    if (auto* icon = c_Base::viewOf<c_Icon>(getUI("nodeIcon").get())) icon->setItem(record, c_Icon::ShowOnlyNameRight);
    if (auto desc = part<platform::ui::Text>("lblDesc")) {
        // Long texts wrap at a width of 200.
        desc->getVirtualRenderer()->setMaxLineWidth(200);
        desc->setString(text);
        desc->ignoreContentAdaptWithSize(true);
    }
    if (auto go = part<platform::ui::Widget>("btnGoto")) {
        lazy::scaleBtn(go, 1.1f);
        go->addClickEventListener(whileAlive([this, typeID](platform::ui::Widget*) { onBtnGoto(typeID); }));
    }
}

// The origin of the trail is the pet, while the object to obtain is the one in this cell. Without
// a pet id there is no origin to return to, so the tap does nothing and the ways panel stays
// closed.
void l_ItemInfoCell::onBtnGoto(int64_t typeID) {
    if (!_petID) return;
    if (g_obtainManager) {
        g_obtainManager->setObtainOrgID(*_petID);
        g_obtainManager->setObtainLayerName("l_PetFateInfo");
        g_obtainManager->setObtainID(typeID);
    }
    l_ObtainWay::openFor(typeID);
}
