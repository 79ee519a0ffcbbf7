/*
 * Runs the dialog that asks how many units of a good to buy, for several shops told apart by
 * _mode. The constructor fills the layout, readGoods() derives the purchase cap, and from then on
 * each change of the count takes the same path: step() clamps it to the cap, checkUpdata() lowers
 * it to what the player can pay, and updateNumberUI() shows the count and the totals. The order
 * matters, since the totals are worked out from the lowered count. On confirm the dialog hides and
 * then passes the good and the count to its callback; nothing is paid here.
 */
#include "app/views/BuyItemTipNew.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/views/ArenaShopCell.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/BaseData.h"
#include "managers/EquipManager.h"
#include "data/ShopGoods.h"
#include "data/ShopItem.h"
#include "managers/GuideManager.h"
#include "managers/MallManager.h"
#include "managers/SacredManager.h"
#include "managers/SceneManager.h"
#include "managers/ShopManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// Used for diamonds wherever the price is not in the clock row, which shows the item picture
// instead.
constexpr const char* kDiamondIcon = "ui/public/icon_diamond.png";
// The layout's parts its other uses show and this one does not.
constexpr const char* kHidden[] = {"imgChallenge", "buyLabelExplain", "lblStarCoinTitle", "imgStarCoin",
                                   "lblStarCoinNum", "Panel_1",       "imgIcon2",         "lblPrice2"};
// Between the icon and the amount of each currency in the magic-clock row, and between
// the currencies.
constexpr float kClockGap = 6, kClockSpacing = 24;
// The total's title sits this far above the centre of the magic-clock row.
constexpr float kClockTitleRaise = 30;

// Nothing reads the constant; its initializer exists to run install().
const bool registered = [] {
    BuyItemTipNew::install();
    return true;
}();

void showPart(const std::shared_ptr<platform::Node>& node, bool shown) {
    if (node) node->setVisible(shown);
}

// Gold comes from the player model and equipment from a count by configuration id; the rest, and
// either of these when its manager is absent, falls through to the item record. No record means 0.
int64_t owned(int64_t typeID) {
    if (typeID == ITEM_GOLD && g_selfModel) return g_selfModel->getGold();
    if (ClientDB::kindOf(typeID) == T_EQUIP && g_equipManager) return g_equipManager->getEquipCountByCfgID(typeID);
    const auto record = g_clientDB ? g_clientDB->getDataByID(typeID) : nullptr;
    return record ? record->getCount() : 0;
}

// The item picture of a type id, whatever it is (the clock row shows even diamonds so).
std::string itemIcon(int64_t typeID) {
    // A row with the code "item43553" gives "#item/item43553_b.png". Without a row or a code the
    // path is empty, and callers then leave the layout's picture alone.
    const auto row = g_clientDB ? g_clientDB->getBaseDataByID(typeID).first : std::nullopt;
    const std::string code = row ? JsonField::textOr(*row, "code", "") : std::string();
    return code.empty() ? std::string() : "#item/" + code + "_b.png";
}

// With no player model this is 0, so nothing with a price above 0 counts as affordable.
int64_t diamondsHeld() { return g_selfModel ? g_selfModel->getDiamond() : 0; }

}  // namespace

std::string BuyItemTipNew::currencyIcon(int64_t typeID) {
    return typeID == ITEM_DIAMOND ? std::string(kDiamondIcon) : itemIcon(typeID);
}

void BuyItemTipNew::install() {
    // Lets the dialog be opened by name through the tip manager. The count and the good go back
    // through the caller's reply as {item, count}; a caller that gave no reply just gets the
    // dialog. A missing shopType becomes mode 0.
    TipManager::setOpener(NAME, [](const TipManager::TipArgs& args) {
        auto reply = args.reply;
        return std::make_shared<BuyItemTipNew>(
            JsonField::whole(args.arg("shopType")).value_or(0), args.arg("goods"),
            [reply](const Json& goods, int64_t count) {
                if (reply) reply(Json{{"item", goods}, {"count", count}});
            },
            args.arg("index"));
    });
}

// The goods are copied, so the dialog does not depend on the caller's object, and anything but an
// object becomes an empty one, so that later field reads find their defaults. If the layout fails
// to load, the constructor stops before any goods are read.
BuyItemTipNew::BuyItemTipNew(int64_t mode, const Json& goods, Confirm onConfirm, const Json& index)
    : _mode(mode), _goods(std::make_unique<Json>(goods.is_object() ? goods : Json::object())),
      _confirm(std::move(onConfirm)), _index(JsonField::whole(index).value_or(0)) {
    setName(NAME);
    auto root = loadContent(kLayout);
    if (!root) return;
    // Must come before readGoods(), which shows some of these parts again, such as the second
    // price or the clock row.
    for (const char* name : kHidden) showPart(part(name), false);
    setText(part("lb_title"), texts::get(kTextTitle));
    setText(part("Text_1"), texts::get(kTextTotal));
    showPart(part("Text_1"), false);
    setText(part("lb_totalprice"), texts::get(kTextTotal));
    // Modes 102 and 103 show no price at all: readGoods() hides their icons and amounts as well.
    showPart(part("lb_totalprice"), _mode != 102 && _mode != 103);
    auto button = [&](const char* name) { return part<platform::ui::Button>(name); };
    if (auto b = button("btn_confirm")) {
        b->setTitleText(texts::get(kTextConfirm));
        b->addClickEventListener([this](platform::ui::Widget*) { cmd("confirm"); });
    }
    if (auto b = button("bnt_cancel")) {
        b->setTitleText(texts::get(kTextCancel));
        b->addClickEventListener([this](platform::ui::Widget*) { cmd("cancel"); });
    }
    if (auto b = button("btn_close")) b->addClickEventListener([this](platform::ui::Widget*) { cmd("cancel"); });
    if (auto b = button("btn_s")) b->addClickEventListener([this](platform::ui::Widget*) { cmd("subj"); });
    if (auto b = button("btn_j")) b->addClickEventListener([this](platform::ui::Widget*) { cmd("crej"); });
    // These two buttons listen to raw touches instead of clicks, because holding them down repeats
    // the step of ten.
    if (auto b = button("btn_ss"))
        b->addTouchEventListener([this](platform::ui::Widget*, TouchType t) { holdStep(t, -10); });
    if (auto b = button("btn_jj"))
        b->addTouchEventListener([this](platform::ui::Widget*, TouchType t) { holdStep(t, 10); });
    readGoods();
    // The dialog opens at 1, or at 0 when not one unit can be bought.
    _number = _limited ? std::min<int64_t>(1, _maxBuyCount) : 1;
    // Affordability is applied to the opening count too, so the dialog can open at 0 although
    // units are left to buy.
    checkUpdata();
    updateNumberUI();
}

BuyItemTipNew::~BuyItemTipNew() = default;

void BuyItemTipNew::onEnter() {
    TipBase::onEnter();
    if (g_guideManager)
        if (auto ok = part("btn_confirm")) g_guideManager->register_(kGuideName, ok);
}

void BuyItemTipNew::onExit() {
    // Ends a repetition that is still running, so a button held down while the dialog goes away
    // does not keep stepping.
    _repeat = platform::Registration();
    if (g_guideManager) g_guideManager->unregister(kGuideName);
    TipBase::onExit();
}

// Sets _limited and _maxBuyCount, on which step() and the opening count depend, and fills the
// parts that stay the same while the count changes. The mall and sacred modes take their own way
// out early.
void BuyItemTipNew::readGoods() {
    if (_mode == kMallMode) return readMallGoods();
    const int64_t objID = JsonField::wholeOr(*_goods, "objID", 0);
    const int64_t limit = JsonField::wholeOr(*_goods, "limit", 0);
    auto name = part<platform::ui::Text>("itemName");
    showPart(name, true);
    if (_mode == kSacredMode) {
        showPart(part("icon"), false);
        if (name) {
            name->setString(texts::get(kTextSacredName));
            name->setTextColor(platform::Color4B(255, 210, 0, 255));
        }
        setText(part("lb_explain"), texts::get(kTextHeld) + std::to_string(JsonField::wholeOr(*_goods, "objNum", 0)));
        setText(part("itemCount"), texts::get(kTextLeft) + std::to_string(limit));
        // `limit` is what the day has left to buy: none left is none, not no limit.
        _limited = true;
        _maxBuyCount = std::max<int64_t>(limit, 0);
        if (auto icon = part<platform::ui::ImageView>("imgIcon1"))
            icon->loadTexture(kDiamondIcon);
        showPart(part("imgIcon1"), true);
        showPart(part("lblPrice1"), true);
        return;
    }
    if (auto icon = part("icon")) {
        c_Base::createNodeFromNode_ccs(icon, "c_Icon");
        if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) view->setItemId(objID, c_Icon::ShowNoName);
    }
    showName(objID);
    setText(part("lb_explain"), "");
    setText(part("itemCount"), std::to_string(owned(objID)));
    // Here a limit of 0 means no limit, unlike in the sacred mode above. _maxBuyCount is then 0 as
    // well, so it may be read as a cap only while _limited is true.
    _limited = limit > 0;
    if (_mode == 101 || _mode == kClockMode) {
        // In these modes the limit is used as what is left, with no purchases taken off.
        _maxBuyCount = std::max<int64_t>(limit, 0);
    } else {
        const int64_t bought = g_shopManager ? g_shopManager->getShopItemBuyTimes(JsonField::wholeOr(*_goods, "ID", 0)) : 0;
        // With a limit of 5 and 3 bought, 2 are left. The floor of 0 covers a bought count above
        // the limit.
        _maxBuyCount = std::max<int64_t>(limit - bought, 0);
    }
    int text = kTextLeftBuy;
    if (_index == 2 || (_mode == 4 && _index == 4)) text = kTextLeftToday;
    else if (_index == 101) text = kTextLeftExchange;
    // Apart from modes 102 and 103, the line appears just when there is a limit and something is
    // left of it.
    showLeft(text, _mode == 102 || _mode == 103 || (limit > 0 && _maxBuyCount > 0));
    const auto goodsPrices = currencies();
    if (_mode == kClockMode) {
        // The price stands in the clock row alone, under the total's title.
        showPart(part("nodePrice"), false);
        showPart(part("lb_totalprice"), false);
        showPart(part("Text_1"), true);
        showPart(part("Panel_1"), true);
        for (size_t i = 0; i < kClockCurrencies; ++i) {
            const std::string n = std::to_string(i + 1);
            auto icon = part<platform::ui::ImageView>("clock" + n);
            // Slots beyond the good's currencies are hidden, and layClockRow() later skips them by
            // that visibility.
            showPart(icon, i < goodsPrices.size());
            showPart(part("clockNum" + n), i < goodsPrices.size());
            if (i >= goodsPrices.size() || !icon) continue;
            const std::string path = itemIcon(goodsPrices[i].first);
            if (!path.empty()) icon->loadTexture(path);
            icon->setScale(kClockIconScale);
        }
        return;
    }
    for (size_t i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        auto icon = part(("imgIcon" + n).c_str());
        // The constructor has hidden the second pair, so a good with two currencies gets it back
        // here, and one with a single currency keeps it hidden.
        showPart(icon, i < goodsPrices.size() && _mode != 102 && _mode != 103);
        showPart(part(("lblPrice" + n).c_str()), i < goodsPrices.size() && _mode != 102 && _mode != 103);
        if (i >= goodsPrices.size()) continue;
        if (auto image = std::dynamic_pointer_cast<platform::ui::ImageView>(icon)) {
            const std::string path = currencyIcon(goodsPrices[i].first);
            if (!path.empty()) image->loadTexture(path);
        }
    }
}

void BuyItemTipNew::readMallGoods() {
    // The entry the mall manager keeps of the row, with its bought count and next price;
    // a row the manager does not hold counts as never bought and priced by no tier.
    const int64_t index = JsonField::wholeOr(*_goods, "index", 0);
    _mallItem = g_mallManager ? g_mallManager->getShopItemByJDIndex(index) : nullptr;
    if (!_mallItem) {
        // A stand-alone entry built from the row lets the code below read cap, count and price in
        // the same way as for a held one.
        _mallItem = MallManager::createShopItem();
        _mallItem->setJDData(*_goods);
    }
    // The reference points into the entry, which _mallItem keeps alive for the dialog's later
    // price checks.
    const Json& row = _mallItem->getJDData();
    const int64_t itemId = JsonField::wholeOr(row, "itemId", 0);
    const int64_t itemNum = JsonField::wholeOr(row, "itemNum", 1);
    if (auto icon = part("icon")) {
        c_Base::createNodeFromNode_ccs(icon, "c_Icon");
        if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
            view->setItemId(itemId, c_Icon::ShowNoName);
            // The stack size appears on the icon from 2 upward; a single item shows no number.
            if (itemNum > 1) view->setCount(static_cast<double>(itemNum));
        }
    }
    showPart(part("itemName"), true);
    showName(itemId);
    setText(part("lb_explain"), "");
    setText(part("itemCount"), std::to_string(owned(itemId)));
    // A cap of 0 or less means no limit. With a cap of 10 and 4 already bought, 6 remain; with the
    // cap reached, _limited stays true and _maxBuyCount is 0, so the dialog opens at 0.
    const int64_t cap = MallManager::getBuyCap(*_mallItem);
    _limited = cap > 0;
    _maxBuyCount = std::max<int64_t>(cap - _mallItem->getTimesValue(), 0);
    showLeft(kTextLeftBuy, _limited && _maxBuyCount > 0);
    if (auto icon = part<platform::ui::ImageView>("imgIcon1")) icon->loadTexture(kDiamondIcon);
    showPart(part("imgIcon1"), true);
    showPart(part("lblPrice1"), true);
}

void BuyItemTipNew::showName(int64_t typeID) {
    auto name = part<platform::ui::Text>("itemName");
    const auto row = g_clientDB ? g_clientDB->getBaseDataByID(typeID).first : std::nullopt;
    // Without a base row the name keeps the layout's text. Past this line g_clientDB is known to
    // be set, since the row came from it.
    if (!name || !row) return;
    std::string text = texts::name(row->value("name", Json()));
    const auto record = g_clientDB->getDataByID(typeID);
    if (record && record->isFragment()) text += texts::get(c_Icon::kFragmentNameText);
    name->setString(text);
    const auto quality = UIHelper::Quality(JsonField::wholeOr(*row, "quality", 0));
    name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality), 255));
}

// The number is put into the text even when the line is hidden; it reads _maxBuyCount, so the
// caller must have set that first.
void BuyItemTipNew::showLeft(int text, bool shown) {
    setText(part("buyLabel"), texts::get(text, _maxBuyCount));
    showPart(part("buyLabel"), shown);
}

// Pressing starts a timer that steps every kRepeatSeconds, and _repeated records whether it has
// fired. Releasing before the first tick gives one step; a cancelled touch ends the timer and adds
// none.
void BuyItemTipNew::holdStep(TouchType type, int64_t delta) {
    switch (type) {
        case TouchType::BEGAN:
            _repeated = false;
            // The registration owns the timer: replacing it with an empty one, as the release, the
            // cancel and onExit() do, stops the steps.
            _repeat = platform::Director::getInstance().getScheduler().schedule(whileAlive([this, delta](float) {
                                                                                    _repeated = true;
                                                                                    step(delta);
                                                                                }),
                                                                                kRepeatSeconds);
            break;
        case TouchType::ENDED:
            _repeat = platform::Registration();
            // A tap steps once; the release after a repetition adds nothing.
            if (!_repeated) step(delta);
            break;
        case TouchType::CANCELED: _repeat = platform::Registration(); break;
        default: break;
    }
}

// The entry point for the buttons' actions and for the same actions by name. "subjj" and "crejj"
// step by ten at once, without the timer that the held buttons use.
void BuyItemTipNew::cmd(const std::string& action) {
    if (action == "subj") return step(-1);
    if (action == "subjj") return step(-10);
    if (action == "crej") return step(1);
    if (action == "crejj") return step(10);
    if (action == "cancel") return hide();
    if (action != "confirm") return;
    // Nothing to buy: nothing is handed over (the button is disabled too).
    if (!canConfirm()) return;
    // If the touch-blocking layer cannot be shown, the confirm is dropped and the dialog stays
    // open with its count.
    if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
    if (g_guideManager) g_guideManager->nextStep();
    // Copied out before hide(), so that the callback and its arguments no longer depend on the
    // dialog once it is being closed.
    auto confirm = _confirm;
    const Json goods = *_goods;
    const int64_t count = _number;
    hide();
    if (confirm) confirm(goods, count);
}

void BuyItemTipNew::step(int64_t delta) {
    _number += delta;
    const int64_t top = _limited ? _maxBuyCount : kNoLimit;
    // The floor of 1 is applied before the cap, so a cap of 0 wins and the count stays 0. With 5
    // left, a step of ten from 1 gives 11 and ends at 5, and ten back from 5 gives -5 and ends at
    // 1.
    _number = std::min(std::max<int64_t>(_number, 1), top);
    checkUpdata();
    updateNumberUI();
}

// Lowers _number to what the player can pay for and never raises it, so it has to run after the
// count has been clamped. It may go below the floor of 1 set by step(), down to 0.
void BuyItemTipNew::checkUpdata() {
    if (_mode == kMallMode) return checkMallPrice();
    if (_mode == kSacredMode) {
        // The next purchases are priced one after the other.
        const int64_t diamonds = diamondsHeld();
        int64_t affordable = 0;
        for (int64_t k = 1; k <= _number; ++k) {
            // The price asked for k is compared as it is, not added to those before it; prices()
            // shows the result of the same call for the final count as the whole amount. The
            // search ends at the first k beyond the diamonds held.
            if ((g_sacredManager ? g_sacredManager->getBuyChallengesPrice(k) : 0) > diamonds) break;
            affordable = k;
        }
        _number = std::min(_number, affordable);
        return;
    }
    for (const auto& [currency, price] : currencies())
        if (price > 0) _number = std::min(_number, owned(currency) / price);
}

// Sets _totalPrice along with the count, since the tiers make the total more than a unit price
// times a number. prices() reads it afterwards, so the check has to run before the display is
// refreshed.
void BuyItemTipNew::checkMallPrice() {
    const int64_t diamonds = diamondsHeld();
    const int64_t bought = _mallItem ? _mallItem->getTimesValue() : 0;
    if (_limited && _maxBuyCount > 0) {
        // Below the cap each purchase costs what its number costs in the tiers: the count
        // is the purchases in a row, from the next one, that the diamonds pay for.
        const int64_t index = JsonField::wholeOr(_mallItem->getJDData(), "index", 0);
        int64_t total = 0, affordable = 0;
        // With 2 bought, a count of 3 and prices of 10, 20 and 30 for purchases 3 to 5, 35
        // diamonds pay for the first two: the count becomes 2 and the total 30. The sum is checked
        // before it is added, so the total never includes a purchase that was refused.
        for (int64_t k = bought + 1; k <= bought + _number; ++k) {
            const int64_t price = g_mallManager ? g_mallManager->getShopItemCurrentPrice(index, k) : 0;
            if (total + price > diamonds) break;
            total += price;
            ++affordable;
        }
        _number = affordable;
        _totalPrice = total;
        return;
    }
    // Taken when there is no cap or when it is used up. Each unit then costs the entry's present
    // price; with the cap used up the count is already 0, and so is the total.
    const int64_t unit = _mallItem ? _mallItem->getPriceValue() : 0;
    if (unit > 0) _number = std::min(_number, diamonds / unit);
    _totalPrice = unit * _number;
}

std::vector<std::pair<int64_t, int64_t>> BuyItemTipNew::currencies() const {
    if (_mode != kClockMode) return ArenaShopCell::pricesOf(*_goods);
    // The clock shop prices in up to three currencies.
    const auto types = ShopGoods::numberList(*_goods, "currencyType");
    const auto values = ShopGoods::numberList(*_goods, "currencyValue");
    std::vector<std::pair<int64_t, int64_t>> out;
    // A currency without a matching value gets the price 0, which shows as 0 and does not hold the
    // count down.
    for (size_t i = 0; i < types.size() && i < kClockCurrencies; ++i)
        out.emplace_back(types[i], i < values.size() ? values[i] : 0);
    return out;
}

// Gives the totals for the present count, one per currency, in the order of the price slots. The
// mall and sacred modes always have the single currency diamonds.
std::vector<std::pair<int64_t, int64_t>> BuyItemTipNew::prices() const {
    if (_mode == kMallMode) {
        const int64_t unit = _mallItem ? _mallItem->getPriceValue() : 0;
        // A count of 1 shows the entry's own price; other counts show the total that
        // checkMallPrice() has stored.
        return {{ITEM_DIAMOND, _number == 1 ? unit : _totalPrice}};
    }
    if (_mode == kSacredMode)
        return {{ITEM_DIAMOND, g_sacredManager ? g_sacredManager->getBuyChallengesPrice(_number) : 0}};
    auto out = currencies();
    for (auto& entry : out) entry.second *= _number;
    return out;
}

void BuyItemTipNew::updateNumberUI() {
    setText(part("lb_num"), std::to_string(_number));
    if (auto ok = part<platform::ui::Button>("btn_confirm")) {
        ok->setEnabled(canConfirm());
        ok->setBright(canConfirm());
    }
    const auto totals = prices();
    if (_mode == kClockMode) {
        // The amounts are written before the row is laid out, because its width depends on the new
        // texts; "x9" growing to "x10" moves every pair.
        for (size_t i = 0; i < totals.size() && i < kClockCurrencies; ++i)
            setText(part("clockNum" + std::to_string(i + 1)), "x" + std::to_string(totals[i].second));
        return layClockRow();
    }
    for (size_t i = 0; i < totals.size() && i < 2; ++i)
        setText(part(("lblPrice" + std::to_string(i + 1)).c_str()),
                (_mode == kSacredMode ? "x" : "") + std::to_string(totals[i].second));
}

void BuyItemTipNew::layClockRow() {
    // The shown pairs side by side, the row centred under the total's title.
    auto title = part("Text_1");
    auto row = part("Panel_1");
    if (!title || !row) return;
    struct Pair {
        std::shared_ptr<platform::Node> icon, amount;
    };
    std::vector<Pair> pairs;
    float width = 0;
    for (size_t i = 0; i < kClockCurrencies; ++i) {
        const std::string n = std::to_string(i + 1);
        auto icon = part("clock" + n);
        auto amount = part("clockNum" + n);
        if (!icon || !amount || !icon->isVisible()) continue;
        // The spacing stands between pairs, so none is added before the first.
        if (!pairs.empty()) width += kClockSpacing;
        width += icon->getContentSize().width * icon->getScaleX() + kClockGap + amount->getContentSize().width;
        pairs.push_back({icon, amount});
    }
    const float middle = row->getContentSize().height / 2;
    title->setPosition(title->getPositionX(), row->getPositionY() + middle + kClockTitleRaise);
    // The title's x becomes an offset from the row's own x, less half the width. With the title at
    // 300, the row at 200 and two pairs of a 40 wide icon and a 50 wide amount, the width is 96 +
    // 24 + 96 = 216, and the first icon starts at -8.
    float x = title->getPositionX() - row->getPositionX() - width / 2;
    for (const auto& [icon, amount] : pairs) {
        const float iconWidth = icon->getContentSize().width * icon->getScaleX();
        // x is the left edge of the icon, and adding its share of the width by the anchor puts
        // that edge there whatever anchor the layout uses.
        icon->setPosition(x + iconWidth * icon->getAnchorPoint().x, middle);
        x += iconWidth + kClockGap;
        // The amount is anchored at its left, so that x can be used as its edge directly and a
        // longer number grows to the right.
        amount->setAnchorPoint(platform::Vec2(0, 0.5f));
        amount->setPosition(x, middle);
        x += amount->getContentSize().width + kClockSpacing;
    }
}
