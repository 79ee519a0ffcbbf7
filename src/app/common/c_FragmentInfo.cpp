/*
 * Shows an item's icon and fills a list with the ways to get the item. init creates the icon view
 * before it calls setItem, which looks that view up again; setItem can also be called later for
 * another item.
 */
#include "app/common/c_FragmentInfo.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Icon.h"
#include "app/layer/l_ObtainCell.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/ObtainManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

void c_FragmentInfo::init() {
    if (auto icon = getUI("nodeIcon")) c_Base::createNodeFromNode_ccs(icon, "c_Icon");
    if (auto label = part<platform::ui::Text>("lblObtain")) {
        label->setString(texts::get(200002));
        label->enableOutline({0, 0, 0, 255}, 1);
    }
    setItem(kDefaultItem);
}

void c_FragmentInfo::setItem(int64_t typeID) {
    // The count restarts before the early return, so wayCount gives 0 when the list or the item's
    // record is not found.
    _ways = 0;
    if (auto* icon = c_Base::viewOf<c_Icon>(getUI("nodeIcon").get())) icon->setItemId(typeID, c_Icon::ShowNameAndCount);
    auto list = part<platform::ui::ListView>("listView");
    auto row = g_clientDB ? g_clientDB->getBaseVoById("item", typeID) : std::nullopt;
    if (!list || !row) return;
    list->removeAllItems();
    const platform::Json* ways = platform::JsonField::find(*row, "obtainId");
    if (ways) _ways += static_cast<size_t>(l_ObtainCell::fillList(*list, *ways));
    list->doLayout();
    if (_ways > 0 && g_obtainManager) {
        g_obtainManager->setObtainOrgID(typeID);
        g_obtainManager->setObtainID(typeID);
        g_obtainManager->setObtainLayerName("c_FragmentInfo");
    }
}
