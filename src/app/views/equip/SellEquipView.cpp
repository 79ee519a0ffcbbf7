/*
 * Supplies the equipment side of the shared sale screen: the list of pieces, the price, id and
 * quality of each row, its cell, and the dialog before a sale. The base view reads the rows
 * through the small accessors, which all index the one vector filled by initListData. Entering and
 * leaving also keep the city's record of previous screens, with _returnTag telling a return by
 * button from any other exit.
 */
#include "app/views/equip/SellEquipView.h"
#include "app/views/CityViewClass.h"

#include <nlohmann/json.hpp>

#include "app/views/equip/SellEquipCell.h"
#include "config/Texts.h"
#include "data/Equip.h"
#include "managers/EquipManager.h"
#include "managers/SceneManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = CityViewClass::add<SellEquipView>();

}  // namespace

SellEquipView::SellEquipView() : SellGearView(saleOf<SellEquipView>("EquipSale", "equips", true)) {}

SellEquipView::~SellEquipView() = default;

void SellEquipView::initListData(std::optional<std::vector<std::shared_ptr<Equip>>> list, bool first) {
    // Only an absent list falls back to the manager; a list that is given but empty stays empty.
    // The vector must be filled before initListView, since the row accessors read it.
    _listData = list ? std::move(*list) : (g_equipManager ? g_equipManager->getSellEquipList() : std::vector<std::shared_ptr<Equip>>{});
    if (_listData.empty() && first) flyMsg(texts::get(kTextEmpty));
    initListView();
}

// The index is not checked here or in the accessors below, so it must be less than rowCount().
int64_t SellEquipView::priceAt(size_t index) const { return _listData[index]->getPrice(); }

int64_t SellEquipView::idAt(size_t index) const { return _listData[index]->getID(); }

int64_t SellEquipView::qualityAt(size_t index) const {
    const Equip& piece = *_listData[index];
    // A piece without a base row, or a row without a quality, counts as quality 6.
    return piece.getBase() ? JsonField::wholeOr(*piece.getBase(), "quality", 6) : 6;
}

std::shared_ptr<BaseSellCell> SellEquipView::cellAt(size_t index, int position, bool selected) const {
    return SellEquipCell::create(_listData[index], position, selected);
}

void SellEquipView::askSale(const std::vector<int64_t>& ids) {
    // Texts and colours pair up by place, so the second and fourth parts stand out in orange.
    const Json offer = {{"text", {texts::get(kTextOffer1), texts::get(kTextOffer2), texts::get(kTextOffer3),
                                  texts::get(kTextOffer4)}},
                        {"color", {{247, 235, 206}, {255, 150, 0}, {247, 235, 206}, {255, 150, 0}}}};
    // The ids are captured by value because the answer comes after this call has returned. Button
    // 1 is the decompose label and leads to the recycling screen, button 2 sells, and any other
    // answer does nothing.
    g_tipManager->showConfirm(whileAlive([this, ids](int button) {
                                  if (button == 1) {
                                      if (g_sceneManager)
                                          g_sceneManager->NewChangeView(Json{{"folder", "recycle"}, {"view", "RecycleSystemView"}},
                                                                        Json{{"selViewIndex", 2}});
                                      return;
                                  }
                                  if (button == 2) sendSale(ids);
                              }),
                              "", offer, texts::get(kTextDecompose), texts::get(kTextSellButton));
}

void SellEquipView::closeBtnClick() {
    // Set before the view changes, because onExit reads it to decide whether to record this
    // screen.
    _returnTag = true;
    if (g_sceneManager) g_sceneManager->returnToView(Json{{"folder", FOLDER}, {"view", "EquipView"}});
}

void SellEquipView::onEnter() {
    SellGearView::onEnter();
    // The screen that opened the panel is where the city comes back to.
    if (!g_sceneManager) return;
    const Json last = g_sceneManager->getLastLayerInfo();
    // Coming back to a sale that recorded itself must not make the sale its own previous screen,
    // so the earlier record is left alone.
    if (last.is_object() && last.value("view", "") == VIEW && last.value("folder", "") == FOLDER) return;
    if (auto city = std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene()))
        if (last.is_object() && !last.empty()) city->recordPrevLayerInfo(last);
}

void SellEquipView::onExit() {
    if (!_returnTag && g_sceneManager) g_sceneManager->recordLastLayerInfo(Json{{"folder", FOLDER}, {"view", VIEW}});
    SellGearView::onExit();
}
