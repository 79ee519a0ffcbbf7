/*
 * Shows a paged list of relic rows and carries out the taps on it. build takes the rows from the
 * relic manager into _list, chooses _current, then remakes the strip and the pages, which must
 * follow each change of _list so that _list and _pages keep the same length. Pages count from 1 in
 * _current, and from 0 in the PageView and the vectors. A turn may start in the strip or in the
 * PageView; each side updates the other, with _current and _quietStrip stopping the echo. A
 * compose runs from onComposeClicked through the reply and its animation to finishCompose, which
 * loads and builds everything again.
 */
#include "app/views/holy/RobHolyView.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/common/c_TopItemListView.h"
#include "app/scenes/CityScene.h"
#include "app/views/holy/OneKeySysTip.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/views/CityViewClass.h"
#include "app/views/holy/HolyIcon.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/HolyFragment.h"
#include "data/Item.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/GAudioManager.h"
#include "managers/GuideManager.h"
#include "managers/HolyManager.h"
#include "managers/ItemManager.h"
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
#include "platform/ui/Layout.h"
#include "platform/ui/PageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;
using platform::Vec2;

namespace holy {

namespace {

// The initialiser runs during static initialisation, so the class is registered without an
// explicit call; the bool only exists to carry that call.
const bool registered = CityViewClass::addReceiving<RobHolyView>();

float subHeight() { return static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT); }

void flyMsg(int text) {
    if (g_tipManager) g_tipManager->flyMsg(texts::get(text));
}

void nextGuideStep() {
    if (g_guideManager) g_guideManager->nextStep();
}

// Without a scene manager this returns true, so a caller that goes on to use g_sceneManager must
// still check it for null.
bool guardTap() { return !g_sceneManager || g_sceneManager->showTouchSwallowLayer(); }

// A missing manager and a fragment without a record both count as 0, which fillPage shows as a
// fragment still to be won.
int64_t fragmentCount(int64_t fragmentID) {
    auto fragment = g_holyManager ? g_holyManager->getHolyFragmentByID(fragmentID) : nullptr;
    return fragment ? fragment->getCount() : 0;
}

// Entries that are not whole numbers are dropped, so an index in the result may differ from the
// index in the row's own array. fillPage and writeCounts both go through here, which keeps index i
// on the same fragment in the icons, the count labels and the ids. A row without a fragment array
// gives an empty list.
std::vector<int64_t> fragmentsOf(const Json& row) {
    std::vector<int64_t> ids;
    if (const Json* list = JsonField::find(row, "fragment"); list && list->is_array())
        for (const Json& id : *list)
            if (auto whole = JsonField::whole(id)) ids.push_back(*whole);
    return ids;
}

// The compose lesson is the tutorial's next step.
bool inComposeLesson() {
    if (!g_guideManager || g_guideManager->isFinished()) return false;
    // Looks at the step after the current one. A step without condType reads as -1, which cannot
    // equal kComposeLessonCond.
    auto step = g_guideManager->getStepData(g_guideManager->getNextStep());
    return step && JsonField::wholeOr(*step, "condType", -1) == RobHolyView::kComposeLessonCond;
}

}  // namespace

// The table is indexed by the count itself, which is why it starts with an empty arrangement for
// 0. From 7 on, the places are worked out on an ellipse 190 wide and 170 high from its centre,
// starting at (0, 170) and stepping the angle down. With 8 fragments, i = 2 gives an angle of pi/2
// - pi/2 = 0 and so the place (190, 0).
std::vector<Vec2> RobHolyView::ringPlaces(size_t count) {
    static const std::vector<std::vector<Vec2>> kPlaces = {
        {},
        {{0, 170}},
        {{-170, 0}, {170, 0}},
        {{0, 170}, {-160, -100}, {160, -100}},
        {{-170, 120}, {170, 120}, {-170, -125}, {170, -125}},
        {{0, 175}, {-170, 55}, {170, 55}, {-110, -155}, {110, -155}},
        {{-100, 160}, {100, 160}, {-200, 0}, {200, 0}, {-100, -160}, {100, -160}},
    };
    if (count < kPlaces.size()) return kPlaces[count];
    std::vector<Vec2> round;
    constexpr float kPi = 3.14159265f;
    for (size_t i = 0; i < count; ++i) {
        const float angle = kPi / 2 - 2 * kPi * static_cast<float>(i) / static_cast<float>(count);
        round.emplace_back(190 * std::cos(angle), 170 * std::sin(angle));
    }
    return round;
}

RobHolyView::RobHolyView() { setName(VIEW); }
RobHolyView::~RobHolyView() = default;

// Null until init has made the node, or when that node holds no c_TopItemListView, so each caller
// tests the result.
c_TopItemListView* RobHolyView::strip() const {
    return _stripNode ? c_Base::viewOf<c_TopItemListView>(_stripNode.get()) : nullptr;
}

void RobHolyView::init() {
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    setContentSize(screen);
    CityScene::putBackground(kBackground, CityScene::Backdrop::Stretched);

    // Without a layout there are no parts to bind, so init ends here with only the background set,
    // before any request or build.
    if (!hasLayout()) return;
    const float sub = subHeight();
    // The frame grows by the same amount by which the strip and the pages are raised below.
    if (auto frame = part("Image_14")) {
        const platform::Size size = frame->getContentSize();
        frame->setContentSize(platform::Size(size.width, size.height + sub));
    }
    // The strip and the pages stand under the header; the buttons stay on the footer.
    for (const char* name : {"ProjectNode", "pagePanel"})
        if (auto node = part(name)) node->setPositionY(node->getPositionY() + sub);
    if (auto holder = part("ProjectNode")) {
        _stripNode = c_Base::createNode_ccs("c_TopItemListView");
        if (_stripNode) {
            holder->addChild(_stripNode);
            if (auto* view = strip()) view->setDelegate(whileAlive([this](int position) {
                // Selections made by the screen itself end here; only the player's own choice
                // clicks and turns the page.
                if (_quietStrip) return;
                if (g_audioManager) g_audioManager->dispatchClickSoundEvent(this);
                turnTo(position);
            }));
        }
    }
    if (auto button = part<platform::ui::Button>("btnBack"))
        button->addClickEventListener([this](platform::ui::Widget*) { onBackClicked(); });
    if (auto button = part<platform::ui::Button>("btnCompose")) {
        button->setTitleText(texts::get(kTextCompose));
        button->addClickEventListener([this](platform::ui::Widget*) {
            nextGuideStep();
            onComposeClicked();
        });
    }
    if (auto button = part<platform::ui::Button>("Button_1")) {
        button->setZoomScale(1.1f);
        button->setTitleText(texts::get(kTextOneKey));
        // A missing setting reads as level 0, so the button is then open to a player of any level
        // from 0 up. Without a self model it stays hidden.
        const int64_t level = g_clientDB ? g_clientDB->getCtrlWhole("holy_mopup_level").value_or(0) : 0;
        button->setVisible(g_selfModel && g_selfModel->getLevel() >= level);
        button->addClickEventListener([this](platform::ui::Widget*) { oneKeyUpgrade(); });
    }

    if (g_gameContext)
        keep(g_gameContext->addEvt(HOLY_MSG::ROB_HOLY_ONE_KEY, whileAlive([this](Json&) { updatePage(); })));

    // The reply itself is not read: build takes its rows from the relic manager. With no server
    // manager the screen is built at once from what the manager holds.
    if (g_holyManager && g_holyManager->needRefreshGetHolyDB() && g_svrManager) {
        g_svrManager->s_httpRequest("GetHolyDB", whileAlive([this](const Json&, const std::string&) { build(true); }),
                                    Json::object());
    } else {
        build(true);
    }
}

void RobHolyView::onEnter() {
    Node::onEnter();
    if (g_gameContext)
        keep(g_gameContext->addEvt(HOLY_MSG::GET_HOLY_DB, whileAlive([this](Json&) { build(true); })));
    // init may already have built the screen before it was running, and build registers the guide
    // nodes only while running. This catches up on that case.
    if (_built) registerGuides();
}

void RobHolyView::onExit() {
    // These are the four names registerGuides uses; a name added there has to be added here too,
    // or the guide manager keeps an entry for a screen that has left.
    if (g_guideManager)
        for (const char* name : {kGuideScreen, kGuideFragment, kGuideCompose, kGuidePageView})
            g_guideManager->unregister(name);
    Screen::onExit();
}

Json RobHolyView::wayBackRecord() const { return Json{{"folder", FOLDER}, {"view", VIEW}}; }

// The pointer goes into _list, so it is good only until build or finishCompose replaces that list;
// callbacks that run later look the row up again or capture plain ids. Null for a page out of
// range lets fillAround ask for page 0 or one past the end.
const Json* RobHolyView::rowAt(int page) const {
    if (page < 1 || page > static_cast<int>(_list.size())) return nullptr;
    return &_list[static_cast<size_t>(page - 1)];
}

bool RobHolyView::isComposeAvaliable(int page) const {
    const Json* row = rowAt(page);
    return row && g_holyManager && g_holyManager->isHolyComposable(*row);
}

void RobHolyView::build(bool opening) {
    if (!g_holyManager) return;
    _list = g_holyManager->getRobHolyList();
    // The lesson order has to be in place before the page is picked, because the result is a
    // position in this list.
    if (inComposeLesson()) HolyManager::sortForComposeLesson(_list);
    _current = static_cast<int>(g_holyManager->pickRobHolyPage(_list, g_holyManager->getRobHolySelectedID()));
    // The upper bound is at least 1 because std::clamp needs its low bound not to exceed the high
    // one, and an empty list would give 0. With 5 rows a pick of 9 becomes 5; with none, _current
    // is 1 and rowAt(1) is null.
    _current = std::clamp(_current, 1, std::max<int>(1, static_cast<int>(_list.size())));
    buildStrip();
    buildPages(opening);
    _built = true;
    if (isRunning()) registerGuides();
}

void RobHolyView::buildStrip() {
    auto* view = strip();
    if (!view) return;
    std::vector<platform::NodePtr> nodes;
    for (const Json& row : _list) nodes.push_back(HolyIcon::create(JsonField::wholeOr(row, "ID", 0)));
    c_TopItemListView::Options options;
    options.offset = Vec2(c_TopItemListView::kItemWidth / 2, c_TopItemListView::kItemHeight / 2 + 12);
    // Filling the strip and selecting in it may call the delegate set in init. The flag keeps that
    // from sounding a click and turning pages, and it must be lowered again or the player's taps
    // would be ignored.
    _quietStrip = true;
    view->setData(nodes, options);
    view->setIndexSelected(_current);
    _quietStrip = false;
}

void RobHolyView::buildPages(bool opening) {
    // The old PageView goes with all its pages, so nodes taken from the earlier _pages must not be
    // used as the current ones afterwards.
    if (_pageView) _pageView->removeFromParent();
    _pages.clear();
    _pageView = platform::ui::PageView::create();
    _pageView->setName("pageView");
    _pageView->setContentSize(platform::Size(kPageWidth, kPageHeight));
    // Each row gets an empty holder now, which fixes the page count and the indexes; fillPage puts
    // the content in when the page or a neighbour becomes current.
    for (size_t i = 0; i < _list.size(); ++i) {
        auto page = platform::ui::Layout::create();
        page->setContentSize(platform::Size(kPageWidth, kPageHeight));
        _pageView->addPage(page);
        _pages.push_back(Page{page, nullptr, {}, {}, false});
    }
    if (auto holder = part("pagePanel"))
        holder->addChild(_pageView);
    else if (root())
        root()->addChild(_pageView);
    _pageView->addEventListener(whileAlive([this](platform::ui::PageView* view, platform::ui::PageView::EventType) {
        const int page = view->getCurrentPageIndex() + 1;
        // turnTo sets _current before it moves the PageView, so a turn begun in the strip stops
        // here. A swipe arrives with a different page and goes on to fill it and move the strip.
        if (page == _current) return;
        _current = page;
        fillAround(page, false);
        if (auto* s = strip()) {
            if (g_audioManager) g_audioManager->dispatchClickSoundEvent(this);
            // Raised so that the strip's delegate does not answer this selection with a second
            // sound and another turnTo.
            _quietStrip = true;
            s->setIndexSelected(page);
            _quietStrip = false;
        }
    }));
    // Content is filled before the view is moved to the page. The row check is needed because an
    // empty list still has _current at 1.
    fillAround(_current, opening);
    if (!_list.empty()) _pageView->setCurrentPageIndex(_current - 1);
}

void RobHolyView::turnTo(int page) {
    if (page < 1 || page > static_cast<int>(_pages.size())) return;
    _current = page;
    fillAround(page, false);
    // Skipped when the PageView already stands there. For page 3 the index to compare and to set
    // is 2.
    if (_pageView && _pageView->getCurrentPageIndex() != page - 1) _pageView->setCurrentPageIndex(page - 1);
}

// The neighbours are filled ahead so that a swipe does not uncover an empty page: at page 1 this
// fills 1 and 2, and page 0 is ignored. Only the chosen page may play the opening flight.
void RobHolyView::fillAround(int page, bool opening) {
    for (int p = page - 1; p <= page + 1; ++p) fillPage(p, opening && p == page);
}

void RobHolyView::fillPage(int page, bool opening) {
    const Json* row = rowAt(page);
    if (!row) return;
    Page& slot = _pages[static_cast<size_t>(page - 1)];
    // A page is filled once in its life. A second pass would add a second set of nodes to the
    // holder and push duplicates into fragments and badges; later changes go through writeCounts
    // or a full buildPages.
    if (slot.filled) return;
    slot.filled = true;
    auto& holder = slot.holder;
    const Vec2 centre(kPageWidth / 2, kRelicY);
    const int64_t id = JsonField::wholeOr(*row, "ID", 0);
    // A row without a quality is shown as quality 6.
    const UIHelper::Quality quality = row->contains("quality") ? UIHelper::Quality::fromJson((*row)["quality"])
                                                               : UIHelper::Quality(6);

    if (auto behind = getAnim("scene", kBehindEffect)) {
        behind->setPosition(centre);
        holder->addChild(behind, 0);
    }
    const bool composable = g_holyManager && g_holyManager->isHolyComposable(*row);
    if (composable)
        if (auto glow = getAnim("scene", kComposeEffect, "guangxiao2")) {
            glow->setName("glow");
            glow->setPosition(centre);
            holder->addChild(glow, 1);
        }

    auto art = UIHelper::getIconResByCode(JsonField::textOr(*row, "code", ""), 2).value_or("");
    slot.relic = platform::ui::Button::create(art);
    slot.relic->setName("relic");
    slot.relic->setZoomScale(1.1f);
    slot.relic->setPosition(centre);
    // The handler captures only the id, not the screen or the row, so it does not depend on _list
    // staying as it is.
    slot.relic->addClickEventListener([id](platform::ui::Widget*) {
        if (g_tipManager && g_clientDB)
            if (auto record = g_clientDB->getDataByID(id)) g_tipManager->showIconClick(record);
    });
    holder->addChild(slot.relic, 2);

    auto plate = platform::Sprite::create(kNamePlate);
    plate->setName("namePlate");
    plate->setPosition(centre.x, centre.y - 92);
    holder->addChild(plate, 2);
    const platform::Size plateSize = plate->getContentSize();
    std::string name = JsonField::textOr(*row, "name", "");
    auto label = platform::Label::createWithSystemFont(name, "Arial", 22);
    label->setName("relicName");
    label->setColor(UIHelper::getLabelColorByQuality(quality));
    label->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
    // The name sits 14 right of the middle to leave room for the type badge. The badge is placed
    // from the name's width: on a plate 200 wide with a name 80 wide, the name is centred at 114
    // and starts at 74, and the badge is centred at 100 - 40 - 10 = 50.
    label->setPosition(plateSize.width / 2 + 14, plateSize.height / 2);
    plate->addChild(label);
    if (g_uiHelper)
        if (auto badge = g_uiHelper->getHolyTypeIcon(id))
            if (auto sprite = platform::Sprite::create(*badge)) {
                sprite->setScale(0.5f);
                sprite->setPosition(plateSize.width / 2 - label->getContentSize().width / 2 - 10, plateSize.height / 2);
                plate->addChild(sprite);
            }

    const std::vector<int64_t> ids = fragmentsOf(*row);
    const std::vector<Vec2> places = ringPlaces(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        const int64_t fragmentID = ids[i];
        auto node = c_Base::create("c_Icon");
        // A plain node stands in when no icon can be made, so that fragments and badges still get
        // one entry for each id and their indexes stay matched.
        if (!node) node = platform::Node::create();
        node->setName("fragment" + std::to_string(i + 1));
        auto* icon = c_Base::viewOf<c_Icon>(node.get());
        if (icon) {
            icon->setItemId(fragmentID, c_Icon::ShowNoName);
            icon->showFragment(false);
        }
        const int64_t count = fragmentCount(fragmentID);
        if (icon) {
            // A fragment the player does not hold is greyed and its tap leads to
            // onFragmentClicked; a held one keeps the icon's own click.
            if (count <= 0) {
                icon->gray();
                icon->enableIconClick(whileAlive([this, fragmentID](const std::shared_ptr<BaseData>&) {
                    onFragmentClicked(fragmentID);
                }));
            } else {
                icon->enableIconClick();
            }
        }
        auto badge = platform::Sprite::create(kCountBadge);
        badge->setName("countBadge");
        badge->setPosition(34, -38);
        auto number = platform::Label::createWithSystemFont(std::to_string(count), "Arial", 18);
        number->setName("count");
        number->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
        const platform::Size badgeSize = badge->getContentSize();
        number->setPosition(badgeSize.width / 2, badgeSize.height / 2);
        badge->addChild(number);
        node->addChild(badge, 10);
        const Vec2 place = centre + places[i];
        // On opening, the icons start on the relic and fly out. With two fragments the first goes
        // from (320, 250) to (150, 250) in kFlySeconds; otherwise it is put there directly.
        if (opening) {
            node->setPosition(centre);
            node->runAction(platform::MoveTo::create(kFlySeconds, place));
        } else {
            node->setPosition(place);
        }
        holder->addChild(node, 3);
        slot.fragments.push_back(node);
        // The number label is kept, not the badge sprite around it, because writeCounts casts this
        // entry back to a Label to change its text.
        slot.badges.push_back(number);
    }
}

std::vector<std::shared_ptr<platform::Node>> RobHolyView::fragmentIcons(int page) const {
    if (page < 1 || page > static_cast<int>(_pages.size())) return {};
    return _pages[static_cast<size_t>(page - 1)].fragments;
}

void RobHolyView::writeCounts(int page) {
    const Json* row = rowAt(page);
    if (!row) return;
    Page& slot = _pages[static_cast<size_t>(page - 1)];
    const std::vector<int64_t> ids = fragmentsOf(*row);
    // A page not yet filled has no fragments, so the loop does nothing there; fillPage will read
    // the counts of that moment. badges needs no bound of its own, since fillPage pushes to both
    // vectors together.
    for (size_t i = 0; i < ids.size() && i < slot.fragments.size(); ++i) {
        const int64_t count = fragmentCount(ids[i]);
        if (auto label = std::dynamic_pointer_cast<platform::Label>(slot.badges[i])) label->setString(std::to_string(count));
        if (count > 0)
            if (auto* icon = c_Base::viewOf<c_Icon>(slot.fragments[i].get())) icon->ungray();
    }
}

void RobHolyView::registerGuides() {
    if (!g_guideManager) return;
    // Called again after each build, because the fragment and PageView nodes are new ones then.
    // The fragment is the first one of the first page, and it is registered only if that page has
    // been filled, that is when the current page has been 1 or 2 since the pages were made.
    g_guideManager->register_(kGuideScreen, shared_from_this());
    if (!_pages.empty() && !_pages.front().fragments.empty())
        g_guideManager->register_(kGuideFragment, _pages.front().fragments.front());
    if (auto compose = part("btnCompose")) g_guideManager->register_(kGuideCompose, compose);
    if (_pageView) g_guideManager->register_(kGuidePageView, _pageView);
}

// ---- what the player does ---------------------------------------------------------

void RobHolyView::onFragmentClicked(int64_t fragmentID) {
    if (!guardTap()) return;
    nextGuideStep();
    const Json* row = rowAt(_current);
    // guardTap also lets a tap through when there is no scene manager, so it is checked again
    // before use.
    if (!row || !g_sceneManager) return;
    g_sceneManager->NewChangeView(Json{{"folder", FOLDER}, {"view", "RobHolyListView"}},
                                  Json{{"protoID", JsonField::wholeOr(*row, "ID", 0)}, {"fragmentID", fragmentID}});
}

void RobHolyView::onComposeClicked() {
    if (!guardTap()) return;
    const Json* row = rowAt(_current);
    // The refusals come before _composing is raised, so an early return leaves no flag behind.
    if (!row || !isComposeAvaliable(_current)) {
        flyMsg(kTextIncomplete);
        return;
    }
    if (g_holyManager && g_holyManager->isHolyBagFull()) return;
    if (!g_svrManager) return;
    // From here oneKeyUpgrade refuses to start. The flag falls in onFailure or at the end of
    // finishCompose, so a new way out of the compose must also clear it.
    _composing = true;
    SvrManager::SendOptions options;
    // A refused compose ends here: the flag goes with it, so one-key robbing is not
    // refused until the screen is opened again.
    options.onFailure = whileAlive([this] { _composing = false; });
    g_svrManager->s_httpRequest("HolySummon",
                                whileAlive([this](const Json& reply, const std::string&) { onComposed(reply); }),
                                Json{{"protoID", JsonField::wholeOr(*row, "ID", 0)}}, options);
}

void RobHolyView::onComposed(const Json& reply) {
    const std::optional<int64_t> newRelic = JsonField::wholeAt(JsonField::find(reply, "holyData"), "id");
    // Without a page to animate, the compose is finished at once, so the lists are still renewed
    // and the flag is cleared.
    if (_current < 1 || _current > static_cast<int>(_pages.size())) {
        finishCompose(newRelic);
        return;
    }
    Page& slot = _pages[static_cast<size_t>(_current - 1)];
    const Vec2 centre(kPageWidth / 2, kRelicY);
    // A bolt from the relic towards each fragment.
    for (const auto& fragment : slot.fragments) {
        if (auto bolt = getAnim("scene", kComposeEffect, "shandian", true)) {
            const Vec2 to = fragment->getPosition() - centre;
            bolt->setPosition(centre);
            // atan2 gives radians that grow counter-clockwise, so the value is turned into degrees
            // and negated for the node's rotation. A fragment straight above the relic, at (0,
            // 170) from it, gives pi/2 and so -90.
            bolt->setRotation(-std::atan2(to.y, to.x) * 180.0f / 3.14159265f);
            slot.holder->addChild(bolt, 4);
        }
        fragment->runAction(platform::Sequence::create(
            {platform::DelayTime::create(kLightningSeconds), platform::MoveTo::create(kFlySeconds, centre),
             platform::Hide::create()}));
    }
    // Each fragment waits 0.5 s and flies for 0.25 s, so it reaches the relic and hides at 0.75 s.
    // This wait is 0.5 + 2 * 0.25 = 1 s, so the burst starts a quarter of a second after that.
    runAction(platform::Sequence::create(
        {platform::DelayTime::create(kLightningSeconds + 2 * kFlySeconds),
         platform::CallFunc::create(whileAlive([this, newRelic] {
             auto done = whileAlive([this, newRelic] { finishCompose(newRelic); });
             auto scene = platform::Director::getInstance().getRunningScene();
             auto burst = scene ? getAnim("scene", kComposeEffect, "guangxiao1", true, done) : nullptr;
             // With no running scene or no effect there is no animation to report its end, so done
             // is called directly; otherwise the screen would stay in the composing state with its
             // fragments hidden.
             if (!burst) {
                 done();
                 return;
             }
             const platform::Size screen = platform::Director::getInstance().getVisibleSize();
             burst->setPosition(screen.width / 2, screen.height / 2);
             addChild(burst, 100);
         }))}));
}

// The player stays at the same position instead of having a page picked anew, and the clamp covers
// a list that became shorter: page 5 of a list that now has 4 rows becomes 4. The rebuild also
// replaces the fragments that the animation hid. The new relic's information is shown only if the
// reply carried an id that the client data knows.
void RobHolyView::finishCompose(std::optional<int64_t> newRelic) {
    if (g_holyManager) {
        _list = g_holyManager->getRobHolyList();
        if (inComposeLesson()) HolyManager::sortForComposeLesson(_list);
    }
    _current = std::clamp(_current, 1, std::max<int>(1, static_cast<int>(_list.size())));
    buildStrip();
    buildPages(false);
    if (isRunning()) registerGuides();
    if (newRelic && g_tipManager && g_clientDB)
        if (auto record = g_clientDB->getDataByID(*newRelic)) g_tipManager->showIconClick(record);
    _composing = false;
}

// The checks run from the cheapest refusal to the real action: a compose under way, no row,
// nothing missing, too few points, and only then the confirmation. Nothing is sent to the server
// from the confirming branch here.
void RobHolyView::oneKeyUpgrade() {
    if (_composing) {
        flyMsg(kTextComposing);
        return;
    }
    const Json* row = rowAt(_current);
    if (!row) return;
    if (isComposeAvaliable(_current)) {
        flyMsg(kTextComplete);
        return;
    }
    if (!g_tipManager) return;
    const int64_t mp = g_selfModel ? g_selfModel->getMp() : 0;
    // Short of points, the player is offered the item if he holds some, or its purchase if not.
    // Both end the call, so one-key robbing needs another tap afterwards. Without a self model the
    // points count as 0.
    if (mp < HolyManager::getRobMpCost()) {
        auto item = g_itemManager ? g_itemManager->getMyItemByTypeID(kMpItem) : nullptr;
        if (item && item->getCount() > 0) {
            g_tipManager->showOneKeyTip(
                2, item,
                [](const Json& chosen) {
                    // A choice that is not a whole number reads as 0, and then no request is sent.
                    const int64_t count = JsonField::whole(chosen).value_or(0);
                    if (count > 0 && g_svrManager)
                        g_svrManager->s_httpRequest("UseMP", {}, Json{{"itemID", kMpItem}, {"itemCount", count}});
                },
                item->getCount());
        } else {
            g_tipManager->showEasyBuyTip(kMpItem);
        }
        return;
    }
    auto tip = g_tipManager->showOneKeySysTip(Json::object(), 1);
    if (!tip) return;
    // The current row is handed to the dialog only if the tip really is a OneKeySysTip; another
    // kind is left as it was created.
    if (auto* confirm = dynamic_cast<OneKeySysTip*>(tip.get())) {
        confirm->setInfo(*row);
        confirm->setTip(texts::get(kTextOneKeyTip));
    }
}

// Writes new counts into the existing icons and remakes the strip from the same _list. The pages
// are not rebuilt, so the player's place and the PageView stay as they are.
void RobHolyView::updatePage() {
    writeCounts(_current);
    buildStrip();
}

void RobHolyView::onBackClicked() {
    // Comes before the view change, so that the return is already marked when this screen is left.
    leaveByReturn();
    if (g_sceneManager) g_sceneManager->returnToView(Json{{"folder", "risk"}, {"view", "RiskView"}});
}

}  // namespace holy
