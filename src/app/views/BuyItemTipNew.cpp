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
#include "managers/GuideManager.h"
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

constexpr const char* kDiamondIcon = "ui/public/icon_diamond.png";
// The layout's parts its other uses show and this one does not.
constexpr const char* kHidden[] = {"imgChallenge", "buyLabelExplain", "lblStarCoinTitle", "imgStarCoin",
                                   "lblStarCoinNum", "Panel_1",       "imgIcon2",         "lblPrice2"};

const bool registered = [] {
    BuyItemTipNew::install();
    return true;
}();

void showPart(const std::shared_ptr<platform::Node>& node, bool shown) {
    if (node) node->setVisible(shown);
}

int64_t owned(int64_t typeID) {
    if (ClientDB::kindOf(typeID) == T_EQUIP && g_equipManager) return g_equipManager->getEquipCountByCfgID(typeID);
    const auto record = g_clientDB ? g_clientDB->getDataByID(typeID) : nullptr;
    return record ? record->getCount() : 0;
}

std::string iconOf(int64_t typeID) {
    if (typeID == ITEM_DIAMOND) return kDiamondIcon;
    const auto row = g_clientDB ? g_clientDB->getBaseDataByID(typeID).first : std::nullopt;
    const std::string code = row ? JsonField::textOr(*row, "code", "") : std::string();
    return code.empty() ? std::string() : "#item/" + code + "_b.png";
}

}  // namespace

void BuyItemTipNew::install() {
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

BuyItemTipNew::BuyItemTipNew(int64_t mode, const Json& goods, Confirm onConfirm, const Json& index)
    : _mode(mode), _goods(std::make_unique<Json>(goods.is_object() ? goods : Json::object())),
      _confirm(std::move(onConfirm)), _index(JsonField::whole(index).value_or(0)) {
    setName(NAME);
    auto root = loadContent(kLayout);
    if (!root) return;
    for (const char* name : kHidden) showPart(part(name), false);
    setText(part("lb_title"), texts::get(kTextTitle));
    setText(part("Text_1"), texts::get(kTextTotal));
    showPart(part("Text_1"), false);
    setText(part("lb_totalprice"), texts::get(kTextTotal));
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
    if (auto b = button("btn_ss"))
        b->addTouchEventListener([this](platform::ui::Widget*, TouchType t) { holdStep(t, -10); });
    if (auto b = button("btn_jj"))
        b->addTouchEventListener([this](platform::ui::Widget*, TouchType t) { holdStep(t, 10); });
    readGoods();
    // Count 1 is shown without testing the balance.
    updateNumberUI();
}

BuyItemTipNew::~BuyItemTipNew() = default;

void BuyItemTipNew::onEnter() {
    TipBase::onEnter();
    if (g_guideManager)
        if (auto ok = part("btn_confirm")) g_guideManager->register_(kGuideName, ok);
}

void BuyItemTipNew::onExit() {
    _repeat = platform::Registration();
    if (g_guideManager) g_guideManager->unregister(kGuideName);
    TipBase::onExit();
}

void BuyItemTipNew::readGoods() {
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
        _maxBuyCount = limit;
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
    const auto row = g_clientDB ? g_clientDB->getBaseDataByID(objID).first : std::nullopt;
    if (name && row) {
        std::string text = texts::name(row->value("name", Json()));
        const auto record = g_clientDB->getDataByID(objID);
        if (record && record->isFragment()) text += texts::get(c_Icon::kFragmentNameText);
        name->setString(text);
        const auto quality = UIHelper::Quality(JsonField::wholeOr(*row, "quality", 0));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality), 255));
    }
    setText(part("lb_explain"), "");
    setText(part("itemCount"), std::to_string(owned(objID)));
    if (_mode == 101) {
        _maxBuyCount = limit;
    } else {
        const int64_t bought = g_shopManager ? g_shopManager->getShopItemBuyTimes(JsonField::wholeOr(*_goods, "ID", 0)) : 0;
        _maxBuyCount = std::max<int64_t>(limit - bought, 0);
    }
    int text = kTextLeftBuy;
    if (_index == 2 || (_mode == 4 && _index == 4)) text = kTextLeftToday;
    else if (_index == 101) text = kTextLeftExchange;
    setText(part("buyLabel"), texts::get(text, _maxBuyCount));
    showPart(part("buyLabel"), _mode == 102 || _mode == 103 || (limit > 0 && _maxBuyCount > 0));
    const auto currencies = ArenaShopCell::pricesOf(*_goods);
    for (size_t i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        auto icon = part(("imgIcon" + n).c_str());
        showPart(icon, i < currencies.size() && _mode != 102 && _mode != 103);
        showPart(part(("lblPrice" + n).c_str()), i < currencies.size() && _mode != 102 && _mode != 103);
        if (i >= currencies.size()) continue;
        if (auto image = std::dynamic_pointer_cast<platform::ui::ImageView>(icon)) {
            const std::string path = iconOf(currencies[i].first);
            if (!path.empty()) image->loadTexture(path);
        }
    }
}

void BuyItemTipNew::holdStep(TouchType type, int64_t delta) {
    switch (type) {
        case TouchType::BEGAN:
            _repeated = false;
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

void BuyItemTipNew::cmd(const std::string& action) {
    if (action == "subj") return step(-1);
    if (action == "subjj") return step(-10);
    if (action == "crej") return step(1);
    if (action == "crejj") return step(10);
    if (action == "cancel") return hide();
    if (action != "confirm") return;
    if (g_sceneManager && !g_sceneManager->showTouchSwallowLayer()) return;
    if (g_guideManager) g_guideManager->nextStep();
    auto confirm = _confirm;
    const Json goods = *_goods;
    const int64_t count = _number;
    hide();
    if (confirm) confirm(goods, count);
}

void BuyItemTipNew::step(int64_t delta) {
    _number += delta;
    if (_number <= 1) _number = 1;
    else _number = std::min(_number, _maxBuyCount > 0 ? _maxBuyCount : kNoLimit);
    checkUpdata();
    updateNumberUI();
}

void BuyItemTipNew::checkUpdata() {
    if (_mode == kSacredMode) {
        // The next purchases are priced one after the other.
        const int64_t diamonds = g_selfModel ? g_selfModel->getDiamond() : 0;
        int64_t affordable = 0;
        for (int64_t k = 1; k <= _number; ++k) {
            if ((g_sacredManager ? g_sacredManager->getBuyChallengesPrice(k) : 0) > diamonds) break;
            affordable = k;
        }
        _number = std::min(_number, affordable);
        return;
    }
    for (const auto& [currency, price] : ArenaShopCell::pricesOf(*_goods))
        if (price > 0) _number = std::min(_number, owned(currency) / price);
}

std::vector<std::pair<int64_t, int64_t>> BuyItemTipNew::prices() const {
    if (_mode == kSacredMode)
        return {{ITEM_DIAMOND, g_sacredManager ? g_sacredManager->getBuyChallengesPrice(_number) : 0}};
    auto out = ArenaShopCell::pricesOf(*_goods);
    for (auto& entry : out) entry.second *= _number;
    return out;
}

void BuyItemTipNew::updateNumberUI() {
    setText(part("lb_num"), std::to_string(_number));
    const auto totals = prices();
    for (size_t i = 0; i < totals.size() && i < 2; ++i)
        setText(part(("lblPrice" + std::to_string(i + 1)).c_str()),
                (_mode == kSacredMode ? "x" : "") + std::to_string(totals[i].second));
}
