/*
 * Runs the enhance page of one relic, from choosing food to playing the result. The ids in the
 * five places are the source of truth: drawPlaces resolves them to relics, sums their offer exp,
 * and ends in updInfo, which derives gold, levels and the blinking preview from that sum. Changes
 * to the food therefore go through the places and a drawPlaces afterwards. The upgrade command
 * checks cap, food, gold and precious food in that order before the request goes out; its reply
 * empties the places and flies the gains to their labels, and the last arrival redraws the page.
 */
#include "app/views/holy/StrongFunc.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/RefAndUpgActMg.h"
#include "app/common/c_Base.h"
#include "app/components/EffectText.h"
#include "app/layer/l_ObtainWay.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/views/holy/FuncsView.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "data/Holy.h"
#include "data/Pet.h"
#include "managers/GAudioManager.h"
#include "managers/HolyManager.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace holy {

namespace {

// The initializer runs during static initialization, so the page is registered under tab 1 without
// any explicit call; the bool exists only to trigger it.
const bool registered = [] {
    FuncsView::registerPage(1, [](std::shared_ptr<Holy> relic, const Json& addition) -> std::shared_ptr<platform::Node> {
        return platform::ui::create<StrongFunc>(std::move(relic), addition);
    });
    return true;
}();

constexpr const char* kAddEffect = "eft_ui_16";
constexpr const char* kResultEffect = "eft_ui_36";
constexpr const char* kFedEffect = "eft_ui_24";
constexpr float kIconPop = 0.8f, kIconScale = 0.7f;
constexpr float kBlinkSeconds = 0.8f;
constexpr int kIconTag = 11;
const platform::Color3B kYellow3(255, 255, 0), kGreen3(0, 255, 0);
// The relic enhance master: kind 3 of the master levels.
constexpr int kEnhanceMaster = 3;

void flyMsg(int text, bool clear = false) {
    if (g_tipManager) g_tipManager->flyMsg(texts::get(text), clear);
}

// Reads a whole number from the relic's base record, with the fallback standing in when the relic
// has no record.
int64_t column_(const Holy& holy, const char* name, int64_t fallback) {
    return holy.getBase() ? JsonField::wholeOr(*holy.getBase(), name, fallback) : fallback;
}

}  // namespace

// The addition is copied because init reads it later, when the caller's object may be gone.
StrongFunc::StrongFunc(std::shared_ptr<Holy> relic, const Json& addition)
    : _relic(std::move(relic)), _addition(std::make_unique<Json>(addition)) {}

StrongFunc::~StrongFunc() = default;

// ---- the rules ----

int64_t StrongFunc::need(int64_t level, int64_t quality) {
    return g_clientDB ? g_clientDB->getHolyLvUpNdExp(level, static_cast<int>(quality)) : 0;
}

// The level before the enhancement sets the rate for the whole amount: 500 exp cost 500 gold at
// level 20 and 1000 at level 21, even if the levels gained cross the border.
int64_t StrongFunc::goldFor(int64_t level, int64_t exp) { return level <= kCheapLevel ? exp : 2 * exp; }

// Example: level 3 with 40 own exp, 300 offered, cap 10, and needs of 100, 150 and 200 for levels
// 3, 4 and 5. The rest starts at 60, below 300, so k is 1 and the rest 210; that is still below,
// so k is 2 and the rest 410, which stops the loop at 2 levels. The test is strict: an offer of
// exactly 60 gives 0.
int StrongFunc::previewLevels(int64_t level, int64_t ownExp, int64_t exp, int64_t cap, int64_t quality) {
    int k = 0;
    int64_t rest = need(level, quality) - ownExp;
    while (level + k < cap && rest < exp) {
        ++k;
        const int64_t more = need(level + k, quality);
        // The level just counted stays counted; a zero need only stops the search from going
        // further.
        if (more == 0) break;
        rest += more;
    }
    return k;
}

// Example: level 8, cap 10, 30 own exp and needs of 100 and 120 give 100 + 120 - 30 = 190. At or
// above the cap the loop adds nothing and the result is zero or less for a relic with exp, which
// makes autoPick take nothing.
int64_t StrongFunc::expToCap(int64_t level, int64_t ownExp, int64_t cap, int64_t quality) {
    int64_t sum = 0;
    for (int64_t l = level; l < cap; ++l) sum += need(l, quality);
    return sum - ownExp;
}

std::vector<std::shared_ptr<Holy>> StrongFunc::autoPick(const std::vector<std::shared_ptr<Holy>>& candidates,
                                                        int64_t toCap) {
    std::vector<std::shared_ptr<Holy>> picked;
    int64_t exp = 0;
    for (const auto& candidate : candidates) {
        // The test comes before each pick, so the last relic may overshoot: with 190 to go and
        // offers of 80 each, the third is still taken at 160 and the total ends at 240. Candidates
        // are taken in the order given, without sorting.
        if (static_cast<int>(picked.size()) >= kPlaces || exp >= toCap) break;
        picked.push_back(candidate);
        exp += candidate->getOfferExp();
    }
    return picked;
}

bool StrongFunc::isPrecious(const Holy& food) {
    // Lower numbers are better qualities. A relic without a base record reads as type 0 and so is
    // not precious.
    return column_(food, "type", 0) != 0 && column_(food, "quality", 6) <= kPreciousQuality;
}

// ---- building ----

void StrongFunc::init() {
    // The page is the screen's size; without a relic it shows nothing.
    setContentSize(platform::Size(640, 960));
    // Without a relic or a layout, init stops here and no listeners are attached.
    if (!_relic || !loadLayout(kPageLayout, false)) return;
    const Json& addition = *_addition;
    // Entries past the fifth are ignored and anything that is not a whole number becomes 0, an
    // empty place. Whether an id still belongs to a relic is settled later, in drawPlaces.
    if (addition.is_array())
        for (size_t i = 0; i < addition.size() && i < _places.size(); ++i)
            _places[i] = JsonField::whole(addition[i]).value_or(0);
    const Json row = _relic->getBase() ? *_relic->getBase() : Json::object();
    setText("lbllvTitle", texts::get(kTextTitle));
    if (auto name = part<platform::ui::Text>("lblname")) {
        name->setString(JsonField::textOr(row, "name", ""));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality())));
    }
    // A tap on the relic leads back to the list.
    FuncsView::showRelic(part("sprite"),
                         "#" + JsonField::textOr(row, "folder", "holy") + "/" + JsonField::textOr(row, "code", "") + "_b.png",
                         "relicImage", whileAlive([this] { FuncsView::leaveFrom(*this); }));
    const struct {
        const char* name;
        int text;
        const char* cmd;
    } buttons[] = {{"btnAuto", kTextAuto, "auto"}, {"btnUpgrade", kTextUpgrade, "grd"}};
    for (const auto& b : buttons)
        if (auto button = part<platform::ui::Button>(b.name)) {
            button->setTitleText(texts::get(b.text));
            button->addClickEventListener(whileAlive([this, cmd = std::string(b.cmd)](platform::ui::Widget*) { onCmd(cmd); }));
        }
    for (int i = 1; i <= kPlaces; ++i) {
        if (auto add = part<platform::ui::Button>("btnAdd" + std::to_string(i))) {
            add->addClickEventListener(whileAlive([this, i](platform::ui::Widget*) { onAddHero(i); }));
            if (auto effect = getAnim("scene", kAddEffect)) {
                effect->setName("addEffect");
                effect->setPosition(add->getContentSize().width / 2, add->getContentSize().height / 2);
                add->addChild(effect);
            }
        }
        if (auto cancel = part<platform::ui::Button>("btn" + std::to_string(i))) {
            // The cancel buttons start hidden; drawPlaces shows one only for a place that holds a
            // relic.
            cancel->setVisible(false);
            cancel->addClickEventListener(whileAlive([this, i](platform::ui::Widget*) { onCancel(i); }));
        }
    }
    // A worn relic's result names the wearer's relic enhance master when it rises.
    if (_relic->getOwner() != 0 && g_petManager) {
        _owner = g_petManager->getPetBySvrID(Json(_relic->getOwner()));
        // The level is remembered now as the starting point that playResult hands to
        // createMasterLabels. Master kinds count from 1 and the array from 0, so kind 3 is read at
        // index 2.
        if (_owner && g_petCalculateManager) _masterLevel = g_petCalculateManager->getMasterLevels(*_owner)[kEnhanceMaster - 1];
    }
    drawPlainLabels();
    drawPlaces();
}

std::string StrongFunc::textOf(const std::string& name) const {
    auto label = part<platform::ui::Text>(name);
    return label ? label->getString() : std::string("(none)");
}

// A relic without an UpgradeLimit gets cap 0, so atCap holds for it at level 0 and both commands
// are refused.
int64_t StrongFunc::cap() const { return _relic ? column_(*_relic, "UpgradeLimit", 0) : 0; }
int64_t StrongFunc::quality() const { return _relic ? column_(*_relic, "quality", 6) : 6; }
// A missing relic counts as being at the cap, so callers need no separate null test before asking.
bool StrongFunc::atCap() const { return !_relic || _relic->getEnhance() >= cap(); }

Json StrongFunc::placesJson() const {
    Json out = Json::array();
    for (int64_t id : _places) out.push_back(id);
    return out;
}

// ---- drawing ----

void StrongFunc::drawPlainLabels() {
    // Draws the relic as it stands, without the chosen food, and wipes any earlier preview.
    // updInfo calls this first and then lays the new preview over it.
    if (!_relic) return;
    const int64_t L = _relic->getEnhance(), E = _relic->getExp(), C = cap();
    setText("lblGold", std::to_string(_gold));
    setText("lbllv", std::to_string(L) + "/" + std::to_string(C));
    setText("lblAddlv", "");
    const int64_t needNow = need(L, quality());
    // At the cap there is no next level, so the need of the last step is shown as full: with cap
    // 10 and a need of 500 at level 9, the label reads 500/500.
    const int64_t last = need(C - 1, quality());
    setText("lblGetExp", L < C ? std::to_string(E) + "/" + std::to_string(needNow) : std::to_string(last) + "/" + std::to_string(last));
    // The test for a need above 0 keeps a level without exp from dividing by zero; its bar stays
    // empty.
    if (auto bar = part<platform::ui::LoadingBar>("Image_1"))
        bar->setPercent(L >= C ? 100.0f : needNow > 0 ? 100.0f * static_cast<float>(E) / static_cast<float>(needNow) : 0.0f);
    const struct {
        const char *name, *value, *gain;
        int n;
    } groups[] = {{"lblAttrName1", "lblAtk", "lblAddAtk", 1}, {"lblAttrName3", "lblHp", "lblAddHp", 2}};
    for (const auto& g : groups) {
        const int64_t type = column_(*_relic, ("effectType" + std::to_string(g.n)).c_str(), 0);
        setText(g.name, EffectText::name(type) + " ");
        setText(g.value, "+" + EffectText::value(type, _relic->getEffectValue(L, g.n)));
        setText(g.gain, "");
        if (auto gain = part(g.gain)) {
            // The preview's blink repeats forever, so it must be stopped here, and the opacity
            // restored because the fade may have been cut off halfway.
            gain->stopAllActions();
            gain->setOpacity(255);
        }
    }
}

void StrongFunc::updInfo() {
    if (!_relic) return;
    // This must come first: it clears the gain labels and stops their blinking, so the code below
    // can start fresh without stacking actions.
    drawPlainLabels();
    const int64_t L = _relic->getEnhance(), E = _relic->getExp();
    // The price kept here is the one onCmd later compares with the player's gold, so it has to
    // follow each change of the chosen exp.
    _gold = goldFor(L, _chosenExp);
    setText("lblGold", std::to_string(_gold));
    _levels = atCap() ? 0 : previewLevels(L, E, _chosenExp, cap(), quality());
    auto preview = part<platform::ui::LoadingBar>("Image_53");
    if (preview) {
        preview->stopAllActions();
        preview->setOpacity(255);
        const int64_t needNow = need(L, quality());
        // With at least one level to gain the preview bar is full. Otherwise it shows own and
        // chosen exp together: 30 own plus 50 chosen against a need of 100 gives 80 percent. With
        // nothing chosen it is empty and does not blink.
        float percent = 0;
        if (_chosenExp > 0)
            percent = _levels > 0 ? 100.0f
                                  : needNow > 0 ? std::min(100.0f, 100.0f * static_cast<float>(E + _chosenExp) / static_cast<float>(needNow))
                                                : 0.0f;
        preview->setPercent(percent);
        if (_chosenExp > 0)
            preview->runAction(platform::RepeatForever::create(platform::Sequence::create(
                {platform::FadeOut::create(kBlinkSeconds), platform::FadeIn::create(kBlinkSeconds)})));
    }
    // Without a level to gain, the gain labels stay blank as drawPlainLabels left them.
    if (_levels <= 0) return;
    auto blink = [](const platform::NodePtr& node) {
        if (!node) return;
        node->runAction(platform::RepeatForever::create(platform::Sequence::create(
            {platform::FadeOut::create(kBlinkSeconds), platform::FadeIn::create(kBlinkSeconds)})));
    };
    if (auto add = part<platform::ui::Text>("lblAddlv")) {
        add->setString("+" + std::to_string(_levels));
        blink(add);
    }
    const struct {
        const char* gain;
        int n;
    } groups[] = {{"lblAddAtk", 1}, {"lblAddHp", 2}};
    for (const auto& g : groups) {
        const int64_t type = column_(*_relic, ("effectType" + std::to_string(g.n)).c_str(), 0);
        // The gain is the difference between the effect at the previewed level and at the present
        // one, not the effect itself.
        const double gain = _relic->getEffectValue(L + _levels, g.n) - _relic->getEffectValue(L, g.n);
        if (auto label = part<platform::ui::Text>(g.gain)) {
            label->setString("+" + EffectText::value(type, gain));
            blink(label);
        }
    }
}

void StrongFunc::drawPlaces() {
    // The sum is rebuilt from nothing on each pass, so repeated redraws cannot count a relic
    // twice.
    _chosenExp = 0;
    for (int i = 1; i <= kPlaces; ++i) {
        auto holder = part("node" + std::to_string(i));
        // The old icon is found by its tag and removed, or each redraw would put another on top.
        if (holder)
            if (auto old = holder->getChildByTag(kIconTag)) old->removeFromParent();
        auto food = _places[i - 1] != 0 && g_holyManager ? g_holyManager->getHoly(_places[i - 1]) : nullptr;
        if (!food) {
            // A place whose relic has gone is empty again.
            _places[i - 1] = 0;
            if (auto cancel = part("btn" + std::to_string(i))) cancel->setVisible(false);
            if (auto add = part("btnAdd" + std::to_string(i))) add->setVisible(true);
            continue;
        }
        if (holder) {
            auto icon = platform::Node::create();
            icon->setTag(kIconTag);
            const Json row = food->getBase() ? *food->getBase() : Json::object();
            if (auto res = UIHelper::getIconResByCode(JsonField::textOr(row, "code", ""), 2))
                if (auto picture = platform::Sprite::create(*res)) icon->addChild(picture);
            auto name = platform::ui::Text::create(JsonField::textOr(row, "name", ""), "Arial", 26);
            name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(column_(*food, "quality", 6))));
            name->setPosition(platform::Vec2(0, 80));
            icon->addChild(name);
            const platform::Size size = holder->getContentSize();
            icon->setPosition(size.width / 2, size.height / 2);
            // The icon starts at 0.8 and shrinks to 0.7 within a tenth of a second, a small pop on
            // each redraw.
            icon->setScale(kIconPop);
            icon->runAction(platform::ScaleTo::create(0.1f, kIconScale));
            holder->addChild(icon);
        }
        if (auto cancel = part("btn" + std::to_string(i))) cancel->setVisible(true);
        if (auto add = part("btnAdd" + std::to_string(i))) add->setVisible(false);
        _chosenExp += food->getOfferExp();
    }
    // Gold, levels and preview depend on the sum just finished, so they are refreshed last.
    updInfo();
}

// Empties one place on screen and in the array. The place counts from 1 and must lie within 1 to
// 5, as it is not checked here. The chosen exp and the levels are left alone: callers either run
// drawPlaces next or, as success_strong does, still need the old figures.
void StrongFunc::clearPlace(int place) {
    if (auto holder = part("node" + std::to_string(place)))
        if (auto icon = holder->getChildByTag(kIconTag)) icon->removeFromParent();
    if (auto cancel = part("btn" + std::to_string(place))) cancel->setVisible(false);
    if (auto add = part("btnAdd" + std::to_string(place))) add->setVisible(true);
    _places[place - 1] = 0;
}

// ---- the buttons ----

void StrongFunc::onCmd(const std::string& cmd) {
    if (_animating || !_relic) return;
    // The cap is tested ahead of the command, so both the automatic pick and the upgrade are
    // refused with the same message.
    if (atCap()) {
        flyMsg(kTextAtCap, true);
        return;
    }
    if (cmd == "auto") {
        auto candidates = g_holyManager ? g_holyManager->getLowQualityExpHolyList(_relic->getID())
                                        : std::vector<std::shared_ptr<Holy>>{};
        // The candidates are checked before the places are cleared, so a pick that finds nothing
        // leaves the player's own choice in place.
        if (candidates.empty()) {
            flyMsg(kTextNoCandidate);
            return;
        }
        for (int i = 1; i <= kPlaces; ++i) clearPlace(i);
        // autoPick returns no more than five relics, so the indices below stay inside the places.
        const auto picked = autoPick(candidates, expToCap(_relic->getEnhance(), _relic->getExp(), cap(), quality()));
        for (size_t i = 0; i < picked.size(); ++i) _places[i] = picked[i]->getID();
        drawPlaces();
        return;
    }
    if (cmd != "grd") return;
    if (_chosenExp == 0) {
        flyMsg(kTextNoFood, true);
        return;
    }
    // Too little gold sends nothing; the panel with ways to obtain gold opens instead and the
    // chosen food stays in its places.
    if (!g_selfModel || g_selfModel->getGold() < _gold) {
        if (g_sceneManager && g_tipManager) {
            auto panel = g_sceneManager->showCCSView("l_ObtainWay", g_tipManager->getTipsLayer());
            if (auto* way = panel ? c_Base::viewOf<l_ObtainWay>(panel.get()) : nullptr) way->setCellContent(ITEM_GOLD);
        }
        return;
    }
    bool precious = false;
    // A single precious relic among the food is enough to ask first.
    for (int64_t id : material())
        if (auto food = g_holyManager ? g_holyManager->getHoly(id) : nullptr; food && isPrecious(*food)) precious = true;
    if (precious && g_tipManager) {
        g_tipManager->showConfirm(whileAlive([this](int button) {
                                      // Only the second button goes on to the request; the other
                                      // answer leaves the places as they are.
                                      if (button == 2) sendEnhance();
                                  }),
                                  "", texts::get(kTextPrecious), texts::get(kTextCancel), texts::get(kTextConfirm));
        return;
    }
    sendEnhance();
}

std::vector<int64_t> StrongFunc::material() const {
    std::vector<int64_t> ids;
    // Empty places are skipped, so the request carries real ids only, in the order of the places.
    for (int64_t id : _places)
        if (id != 0) ids.push_back(id);
    return ids;
}

void StrongFunc::sendEnhance() {
    if (!g_svrManager || !_relic) return;
    // The material is read from the places when the request is built, so after a confirmation it
    // is what the places hold at that moment.
    g_svrManager->s_httpRequest(
        "HolyEnhance",
        whileAlive([this](const Json& result, const std::string&) {
            // The payload is the second element of the reply array; a reply of another shape
            // becomes an empty object.
            const Json data = result.is_array() && result.size() > 1 ? result[1] : Json::object();
            success_strong(_relic, data);
        }),
        Json{{"holyID", _relic->getID()}, {"material", material()}});
}

void StrongFunc::onAddHero(int place) {
    if (_animating || !_relic) return;
    if (atCap()) {
        flyMsg(kTextAtCap, true);
        return;
    }
    // The picker reopens the host with the places: the host must not record itself.
    if (auto* host = dynamic_cast<FuncsView*>(getParent())) host->leaveByReturn();
    // The current places travel along, so the food already chosen can come back through the
    // addition.
    if (g_sceneManager)
        g_sceneManager->NewChangeView(Json{{"folder", "holy"}, {"view", "ChosExp"}},
                                      Json{{"data", _relic->getID()}, {"addition", placesJson()}});
    (void)place;
}

void StrongFunc::onCancel(int place) {
    // clearPlace indexes the array with the place minus one, so a number outside 1 to 5 must stop
    // here.
    if (place < 1 || place > kPlaces) return;
    clearPlace(place);
    // The redraw also takes the removed relic's exp out of the sum and lowers price and preview.
    drawPlaces();
}

void StrongFunc::success_strong(const std::shared_ptr<Holy>& relic, const Json&) {
    if (relic) _relic = relic;
    if (g_audioManager) g_audioManager->playEffectByConfig("PUIRFY_SOUND");
    // The result is told with the figures of the last preview, which are still held because the
    // places have not been redrawn since.
    const int levels = _levels;
    const int64_t exp = _chosenExp;
    if (auto holder = part("sprite"))
        if (auto effect = getAnim("scene", kResultEffect, {}, true)) {
            effect->setScale(0.5f);
            effect->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
            holder->addChild(effect);
        }
    for (int i = 1; i <= kPlaces; ++i) {
        // Only places that held food play the effect, so the id must be looked at before
        // clearPlace resets it to 0.
        if (_places[i - 1] != 0)
            if (auto holder = part("node" + std::to_string(i)))
                if (auto effect = getAnim("scene", kFedEffect, {}, true)) holder->addChild(effect);
        clearPlace(i);
    }
    playResult(levels, exp);
}

void StrongFunc::playResult(int levels, int64_t exp) {
    // Blocks the commands and the food picker until the last label has landed.
    _animating = true;
    // The record already holds the new level, so the old one is found by subtraction: level 12
    // after a gain of 2 means the gains are measured from level 10.
    const int64_t before = _relic->getEnhance() - levels;
    std::vector<std::shared_ptr<platform::Node>> column;
    // Pairs each flying label with the name of the part it lands on.
    std::vector<std::pair<std::shared_ptr<platform::Node>, std::string>> flights;
    if (levels > 0) {
        // Lowest first: the level, the two attributes, then the master's lines.
        std::shared_ptr<platform::Node> level =
            RefAndUpgActMg::createLabel(texts::get(kTextLevelUp, _relic->getEnhance()), kYellow3, 26);
        column.push_back(level);
        flights.emplace_back(level, "lbllv");
        const struct {
            const char* field;
            int n;
        } groups[] = {{"lblAtk", 1}, {"lblHp", 2}};
        for (const auto& g : groups) {
            const int64_t type = column_(*_relic, ("effectType" + std::to_string(g.n)).c_str(), 0);
            const double gain = _relic->getEffectValue(_relic->getEnhance(), g.n) - _relic->getEffectValue(before, g.n);
            std::shared_ptr<platform::Node> line =
                RefAndUpgActMg::createLabel(EffectText::name(type) + " +" + EffectText::value(type, gain), kGreen3, 24);
            column.push_back(line);
            flights.emplace_back(line, g.field);
        }
        // The master's lines join the column but not the flights, as they have no label to land
        // on.
        if (_owner) _masterLevel = RefAndUpgActMg::createMasterLabels(_owner, _masterLevel, &column, kEnhanceMaster);
    } else {
        // Exp that did not complete a level is shown as a single line, which flies to the exp
        // label.
        std::shared_ptr<platform::Node> line =
            RefAndUpgActMg::createLabel(texts::get(kTextGainExp) + std::to_string(exp), kGreen3, 24);
        column.push_back(line);
        flights.emplace_back(line, "lblGetExp");
    }
    // Column and flights grow in step until the master's lines are added, so whatever lies beyond
    // the number of flights is a master line: five in the column and three flights leave the last
    // two. These are shown and removed in place.
    std::vector<std::shared_ptr<platform::Node>> masters(column.begin() + static_cast<long>(flights.size()), column.end());
    auto holder = part("sprite");
    platform::Vec2 at = holder ? holder->getPosition() : platform::Vec2(320, 640);
    RefAndUpgActMg::addNodeList(root(), at, &column);
    for (const auto& line : masters) RefAndUpgActMg::showAndRemove(line);
    // The last arrival redraws the page from the record the reply rewrote.
    for (size_t i = 0; i < flights.size(); ++i) {
        // There is at least one flight in either branch, so exactly one callback counts as the
        // last.
        const bool last = i + 1 == flights.size();
        RefAndUpgActMg::flyTxt(root(), flights[i].first, part(flights[i].second), whileAlive([this, last] {
            if (!last) return;
            _chosenExp = 0;
            _levels = 0;
            // The places are empty by now, so this redraw shows the relic without a preview; the
            // buttons are released only after it.
            drawPlaces();
            _animating = false;
        }));
    }
}

void StrongFunc::onEnter() { Screen::onEnter(); }

void StrongFunc::onExit() { Screen::onExit(); }

}  // namespace holy
