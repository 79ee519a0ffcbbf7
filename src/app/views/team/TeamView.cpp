// The team screen's frame: the page view, the strip of cards, the current position, team
// changes through the pet picker and the formation dialog, fates and the voice.
#include "app/views/team/TeamView.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/common/PetCard.h"
#include "app/common/c_Base.h"
#include "app/views/team/BattlePetDeployPage.h"
#include "app/views/team/MascotIcon.h"
#include "app/common/c_PetCard.h"
#include "app/components/RichLabel.h"
#include "app/components/TeamPageView.h"
#include "app/views/CityViewClass.h"
#include "app/views/team/ArrangeTeam.h"
#include "app/views/team/SelectPetView.h"
#include "config/Captions.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/BattlePet.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/BattlePetManager.h"
#include "managers/GuideManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TeamChangeResult.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionEase.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = CityViewClass::addReceiving<TeamView>();

constexpr const char* kGuideScreen = "views.team.TeamView";
constexpr const char* kGuideList = "views.team.TeamView.listView";
constexpr const char* kGuideEquip1 = "views.team.TeamView.equip1";
constexpr const char* kGuideHoly1 = "views.team.TeamView.holy1";
constexpr const char* kGuideChangeTeam = "views.team.TeamView.btnChangeTeam";


void flyMsg(const std::string& message, std::optional<platform::Size> box = std::nullopt) {
    if (g_tipManager) g_tipManager->flyMsg(message, false, box);
}

float subHeight() { return static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT); }

// Decides whether the strip gets a battle pet card; a missing database or value counts as switched
// off.
bool battlePetsShown() {
    const bool switchedOn = g_clientDB && g_clientDB->getCtrlWhole("is_open_animal_system").value_or(0) > 0;
    return switchedOn;
}

// Stricter than battlePetsShown: the system must also be open, and an unknown answer counts as
// closed. The strip can therefore hold the battle pet's card while the page view has no page for
// it.
bool battlePetSystemOpen() {
    return battlePetsShown() && g_systemModelManager &&
           g_systemModelManager->isSystemOpen(TeamView::kBattlePetSystem).value_or(false);
}

void nextGuideStep() {
    if (g_guideManager) g_guideManager->nextStep();
}

}  // namespace

TeamView::TeamView() { setName(VIEW); }

TeamView::~TeamView() = default;

// The screen's own listener of the pet picker's choice; dropping the handle removes it
// and nothing else.
void TeamView::listenForPicks() {
    if (!g_gameContext) return;
    // Assigning the new handle drops the old one, so calling this twice still leaves a single
    // listener.
    _petAddHandler =
        g_gameContext->addEvt(TEAM_MSG::PETADDTOTEAM, whileAlive([this](Json& event) { sendTeamPetAddMsg(event); }));
}

// Builds the screen in an order that matters: the strip of cards and the ally icon come before
// setCurrentIndex, which scrolls the one and fills the other, and the team list comes before the
// pages made from it. Without a layout it stops after fetching the team.
void TeamView::init() {
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    setContentSize(screen);
    auto background = platform::Sprite::create("bg/public_125.png");
    background->setPosition(screen.width / 2, screen.height / 2);
    addChild(background, -2);

    _teamPetList = g_petManager ? g_petManager->getTeamPetList() : std::vector<std::shared_ptr<Pet>>{};
    if (!hasLayout()) return;
    lbl = g_petManager ? g_petManager->getTeamFightPoint(true) : 0;
    zhanliUpdate = lbl;
    if (auto fight = part<platform::ui::Text>("zhanlilbl")) fight->setString(std::to_string(lbl));
    _builtRoleLevel = g_selfModel ? g_selfModel->getLevel() : 0;
    _holyRobLevel = g_clientDB ? g_clientDB->getCtrlWhole("holy_rob_level").value_or(0) : 0;

    // Taller screens spread the layout by fixed shares of the extra height.
    const float sub = subHeight();
    // With 80 of extra height, frame_1 and Panel_bottom go down by 80 and the middle group by 40,
    // while btn_changeTeam goes up by 40 and the attribute, name and awake panels by 20. A part
    // the layout lacks is skipped.
    auto shift = [this](const char* name, float dy) {
        if (auto node = part(name)) node->setPositionY(node->getPositionY() + dy);
    };
    for (const char* name : {"frame_1", "Panel_bottom"}) shift(name, -sub);
    for (const char* name : {"Panel_middle", "Button_friend", "panelEquip_5", "panelEquip_6", "ProjectNode_1"})
        shift(name, -sub / 2);
    shift("btn_changeTeam", sub / 2);
    for (const char* name : {"Panel_Attribute", "Panel_name", "Panel_awake"}) shift(name, sub / 4);

    buildIconRow();

    if (auto button = part<platform::ui::Button>("btn_changeTeam"))
        button->addClickEventListener([this](platform::ui::Widget*) { onBtnChangeTeamClick(); });
    if (auto button = part<platform::ui::Button>("Button_friend")) {
        button->addClickEventListener([this](platform::ui::Widget*) { onBtnFriendClick(); });
        if (auto caption = platform::ui::findPart<platform::ui::Text>(button, "Text_5", kind()))
            caption->setString(texts::get(kTextFriend));
    }
    if (auto button = part<platform::ui::Button>("awake_btn"))
        button->addClickEventListener([this](platform::ui::Widget*) { onAwakeBtnClick(); });
    if (auto node = part("button_replace")) node->setVisible(false);
    if (auto button = part<platform::ui::Button>("btL"))
        button->addClickEventListener([this](platform::ui::Widget*) { onBtnLClick(); });
    if (auto button = part<platform::ui::Button>("btR"))
        button->addClickEventListener([this](platform::ui::Widget*) { onBtnRClick(); });
    if (auto button = part<platform::ui::Button>("button_strengthen"))
        button->addClickEventListener([this](platform::ui::Widget*) { onBtnStrengthClick(); });
    if (auto button = part<platform::ui::Button>("buttom_onekey"))
        button->addClickEventListener([this](platform::ui::Widget*) { onBtnOneKeyStrengthen(); });
    // The ally slot of the current page's pet.
    if (auto mascot = part("ProjectNode_1")) {
        mascot->setVisible(battlePetSystemOpen());
        auto icon = MascotIcon::create(mascot);
        // weak_from_this yields a usable pointer once a shared_ptr owns the screen, which is one
        // reason this work is done in init and cannot move to the constructor.
        icon->setTeamView(weak_from_this());
        _mascot = icon;
    }
    for (size_t i = 0; i < kCaptionNames.size(); ++i)
        if (auto caption = part<platform::ui::Text>(kCaptionNames[i])) caption->setString(texts::caption(kTextAttrCaptions[i]));
    if (auto caption = part<platform::ui::Text>("lvLabel")) caption->setString(texts::caption(kTextLevel));
    wireSlots();

    createPetPageView();
    setCurrentIndex(1);
    startHintLine();
}

// Positions count through the list from 1 and are not the pets' own team slots: if the list holds
// the pets of slots 1 and 3 in that order, position 2 gives the pet of slot 3. Outside the list
// the result is null.
std::shared_ptr<Pet> TeamView::teamPetAtPos(int position) const {
    if (position < 1 || position > static_cast<int>(_teamPetList.size())) return nullptr;
    return _teamPetList[static_cast<size_t>(position - 1)];
}

void TeamView::buildIconRow() {
    _iconRow = part<platform::ui::ListView>("lSprites");
    if (!_iconRow) return;
    _iconRow->setDirection(platform::ui::ScrollView::Direction::HORIZONTAL);
    // Positions up to G_BATTLE_PET_MAX_COUNT stand for formation slots, looked up by slot rather
    // than by place in the list, so an empty slot hands its card a null pet. Positions above that
    // show the battle pet.
    const int count = battlePetsShown() ? kBattlePetIndex : G_BATTLE_PET_MAX_COUNT;
    for (int i = 1; i <= count; ++i) {
        auto item = platform::ui::Layout::create();
        item->setContentSize(platform::Size(kCardWidth, kCardHeight));
        auto card = c_Base::createNode_ccs("c_PetCard");
        if (card) {
            if (auto* view = c_Base::viewOf<c_PetCard>(card.get())) {
                if (i <= G_BATTLE_PET_MAX_COUNT) {
                    std::shared_ptr<Pet> pet = g_petManager ? g_petManager->getTeamPetByPos(i) : nullptr;
                    view->setData(pet, i, Arrange_PetToType::Formation);
                } else {
                    std::shared_ptr<BattlePet> battlePet =
                        g_battlePetManager ? g_battlePetManager->getPetByTeamPos(BattlePetManager::kFightingFormation)
                                           : nullptr;
                    view->setData(battlePet, i, Arrange_PetToType::BattlePet);
                }
                view->hideUpdateTip();
                // The position is captured by value, so a card reports its own place however far
                // the loop has run.
                view->setTouchListener([this, i](c_PetCard&) {
                    nextGuideStep();
                    onBtnIconClick(i);
                });
            }
            // The card is drawn larger than its place in the strip: it is scaled to fit.
            const platform::Size size = card->getContentSize();
            // The smaller ratio keeps the proportions: a card twice as wide as its place and
            // exactly as high is drawn at 0.5. The check prevents a division by zero for a card
            // without a size.
            if (size.width > 0 && size.height > 0)
                card->setScale(std::min(kCardWidth / size.width, kCardHeight / size.height));
            card->setPosition(kCardWidth / 2, kCardHeight / 2);
            item->addChild(card);
        }
        // The place is added even when its card could not be made, so position i remains the i-th
        // place. updateTopView relies on this when it computes offsets from positions, and on the
        // size of _nodeList for the strip's length.
        _iconRow->pushBackCustomItem(item);
        _nodeList.push_back(item);
    }
    // The layout's x is read before the strip is moved out to 640, because it is the target of the
    // slide: after a wait of 0.3 s the strip travels back to it in 0.5 s.
    const float x = _iconRow->getPositionX();
    _iconRow->setPositionX(640);
    _iconRow->runAction(platform::Sequence::create(
        {platform::DelayTime::create(0.3f),
         platform::EaseBackOut::create(platform::MoveTo::create(0.5f, platform::Vec2(x, _iconRow->getPositionY())))}));
}

void TeamView::startHintLine() {
    // Sends a line of text across the panel at once and then at intervals of 12 s. A crossing
    // takes 16 s, so the next line sets out while the one before still has 4 s to go, and two can
    // be under way together.
    auto panel = part("Panel_Tip");
    if (!panel) return;
    // The repeating callback holds the panel weakly, so it does not keep it alive; once the panel
    // is gone the call does nothing.
    auto start = [weak = std::weak_ptr<platform::Node>(panel)] {
        auto holder = weak.lock();
        if (!holder) return;
        auto line = platform::Label::createWithSystemFont(texts::get(kTextHint), "Arial", 19);
        line->setName("hintLine");
        line->setAnchorPoint(platform::Vec2(0, 0.5f));
        // The line enters at the strip's right edge, inside the screen, and the strip
        // clips it on both sides.
        line->setPosition(holder->getContentSize().width, holder->getContentSize().height / 2);
        holder->addChild(line);
        const float width = line->getContentSize().width;
        line->runAction(platform::Sequence::create(
            {platform::MoveTo::create(16, platform::Vec2(-(width + 100), line->getPositionY())),
             platform::RemoveSelf::create()}));
    };
    start();
    // Set up with the screen, before it enters: a line runs only while it stands on the stage.
    keep(platform::Director::getInstance().getScheduler().schedule(whileAlive([this, start](float) {
                                                                       if (isRunning()) start();
                                                                   }),
                                                                   12, platform::Scheduler::REPEAT_FOREVER, 12));
}

// ---- the page view ------------------------------------------------------------------

void TeamView::createPetPageView() {
    // Rebuilds the pages from _teamPetList, so callers refresh that list first. Pages and
    // _pageSlots grow together: if the first page belongs to the pet in slot 3, _pageSlots[0] is
    // 3. The battle pet's page is added last, which makes its index equal to the number of pets;
    // touchListener and onBtnIconClick depend on that.
    if (_pageView) _pageView->removeFromParent();
    _pageView = TeamPageView::create();
    _pageSlots.clear();
    auto middle = part("Panel_middle");
    const platform::Size middleSize = middle ? middle->getContentSize() : platform::Size(640, 300);
    // A middle panel 300 high and 80 of extra screen height give pages of 300 + 290 + 40 = 630.
    _pageView->setContentSize(platform::Size(middleSize.width, middleSize.height + 290 + subHeight() / 2));
    if (middle) _pageView->setPosition(middle->getPosition());
    for (const auto& pet : _teamPetList) {
        auto page = platform::ui::Layout::create();
        page->setContentSize(_pageView->getContentSize());
        const platform::Size size = page->getContentSize();
        auto stand = platform::Sprite::create("ui/public/public_126.png");
        stand->setPosition(size.width / 2, 60);
        page->addChild(stand);
        // A pet whose figure cannot be made still gets its page, so the page indexes stay in step
        // with the team list.
        if (auto figure = PetCard::createActorCard(pet)) {
            figure->hideAllInfo();
            // The name stands in the name panel above: its plate would lie across the figure.
            if (auto plate = figure->part("imgBottomBox")) plate->setVisible(false);
            figure->setScale(3);
            figure->setPosition(size.width / 2, 20);
            page->addChild(figure, 1);
        }
        const char* marker = nullptr;
        // The grade is asked about first, so a pet that qualifies for both shows img_tip.png.
        if (g_petManager && g_petManager->isPetCanGradeByPetData(*pet))
            marker = "ui/team/img_tip.png";
        else if (g_petManager && g_petManager->isPetCanAdvancedByPetData(*pet))
            marker = "ui/team/img_tip01.png";
        if (marker) {
            auto tip = platform::Sprite::create(marker);
            tip->setName("upTip");
            tip->setScale(0.4f);
            tip->setPosition(size.width / 2 + 80, size.height - 60);
            // The two moves of 4 and -4 cancel out, so the endless repetition does not let the
            // marker drift.
            tip->runAction(platform::RepeatForever::create(platform::Sequence::create(
                {platform::MoveBy::create(0.4f, platform::Vec2(0, 4)), platform::MoveBy::create(0.4f, platform::Vec2(0, -4))})));
            page->addChild(tip, 2);
        }
        _pageView->addPage(page);
        _pageSlots.push_back(static_cast<int>(pet->getTeamPos()));
    }
    if (battlePetSystemOpen()) {
        // The battle pet that fights in the formation, and the choice of another.
        auto page = platform::ui::Layout::create();
        page->setContentSize(_pageView->getContentSize());
        page->setName("battlePetPage");
        if (auto deploy = c_Base::createNode_ccs(BattlePetDeployPage::CLASS)) {
            deploy->setName("btpetdep");
            deploy->setAnchorPoint(platform::Vec2(0, 0));
            deploy->setPosition(0, 0);
            page->addChild(deploy);
            if (auto* view = c_Base::viewOf<BattlePetDeployPage>(deploy.get()))
                view->setTeamView(weak_from_this());
        }
        _pageView->addPage(page);
        _pageSlots.push_back(kBattlePetIndex);
    }
    // Touch start, click and page change all end in touchListener, which receives the page index
    // of that moment.
    _pageView->addTouchEventListener([this](platform::ui::Widget*, platform::ui::Widget::TouchEventType type) {
        if (type == platform::ui::Widget::TouchEventType::BEGAN) touchListener("began", _pageView->getCurrentPageIndex());
    });
    _pageView->addClickEventListener(
        [this](platform::ui::Widget*) { touchListener("clicked", _pageView->getCurrentPageIndex()); });
    _pageView->addEventListener([this](platform::ui::PageView*, platform::ui::PageView::EventType) {
        touchListener("pageChange", _pageView->getCurrentPageIndex());
    });
    // Order -1 puts the pages behind the layout's children of order 0 and above, so the panels are
    // drawn over the figures.
    if (hasLayout()) root()->addChild(_pageView, -1);
    updateRedPoint();
}

// Hides the middle and bottom panels when a touch begins and shows them again on the events that
// follow, unless the page then shown is the battle pet's. A page change also carries the new
// page's slot over to the current position.
void TeamView::touchListener(const std::string& event, int pageIndex) {
    auto middle = part("Panel_middle");
    auto bottom = part("Panel_bottom");
    const int petPages = static_cast<int>(_teamPetList.size());
    if (event == "began") {
        if (middle) middle->setVisible(false);
        if (bottom) bottom->setVisible(false);
        return;
    }
    // Page indexes start at 0: with four pets, 0 to 3 are pet pages and 4 is the battle pet's.
    const bool onBattlePetPage = pageIndex >= petPages;
    if (middle) middle->setVisible(!onBattlePetPage);
    if (bottom) bottom->setVisible(!onBattlePetPage);
    // A click on a pet's page opens the pet's information and leaves the position alone. On the
    // battle pet's page a click falls through to the handling of a page change.
    if (event == "clicked" && !onBattlePetPage) {
        if (g_audioManager) g_audioManager->dispatchClickSoundEvent(_pageView.get());
        onBtnFriendClick();
        return;
    }
    // The page view has reported its page, so the scroll begun by a tap on a card no longer holds
    // back further taps.
    _isPageAction = false;
    // An index past the pages leads back to the last one; with no pages there is nothing to show.
    if (pageIndex < 0 || pageIndex >= static_cast<int>(_pageSlots.size())) {
        if (!_pageSlots.empty()) _pageView->setCurrentPageIndex(static_cast<int>(_pageSlots.size()) - 1);
        return;
    }
    const int slot = _pageSlots[static_cast<size_t>(pageIndex)];
    // After a tap on a card the position is already set when the page arrives. Returning here
    // avoids a second refresh, which would also restart the pet's voice.
    if (slot == _currentIndex) return;
    setCurrentIndex(slot);
}

void TeamView::jumpToSlotPage(int slot) {
    // Changes the page without the scroll that a tap on a card uses. A slot that has no page
    // leaves the present page standing.
    if (!_pageView) return;
    for (size_t k = 0; k < _pageSlots.size(); ++k)
        if (_pageSlots[k] == slot) _pageView->setCurrentPageIndex(static_cast<int>(k));
}

// ---- the strip of cards -------------------------------------------------------------

void TeamView::onBtnIconClick(int position) {
    // A card's position is a formation slot. For a filled slot it is turned into the pet's place
    // in _teamPetList, counted from 1: the pet of slot 3 standing second gives 2. An empty slot
    // keeps its number, which the picker needs. The checks below then run in order: a scroll under
    // way, a locked slot, an empty slot, the position already shown, the battle pet's level.
    const int teamCount = static_cast<int>(_teamPetList.size());
    bool empty = false;
    if (position <= G_BATTLE_PET_MAX_COUNT) {
        auto pet = g_petManager ? g_petManager->getTeamPetByPos(position) : nullptr;
        if (pet) {
            for (int k = 0; k < teamCount; ++k)
                if (_teamPetList[static_cast<size_t>(k)] == pet) position = k + 1;
        } else {
            empty = true;
        }
    }
    // While a scroll from an earlier tap is under way, further taps are ignored. If the visible
    // page already belongs to the current position, the flag is cleared here instead, so the strip
    // does not stay blocked when no page change event came.
    if (_isPageAction) {
        if (_pageView && _pageView->getCurrentPageIndex() < static_cast<int>(_pageSlots.size()) &&
            _pageSlots[static_cast<size_t>(_pageView->getCurrentPageIndex())] == _currentIndex)
            _isPageAction = false;
        else
            return;
    }
    const int open = g_uiHelper ? g_uiHelper->getMaxTeamPosCount() : 0;
    // Locked means beyond both the pets present and the open slots. With two pets and three open
    // slots, position 4 gets the message, while position 3 passes and opens the picker.
    if (position <= G_BATTLE_PET_MAX_COUNT && position > teamCount && position > open && teamCount <= open) {
        std::string level;
        // The list of opening levels starts at 0, so position 4 reads entry 3; for a position past
        // its end the message goes out with an empty level.
        if (g_uiHelper && position <= static_cast<int>(g_uiHelper->getTeamPosOpenList().size()))
            level = g_uiHelper->getTeamPosOpenList()[static_cast<size_t>(position - 1)];
        flyMsg(texts::get(kTextLocked, level));
        return;
    }
    if (empty) {
        onBtnReplaceClick(position);
        return;
    }
    if (position == _currentIndex) return;
    if (position == kBattlePetIndex) {
        const int64_t level = g_battlePetManager ? g_battlePetManager->animal_level : 0;
        // Without a battle pet manager the required level is 0, and the check lets the tap
        // through.
        if ((g_selfModel ? g_selfModel->getLevel() : 0) < level) {
            flyMsg(std::to_string(level) + texts::get(kTextBattlePetLevel));
            return;
        }
        // The battle pet's page follows the pet pages, so its index is the number of pets: five
        // pets give page 5.
        if (_pageView) _pageView->scrollToPage(teamCount);
    } else if (_pageView) {
        for (size_t k = 0; k < _pageSlots.size(); ++k)
            if (_pageSlots[k] == position) _pageView->scrollToPage(static_cast<int>(k));
    }
    // The position changes at once, before the scroll ends. The flag then holds back taps until
    // touchListener hears from the page view.
    setCurrentIndex(position);
    _isPageAction = true;
}

void TeamView::updateTopView(int position) {
    // The event is sent even without a strip. After it, the strip is scrolled just far enough to
    // bring the chosen card into view.
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", c_PetCard::kClickEvent}, {"id", position}});
    if (!_iconRow) return;
    const float w = kCardWidth;
    const float W = _iconRow->getContentSize().width;
    const float offset = _iconRow->getInnerContainer()->getPositionX();
    // The container's x becomes negative as the strip scrolls. With cards 100 wide, a strip 450
    // wide and x -200, first is 3 and visible is 4. Position 2 gives the target -100, its card at
    // the left edge; position 7 gives 450 - 700 = -250, its card ending at the right edge;
    // positions 4 to 6 return without a move.
    const int first = -static_cast<int>(std::lround(offset / w)) + 1;
    const int visible = static_cast<int>(std::floor(W / w));
    float target = offset;
    if (position <= first)
        target = -w * static_cast<float>(position - 1);
    else if (position >= first + visible)
        target = W - w * static_cast<float>(position);
    else
        return;
    // Eight cards of 100 in a strip of 450 limit the target to the range from -350 to 0. If the
    // cards are narrower than the strip, min makes the lower bound 0, which also keeps it from
    // exceeding the upper bound, as clamp requires.
    const float lowest = std::min(0.0f, W - w * static_cast<float>(_nodeList.size()));
    target = std::clamp(target, lowest, 0.0f);
    _iconRow->getInnerContainer()->runAction(
        platform::MoveTo::create(0.1f, platform::Vec2(target, _iconRow->getInnerContainer()->getPositionY())));
}

void TeamView::onBtnLClick() {
    if (_iconRow) _iconRow->scrollToLeft(0.1f);
}

void TeamView::onBtnRClick() {
    // With four places or fewer the right button does nothing.
    if (_iconRow && _nodeList.size() > 4) _iconRow->scrollToRight(0.1f);
}

void TeamView::updateTeamIcon() {
    // Sends an update event for each position up to the battle pet's. The key "pet" is left out
    // where teamPetAtPos finds nobody, so a receiver has to cope without it.
    if (!g_gameContext) return;
    for (int i = 1; i <= kBattlePetIndex; ++i) {
        Json event = {{"name", c_PetCard::kUpdateEvent},
                      {"index", i},
                      {"petType", i <= G_BATTLE_PET_MAX_COUNT ? Arrange_PetToType::Formation : Arrange_PetToType::BattlePet}};
        if (auto pet = teamPetAtPos(i)) event["pet"] = pet->getID();
        g_gameContext->dispatchEvt(event);
    }
}

// ---- the current position -----------------------------------------------------------

void TeamView::setCurrentPet(int index) {
    // The result is null on the battle pet's page and also for a position past the end of the team
    // list, so users of _currentPet have to test it.
    _currentPet = index <= G_BATTLE_PET_MAX_COUNT ? teamPetAtPos(index) : nullptr;
    _currentIndex = index;
}

void TeamView::setCurrentIndex(int index, bool withBase) {
    // Brings what depends on the position up to date. setCurrentPet has to run first, because the
    // steps below read _currentPet and _currentIndex. The voice comes last and starts over for the
    // new pet, even if the position is the same as before.
    setCurrentPet(index);
    if (auto mascot = _mascot.lock()) {
        const int64_t petID = _currentPet ? _currentPet->getID() : 0;
        // Without a pet the id is 0, the manager is not asked and the icon receives null.
        mascot->setData(g_battlePetManager && petID > 0 ? g_battlePetManager->getPetByPetID(petID) : nullptr, petID);
        // The battle pet page has no team pet, so no ally slot.
        mascot->setVisible(petID > 0);
    }
    if (auto node = part("frame_1")) node->setVisible(index <= G_BATTLE_PET_MAX_COUNT);
    // The battle pet page has no team pet: the last pet's name, attributes, slots and buttons
    // would stand over it and read as the battle pet's.
    const bool petPage = index <= G_BATTLE_PET_MAX_COUNT;
    for (const char* name : {"Panel_Attribute", "Panel_name", "Panel_awake", "Button_friend", "button_strengthen",
                             "buttom_onekey", "panelEquip_1", "panelEquip_2", "panelEquip_3", "panelEquip_4",
                             "panelEquip_5", "panelEquip_6"})
        if (auto node = part(name)) node->setVisible(petPage);
    // On a pet's page the fate markers are left alone here, since updateFriend decides them one by
    // one.
    if (!petPage)
        for (int k = 1; k <= 6; ++k)
            if (auto marker = part("friend_" + std::to_string(k))) marker->setVisible(false);
    // An empty place has no pet to read from, so updatePetInfo is skipped.
    if (_currentPet) updatePetInfo(index, withBase);
    updateTopView(index);
    updateRedPoint();
    spriteSound();
}

void TeamView::receive(const Json& data) {
    // Takes the position from selViewIndex, failing that from petIndex, failing that 1. For
    // callers other than "city" and "btm" it is shown directly. For those two a position within
    // the formation is a slot, which may be empty and is translated into a place in the team list.
    int position = 1;
    if (auto index = JsonField::whole(data.value("selViewIndex", Json())))
        position = static_cast<int>(*index);
    else if (auto pet = JsonField::whole(data.value("petIndex", Json())))
        position = static_cast<int>(*pet);
    const std::string from = JsonField::textOr(data, "from", "");
    if (from != "city" && from != "btm") {
        setCurrentIndex(position);
        jumpToSlotPage(position);
        if (_currentPet) showPropertyChangeAction(_currentPet);
        return;
    }
    if (position <= G_BATTLE_PET_MAX_COUNT) {
        auto pet = g_petManager ? g_petManager->getTeamPetByPos(position) : nullptr;
        if (!pet) {
            // An empty slot has no pet to show, so the first position is set and the picker is
            // opened for the slot. If there are no candidates, onBtnReplaceClick returns early and
            // the first position remains.
            setCurrentIndex(1);
            onBtnReplaceClick(position);
            if (from == "city" && g_audioManager) {
                // Setting the position may have started a voice before the picker stood; coming
                // from the city it is cut off here.
                g_audioManager->stopSound(ssw);
                ssw.reset();
            }
            return;
        }
        for (size_t k = 0; k < _teamPetList.size(); ++k)
            if (_teamPetList[k] == pet) position = static_cast<int>(k) + 1;
    }
    // A position past the team is handled like a tap on its card, which brings the level check and
    // the scroll to the battle pet's page. Position 1 is set first, so that a refused tap leaves a
    // pet on view.
    if (position > static_cast<int>(_teamPetList.size()) && from == "city") {
        setCurrentIndex(1);
        onBtnIconClick(position);
        return;
    }
    setCurrentIndex(position);
    jumpToSlotPage(position);
}

// ---- team changes -------------------------------------------------------------------

std::function<void(const Json&, const std::string&)> TeamView::changeReply() {
    // Shared by the requests to join the formation, join the allies and leave them. The callback
    // is bound to the screen's life, since a reply can arrive after the screen has gone.
    return whileAlive([this](const Json& result, const std::string&) {
        updateChangePet(TeamChangeResult::kind(result), TeamChangeResult::newPet(result),
                        TeamChangeResult::oldPet(result), TeamChangeResult::toEmptyPlace(result));
    });
}

void TeamView::putPicker(const std::shared_ptr<platform::Node>& picker) {
    // Removing whatever carries the tag first keeps it to one picker at a time. updateUI finds the
    // picker by the same tag, and spriteSoundWorker stays silent while a child with it exists.
    removeChildByTag(kPickerTag);
    picker->setTag(kPickerTag);
    addChild(picker, kPickerZ);
}

void TeamView::onBtnReplaceClick(std::optional<int> position) {
    // With a position it fills that empty slot and there is no old pet; without one it replaces
    // the current pet. The candidates are gathered before the position changes, so when there are
    // none the current position stays as it was.
    removeChildByTag(kPickerTag);
    if (!g_petManager) return;
    std::shared_ptr<Pet> oldPet;
    int slot = 0;
    std::vector<std::shared_ptr<Pet>> candidates;
    if (position) {
        candidates = g_petManager->getUnTeamPetList();
        slot = *position;
    } else {
        if (_currentIndex > G_BATTLE_PET_MAX_COUNT || !_currentPet) {
            flyMsg(texts::get(kTextNoCandidate));
            return;
        }
        oldPet = _currentPet;
        candidates = g_petManager->getUnTeamPetList(oldPet);
        slot = _currentIndex;
    }
    if (candidates.empty()) {
        flyMsg(texts::get(kTextNoCandidate));
        return;
    }
    // sendTeamPetAddMsg reads the current position when a pet is replaced, so it has to point at
    // the slot before a choice can be made.
    setCurrentIndex(slot);
    auto picker = std::make_shared<SelectPetView>();
    // The list already fetched is passed along, so the picker does not ask the manager again.
    picker->setData(oldPet, Arrange_PetToType::Formation, slot, candidates);
    picker->setOpener(std::dynamic_pointer_cast<PickerOpener>(shared_from_this()));
    putPicker(picker);
}

void TeamView::sendTeamPetAddMsg(const Json& event) {
    // Turns the picker's event into a server request. The event carries ids, so the chosen pet is
    // looked up here, and an id the manager cannot resolve ends the matter without a request.
    if (!g_petManager || !g_svrManager) return;
    const Json param = event.value("param", Json::object());
    auto chosen = g_petManager->getPetByID(param.value("data", Json()));
    if (!chosen) return;
    const int posType = static_cast<int>(JsonField::wholeOr(param, "posType", Arrange_PetToType::Formation));
    auto callback = changeReply();
    // Places outside the formation take the ally route, with the slot exactly as the event names
    // it and no battle cell.
    if (posType != Arrange_PetToType::Formation) {
        g_svrManager->s_httpRequest("JoinAlly", callback,
                                    Json{{"petID", chosen->getID()}, {"slot", param.value("posIndex", Json())}});
        return;
    }
    // A replacement reuses the team slot of the pet at the current position: if the pet standing
    // second in the list has slot 3, the request names 3. If no pet is found there, the position
    // itself serves as the slot.
    const bool replacing = !param.value("oldPet", Json()).is_null();
    int64_t slot = 1;
    if (replacing) {
        auto current = teamPetAtPos(_currentIndex);
        slot = current ? current->getTeamPos() : _currentIndex;
    } else {
        // A joining pet goes to the slot the manager reports as the first free one, not to the one
        // in the event: a tap on slot 4 can end in slot 3. _currentIndex follows, so that the
        // reply refreshes the screen for the slot really used.
        slot = g_petManager->getFirstFreeTeamPos(G_BATTLE_PET_MAX_COUNT);
        _currentIndex = static_cast<int>(slot);
        if (slot == 2 && g_tipManager) g_tipManager->showDeviationMsgTip();
    }
    // A place in the formation also needs a cell on the battlefield, sought with the default
    // positions as input. Without one a message is shown and no request goes out.
    const auto cell = g_petManager->getJoinBattleCell(
        slot, std::vector<int64_t>(G_DEFUALT_BATTLE_POS_TAB.begin(), G_DEFUALT_BATTLE_POS_TAB.end()));
    if (!cell) {
        flyMsg(texts::get(kTextNoCell), platform::Size(500, 30));
        return;
    }
    g_svrManager->s_httpRequest("JoinFormation", callback,
                                Json{{"petID", chosen->getID()}, {"slot", slot}, {"formation_p", *cell}});
}

void TeamView::updateChangePet(int kind, const Json& newPet, const Json& oldPet, bool isNew) {
    // Runs when a team change has been answered. The list is fetched first, because the position,
    // the pages and the cards are taken from it; the pages are rebuilt before jumpToSlotPage,
    // which searches the new _pageSlots. updateUI removes the picker in between.
    _teamPetList = g_petManager ? g_petManager->getTeamPetList() : std::vector<std::shared_ptr<Pet>>{};
    setCurrentIndex(_currentIndex, false);
    createPetPageView();
    updateUI();
    jumpToSlotPage(_currentIndex);
    if (kind == Arrange_PetToType::Formation) {
        // For a replacement the property change is shown before the cards and the base figures are
        // refreshed.
        if (!isNew) {
            if (_currentIndex <= G_BATTLE_PET_MAX_COUNT) showPropertyChangeAction(_currentPet, true);
            updateTeamIcon();
            updateBaseInfo(true);
            return;
        }
        updateTeamIcon();
        // For a pet put into an empty place the stored changes are reset before the base figures
        // are refreshed, a step the replacement above does without.
        if (g_petCalculateManager) g_petCalculateManager->resetChangeValues();
        updateBaseInfo(true);
        updateFriend();
        if (_currentIndex <= G_BATTLE_PET_MAX_COUNT) showPropertyChangeAction(_currentPet, true);
        // When setCurrentIndex ran above, the picker could still be standing and kept the voice
        // silent; now that it is gone, the pet can speak.
        spriteSound();
        updateEquipInfo();
        return;
    }
    // Ally changes tell which fates the pets left and joined.
    if (!g_petManager) return;
    // The pet that left is reported before the one that joined; an id that finds no pet gives no
    // message.
    if (auto leaving = g_petManager->getPetByID(oldPet)) setPetOnOffMsg(leaving, true);
    if (auto joining = g_petManager->getPetByID(newPet)) setPetOnOffMsg(joining);
}

void TeamView::updateUI() { removeChildByTag(kPickerTag); }

void TeamView::onBtnChangeTeamClick() {
    // Only the screen's own listener goes: the picks inside the dialog reach the dialog.
    _petAddHandler = platform::Registration();
    nextGuideStep();
    // Both early returns put the listener back, because without the dialog nobody would answer the
    // picker's choices.
    if (!g_tipManager) {
        listenForPicks();
        return;
    }
    Json list = Json::array();
    for (const auto& pet : _teamPetList) list.push_back(pet->getID());
    auto dialog = g_tipManager->showArrangeTeamTip(list, false);
    if (!dialog) {
        listenForPicks();
        return;
    }
    // However the dialog leaves the stage (its close button, or swept away with the tips
    // layer, which sends no change event), the screen answers the picker again.
    dialog->setOnExitCallback(whileAlive([this] {
        // sendTeamPetChangeMsg may have restored the listener already, hence the test before
        // adding it.
        if (!_petAddHandler.isRegistered()) listenForPicks();
    }));
}

void TeamView::sendTeamPetChangeMsg() {
    // Answers a change of the team reported by an event instead of a reply. The order matches
    // updateChangePet: list, position, pages, removal of the picker, and then the jump, which
    // needs the new pages.
    if (!_petAddHandler.isRegistered()) listenForPicks();
    _teamPetList = g_petManager ? g_petManager->getTeamPetList() : std::vector<std::shared_ptr<Pet>>{};
    setCurrentIndex(_currentIndex);
    createPetPageView();
    updateUI();
    jumpToSlotPage(_currentIndex);
    updateTeamIcon();
    updateBaseInfo(true);
    updateCurrentPetInfo();
}

// ---- fates --------------------------------------------------------------------------

void TeamView::updateFriend() {
    if (!_currentPet) return;
    // The six markers are hidden first, so a pet with fewer fates does not show those of the pet
    // before it.
    for (int k = 1; k <= 6; ++k)
        if (auto marker = part("friend_" + std::to_string(k))) marker->setVisible(false);
    const Json& groups = _currentPet->getAllGroup();
    if (!groups.is_array()) return;
    int k = 0;
    for (const auto& entry : groups) {
        // A group without a name takes no marker: of a named, an unnamed and a named group, the
        // last uses friend_2. A seventh named group ends the loop.
        if (JsonField::textOr(entry, "group", "").empty()) continue;
        if (++k > 6) break;
        if (auto marker = part("friend_" + std::to_string(k))) marker->setVisible(entry.value("isActive", false));
    }
}

void TeamView::onBtnFriendClick() {
    if (_currentPet && g_tipManager) g_tipManager->showPetInfoTip(_currentPet, 1);
}

void TeamView::onAwakeBtnClick() {
    if (!_currentPet) return;
    // Integer division by ten: level 49 gives 4 and opens the view, level 50 gives 5 and gets the
    // message that nothing is left to awaken.
    if (_currentPet->getAwakeLevel() / 10 >= 5) {
        flyMsg(texts::get(kTextAwakeFull));
        return;
    }
    if (g_sceneManager)
        g_sceneManager->NewChangeView(Json{{"folder", "genius"}, {"view", "FuncsView"}},
                                      Json{{"selViewIndex", 5}, {"data", _currentPet->getID()}});
}

// ---- allies -------------------------------------------------------------------------

void TeamView::onBtReplaceAlly(const std::shared_ptr<Pet>& pet, int64_t index) {
    // Follows the course of onBtnReplaceClick for an ally slot, but leaves the current position
    // alone, since the pages show the formation and not the allies.
    removeChildByTag(kPickerTag);
    if (!g_petManager) return;
    auto candidates = g_petManager->getUnTeamPetList(pet, index);
    if (candidates.empty()) {
        flyMsg(texts::get(kTextNoCandidate));
        return;
    }
    auto picker = std::make_shared<SelectPetView>();
    picker->setData(pet, Arrange_PetToType::Ally, index, candidates);
    picker->setOpener(std::dynamic_pointer_cast<PickerOpener>(shared_from_this()));
    putPicker(picker);
}

void TeamView::sendAllyPetLevel(const std::shared_ptr<Pet>& pet) {
    // Asks the server to take the pet out of the ally row; the shared reply then refreshes the
    // screen and reports the fates.
    if (!pet || !g_svrManager) return;
    g_svrManager->s_httpRequest("LeaveAlly", changeReply(), Json{{"petID", pet->getID()}});
}

void TeamView::setPetOnOffMsg(const std::shared_ptr<Pet>& pet, bool isOff) {
    if (!pet || !g_petManager || !g_clientDB) return;
    const std::string state = texts::get(isOff ? kTextFateOff : kTextFateOn);
    std::vector<std::string> banners;
    for (const auto& group : g_petManager->getActiveGroups(pet.get())) {
        // A group without a pet has nobody to name and gives no banner.
        if (!group.pet) continue;
        const std::string fate = group.info ? JsonField::textOr(*group.info, "group", "") : std::string();
        // The banner is rich text, so the pet's name and the fate are escaped; otherwise markup
        // characters in them would be read as formatting.
        banners.push_back(g_clientDB->getTextByID(
            kTextFateOnOff, UIHelper::getLabelColorHexByQuality(group.pet->getQuality()),
            RichLabel::escapePlayerText(nameOf(*group.pet)), RichLabel::escapePlayerText(fate), state));
    }
    // The first banner flies at once and the others follow at steps of kOnOffSeconds, so three
    // come at 0, 1 and 2 steps and do not start on top of one another. The delayed calls hold
    // copies of their texts, because the vector is gone by then.
    for (size_t k = 0; k < banners.size(); ++k) {
        if (k == 0) {
            flyMsg(banners[k], platform::Size(500, 30));
            continue;
        }
        delayCall(kOnOffSeconds * static_cast<float>(k), [banner = banners[k]] { flyMsg(banner, platform::Size(500, 30)); });
    }
}

// ---- the voice ----------------------------------------------------------------------

void TeamView::spriteSound() {
    // Starts the voice afresh: the old timer is dropped, so the pause counts from now, and the pet
    // speaks at once. The timer is set while the screen is on the stage; calls made during init
    // find it off stage, and onEnter calls again.
    _schHandler = platform::Registration();
    if (isRunning())
        _schHandler = platform::Director::getInstance().getScheduler().schedule(
            whileAlive([this](float) { spriteSoundWorker(); }), kVoiceSeconds,
            platform::Scheduler::REPEAT_FOREVER, kVoiceSeconds);
    spriteSoundWorker();
}

void TeamView::spriteSoundWorker() {
    if (!g_audioManager) return;
    // The previous voice is stopped before the checks, so changing to a place without a pet also
    // brings silence.
    if (ssw) g_audioManager->stopSound(ssw);
    ssw.reset();
    // No voice without a pet, under a picker, off stage or, below, while a tip is open. The timer
    // is not touched, so a later tick tries again.
    if (!_currentPet || getChildByTag(kPickerTag) || !isRunning()) return;
    if (g_tipManager)
        if (auto tips = g_tipManager->getTipsLayer(); tips && !tips->getChildren().empty()) return;
    const std::string dubbing = (_currentPet->getBase() ? JsonField::textOr(*_currentPet->getBase(), "dubbing", "") : std::string());
    if (dubbing.empty()) return;
    // The handle is kept so that the next call or onExit can stop the voice.
    ssw = g_audioManager->playEffect("audio/pet/" + dubbing + ".mp3", false);
}

// ---- the stage ----------------------------------------------------------------------

void TeamView::onEnter() {
    Screen::onEnter();
    if (g_gameContext) {
        // These handles go into the scope that ends with the stage. The picker's listener has a
        // handle of its own, because onBtnChangeTeamClick has to drop it while the screen still
        // stands.
        auto on = [this](const char* name, auto fn) { keep(g_gameContext->addEvt(name, whileAlive(fn))); };
        on(TEAM_MSG::PETCHANGE, [this](Json&) { sendTeamPetChangeMsg(); });
        // An empty position means that the current pet is to be replaced.
        on(TEAM_MSG::PETCHANGEFROMPETINFO, [this](Json&) { onBtnReplaceClick(std::nullopt); });
        on(TEAM_MSG::EQUIPEQUIP, [this](Json& event) { sendEquipEquipMsg(event); });
        on(TEAM_MSG::EQUIPCHANGEFROMEQUIPINFO, [this](Json& event) { equipChangeFromEquipInfo(event); });
        on(TEAM_MSG::EQUIPHOLY, [this](Json& event) { sendEquipHolyMsg(event); });
        on(TEAM_MSG::HOLYCHANGEFROMHOLYINFO, [this](Json& event) { holyChangeFromHolyInfo(event); });
    }
    listenForPicks();
    if (g_guideManager) {
        g_guideManager->register_(kGuideScreen, shared_from_this());
        if (_iconRow) g_guideManager->register_(kGuideList, _iconRow);
        if (auto slot = part("equipBtn_1")) g_guideManager->register_(kGuideEquip1, slot);
        // The tutorial's target for the first relic is the fifth slot button.
        if (auto slot = part("equipBtn_5")) g_guideManager->register_(kGuideHoly1, slot);
        if (auto button = part("btn_changeTeam")) g_guideManager->register_(kGuideChangeTeam, button);
    }
    spriteSound();
}

void TeamView::onExit() {
    if (g_guideManager)
        for (const char* name : {kGuideScreen, kGuideList, kGuideEquip1, kGuideHoly1, kGuideChangeTeam})
            g_guideManager->unregister(name);
    // The replaced ones go by hand; the rest went with the scope.
    _petAddHandler = platform::Registration();
    _scheduleList.clear();
    _refreshLater = platform::Registration();
    // The position is stored under selViewIndex, the key that receive looks at first.
    if (g_sceneManager)
        g_sceneManager->recordLastLayerInfo(Json{{"folder", FOLDER}, {"view", VIEW}, {"selViewIndex", _currentIndex}});
    // The sound is stopped while its handle is still held; after the reset nothing could reach it.
    if (g_audioManager && ssw) g_audioManager->stopSound(ssw);
    ssw.reset();
    _schHandler = platform::Registration();
    Screen::onExit();
}
