/*
 * Shows a battle pet's refine level, its effects and exp, and spends refine stones on it by tap,
 * by long press or by one-key dialog. All three ways end in send, which asks the server and
 * redraws from the record once the reply has come. During a long press the stones are spent only
 * on screen: BattlePetRefinePress counts them, and drawExp and updateView add that count to the
 * record's values. _pressId tells the delayed calls of the current press from those of earlier
 * ones, and isRequest stops a press from sending twice.
 */
#include "app/views/battlePet/BattlePetRefineUp.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/RefAndUpgActMg.h"
#include "app/common/c_Base.h"
#include "app/components/EffectText.h"
#include "app/layer/l_ObtainWay.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/utility/lazy.h"
#include "app/views/battlePet/BattlePetEvolvePreview.h"
#include "app/views/battlePet/BattlePetFuncs.h"
#include "app/views/battlePet/BattlePetPicture.h"
#include "app/views/battlePet/BattlePetRefinePress.h"
#include "app/views/battlePet/StarRow.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/BattlePet.h"
#include "data/Item.h"
#include "engine/TextFormat.h"
#include "launcher/LauncherConfig.h"
#include "managers/BattlePetManager.h"
#include "managers/GAudioManager.h"
#include "managers/ItemManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionEase.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    // Runs during static initialization, so the growth host can build this tab by its number
    // without naming the class. The bool exists only to give the lambda a variable to initialize.
    BattlePetFuncs::registerTab(BattlePetRefineUp::kTab,
                                [](const std::shared_ptr<BattlePet>& pet, const Json&) -> std::shared_ptr<platform::Node> {
                                    return platform::ui::create<BattlePetRefineUp>(pet);
                                });
    return true;
}();

constexpr const char* kStoneEffect = "eft_ui_21";
constexpr const char* kNoEffect = "----------";
const platform::Color4B kBeige(240, 221, 188, 255), kNextGreen(84, 255, 0, 255);
const platform::Color3B kGreen3(84, 255, 0), kYellow3(255, 255, 0);

const Json* refineRow(int64_t level) {
    return g_clientDB ? g_clientDB->table("animalrefinelevel").findById(level) : nullptr;
}

// Stones are numbered from 1 on the screen but from 0 in the manager's array; a number outside 1
// to 3 gives the id 0.
int64_t stoneID(int stone) {
    return stone >= 1 && stone <= 3 ? BattlePetManager::kRefineStones[static_cast<size_t>(stone - 1)] : 0;
}

int64_t held(int64_t itemID) {
    auto item = g_itemManager ? g_itemManager->getItem(itemID) : nullptr;
    return item ? item->getCount() : 0;
}

int64_t quality(const BattlePet& pet) { return pet.getBase() ? JsonField::wholeOr(*pet.getBase(), "quality", 6) : 6; }

int64_t refineExp(const BattlePet& pet) {
    const Json* refine = JsonField::find(pet.getData(), "refine");
    return refine ? JsonField::wholeOr(*refine, "exp", 0) : 0;
}

// The exp needed depends on the pet's quality as well as the level: quality 4 reads the column
// refineExp4 of that level's row. A pet without a base row counts as quality 6.
int64_t levelNeed(const BattlePet& pet, int64_t level) {
    return JsonField::wholeOr(refineRow(level), "refineExp" + std::to_string(quality(pet)), 0);
}

void openObtainWay(int64_t itemID) {
    if (!g_sceneManager || !g_tipManager) return;
    auto panel = g_sceneManager->showCCSView("l_ObtainWay", g_tipManager->getTipsLayer());
    if (auto* way = panel ? c_Base::viewOf<l_ObtainWay>(panel.get()) : nullptr) way->setCellContent(itemID);
}

}  // namespace

// Percent effects are stored in hundredths of a percent and cut, not rounded: 1250 shows as
// "+12%". Type 0 marks an empty effect slot and gives the dashes.
std::string BattlePetRefineUp::effectLine(int64_t type, double value) {
    if (type == 0) return kNoEffect;
    const std::string name = g_clientDB ? g_clientDB->getEffectTypeStr(type).value_or("") : std::string();
    const std::string shown = EffectText::isPercent(type) ? std::to_string(static_cast<int64_t>(std::trunc(value / 100))) + "%"
                                                          : TextFormat::numberText(value);
    return name + " +" + shown;
}

BattlePetRefineUp::BattlePetRefineUp(std::shared_ptr<BattlePet> battlePet) : _battlePet(std::move(battlePet)) {
    setName("BattlePetRefineUp");
}

BattlePetRefineUp::~BattlePetRefineUp() = default;

std::string BattlePetRefineUp::textOf(const std::string& name) const {
    auto label = part<platform::ui::Text>(name);
    return label ? label->getString() : std::string("(none)");
}

int64_t BattlePetRefineUp::pendingExp() const { return _press ? _press->pendingExp() : 0; }

int64_t BattlePetRefineUp::gateLevel() const {
    return _battlePet ? JsonField::wholeOr(refineRow(_battlePet->getRefineLevel() + 1), "needLevel", 0) : 0;
}

// A missing pet counts as gated, so callers that test this first never go on to spend stones
// without one.
bool BattlePetRefineUp::levelGate() const { return !_battlePet || _battlePet->getLevel() < gateLevel(); }

void BattlePetRefineUp::init() {
    setContentSize(platform::Size(640, 960));
    // Without a battle pet the tab stays empty: its layout is not shown.
    if (!_battlePet || !hasLayout()) {
        platform::Log::error("battlePet: the refine tab has no layout {} or no battle pet", kLayout);
        if (hasLayout()) root()->setVisible(false);
        return;
    }
    const float sub = static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT);
    // The whole layout moves down by the adaptation height, then two panels are lifted again. With
    // a height of 100, Panel_1 gets all 100 back and Panel_2 gets 50, so the second ends up half
    // as far down as the rest.
    root()->setPositionY(root()->getPositionY() - sub);
    if (auto panel = part("Panel_1")) panel->setPositionY(panel->getPositionY() + sub);
    if (auto panel = part("Panel_2")) panel->setPositionY(panel->getPositionY() + sub / 2);
    const std::pair<const char*, int> fixed[] = {{"lbl41", kTextPositions}, {"lbl30", kTextRefineCaption}, {"lbl33", kTextAtTop}};
    for (const auto& [name, id] : fixed)
        setText(name, texts::get(id));
    const Json row = _battlePet->getBase() ? *_battlePet->getBase() : Json::object();
    if (auto name = part<platform::ui::Text>("lbl1")) {
        name->setString(JsonField::textOr(row, "name", ""));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality(*_battlePet))));
    }
    StarRow::light([this](const std::string& name) { return part<platform::ui::Widget>(name); }, "star", _battlePet->getStar());
    // The result may be null when the pet has no picture; the effects that are hung on _picture
    // check for that. The tap handler is bound to the tab's lifetime because the holder's listener
    // stores it.
    _picture = BattlePetPicture::show(part<platform::ui::Widget>("nodePet"),
                                      JsonField::textOr(row, "code1", ""), kPetScale,
                                      whileAliveForLife([this] { BattlePetPicture::closeHost(*this); }));
    for (int stone = 1; stone <= 3; ++stone) {
        auto button = part<platform::ui::Button>("btnRefine" + std::to_string(stone));
        if (!button) continue;
        button->setScale(kButtonScale);
        const platform::Size size = button->getContentSize();
        if (auto res = UIHelper::getIconResByCode("item" + std::to_string(stoneID(stone)), 2))
            if (auto icon = platform::Sprite::create(*res)) {
                icon->setName("stoneIcon");
                icon->setPosition(size.width / 2, size.height / 2);
                button->addChild(icon, 1);
            }
        button->addTouchEventListener(whileAliveForLife([this, stone](platform::ui::Widget*, platform::ui::Widget::TouchEventType type) {
            using T = platform::ui::Widget::TouchEventType;
            if (type == T::BEGAN) onRefinePressed(stone);
            if (type == T::ENDED || type == T::CANCELED) {
                // A touch that ends before the long-press mark is a tap and spends one stone
                // through onRefineClicked. A cancelled touch runs only the release, and a long
                // press has already been dealt with by its ticks and the release, so neither
                // counts as a tap.
                const bool tap = !isLongTouch && type == T::ENDED;
                onRefineRelease(stone);
                if (tap) onRefineClicked(stone);
            }
        }));
    }
    if (auto button = part<platform::ui::Button>("btnOneKey")) {
        button->setTitleText(texts::get(101140));
        button->setPressedActionEnabled(true);
        button->setZoomScale(0.1f);
        button->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onOneKeyClicked(); }));
    }
    if (auto button = part<platform::ui::Button>("btnPreview")) {
        button->setTitleText(texts::get(BattlePetEvolvePreview::kTextTitle));
        button->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) {
            if (g_tipManager && _battlePet) g_tipManager->addChild(std::make_shared<BattlePetEvolvePreview>(_battlePet));
        }));
    }
    updateView();
    if (auto left = part("Panel_left")) {
        // The layout position must be read before the panel is moved off to the side, since it is
        // where the slide has to end. The right panel below works the same way.
        const platform::Vec2 to = left->getPosition();
        left->setPositionX(-300);
        left->runAction(platform::EaseBackOut::create(platform::MoveTo::create(0.5f, to)));
    }
    if (auto right = part("Panel_right")) {
        const platform::Vec2 to = right->getPosition();
        right->setPositionX(650 + right->getContentSize().width / 2);
        right->runAction(platform::EaseBackOut::create(platform::MoveTo::create(0.5f, to)));
    }
}

// Fills one column with the title, six effect lines and the bonus of the given refine level.
// `next` only picks the green colour; it doesn't change the level that is read.
void BattlePetRefineUp::updateAttr(const char* title, const char* first, const char* bonus, int64_t refineLevel, bool next) {
    (void)first;
    const platform::Color4B colour = next ? kNextGreen : kBeige;
    auto set = [this, colour](const std::string& name, const std::string& text) {
        if (auto label = part<platform::ui::Text>(name)) {
            label->setString(text);
            label->setTextColor(colour);
        }
    };
    set(title, texts::get(kTextTitle, refineLevel));
    const auto effects = _battlePet->getTeamEffectValues(refineLevel);
    // The title's name selects the column's first effect label: the left column uses lbl4 to lbl9,
    // the right one lbl17 to lbl22. Slots beyond the returned effects are filled with type 0, so
    // old text never stays behind.
    const int base = std::string(title) == "l_lblTitle" ? 4 : 17;
    for (int p = 0; p < 6; ++p) {
        const auto [type, value] = p < static_cast<int>(effects.size()) ? effects[static_cast<size_t>(p)] : std::pair<int64_t, double>{0, 0};
        set("lbl" + std::to_string(base + p), effectLine(type, value));
    }
    // attrAdd is in hundredths of a percent and divided as a whole number, so 550 shows as 5%.
    const int64_t add = JsonField::wholeOr(refineRow(refineLevel), "attrAdd", 0);
    set(bonus, texts::get(kTextBonus) + " +" + std::to_string(add / 100) + "%");
}

void BattlePetRefineUp::drawExp() {
    if (!_battlePet) return;
    const int64_t next = _battlePet->getRefineLevel() + 1;
    const int64_t need = levelNeed(*_battlePet, next);
    // The record's exp and what a held press has spent on screen.
    const int64_t shown = refineExp(*_battlePet) + pendingExp();
    // The text stops at the need even when the last stone overshoots it. With 300 in the record,
    // 200 pending and a need of 800 it shows 500 of 800 and the bar stands at 62.5. A need of 0
    // fills the bar and also avoids the division.
    setText("lbl32", texts::get(kTextExp, std::min(shown, need), need));
    if (auto bar = part<platform::ui::LoadingBar>("imgProgress"))
        bar->setPercent(need > 0 ? std::min(100.0f, 100.0f * static_cast<float>(shown) / static_cast<float>(need)) : 100.0f);
}

// Redraws everything from the record plus the held press, so it can be called at any moment, also
// between two ticks.
void BattlePetRefineUp::updateView() {
    if (!hasLayout() || !_battlePet || !g_battlePetManager) return;
    setText("lbl2", lazy::intToString(static_cast<double>(_battlePet->getPower())));
    const int64_t level = _battlePet->getRefineLevel();
    const bool top = level >= g_battlePetManager->max_refine_level;
    show("lbl33", top);
    show("Panel_right", !top);
    show("imgBg", top);
    if (auto panel = part("Panel_3"))
        for (const auto& child : panel->getChildren()) child->setVisible(!top);
    for (const char* name : {"lbl30", "lbl31", "lbl32", "imgExpBg", "imgProgress"})
        show(name, !top);
    // At the top level there is no next row to compare with: the exp bar and the right column are
    // hidden above, and the left column shows the reached level in the green otherwise used for
    // the next one.
    if (top) {
        setText("lbl3", "");
        updateAttr("l_lblTitle", "lbl4", "lbl10", level, true);
        return;
    }
    const int64_t need = gateLevel();
    setText("lbl3", _battlePet->getLevel() < need ? texts::get(kTextNeedLevel, _battlePet->getLevel(), need) : "");
    updateAttr("l_lblTitle", "lbl4", "lbl10", level, false);
    updateAttr("r_lblTitle", "lbl17", "lbl23", level + 1, true);
    setText("lbl31", texts::get(kTextLevel, level));
    drawExp();
    for (int stone = 1; stone <= 3; ++stone) {
        const int64_t id = stoneID(stone);
        // The item manager still counts the stones a press has spent on screen, so they are
        // subtracted here, and only for the stone being pressed. With 10 held and 3 spent the
        // label shows 7. The lower bound of 0 matters if the held count falls while the press is
        // still drawn.
        const int64_t spent = _press && _press->count() > 0 && _pressStone == stone ? _press->count() : 0;
        setText("lbl" + std::to_string(36 + stone), std::to_string(std::max<int64_t>(0, held(id) - spent)));
        if (auto label = part<platform::ui::Text>("lbl" + std::to_string(33 + stone))) {
            label->setString(texts::get(kTextStoneExp, BattlePetManager::getItemExp(id)));
            const Json* row = g_clientDB ? g_clientDB->table("item").findById(id) : nullptr;
            label->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(JsonField::wholeOr(row, "quality", 6))));
        }
    }
}

// Spends a single stone without creating a press, so nothing is drawn as pending and the exp moves
// only with the reply. The level gate comes before the stock check, so a gated pet gets the
// message and not the obtain-way panel.
void BattlePetRefineUp::onRefineClicked(int stone) {
    if (!_battlePet || stone < 1 || stone > 3) return;
    if (levelGate()) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextGate, gateLevel()));
        return;
    }
    const int64_t id = stoneID(stone);
    if (held(id) <= 0) return openObtainWay(id);
    showLongPressTips();
    _pressStone = stone;
    send(Json{{std::to_string(id), 1}}, true);
}

void BattlePetRefineUp::onRefinePressed(int stone) {
    if (auto button = part("btnRefine" + std::to_string(stone))) button->setScale(kButtonScale * 1.1f);
    // Each press gets a new number, which its delayed calls carry along. If press 5 is released
    // and number 6 is taken, a call still waiting with 5 finds a mismatch and does nothing.
    const int press = ++_pressId;
    isLongTouch = false;
    isRequest = false;
    // A finished press whose request is on its way stays drawn until its reply; anything
    // else starts afresh.
    if (_press && !_press->isOver()) _press.reset();
    delayCall(static_cast<float>(kLongAfter), [this, press] {
        if (press == _pressId) isLongTouch = true;
    });
    delayCall(static_cast<float>(kFirstTick), [this, stone, press] { tick(stone, press); });
}

// One step of the held press; it schedules its own successor only after Spent. The checks at the
// top end the chain when the press was released, the pet is missing or a request has already been
// decided.
void BattlePetRefineUp::tick(int stone, int press) {
    if (press != _pressId || !_battlePet || isRequest) return;
    // A finished press from an earlier hold is replaced only here, when the new hold really ticks,
    // so a short touch doesn't wipe it from the screen.
    if (!_press || _press->isOver()) {
        _press = std::make_unique<BattlePetRefinePress>(_battlePet, stoneID(stone));
        _pressStone = stone;
    }
    const int64_t id = stoneID(stone);
    switch (_press->tick()) {
        case BattlePetRefinePress::Tick::LevelGate:
            // Set although nothing is sent: it keeps the release from sending and any later tick
            // of this press from running.
            isRequest = true;
            _press.reset();
            if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextGate, gateLevel()));
            return;
        case BattlePetRefinePress::Tick::RanDry:
            isRequest = true;
            openObtainWay(id);
            // Stones spent before the stock ran out still have to be sent. With 3 held, three
            // ticks spend and the fourth lands here with a count of 3; with none held the first
            // tick does, and the empty press is simply dropped.
            if (_press->count() > 0)
                send(Json{{std::to_string(id), _press->count()}}, false);
            else
                _press.reset();
            return;
        case BattlePetRefinePress::Tick::Completed:
            isRequest = true;
            // Drawn before the request goes out, while the press still exists, so the bar and the
            // stone count include the completing stone.
            showAddExpEffect(stone);
            send(Json{{std::to_string(id), _press->count()}}, true);
            return;
        case BattlePetRefinePress::Tick::Spent:
            showAddExpEffect(stone);
            delayCall(static_cast<float>(kTickEvery), [this, stone, press] { tick(stone, press); });
            return;
    }
}

// Ends the hold. What the ticks have spent is sent here only if no tick has done so already, that
// is when the level wasn't completed and the stock didn't run dry.
void BattlePetRefineUp::onRefineRelease(int stone) {
    if (auto button = part("btnRefine" + std::to_string(stone))) button->setScale(kButtonScale);
    ++_pressId;  // no further tick of this press
    if (isLongTouch && !isRequest && _press && _press->count() > 0) {
        isRequest = true;
        send(Json{{std::to_string(stoneID(stone)), _press->count()}}, false);
        return;
    }
    if (_press && !_press->isOver() && _press->count() == 0) _press.reset();
}

// Common exit of all ways to refine. `item` maps stone ids, as text, to counts, and `stoneEffect`
// plays the stone animation on the picture when the reply succeeds.
void BattlePetRefineUp::send(const Json& item, bool stoneEffect) {
    if (!_battlePet || !g_svrManager) return;
    // Remembered before the request because the reply handler compares it with the new level to
    // decide on the level-up effect; by then the record may already have changed.
    _oldRefineLevel = _battlePet->getRefineLevel();
    SvrManager::SendOptions options;
    // A refused or lost request: the record never took the pending exp, so dropping it
    // leaves the server's refine exp on screen.
    options.onFailure = whileAlive([this] {
        _press.reset();
        updateView();
    });
    g_svrManager->s_httpRequest(
        "BattlePetrefine",
        whileAlive([this, stoneEffect](const Json& reply, const std::string& code) {
            if (code != "success") return;
            // Dropped before the redraw: the record now contains the exp of these stones, and
            // keeping the press would count them twice.
            _press.reset();
            const int64_t id = JsonField::wholeOr(reply, "targetID", _battlePet ? _battlePet->getID() : 0);
            // The manager may hold another object for this pet after the reply, so the tab
            // switches to it first; the level-up effect and the redraw below both read _battlePet.
            if (g_battlePetManager)
                if (auto fresh = g_battlePetManager->getPet(id)) _battlePet = fresh;
            const Json* data = JsonField::find(reply, "targetData");
            const Json* refine = data ? JsonField::find(*data, "refine") : nullptr;
            // The reply's own refine level is preferred, and the record is used only when the
            // reply carries no refine data.
            const int64_t level = refine ? JsonField::wholeOr(*refine, "level", 0) : (_battlePet ? _battlePet->getRefineLevel() : 0);
            if (stoneEffect && _picture)
                if (auto effect = getAnim("scene", kStoneEffect, {}, true)) _picture->addChild(effect);
            if (level > _oldRefineLevel) showLevelUpEffect();
            updateView();
        }),
        Json{{"targetID", _battlePet->getID()}, {"item", item}}, options);
}

// Feedback for one stone spent on screen: sound, animation, a rising exp number and a stone icon
// flying to the bar. It runs after the press has counted the stone, so the redraw at the end
// already shows it.
void BattlePetRefineUp::showAddExpEffect(int stone) {
    if (g_audioManager) g_audioManager->playEffectByConfig("PUIRFY_SOUND");
    if (_picture)
        if (auto effect = getAnim("scene", kStoneEffect, {}, true)) _picture->addChild(effect);
    auto barBg = part("imgExpBg");
    const int64_t gain = BattlePetManager::getItemExp(stoneID(stone));
    if (barBg && barBg->getParent()) {
        auto label = RefAndUpgActMg::createLabel("+" + std::to_string(gain), kGreen3, 26);
        label->setPosition(barBg->getPosition());
        label->setScale(0.5f);
        barBg->getParent()->addChild(label, 20);
        // Three steps of 0.8 seconds each: rise and grow, shrink, rise again. RemoveSelf must come
        // last, or the labels of a long press would pile up on the panel.
        label->runAction(platform::Sequence::create(
            {platform::Spawn::create({platform::MoveBy::create(0.8f, platform::Vec2(0, 50)), platform::ScaleTo::create(0.8f, 1.0f)}),
             platform::ScaleTo::create(0.8f, 0.5f), platform::MoveBy::create(0.8f, platform::Vec2(0, 50)), platform::RemoveSelf::create()}));
        auto button = part("btnRefine" + std::to_string(stone));
        if (button && button->getParent())
            if (auto res = UIHelper::getIconResByCode("item" + std::to_string(stoneID(stone)), 2))
                if (auto icon = platform::Sprite::create(*res)) {
                    icon->setScale(0.75f);
                    // The button and the bar may have different parents, so the button's place is
                    // converted through world space into the parent the icon is added to. The
                    // MoveTo target is already in that space.
                    icon->setPosition(barBg->getParent()->convertToNodeSpace(button->convertToWorldSpaceAR(platform::Vec2(0, 0))));
                    barBg->getParent()->addChild(icon, 20);
                    icon->runAction(platform::Sequence::create(
                        {platform::Spawn::create({platform::MoveTo::create(1.0f, barBg->getPosition()), platform::ScaleTo::create(1.0f, 0.3f),
                                                  platform::FadeOut::create(1.0f)}),
                         platform::RemoveSelf::create()}));
                }
    }
    drawExp();
    updateView();
}

// Builds a column of gain lines above the pet and flies each to the label it belongs to. The
// values come from _battlePet, so it must already be the refreshed record.
void BattlePetRefineUp::showLevelUpEffect() {
    if (!_battlePet || !hasLayout()) return;
    std::vector<std::shared_ptr<platform::Node>> column;
    std::vector<std::pair<std::shared_ptr<platform::Node>, std::string>> flights;
    const int64_t level = _battlePet->getRefineLevel();
    auto bonus = RefAndUpgActMg::createLabel(
        texts::get(kTextBonusUp, JsonField::wholeOr(refineRow(level), "attrAdd", 0) / 100), kGreen3, 24);
    column.push_back(bonus);
    flights.emplace_back(bonus, "lbl10");
    const auto effects = _battlePet->getTeamEffectValues();
    // Goes from the last effect to the first, with the headline added after them. The target
    // follows the slot number, not the line's place in the column: slot 1 flies to lbl4 and slot 6
    // to lbl9, the left column of updateAttr. A skipped empty slot therefore doesn't shift the
    // others.
    for (int p = static_cast<int>(effects.size()); p >= 1; --p) {
        const auto [type, value] = effects[static_cast<size_t>(p - 1)];
        if (type == 0) continue;
        auto line = RefAndUpgActMg::createLabel(effectLine(type, value), kGreen3, 24);
        column.push_back(line);
        flights.emplace_back(line, "lbl" + std::to_string(3 + p));
    }
    const Json row = _battlePet->getBase() ? *_battlePet->getBase() : Json::object();
    auto headline = RefAndUpgActMg::createLabel(texts::get(kTextHeadline, JsonField::textOr(row, "name", ""), level), kYellow3, 24);
    column.push_back(headline);
    flights.emplace_back(headline, "lbl9");
    auto holder = part("nodePet");
    platform::Vec2 at = holder ? holder->getPosition() + platform::Vec2(0, 100) : platform::Vec2(320, 700);
    RefAndUpgActMg::addNodeList(root(), at, &column);
    // The lines are placed as a column first and flown afterwards, so each flight starts from its
    // place in it.
    for (const auto& [line, target] : flights) RefAndUpgActMg::flyTxt(root(), line, part(target));
}

// Shown after a tap to point out that the button can be held. _hintShowing allows one bubble at a
// time, so quick taps don't stack them.
void BattlePetRefineUp::showLongPressTips() {
    if (_hintShowing || !hasLayout()) return;
    auto bar = part("imgExpBg");
    auto bubble = platform::Sprite::create(kHintBubble);
    if (!bubble) return;
    auto label = platform::Label::createWithSystemFont(texts::get(kTextHint), "Arial", 24);
    label->setTextColor(platform::Color4B(255, 255, 255, 255));
    label->setPosition(bubble->getContentSize().width / 2, bubble->getContentSize().height / 2);
    bubble->addChild(label);
    bubble->setPosition(bar ? bar->getPosition() + platform::Vec2(0, 50) : platform::Vec2(320, 320));
    bubble->setOpacity(0);
    root()->addChild(bubble, 30);
    // Set only once the bubble is on screen, so the early return for a missing picture can't leave
    // it stuck. The sequence clears it after about 2.1 seconds, just before the bubble removes
    // itself.
    _hintShowing = true;
    bubble->runAction(platform::Sequence::create({platform::FadeIn::create(0.8f), platform::DelayTime::create(0.5f),
                                                  platform::FadeOut::create(0.8f),
                                                  platform::CallFunc::create(whileAlive([this] { _hintShowing = false; })),
                                                  platform::RemoveSelf::create()}));
}

// The checks run from the most final reason to the least: top level reached, pet level too low,
// then not even one level possible. Only the first that applies is reported.
void BattlePetRefineUp::onOneKeyClicked() {
    if (!_battlePet || !g_battlePetManager) return;
    if (_battlePet->getRefineLevel() >= g_battlePetManager->max_refine_level) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextOneKeyTop));
        return;
    }
    if (levelGate()) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextGate, gateLevel()));
        return;
    }
    const int64_t most = g_battlePetManager->getOneKeyRefineLevels(*_battlePet);
    if (most <= 0) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextOneKeyNone));
        return;
    }
    if (!g_tipManager) return;
    TipManager::TipArgs args;
    args.data = std::make_shared<const Json>(Json{{"showType", 1}, {"maxCount", most}});
    args.record = _battlePet;
    args.reply = whileAlive([this](const Json& arguments) {
        // [ids, counts]
        const Json* counts = arguments.is_array() && arguments.size() >= 2 ? &arguments[1] : nullptr;
        // Counts are read by position, so the dialog must list the stones in the order of stoneID.
        // Counts of 4, 0 and 2 become onOneKeyConfirm(4, 0, 2); a missing or non-whole entry
        // counts as 0.
        auto at = [counts](size_t i) -> int64_t {
            return counts && counts->is_array() && i < counts->size() ? JsonField::whole((*counts)[i]).value_or(0) : 0;
        };
        onOneKeyConfirm(at(0), at(1), at(2));
    });
    g_tipManager->showTipLayer("BattlePetOneKeyTipRefine", args);
}

// Sends all three stones in one request, with zero counts included. _pressStone is cleared because
// no single button stands behind this request.
void BattlePetRefineUp::onOneKeyConfirm(int64_t first, int64_t second, int64_t third) {
    if (!_battlePet) return;
    _pressStone = 0;
    send(Json{{std::to_string(stoneID(1)), first}, {std::to_string(stoneID(2)), second}, {std::to_string(stoneID(3)), third}},
         false);
}
