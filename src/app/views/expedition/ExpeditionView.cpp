/*
 * Draws the climb on three places and turns the player's touches into tips and requests. init
 * builds the layout and asks for the data, and draw picks a picture by the state of the climb:
 * ended, cleared, a group just passed, or a group under way. Longer sequences are chained through
 * callbacks: the chest leads to the reward tip, that to the buff offer, that to a request, and its
 * reply to summon. Replies are not read here; their callbacks take the new state from the
 * expedition manager.
 */
#include "app/views/expedition/ExpeditionView.h"

#include <nlohmann/json.hpp>

#include "config/BattleTypeTraits.h"
#include "app/battle/BattleConstants.h"
#include "app/battleflow/BattleManager.h"
#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/components/RichLabel.h"
#include "app/scenes/CityScene.h"
#include "app/utility/ArmatureHelpers.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "managers/ExpeditionManager.h"
#include "managers/GuideManager.h"
#include "managers/PetManager.h"
#include "managers/RiskManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "managers/VipManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

// Runs when the constant is initialised and registers the view under its folder and name, so
// CityScene can create it.
const bool registered = [] {
    CityScene::registerView(ExpeditionView::FOLDER, ExpeditionView::VIEW,
                            {[] { return platform::ui::create<ExpeditionView>(); }, [](platform::Node&, const Json&) {}});
    return true;
}();

const platform::Color4B kRed(255, 78, 0, 255);
const platform::Color4B kWhite(255, 255, 255, 255);
const platform::Color4B kYellow(255, 214, 90, 255);
const platform::Color4B kGreen(120, 230, 120, 255);
constexpr const char* kCard = "pet/comCard/pet10045_c.png";
constexpr const char* kBubble = "ui/expedition/expedition_bubble.png";
// One star picture: greyed for a star not won, in colour for one won.
constexpr const char* kStar = "ui/public/public_051.png";
constexpr const char* kQualityFrame = "pet/petRelated/petQuality_6.png";
// The sample star is drawn at the size it shows at.
constexpr float kStarScale = 1, kStarGrowFrom = 2.2f, kStarGap = 32, kSlide = 640, kSlideSeconds = 0.2f;
// Growing (0.25 s) and turning (0.1 s) in showTombstone add up to kStarsApart, so a star starts as
// the one before it settles. Change these times together.
constexpr float kStarsFirst = 0.25f, kStarsApart = 0.35f;
constexpr float kChestWait = 0.2f, kChestFlight = 0.3f, kRewardAfterFlight = 0.2f;
constexpr float kTreasureButton = 97;
// The treasure stands below the message card's bubble, right of the middle place.
const platform::Vec2 kTreasurePlace(90, -80);
// The defender's half-length picture; the current one grows while pressed.
constexpr float kHeadScale = 0.4f, kHeadPressed = 0.5f;

ExpeditionManager* climb() { return g_expeditionManager.get(); }
// A missing manager or a value that is no whole number reads as 0, so 0 covers both "zero" and
// "not known".
int64_t recordNumber(const char* field) {
    return climb() ? JsonField::whole(climb()->getValue(field)).value_or(0) : 0;
}
int64_t level() { return g_selfModel ? g_selfModel->getLevel() : 0; }
void flyMsg(int text) {
    if (g_tipManager) g_tipManager->flyMsg(texts::get(text));
}
// True means the touch must be dropped, which is when showTouchSwallowLayer returns false. Without
// a scene manager touches go through.
bool touchGuardUp() { return g_sceneManager && !g_sceneManager->showTouchSwallowLayer(); }
// The value is in hundredths of a percent and the division cuts the rest off: 1250 gives "+12%",
// 99 gives "+0%".
std::string percent(int64_t value) { return "+" + std::to_string(value / 100) + "%"; }
std::string effectName(int64_t type) {
    auto row = g_clientDB ? g_clientDB->getBaseVoById("effecttype", type) : std::nullopt;
    return row ? JsonField::textOr(*row, "descTxt", "") : std::string();
}
std::optional<Json> barrierRow(int64_t barrierID) {
    return g_clientDB ? g_clientDB->getBaseVoById("expeditiondata", barrierID) : std::nullopt;
}

}  // namespace

ExpeditionView::ExpeditionView() : _moreLines(std::make_unique<Json>(Json::array())) { setName(VIEW); }
ExpeditionView::~ExpeditionView() = default;

std::shared_ptr<platform::Node> ExpeditionView::placeNode(int place) const {
    return part(("node" + std::to_string(place)).c_str());
}

// _stars holds the coloured stars alone, so the grey ones are not counted. Stars still waiting for
// their turn in the animation are hidden and count only once shown. A place outside 1 to 3 gives
// 0.
int ExpeditionView::litStars(int place) const {
    if (place < 1 || place > 3) return 0;
    int lit = 0;
    for (const auto& star : _stars[place - 1]) lit += star && star->isVisible() ? 1 : 0;
    return lit;
}

void ExpeditionView::init() {
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    setContentSize(screen);
    CityScene::putBackground(kBackground, CityScene::Backdrop::StretchedMirrored);
    // The view is the screen's size, its layout centred on it.
    if (!hasLayout()) return;
    root()->setPositionY((screen.height - root()->getContentSize().height) / 2);

    setText("lblTitle", texts::get(kTextTitle));
    setText("lblRewardTitle", texts::get(kTextReward));
    setText("lblTitle1", texts::get(kTextBestStars));
    setText("lblTitle2", texts::get(kTextStarsNow));
    setText("lblTitle3", "");
    setText("lblTitanTitle", texts::get(kTextTitan));
    setText("lblNoBuff", texts::get(kTextNoBuff));
    if (auto title = part<platform::ui::Text>("lblTitanTitle")) title->setTextColor(kGreen);
    // The plain label marks the spot for a rich label, which drawBottom fills later through
    // _spendable. If the layout has no such label, _spendable stays null, and drawBottom tests for
    // that.
    if (auto holder = part("lblTitle3")) {
        RichLabel::Params params;
        params.fontSize = 20;
        params.outline = false;
        params.text = "";
        _spendable = RichLabel::create(params);
        // The rich label lays out from its top-left corner.
        _spendable->setPosition(holder->getPosition() + platform::Vec2(0, 11));
        if (auto parent = holder->getParent()) parent->addChild(_spendable);
    }

    // Gives a button its title and action. Title 0 keeps the layout's own title, and a button the
    // layout lacks is skipped.
    auto wire = [this](const char* name, int title, void (ExpeditionView::*action)()) {
        auto button = part<platform::ui::Button>(name);
        if (!button) return;
        if (title) button->setTitleText(texts::get(title));
        button->addClickEventListener(whileAlive([this, action](platform::ui::Widget*) { (this->*action)(); }));
    };
    wire("btnReturn", kTextBack, &ExpeditionView::onReturn);
    wire("btnRank", kTextRank, &ExpeditionView::onRank);
    wire("btnShop", kTextShop, &ExpeditionView::onShop);
    wire("btnMore", 0, &ExpeditionView::onMore);
    wire("btnReset", kTextReset, &ExpeditionView::onReset);
    wire("btnGo", kTextSweep, &ExpeditionView::onSweep);
    wire("btnChest", 0, &ExpeditionView::onChest);
    show("btnGo", false);
    // Remembered before anything moves the chest; drawTop puts it back here after a flight.
    if (auto chest = part("nodeChest")) _chestHome = chest->getPosition();
    show("imgRed", g_riskManager && g_riskManager->isExpeditionReward());

    // The panels slide in from the left.
    for (const char* name : {"panelTop", "panelBottom"})
        if (auto panel = part(name)) {
            // The resting place is read before the panel is shifted, since it is also the target
            // of the slide. The panel starts 640 to the left and takes 0.2 seconds.
            const platform::Vec2 home = panel->getPosition();
            panel->setPosition(home - platform::Vec2(kSlide, 0));
            panel->runAction(platform::MoveTo::create(kSlideSeconds, home));
        }

    if (g_svrManager)
        g_svrManager->s_httpRequest("ExpeditionGetData", whileAlive([this](const Json&, const std::string&) { onData(); }));
}

void ExpeditionView::onEnter() {
    Node::onEnter();
    if (!g_guideManager) return;
    g_guideManager->register_(kGuideView, shared_from_this());
    if (auto shop = part("btnShop")) g_guideManager->register_(kGuideShop, shop);
}

void ExpeditionView::onExit() {
    // kGuideBoss is registered by showDefender, not by onEnter, but is dropped here too because a
    // defender may still be on show when the view leaves.
    if (g_guideManager)
        for (const char* name : {kGuideView, kGuideShop, kGuideBoss}) g_guideManager->unregister(name);
    Screen::onExit();
}

Json ExpeditionView::wayBackRecord() const {
    // Gone for the expedition's own fight, the view is not recorded.
    const bool fighting = g_battleManager && g_battleManager->isBattleStart() &&
                          battleTraitsOf(g_battleManager->getBattleType()).passCondition;
    if (fighting) return Json();
    return Json{{"folder", FOLDER}, {"view", VIEW}};
}

// ---------------------------------------------------------------- drawing

void ExpeditionView::onData() {
    // Must come before the battle type is reset and the last fight forgotten below: draw reads
    // both to choose its picture and to decide what is animated.
    draw();
    // After a group was just passed the offer is left to flyChest, which makes it when the reward
    // tip closes. Offering it here as well would put two tips up.
    if (climb() && !climb()->getLastPassedGroupNum() && recordNumber("completed") != 2) offerBuff();
    // What the fight changed plays on this first drawing only.
    if (g_battleManager) g_battleManager->setBattleType(G_BATTLE_TYPE_TAB::BattleAuto);
    if (climb()) climb()->forgetLastFight();
}

void ExpeditionView::draw() {
    if (!hasLayout() || !climb()) return;
    drawTop();
    drawBottom();
    _drawn = true;
    const int64_t completed = recordNumber("completed");
    // All three places are emptied first, because the branches below fill different ones; the card
    // and the treasure, for instance, leave the third empty.
    for (int place = 1; place <= 3; ++place) clearPlace(place);
    if (completed == 1) {
        showCard(false);
        showTreasure();
        // The treasure opens by itself just after a failed fight of this kind, and only while
        // treasureTake is 0. onData resets the battle type afterwards, so a later draw leaves the
        // treasure to its button.
        const bool lostFight = g_battleManager &&
                               battleTraitsOf(g_battleManager->getBattleType()).passCondition &&
                               g_battleManager->getBattleResult() == G_BATTLE_RESULT_TAB::Failed;
        if (lostFight && recordNumber("treasureTake") == 0) openTreasure();
        return;
    }
    if (completed == 2) {
        const auto group = climb()->getLastPassedGroupNum();
        showCard(true);
        showTreasure();
        // With a group just passed, flyChest shows the reward first and opens the treasure when
        // that tip closes. Otherwise the treasure can open straight away. drawTop has already
        // hidden the chest, since completed is not 0, so nothing flies here.
        if (group) {
            flyMsg(kTextCleared);
            delayCall(kChestWait + kRewardAfterFlight, [this, g = *group] { flyChest(g); });
        } else if (recordNumber("treasureTake") == 0) {
            openTreasure();
        }
        return;
    }
    if (const auto group = climb()->getLastPassedGroupNum()) {
        // Replaces the current barrier's condition that drawTop has just written, because the
        // group still on show is the one passed. summon writes the new condition when it brings in
        // the next group.
        if (auto desc = part<platform::ui::Text>("lblDesc"))
            desc->setString(climb()->getLastBarrierPassCondition());
        // A group ends with its third barrier, so that is the one whose stars come in one by one;
        // the first two are drawn settled.
        for (int place = 1; place <= 3; ++place)
            showTombstone(place, climb()->getPassedBarrierStar(ExpeditionManager::barrierIdOf(*group, place)).value_or(0),
                          place == 3);
        // Keeps the preview from being opened during the flight. drawTop enables the button again.
        if (auto chest = part<platform::ui::Button>("btnChest")) chest->setEnabled(false);
        _chestFlying = true;
        delayCall(kChestWait, [this, g = *group] {
            if (auto chest = part("nodeChest"))
                chest->runAction(platform::MoveTo::create(kChestFlight, platform::Vec2(60, 100) - platform::Vec2(0, 590)));
            delayCall(kRewardAfterFlight, [this, g] { flyChest(g); });
        });
        return;
    }
    // A barrier with stars has been beaten and gets a tombstone, animated if it was the last one
    // passed; one without stars gets its defender.
    const auto justPassed = climb()->getLastPassedBarrierID();
    const auto barriers = climb()->getCurrentBarrierList();
    for (size_t i = 0; i < barriers.size() && i < 3; ++i) {
        const int place = static_cast<int>(i) + 1;
        if (barriers[i].star > 0)
            showTombstone(place, barriers[i].star, justPassed == barriers[i].ID);
        else
            showDefender(place, barriers[i].ID);
    }
}

void ExpeditionView::flyChest(int64_t group) {
    _chestFlying = false;
    show("nodeChest", false);
    Json data{{"star", climb() ? climb()->getBarrierGroupStar(group) : 0}, {"items", Json::array()}};
    // Without a database row the tip still opens, with the stars and no items.
    if (auto row = g_clientDB ? g_clientDB->getBaseVoById("expeditiongroup", group) : std::nullopt) {
        // The stars choose the tier, and the tier is part of the field name, as in
        // startReward3ShowIcon. Icons and counts are parallel arrays, and an icon without a count
        // gets 0.
        const std::string tier = std::to_string(ExpeditionManager::rewardTierOf(JsonField::wholeOr(data, "star", 0)));
        const Json icons = row->value("startReward" + tier + "ShowIcon", Json::array());
        const Json counts = row->value("startReward" + tier + "ShowCount", Json::array());
        for (size_t i = 0; icons.is_array() && i < icons.size(); ++i)
            data["items"].push_back({{"id", icons[i]}, {"count", counts.is_array() && i < counts.size() ? counts[i] : Json(0)}});
    }
    if (!g_tipManager) return;
    // Read before the tip opens and captured by value, so the step after closing is settled now:
    // the treasure for a cleared climb, the buff offer otherwise.
    const bool cleared = recordNumber("completed") == 2;
    g_tipManager->showExpeditionGetReward(whileAlive([this, cleared](const Json&) {
                                              if (cleared)
                                                  openTreasure();
                                              else
                                                  offerBuff();
                                          }),
                                          data);
}

void ExpeditionView::drawTop() {
    if (auto chest = part("nodeChest")) {
        // Stopped before the position is set, or a flight still running would go on moving the
        // chest away from home.
        chest->stopAllActions();
        chest->setPosition(_chestHome);
        chest->setVisible(recordNumber("completed") == 0);
    }
    if (auto chest = part<platform::ui::Button>("btnChest")) chest->setEnabled(true);
    // climb() is used without a test here and in drawBottom and the methods it calls, so a manager
    // must exist before they run.
    if (auto desc = part<platform::ui::Text>("lblDesc"))
        desc->setString(texts::get(kTextCondition) + climb()->getCurrentBarrierPassCondition());
}

void ExpeditionView::drawBottom() {
    setText("lblTitanNum", std::to_string(g_selfModel ? g_selfModel->getTitan() : 0));
    setText("lblStar1", std::to_string(recordNumber("starMax")));
    setText("lblStar2", std::to_string(recordNumber("starCurr")));
    if (_spendable) _spendable->setLabelString(texts::get(kTextSpendable, climb()->getAvaliableStarNum()));
    drawBuffs();
    // Sweep and reset share one spot, and exactly one of them is shown. Below the sweep level the
    // reset button appears during a run as well, and onReset answers it with a message.
    const bool sweep = level() >= kSweepLevel && recordNumber("completed") == 0;
    show("btnGo", sweep);
    show("btnReset", !sweep);
    drawResetLine();
}

void ExpeditionView::drawBuffs() {
    const auto owned = climb()->getBuff();
    show("PanelLeft", !owned.empty());
    show("lblNoBuff", owned.empty());
    // Two buffs fit on the panel. From the third on a mark shows that there are more, while the
    // button opens the full list from the first buff on.
    show("imgMore", owned.size() > 2);
    if (auto more = part<platform::ui::Button>("btnMore")) more->setEnabled(!owned.empty());
    for (size_t i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i + 1);
        auto title = part<platform::ui::Text>("lblAttriTitle" + n);
        auto value = part<platform::ui::Text>("lblAttriVal" + n);
        // Lines without a buff are blanked, so nothing remains from an earlier drawing with more
        // buffs.
        if (title) title->setString(i < owned.size() ? effectName(owned[i].type) : "");
        if (value) value->setString(i < owned.size() ? percent(owned[i].value) : "");
    }
}

std::string ExpeditionView::resetLine() const {
    auto label = part<platform::ui::Text>("lblReset");
    return label ? label->getString() : std::string();
}

void ExpeditionView::drawResetLine() {
    auto label = part<platform::ui::Text>("lblReset");
    auto diamond = part("iconDiamond");
    if (!label) return;
    // The same question, with the same limit, is asked in onReset, so the line shown and what the
    // button does follow one rule.
    const auto step = climb()->getResetStep(VipManager::getCountByType("expeditionResetCountLimit"));
    if (diamond) diamond->setVisible(step == ExpeditionManager::ResetStep::Paid);
    switch (step) {
        case ExpeditionManager::ResetStep::Free:
            label->setString(texts::get(kTextFreeReset));
            label->setTextColor(kWhite);
            break;
        case ExpeditionManager::ResetStep::Paid:
            label->setString(texts::get(kTextResetPrice) + std::to_string(climb()->getNextResetPrice()));
            label->setTextColor(kWhite);
            break;
        case ExpeditionManager::ResetStep::LimitReached:
            label->setString(texts::get(kTextNoResetLeft));
            label->setTextColor(kRed);
            break;
    }
}

void ExpeditionView::clearPlace(int place) {
    if (place < 1 || place > 3) return;
    // The children go first, then whatever refers to them: the guide's entry, the defender, the
    // treasure's button and glow, and the stars. _places tells which of these belong to this
    // place, so it is reset after the tests. Clearing an empty place changes nothing.
    if (auto node = placeNode(place)) node->removeAllChildren();
    if (_places[place - 1] == Place::Defender && g_guideManager) g_guideManager->unregister(kGuideBoss);
    if (_places[place - 1] == Place::Defender) _defender = nullptr;
    if (_places[place - 1] == Place::Treasure) _treasureButton = _treasureGlow = nullptr;
    _places[place - 1] = Place::Empty;
    _stars[place - 1].clear();
}

void ExpeditionView::showTombstone(int place, int64_t stars, bool falling) {
    clearPlace(place);
    auto node = placeNode(place);
    if (!node) return;
    _places[place - 1] = Place::Tombstone;
    if (auto stone = getAnim("scene", "eft_ui_206")) node->addChild(stone);
    for (int i = 0; i < 3; ++i) {
        // The three stars stand at x = -32, 0 and 32. With two stars won, three grey ones are
        // drawn and coloured ones cover the first two.
        const platform::Vec2 at((static_cast<float>(i) - 1) * kStarGap, -70);
        auto grey = platform::Sprite::create(kStar);
        grey->setScale(kStarScale);
        grey->setPosition(at);
        grey->setProgram(platform::Program::Grey);
        node->addChild(grey);
        if (i >= stars) continue;
        auto star = platform::Sprite::create(kStar);
        star->setPosition(at);
        node->addChild(star, 1);
        _stars[place - 1].push_back(star);
        // A settled star gets at once the scale and the turn that the animation below ends with,
        // so both ways look the same in the end.
        if (!falling) {
            star->setScale(kStarScale);
            star->setRotation(70);
            continue;
        }
        // Each star comes in colour after the one before: turned, it grows and turns on.
        star->setVisible(false);
        star->setScale(kStarGrowFrom);
        star->setRotation(45);
        star->runAction(platform::Sequence::create(
            {platform::DelayTime::create(kStarsFirst + kStarsApart * static_cast<float>(i)), platform::Show::create(),
             platform::ScaleTo::create(0.25f, kStarScale), platform::RotateTo::create(0.1f, 70)}));
    }
}

void ExpeditionView::showDefender(int place, int64_t barrierID) {
    clearPlace(place);
    auto node = placeNode(place);
    auto row = barrierRow(barrierID);
    // Without its database row the place stays empty, since it was cleared above.
    if (!node || !row || !climb()) return;
    // Grey is the state of a defender that cannot be fought yet; the current one is raised to
    // Defender below, which clearPlace relies on to unregister the guide's entry.
    _places[place - 1] = Place::Grey;
    std::string picture;
    if (auto pet = g_clientDB ? g_clientDB->getBaseVoById("pet", JsonField::wholeOr(*row, "petId", 0)) : std::nullopt)
        picture = UIHelper::getIconResByCode(JsonField::textOr(*pet, "code1", ""), 4).value_or("");
    const bool current = barrierID == climb()->getCurrentBarrierID();
    if (current) {
        auto button = platform::ui::Button::create(picture);
        button->setScale(kHeadScale);
        // The zoom is a ratio to the resting scale: 0.5 / 0.4 = 1.25, so the pressed picture shows
        // at 0.5.
        button->setZoomScale(kHeadPressed / kHeadScale);
        button->setPosition(platform::Vec2(0, 40));
        button->setTag(static_cast<int>(barrierID));
        button->addClickEventListener(
            whileAlive([this, barrierID](platform::ui::Widget*) { onDefender(barrierID); }));
        node->addChild(button);
        _defender = button;
        _places[place - 1] = Place::Defender;
        if (auto pointer = getAnim("scene", "eft_ui_42")) {
            pointer->setPosition(platform::Vec2(0, 110));
            node->addChild(pointer, 2);
        }
        if (g_guideManager) g_guideManager->register_(kGuideBoss, button);
    } else {
        auto sprite = platform::Sprite::create(picture);
        sprite->setScale(kHeadScale);
        sprite->setPosition(platform::Vec2(0, 40));
        sprite->setProgram(platform::Program::Grey);
        node->addChild(sprite);
    }
    // The quality frame is the plate the picture stands on.
    auto frame = platform::Sprite::create(kQualityFrame);
    frame->setPosition(platform::Vec2(0, 40));
    node->addChild(frame, -1);
    // Camps are numbered through the whole climb, three to a group: group 4, scene 2 gives (4 - 1)
    // * 3 + 2 = 11.
    const int64_t number = (JsonField::wholeOr(*row, "groupNum", 0) - 1) * 3 + JsonField::wholeOr(*row, "sceneNum", 0);
    auto camp = platform::Label::createWithSystemFont(texts::get(kTextCamp, number), "", 20);
    camp->setTextColor(kYellow);
    camp->setPosition(platform::Vec2(0, -50));
    node->addChild(camp, 2);
    auto name = platform::Label::createWithSystemFont(JsonField::textOr(*row, "name", ""), "", 20);
    name->setTextColor(kWhite);
    name->setPosition(platform::Vec2(0, -74));
    node->addChild(name, 2);
}

void ExpeditionView::showCard(bool cleared) {
    auto node = placeNode(1);
    if (!node || !climb()) return;
    // Unlike showTombstone and showDefender, this and showTreasure do not clear their place; draw
    // has done so before calling them.
    _places[0] = Place::Card;
    auto card = platform::Sprite::create(kCard);
    card->setScale(0.5f);
    card->setPosition(platform::Vec2(-20, 40));
    node->addChild(card);
    auto bubble = platform::Sprite::create(kBubble);
    bubble->setAnchorPoint(platform::Vec2(0, 0.5f));
    bubble->setPosition(platform::Vec2(cleared ? -20 : 60, cleared ? 40 : 110));
    node->addChild(bubble, 1);
    // The line counts the barriers passed; a cleared climb has passed them all (the line
    // unformatted would show its placeholder).
    std::string text = texts::get(kTextPassed, climb()->getCurrentBarrierNum() - 1);
    // The hint about the sweep level is for players still below it, and is left out once the climb
    // is cleared.
    if (!cleared && level() < kSweepLevel) text += "\n" + texts::get(kTextSweepLevel);
    _cardLine = text;
    auto line = platform::Label::createWithSystemFont(text, "", 18, platform::Size(260, 0));
    line->setTextColor(kWhite);
    line->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    const platform::Size size = bubble->getContentSize();
    line->setPosition(platform::Vec2(size.width / 2, size.height / 2));
    bubble->addChild(line);
}

void ExpeditionView::showTreasure() {
    auto node = placeNode(2);
    auto row = climb() ? climb()->getBuyItem() : std::nullopt;
    // With nothing to buy, the second place stays empty and gets no button.
    if (!node || !row) return;
    _places[1] = Place::Treasure;
    auto icon = c_Base::createNode_ccs("c_Icon");
    if (icon) {
        icon->setScale(kTreasureButton / 152.f);
        icon->setPosition(kTreasurePlace);
        if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
            view->setItemId(JsonField::wholeOr(*row, "itemId", 0), c_Icon::ShowNoName);
            view->setCount(static_cast<double>(JsonField::wholeOr(*row, "itemCount", 0)));
        }
        node->addChild(icon);
    }
    const platform::Vec2 centre = kTreasurePlace;
    if (recordNumber("treasureTake") == 0)
        if (auto glow = getAnim("scene", "eft_ui_31")) {
            glow->setPosition(centre);
            // The tag lets the callback in openTreasure find the glow among the place's children
            // after the purchase.
            glow->setTag(kTreasureGlowTag);
            node->addChild(glow, 2);
            _treasureGlow = glow;
        }
    // A button without a picture covers the icon and takes its touches. Its size has to be set by
    // hand, and that size holds only because adapting to the content is switched off first. It
    // lies above the glow, at 3 against 2.
    auto button = platform::ui::Button::create();
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize(platform::Size(kTreasureButton, kTreasureButton));
    button->setPosition(centre);
    button->addClickEventListener(whileAlive([this](platform::ui::Widget*) { onTreasure(); }));
    node->addChild(button, 3);
    _treasureButton = button;
}

void ExpeditionView::openTreasure() {
    if (!climb() || !climb()->getBuyItem() || !g_tipManager) return;
    g_tipManager->showExpeditionBuyEquip(whileAlive([this](const Json&) {
        // The glow is looked up when the callback runs, not captured, since the place may have
        // been cleared or redrawn while the tip was open.
        if (auto node = placeNode(2))
            if (auto glow = node->getChildByTag(kTreasureGlowTag)) glow->removeFromParent();
        _treasureGlow = nullptr;
        flyMsg(kTextTreasureBought);
    }));
}

void ExpeditionView::summon() {
    if (!climb()) return;
    if (auto desc = part<platform::ui::Text>("lblDesc"))
        desc->setString(climb()->getCurrentBarrierPassCondition());
    // The group is read once and captured by value, so the three callbacks bring in defenders of
    // the same group however late they run.
    const int64_t group = climb()->getCurrentBarrierGroupNum();
    for (int place = 1; place <= 3; ++place) {
        clearPlace(place);
        auto node = placeNode(place);
        if (!node) continue;
        // showDefender is handed over as the animation's callback and clears the place first,
        // which takes the smoke away. If the animation cannot be made, the defender appears at
        // once.
        auto smoke = getAnim("scene", "eft_ui_91", "Animation1", true, whileAlive([this, place, group] {
                                 showDefender(place, ExpeditionManager::barrierIdOf(group, place));
                             }));
        if (smoke)
            node->addChild(smoke);
        else
            showDefender(place, ExpeditionManager::barrierIdOf(group, place));
    }
}

void ExpeditionView::offerBuff() {
    if (!climb() || !g_tipManager) return;
    const Json& offer = climb()->getValue("choose");
    // No offer, no tip: an empty or missing list ends the chain here without a request.
    if (!offer.is_array() || offer.empty()) return;
    g_tipManager->showExpeditionChooseBuff(whileAlive([this](const Json& buffID) {
        if (!g_svrManager) return;
        // The choice goes to the server first; the view changes when the reply calls
        // onBuffOrReset, which then summons the group.
        g_svrManager->s_httpRequest(
            "ExpeditionChooseBuff", whileAlive([this](const Json&, const std::string&) { onBuffOrReset(); }),
            Json{{"buffID", buffID}});
    }));
}

void ExpeditionView::onBuffOrReset() {
    if (!climb()) return;
    // drawTop brings the chest home and drawBottom refreshes stars, buffs and buttons. The places
    // are left to summon, which clears and refills them one by one.
    drawTop();
    drawBottom();
    summon();
}

// ---------------------------------------------------------------- controls

void ExpeditionView::onReturn() {
    leaveByReturn();
    if (g_sceneManager) g_sceneManager->returnToView(Json{{"folder", "risk"}, {"view", "RiskView"}});
}

void ExpeditionView::onRank() {
    if (g_tipManager) g_tipManager->showExpeditionRank();
}

void ExpeditionView::onShop() {
    // Tested before the guide moves on, so a dropped touch does not use up a guide step.
    if (touchGuardUp()) return;
    if (g_guideManager) g_guideManager->nextStep();
    if (g_sceneManager)
        g_sceneManager->NewChangeView(Json{{"folder", "shop"}, {"view", "EquipShopView"}},
                                      Json{{"folder", FOLDER}, {"view", VIEW}});
}

void ExpeditionView::onMore() {
    if (!climb()) return;
    *_moreLines = Json::array();
    // The list is rebuilt at each press, so it shows the buffs owned now.
    for (const auto& buff : climb()->getBuff())
        _moreLines->push_back({{"effectType", buff.type}, {"effectValue", buff.value}, {"isPercent", true}});
    if (_moreLines->empty() || !g_tipManager) return;
    // The extra array wraps the lines as a single argument: the tip receives a list whose one
    // element is the list of lines.
    g_tipManager->showTipLayerWithParams("AttrAdd", Json::array({*_moreLines}));
}

void ExpeditionView::onReset() {
    if (!climb() || !g_tipManager) return;
    // A reset is refused while completed is 0, that is, until the run has ended or been cleared.
    if (recordNumber("completed") == 0) {
        flyMsg(kTextRunUnderWay);
        return;
    }
    // One sender serves the free and the paid way, and holding it in std::function lets the
    // confirm callback keep its own copy.
    std::function<void()> send = whileAlive([this] {
        if (g_svrManager)
            g_svrManager->s_httpRequest("ExpeditionReset",
                                        whileAlive([this](const Json&, const std::string&) { onBuffOrReset(); }));
    });
    switch (climb()->getResetStep(VipManager::getCountByType("expeditionResetCountLimit"))) {
        case ExpeditionManager::ResetStep::LimitReached: flyMsg(kTextResetsUsed); return;
        case ExpeditionManager::ResetStep::Free:
            g_tipManager->showConfirm(
                [send](int button) {
                    // Button 2 sends the reset; any other answer leaves the climb as it is.
                    if (button == 2) send();
                },
                texts::get(kTextResetTitle), Json(texts::get(kTextResetAsk)), texts::get(kTextCancel),
                texts::get(kTextConfirm));
            return;
        case ExpeditionManager::ResetStep::Paid: {
            // Read once, so the price in the question and the amount handed to the tip are the
            // same.
            const int64_t price = climb()->getNextResetPrice();
            g_tipManager->showDiamondCostConfirmTips(send, texts::get(kTextResetCost, price), price);
            return;
        }
    }
}

void ExpeditionView::onSweep() {
    if (!climb()) return;
    const int64_t group = climb()->getCurrentBarrierGroupNum();
    const Json& best = climb()->getValue("starFull");
    // First condition: all three barriers of the group must stand at 3 stars in starFull. A
    // barrier with no entry reads as 0 and blocks the sweep; 3, 3 and 2 stars give full = 2, which
    // is refused.
    int full = 0;
    for (int64_t scene = 1; scene <= 3; ++scene)
        full += JsonField::wholeOr(best, std::to_string(ExpeditionManager::barrierIdOf(group, scene)), 0) == 3 ? 1 : 0;
    if (full < 3) {
        flyMsg(kTextCannotSweep);
        return;
    }
    auto last = barrierRow(ExpeditionManager::barrierIdOf(group, 3));
    const Json power = last ? last->value("power", Json::array()) : Json::array();
    // Second condition: the team must reach the third power value of the group's last barrier. A
    // missing or short list makes the threshold 0.
    const int64_t hard = power.is_array() && power.size() >= 3 ? JsonField::whole(power[2]).value_or(0) : 0;
    // Equal strength is enough, and without a pet manager the sweep is refused.
    if (!g_petManager || g_petManager->getTeamFightPoint(true) < hard) {
        flyMsg(kTextCannotSweep);
        return;
    }
    if (!g_tipManager) return;
    g_tipManager->showExpeditionMopup(whileAlive([this](const Json&) {
                                          // While the climb goes on, the old places stay until the
                                          // buff reply summons the next group. Once it is cleared
                                          // there is no next group, so everything is drawn anew
                                          // with the card and the treasure.
                                          if (recordNumber("completed") != 2) {
                                              drawTop();
                                              drawBottom();
                                              offerBuff();
                                          } else {
                                              for (int place = 1; place <= 3; ++place) clearPlace(place);
                                              draw();
                                          }
                                      }),
                                      Json(group));
}

void ExpeditionView::onChest() {
    if (touchGuardUp() || !climb() || !g_tipManager) return;
    // Asks for the group being climbed now, read at the press, so the preview follows the climb
    // without a redraw.
    g_tipManager->showExpeditionRewardPreview(Json(climb()->getCurrentBarrierGroupNum()));
}

void ExpeditionView::onDefender(int64_t barrierID) {
    // As in onShop, a dropped touch must not advance the guide, so the guard comes first.
    if (touchGuardUp()) return;
    if (g_guideManager) g_guideManager->nextStep();
    if (g_tipManager) g_tipManager->showExpeditionChooseDifficulty(Json(barrierID));
}

// The button does not look at treasureTake, unlike the automatic opening in draw; openTreasure
// itself tests only that there is an item to buy.
void ExpeditionView::onTreasure() { openTreasure(); }
