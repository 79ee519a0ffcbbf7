/*
 * Runs the header through a fixed sequence: init stands the loaded layout at the top, onEnter
 * schedules one delayed setData, and setData writes the first texts, fills the icon strip and only
 * then subscribes to the city's events. From there updateUI compares the current values with the
 * last shown ones held in members, and hands each change to changeHeadAttrLable for the floating
 * difference and the count. The strip's buttons are tracked in _buttons, which has to stay in step
 * with the list's items. Running counts are kept by label, so that a newer change or onExit can
 * stop them.
 */
#include "app/views/TopView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/scenes/CityScene.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/utility/Local.h"
#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/ActivityManager.h"
#include "managers/PetManager.h"
#include "managers/RichManager.h"
#include "managers/SceneManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionEase.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"
#include "platform/ui/LayoutReader.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;
using platform::ui::Widget;

namespace {

// Runs during static initialisation, so the city can make this frame by the name "header" without
// naming the class. The factory ignores the name it is given.
const bool registered = [] {
    CityScene::registerFrame("header", [](const std::string&) { return platform::ui::create<TopView>(); });
    return true;
}();

// Outlined label sizes by widget.
const std::vector<std::pair<const char*, float>> kLabels{
    {"lbl_fightvalue", 22}, {"lbl_vip", 26}, {"lab_zuan", 20}, {"lab_gold", 20},
    {"lab_ti", 20},         {"lab_mag", 20}, {"lbl_name", 22}, {"lbl_lv", 20},
};
// Both addIcon, for the strip's items, and getMainIconPos, for its grid, measure by this size, so
// a change moves both.
constexpr platform::Vec2 kItemSize{106, 100};
constexpr platform::Vec2 kRedPointAt{30, 30};
constexpr float kStripDelay = 0.3f;
constexpr int kChargeZOrder = 99;
constexpr platform::Vec2 kChargeAt{580, 860};
constexpr platform::Vec2 kChargeEffectAt{2, -3};

// The fallback is what the reader gets when there is no model. Energy and mana pass their maximum
// in setData, so they read as full rather than as 0.
int64_t role(const char* field, int64_t fallback = 0) {
    return g_selfModel ? JsonField::wholeOr(g_selfModel->getRoleVo(), field, fallback) : fallback;
}
int64_t maxMp() { return g_clientDB ? g_clientDB->getMaxMp().value_or(0) : 0; }
int64_t maxHp() { return g_clientDB ? g_clientDB->getMaxHp().value_or(0) : 0; }
int64_t fightPoint() { return g_petManager ? g_petManager->getTeamFightPoint(true) : 0; }
std::string number(int64_t value) { return lazy::intToString(static_cast<double>(value)); }

// The share of the next level's need; a level whose need is missing (0) shows full.
float expPercent() {
    const int64_t need = g_clientDB ? g_clientDB->getExpForLvup(role("level")) : 0;
    if (need <= 0) return 100;
    // With exp 50 and a need of 200 the bar stands at 25; exp of 300 against the same need is held
    // at 100. The test above also keeps the division away from zero.
    return std::clamp(static_cast<float>(role("exp")) * 100.0f / static_cast<float>(need), 0.0f, 100.0f);
}

std::string playerName() {
    if (g_selfModel) {
        const Json& vo = g_selfModel->getRoleVo();
        // An empty role name counts as none, so the name stored on the device is tried next, and
        // an empty text is the last resort.
        if (auto name = JsonField::textAt(vo, "roleName"); name && !name->empty()) return *name;
    }
    if (g_localShare) {
        Json stored = g_localShare->get("player_name");
        if (stored.is_string()) return stored.get<std::string>();
    }
    return {};
}

// Only a platform::Label is written. A null node, or one of another class, is passed over
// silently, so callers need not test what widget() gave them.
void labelText(const std::shared_ptr<platform::Node>& node, const std::string& value) {
    if (auto label = std::dynamic_pointer_cast<platform::Label>(node)) label->setString(value);
}

}  // namespace

// The anchor is the centre, so half the height is taken off the top: a header 200 high on a screen
// 1136 high has its centre at 1036 and its upper edge on the screen's.
void TopView::placeAtTop(platform::Node& root) {
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    const platform::Size size = root.getContentSize();
    root.setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    root.setPosition(platform::Vec2(screen.width / 2, screen.height - size.height / 2));
}

void TopView::init() {
    // Without a layout nothing is placed. setData makes the same test before it sets _filled, so
    // updateUI stays idle for such a header too.
    if (!hasLayout()) return;
    placeAtTop(*root());
    setText("lbl_fightTitle", texts::get(kFightTitleText));
    // Found here already so that hideMainList works before the delayed fill; setData looks it up
    // again.
    _strip = std::dynamic_pointer_cast<platform::ui::ListView>(widget("ListView_Main"));
}

// The outlined labels made in setData are stored under the names of the layout's parts they come
// from, so they have to be searched first; otherwise a new value would go to the plain part. Names
// without such a label fall through to the layout.
std::shared_ptr<platform::Node> TopView::widget(const std::string& name) const {
    if (auto it = _labels.find(name); it != _labels.end()) return it->second;
    return part(name);
}

// False also when the running scene is not a CityScene, which then gets the ordinary strip.
bool TopView::inBattleView() const {
    auto city = std::dynamic_pointer_cast<CityScene>(platform::Director::getInstance().getRunningScene());
    return city && city->curContent() == CityScene::BATTLE_VIEW;
}

// With a maximum of 120 this is "/120". The first fill and the later counts both take it from
// here, so the two read alike.
std::string TopView::manaSuffix() const { return "/" + std::to_string(maxMp()); }

void TopView::setData() {
    // One fill per header: a second pass would add the event listeners, the touch listeners and
    // the charge button again.
    if (!hasLayout() || _filled) return;
    // Set before the work starts, because the updateUI call further down returns at once while
    // this is false.
    _filled = true;
    for (auto [name, size] : kLabels) {
        auto found = part(name);
        auto label = found && g_uiHelper
                         ? g_uiHelper->setTTFLableSizeAndOutline(found, size, platform::Color4B(0, 0, 0, 255), 1)
                         : nullptr;
        // A part that is absent, or could not be turned into a label, is left out of the map, and
        // widget() then answers with the layout's own part.
        if (label) _labels[name] = label;
    }
    setComponentString("lbl_fightvalue", number(fightPoint()));
    setComponentString("lab_zuan", number(role("diamond")));
    setComponentString("lab_gold", number(role("gold")));
    // The role record keeps the energy as `hp`, counted against its maximum `role_hp_max`.
    setComponentString("lab_ti", std::to_string(role("hp", maxHp())) + "/" + std::to_string(maxHp()));
    setComponentString("lab_mag", std::to_string(role("mp", maxMp())) + manaSuffix());
    updateName();
    setComponentString("lbl_lv", texts::get(kLevelText, role("level")));
    if (auto bar = std::dynamic_pointer_cast<platform::ui::LoadingBar>(widget("bar"))) bar->setPercent(expPercent());

    updateFace();
    _strip = std::dynamic_pointer_cast<platform::ui::ListView>(widget("ListView_Main"));
    if (_strip) {
        // Read once for the choice below; updateMainIcon asks again for itself, as it also runs
        // later from an event.
        const bool battle = inBattleView();
        updateMainIcon();
        if (!battle) {
            // The resting place is read before the strip is shifted, since MoveTo needs the
            // absolute point to come back to. The strip waits kStripSlide to the right for 0.3
            // seconds, then slides in over 0.5.
            const platform::Vec2 rest = _strip->getPosition();
            _strip->setPosition(platform::Vec2(rest.x + kStripSlide, rest.y));
            _strip->runAction(platform::Sequence::create(
                {platform::DelayTime::create(kStripDelay),
                 platform::EaseBackOut::create(platform::MoveTo::create(kSlideSeconds, rest))}));
        } else {
            auto charge = platform::ui::ImageView::create(kChargeImage);
            charge->setTouchEnabled(true);
            // Half the extra height is added, so the button keeps its relation to the middle of a
            // taller screen: an extra 100 puts it at 860 + 50 = 910.
            charge->setPosition(platform::Vec2(
                kChargeAt.x, kChargeAt.y + static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT) / 2));
            if (auto effect = getAnim("scene", "eft_ui_302")) {
                effect->setPosition(kChargeEffectAt);
                charge->addChild(effect, -1);
            }
            lazy::scaleBtn(charge, 1.1f, 1);
            charge->addClickEventListener([](Widget*) {
                if (g_tipManager) g_tipManager->showVipTips(Json("CHARGE"));
            });
            // A child of the header and not of the strip, so it neither scrolls with the icons nor
            // vanishes with hideMainList.
            addChild(charge, kChargeZOrder);
            _charge = charge;
        }
    }
    // Copies the current values into the members that remember what is shown. Without this first
    // pass the first animated update would count from 0 instead of from the text on screen.
    updateUI(false);

    // Subscribed only after the first fill, so an event finds the strip looked up and a baseline
    // to count from. Both callbacks are wrapped in whileAlive because they use the header.
    if (g_gameContext) {
        keep(g_gameContext->addEvt(CITY_MSG::UPDATE_MAIN_ICON, whileAlive([this](Json&) { updateMainIcon(); })));
        keep(g_gameContext->addEvt(CITY_MSG::UPDATE_UI, whileAlive([this](Json&) { updateUI(true); })));
    }
    // Opens at the start of a touch, not on its release. The listener keeps its own copy of
    // `open`, which captures nothing of the header.
    auto onBegan = [](const std::shared_ptr<platform::Node>& node, std::function<void()> open) {
        auto panel = std::dynamic_pointer_cast<Widget>(node);
        if (!panel) return;
        panel->setTouchEnabled(true);
        panel->addTouchEventListener([open](Widget*, Widget::TouchEventType type) {
            if (type == Widget::TouchEventType::BEGAN) open();
        });
    };
    onBegan(widget("Panel_Wnd"), [] {
        if (g_tipManager) g_tipManager->showPlayerInfoTip();
    });
    onBegan(widget("Panel_Vip"), [] {
        if (g_tipManager) g_tipManager->showVipTips(Json());
    });
}

void TopView::updateUI(bool animate) {
    // A call that comes before the fill can be dropped without loss, since setData reads the
    // current values itself.
    if (!_filled) return;
    if (auto bar = std::dynamic_pointer_cast<platform::ui::LoadingBar>(widget("bar"))) bar->setPercent(expPercent());
    struct Value {
        const char* label;
        // A reference to the header's member, so that assigning to it at the end of the loop
        // stores the new baseline; a plain copy would make every later update repeat the same
        // change.
        int64_t& shown;
        int64_t now;
        bool asNumber;  // through intToString
        std::string suffix;
    };
    // Reaches the label only through an animated change.
    const std::string levelSuffix = texts::get(kLevelSuffixText, std::string());
    Value values[] = {
        {"lbl_fightvalue", _fight, fightPoint(), true, ""},
        {"lab_mag", _mp, role("mp"), false, manaSuffix()},
        {"lab_zuan", _diamond, role("diamond"), true, ""},
        {"lab_gold", _gold, role("gold"), true, ""},
        {"lbl_lv", _level, role("level"), false, levelSuffix},
        {"lbl_vip", _vip, g_selfModel ? g_selfModel->getMyVipLevel() : 0, false, ""},
    };
    for (Value& v : values) {
        if (!animate) {
            std::string shown = v.asNumber ? number(v.now) : std::to_string(v.now);
            // Mana shows its maximum; the bare level number stands without its suffix.
            if (std::string_view(v.label) == "lab_mag") shown += v.suffix;
            setComponentString(v.label, shown);
        } else if (v.now != v.shown) {
            // Gold going from 500 to 620 passes 500 and 120: the label counts from 500 to 620
            // while "+120" floats beside it. A value that has not changed is skipped and keeps its
            // text.
            changeHeadAttrLable(v.label, v.shown, v.now - v.shown, "", v.suffix);
        }
        // Stored on both paths, and even when the label was not found, so a change is announced
        // once and not again at the next event.
        v.shown = v.now;
    }
}

void TopView::setComponentString(const std::string& label, const std::string& value) { labelText(widget(label), value); }

// Works from the old value and the difference alone and stores no baseline; that is the caller's
// part. The end of the count is their sum.
void TopView::changeHeadAttrLable(const std::string& label, int64_t old, int64_t difference, const std::string& prefix,
                                  const std::string& suffix) {
    // Leaves before anything is touched, so a count already running for this label goes on.
    if (difference == 0) return;
    auto value = widget(label);
    if (!value) return;
    // Only a gain needs its sign added, as to_string writes the minus of a loss itself.
    auto diff = lazy::lineq(lazy::newLabel(difference > 0 ? "+" + std::to_string(difference)
                                                          : std::to_string(difference),
                                           18));
    diff->setTextColor(difference > 0 ? platform::Color4B(0, 255, 0, 255) : platform::Color4B(255, 0, 0, 255));
    if (auto parent = value->getParent()) {
        const platform::Size size = diff->getContentSize();
        // Both nodes share a parent and so a coordinate space. A difference 40 wide and 20 high is
        // put 20 to the right of the label's position and 20 above it.
        diff->setPosition(value->getPosition() + platform::Vec2(size.width / 2, size.height));
        // The difference belongs to its label's parent and goes with it.
        diff->runAction(platform::Sequence::create(
            {platform::DelayTime::create(kDiffSeconds), platform::RemoveSelf::create()}));
        parent->addChild(diff);
    }
    // A new change replaces the label's running count, which would write over it.
    if (auto it = _counts.find(label); it != _counts.end()) {
        platform::Director::getInstance().getScheduler().unschedule(it->second);
        _counts.erase(it);
    }
    lazy::RollOptions options;
    options.prefix = prefix;
    options.suffix = suffix;
    // An id that tests false is not stored, so the map holds only counts that were really
    // scheduled.
    if (auto id = lazy::schLabel(value, static_cast<double>(old), static_cast<double>(old + difference), options))
        _counts[label] = id;
    // ScaleTo aims at absolute sizes, so the label ends at scale 1 even if this pulse starts while
    // an earlier one still has it enlarged.
    value->runAction(platform::Sequence::create(
        {platform::ScaleTo::create(0.5f, 1.5f), platform::ScaleTo::create(0.5f, 1.0f)}));
}

// The map alone is not enough: nothing removes an entry when its count runs out, so the scheduler
// is asked whether the id is still active.
bool TopView::isCounting(const std::string& label) const {
    auto it = _counts.find(label);
    return it != _counts.end() && platform::Director::getInstance().getScheduler().isScheduled(it->second);
}

void TopView::updateFace() {
    auto head = std::dynamic_pointer_cast<platform::ui::ImageView>(widget("head"));
    // All three are needed; when one is missing the picture already in place stays.
    if (!head || !g_uiHelper || !g_selfModel) return;
    const int64_t faceID = g_selfModel->getFaceID();
    std::string code = g_uiHelper->getFaceResByID(Json(faceID));
    // A face row names a pet by its head code; a pet face is already the pet's code.
    if (faceID < UIHelper::kFirstPetFaceID) code = g_uiHelper->setPlayerHead(code).value_or(std::string());
    // An empty code, for instance from a face without a head, keeps the current picture, and so
    // does a code without an icon resource below.
    if (code.empty()) return;
    if (auto res = UIHelper::getIconResByCode(code, 2)) head->loadTexture(*res);
}

void TopView::updateName() { setComponentString("lbl_name", playerName()); }

// Appends without looking for an existing icon; updateMainIcon makes that check before it calls.
// The new entry goes to the end of both the strip and _buttons.
void TopView::addIcon(int64_t systemID) {
    if (!_strip || !g_systemModelManager) return;
    const Json* entry = g_systemModelManager->getSystemFuncsByID(systemID);
    auto button = platform::ui::Button::create(entry ? JsonField::textOr(*entry, "mainIcon", "") : std::string());
    auto item = platform::ui::Layout::create();
    // A list item of fixed size round the button keeps the icons evenly spaced whatever their art
    // measures; the button sits at its middle, 53 by 50.
    item->setContentSize(platform::Size(kItemSize.x, kItemSize.y));
    button->setPosition(platform::Vec2(kItemSize.x / 2, kItemSize.y / 2));
    // Touches pass on to the strip, so it can be dragged from an icon.
    button->setSwallowTouches(false);
    button->setPropagateTouchEvents(true);
    auto redPoint = platform::Sprite::create(kRedPoint);
    // updateMainIcon finds the point again by this name, so the two texts have to match.
    redPoint->setName("redPoint");
    redPoint->setPosition(kRedPointAt);
    redPoint->setVisible(g_systemModelManager->isRedPoint(systemID));
    button->addChild(redPoint, 1);
    const char* effect = systemID == 1800                      ? "eft_ui_201"
                         : systemID == 1802 || systemID == 2310 ? "eft_ui_300"
                                                                : nullptr;
    if (effect) {
        if (auto armature = getAnim("scene", effect)) {
            const platform::Size size = button->getContentSize();
            armature->setPosition(platform::Vec2(size.width / 2, size.height / 2));
            button->addChild(armature);
        }
    }
    lazy::scaleBtn(button, 1.1f, 1);
    // The id is captured by value and the rest is looked up at the click, so the view opens with
    // the rich index or activity of that moment and not of the moment the icon was made.
    button->addClickEventListener([systemID](Widget*) {
        if (!g_sceneManager) return;
        // Stays null for a system without special data, and null selects the call without a data
        // argument below. System 1806 also takes that way when no activity id is found.
        Json data;
        if (systemID == 1802) data = {{"activity", 10207}};
        if (systemID == 4200) data = {{"index", g_richManager ? g_richManager->getRichIndex() : 1}};
        if (systemID == 1806 && g_activityManager) {
            if (auto act = g_activityManager->getActivity108ActID()) data = {{"activity", *act}};
        }
        if (data.is_null()) g_sceneManager->changeViewBySysID(systemID);
        else g_sceneManager->changeViewBySysID(systemID, data);
    });
    item->addChild(button);
    _strip->pushBackCustomItem(item);
    // Recorded together with the list item; removal later finds the item through this button's
    // parent.
    _buttons.emplace_back(systemID, button);
}

// Brings the strip in line with the current list without rebuilding it: missing icons are added,
// present ones get their red point refreshed, and those no longer shown are removed. An icon that
// appears later goes to the end, whatever its place in the list.
void TopView::updateMainIcon() {
    if (!_strip || !g_systemModelManager) return;
    const auto& list = inBattleView() ? g_systemModelManager->BattleMainIconList : g_systemModelManager->MainIconList;
    for (int64_t id : list) {
        auto record = g_systemModelManager->getSystemByID(id);
        // A system without a record counts as hidden, and the record is not dereferenced.
        bool shown = record && g_systemModelManager->isMainIconShow(*record);
        // This system needs a running first-gift activity on top of the general test.
        if (id == 1802 && !(g_activityManager && g_activityManager->getFirstGiftActivity())) shown = false;
        // Looked up anew for each id, because the steps below add to and erase from the vector and
        // would leave an older iterator invalid.
        auto it = std::find_if(_buttons.begin(), _buttons.end(), [id](const auto& b) { return b.first == id; });
        if (shown && it == _buttons.end()) {
            addIcon(id);
        } else if (shown) {
            if (auto point = it->second->getChildByName("redPoint")) point->setVisible(g_systemModelManager->isRedPoint(id));
        } else if (it != _buttons.end()) {
            // The icon's list item goes with it, so the strip closes up.
            const auto& items = _strip->getItems();
            for (size_t i = 0; i < items.size(); ++i) {
                // Compared by node and not by position. The loop stops right after the removal,
                // since the item list it walks has just changed.
                if (items[i].get() == it->second->getParent()) {
                    _strip->removeItem(static_cast<int>(i));
                    break;
                }
            }
            // Erased last: the loop above still reaches the list item through this button.
            _buttons.erase(it);
        }
    }
}

std::shared_ptr<platform::ui::Button> TopView::iconButton(int64_t systemID) const {
    for (const auto& [id, button] : _buttons)
        if (id == systemID) return button;
    return nullptr;
}

std::vector<int64_t> TopView::shownIcons() const {
    std::vector<int64_t> ids;
    for (const auto& [id, button] : _buttons) ids.push_back(id);
    return ids;
}

TopView& TopView::moveType(const std::string& style) {
    if (style == "in") {
        stopAllActions();
        // Read before the header is raised, so that the slide ends where it stood. EaseBackOut
        // runs a little past that point and settles back.
        const platform::Vec2 rest = getPosition();
        setPosition(platform::Vec2(rest.x, rest.y + kHeaderSlide));
        runAction(platform::EaseBackOut::create(platform::MoveTo::create(kSlideSeconds, rest)));
    }
    return *this;
}

std::shared_ptr<platform::Node> TopView::createPlane() {
    // One shortcut per header; later calls return the same node, wherever it has been dragged.
    if (_plane) return _plane;
    auto plane = platform::ui::ImageView::create(kPlaneImage);
    plane->setTouchEnabled(true);
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    plane->setPosition(platform::Vec2(screen.width - 60, screen.height / 2));
    plane->addTouchEventListener(
        whileAlive([this](Widget*, Widget::TouchEventType type) { onPlaneTouch(static_cast<int>(type)); }));
    _planeRedPoint = lazy::addRedPoint(plane, kRedPointAt);
    addChild(plane, kChargeZOrder);
    _plane = plane;
    // Gives the new point its first state; until now nothing has asked whether it should be lit.
    updateRedPoint(std::nullopt);
    return plane;
}

// The argument is ignored: whichever system changed, the point asks for kMoreSystemID. Before
// createPlane there is no point and nothing happens.
void TopView::updateRedPoint(std::optional<int64_t> /*systemID*/) {
    if (_planeRedPoint) _planeRedPoint->setVisible(g_systemModelManager && g_systemModelManager->isRedPoint(kMoreSystemID));
}

void TopView::createFormatView() {
    // On the header's own schedule, so a header removed first places nothing.
    scheduleOnce(whileAlive([this](float) {
                     // Tested when the delay ends and not when the call is made, so repeated calls
                     // still leave a single strip.
                     if (_format) return;
                     auto format = CityScene::makeFrame(kFormatView);
                     if (!format) return;
                     const platform::Size screen = platform::Director::getInstance().getVisibleSize();
                     format->setPosition(platform::Vec2(screen.width / 2 + kFormatRight,
                                                        kFormatUp + static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT)));
                     addChild(format);
                     _format = format;
                 }),
                 kFormatDelay, "format");
}

void TopView::hideMainList() {
    // Only the visibility changes: the icons stay in place and updateMainIcon goes on keeping them
    // current.
    if (_strip) _strip->setVisible(false);
}

platform::Vec2 TopView::getMainIconPos(int index) const {
    // A negative index is treated as 0. Index 7 falls in column 1 of row 1, so its centre is 106 *
    // 1.5 = 159 across and 100 * 1.5 = 150 below the grid's top.
    const int at = std::max(index, 0);
    const int column = at % kGridColumns;
    const int row = at / kGridColumns;
    // The grid starts under the header, at its left edge.
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    const float top = screen.height - getContentSize().height;
    return platform::Vec2(kItemSize.x * (static_cast<float>(column) + 0.5f),
                          top - kItemSize.y * (static_cast<float>(row) + 0.5f));
}

void TopView::onPlaneTouch(int touchEvent) {
    auto plane = std::dynamic_pointer_cast<Widget>(_plane);
    if (!plane) return;
    // Only MOVED and ENDED act; a touch that begins or is cancelled neither moves the shortcut nor
    // opens the panel.
    const auto type = static_cast<Widget::TouchEventType>(touchEvent);
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    const float side = static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X);
    if (type == Widget::TouchEventType::MOVED) {
        // The shortcut follows the finger, kept on the screen.
        platform::Vec2 at = plane->getParent()->convertToNodeSpace(plane->getTouchMovePosition());
        // It is the centre that is held inside: with a width of 640 and a side offset of 20 it
        // stays between 20 and 620, while the art may reach past that.
        at.x = std::clamp(at.x, side, screen.width - side);
        at.y = std::clamp(at.y, 0.0f, screen.height);
        plane->setPosition(at);
    } else if (type == Widget::TouchEventType::ENDED) {
        const platform::Vec2 moved = plane->getTouchEndPosition() - plane->getTouchBeganPosition();
        // Squares are compared, which spares a square root: a release 6 across and 8 up gives 36 +
        // 64 = 100 and still counts as a tap. Only start and end matter, so a drag brought back to
        // its start opens the panel too.
        if (moved.x * moved.x + moved.y * moved.y <= kPlaneTapRange * kPlaneTapRange) onPlaneClick();
    }
}

void TopView::onPlaneClick() {
    if (!g_sceneManager) return;
    // The panel is shown on the tips layer; without that layer the tap has no effect.
    if (auto tips = g_sceneManager->getTipsLayer()) g_sceneManager->showCCSView(kMoreSystemView, tips);
}

void TopView::onEnter() {
    Screen::onEnter();
    // The fill waits a frame on the header's own schedule: a header removed first is never
    // filled, and the header's slide (which stops its actions) does not cancel it.
    if (!_filled)
        scheduleOnce([this](float) { setData(); }, kFillDelay, "fill");
}

void TopView::onExit() {
    // The counts run on the Director's scheduler and not on the header's own, so they are stopped
    // here by id; otherwise they could go on after the header has left.
    for (auto& [label, id] : _counts) platform::Director::getInstance().getScheduler().unschedule(id);
    _counts.clear();
    Screen::onExit();
}
