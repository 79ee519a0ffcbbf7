/*
 * Supplies the relic side of the shared sale screen: the base body asks for count, price, id,
 * quality and cell by index, and each answer is read from the one list held here. That list is
 * replaced as a whole, after which the list view is built again. A sale starts in askSale, which
 * sums the gold, asks the player, and sends the ids only after a yes.
 */
#include "app/views/holy/SellHolyView.h"
#include "app/views/CityViewClass.h"

#include <nlohmann/json.hpp>

#include "app/views/holy/SellHolyCell.h"
#include "config/Texts.h"
#include "data/Holy.h"
#include "managers/HolyManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = CityViewClass::add<SellHolyView>();

}  // namespace

SellHolyView::SellHolyView() : SellGearView(saleOf<SellHolyView>("HolySale", "holys", false)) {}

SellHolyView::~SellHolyView() = default;

void SellHolyView::initListData(std::optional<std::vector<std::shared_ptr<Holy>>> list) {
    // Only a missing list falls back to the manager; an empty list passed in stays empty.
    _listData = list ? std::move(*list) : (g_holyManager ? g_holyManager->getSellHolyList() : std::vector<std::shared_ptr<Holy>>{});
    initListView();
}

int64_t SellHolyView::priceAt(size_t index) const { return _listData[index]->getPrice(); }

int64_t SellHolyView::idAt(size_t index) const { return _listData[index]->getID(); }

int64_t SellHolyView::qualityAt(size_t index) const {
    const Holy& relic = *_listData[index];
    // A relic without a base record counts as quality 6.
    return relic.getBase() ? JsonField::wholeOr(*relic.getBase(), "quality", 6) : 6;
}

std::shared_ptr<BaseSellCell> SellHolyView::cellAt(size_t index, int position, bool selected) const {
    return SellHolyCell::create(_listData[index], position, selected);
}

void SellHolyView::askSale(const std::vector<int64_t>& ids) {
    // The sum of what the chosen relics fetch, each as the bag holds it now.
    int64_t gold = 0;
    // An id the manager cannot find adds nothing to the sum.
    for (int64_t id : ids)
        if (auto relic = g_holyManager ? g_holyManager->getHoly(id) : nullptr) gold += relic->getPrice();
    // The ids are captured by copy because the answer arrives after this call has returned.
    g_tipManager->showConfirm(whileAlive([this, ids](int button) {
                                  // Only the second button sells; the first just closes.
                                  if (button == 2) sendSale(ids);
                              }),
                              "", texts::get(kTextConfirm, static_cast<int64_t>(ids.size()), gold),
                              texts::get(kTextCancel), texts::get(kTextSellButton));
}

void SellHolyView::closeBtnClick() {
    if (g_sceneManager) g_sceneManager->returnToView(Json{{"folder", FOLDER}, {"view", "HolyView"}});
}
