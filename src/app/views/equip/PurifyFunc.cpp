/*
 * Runs the refine tab: stones are spent on a piece by tap, by long press or through the one-key
 * tip, and the outcome is animated. Chosen stones gather in _pend, onCmd turns them into a
 * request, and success_purify handles both the reply and the local preview of a long press. Two
 * guards keep these paths apart: _openStones counts stone requests still unanswered, and _busy
 * blocks input while a level-up is requested or animated. updInfo repaints the widgets from the
 * piece plus _pend, so it can be called after a change to either.
 */
#include "app/views/equip/PurifyFunc.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/RefAndUpgActMg.h"
#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/components/EffectText.h"
#include "app/layer/l_ObtainWay.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/views/equip/EquipFuncsView.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Equip.h"
#include "data/Item.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/EquipManager.h"
#include "managers/GAudioManager.h"
#include "managers/ItemManager.h"
#include "managers/PetCalculateManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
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
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

namespace {

// registerTab returns nothing, so an immediately called lambda supplies the value that lets the
// registration run at static initialisation, as tab 2 of the host.
const bool registered = [] {
    EquipFuncsView::registerTab(2, [] { return platform::ui::create<PurifyFunc>(); });
    return true;
}();

constexpr float kBob = 5, kBobSeconds = 0.8f;
constexpr float kHitDrop = 110;
// Length of the full bar. The fill is scaled by kBarLength over its image width, so an image 79
// wide gets a scale of 5.
constexpr float kBarLength = 395;
// Lets showCaption find a caption that is still on screen.
constexpr int kCaptionTag = 5570;
const platform::Color3B kGreen(0, 255, 0), kYellow(255, 255, 0), kWhite(255, 255, 255);

// A missing manager and a missing item both read as none held.
int64_t held(int64_t itemID) {
    auto item = g_itemManager ? g_itemManager->getMyItemByTypeID(itemID) : nullptr;
    return item ? item->getCount() : 0;
}

// Item id 0 means no stone is chosen and is worth nothing.
double stoneExp(int64_t itemID) { return g_clientDB && itemID != 0 ? g_clientDB->getPurifyStoneExp(itemID) : 0; }

// Rounds down, so 12.9 is shown as 12 and progress is not overstated.
std::string number(double value) { return std::to_string(static_cast<int64_t>(std::floor(value))); }

// A refine value as the columns show it: "+" and the number, per cent types with one decimal.
std::string refineValue(int64_t effect, double value) {
    return "+" + RefAndUpgActMg::numToString(EffectText::isPercent(effect), value);
}

}  // namespace

PurifyFunc::PurifyFunc() { setName("PurifyFunc"); }

PurifyFunc::~PurifyFunc() = default;

void PurifyFunc::init() {
    // The tab has no size of its own: the host places it at its own origin.
    if (!hasLayout()) return;
    root()->setAnchorPoint(platform::Vec2(0, 0));
    root()->setPosition(0, -static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT));
    for (const char* name :
         {"lblName", "lbljinglian", "lblLv", "lblAttrDesc_1", "lblAttr2Desc_1", "lblAttrValue_1", "lblAttr2Value_1",
          "lblAttrDesc_2", "lblAttr2Desc_2", "lblAttrValue_2", "lblAttr2Value_2", "lblExp", "lblItemCount_1",
          "lblItemCount_2", "lblItemCount_3", "lblItemCount_4", "lblAddExp_1", "lblAddExp_2", "lblAddExp_3", "lblAddExp_4"})
        if (auto label = part<platform::ui::Text>(name)) label->enableOutline({0, 0, 0, 255}, 1);
    setText("lbljinglian", texts::get(kTextTitle));
    if (auto title = part("panelTitle"))
        title->setPositionY(platform::Director::getInstance().getVisibleSize().height - 205);
    if (auto node = part("equipNode"))
        if (auto effect = getAnim("scene", kLoopEffect)) {
            const platform::Size size = node->getContentSize();
            effect->setPosition(size.width / 2, size.height / 2);
            node->addChild(effect, 0);
        }
    for (const char* name : {"imgArrow1", "imgArrow2"})
        if (auto arrow = part(name)) {
            // Down while fading out, back while fading in, without end.
            const platform::Vec2 at = arrow->getPosition();
            // The moves go to absolute positions taken before the animation starts, so the arrow
            // returns to the same point each cycle of 1.6 seconds and does not drift.
            arrow->runAction(platform::RepeatForever::create(platform::Sequence::create(
                {platform::Spawn::create({platform::MoveTo::create(kBobSeconds, platform::Vec2(at.x, at.y - kBob)),
                                          platform::FadeOut::create(kBobSeconds)}),
                 platform::Spawn::create(
                     {platform::MoveTo::create(kBobSeconds, at), platform::FadeIn::create(kBobSeconds)})})));
        }
    for (int k = 1; k <= kStones; ++k) bindStone(k);
    if (auto button = part<platform::ui::Button>("Onekey_Refine")) {
        button->setTitleText(texts::get(kTextOneKey));
        button->setTouchEnabled(true);
        button->addTouchEventListener(
            whileAlive([this](platform::ui::Widget* sender, platform::ui::Widget::TouchEventType type) {
                using Type = platform::ui::Widget::TouchEventType;
                if (type == Type::BEGAN) sender->setScale(1.1f);
                // A cancelled touch restores the size too, but the action below runs on a proper
                // lift alone.
                if (type == Type::ENDED || type == Type::CANCELED) sender->setScale(0.95f);
                if (type == Type::ENDED) onOneKeyBtn();
            }));
    }
    for (const char* name : {"btn_left", "btn_right"})
        if (auto button = part<platform::ui::Widget>(name)) {
            const bool left = std::string(name) == "btn_left";
            button->addTouchEventListener(
                whileAlive([this, left](platform::ui::Widget*, platform::ui::Widget::TouchEventType type) {
                    // The arrows act on touch down, unlike the one-key button, which waits for the
                    // lift.
                    if (type != platform::ui::Widget::TouchEventType::BEGAN) return;
                    if (left)
                        changeEquipLeft();
                    else
                        changeEquipRight();
                }));
        }
}

void PurifyFunc::bindStone(int index) {
    auto button = part<platform::ui::Widget>("btn" + std::to_string(index));
    if (!button) return;
    button->setTouchEnabled(true);
    button->addTouchEventListener(
        whileAlive([this, index](platform::ui::Widget* sender, platform::ui::Widget::TouchEventType type) {
            onStoneTouch(index, sender, static_cast<int>(type));
        }));
}

// Tells a tap from a long press by a timer: touching down starts a delay of kPressStart, after
// which beginLongPress takes over. A lift before that stops the timer and counts as a tap. The
// flags _longPress and _pressSent carry the state of the press between these calls.
void PurifyFunc::onStoneTouch(int index, platform::ui::Widget* button, int type) {
    using Type = platform::ui::Widget::TouchEventType;
    const auto event = static_cast<Type>(type);
    if (event == Type::BEGAN) {
        button->setScale(1.1f);
        // A second touch down while the timer runs must not restart the delay.
        if (button->getActionByTag(kStartTag)) return;
        button->stopAllActions();
        auto timer = platform::Sequence::create(
            {platform::DelayTime::create(kPressStart),
             platform::CallFunc::create(whileAlive([this, index] { beginLongPress(index); }))});
        timer->setTag(kStartTag);
        button->runAction(timer);
        return;
    }
    if (event != Type::ENDED && event != Type::CANCELED) return;
    // Stops the timer and the ticks alike, so no further stone is added once the finger is up.
    button->stopAllActions();
    button->setScale(0.95f);
    // Copied because the flag is cleared before onStoneTap, which refuses to work while _longPress
    // is set.
    const bool wasLong = _longPress;
    // A press whose stones have not gone sends them now, unless a request for stones is
    // still open: its stones are among the pending ones.
    if (wasLong && !_pressSent && _openStones == 0) onCmd();
    _longPress = false;
    _pressSent = false;
    // A lift on the button is a tap, unless it ends a long press.
    if (event == Type::ENDED && !wasLong) onStoneTap(index);
}

void PurifyFunc::onStoneTap(int index) {
    if (_longPress || _busy) return;
    // Clearing first matters because setChangeInfo adds to the count: with three stones still
    // pending, the tap would otherwise ask for four.
    setChangeInfo(0, 0);
    setChangeInfo(index, 1);
    flyStone(index);
    showCaption();
    onCmd();
}

void PurifyFunc::beginLongPress(int index) {
    _longPress = true;
    _pressSent = false;
    // Adding 0 selects the stone without spending one; the first is added by the first tick, one
    // kTick later.
    setChangeInfo(index, 0);
    auto button = part("btn" + std::to_string(index));
    if (!button) return;
    auto ticks = platform::RepeatForever::create(platform::Sequence::create(
        {platform::DelayTime::create(kTick), platform::CallFunc::create(whileAlive([this, index] { onTick(index); }))}));
    ticks->setTag(kTickTag);
    button->runAction(ticks);
}

// One step of a long press. It adds a stone while stock lasts, and sends the pending ones once
// they fill the level or the stock runs out. The order of the checks matters: the busy and limit
// tests end the ticking, whereas an open request just skips this tick, so the press can go on
// after the reply.
void PurifyFunc::onTick(int index) {
    if (!_piece) return;
    auto button = part("btn" + std::to_string(index));
    auto stop = [button] {
        if (button) button->stopActionByTag(kTickTag);
    };
    if (_pend.itemID == 0) {  // a reply cleared the choice: the press starts a new one
        setChangeInfo(0, 0);
        setChangeInfo(index, 0);
    }
    if (_busy) {
        stop();
        // Marks the press as settled, so the lift does not send again.
        _pressSent = true;
        return;
    }
    if (_piece->getRefine() >= levelLimit()) {
        stop();
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextCap));
        return;
    }
    // A request for stones is still open: what it sent stays pending until its reply, and
    // nothing more is added or sent meanwhile, so no stone goes twice.
    if (_openStones > 0) return;
    // Asks for one more than is pending: with 5 held and 4 pending the fifth is added, and on the
    // next tick 5 is less than 6, so the five are sent.
    if (held(_pend.itemID) >= _pend.count + 1) {
        setChangeInfo(index, 1);
        // Sends as soon as the level is covered: with 100 needed, 60 on the piece and stones worth
        // 10, the fourth stone triggers it.
        if (_pend.exp + static_cast<double>(_piece->getExp()) >= levelExp(_piece->getRefine())) {
            _pressSent = true;
            onCmd();
        } else {
            flyStone(index);
            // Null stands for a preview without a reply: the sound, effect and label play and the
            // bar grows by the pending exp, while the piece itself is unchanged.
            success_purify(nullptr);
        }
        return;
    }
    // The stock is short of one more: what is pending goes now.
    _pressSent = true;
    // With none held the pending count is 0, and onCmd then opens the panel of ways to obtain the
    // stone.
    onCmd();
}

// Index 0 clears the choice; other indices run from 1 to kStones. The exp is recomputed from the
// total count instead of being added up, so 3 stones of 10 give 30. Changing the index does not
// reset the count, hence the clearing call in onStoneTap.
void PurifyFunc::setChangeInfo(int index, int64_t add) {
    if (index == 0) {
        _pend = Pending{};
        return;
    }
    _pend.index = index;
    _pend.itemID = stoneOf(index);
    _pend.count += add;
    _pend.exp = static_cast<double>(_pend.count) * stoneExp(_pend.itemID);
}

bool PurifyFunc::isStoneEnough(int64_t itemID, int64_t count, bool silent) {
    const int64_t have = held(itemID);
    // Holding none fails even for a count of 0, so a long press on an empty stone still leads to
    // the obtain panel.
    if (have >= count && have > 0) return true;
    if (silent) return false;
    auto open = _obtainWay.lock();
    // Ticks keep coming during a long press, and without this test each would open another panel.
    if (open && open->isRunning() && open->isVisible()) return false;
    auto tips = g_tipManager ? g_tipManager->getTipsLayer() : nullptr;
    auto panel = tips && g_sceneManager ? g_sceneManager->showCCSView("l_ObtainWay", tips) : nullptr;
    if (auto* way = panel ? c_Base::viewOf<l_ObtainWay>(panel.get()) : nullptr) way->setCellContent(itemID);
    _obtainWay = panel;
    return false;
}

void PurifyFunc::onCmd() {
    if (!_piece || _busy || _pend.index == 0) return;
    // The stock test comes before the test for a zero count because it is the one that opens the
    // obtain panel.
    if (!isStoneEnough(_pend.itemID, _pend.count, false) || _pend.count == 0) return;
    if (_piece->getRefine() >= levelLimit()) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextCap));
        return;
    }
    const bool finishes = _pend.exp + static_cast<double>(_piece->getExp()) >= levelExp(_piece->getRefine());
    // The pending stones are not cleared here; the successful reply does that, so the display
    // keeps counting them as spent in the meantime.
    send(Json{{"equipID", _piece->getID()}, {"itemID", _pend.itemID}, {"itemCnt", _pend.count}}, finishes, true);
}

// Marks the state before the request goes out, so a reply or failure finds it in place. The
// parameter finishes holds back input from now on because a level-up is expected, and stones
// counts the request in _openStones. With no server manager nothing is marked, as nothing would
// undo it.
void PurifyFunc::send(const Json& params, bool finishes, bool stones) {
    if (!g_svrManager) return;
    if (finishes) _busy = true;
    if (stones) ++_openStones;
    SvrManager::SendOptions options;
    // The tab is not told of a refusal: the request's own failure ends what it began.
    options.onFailure = whileAlive([this, finishes, stones] {
        if (finishes) _busy = false;
        if (stones && _openStones > 0) --_openStones;
        updInfo();
    });
    g_svrManager->s_httpRequest("EquipPurify", whileAlive([this, stones](const Json& result, const std::string& code) {
                                    // The test keeps the counter from dropping below zero.
                                    if (stones && _openStones > 0) --_openStones;
                                    if (code == "success") success_purify(&result);
                                }),
                                params, options);
}

void PurifyFunc::onOneKeyBtn() {
    if (!_piece) return;
    double pool = 0;
    // Sums the worth of the whole stock: 3 stones of 10 and 2 of 50 make 130.
    for (int k = 1; k <= kStones; ++k) pool += static_cast<double>(held(stoneOf(k))) * stoneExp(stoneOf(k));
    if (_piece->getRefine() >= levelLimit()) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextOneKeyCap));
        return;
    }
    // The piece's own exp is not counted: the stones alone must be worth the level.
    if (pool < levelExp(_piece->getRefine())) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextOneKeyShort));
        return;
    }
    // The tip answers later with a list of item ids and a list of counts. It is also given the
    // number of levels left, 3 for a piece at 17 with a limit of 20.
    if (g_tipManager)
        g_tipManager->showOneKeyTip(1, _piece, whileAlive([this](const Json& arguments) {
                                        if (arguments.is_array() && arguments.size() >= 2)
                                            onOneKey(arguments[0], arguments[1]);
                                    }),
                                    levelLimit() - _piece->getRefine());
}

void PurifyFunc::onOneKey(const Json& itemIDs, const Json& itemCnts) {
    // Checked again because the answer comes some time after the tip was opened.
    if (!_piece) return;
    // Joins a list into comma-separated text, [101, 102] becoming "101,102". An entry that is no
    // whole number is written as 0 and not skipped, so ids and counts stay paired.
    auto joined = [](const Json& list) {
        std::string text;
        if (!list.is_array()) return text;
        for (const Json& entry : list) {
            if (!text.empty()) text += ",";
            text += std::to_string(JsonField::whole(entry).value_or(0));
        }
        return text;
    };
    // Neither flag is raised: the stones do not come from _pend, and if the level rises,
    // success_purify sets _busy on the reply.
    send(Json{{"equipID", _piece->getID()}, {"itemID", joined(itemIDs)}, {"itemCnt", joined(itemCnts)}}, false, false);
}

// Serves a server reply and, with null, the preview during a long press. Without a result both
// levels read as 0, so a preview cannot enter the level-up branch. A reply going from 4 to 5 does
// and leaves the repaint to onAttrChange, while an unchanged level shows the flying exp label and
// repaints at once.
void PurifyFunc::success_purify(const Json* result) {
    // Read before the choice is cleared below, otherwise the label would show +0.
    const double oneStone = _pend.index != 0 ? stoneExp(_pend.itemID) : 0;
    if (result) setChangeInfo(0, 0);
    const int64_t pre = result ? JsonField::wholeOr(*result, "preEvolve", 0) : 0;
    const int64_t now = result ? JsonField::wholeOr(*result, "nowEvolve", 0) : 0;
    if (g_audioManager) g_audioManager->playEffectByConfig(kSound);
    if (now > pre) _busy = true;
    if (auto node = part("equipNode"))
        if (auto effect = getAnim("scene", kHitEffect, {}, true)) {
            const platform::Size size = node->getContentSize();
            effect->setPosition(size.width / 2, size.height / 2 - kHitDrop);
            node->addChild(effect, 2);
        }
    if (now > pre) {
        onAttrChange(*result);
        return;
    }
    auto plus = RefAndUpgActMg::createLabel("+" + number(oneStone), kGreen, 26, {0, 0, 0, 255}, 1);
    plus->setName("flyAddExp");
    if (auto bar = part("imgExp")) {
        plus->setPosition(bar->getPosition());
        if (bar->getParent()) bar->getParent()->addChild(plus, 10);
    } else {
        addChild(plus, 10);
    }
    plus->setScale(0.5f);
    plus->runAction(platform::Sequence::create(
        {platform::Spawn::create({platform::ScaleTo::create(0.8f, 1), platform::MoveBy::create(0.8f, platform::Vec2(0, 50))}),
         platform::ScaleTo::create(0.8f, 0.5f), platform::MoveBy::create(0.8f, platform::Vec2(0, 50)),
         platform::RemoveSelf::create()}));
    updInfo();
}

// Plays the level-up: labels appear at the icon, fly to their columns, and the numbers there
// scroll from the old level's values to the new. Input stays blocked by _busy until the second
// attribute has finished.
void PurifyFunc::onAttrChange(const Json& result) {
    if (!_piece) return;
    _busy = true;
    const Json row = _piece->getBase() ? *_piece->getBase() : Json::object();
    const int64_t pre = JsonField::wholeOr(result, "preEvolve", 0), now = JsonField::wholeOr(result, "nowEvolve", 0);
    // Taken from the piece and not from the reply, so the piece must already carry its new level
    // here. The gain shown is the step into that level from the one below.
    const int64_t refine = _piece->getRefine();
    auto level = RefAndUpgActMg::createLabel(texts::get(kTextLevelUp, JsonField::textOr(row, "name", ""), now), kYellow,
                                             26, {0, 0, 0, 255}, 1);
    level->setName("flyLevel");
    std::shared_ptr<platform::Label> attrs[2];
    for (int n = 1; n <= 2; ++n) {
        const int64_t effect = JsonField::wholeOr(row, n == 1 ? "refineEffectType1" : "refineEffectType2", 0);
        const double gain = _piece->getJinglianValue(refine, n) - _piece->getJinglianValue(refine - 1, n);
        attrs[n - 1] = RefAndUpgActMg::createLabel(EffectText::name(effect) + refineValue(effect, gain), kGreen, 24,
                                                   {0, 0, 0, 255}, 1);
        attrs[n - 1]->setName("flyAttr" + std::to_string(n));
    }
    std::vector<std::shared_ptr<platform::Node>> nodes = {attrs[1], attrs[0], level};
    if (_owner) _masterLevel = RefAndUpgActMg::createMasterLabels(_owner, _masterLevel, &nodes, 2);
    // A fixed spot serves when there is no icon to start from.
    platform::Vec2 at(320, 700);
    if (_icon && _icon->getParent()) at = convertToNodeSpace(_icon->getParent()->convertToWorldSpace(_icon->getPosition()));
    RefAndUpgActMg::addNodeList(weak_from_this().lock(), at, &nodes);

    // Meanwhile the bar stands full at the exp that filled it.
    if (auto fill = part("Image_30")) {
        const float width = fill->getContentSize().width;
        fill->setScaleX(width > 0 ? kBarLength / width : 0);
    }
    // The text may exceed the need: 60 before and 45 added show as 105 over 100.
    const double filled = JsonField::numberOr(result, "preExp", 0) + JsonField::numberOr(result, "addExp", 0);
    setText("lblExp", number(filled) + "/" + number(levelExp(pre)));

    const auto self = weak_from_this().lock();
    auto lv = part("lblLv");
    const std::string levelFormat = texts::get(kTextLevelCount);
    // The scroll is started by the end of the flight, so the number changes when its label
    // arrives.
    RefAndUpgActMg::flyTxt(self, level, lv, whileAlive([lv, pre, now, levelFormat] {
                               if (lv)
                                   RefAndUpgActMg::scrollTxt(lv, static_cast<double>(pre), static_cast<double>(now),
                                                             false, levelFormat);
                           }));
    for (int n = 1; n <= 2; ++n) {
        const int64_t effect = JsonField::wholeOr(row, n == 1 ? "refineEffectType1" : "refineEffectType2", 0);
        auto target = part(n == 1 ? "lblAttrValue_1" : "lblAttr2Value_1");
        const double from = _piece->getJinglianValue(pre, n), to = _piece->getJinglianValue(now, n);
        const bool percent = EffectText::isPercent(effect), last = n == 2;
        RefAndUpgActMg::flyTxt(self, attrs[n - 1], target, whileAlive([this, target, from, to, percent, last] {
                                   if (!target) return;
                                   RefAndUpgActMg::scrollTxt(target, from, to, percent, "+%s", whileAlive([this, last] {
                                                                 if (!last) return;
                                                                 _busy = false;
                                                                 // Repainting here replaces the scrolled texts with
                                                                 // the settled values; done earlier, it would
                                                                 // overwrite numbers still in motion.
                                                                 updInfo();
                                                             }));
                               }));
    }
}

// Purely visual: no count changes here, and a missing widget or icon skips the flight. The icon
// and bar may sit under different parents, so both positions go through world space into this
// tab's space. The sprite removes itself after one second.
void PurifyFunc::flyStone(int index) {
    auto icon = part("imgIcon_" + std::to_string(index));
    auto bar = part("imgExp");
    auto res = g_uiHelper ? g_uiHelper->getIconResByID(stoneOf(index)) : std::nullopt;
    if (!icon || !bar || !res || !icon->getParent() || !bar->getParent()) return;
    auto stone = platform::Sprite::create(*res);
    if (!stone) return;
    stone->setName("flyStone");
    stone->setScale(0.75f);
    stone->setPosition(convertToNodeSpace(icon->getParent()->convertToWorldSpace(icon->getPosition())));
    const platform::Vec2 to = convertToNodeSpace(bar->getParent()->convertToWorldSpace(bar->getPosition()));
    addChild(stone, 20);
    stone->runAction(platform::Sequence::create(
        {platform::Spawn::create(
             {platform::MoveTo::create(1, to), platform::ScaleTo::create(1, 0.3f), platform::FadeOut::create(1)}),
         platform::RemoveSelf::create()}));
}

void PurifyFunc::showCaption() {
    // One caption at a time: taps during its 2.1 seconds on screen do not stack another.
    if (getChildByTag(kCaptionTag)) return;
    auto plate = platform::Sprite::create(kCaptionImage);
    if (!plate) return;
    plate->setTag(kCaptionTag);
    auto caption = RefAndUpgActMg::createLabel(texts::get(kTextCaption), kWhite, 24);
    const platform::Size size = plate->getContentSize();
    caption->setPosition(size.width / 2, size.height / 2);
    plate->addChild(caption);
    platform::Vec2 at(320, 560);
    if (auto bar = part("imgExp"); bar && bar->getParent())
        at = convertToNodeSpace(bar->getParent()->convertToWorldSpace(bar->getPosition())) + platform::Vec2(0, 60);
    plate->setPosition(at);
    // Starts invisible, so that the fade-in has something to show.
    plate->setOpacity(0);
    addChild(plate, 15);
    plate->runAction(platform::Sequence::create({platform::FadeIn::create(0.8f), platform::DelayTime::create(0.5f),
                                                 platform::FadeOut::create(0.8f), platform::RemoveSelf::create()}));
}

// Resolves what depends on the piece before anything is drawn. A null pet keeps the earlier one,
// while _owner follows the piece's own owner and may become null.
void PurifyFunc::setData(std::shared_ptr<Equip> piece, std::optional<int> slot, std::shared_ptr<Pet> pet) {
    _piece = std::move(piece);
    _slot = slot;
    if (pet) _pet = std::move(pet);
    _owner = _piece && _piece->getOwner() != 0 && g_petManager ? g_petManager->getPetBySvrID(Json(_piece->getOwner()))
                                                               : nullptr;
    // Taken now as the starting level; onAttrChange passes it on and stores the level it gets
    // back.
    _masterLevel = _owner && g_petCalculateManager
                       ? std::optional<int64_t>(g_petCalculateManager->getMasterLevels(*_owner)[1])
                       : std::nullopt;
    setArrows();
    makeIcon();
    updInfo();
}

void PurifyFunc::makeIcon() {
    // setData can run more than once, and the old icon would otherwise remain beneath the new.
    if (_icon) _icon->removeFromParent();
    _icon = bobbingIcon(part("equipNode"), _piece, true, whileAlive([this] { leaveHost(*this); }));
}

void PurifyFunc::setArrows() {
    showArrows([this](const std::string& name) { return part(name); }, _pet, _slot);
}

void PurifyFunc::changeEquipLeft() { stepTo(-1, _pet, _slot); }

void PurifyFunc::changeEquipRight() { stepTo(1, _pet, _slot); }

// Falls back to 6, and the same value picks the name colour and the exp needed, so the two agree.
int PurifyFunc::quality() const {
    return _piece && _piece->getBase() ? static_cast<int>(JsonField::wholeOr(*_piece->getBase(), "quality", 6)) : 6;
}

// A row without its own limit uses the number of rows in the refine table. Without a piece or base
// row the limit is 0, which makes the piece count as fully refined, so nothing is sent.
int64_t PurifyFunc::levelLimit() const {
    const int64_t tableSize = g_clientDB ? static_cast<int64_t>(g_clientDB->table("equiprefinelv").size()) : 0;
    return _piece && _piece->getBase() ? JsonField::wholeOr(*_piece->getBase(), "refineLevelLimit", tableSize) : 0;
}

// Exp needed to leave the given level at this quality. It is 0 without the database, which updInfo
// draws as a full bar.
double PurifyFunc::levelExp(int64_t refine) const {
    return g_clientDB ? static_cast<double>(g_clientDB->getExpForRefine(refine, quality())) : 0;
}

void PurifyFunc::updInfo() {
    if (!_piece || !hasLayout()) return;
    const Json row = _piece->getBase() ? *_piece->getBase() : Json::object();
    if (auto name = part<platform::ui::Text>("lblName")) {
        name->setString(JsonField::textOr(row, "name", ""));
        name->setTextColor(platform::Color4B(UIHelper::getLabelColorByQuality(quality())));
    }
    const int64_t refine = _piece->getRefine(), cap = levelLimit();
    const bool atCap = refine >= cap;
    setText("lblLv", texts::get(kTextRefine, refine));
    for (int n = 1; n <= 2; ++n) {
        const int64_t effect = JsonField::wholeOr(row, n == 1 ? "refineEffectType1" : "refineEffectType2", 0);
        const std::string desc = EffectText::name(effect) + " ";
        const std::string stem = n == 1 ? "lblAttr" : "lblAttr2";
        setText(stem + "Desc_1", desc);
        setText(stem + "Desc_2", desc);
        setText(stem + "Value_1", refineValue(effect, _piece->getJinglianValue(refine, n)));
        // At the limit there is no next level, so both columns show the same value.
        setText(stem + "Value_2", refineValue(effect, _piece->getJinglianValue(atCap ? refine : refine + 1, n)));
    }
    // The bar: a level without exp (the table's end) reads as full, never as a division by 0.
    const double need = levelExp(refine);
    double fraction = 1;
    std::string expText;
    if (atCap || need <= 0) {
        // Shows the need of the last step as complete: with a limit of 20 it is that of level 19.
        // The lower bound keeps a limit of 0 from asking for level -1.
        const std::string last = number(levelExp(std::max<int64_t>(cap - 1, 0)));
        expText = last + "/" + last;
    } else {
        // Pending stones are counted in, which is what moves the bar during a long press before
        // the server has answered.
        const double exp = static_cast<double>(_piece->getExp()) + _pend.exp;
        // Keeps the part beyond whole levels: 130 of 100 fills 0.3 of the bar while the text reads
        // 130/100. Exactly 100 would give 0, so the next line turns it into a full bar; an exp of
        // 0 stays empty.
        fraction = exp / need - std::floor(exp / need);
        if (exp >= need && fraction == 0) fraction = 1;
        expText = number(exp) + "/" + number(need);
    }
    setText("lblExp", expText);
    if (auto fill = part("Image_30")) {
        const float width = fill->getContentSize().width;
        fill->setScaleX(width > 0 ? static_cast<float>(fraction) * kBarLength / width : 0);
    }
    for (int k = 1; k <= kStones; ++k) {
        int64_t count = held(stoneOf(k));
        // Pending stones are shown as already gone: 5 held with 2 pending reads 3. The bound below
        // keeps the text from going negative when the held count has dropped before the pending
        // ones are cleared.
        if (k == _pend.index) count -= _pend.count;
        setText("lblItemCount_" + std::to_string(k), std::to_string(std::max<int64_t>(count, 0)));
        setText("lblAddExp_" + std::to_string(k), texts::get(kTextAddExp) + number(stoneExp(stoneOf(k))));
    }
}
