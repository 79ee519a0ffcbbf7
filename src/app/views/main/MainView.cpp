/*
 * Builds the city's main screen: background, talking pet, top-up column, four buildings, two
 * folding menus and the reward icon. `init` creates them in an order that later steps depend on,
 * and the icons are kept in `_btns` under their system id together with their red point. Folding,
 * placing, red points, removal and the tutorial's targets find them there. Menu and most building
 * taps go through `mainButtonClick`, which picks the page to open. Once the view is on the stage,
 * events refresh the top-up icons and fit the column and menus between header and footer.
 */
#include "app/views/main/MainView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/utility/ArmatureHelpers.h"
#include "app/utility/lazy.h"
#include "app/views/CityViewClass.h"
#include "config/ClientDB.h"
#include "config/ConfigLoader.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/GuideManager.h"
#include "managers/GuildManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TipManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionEase.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;
using platform::Vec2;
using platform::ui::Widget;

namespace {

const bool registered = CityViewClass::add<MainView>();

constexpr int kPetSlideTag = 1021;
constexpr int kFoldTag = 1022;
// The three building tables are read by place in the centre icon list: x is an offset from the
// screen's middle, y a height before half of `subHeight` is taken off. Changing the order of one
// means changing the others.
constexpr float kBuildingX[] = {150, 0, -150, 0};
constexpr float kBuildingY[] = {586, 700, 590, 470};
const char* const kBuildingEft[] = {"eft_ui_banghui", "eft_ui_guanxing", "eft_ui_ronglian", "eft_ui_shangdian"};

float subHeight() { return static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT); }

platform::Size screenSize() { return platform::Director::getInstance().getVisibleSize(); }

std::optional<Json> systemOf(int64_t id) {
    return g_systemModelManager ? g_systemModelManager->getSystemByID(id) : std::nullopt;
}

// Without a manager or a record the answer is false, so an unknown system gets no icon.
bool isShown(int64_t id) {
    auto record = systemOf(id);
    return record && g_systemModelManager && g_systemModelManager->isMainIconShow(*record);
}

bool isRedPoint(int64_t id) { return g_systemModelManager && g_systemModelManager->isRedPoint(id); }

std::string mainIconOf(int64_t id) {
    const Json* entry = g_systemModelManager ? g_systemModelManager->getSystemFuncsByID(id) : nullptr;
    return entry ? JsonField::textOr(*entry, "mainIcon", "") : std::string();
}

// The member pointer lets one helper read each id list. The fallback serves only when there is no
// manager; a list the manager holds empty stays empty.
std::vector<int64_t> listOr(std::vector<int64_t> SystemFuncsManager::*list, std::vector<int64_t> fallback) {
    return g_systemModelManager ? (*g_systemModelManager).*list : fallback;
}

void advanceGuide() {
    if (g_guideManager) g_guideManager->nextStep();
}


std::shared_ptr<platform::Node> redPointSprite(const std::shared_ptr<platform::Node>& parent, Vec2 at, int z) {
    auto point = platform::Sprite::create(MainView::kRedPoint);
    point->setPosition(at);
    point->setVisible(false);
    parent->addChild(point, z);
    return point;
}

// A touch area that scales `target` while it is held and calls `onRelease` when the
// finger is lifted (`anywhere`: also when it was lifted off the area).
std::shared_ptr<platform::ui::Layout> touchArea(platform::Size size, const std::weak_ptr<platform::Node>& target,
                                                bool anywhere, std::function<void()> onRelease) {
    auto area = platform::ui::Layout::create();
    area->setContentSize(size);
    area->setAnchorPoint(Vec2(0.5f, 0.5f));
    area->setTouchEnabled(true);
    // The area is a child of the node it scales, so a strong reference here would make a circle
    // that keeps both alive. The weak one also ends the handler quietly once the node is gone.
    area->addTouchEventListener([target, anywhere, onRelease](Widget*, Widget::TouchEventType type) {
        auto node = target.lock();
        if (!node) return;
        if (type == Widget::TouchEventType::BEGAN) return node->setScale(MainView::kPressedScale);
        if (type == Widget::TouchEventType::MOVED) return;
        // Only the end of a touch comes this far, on the area or off it. The scale goes back
        // first, because `onRelease` may change the view.
        node->setScale(1);
        if (type == Widget::TouchEventType::ENDED || anywhere) onRelease();
    });
    return area;
}

}  // namespace

// The order of the ids is the order of the buttons: the first stands one `kMenuStep` from the
// toggle, the next two steps, and so on.
std::vector<int64_t> MainView::menuIds(Menu kind) const {
    if (kind == Menu::Develop) return listOr(&SystemFuncsManager::MainViewDevelopBtnInfo, {200, 300, 400, 5200});
    return listOr(&SystemFuncsManager::MainViewMoreBtnInfo, {1500, 2300, 3900, 2800, 2100, 2400, 5100});
}

void MainView::init() {
    const platform::Size screen = screenSize();
    setContentSize(screen);
    auto background = platform::Sprite::create(kBackground);
    background->setAnchorPoint(Vec2(0, 0.5f));
    // The background drops by the whole `subHeight`, the ambient animation by half of it: on a
    // screen 960 high with a `subHeight` of 80 they stand at 400 and 440.
    background->setPosition(Vec2(0, screen.height / 2 - subHeight()));
    addChild(background);
    if (auto ambient = getAnim(kArmatureFolder, "eft_ui_200")) {
        ambient->setPosition(Vec2(screen.width / 2, screen.height / 2 - subHeight() / 2));
        addChild(ambient);
    }

    // The pet's node has to exist before a menu can be toggled, as `showOrHideBtn` uses it without
    // a check.
    createYinDaoPetEft();

    // `createRechargeIcon` hangs its column on this node, so the node comes first.
    _centerNode = platform::Node::create();
    addChild(_centerNode, kCenterZOrder);
    createRechargeIcon();

    _developOpen = false;
    _moreOpen = false;
    createMainIcon();
    // At this point there is no more row yet, so the develop row is placed by the footer alone.
    // The next `placeMenu(Menu::Develop)`, on opening it or on a change of view, lifts it above
    // the more row.
    createMenu(Menu::Develop, menuIds(Menu::Develop), 300 - subHeight());
    createMenu(Menu::More, menuIds(Menu::More), 160 - subHeight());

    createRewardCenterIcon();
}

// ---------------------------------------------------------------- construction

void MainView::createYinDaoPetEft() {
    _ydPetNode = platform::Node::create();
    _ydPetNode->setAnchorPoint(Vec2(0.5f, 0));
    _ydPetNode->setPosition(Vec2(kPetX, kPetY - subHeight()));
    addChild(_ydPetNode);
    if (auto pet = getAnim(kArmatureFolder, "eft_ui_yindao")) _ydPetNode->addChild(pet);

    _bubble = platform::Sprite::create(kBubble);
    std::static_pointer_cast<platform::Sprite>(_bubble)->setFlippedX(true);
    _bubble->setAnchorPoint(Vec2(0, 0.5f));
    _bubble->setPosition(Vec2(76, 200));
    _ydPetNode->addChild(_bubble);
    _petLine = lazy::lineq(lazy::newLabel("", 18), {0, 0, 0, 255}, 1);
    _petLine->setDimensions(222, 80);
    _petLine->setAnchorPoint(Vec2(0, 1));
    const platform::Size box = _bubble->getContentSize();
    // The label is anchored at its upper left corner and is 222 by 80, so half of each, 111 to the
    // left and 40 up, centres it in the bubble.
    _petLine->setPosition(Vec2(box.width / 2 - 111, box.height / 2 + 40));
    _bubble->addChild(_petLine);
    // Sets the first line at once; the loop below changes it only after `kLineSeconds`. It writes
    // to `_petLine`, so the label must be there already.
    showNewLine();

    // The pet keeps out of the way of a finger the tutorial is about to show.
    if (g_guideManager && !g_guideManager->isFinished() && !g_guideManager->getSequence().empty()) {
        auto pending = g_guideManager->getStepData(g_guideManager->getNextStep());
        if (pending && JsonField::wholeOr(*pending, "dialogType", -1) == GuideManager::FINGER)
            _ydPetNode->setVisible(false);
    }

    // One round holds the line for `kLineSeconds`, shrinks the bubble in 0.2 seconds, waits 0.25
    // more, changes the text and springs back in 0.5. The text changes at scale 0, so the player
    // does not see it switch.
    _bubble->runAction(platform::RepeatForever::create(platform::Sequence::create(
        {platform::DelayTime::create(kLineSeconds), platform::ScaleTo::create(0.2f, 0),
         platform::DelayTime::create(0.25f), platform::CallFunc::create(whileAlive([this] { showNewLine(); })),
         platform::EaseBackOut::create(platform::ScaleTo::create(0.5f, 1))})));
}

void MainView::showNewLine() {
    // An actor table without a row for the player leaves the bubble empty.
    const Json* row = g_clientDB ? g_clientDB->getRandActorDialog() : nullptr;
    std::string line;
    if (const Json* dialog = row ? JsonField::find(*row, "dialog") : nullptr) {
        // The table holds the line's text; a text id left unresolved is looked up.
        line = dialog->is_string() ? dialog->get<std::string>() : std::string();
        // A `dialog` that is no string starts as an empty line, so an id without a text empties
        // the bubble instead of leaving the previous line.
        if (auto id = JsonField::number(*dialog))
            if (auto found = ConfigLoader::getConfigTextByID(*id)) line = *found;
    }
    _petLine->setString(line);
}

void MainView::createRechargeIcon() {
    _rechargeIconsNode = platform::Node::create();
    _rechargeIconsNode->setPosition(Vec2(50, kRechargeTop));
    _centerNode->addChild(_rechargeIconsNode, kIconZOrder);
    // Slots count the shown icons only, so the column starts without gaps: with the second of
    // three systems closed, the third takes slot 1.
    int slot = 0;
    for (int64_t id : listOr(&SystemFuncsManager::MainRechargeIconList, {3400}))
        if (isShown(id)) addBtnRechargeIcon(id, slot++);
}

void MainView::addBtnRechargeIcon(int64_t sysID, int slot) {
    auto holder = platform::Node::create();
    // Slot 0 stands at the column's origin and each further one 80 lower, so slot 2 is at -160.
    // The holder keeps button, red point and animation together when it is moved or removed.
    holder->setPosition(Vec2(0, -80.0f * static_cast<float>(slot)));
    _rechargeIconsNode->addChild(holder);
    auto button = platform::ui::Button::create(mainIconOf(sysID));
    button->setSwallowTouches(false);
    lazy::scaleBtn(button, kPressedScale, 1);
    holder->addChild(button, 1);
    auto point = redPointSprite(holder, Vec2(30, 30), 3);
    point->setVisible(isRedPoint(sysID));
    if (sysID == kGiftBagID)
        if (auto eft = getAnim(kArmatureFolder, "eft_ui_300")) holder->addChild(eft, 99);
    // Captures the id alone and reaches the managers through their globals, so the listener does
    // not depend on the view.
    button->addClickEventListener([sysID](Widget*) {
        if (sysID == kGiftBagID) {
            if (g_tipManager) g_tipManager->showGiftBagTip();
        } else if (g_sceneManager) {
            g_sceneManager->changeViewBySysID(sysID);
        }
    });
    // The entry is the button; the holder goes with it when the icon is removed.
    _btns[sysID] = {button, point};
}

void MainView::createMainIcon() {
    const platform::Size screen = screenSize();
    const std::vector<int64_t> ids = listOr(&SystemFuncsManager::MainCenterIconList, {2900, 1000, 1100, 700});
    // Places and animations exist for four buildings; further ids in the list get none.
    for (size_t k = 0; k < ids.size() && k < 4; ++k) {
        const int64_t id = ids[k];
        auto building = platform::Node::create();
        building->setPosition(Vec2(screen.width / 2 + kBuildingX[k], kBuildingY[k] - subHeight() / 2));
        addChild(building, kIconZOrder);
        if (auto eft = getAnim(kArmatureFolder, kBuildingEft[k])) building->addChild(eft);
        // The fourth place is the shop whatever id the list has there; the id still serves as its
        // key in `_btns`.
        const bool shop = k == 3;
        // `anywhere` is true here, so a finger that slides off a building before it is lifted
        // still opens it.
        auto area = touchArea({kBuildingTouch, kBuildingTouch}, building, true, whileAlive([this, id, shop] {
            // The shop building goes straight to the shop, past the tutorial.
            if (shop) {
                if (g_sceneManager) g_sceneManager->NewChangeView({{"folder", "shop"}, {"view", "NewShopView"}});
                return;
            }
            mainButtonClick(id);
        }));
        building->addChild(area, 300);
        auto point = redPointSprite(building, Vec2(50, 50), 301);
        if (shop) {
            // The shop's red point gathers those of its own list of systems: one that is set is
            // enough, and the building's id is not asked.
            bool any = false;
            for (int64_t shopID : listOr(&SystemFuncsManager::MainViewShopBtnInfo, {1410, 1430, 1420}))
                any = any || isRedPoint(shopID);
            point->setVisible(any);
        } else {
            point->setVisible(isRedPoint(id));
        }
        // The entry holds the whole building, which is a direct child of the view, unlike the
        // top-up and menu buttons, which stand in holders.
        _btns[id] = {building, point};
    }
}

void MainView::createMenu(Menu kind, const std::vector<int64_t>& ids, float y) {
    auto holder = platform::Node::create();
    holder->setPosition(Vec2(604, y));
    addChild(holder, kIconZOrder);
    const bool develop = kind == Menu::Develop;
    auto eft = getAnim(kArmatureFolder, develop ? "eft_ui_yc" : "eft_ui_gd", develop ? "eft_ui_yc_1" : "eft_ui_gd_1");
    if (eft) holder->addChild(eft);
    // Without the animation the red point hangs on the holder instead, so the menu still shows its
    // mark and works.
    std::shared_ptr<platform::Node> carrier = eft ? std::static_pointer_cast<platform::Node>(eft) : holder;
    auto point = redPointSprite(carrier, Vec2(30, 30), 10);

    auto toggleArea = platform::ui::Layout::create();
    toggleArea->setContentSize({100, 100});
    toggleArea->setAnchorPoint(Vec2(0.5f, 0.5f));
    toggleArea->setTouchEnabled(true);
    // The menu answers when the finger goes down, so no release is awaited and sliding off does
    // not cancel it.
    toggleArea->addTouchEventListener(whileAlive([this, kind](Widget*, Widget::TouchEventType type) {
        if (type == Widget::TouchEventType::BEGAN) onToggle(kind);
    }));
    holder->addChild(toggleArea, 1);

    // These fields must be set before `placeMenu` at the end, which finds the holder and animation
    // through them.
    if (develop) {
        _developIconsNode = holder;
        _developEft = eft;
        _developRedPoint = point;
    } else {
        _moreIconsNode = holder;
        _moreEft = eft;
        _moreRedPoint = point;
    }

    for (size_t k = 0; k < ids.size(); ++k) {
        const int64_t id = ids[k];
        auto record = systemOf(id);
        auto button = platform::ui::Button::create(mainIconOf(id));
        // Scale 0 is the folded state and matches the open flags, which `init` sets to false
        // before the menus are made.
        button->setScale(0);
        button->setPressedActionEnabled(true);
        button->setZoomScale(kPressedScale);
        holder->addChild(button, kMenuButtonZOrder);
        auto mark = redPointSprite(button, Vec2(60, 60), 3);
        // A closed system is shown grey and without a red point, and still answers: the
        // feature's own refusal tells the player why.
        if (!record || !g_systemModelManager || !g_systemModelManager->isMainIconShow(*record)) {
            // The red point is a child of the button too; the comparison keeps it out of the
            // greying.
            for (const auto& child : button->getChildren())
                if (child.get() != mark.get()) child->setProgram(platform::Program::Grey);
        } else if (isRedPoint(id)) {
            mark->setVisible(true);
            // One marked entry marks the toggle as well, since the entries themselves cannot be
            // seen while the menu is folded.
            point->setVisible(true);
        }
        button->addClickEventListener(whileAlive([this, id](Widget*) {
            advanceGuide();
            mainButtonClick(id);
        }));
        _btns[id] = {button, mark};
    }
    // Comes after the loop because `placeMenu` looks the buttons up in `_btns` and skips those it
    // does not find.
    placeMenu(kind);
}

float MainView::headerBottom() const {
    // Off the stage, or in a scene that is no `CityScene`, the cast gives null and the screen's
    // top is returned, as if no header took up room.
    auto* city = dynamic_cast<CityScene*>(getScene());
    auto head = city ? city->head() : nullptr;
    const float top = screenSize().height;
    if (!head) return top;
    // The header's own box is a plain frame at the origin: its parts say where it draws.
    float bottom = top;
    for (const auto& part : head->getChildren()) {
        if (!part->isVisible()) continue;
        const platform::Rect box = part->getUnionBoundingBox();
        // The lowest edge wins: visible parts ending at 1050 and 990 give 990. Parts without
        // height are left out, as they would count an edge where nothing stands.
        if (box.size.height > 0) bottom = std::min(bottom, box.getMinY());
    }
    // The parts' coordinates are taken as the city's own, which holds only while the header stands
    // at the city's origin.
    return city->convertToWorldSpace(Vec2(0, bottom)).y;
}

void MainView::placeRechargeColumn() {
    if (!_rechargeIconsNode) return;
    // A top-up button's grandparent is the column, by way of its holder, so this test picks the
    // column's buttons out of `_btns` without a list of ids. `half` ends as half the height of the
    // tallest.
    float half = 0;
    for (const auto& [id, entry] : _btns)
        if (entry.node && entry.node->getParent() && entry.node->getParent()->getParent() == _rechargeIconsNode.get())
            half = std::max(half, entry.node->getContentSize().height / 2);
    // The column's origin is the first button's centre, hence the half height. With the header
    // ending at 900, a margin of 10 and a button 80 high, the highest place is 900 - 10 - 40 =
    // 850.
    const float highest = _centerNode->convertToNodeSpace(Vec2(0, headerBottom() - kMenuMargin - half)).y;
    // Starts from `kRechargeTop` each time and not from the present place, so the column goes back
    // up once the header leaves room again.
    _rechargeIconsNode->setPositionY(std::min(kRechargeTop, highest));
}

float MainView::footerTop() const {
    // Without a city or a footer the result is 0, and the menus may reach down to the screen's
    // bottom margin.
    auto* city = dynamic_cast<CityScene*>(getScene());
    auto foot = city ? city->foot() : nullptr;
    // The footer's rest is the screen's bottom; measured from there, a footer still
    // sliding in counts as in place.
    return foot ? city->convertToWorldSpace(Vec2(0, foot->getContentSize().height)).y : 0;
}

// Sets each button of a row beside its toggle and keeps it inside the screen and above the footer.
// Nothing is added to earlier positions, so it can be called again whenever header, footer or
// menus change.
void MainView::placeMenu(Menu kind) {
    auto holder = toggle(kind);
    if (!holder) return;
    auto eft = toggleEft(kind);
    // Measured in the holder's coordinates, like the button positions below; without an animation
    // the holder's origin counts as the top.
    const float top = eft ? eft->getBoundingBox().getMaxY() : 0;
    const platform::Size screen = screenSize();
    float floor = footerTop();
    // The develop row stands above the more row, both being open at once.
    if (kind == Menu::Develop && _moreIconsNode) {
        // The more row is placed first because its upper edges raise the floor: a footer top of
        // 100 and a button centred at 160 with a height of 80 give a floor of 200. The call goes
        // no deeper, as this branch is for the develop row alone.
        placeMenu(Menu::More);
        for (int64_t id : menuIds(Menu::More))
            if (auto button = btn(id))
                floor = std::max(floor, _moreIconsNode->convertToWorldSpace(Vec2(
                                            0, button->getPositionY() + button->getContentSize().height / 2)).y);
    }
    // Margins and floor are world values; they are brought into the holder's coordinates, in which
    // the buttons are placed.
    const Vec2 low = holder->convertToNodeSpace(Vec2(kMenuMargin, floor + kMenuMargin));
    const Vec2 high = holder->convertToNodeSpace(Vec2(screen.width - kMenuMargin, screen.height - kMenuMargin));
    const std::vector<int64_t> ids = menuIds(kind);
    for (size_t k = 0; k < ids.size(); ++k) {
        auto button = btn(ids[k]);
        if (!button) continue;
        const platform::Size size = button->getContentSize();
        // The lower bounds win where the room is too small for the button.
        const Vec2 least(low.x + size.width / 2, low.y + size.height / 2);
        // `std::clamp` requires that the upper bound is not below the lower one, which the two
        // `std::max` calls ensure. With a lower bound of 50 and room only up to 30, both become 50
        // and the button stands at 50.
        const Vec2 most(std::max(least.x, high.x - size.width / 2), std::max(least.y, high.y - size.height / 2));
        const float x = -kMenuStep * static_cast<float>(k + 1);
        const float y = top - kMenuBelowTop;
        button->setPosition(Vec2(std::clamp(x, least.x, most.x), std::clamp(y, least.y, most.y)));
    }
}

void MainView::createRewardCenterIcon() {
    // While the system is closed `_btns` has no entry for it, by which `updateMainRechargeIcon`
    // knows to try again later.
    if (!isShown(kAwardCenterID)) return;
    auto icon = platform::ui::Layout::create();
    icon->setContentSize({kRewardTouch, kRewardTouch});
    icon->setAnchorPoint(Vec2(0.5f, 0.5f));
    icon->setPosition(Vec2(580, 440));
    icon->setTouchEnabled(true);
    icon->setSwallowTouches(false);
    addChild(icon, kIconZOrder);
    if (auto eft = getAnim(kArmatureFolder, "eft_ui_219")) {
        // Children are placed from the layout's lower left corner, so half the side on both axes
        // is its middle.
        eft->setPosition(Vec2(kRewardTouch / 2, kRewardTouch / 2));
        icon->addChild(eft);
    }
    auto point = redPointSprite(icon, Vec2(kRewardTouch - 20, kRewardTouch - 20), 2);
    point->setVisible(isRedPoint(kAwardCenterID));
    // The icon owns its listener; a strong reference inside it would keep the icon alive for good.
    std::weak_ptr<platform::Node> weakIcon = icon;
    icon->addTouchEventListener([weakIcon](Widget*, Widget::TouchEventType type) {
        auto node = weakIcon.lock();
        if (!node) return;
        if (type == Widget::TouchEventType::BEGAN) return node->setScale(kPressedScale);
        if (type == Widget::TouchEventType::MOVED) return;
        node->setScale(1);
        // Only a release on the icon opens the page, unlike the buildings, which also answer when
        // the finger has slid off.
        if (type == Widget::TouchEventType::ENDED && g_sceneManager) g_sceneManager->changeViewBySysID(kAwardCenterID);
    });
    _btns[kAwardCenterID] = {icon, point};
}

// Does nothing for an id without an entry, so callers need not check first. It is for top-up icons
// and direct children of the view: a menu button's parent is the whole menu, which would be
// removed with it.
void MainView::removeIcon(int64_t sysID) {
    auto it = _btns.find(sysID);
    if (it == _btns.end()) return;
    auto node = it->second.node;
    // A top-up button stands in its holder with its red point and animation.
    if (node && node->getParent() && node->getParent() != this && sysID != kAwardCenterID) {
        if (auto holder = node->getParent()) holder->removeFromParent();
    } else if (node) {
        node->removeFromParent();
    }
    _btns.erase(it);
}

// ---------------------------------------------------------------- behaviour

void MainView::mainButtonClick(int64_t sysID) {
    // The tutorial moves on at the tap itself, even if a level check below then refuses the page.
    advanceGuide();
    if (!g_sceneManager) return;
    // Without a player model the level is 0, so a system that asks for any level above 0 is
    // refused.
    const int64_t level = g_selfModel ? g_selfModel->getLevel() : 0;
    // Uses `g_sceneManager` without a check, relying on the return just above.
    auto open = [](const char* folder, const char* view, const Json& data) {
        g_sceneManager->NewChangeView({{"folder", folder}, {"view", view}}, data);
    };
    switch (sysID) {
    case 200: return open("genius", "GeniusView", {{"posEffect", true}});
    case 300: return open("equip", "EquipView", {{"posEffect", true}});
    case 400: return g_sceneManager->changeViewBySysID(400, {{"posEffect", true}});
    case 1000: {
        // A missing record or `teamLv` gives 0 and lets the player in. With a `teamLv` of 20,
        // level 19 gets the message and level 20 opens the view.
        const int64_t teamLv = JsonField::wholeOr(systemOf(1000).value_or(Json::object()), "teamLv", 0);
        if (teamLv > level) {
            if (g_tipManager) g_tipManager->flyMsg(std::to_string(teamLv) + texts::get(kTextStarLevel));
            return;
        }
        return open("constellation", "constellationView", Json());
    }
    case 1100: return open("recycle", "RecycleSystemView", {{"selViewIndex", 1}});
    case kGuildID: {
        const int64_t teamLv = JsonField::wholeOr(systemOf(kGuildID).value_or(Json::object()), "teamLv", 0);
        if (teamLv > level) {
            if (g_tipManager && g_clientDB) g_tipManager->flyMsg(g_clientDB->getTextByID(kTextGuildLevel, teamLv));
            return;
        }
        // The page is chosen in the reply and not at the tap, so it follows what the guild manager
        // holds by then.
        if (!g_svrManager) return;
        // A reply that comes after the player left the main view opens nothing.
        g_svrManager->s_httpRequest("AllianceInfo", whileAlive([](const Json&, const std::string&) {
            if (g_sceneManager) g_sceneManager->changeViewBySysID(guildViewAfterInfo());
        }), Json::object());
        return;
    }
    case 1500: return open("friend", "FriendView", Json::object());
    case 2100:
        if (auto tips = g_sceneManager->getTipsLayer()) g_sceneManager->showCCSView("l_HandBookLayer", tips);
        return;
    // The VIP gifts are the hub's page of type 100.
    case 2300: return g_sceneManager->changeViewBySysID(2300, {{"tp", 100}});
    case 3900:
        g_sceneManager->recordLastLayerInfo(Json::object());
        return g_sceneManager->changeViewBySysID(3900, {{"index", 1}});
    // Ids without a case of their own, such as 5200 or 2800, are opened by the bare id.
    default: return g_sceneManager->changeViewBySysID(sysID);
    }
}

// An `alliance_id` above 0 leads to the guild's page; 0, a missing id or a missing guild manager
// leads to the joining page.
int64_t MainView::guildViewAfterInfo() {
    if (!g_guildManager) return kGuildJoinID;
    return JsonField::wholeOr(g_guildManager->getBaseInfo(), "alliance_id", 0) > 0 ? kGuildID : kGuildJoinID;
}

void MainView::onToggle(Menu kind) {
    const bool develop = kind == Menu::Develop;
    // A reference, so the assignments below change the member that `showOrHideBtn` reads when the
    // other menu is toggled.
    bool& open = develop ? _developOpen : _moreOpen;
    auto eft = develop ? _developEft : _moreEft;
    const std::string prefix = develop ? "eft_ui_yc_" : "eft_ui_gd_";
    // The develop ids may come from the manager's getter and need not match those the menu was
    // built from; ids without a button are skipped later.
    const std::vector<int64_t> ids =
        develop ? (g_systemModelManager ? g_systemModelManager->getMainViewDevelopBtnInfo() : menuIds(kind))
                : menuIds(kind);
    if (open) {
        if (eft) playCCSArmature(eft, ArmatureMovement(prefix + "3"));
        open = false;
        showOrHideBtn(ids, false, kind);
    } else {
        if (eft) playCCSArmature(eft, ArmatureMovement(prefix + "2"));
        open = true;
        // The header, the footer or the other row may have changed since the last placing, so the
        // row is fitted again before its buttons grow.
        placeMenu(kind);
        showOrHideBtn(ids, true, kind);
    }
    advanceGuide();
}

void MainView::showOrHideBtn(const std::vector<int64_t>& ids, bool open, Menu kind) {
    const size_t count = ids.size();
    for (size_t n = 0; n < count; ++n) {
        // Folding in runs from the far end of the row back to the toggle.
        const size_t k = open ? n : count - 1 - n;
        // An id without a button is passed over but keeps its place in the count, so the delays of
        // the others stay the same.
        auto it = _btns.find(ids[k]);
        if (it == _btns.end() || !it->second.node) continue;
        auto& button = it->second.node;
        // Ends a fold still under way, so that after a quick second tap two actions do not scale
        // the same button.
        button->stopAllActions();
        const float step = static_cast<float>(k);
        if (open) {
            // The buttons appear one after another from the toggle outwards: the first waits 0.25
            // seconds, the third 0.25 + 0.04 * 2 = 0.33.
            button->setScale(0);
            auto action = platform::Sequence::create(
                {platform::DelayTime::create(0.25f + 0.04f * step),
                 platform::EaseBackOut::create(platform::ScaleTo::create(0.1f, 1))});
            action->setTag(kFoldTag);
            button->runAction(action);
        } else {
            // The wait grows with `k`, whatever the loop's direction: the button at 0 starts at
            // once, the one at 4 after 0.096 seconds.
            button->setScale(1);
            auto action = platform::Sequence::create(
                {platform::DelayTime::create(0.024f * step), platform::ScaleTo::create(0.01f, 0)});
            action->setTag(kFoldTag);
            button->runAction(action);
        }
    }

    _ydPetNode->stopActionByTag(kPetSlideTag);
    // The pet makes way for the first menu to open and comes back after the last one closes; with
    // the other menu open, no new slide is started.
    const bool otherOpen = kind == Menu::Develop ? _moreOpen : _developOpen;
    if (otherOpen) return;
    auto slide = open ? platform::MoveTo::create(kPetSlideSeconds, Vec2(kPetAwayX, _ydPetNode->getPositionY()))
                      : platform::MoveTo::create(kPetSlideSeconds, Vec2(kPetX, kPetY - subHeight()));
    slide->setTag(kPetSlideTag);
    _ydPetNode->runAction(slide);
}

// The id passed in is not used: both menus are read again, whichever system changed.
void MainView::updateRedPoint(std::optional<int64_t>) {
    // The loop below only ever switches the toggles' marks on, so they have to be cleared first.
    if (_developRedPoint) _developRedPoint->setVisible(false);
    if (_moreRedPoint) _moreRedPoint->setVisible(false);
    if (!g_systemModelManager) return;
    for (Menu kind : {Menu::Develop, Menu::More}) {
        auto toggleMark = kind == Menu::Develop ? _developRedPoint : _moreRedPoint;
        for (int64_t id : menuIds(kind)) {
            auto it = _btns.find(id);
            // A closed system is left out, so it cannot mark its toggle.
            if (it == _btns.end() || !isShown(id)) continue;
            const bool set = isRedPoint(id);
            if (it->second.redPoint) it->second.redPoint->setVisible(set);
            if (set && toggleMark) toggleMark->setVisible(true);
        }
    }
}

void MainView::updateMainRechargeIcon() {
    int slot = 0;
    for (int64_t id : listOr(&SystemFuncsManager::MainRechargeIconList, {3400})) {
        if (isShown(id)) {
            if (!_btns.count(id)) addBtnRechargeIcon(id, slot);
            // The entry exists by now, from before or from the line above, so the `[]` adds no
            // empty one.
            if (auto& point = _btns[id].redPoint) point->setVisible(isRedPoint(id));
            ++slot;
        } else {
            removeIcon(id);
        }
    }
    // Runs after the changes because the place depends on the tallest button now in the column.
    placeRechargeColumn();
    const bool award = isShown(kAwardCenterID);
    if (award && !_btns.count(kAwardCenterID)) createRewardCenterIcon();
    if (!award) removeIcon(kAwardCenterID);
}

// ---------------------------------------------------------------- stage

std::vector<std::string> MainView::guideTargets() {
    // `onEnter` registers from this list and `onExit` unregisters from it, so both go by the same
    // names.
    const std::string base = "views.main.MainView";
    std::vector<std::string> names{base, base + ".developIcon", base + ".moreIcon"};
    for (int64_t id : {200, 300, 400, 5200, 1500, 2300, 3900, 2800, 2100, 2400, 2900, 1000, 1100, 700})
        names.push_back(base + "." + std::to_string(id));
    return names;
}

void MainView::onEnter() {
    Screen::onEnter();
    if (g_guideManager) {
        const std::vector<std::string> names = guideTargets();
        for (const std::string& name : names) {
            std::shared_ptr<platform::Node> node;
            // The base name has 19 characters, so dropping 20 removes the dot too:
            // `views.main.MainView.200` leaves `200`, and the bare name leaves nothing and stands
            // for the view. Any rest other than the two toggles must be a number, as `std::stoll`
            // throws on other text.
            const std::string rest = name.size() > 19 ? name.substr(20) : std::string();
            if (rest.empty()) node = shared_from_this();
            else if (rest == "developIcon") node = _developEft ? _developEft : _developIconsNode;
            else if (rest == "moreIcon") node = _moreEft ? _moreEft : _moreIconsNode;
            else node = btn(std::stoll(rest));
            // A target that was not built, such as the icon of a system missing from the lists, is
            // not registered.
            if (node) g_guideManager->register_(name, node);
        }
    }
    if (g_gameContext) {
        keep(g_gameContext->addEvt(CITY_MSG::UPDATE_MAIN_ICON, whileAlive([this](Json&) { updateMainRechargeIcon(); })));
        // The city sets its header after the view: once the view shows, the header is there.
        keep(g_gameContext->addEvt(CITY_MSG::NEW_CHANGE_VIEW, whileAlive([this](Json&) {
                                       placeRechargeColumn();
                                       // Places the more row as well, since the develop row is
                                       // measured from it.
                                       placeMenu(Menu::Develop);
                                   })));
    }
}

void MainView::onExit() {
    if (g_guideManager)
        for (const std::string& name : guideTargets()) g_guideManager->unregister(name);
    Screen::onExit();
}

// A view that goes back to its last layer comes back here.
Json MainView::wayBackRecord() const { return Json{{"folder", FOLDER}, {"view", VIEW}}; }

// ---------------------------------------------------------------- lookups

std::shared_ptr<platform::Node> MainView::btn(int64_t sysID) const {
    // Looks up with `find`, so asking for an unknown id gives null and adds no entry.
    auto it = _btns.find(sysID);
    return it == _btns.end() ? nullptr : it->second.node;
}

std::shared_ptr<platform::Node> MainView::redPointOf(int64_t sysID) const {
    auto it = _btns.find(sysID);
    return it == _btns.end() ? nullptr : it->second.redPoint;
}

// Null until `createMenu` has run for that menu; `placeMenu` takes this as its sign to do nothing.
std::shared_ptr<platform::Node> MainView::toggle(Menu kind) const {
    return kind == Menu::Develop ? _developIconsNode : _moreIconsNode;
}

std::shared_ptr<platform::Armature> MainView::toggleEft(Menu kind) const {
    return kind == Menu::Develop ? _developEft : _moreEft;
}

std::shared_ptr<platform::Node> MainView::toggleRedPoint(Menu kind) const {
    return kind == Menu::Develop ? _developRedPoint : _moreRedPoint;
}
