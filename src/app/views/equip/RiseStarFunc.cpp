/*
 * Shows a piece's stars, next-star bonus, exp bar, luck and costs, and runs a star rise from the
 * button to its feedback. setData draws the tab from the piece and its "equipstar" rows. onRiseBtn
 * checks the chosen cost and sends the request; the reply goes through onRsp, which plays a hit
 * effect, to onEffAnimOver, which compares the old and new star state and flies the differences
 * over a screen that still shows the old values. A later setData, from the end of a scroll or the
 * next rise, brings the screen up to date. In automatic mode onEffAnimOver also schedules the next
 * rise.
 */
#include "app/views/equip/RiseStarFunc.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/RefAndUpgActMg.h"
#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/components/EffectText.h"
#include "app/components/NodePath.h"
#include "app/layer/l_ObtainWay.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/views/equip/EquipFuncsView.h"
#include "config/Captions.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/BaseData.h"
#include "data/Equip.h"
#include "launcher/LauncherConfig.h"
#include "managers/EquipManager.h"
#include "managers/GAudioManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// Only the initialiser matters: it runs during static initialisation and hands the host a factory
// for tab 3. The order of static initialisation across source files is not fixed, so nothing here
// may rely on another file's globals being ready.
const bool registered = [] {
    EquipFuncsView::registerTab(3, [] { return platform::ui::create<RiseStarFunc>(); });
    return true;
}();

constexpr float kHitDrop = 110;
constexpr float kTabRaise = 120;
const platform::Color3B kGreen(0, 255, 0), kWhite(255, 255, 255);
// The rows, the field pairs below and the titles in init share one order: gold, diamond, fragment.
// _cost is the 1-based position in it and also goes to the server as "type", so the lists must be
// reordered together or not at all.
const char* const kCostRows[] = {"Panel_2", "Panel_3", "Panel_4"};
const char* const kCostPairs[][2] = {{"goldCostID", "goldCost"}, {"diamondCostID", "diamondCost"},
                                      {"fragmentCostID", "fragmentCost"}};

int64_t whole(const Json& row, const char* field) { return JsonField::wholeOr(row, field, 0); }

// Gold and diamond are balances on the player's model, while other costs are counted from their
// item record. An item without a record counts as 0 held, so a positive cost in it is refused
// before sending.
int64_t heldOf(int64_t itemID) {
    if (itemID == ITEM_GOLD) return g_selfModel ? g_selfModel->getGold() : 0;
    if (itemID == ITEM_DIAMOND) return g_selfModel ? g_selfModel->getDiamond() : 0;
    auto record = g_clientDB ? g_clientDB->getDataByID(itemID) : nullptr;
    return record ? record->getCount() : 0;
}

// A multiplier as the player reads it: 2, 1.5.
std::string multiplier(double times) {
    // Two decimals are written first and then trimmed: 1.5 gives "1.50" and then "1.5"; 2 gives
    // "2.00", "2." and then "2". The point stops the zero loop, so 10 stays "10" and does not
    // shrink to "1".
    std::string text = fmt::format("{:.2f}", times);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string shown(int64_t effect, double value) {
    return "+" + RefAndUpgActMg::numToString(EffectText::isPercent(effect), value);
}

}  // namespace

// _oldStar is allocated here and dereferenced without a check in setData and onEffAnimOver, so it
// must never be left null.
RiseStarFunc::RiseStarFunc() : _oldStar(std::make_unique<Json>(Json::object())) { setName("RiseStarFunc"); }

RiseStarFunc::~RiseStarFunc() = default;

platform::NodePtr RiseStarFunc::nodeAt(const std::string& path) const {
    return NodePath::find(root(), path);
}

std::string RiseStarFunc::textAt(const std::string& path) const {
    auto text = at<platform::ui::Text>(path);
    return text ? text->getString() : std::string();
}

namespace {
// A node missing from the layout is skipped silently. Without a colour the text keeps the one it
// has, so a caller that colours a text by state has to pass a colour for every state.
void setTextAt(const RiseStarFunc& tab, const std::string& path, const std::string& value,
               std::optional<platform::Color3B> colour = std::nullopt) {
    auto text = tab.at<platform::ui::Text>(path);
    if (!text) return;
    text->setString(value);
    if (colour) text->setTextColor(platform::Color4B(*colour));
}
}  // namespace

void RiseStarFunc::init() {
    // The tab has no size of its own: the host places it at its own origin.
    if (!hasLayout()) return;
    root()->setAnchorPoint(platform::Vec2(0, 0));
    // The root goes down by ADPAT_SUB_HEIGHT and Panel_1 goes up by the same amount, so Panel_1
    // keeps its height while the other panels sink. With 100, the root sits at 20 and Panel_1 is
    // raised by 100. The second shift is relative, so it must be applied once only.
    root()->setPosition(0, kTabRaise - static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT));
    if (auto top = at("Panel_1")) top->setPositionY(top->getPositionY() + static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT));
    if (auto name = at<platform::ui::Text>("Panel_1/lblName"))
        name->enableOutline({0, 0, 0, 255}, 1);
    setTextAt(*this, "Panel_3/Panel_2/Text_1", texts::get(kTextMax));
    setTextAt(*this, "Panel_3/Panel_1/Text_2", texts::get(kTextStarExp));
    const int titles[] = {kTextGold, kTextDiamond, kTextFragment};
    for (int k = 0; k < 3; ++k) {
        const std::string row = std::string("Panel_3/Panel_1/") + kCostRows[k];
        setTextAt(*this, row + "/Text_1", texts::get(titles[k]));
        const int cost = k + 1;
        // The touch area is the row's image, but the whole row grows with the press.
        bindPress(at(row + "/Image_1"), at(row), [this, cost] { onCostSelected(cost); });
    }
    bindPress(at("Panel_1/Image_3"), at("Panel_1/Image_3"), [this] { onHelp(); });
    auto wire = [this](const char* path, int textID, std::function<void()> action) {
        auto button = at<platform::ui::Button>(path);
        if (!button) return;
        button->setTitleText(texts::get(textID));
        button->setPressedActionEnabled(true);
        button->setZoomScale(0.1f);
        button->addClickEventListener(whileAlive([action = std::move(action)](platform::ui::Widget*) { action(); }));
    };
    // A tap during automatic mode is ignored; otherwise it would send a rise on top of the
    // scheduled ones.
    wire("Panel_3/Panel_1/Button_1", kTextRise, [this] {
        if (!_auto) onRiseBtn();
    });
    wire("Panel_3/Panel_1/Button_2", kTextAuto, [this] { onOneKey(); });
}

// The node grows by a tenth while the finger is on it, goes back when it leaves, and a lift
// on it plays the click sound and acts; a lift after leaving does nothing.
void RiseStarFunc::bindPress(const platform::NodePtr& node, const platform::NodePtr& grows, std::function<void()> action) {
    auto widget = std::dynamic_pointer_cast<platform::ui::Widget>(node);
    if (!widget) return;
    widget->setTouchEnabled(true);
    // The listener holds the scaled node weakly, so it does not keep the node alive. If that node
    // is gone the touch does nothing, action included.
    std::weak_ptr<platform::Node> target = grows ? grows : node;
    widget->addTouchEventListener(whileAlive([target, action = std::move(action)](platform::ui::Widget* sender,
                                                                                  platform::ui::Widget::TouchEventType type) {
        using Type = platform::ui::Widget::TouchEventType;
        auto node = target.lock();
        if (!node) return;
        if (type == Type::BEGAN) node->setScale(1.1f);
        if (type == Type::MOVED) node->setScale(sender->isHighlighted() ? 1.1f : 1.0f);
        if (type == Type::CANCELED) node->setScale(1);
        if (type == Type::ENDED) {
            node->setScale(1);
            if (g_audioManager) g_audioManager->dispatchClickSoundEvent(sender);
            action();
        }
    }));
}

// The host's common signature; this tab needs neither the slot nor the pet.
void RiseStarFunc::setData(std::shared_ptr<Equip> piece, std::optional<int>, std::shared_ptr<Pet>) {
    setData(std::move(piece));
}

int64_t RiseStarFunc::starLevel() const { return _piece ? _piece->getStarLevel() : 0; }

// Returns a copy, and an empty object when there is no piece or no star data, so callers can read
// level, exp and luck with a default of 0 and need no further checks.
Json RiseStarFunc::starState() const {
    if (!_piece) return Json::object();
    const Json& data = _piece->getData();
    auto it = data.find("star");
    return it != data.end() && it->is_object() ? *it : Json::object();
}

// The pointer leads into _rows, which setData clears and refills. Fetch it again after any setData
// call; onRiseBtn does so by redrawing before it asks for the row.
const Json* RiseStarFunc::nextRow() const {
    auto it = _rows.find(starLevel() + 1);
    return it == _rows.end() ? nullptr : &it->second;
}

// Adds both bonuses of the stars reached, then the share of the next star's effectExp that the exp
// has earned, rounded down. If star 1 gives 10 + 5 and star 2 gives 20 for 100 exp, level 1 with
// 52 exp yields 15 + floor(10.4) = 25. The next star's effectStar counts only once that star is
// reached.
double RiseStarFunc::starEffectOf(const std::map<int64_t, Json>& rows, int64_t level, double exp) {
    double sum = 0;
    for (const auto& [star, row] : rows)
        if (star <= level) sum += JsonField::numberOr(row, "effectExp", 0) + JsonField::numberOr(row, "effectStar", 0);
    auto next = rows.find(level + 1);
    if (next != rows.end()) {
        const double need = JsonField::numberOr(next->second, "needExp", 0);
        // A row that needs no exp adds no partial share, which also avoids a division by 0.
        if (need > 0) sum += std::floor(JsonField::numberOr(next->second, "effectExp", 0) * exp / need);
    }
    return sum;
}

// The grade is the position of the last threshold not above the luck. With thresholds 0, 50 and
// 100, a luck of 60 gives grade 2. It stays within 1 to 3, which setData relies on to index its
// three colours; an entry that is not a whole number never matches.
int RiseStarFunc::luckGrade(const Json& row, int64_t luck) {
    int grade = 1;
    const Json* section = JsonField::find(row, "successDescSection");
    if (!section || !section->is_array()) return grade;
    for (size_t k = 0; k < section->size() && k < 3; ++k)
        if (JsonField::whole((*section)[k]).value_or(INT64_MAX) <= luck) grade = static_cast<int>(k) + 1;
    return grade;
}

// A three-star piece loses the first and last of the five star images, leaving Image_5 to Image_7.
void RiseStarFunc::trimStars() {
    if (!_piece || _piece->getMaxStarLevel() != 3) return;
    for (const char* name : {"Image_4", "Image_8"})
        if (auto star = at(std::string("Panel_1/") + name)) star->removeFromParent();
}

void RiseStarFunc::makeIcon() {
    if (_icon) _icon->removeFromParent();
    _icon = bobbingIcon(at("Panel_2/Panel_1"), _piece, false, whileAlive([this] { leaveHost(*this); }));
}

// Redraws everything from the piece, and is called for a new piece as well as after a rise. The
// piece is stored even when there is no layout to draw on.
void RiseStarFunc::setData(std::shared_ptr<Equip> piece) {
    _piece = std::move(piece);
    if (!_piece || !hasLayout()) return;
    const Json row = _piece->getBase() ? *_piece->getBase() : Json::object();
    const int64_t quality = JsonField::wholeOr(row, "quality", 6);
    setTextAt(*this, "Panel_1/lblName", JsonField::textOr(row, "name", ""), UIHelper::getLabelColorByQuality(quality));
    // A redraw of the same piece keeps its icon, so only a change of piece rebuilds it.
    if (_shownFor != _piece->getID()) {
        trimStars();  // once: what is removed stays removed
        _shownFor = _piece->getID();
        makeIcon();
    }
    // Rows are keyed by star in a sorted map, so begin() is the lowest star's row; the effect kind
    // for the whole piece is read from it.
    _rows.clear();
    if (g_clientDB)
        g_clientDB->table("equipstar").forEachRow([&](const Json& r) {
            if (whole(r, "equipID") == _piece->getConfigID()) _rows[whole(r, "star")] = r;
        });
    // The screen now matches the piece, so the next rise needs no catch-up redraw.
    _shown = false;

    if (_starGained) {
        // Cleared before the dialog opens, because one rise can lead to several redraws (the luck
        // and the value scroll both end in one) and the dialog must appear once.
        _starGained = false;
        if (g_tipManager) {
            TipManager::TipArgs args;
            args.record = _piece;
            // The dialog gets its own copy, since the next rise overwrites _oldStar.
            args.data = std::make_shared<const Json>(Json{{"oldStar", *_oldStar}});
            g_tipManager->showTipLayer(kSuccessTip, args);
        }
    }

    const int64_t level = starLevel();
    for (int k = 1; k <= 5; ++k) {
        auto star = at<platform::ui::ImageView>("Panel_1/Image_" + std::to_string(k + 3));
        // With three stars the middle images stand for stars 1 to 3.
        const int number = _piece->getMaxStarLevel() == 3 ? k - 1 : k;
        if (star) star->loadTexture(number <= level ? kStarOn : kStarOff);
    }
    const int64_t effect = _rows.empty() ? 0 : whole(_rows.begin()->second, "effect");
    const std::string effectName = texts::caption(EffectText::name(effect));
    const Json star = starState();
    const double exp = JsonField::numberOr(star, "exp", 0);
    setTextAt(*this, "Panel_2/Panel_4/Text_2", effectName);
    setTextAt(*this, "Panel_2/Panel_5/Text_2", effectName);

    // A piece also counts as finished when the table has no row for its next star. The code past
    // the early return dereferences nextRow() and depends on this check.
    const bool atMax = _piece->isMaxStarLevel() || !nextRow();
    for (const char* path : {"Panel_2/Panel_5", "Panel_3/Panel_1", "Panel_2/Image_3", "Panel_2/Image_4", "Panel_2/Image_5"})
        if (auto node = at(path)) node->setVisible(!atMax);
    if (auto max = at("Panel_3/Panel_2")) max->setVisible(atMax);
    if (atMax) {
        setTextAt(*this, "Panel_2/Panel_4/Text_1", std::to_string(level) + texts::get(kTextStars));
        setTextAt(*this, "Panel_2/Panel_4/Text_3", shown(effect, starEffectOf(_rows, level, 0)));
        if (auto first = at("Panel_2/Panel_4")) first->setPositionX(320);
        return;
    }
    const Json& next = *nextRow();
    // Kept as the starting point for the feedback of the next rise, which shows the gain over this
    // value.
    _shownValue = starEffectOf(_rows, level, exp);
    setTextAt(*this, "Panel_2/Panel_4/Text_1", texts::get(kTextNow));
    setTextAt(*this, "Panel_2/Panel_4/Text_3", shown(effect, _shownValue));
    setTextAt(*this, "Panel_2/Panel_5/Text_1", texts::get(kTextNext));
    // The next star's value with its exp part complete but without its star part, which has its
    // own text below. With 15 from the stars so far and a next row of 20 and 8, the texts read +35
    // and +8.
    setTextAt(*this, "Panel_2/Panel_5/Text_3",
              shown(effect, starEffectOf(_rows, level, 0) + JsonField::numberOr(next, "effectExp", 0)));
    setTextAt(*this, "Panel_2/Panel_5/Text_4", texts::get(kTextStarPart));
    setTextAt(*this, "Panel_2/Panel_5/Text_5", shown(effect, JsonField::numberOr(next, "effectStar", 0)));

    // The bar; a row that needs no exp shows it as full rather than dividing by 0.
    const double need = JsonField::numberOr(next, "needExp", 0);
    // Exp beyond the need is clamped so that the bar cannot outgrow its frame: 50 of 200 fills a
    // quarter of kBarLength, 250 of 200 fills all of it.
    const double length = need > 0 ? std::min(exp, need) * kBarLength / need : kBarLength;
    if (auto clip = at<platform::ui::Layout>("Panel_3/Panel_1/barClip"))
        clip->setContentSize(platform::Size(static_cast<float>(length), kBarHeight));
    if (auto marker = at("Panel_3/Panel_1/barMarker")) {
        // The marker shows where a partly filled bar ends, so it is hidden on an empty or full
        // one.
        marker->setVisible(exp > 0 && exp < need);
        if (auto clip = at("Panel_3/Panel_1/barClip")) marker->setPositionX(clip->getPositionX() + static_cast<float>(length));
    }
    setTextAt(*this, "Panel_3/Panel_1/Text_1",
              std::to_string(static_cast<int64_t>(exp)) + "/" + std::to_string(static_cast<int64_t>(need)));
    const int64_t luck = whole(star, "luck");
    static const platform::Color3B gradeColours[] = {{6, 223, 255}, {255, 6, 147}, {255, 70, 6}};
    const int grade = luckGrade(next, luck);
    // The three grade texts must have consecutive ids starting at kTextGrade1.
    setTextAt(*this, "Panel_3/Panel_1/Text_3", texts::get(kTextGrade1 + grade - 1), gradeColours[grade - 1]);
    setTextAt(*this, "Panel_3/Panel_1/Text_4", texts::get(kTextLuck, std::to_string(luck)));
    setCost(next);
}

// Shows the costs the next star accepts, stacks them without gaps and keeps the selection on a
// visible one. A cost counts only if both its item and its amount are positive.
void RiseStarFunc::setCost(const Json& next) {
    std::vector<int> shownRows;
    for (int k = 0; k < 3; ++k) {
        const int64_t id = whole(next, kCostPairs[k][0]), amount = whole(next, kCostPairs[k][1]);
        auto row = at(std::string("Panel_3/Panel_1/") + kCostRows[k]);
        const bool visible = id > 0 && amount > 0;
        if (row) row->setVisible(visible);
        if (!visible) continue;
        shownRows.push_back(k + 1);
        const std::string label = std::string("Panel_3/Panel_1/") + kCostRows[k] + "/Text_2";
        // Gold and diamond show just the price; the fragment row adds the amount held, in red when
        // it falls short.
        if (k < 2) {
            setTextAt(*this, label, std::to_string(amount));
        } else {
            const int64_t have = heldOf(id);
            setTextAt(*this, label, std::to_string(amount) + "/" + std::to_string(have),
                      have < amount ? platform::Color3B(150, 4, 0) : platform::Color3B(85, 54, 22));
        }
    }
    // Rows are 40 apart and centred on 95: one row sits at 95, two at 115 and 75, three at 135, 95
    // and 55.
    const float top = shownRows.size() == 1 ? 95 : shownRows.size() == 2 ? 115 : 135;
    for (size_t n = 0; n < shownRows.size(); ++n)
        if (auto row = at(std::string("Panel_3/Panel_1/") + kCostRows[shownRows[n] - 1]))
            row->setPositionY(top - 40 * static_cast<float>(n));
    // With no cost row at all there is nothing to switch to, so the old choice stays.
    if (!shownRows.empty() && std::find(shownRows.begin(), shownRows.end(), _cost) == shownRows.end()) {
        _cost = shownRows.front();
        setAuto(false);  // the cost the player picked is gone: no automatic rise pays with another
    }
    for (int k = 0; k < 3; ++k)
        if (auto mark = at(std::string("Panel_3/Panel_1/") + kCostRows[k] + "/Image_2")) mark->setVisible(_cost == k + 1);
}

void RiseStarFunc::onCostSelected(int cost) {
    if (cost == _cost) return;
    _cost = cost;
    for (int k = 0; k < 3; ++k)
        if (auto mark = at(std::string("Panel_3/Panel_1/") + kCostRows[k] + "/Image_2")) mark->setVisible(_cost == k + 1);
}

void RiseStarFunc::onHelp() {
    if (g_tipManager)
        g_tipManager->showNewHelp(Json::array({texts::get(kTextHelpTitle)}), Json::array({texts::get(kTextHelp)}));
}

// The one place that changes _auto, so the button's title and the scheduled rise stay in step with
// it. Switching off also cancels a rise that is waiting for its delay.
void RiseStarFunc::setAuto(bool on) {
    _auto = on;
    if (auto button = at<platform::ui::Button>("Panel_3/Panel_1/Button_2"))
        button->setTitleText(texts::get(on ? kTextStop : kTextAuto));
    if (!on) stopActionByTag(kAutoTag);
}

// The first rise starts at once. If a hit effect is still playing, onRiseBtn returns without
// sending, and the scheduleAuto at the end of that effect starts the series instead.
void RiseStarFunc::onOneKey() {
    setAuto(!_auto);
    if (_auto) onRiseBtn();
}

// Removes the labels of the last rise by the names onEffAnimOver gave them. The loop ends because
// each pass detaches the child it found.
void RiseStarFunc::clearFeedback() {
    for (const auto& name : _flyNames)
        while (auto node = getChildByName(name)) {
            node->stopAllActions();
            node->removeFromParent();
        }
    _flyNames.clear();
}

// The order matters: catch up with the previous rise first, then read the next row, then check the
// cost, and only then send. Running out of stars or of the chosen cost ends automatic mode.
void RiseStarFunc::onRiseBtn() {
    if (_pause || !_piece) return;
    // The feedback of the last rise may still be flying over old values. Redrawing now refreshes
    // the cost and _shownValue, so the next gain is measured from the right start.
    if (_shown) {
        clearFeedback();
        auto now = g_equipManager ? g_equipManager->getEquipBySvrID(_piece->getID()) : nullptr;
        setData(now ? now : _piece);
    }
    const Json* next = nextRow();
    if (!next) {
        setAuto(false);
        return;
    }
    const int64_t id = whole(*next, kCostPairs[_cost - 1][0]), amount = whole(*next, kCostPairs[_cost - 1][1]);
    if (heldOf(id) < amount) {
        setAuto(false);
        // A lack of diamonds opens the VIP tip; a lack of gold or fragments opens the list of ways
        // to obtain that item.
        if (_cost == 2) {
            if (g_tipManager) g_tipManager->showVipTips(2);
        } else {
            auto tips = g_tipManager ? g_tipManager->getTipsLayer() : nullptr;
            auto panel = tips && g_sceneManager ? g_sceneManager->showCCSView("l_ObtainWay", tips) : nullptr;
            if (auto* way = panel ? c_Base::viewOf<l_ObtainWay>(panel.get()) : nullptr) way->setCellContent(id);
        }
        return;
    }
    if (!g_svrManager) return;
    SvrManager::SendOptions options;
    // A refused rise ends the automatic mode: the tab is not told of the refusal otherwise.
    options.onFailure = whileAlive([this] { setAuto(false); });
    g_svrManager->s_httpRequest("EquipStar", whileAlive([this](const Json& result, const std::string& code) {
                                    // The reply holds three entries in order: the critical
                                    // multiplier, the star state before the rise, and the piece's
                                    // server ID. A shorter reply is ignored.
                                    if (code != "success" || !result.is_array() || result.size() < 3) return;
                                    auto piece = g_equipManager ? g_equipManager->getEquipBySvrID(
                                                                      JsonField::whole(result[2]).value_or(0))
                                                                : nullptr;
                                    onRsp(result[0], result[1], piece ? piece : _piece);
                                }),
                                Json{{"equipID", _piece->getID()}, {"type", _cost}}, options);
}

// _pause blocks further rises while the hit effect plays and is lifted in onEffAnimOver. With no
// icon or no effect, done() runs directly, since otherwise _pause would stay set and block the
// tab.
void RiseStarFunc::onRsp(const Json& critical, const Json& oldStar, const std::shared_ptr<Equip>& piece) {
    _pause = true;
    if (auto old = getChildByTag(kEffectTag)) old->removeFromParent();
    auto done = whileAlive([this, critical, oldStar, piece] { onEffAnimOver(critical, oldStar, piece); });
    auto effect = _icon ? getAnim("scene", kHitEffect, {}, true, done) : nullptr;
    if (!effect) {
        done();
        return;
    }
    effect->setTag(kEffectTag);
    // The icon's position is relative to its own parent, so it goes through world space to this
    // node's space before the effect is lowered by kHitDrop.
    effect->setPosition(convertToNodeSpace(_icon->getParent()->convertToWorldSpace(_icon->getPosition())) -
                        platform::Vec2(0, kHitDrop));
    addChild(effect, 5);
}

void RiseStarFunc::onEffAnimOver(const Json& critical, const Json& oldStar, const std::shared_ptr<Equip>& piece) {
    _pause = false;
    _shown = true;
    *_oldStar = oldStar.is_object() ? oldStar : Json::object();
    // From here starState() reads the new state, while the screen, _rows and _shownValue still
    // hold what was drawn before the rise; the comparisons below depend on that.
    if (piece) _piece = piece;
    const Json now = starState();
    const int64_t oldLevel = whole(*_oldStar, "level"), newLevel = whole(now, "level");
    const int64_t oldLuck = whole(*_oldStar, "luck"), newLuck = whole(now, "luck");
    const int64_t oldExp = whole(*_oldStar, "exp"), newExp = whole(now, "exp");
    const bool gained = newLevel > oldLevel;
    if (gained) {
        _starGained = true;
        // A gained star ends automatic mode, so the series stops for the success dialog.
        setAuto(false);
    }
    std::vector<std::shared_ptr<platform::Node>> nodes;
    const auto self = weak_from_this().lock();
    // The record is looked up when the redraw runs, not now, so it draws the piece as it is at
    // that moment.
    auto redraw = whileAlive([this] {
        auto record = g_equipManager && _piece ? g_equipManager->getEquipBySvrID(_piece->getID()) : nullptr;
        setData(record ? record : _piece);
    });
    // Luck that stayed the same or fell gets no label.
    if (newLuck > oldLuck) {
        auto luck = RefAndUpgActMg::createLabel(texts::get(kTextLuckUp) + std::to_string(newLuck - oldLuck), kGreen, 24);
        auto rose = RefAndUpgActMg::createLabel(texts::get(kTextLuckRose), kWhite, 26);
        nodes.push_back(luck);
        nodes.push_back(rose);
        RefAndUpgActMg::showAndRemove(rose);
        auto target = at("Panel_3/Panel_1/Text_4");
        const std::string format = texts::get(kTextLuck, "%s");
        RefAndUpgActMg::flyTxt(self, luck, target, whileAlive([target, oldLuck, newLuck, format, redraw] {
                                   if (target)
                                       RefAndUpgActMg::scrollTxt(target, static_cast<double>(oldLuck),
                                                                 static_cast<double>(newLuck), false, format, redraw);
                               }));
    }
    // A gained star can leave less exp than before, so the level is checked as well.
    if (newExp > oldExp || gained) {
        auto oldRow = _rows.find(oldLevel + 1);
        const int64_t oldNeed = oldRow == _rows.end() ? 0 : whole(oldRow->second, "needExp");
        // Across a star the gain is what was missing plus what is left over: from 80 of 100 to 10
        // on the next star is 100 - 80 + 10 = 30.
        const int64_t gain = gained ? oldNeed - oldExp + newExp : newExp - oldExp;
        auto expLabel = RefAndUpgActMg::createLabel(texts::get(kTextExpUp) + std::to_string(gain), kGreen, 24);
        nodes.push_back(expLabel);
        auto bar = at("Panel_3/Panel_1/Text_1");
        const std::string barFormat = "%s/" + std::to_string(oldNeed);
        RefAndUpgActMg::flyTxt(self, expLabel, bar, whileAlive([bar, oldExp, newExp, barFormat] {
                                   if (bar)
                                       RefAndUpgActMg::scrollTxt(bar, static_cast<double>(oldExp),
                                                                 static_cast<double>(newExp), false, barFormat);
                               }));
        const int64_t effect = _rows.empty() ? 0 : whole(_rows.begin()->second, "effect");
        const double after = _piece && _piece->getStarEffect() ? _piece->getStarEffect()->value : 0;
        const bool percent = EffectText::isPercent(effect);
        auto valueLabel =
            RefAndUpgActMg::createLabel(EffectText::name(effect) + shown(effect, after - _shownValue), kGreen, 24);
        nodes.push_back(valueLabel);
        auto value = at("Panel_2/Panel_4/Text_3");
        const double before = _shownValue;
        RefAndUpgActMg::flyTxt(self, valueLabel, value, whileAlive([value, before, after, percent, redraw] {
                                   if (value) RefAndUpgActMg::scrollTxt(value, before, after, percent, "+%s", redraw);
                               }));
        const double times = JsonField::number(critical).value_or(0);
        std::shared_ptr<platform::Label> crit;
        if (times > 0) {
            // Exact comparison works here because 1.5 and 2 have exact binary forms. Other
            // multipliers use white.
            const platform::Color3B colour = times == 1.5 ? platform::Color3B(226, 48, 24)
                                             : times == 2 ? platform::Color3B(255, 200, 0)
                                                          : kWhite;
            crit = RefAndUpgActMg::createLabel(texts::get(kTextCritical, multiplier(times)), colour, 26);
        } else {
            crit = RefAndUpgActMg::createLabel(texts::get(kTextSteady), platform::Color3B(255, 186, 0), 26);
        }
        nodes.push_back(crit);
        RefAndUpgActMg::showAndRemove(crit);
    }
    if (JsonField::number(critical).value_or(0) > 0) {
        auto sprite = platform::Sprite::create(kCritImage);
        if (sprite) {
            nodes.push_back(sprite);
            RefAndUpgActMg::showAndRemove(sprite);
        }
    }
    // The names are how clearFeedback finds these nodes again, so every node that flies must be in
    // the list before this loop.
    _flyNames.clear();
    for (size_t n = 0; n < nodes.size(); ++n) {
        const std::string name = "flyNd_" + std::to_string(n + 1);
        nodes[n]->setName(name);
        _flyNames.push_back(name);
    }
    platform::Vec2 from(320, 600);
    if (_icon && _icon->getParent()) {
        from = convertToNodeSpace(_icon->getParent()->convertToWorldSpace(_icon->getPosition()));
        // Starts the flight from above the icon's centre by half its scaled height. Without an
        // icon the fixed point is used.
        from.y += _icon->getContentSize().height * kIconScale / 2;
    }
    RefAndUpgActMg::addNodeList(self, from, &nodes);
    // With nothing to fly, no scroll will end in a redraw, so it is done here. _flyNames is tested
    // too because addNodeList gets the list by pointer and may change it.
    if (nodes.empty() && _flyNames.empty()) redraw();
    scheduleAuto();
}

// Queues one rise after kAutoDelay. Any earlier one is stopped first so that two never wait
// together, and the tag lets setAuto(false) cancel it.
void RiseStarFunc::scheduleAuto() {
    if (!_auto) return;
    stopActionByTag(kAutoTag);
    auto next = platform::Sequence::create({platform::DelayTime::create(kAutoDelay), platform::CallFunc::create(whileAlive([this] {
                                                if (_auto) onRiseBtn();
                                            }))});
    next->setTag(kAutoTag);
    runAction(next);
}
