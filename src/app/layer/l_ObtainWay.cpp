/*
 * Shows an object with its ways of being obtained, and records the trail when one of them is
 * followed. The setCellContent variants fill the icon and pass the row to fillWays, which takes
 * the way list that fits the object's kind and lets l_ObtainCell build the cells. The panel and
 * its cells share one Trail record, which the callbacks read after a jump, when the panel may be
 * gone. installReopenRoad gives the obtain service the functions that open this panel and the
 * detail browser again.
 */
#include "app/layer/l_ObtainWay.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Border/Big.h"
#include "app/common/c_Icon.h"
#include "app/layer/l_DetailedInfo.h"
#include "app/layer/l_ObtainCell.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/BaseData.h"
#include "managers/ObtainManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using platform::Json;

namespace {


}  // namespace

void l_ObtainWay::init() {
    if (auto icon = getUI("node_Icon")) c_Base::createNodeFromNode_ccs(icon, "c_Icon");
    if (auto* border = getUIAs<c_Border::Big>("bigBorder", "c_Border.Big")) {
        border->runInit();
        border->setTitle(texts::get(kTextTitle));
        border->setCloseListener(whileAlive([this] { onBtn_CloseClick(); }));
    }
    // This text is the starting state: fillWays hides it once the row has a list of ways with
    // entries.
    if (auto label = part<platform::ui::Text>("lblway")) label->setString(texts::get(kTextNoWay));
}

const Json* l_ObtainWay::wayList(const Json& row, int64_t typeID) {
    const char* field = "wayNum";
    switch (UIHelper::getClientTypeByTypeID(typeID)) {
        case T_SPIRITE:
        case T_EQUIP_FRAGMENT:
        case T_BATTLE_PET_FRAGMENT:
            field = "fragmentWayNum";
            break;
        case T_AWAKE_ITEM:
        case T_MACHA:
            field = "obtainWay";
            break;
        default:
            break;
    }
    const Json* list = platform::JsonField::find(row, field);
    return list && list->is_array() ? list : nullptr;
}

// The type id goes into the trail before the lookup, so the cells' callbacks can read it after a
// jump.
void l_ObtainWay::setCellContent(int64_t typeID) {
    _trail->typeID = typeID;
    setCellContentByData(g_clientDB ? g_clientDB->getDataByID(typeID) : nullptr);
}

void l_ObtainWay::setCellContentByData(const std::shared_ptr<BaseData>& record) {
    if (!record || !record->getBase()) return;
    if (auto* icon = c_Base::viewOf<c_Icon>(getUI("node_Icon").get())) icon->setItem(record, c_Icon::ShowNameAndCount);
    fillWays(*record->getBase(), platform::JsonField::wholeOr(record->getBase(), "ID", 0));
}

void l_ObtainWay::setCellContentByData(const Json& row) {
    if (auto* icon = c_Base::viewOf<c_Icon>(getUI("node_Icon").get())) icon->setItem(row, c_Icon::ShowNameAndCount);
    fillWays(row, platform::JsonField::wholeOr(row, "ID", 0));
}

// A row without a way list leaves the "no way" text and the list widget as they are. An empty list
// keeps the text too, but hides the widget.
void l_ObtainWay::fillWays(const Json& row, int64_t typeID) {
    centreOnScreen();
    const Json* ways = wayList(row, typeID);
    if (!ways) return;  // "lblway" stays
    auto list = part<platform::ui::ListView>("lWays");
    auto lblway = getUI("lblway");
    if (ways->empty()) {
        if (list) list->setVisible(false);
        return;
    }
    if (lblway) lblway->setVisible(false);
    if (!list) return;
    // The cells share the trail record, not the panel: a jump closes the panel first.
    std::shared_ptr<Trail> trail = _trail;
    // The callback holds the shared record and reads it at the time of the jump, so a setNotOrg
    // call made after the panel was filled still counts. With notOrg set, the origin recorded by
    // the opener is kept, and just the layer name and the object id are replaced.
    l_ObtainCell::fillList(*list, *ways, [trail] {
        if (!g_obtainManager) return;
        if (!trail->notOrg) g_obtainManager->setObtainOrgID(trail->typeID);
        g_obtainManager->setObtainLayerName(ObtainManager::OBTAIN_WAY);
        g_obtainManager->setObtainID(trail->typeID);
    });
    list->doLayout();
}

void l_ObtainWay::setNotOrg(bool flag) { _trail->notOrg = flag; }

// Records the same trail as the cells' callback, but at once and without a jump.
void l_ObtainWay::setOBLayerName() {
    if (!g_obtainManager) return;
    if (!_trail->notOrg) g_obtainManager->setObtainOrgID(_trail->typeID);
    g_obtainManager->setObtainLayerName(ObtainManager::OBTAIN_WAY);
    g_obtainManager->setObtainID(_trail->typeID);
}

void l_ObtainWay::onBtn_CloseClick() { hide(); }

// An object without a record or ways still opens the panel, with the "no way" text showing. The
// opener has to record its origin itself, because notOrg keeps this panel from doing so.
l_ObtainWay* l_ObtainWay::openFor(int64_t typeID) {
    if (!g_sceneManager || !g_tipManager) return nullptr;
    auto panel = g_sceneManager->showCCSView("l_ObtainWay", g_tipManager->getTipsLayer());
    auto* way = panel ? c_Base::viewOf<l_ObtainWay>(panel.get()) : nullptr;
    if (!way) return nullptr;
    way->setCellContent(typeID);
    way->setNotOrg(true);
    return way;
}

// The three functions capture nothing and look up the managers when called, so they do not depend
// on any open panel.
void l_ObtainWay::installReopenRoad() {
    ObtainManager::ReopenRoad road;
    road.obtainWay = [](int64_t obtainID, bool isOrg) {
        if (!g_sceneManager || !g_tipManager) return;
        auto panel = g_sceneManager->showCCSView("l_ObtainWay", g_tipManager->getTipsLayer(), true, std::nullopt, true);
        auto* way = panel ? c_Base::viewOf<l_ObtainWay>(panel.get()) : nullptr;
        if (!way) return;
        way->setCellContent(obtainID);
        // A panel that was the origin of its trail becomes the origin again, so the next jump from
        // it records its own id once more.
        way->setNotOrg(!isOrg);
    };
    road.browser = [](int64_t originID, int page) {
        if (!g_sceneManager || !g_tipManager) return;
        auto node = g_sceneManager->showCCSView(TipManager::DETAIL_BROWSER, g_tipManager->getTipsLayer(), true,
                                                std::nullopt, true);
        if (auto* browser = node ? c_Base::viewOf<l_DetailedInfo>(node.get()) : nullptr) browser->initWithID(originID, page);
    };
    road.tabs = [](const std::string& kind) {
        std::vector<std::string> names;
        // The names keep the order of panelInfo, so a position in this list matches the tab at the
        // same position there.
        for (const auto& tab : l_DetailedInfo::panelInfo(kind)) names.push_back(tab.node);
        return names;
    };
    ObtainManager::setReopenRoad(std::move(road));
}
