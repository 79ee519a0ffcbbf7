/*
 * Lists the player's pets on one tab and soul stones on the other, one cell per row. The shown tab
 * decides which of the two vectors is filled; row counts, row building and taps then read that
 * vector, so the tab number and the vectors must change together. A stone cell calls back into the
 * view to summon, and the reply reselects the tab and opens the new pet's screen.
 */
#include "app/views/genius/GeniusView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/components/SourceListView.h"
#include "app/components/UISelectButton.h"
#include "app/layer/DrawResult.h"
#include "app/views/CityViewClass.h"
#include "app/views/HostTabs.h"
#include "app/views/genius/GeniusCell.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "data/PetSpirit.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/ObtainManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scale9Sprite.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "launcher/LauncherConfig.h"

using platform::Json;
using platform::JsonField;

namespace {

// Runs as a static initialiser, so the view class is registered without a call from elsewhere.
const bool registered = CityViewClass::addReceiving<GeniusView>();

// Accepts the three fixed names and btn1 to btn5. The length test comes first, so name[3] exists
// and a name such as btn10 is refused.
bool isCellButton(const platform::ui::Widget* sender) {
    if (!sender) return false;
    const std::string& name = sender->getName();
    return name == "Button_iconBg" || name == "btn_right" || name == "btn_get" ||
           (name.size() == 4 && name.rfind("btn", 0) == 0 && name[3] >= '1' && name[3] <= '5');
}

}  // namespace

GeniusView::GeniusView() : DrawerListView(HostTabs::labels("petList", {texts::get(101067), texts::get(101309)})) { setName(VIEW); }

GeniusView::~GeniusView() = default;

void GeniusView::init() {
    putBackground(kListBg);
    addSaleButton([] {
        if (g_sceneManager) g_sceneManager->NewChangeView(Json{{"folder", FOLDER}, {"view", "SellHeroView"}});
    });
    addTabRedPoint(2);
    setCurrentCheckBox(1);
}

void GeniusView::showListByType(int tab) {
    // Must come before the tab and the vectors change, while they still describe the rows being
    // left.
    saveFirstVisible();
    _index = tab;
    _shownTab = tab;
    _pets.clear();
    _stones.clear();
    if (tab == 1 && g_petManager) {
        // Team pets go in first and the rest are appended, so a position in this vector is also
        // the position in the list.
        _pets = g_petManager->getTeamPetList();
        for (auto& pet : g_petManager->getSortUnFormationPetList()) _pets.push_back(std::move(pet));
    } else if (g_petManager) {
        _stones = g_petManager->getSpiriteList();
    }
    buildList(tab);
    if (saleButton()) saleButton()->setVisible(tab == 1);
    showCountBox();
}

// Before a tab has been shown _shownTab is 0 and the stone vector is empty, which gives 0 rows.
int GeniusView::rowCount() const { return static_cast<int>(_shownTab == 1 ? _pets.size() : _stones.size()); }

std::optional<int64_t> GeniusView::objectIDAt(int position) const {
    // Positions count from 1, so position 1 reads _pets[0]. On the stone tab _pets is empty and
    // the answer is nullopt for every position.
    if (position < 1 || position > static_cast<int>(_pets.size())) return std::nullopt;
    return _pets[static_cast<size_t>(position - 1)]->getID();
}

void GeniusView::showCountBox() {
    const int64_t count = g_petManager ? g_petManager->getPetsNum() : 0;
    const int64_t limit = g_petManager ? g_petManager->getPetsMaxNum() : 0;
    // The last argument turns true when the limit is reached, not just passed: 50/50 gives true,
    // 49/50 false.
    DrawerListView::showCountBox(texts::get(kTextCount) + std::to_string(count) + "/" + std::to_string(limit), "petCount",
                                 22, count >= limit);
}

void GeniusView::fillRow(platform::ui::Widget& holder, int index) {
    // The list counts rows from 0, while cells and remembered places count from 1.
    const int position = index + 1;
    if (_shownTab == 1) {
        if (index >= static_cast<int>(_pets.size())) return;
        auto cell = GeniusCell::create(position);
        cell->setDelegate(weak_from_this());
        cell->setData(_pets[index]);
        // A row built for the unfolded pet has to be unfolded again here, because a new cell
        // starts without that state.
        if (_places.tab(1).selected == position) cell->addTaskInfo(false);
        holder.addChild(cell);
    } else {
        if (index >= static_cast<int>(_stones.size())) return;
        auto cell = platform::ui::create<SpiriteCell>(position);
        cell->setOwner(weak_from_this());
        cell->setData(_stones[index]);
        holder.addChild(cell);
    }
}

void GeniusView::onListClick(platform::Vec2 point, platform::ui::Widget* sender) {
    // A tap on a cell's own button is that button's.
    if (isCellButton(sender) || !listView()) return;
    int position = 0;
    if (const auto index = listView()->shownRowAt(point)) position = *index + 1;
    if (position == 0) return;
    // A false answer from the swallow layer drops the tap before the guide, the sound or the
    // drawer react to it.
    if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer(kClickSwallowSeconds)) return;
    if (g_guideManager) g_guideManager->nextStep();
    if (g_audioManager) g_audioManager->dispatchClickSoundEvent(this);
    // Stone rows stop here: they still advance the guide and play the click sound, but have no
    // drawer.
    if (_shownTab != 1) return;
    toggleDrawer(position);
}

void GeniusView::receive(const Json& params) {
    const Json data = params.is_object() ? params : Json::object();
    // A missing index means tab 1, and numbers outside the range are pulled in: 0 becomes 1, 5
    // becomes 2.
    const int tab = std::clamp(static_cast<int>(JsonField::wholeOr(data, "selViewIndex", 1)), 1, 2);
    if (tab != _shownTab) setCurrentCheckBox(tab);

    // Comes after the tab choice, since the places to restore refer to that tab's rows.
    restorePlaces(data, tab);
    updateRedPoint();
}

void GeniusView::updateRedPoint() {
    if (auto point = redPoint()) point->setVisible(g_petManager && g_petManager->isEnoughSpirite());
}

void GeniusView::getPetBySpirite(const std::shared_ptr<PetSpirit>& stone) {
    if (!stone || !g_petManager || !g_svrManager) return;
    if (g_petManager->isPetBagFull()) return;  // the manager shows its own dialog
    g_svrManager->s_httpRequest(
        "SummonPet",
        whileAlive([this](const Json& result, const std::string&) { success_summon(result); }),
        Json{{"stoneID", stone->getID()}});
}

void GeniusView::success_summon(const Json& result) {
    // The current tab again, at the place it stands.
    setCurrentCheckBox(_shownTab == 0 ? 1 : _shownTab);
    // The reply is read as a list: entry 0 holds the data, entry 1 the new pet's id. With fewer
    // than two entries no pet is looked up and the screen stays closed.
    const Json data = result.is_array() && !result.empty() ? result[0] : Json::object();
    auto pet = g_petManager && result.is_array() && result.size() > 1 ? g_petManager->getPetByID(result[1]) : nullptr;
    auto tips = g_sceneManager ? g_sceneManager->getTipsLayer() : nullptr;
    if (pet && tips)
        if (auto screen = g_sceneManager->showCCSView("s_newPetShow", tips, false, false)) {
            screen->setVisible(true);
            if (auto* shown = dynamic_cast<DrawResult*>(c_Base::of(screen.get())))
                shown->setData(Json{{"dropType", kDropTypePet},
                                    {"objectID", pet->getConfigID()},
                                    {"objectCount", 1},
                                    {"petID", data.value("petID", Json(pet->getID()))}},
                               kNewPetMode);
        }
    updateRedPoint();
}

Json GeniusView::returnRecord() const {
    // Before a tab has been shown the record names tab 1, so the 0 of _shownTab does not leak into
    // it.
    Json record{{"folder", FOLDER}, {"view", VIEW}, {"selViewIndex", _shownTab == 0 ? 1 : _shownTab}};
    writePlaces(record);
    return record;
}
