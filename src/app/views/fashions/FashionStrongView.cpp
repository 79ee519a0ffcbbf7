/*
 * Compares an outfit's current level with the next one, prices that step, requests it and animates
 * the gain. updateWithData stores the entry and draws it. onEnhance checks the price held in
 * _price and sends the request; the reply starts the effect and then refreshes the screen. While
 * _effect is set, updateWithData only stores the entry, so the moving rows are not overwritten.
 * finishEffect, or another press of the enhance button, clears the flag and has everything
 * redrawn.
 */
#include "app/views/fashions/FashionStrongView.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "app/RefAndUpgActMg.h"
#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/components/EffectText.h"
#include "app/layer/l_ObtainWay.h"
#include "app/utility/lazy.h"
#include "app/views/fashions/FashionMainView.h"
#include "app/views/fashions/MachaCell.h"
#include "app/views/fashions/MachaSkInfView.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "engine/VerticalLabel.h"
#include "data/Item.h"
#include "managers/ItemManager.h"
#include "managers/MechaManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

int64_t idOf(const Json& entry) { return JsonField::wholeOr(entry, "ID", 0); }
int64_t levelOf(const Json& entry) { return JsonField::wholeOr(entry, "level", 1); }

// Total growth of attribute i at a level, rounded down after multiplying: a step of 2.5 gives 0 at
// level 1, 7 at level 4 (from 7.5) and 10 at level 5. A result that is not finite becomes 0.
double grown(const Json& entry, int i, int64_t level) {
    const double step = JsonField::numberOr(entry, "effectGrowValue" + std::to_string(i), 0);
    const double value = std::floor(step * static_cast<double>(level - 1));
    return std::isfinite(value) ? value : 0;
}

void openObtainWay(int64_t id) {
    if (!g_sceneManager || !g_tipManager || id <= 0) return;
    auto panel = g_sceneManager->showCCSView("l_ObtainWay", g_tipManager->getTipsLayer());
    // A panel that could not be opened, or one without the expected view, is passed over.
    if (auto* way = panel ? c_Base::viewOf<l_ObtainWay>(panel.get()) : nullptr) way->setCellContent(id);
}

void labelText(const std::shared_ptr<platform::Node>& node, const std::string& text) {
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(node)) label->setString(text);
}

}  // namespace

FashionStrongView::FashionStrongView() : _entry(std::make_unique<Json>(Json::object())) { setName("FashionStrongView"); }
FashionStrongView::~FashionStrongView() = default;

void FashionStrongView::init() {
    if (!hasLayout()) return;
    if (auto button = part<platform::ui::Button>("btnTalent")) {
        button->setTitleText(texts::get(kTextTalents));
        button->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onTalents(); }));
    }
    if (auto button = part<platform::ui::Button>("btnEnhance")) {
        button->setTitleText(texts::get(kTextEnhance));
        button->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onEnhance(); }));
    }
    MachaCell::pressFeedback(part<platform::ui::Widget>("imgCard"),
                             whileAlive([this] { onCard(); }));
}

void FashionStrongView::updateWithData(const Json& entry) {
    *_entry = entry;
    // The entry above is stored even during the effect, so the redraw at its end works from the
    // newest data.
    if (_effect) return;
    stopEffect();
    draw();
}

void FashionStrongView::draw() {
    const Json& entry = *_entry;
    MachaCell::showHead(part<platform::ui::ImageView>("imgCard"), part("nameNode"), entry, kNameSize);
    // This must come before _price.top is read, because it works out the price for this entry and
    // with it whether a next level exists.
    drawPrice();
    const int64_t level = levelOf(entry);
    const bool top = _price.top;
    setText("lblRowName1", texts::get(kTextLevel));
    setText("lblRowCur1", "Lv." + std::to_string(level));
    setText("lblRowNext1", top ? "???" : "Lv." + std::to_string(level + 1));
    for (int i = 1; i <= 4; ++i) {
        const int64_t type = JsonField::wholeOr(entry, "effectGrowType" + std::to_string(i), 0);
        const std::string name = EffectText::name(type);
        // Row 1 holds the level, so attributes 1 to 4 use rows 2 to 5. An attribute without a name
        // hides its whole row.
        const std::string row = std::to_string(i + 1);
        for (const char* prefix : {"lblRowName", "lblRowCur", "lblRowNext", "imgRowArrow"})
            show(prefix + row, !name.empty());
        if (name.empty()) continue;
        setText("lblRowName" + row, name);
        setText("lblRowCur" + row, EffectText::value(type, grown(entry, i, level)));
        setText("lblRowNext" + row, top ? "???" : EffectText::value(type, grown(entry, i, level + 1)));
    }
    // The nearest talent still locked.
    std::string talent = texts::get(kTextAllTalents);
    // The first row above the current level wins, so this relies on the rows coming in rising
    // level order: at level 12, rows for 10, 20 and 30 give the one for 20. If none is higher, the
    // text stays at all talents.
    if (g_mechaManager)
        for (const Json& row : g_mechaManager->talentRowsOf(idOf(entry)))
            if (JsonField::wholeOr(row, "mechaLevel", 0) > level) {
                talent = texts::get(kTextNextTalent, JsonField::shownTextAt(row, "name"),
                                    JsonField::shownTextAt(row, "effectDescr"), JsonField::wholeOr(row, "mechaLevel", 0));
                break;
            }
    setText("lblTalent", talent);
}

void FashionStrongView::drawPrice() {
    const Json& entry = *_entry;
    const int64_t level = levelOf(entry);
    // Prices are looked up by the level to be reached: an outfit at level 9 asks for the row of
    // 10. No row, or no manager, is treated as the top level.
    auto row = g_mechaManager ? g_mechaManager->priceOf(level + 1, JsonField::wholeOr(entry, "quality", 1))
                              : std::nullopt;
    // Starting from a fresh Price keeps an earlier outfit's item from staying behind when the new
    // row asks for gold alone.
    _price = Price{};
    _price.top = !row;
    if (row) {
        _price.gold = row->gold;
        if (row->itemID > 0) {
            _price.itemID = row->itemID;
            _price.needed = row->itemCount;
            auto item = g_itemManager ? g_itemManager->getItem(row->itemID) : nullptr;
            _price.owned = item ? item->getCount() : 0;
        }
    }
    const bool item = !_price.top && _price.itemID > 0;
    if (auto holder = part("itemIcon")) {
        // draw runs again after each refresh; without this the icons would pile up in the holder.
        holder->removeAllChildren();
        holder->setVisible(item);
        if (item)
            if (auto icon = c_Base::createNode_ccs("c_Icon")) {
                icon->setScale(0.7f);
                const platform::Size size = holder->getContentSize();
                icon->setPosition(platform::Vec2(size.width / 2, size.height / 2));
                if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
                    view->setItemId(_price.itemID, c_Icon::ShowOnlyNameRight);
                    view->enableIconClick();
                }
                holder->addChild(icon);
            }
    }
    if (auto count = part("lblItemCount")) {
        count->setVisible(item);
        labelText(count, lazy::intToString(static_cast<double>(_price.owned)) + "/" + std::to_string(_price.needed));
    }
    if (auto tip = part("lblTop")) {
        tip->setVisible(_price.top);
        labelText(tip, texts::get(kTextTop));
    }
    for (const char* name : {"imgGold", "lblGold", "btnEnhance"})
        show(name, !_price.top);
    setText("lblGold", std::to_string(_price.gold));
}

void FashionStrongView::onCard() {
    if (g_tipManager) g_tipManager->showMechaInfoTip(*_entry);
}

void FashionStrongView::onTalents() {
    if (g_tipManager) g_tipManager->showTipLayerWithParams(MachaSkInfView::NAME, *_entry);
}

void FashionStrongView::onEnhance() {
    // A press during the effect ends it and goes on to the next enhancement. The flag has to be
    // cleared before onDataRsp, or updateWithData would return without drawing and the checks
    // below would use the old price.
    if (_effect) {
        stopEffect();
        _effect = false;
        if (_delegate)
            _delegate->onDataRsp();
        else
            draw();
    }
    const int64_t gold = g_selfModel ? g_selfModel->getGold() : 0;
    const int64_t roleLevel = g_selfModel ? g_selfModel->getLevel() : 0;
    // Shortages are checked before the level cap, gold first, and the first one found opens its
    // own panel. At the top level both are skipped, as there is no price.
    if (!_price.top && _price.gold > gold) {
        openObtainWay(ITEM_GOLD);
        return;
    }
    if (!_price.top && _price.itemID > 0 && _price.owned < _price.needed) {
        openObtainWay(_price.itemID);
        return;
    }
    // An outfit must stay below twice the role's level before it is enhanced: at role level 10,
    // level 19 may go on to 20, and level 20 is refused.
    if (_price.top || levelOf(*_entry) >= 2 * roleLevel) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextCap));
        return;
    }
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("MechaEnhance", whileAlive([this](const Json&, const std::string&) {
                                    // startEffect comes before onDataRsp because it reads the old
                                    // level from _entry, which the refresh replaces. It also sets
                                    // _effect, so that refresh leaves the rows to the animation.
                                    startEffect();
                                    drawPrice();
                                    if (_delegate) _delegate->onDataRsp();
                                }),
                                Json{{"mechaId", idOf(*_entry)}});
}

void FashionStrongView::startEffect() {
    const Json& entry = *_entry;
    const int64_t oldLevel = levelOf(entry);
    // The new level as the collection now holds it.
    const Json* record = g_mechaManager ? g_mechaManager->recordOf(idOf(entry)) : nullptr;
    const int64_t newLevel = record ? JsonField::wholeOr(*record, "level", 1) : 1;
    // stopEffect clears labels and scrolling left from an earlier run but does not touch _effect,
    // so the flag is set separately.
    stopEffect();
    _effect = true;
    std::vector<std::shared_ptr<platform::Node>> labels;
    bool grows = false;
    for (int i = 4; i >= 1; --i) {
        const int64_t type = JsonField::wholeOr(entry, "effectGrowType" + std::to_string(i), 0);
        const std::string name = EffectText::name(type);
        auto target = part("lblRowCur" + std::to_string(i + 1));
        if (name.empty() || !target) continue;
        // The gain shown is the difference of two rounded totals: with a step of 2.5, going from
        // level 4 to 5 is 7 to 10, so the label reads 3.
        const double from = grown(entry, i, oldLevel), to = grown(entry, i, newLevel);
        const bool percent = EffectText::isPercent(type);
        auto label = RefAndUpgActMg::createLabel(name + "+" + RefAndUpgActMg::numToString(percent, to - from),
                                                 platform::Color3B(80, 230, 80), 24);
        labels.push_back(label);
        _flying.push_back(label);
        grows = true;
        // Each label flies to its row first; only on arrival does the row count up from the old
        // value to the new, and the end of that count calls finishEffect.
        RefAndUpgActMg::flyTxt(shared_from_this(), label, target, whileAlive([this, target, from, to, percent] {
                                   RefAndUpgActMg::scrollTxt(target, from, to, percent, "+%s",
                                                             whileAlive([this] { finishEffect(); }));
                               }));
    }
    if (auto target = part("lblRowCur1")) {
        auto label = RefAndUpgActMg::createLabel(texts::get(kTextLevelUp, newLevel), platform::Color3B(255, 255, 255), 26);
        labels.push_back(label);
        _flying.push_back(label);
        RefAndUpgActMg::flyTxt(shared_from_this(), label, target,
                               whileAlive([this, target, oldLevel, newLevel, grows] {
                                   RefAndUpgActMg::scrollTxt(target, double(oldLevel), double(newLevel), false, "Lv.%s",
                                                             whileAlive([this, grows] {
                                                                 // The level row ends the effect only when no
                                                                 // attribute row is flying; otherwise those rows do.
                                                                 // grows is copied here after the loop above, so it
                                                                 // already has its final value.
                                                                 if (!grows) finishEffect();
                                                             }));
                               }));
    }
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    // The start point is given in screen coordinates, halfway across and 200 up, and is converted
    // to this view's own space.
    platform::Vec2 from = convertToNodeSpace(platform::Vec2(screen.width / 2, 200));
    RefAndUpgActMg::addNodeList(shared_from_this(), from, &labels);
}

void FashionStrongView::finishEffect() {
    // Several rows may report their end. The first one finishes the effect for all, and later
    // calls find the flag cleared and return.
    if (!_effect) return;
    _effect = false;
    stopEffect();
    if (_delegate)
        _delegate->onDataRsp();
    else
        draw();
}

void FashionStrongView::stopEffect() {
    // The labels are held weakly, so one that has already gone is skipped.
    for (auto& weak : _flying)
        if (auto label = weak.lock()) label->removeFromParent();
    _flying.clear();
    for (int i = 1; i <= kRows; ++i)
        if (auto label = part("lblRowCur" + std::to_string(i))) {
            // Both the count and the running actions are stopped, and the scale is put back to 1
            // in case an action was cut off partway.
            label->unschedule(RefAndUpgActMg::kScrollKey);
            label->stopAllActions();
            label->setScale(1);
        }
}
