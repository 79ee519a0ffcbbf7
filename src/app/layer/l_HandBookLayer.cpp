/*
 * Shows the pet kinds of one camp, grouped by quality, and marks those in the player's album. init
 * sets up the tabs and the first quality index to show, then schedules a single request; a
 * successful reply fills _albumDB and selects tab 1. After that a tab click runs through btClicked
 * to setListviewContent, which takes the groups from getIconListByCamp and adds a cell for each
 * group that is not empty. The order matters because btClicked builds nothing while _albumDB has
 * no value.
 */
#include "app/layer/l_HandBookLayer.h"

#include <nlohmann/json.hpp>

#include "app/common/c_HandBookBg.h"
#include "app/common/c_HandBook_Btn.h"
#include "app/common/c_HandBook_Plan.h"
#include "app/layer/l_HandBookIconBg.h"
#include "config/ClientDB.h"
#include "engine/ConfigTable.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ListView.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// An absent table, row or value gives 0, and init compares with >=, so a missing entry counts as
// already unlocked.
int64_t controlLevel(const char* key) {
    const Json* row = g_clientDB ? g_clientDB->getCtrlCfgBtName(key) : nullptr;
    return row ? JsonField::wholeOr(*row, "value", 0) : 0;
}

}  // namespace

void l_HandBookLayer::onNodeEnter(platform::Node&) { centreOnScreen(); }

void l_HandBookLayer::init() {
    if (auto* frame = getUIAs<c_HandBookBg>("HandBookBg", "c_HandBookBg")) {
        frame->setTitle();
        frame->setBtnListener(whileAlive([this] { onCloseBtnClick(); }));
    }
    _tabs = getUIAs<c_HandBook_Btn>("HandBook_Btn", "c_HandBook_Btn");
    if (_tabs) {
        // Tab 1 is highlighted before the handbook listens, so no list is built yet.
        _tabs->setHandBookBtn();
        _tabs->setDelegate(whileAlive([this](int camp) { btClicked(camp); }));
    }
    _plan = getUIAs<c_HandBook_Plan>("HandBook_Plan", "c_HandBook_Plan");
    if (_plan) _plan->setPlanType(1, 0, 0);
    if (auto own = std::dynamic_pointer_cast<platform::ui::Widget>(self())) own->setTouchEnabled(false);
    const int64_t level = g_selfModel ? g_selfModel->getLevel() : 0;
    // The quality groups run from this index up to kWorstQuality, so a lower index shows more of
    // them. With thresholds of 30 and 50, level 40 gives 1 and level 50 gives 0. The open2 test
    // stands last because it must win when both hold.
    _beginIndex = 2;
    if (level >= controlLevel("pet_picture_open1")) _beginIndex = 1;
    if (level >= controlLevel("pet_picture_open2")) _beginIndex = 0;
    delayCall(kRequestDelay, [this] { getServerDate(); });
}

void l_HandBookLayer::getServerDate() {
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest(
        "getAlbumData",
        whileAlive([this](const Json& result, const std::string& code) {
            // After any other code _albumDB stays without a value, and the tabs go on building
            // nothing. A success without an albumDB array still stores an empty set, so the list
            // appears with no kind collected.
            if (code != "success") return;
            std::set<int64_t> got;
            if (const Json* album = JsonField::find(result, "albumDB"); album && album->is_array())
                for (const Json& id : *album)
                    if (auto kind = JsonField::whole(id)) got.insert(*kind);
            // This must come before selectBtn, since btClicked drops a tab as long as _albumDB is
            // unset.
            _albumDB = std::move(got);
            if (_tabs) _tabs->selectBtn(1);
        }),
        Json::object());
}

void l_HandBookLayer::btClicked(int camp) {
    // Until the collection has come, a tab only moves its highlight.
    if (_albumDB) setListviewContent(camp);
}

void l_HandBookLayer::setListviewContent(int camp) {
    auto list = part<platform::ui::ListView>("ListView");
    if (!list) return;
    list->removeAllItems();
    const Groups groups = getIconListByCamp(camp);
    for (int quality = _beginIndex; quality <= kWorstQuality; ++quality) {
        const auto& group = groups[quality];
        if (group.empty()) continue;
        // Two rows of icons, for example, give 125 + 150 * 2 = 425.
        const float height = 125 + 150 * static_cast<float>(l_HandBookIconBg::rowsOf(group.size()));
        c_Base::Cell cell = c_Base::createCell_css("l_HandBookIconBg", *list, c_Base::Margin{0, 0, 0, 0},
                                                   platform::Size(505, height));
        if (!cell.widget) continue;
        if (auto* view = c_Base::viewOf<l_HandBookIconBg>(cell.widget.get()))
            view->setPetListInfo(group, quality, self());
        if (cell.item) cell.item->setContentSize(platform::Size(505, height));
    }
    list->refreshView();
}

l_HandBookLayer::Groups l_HandBookLayer::getIconListByCamp(int camp) {
    Groups groups;
    int64_t collected = 0, total = 0;
    for (int64_t id = kFirstKind; id <= kLastKind && g_clientDB; ++id) {
        const Json* row = g_clientDB->findTable("pet") ? g_clientDB->findTable("pet")->findById(ConfigKey(id)) : nullptr;
        if (!row) continue;
        // The default of -1 lies below any _beginIndex, so a row without a quality is dropped.
        // What passes the filter is between 0 and 5 and therefore a valid index into groups.
        const int64_t quality = JsonField::wholeOr(*row, "quality", -1);
        if (JsonField::wholeOr(*row, "camp", 0) != camp || JsonField::wholeOr(*row, "isInPetList", 1) == 0 ||
            quality < _beginIndex || quality > kWorstQuality)
            continue;
        // The mark goes into a copy, which leaves the row of the configuration table unchanged.
        Json listed = *row;
        const bool got = _albumDB && _albumDB->count(id) > 0;
        listed["isGot"] = got;
        groups[quality].push_back(std::move(listed));
        ++total;
        if (got) ++collected;
    }
    // Both numbers count the rows that passed the filter, so a quality still hidden by _beginIndex
    // adds to neither the collected count nor the total.
    if (_plan) _plan->setPlanType(camp, collected, total);
    return groups;
}

void l_HandBookLayer::onCloseBtnClick() { hide(); }
