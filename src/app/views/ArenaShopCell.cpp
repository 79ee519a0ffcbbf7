/*
 * Shows one shop offer with its icon, amount, up to two prices and purchase limit, and leads a tap
 * on the buy button to a confirmed count. The cell keeps its own copy of the offer's JSON, which
 * setData replaces and the other methods read. The purchase state and the player's holdings are
 * not stored but asked of the shop manager and the client store when needed. A purchase passes a
 * touch guard, a balance check and the tip manager's dialog before the listener receives the offer
 * and the count; the cell itself does not deduct anything.
 */
#include "app/views/ArenaShopCell.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/BaseData.h"
#include "managers/GuideManager.h"
#include "managers/SceneManager.h"
#include "managers/ShopManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

constexpr float kIconSize = 100;
constexpr int kRelicFragmentKind = 7;
const platform::Color4B kGreen(0, 255, 0, 255);
const platform::Color4B kOrangeRed(255, 66, 0, 255);

void labelText(const std::shared_ptr<platform::Node>& node, const std::string& text) {
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(node)) label->setString(text);
}

void showNode(const std::shared_ptr<platform::Node>& node, bool shown) {
    if (node) node->setVisible(shown);
}

void paintText(const std::shared_ptr<platform::Node>& node, const platform::Color4B& color) {
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(node)) label->setTextColor(color);
}

// Reads a field that may be one number or an array. An array entry that is no whole number becomes
// 0 instead of being dropped, so that later entries keep their index and still match the parallel
// array. A missing field gives an empty list.
std::vector<int64_t> wholes(const Json* value) {
    std::vector<int64_t> out;
    if (!value) return out;
    if (value->is_array()) {
        for (const Json& v : *value) out.push_back(JsonField::whole(v).value_or(0));
    } else if (auto whole = JsonField::whole(*value)) {
        out.push_back(*whole);
    }
    return out;
}

// A missing store or record counts as owning 0, so any positive price is then unaffordable.
int64_t owned(int64_t typeID) {
    const auto record = g_clientDB ? g_clientDB->getDataByID(typeID) : nullptr;
    return record ? record->getCount() : 0;
}

std::string nameOf(int64_t typeID) {
    const auto row = g_clientDB ? g_clientDB->getBaseDataByID(typeID).first : std::nullopt;
    return row ? texts::name(row->value("name", Json())) : std::string();
}

// The empty text means no icon is known, and setData then leaves the image's texture alone.
std::string iconOf(int64_t typeID) {
    const auto row = g_clientDB ? g_clientDB->getBaseDataByID(typeID).first : std::nullopt;
    const std::string code = row ? JsonField::textOr(*row, "code", "") : std::string();
    return code.empty() ? std::string() : "#item/" + code + "_b.png";
}

}  // namespace

std::shared_ptr<ArenaShopCell> ArenaShopCell::create(const Json& goods, std::optional<int> tabIndex) {
    auto cell = platform::ui::create<ArenaShopCell>();
    // The tab has to be set before setData, which reaches checkBuy, where the tab helps choose the
    // limit text.
    cell->_tab = tabIndex;
    cell->setData(goods);
    return cell;
}

// Starting with an empty object lets the field lookups fall back to their defaults before any
// offer is set.
ArenaShopCell::ArenaShopCell() : _goods(std::make_unique<Json>(Json::object())) { setName("ArenaShopCell"); }
ArenaShopCell::~ArenaShopCell() = default;

void ArenaShopCell::init() {
    if (!hasLayout()) return;
    if (auto button = part<platform::ui::Button>("btnBuy")) {
        button->setTitleText(texts::get(kTextBuy));
        button->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onBuy(); }));
    }
    // The second price and the stock parts start hidden; setData shows those that the offer needs.
    for (const char* name : {"imgIcon2", "lblCost2", "Image_1", "Text_1", "Text_33", "Image_64"}) show(name, false);
}

// Pairs currencies with amounts by index and stops at two, the number of price slots in the cell.
// A currency without an amount costs 0: types [3, 5] with values [200] give (3, 200) and (5, 0).
std::vector<std::pair<int64_t, int64_t>> ArenaShopCell::pricesOf(const Json& goods) {
    const auto types = wholes(JsonField::find(goods, "currencyType"));
    const auto values = wholes(JsonField::find(goods, "currencyValue"));
    std::vector<std::pair<int64_t, int64_t>> out;
    for (size_t i = 0; i < types.size() && i < 2; ++i) out.emplace_back(types[i], i < values.size() ? values[i] : 0);
    return out;
}

// Gives the first currency, in the offer's order, of which the player owns less than the price.
// Owning exactly the price is enough, and an offer without prices is never short.
std::optional<int64_t> ArenaShopCell::shortCurrency(const Json& goods) {
    for (const auto& [currency, price] : pricesOf(goods))
        if (owned(currency) < price) return currency;
    return std::nullopt;
}

void ArenaShopCell::setData(const Json& goods) {
    *_goods = goods.is_object() ? goods : Json::object();
    const int64_t objID = JsonField::wholeOr(*_goods, "objID", 0);
    const int64_t objNum = JsonField::wholeOr(*_goods, "objNum", 1);
    setText("lblName", nameOf(objID));
    if (auto holder = part("cellFrame")) c_Icon::fillHolder(*holder, objID, kIconSize);
    setText("lblCount", "x" + lazy::intToString(double(objNum)));
    show("lblCount", objNum != 1);
    const auto prices = pricesOf(*_goods);
    // Both slots are visited even for a single price, so that a cell given a new offer hides the
    // slot its previous one used.
    for (size_t i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        auto icon = part("imgIcon" + n);
        auto cost = part("lblCost" + n);
        showNode(icon, i < prices.size());
        showNode(cost, i < prices.size());
        if (i >= prices.size()) continue;
        if (auto image = std::dynamic_pointer_cast<platform::ui::ImageView>(icon)) {
            const std::string path = iconOf(prices[i].first);
            if (!path.empty()) image->loadTexture(path);
        }
        labelText(cost, std::to_string(prices[i].second));
    }
    updateUI();
    // A shopType of -1 marks an offer sold from stock, which also shows its original price;
    // checkBuy writes the remaining stock text for it.
    const bool stock = JsonField::wholeOr(*_goods, "shopType", 0) == -1;
    for (const char* name : {"Image_1", "Text_1", "Text_33", "Image_64"}) show(name, stock);
    if (stock)
        setText("Text_33",
                texts::get(kTextOrigPrice) + std::to_string(JsonField::wholeOr(*_goods, "currencyValueOrig", 0)));
}

// Refreshes what depends on purchases and holdings, leaving name, icon and prices as setData wrote
// them.
void ArenaShopCell::updateUI() {
    checkBuy();
    showFragment();
}

// State 1 means the offer can be bought and shows the remaining count in green, if there is a
// limit. Any other state disables the button and gives the reason in orange-red: 3 is sold out,
// the rest name a condition chosen by shopType. Without a shop manager the offer counts as open
// with nothing bought.
void ArenaShopCell::checkBuy() {
    const int64_t shopType = JsonField::wholeOr(*_goods, "shopType", 0);
    const int64_t bought = g_shopManager ? g_shopManager->getShopItemBuyTimes(JsonField::wholeOr(*_goods, "ID", 0)) : 0;
    const int state = g_shopManager ? g_shopManager->getBuyState(*_goods) : 1;
    auto limitLabel = part("lblLimit");
    auto button = part<platform::ui::Button>("btnBuy");
    if (state == 1) {
        const int64_t limit = JsonField::wholeOr(*_goods, "limit", 0);
        showNode(limitLabel, limit > 0);
        if (limit > 0) {
            paintText(limitLabel, kGreen);
            int text = kTextLeft;
            // The test for shopType 12 must come first, since the plain test for tab 2 would also
            // match it. A cell without a tab matches none of the tab comparisons.
            if (shopType == 12 && _tab == 2) text = kTextLeftSacred;
            else if (_tab == 2) text = kTextLeftTab2;
            else if ((shopType == 4 && _tab == 4) || (shopType == 7 && JsonField::wholeOr(*_goods, "showTips", 0) == 2))
                text = kTextLeftTab2;
            // With a limit of 5 and 2 already bought, the text receives 3.
            labelText(limitLabel, texts::get(text, limit - bought));
        }
    } else {
        showNode(limitLabel, true);
        paintText(limitLabel, kOrangeRed);
        if (button) {
            button->setEnabled(false);
            button->setBright(false);
        }
        if (state == 3) {
            labelText(limitLabel, texts::get(kTextSoldOut));
        } else {
            int text = 0;
            if (shopType == 1 || shopType == 2) text = 118048;
            else if (shopType == 3 || shopType == 4) text = 118049;
            else if (shopType == 7 || shopType == 8 || shopType == -1) text = 118020;
            else if (shopType == 12) text = 118021;
            // The offer's condValue fills in the requirement that the text names.
            if (text) labelText(limitLabel, texts::get(text, JsonField::wholeOr(*_goods, "condValue", 0)));
        }
    }
    if (shopType == -1) setText("Text_1", texts::get(kTextStock, JsonField::wholeOr(*_goods, "buyTimes", 0)));
}

void ArenaShopCell::showFragment() {
    auto label = part("lblFragment");
    const int64_t objID = JsonField::wholeOr(*_goods, "objID", 0);
    const auto record = g_clientDB ? g_clientDB->getDataByID(objID) : nullptr;
    const bool fragment = record && record->isFragment() && ClientDB::kindOf(objID) != kRelicFragmentKind;
    showNode(label, fragment);
    if (!fragment) return;
    // The store needs no null test here, because fragment is true only when a record came from it.
    const auto row = g_clientDB->getBaseDataByID(objID).first;
    // The amount needed is soulNum, else fragmentNum, else 1, taking the first that is above 0.
    // With soulNum 0, fragmentNum 30 and 12 owned the label reads "(12/30)".
    int64_t need = row ? JsonField::wholeOr(*row, "soulNum", 0) : 0;
    if (need <= 0 && row) need = JsonField::wholeOr(*row, "fragmentNum", 0);
    if (need <= 0) need = 1;
    const int64_t have = record->getCount();
    labelText(label, "(" + std::to_string(have) + "/" + std::to_string(need) + ")");
    if (have >= need) paintText(label, kGreen);
}

// Besides answering, this tells the player which currency is short, so calling it has a visible
// effect.
bool ArenaShopCell::canPay() const {
    const auto currency = shortCurrency(*_goods);
    if (!currency) return true;
    if (g_tipManager) g_tipManager->flyMsg(nameOf(*currency) + texts::get(kTextShort));
    return false;
}

void ArenaShopCell::onBuy() {
    // When the scene manager refuses the touch-swallowing layer, the tap is dropped before
    // anything else happens.
    if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer(kBuyGuardSeconds)) return;
    // The guide advances before the balance check, so it moves on even when the player cannot pay.
    if (g_guideManager) g_guideManager->nextStep();
    if (!canPay() || !g_tipManager) return;
    const Json tab = _tab ? Json(*_tab) : Json();
    g_tipManager->showBuyItemTip(JsonField::find(*_goods, "shopType") ? (*_goods)["shopType"] : Json(), *_goods,
                                 whileAlive([this](const Json& choice) {
                                     const Json* count = JsonField::find(choice, "count");
                                     // The dialog's answer may be an object with a count or the
                                     // bare number itself; anything else becomes 0 and ends the
                                     // purchase.
                                     const int64_t n = JsonField::whole(count ? *count : choice).value_or(0);
                                     // The balance is checked again because it may have changed
                                     // while the dialog was open.
                                     if (n < 1 || !canPay()) return;
                                     if (_listener) _listener(*_goods, n);
                                 }),
                                 tab);
}
