/*
 * Shows a shop's goods in six cells and handles buying and refreshing them, for the single pet
 * shop and the screens derived from it. The Kind given at construction fixes the title, the form
 * of the requests and the VIP column, while _type names the shop now shown and can change later.
 * Opening, buying and refreshing lead to showRecord, which reads the record from g_shopManager by
 * _type; the view keeps no copy of it. Replies arrive later, so opening and refreshing compare the
 * type they asked for with _type before showing anything.
 */
#include "app/views/shop/PetShopView.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/common/BasePanelView.h"
#include "app/common/c_Base.h"
#include "app/layer/l_ObtainWay.h"
#include "app/views/CityViewClass.h"
#include "app/views/ShopBtm.h"
#include "app/views/ShopCell.h"
#include "app/views/ShopTop.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/BaseData.h"
#include "engine/Context.h"
#include "managers/GuideManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/ShopManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/VipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionInterval.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = CityViewClass::addReceiving<PetShopView>();

constexpr int kPetKind = 1;

// An item without a record counts as 0 owned, so anything with a price above 0 in it is out of
// reach.
int64_t owned(int64_t typeID) {
    const auto record = g_clientDB ? g_clientDB->getDataByID(typeID) : nullptr;
    return record ? record->getCount() : 0;
}

// Tests for the currencies of all the shops, not just that of the shop in view.
bool isShopCurrency(int64_t currency) {
    return currency == ITEM_SPIRIT || currency == ITEM_STAR || currency == ITEM_BTTALEPETCOIN;
}

}  // namespace

PetShopView::PetShopView(const Kind& kind) : _kind(kind), _type(kind.type) { setName(VIEW); }
PetShopView::~PetShopView() = default;

void PetShopView::init() {
    CityScene::putBackground(kBackground);
    _frame = BasePanelView::create(part("layerBG"), texts::get(_kind.title));
    if (_frame) {
        // The frame stands beside its layout node, in the layout's root.
        if (!_frame->getParent()) addChild(_frame);
        _frame->setReturnListener(whileAliveForLife([this] {
            // Comes before the change of screen, so that leaving this way does not record the view
            // as one to come back to.
            leaveByReturn();
            // Back to the screen that opened the shop when it recorded itself, else home.
            if (g_sceneManager) g_sceneManager->returnToView(Json{{"folder", "main"}, {"view", "MainView"}});
        }));
    }
    _top = platform::ui::create<ShopTop>();
    if (auto holder = part("nodeTop")) holder->addChild(_top);
    _btm = platform::ui::create<ShopBtm>();
    // Decided by _kind, not _type, so it is set once and does not follow a change of tab. A
    // missing control number gives a total of 0.
    if (_kind.type == SHOP_TYPE::kBattlePetShop)
        _btm->_configFreeTime =
            int64_t(g_clientDB ? g_clientDB->getCtrlNumber(ShopBtm::freeTotalKey(_kind.type)).value_or(0) : 0);
    _btm->setRefreshHander(whileAlive([this] { refresh(); }));
    if (auto holder = part("nodeBtm")) holder->addChild(_btm);
    auto onBuy = whileAlive([this](const Json& id) { buy(id); });
    for (int i = 0; i < kCells; ++i) {
        _cells[size_t(i)] = platform::ui::create<ShopCell>();
        _cells[size_t(i)]->setBuyHandler(onBuy);
        _cells[size_t(i)]->setVisible(false);
        if (auto holder = part("nodeItem" + std::to_string(i + 1))) holder->addChild(_cells[size_t(i)]);
    }
    setText("btnMark", texts::get(kTextMark));
    onClick("btnMark", [] {
        if (g_tipManager) g_tipManager->showTipLayer(kMarkDialog);
    });
    showMarkButton(_kind.markButton);
    // Has to come last: a record already at hand is shown at once and fills the cells and bars
    // made above.
    openShop(_type);
}

void PetShopView::onEnter() {
    Screen::onEnter();
    if (g_guideManager) g_guideManager->register_(kGuideName, shared_from_this());
    // A changed mark alters only the cells' flags, so the goods are filled in again without the
    // slide.
    if (_kind.markButton && g_gameContext)
        keep(g_gameContext->addEvt(AWAKE_ITEM::MARK, whileAlive([this](Json&) { showRecord(false); })));
}

void PetShopView::onExit() {
    if (g_guideManager) g_guideManager->unregister(kGuideName);
    Screen::onExit();
}

Json PetShopView::wayBackRecord() const { return Json{{"folder", FOLDER}, {"view", _kind.view}}; }

Json PetShopView::requestOf() const { return _kind.namesType ? Json{{"shopType", _type}} : Json::object(); }

void PetShopView::showMarkButton(bool shown) { show("btnMark", shown); }

void PetShopView::openShop(int64_t type) {
    _type = type;
    if (g_shopManager && g_shopManager->hasShopDBUpdatedToday(int(type))) {
        showRecord();
        return;
    }
    if (g_svrManager)
        g_svrManager->s_httpRequest("PetShopQuery", whileAlive([this, type](const Json&, const std::string&) {
                                        // Two quick tab changes can leave two queries under way.
                                        // The reply for the shop no longer in view is dropped
                                        // here, so it does not restart the slide of the current
                                        // one.
                                        if (_type == type) showRecord();
                                    }),
                                    requestOf());
}

// The record's goods are keyed by text, where "10" sorts before "2"; the map keyed by number gives
// 1, 2, 10. Entries whose key is not a whole number or whose value is not an object are left out,
// and a record without goods gives an empty array.
Json PetShopView::orderedGoods(const Json& record) {
    std::map<int64_t, Json> byId;
    if (const Json* goods = JsonField::find(record, "data"); goods && goods->is_object())
        for (const auto& [key, good] : goods->items()) {
            const auto id = JsonField::whole(Json(key));
            if (!id || !good.is_object()) continue;
            // The id is added to a copy, so the manager's record stays as it is.
            Json withId = good;
            withId["id"] = *id;
            byId.emplace(*id, std::move(withId));
        }
    Json out = Json::array();
    for (auto& [id, good] : byId) out.push_back(std::move(good));
    return out;
}

void PetShopView::showRecord(bool slide) {
    const Json* record = g_shopManager ? g_shopManager->getPetShop(int(_type)) : nullptr;
    if (!record) return;
    const Json goods = orderedGoods(*record);
    for (size_t i = 0; i < _cells.size(); ++i) {
        auto& cell = _cells[i];
        // With four goods the last two cells are hidden; goods beyond the sixth are not shown.
        cell->setVisible(i < goods.size());
        if (i >= goods.size()) continue;
        cell->setData(goods[i], int(_type));
        if (!slide) continue;
        // A slide still running would go on moving the cell against the new one.
        cell->stopAllActions();
        // Cells with an even index start 640 to the left and odd ones 640 to the right, and each
        // ends at its holder's origin.
        cell->setPosition(platform::Vec2(i % 2 == 0 ? -kSlideDistance : kSlideDistance, 0));
        cell->runAction(platform::MoveTo::create(kSlideSeconds, platform::Vec2(0, 0)));
    }
    _top->setData(*record, _type);
    _btm->setData(*record, _type);
    decorate();
}

void PetShopView::buy(const Json& id) {
    const Json* record = g_shopManager ? g_shopManager->getPetShop(int(_type)) : nullptr;
    const auto wanted = JsonField::whole(id);
    if (!record || !wanted) return;
    Json good;
    // The good is looked up again by id, so its price and amount come from the record as it now
    // stands. An id no longer in it buys nothing.
    for (const Json& each : orderedGoods(*record))
        if (JsonField::wholeOr(each, "id", 0) == *wanted) good = each;
    if (good.is_null()) return;
    if (isShopCurrency(JsonField::wholeOr(good, "curType", 0))) {
        purchase(good);
        return;
    }
    if (!g_tipManager) return;
    TipManager::TipArgs args;
    args.data = std::make_shared<const Json>(Json{{"a", good}});
    // The good is captured by value, as the record may be replaced while the dialog is open.
    // purchase checks the currency only after the confirmation.
    args.action = whileAlive([this, good] { purchase(good); });
    g_tipManager->showTipLayer("BuySpriteTip", args);
}

void PetShopView::purchase(const Json& good) {
    const int64_t currency = JsonField::wholeOr(good, "curType", 0);
    const int64_t objID = JsonField::wholeOr(good, "objID", 0);
    const int64_t objNum = JsonField::wholeOr(good, "objNum", 1);
    // Exactly the price is enough: at a price of 50, owning 49 opens the panel and owning 50 goes
    // on.
    if (owned(currency) < JsonField::wholeOr(good, "curValue", 0)) {
        if (g_sceneManager && g_tipManager)
            if (auto panel = g_sceneManager->showCCSView("l_ObtainWay", g_tipManager->getTipsLayer()))
                if (auto* way = c_Base::viewOf<l_ObtainWay>(panel.get())) way->setCellContent(currency);
        return;
    }
    // The pet bag is asked only for pets priced in ITEM_SPIRIT, and about the whole amount bought.
    if (currency == ITEM_SPIRIT && ClientDB::kindOf(objID) == kPetKind && g_petManager &&
        g_petManager->isPetBagFull(objNum))
        return;
    if (!g_svrManager) return;
    Json params = requestOf();
    params["shopID"] = JsonField::wholeOr(good, "id", 0);
    g_svrManager->s_httpRequest("PetShopBuy", whileAlive([this, objID, objNum](const Json&, const std::string&) {
                                    const auto record = g_clientDB ? g_clientDB->getDataByID(objID) : nullptr;
                                    const auto row =
                                        g_clientDB ? g_clientDB->getBaseDataByID(objID).first : std::nullopt;
                                    // Five of a fragment read as prefix, name, fragment word and "
                                    // x5"; an item without a base row leaves the name empty.
                                    std::string note = texts::get(kTextBoughtPrefix) +
                                                       (row ? texts::name(row->value("name", Json())) : std::string());
                                    if (record && record->isFragment()) note += texts::get(kTextFragment);
                                    if (g_tipManager) g_tipManager->flyMsg(note + " x" + std::to_string(objNum));
                                    // Needs no check of the type, since it shows whichever shop is
                                    // current by then.
                                    showRecord(false);
                                }),
                                params);
}

void PetShopView::refresh() {
    const Json* record = g_shopManager ? g_shopManager->getPetShop(int(_type)) : nullptr;
    if (!record) return;
    // A record without refreshNum counts as having no refreshes left.
    if (JsonField::wholeOr(*record, "refreshNum", 0) <= 0) {
        offerVip();
        return;
    }
    if (!g_svrManager) return;
    // Remembered because the tab may change before the reply, which then shows nothing.
    const int64_t type = _type;
    g_svrManager->s_httpRequest("PetShopRefresh", whileAlive([this, type](const Json&, const std::string&) {
                                    if (_type == type) showRecord();
                                }),
                                requestOf());
}

void PetShopView::offerVip() {
    if (!g_tipManager) return;
    // Levels count from 0, so a table of 16 rows has 15 as its highest. Without the database this
    // is 0, and each player gets the plain message.
    const int64_t highest = g_clientDB ? int64_t(g_clientDB->table("vip").size()) - 1 : 0;
    const int64_t level = g_selfModel ? g_selfModel->getMyVipLevel() : 0;
    if (level >= highest) {
        g_tipManager->flyMsg(texts::get(kTextNoRefreshTop));
        return;
    }
    const int64_t next = level + 1;
    g_tipManager->showConfirm(
        [](int button) {
            // Only button 2 leads to the charge page. The handler uses nothing of the view, so it
            // needs no whileAlive.
            if (button == 2 && g_tipManager) g_tipManager->showVipTips("CHARGE");
        },
        texts::get(kTextOfferTitle), texts::get(kTextVipOffer, next, VipManager::getCountByType(_kind.vipColumn, next)),
        texts::get(kTextLater), texts::get(kTextTopUp));
}
