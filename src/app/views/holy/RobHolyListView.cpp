/*
 * Shows the opponents for one target fragment and starts robberies against them. receive stores
 * the target and requests opponents; the reply leads to rebuild, which reads the list from the
 * holy manager and makes one row per opponent. Rows report presses by a number counted from 1,
 * which opponentAt turns back into a record of the same array, so rows and array must be replaced
 * together. Both kinds of robbery check the MP first and offer to buy more when it is short. The
 * change button repeats the request and then stays disabled while a one-second timer counts down.
 */
#include "app/views/holy/RobHolyListView.h"

#include <nlohmann/json.hpp>

#include "app/battleflow/BattleManager.h"
#include "app/views/CityViewClass.h"
#include "app/views/holy/RobHolyCell.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "launcher/LauncherConfig.h"
#include "managers/GuideManager.h"
#include "managers/HolyManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Director.h"
#include "platform/scene/Label.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ListView.h"
#include "serviceModel/EventNames.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace holy {

namespace {

// Runs during static initialisation, so the page is known to CityViewClass without a call from
// elsewhere; the value itself is not read.
const bool registered = CityViewClass::addReceiving<RobHolyListView>();

float subHeight() { return static_cast<float>(g_launcherConfig.ADPAT_SUB_HEIGHT); }

// The anchor is the middle of the left edge, so a label's x is where its text begins. init relies
// on this to put a figure right behind its caption: a caption 80 wide at x 30 puts the figure at
// 110.
std::shared_ptr<platform::Label> label(const std::string& text, float size) {
    auto l = platform::Label::createWithSystemFont(text, "Arial", size);
    l->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
    l->setAnchorPoint(platform::Vec2(0, 0.5f));
    return l;
}

}  // namespace

// Starts with an empty array, so opponentAt finds no one, instead of reading a null value, until
// the first reply.
RobHolyListView::RobHolyListView() : _opponents(std::make_shared<Json>(Json::array())) { setName(VIEW); }
RobHolyListView::~RobHolyListView() = default;

// Builds the fixed parts only; the rows come with rebuild, which needs _area for its size and as
// the parent of the list. Heights hang together: the area reaches from top down to top - height,
// and the bar lies 40 below that, so a larger sub height lengthens the list and lowers the bar by
// the same amount.
void RobHolyListView::init() {
    setTitle(texts::get(kTextTitle));
    const platform::Size screen = platform::Director::getInstance().getVisibleSize();
    auto dark = platform::Sprite::create(kDarkBg);
    // The cast drops the fraction, giving 178 of 255, about 70 percent opaque.
    dark->setOpacity(static_cast<uint8_t>(178.5));
    dark->setPosition(screen.width / 2, screen.height / 2);
    const platform::Size darkSize = dark->getContentSize();
    // The size test prevents a division by zero when the picture has no size.
    if (darkSize.width > 0 && darkSize.height > 0) dark->setScale(screen.width / darkSize.width, screen.height / darkSize.height);
    addChild(dark, kFrameZ);  // over the frame, under the return plate

    const float height = kListHeight + subHeight();
    const float top = getTop() - 60;
    _area = platform::ui::Layout::create();
    _area->setName("listArea");
    // Rows scrolled past the edge must not be drawn over the title or the bottom bar.
    _area->setClippingEnabled(true);
    _area->setContentSize(platform::Size(kListWidth, height));
    _area->setPosition(platform::Vec2((screen.width - kListWidth) / 2, top - height));
    addChild(_area, kFrameZ + 2);

    // The bottom bar: the MP, the cost of one robbery and the change button.
    const float barY = top - height - 40;
    auto mpCaption = label(texts::get(kTextMp), 22);
    mpCaption->setPosition(30, barY);
    addChild(mpCaption, kFrameZ + 2);
    _mp = label("", 22);
    _mp->setName("mpText");
    _mp->setPosition(30 + mpCaption->getContentSize().width, barY);
    addChild(_mp, kFrameZ + 2);
    auto costCaption = label(texts::get(kTextCost), 22);
    costCaption->setPosition(230, barY);
    addChild(costCaption, kFrameZ + 2);
    _cost = label(std::to_string(HolyManager::getRobMpCost()), 22);
    _cost->setName("costText");
    _cost->setPosition(230 + costCaption->getContentSize().width, barY);
    addChild(_cost, kFrameZ + 2);
    _change = platform::ui::Button::create("ui/public/public_147_up.png", "ui/public/public_148_over.png");
    _change->setName("btnChange");
    _change->setTitleText(texts::get(kTextChange));
    _change->setTitleFontSize(22);
    _change->setPosition(platform::Vec2(540, barY));
    _change->addClickEventListener([this](platform::ui::Widget*) { onChangeClicked(); });
    addChild(_change, kFrameZ + 2);
    // Not made with label(), whose left anchor would shift it: it takes the button's own position,
    // one layer higher, and stays hidden until the button is pressed.
    _countdownLabel = platform::Label::createWithSystemFont("", "Arial", 22);
    _countdownLabel->setName("countdown");
    _countdownLabel->enableOutline(platform::Color4B(0, 0, 0, 255), 2);
    _countdownLabel->setPosition(540, barY);
    _countdownLabel->setVisible(false);
    addChild(_countdownLabel, kFrameZ + 3);
    writeMp();
}

std::string RobHolyListView::mpText() const { return _mp ? _mp->getString() : ""; }
std::string RobHolyListView::countdownText() const {
    return _countdownLabel && _countdownLabel->isVisible() ? _countdownLabel->getString() : "";
}

void RobHolyListView::writeMp() {
    // The figures are the controls': the maximum is role_mp_max.
    const int64_t mp = g_selfModel ? g_selfModel->getMp() : 0;
    // Called from init, on the MP event and after the five-robbery tip closes; without a self
    // model the current figure reads 0.
    if (_mp) _mp->setString(std::to_string(mp) + "/" + std::to_string(HolyManager::getRoleMpMax()));
}

bool RobHolyListView::mpShort() const {
    // MP equal to the cost is enough: at a cost of 2, 1 is short and 2 is not. Without a self
    // model the MP counts as 0.
    return (g_selfModel ? g_selfModel->getMp() : 0) < HolyManager::getRobMpCost();
}

void RobHolyListView::receive(const Json& data) {
    // Both ids must be stored before the request, which sends them. They are also used later for
    // the fight data and the way-back record; a missing one becomes 0.
    _protoID = JsonField::wholeOr(data, "protoID", 0);
    _fragmentID = JsonField::wholeOr(data, "fragmentID", 0);
    requestOpponents();
}

void RobHolyListView::requestOpponents() {
    if (!g_svrManager) return;
    // The reply's content is ignored here: rebuild reads the opponents from the holy manager, so
    // the manager must already hold the new list when this callback runs. The callback is wrapped
    // in whileAlive because a reply can come after the page has gone.
    g_svrManager->s_httpRequest("RobHolyOppo", whileAlive([this](const Json&, const std::string&) { rebuild(); }),
                                Json{{"protoID", _protoID}, {"fragmentID", _fragmentID}});
}

// Replaces the whole list at each reply. The old list is taken from the guide before it is
// removed, and the new one is registered only once it is in the area, so the guide is not left
// pointing at a removed list.
void RobHolyListView::rebuild() {
    if (g_guideManager) g_guideManager->unregister(kGuideList);
    if (_list) _list->removeFromParent();
    _cells.clear();
    *_opponents = g_holyManager ? g_holyManager->getHolyOppoList() : Json::array();
    // Anything but an array becomes an empty one, so the loop below and opponentAt can rely on the
    // type.
    if (!_opponents->is_array()) *_opponents = Json::array();
    const auto row = g_holyManager ? g_holyManager->getHolyItem(_protoID) : std::nullopt;
    // Quality 6 stands in when the relic has no row or its row has no quality; it goes to each
    // cell for the chance label.
    const int64_t quality = row ? JsonField::wholeOr(*row, "quality", 6) : 6;
    _list = platform::ui::ListView::create();
    _list->setName("listView");
    _list->setDirection(platform::ui::ScrollView::Direction::VERTICAL);
    _list->setContentSize(_area->getContentSize());
    int index = 0;
    for (const Json& opponent : *_opponents) {
        // The number is raised before use, so rows count from 1 in array order: the third row gets
        // 3 and opponentAt(3) reads element 2.
        auto cell = platform::ui::create<RobHolyCell>(opponent, ++index, quality);
        cell->setDelegate({whileAlive([this](int i) { onRobClicked(i); }), whileAlive([this](int i) { onMopupClicked(i); })});
        _list->pushBackCustomItem(cell);
        _cells.push_back(cell);
    }
    _area->addChild(_list);
    if (g_guideManager) g_guideManager->register_(kGuideList, _list);
}

void RobHolyListView::onChangeClicked() {
    // The button's enabled state is the lock for the waiting time, so a direct call during the
    // countdown does nothing either.
    if (!_change || !_change->isEnabled()) return;
    _countdown = kChangeSeconds;
    _change->setEnabled(false);
    _change->setTitleText("");
    _countdownLabel->setVisible(true);
    _countdownLabel->setString(texts::get(kTextCountdown, _countdown));
    // The countdown starts with the press and does not wait for the reply. The label shows 5 at
    // once, then 4 to 1, and the fifth tick frees the button.
    _timer = platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) { tick(); }), 1);
    requestOpponents();
}

void RobHolyListView::tick() {
    --_countdown;
    if (_countdown <= 0) {
        _countdownLabel->setVisible(false);
        _change->setEnabled(true);
        _change->setTitleText(texts::get(kTextChange));
        // Giving up the registration ends the timer; otherwise it would go on counting below 0.
        _timer = platform::Registration();
        return;
    }
    _countdownLabel->setString(texts::get(kTextCountdown, _countdown));
}

// Takes a row number from 1 and gives null outside the list. The pointer leads into _opponents and
// is valid only until the next rebuild overwrites the array.
const Json* RobHolyListView::opponentAt(int index) const {
    if (index < 1 || index > static_cast<int>(_opponents->size())) return nullptr;
    return &(*_opponents)[static_cast<size_t>(index - 1)];
}

void RobHolyListView::onRobClicked(int index) {
    const Json* opponent = opponentAt(index);
    if (!opponent) return;
    if (mpShort()) {
        if (g_tipManager) g_tipManager->showEasyBuyTip(kMpItem);
        return;
    }
    const int64_t opponentID = JsonField::wholeAt(JsonField::find(*opponent, "baseInfo"), "roleID").value_or(0);
    // A copy of its own, since the pointer would dangle if the array were replaced while the
    // battle starts.
    const Json enemy = *opponent;
    if (g_battleManager) g_battleManager->battleStart(G_BATTLE_TYPE_TAB::BattleRobHoly, enemy);
    if (g_holyManager)
        g_holyManager->setHolyRobFightData(Json{{"mopup", 0}, {"opponentID", opponentID}, {"fragmentID", _fragmentID}});
    // From here on wayBackRecord returns null; nothing in the class sets the flag back.
    _battleStarted = true;
}

void RobHolyListView::onMopupClicked(int index) {
    const Json* opponent = opponentAt(index);
    if (!opponent) return;
    if (mpShort()) {
        if (g_tipManager) g_tipManager->showEasyBuyTip(kMpItem);
        return;
    }
    const int64_t opponentID = JsonField::wholeAt(JsonField::find(*opponent, "baseInfo"), "roleID").value_or(0);
    if (!g_tipManager) return;
    // The tip gets the fragment as an array, while the fight data of a single robbery holds it as
    // a plain number. The page stays open underneath, and onMopupClosed decides what follows when
    // the tip reports back.
    g_tipManager->showHolySweepInfo(Json{{"mopup", 1},
                                         {"num", 5},
                                         {"win", 1},
                                         {"opponentID", opponentID},
                                         {"fragmentID", Json::array({_fragmentID})}},
                                    whileAlive([this](const Json& won) { onMopupClosed(won); }));
}

void RobHolyListView::onMopupClosed(const Json& fragmentID) {
    // A positive id means the fragment was won, so the page leaves for the robbing screen. Zero, a
    // negative number or a value that is no whole number keeps the list open and only refreshes
    // the MP.
    if (JsonField::whole(fragmentID).value_or(0) > 0) {
        closeBtnClick();
        return;
    }
    writeMp();
}

void RobHolyListView::onEnter() {
    PanelBaseView::onEnter();
    if (g_gameContext) keep(g_gameContext->addEvt(MODIFY_MSG::MAGIC, whileAlive([this](Json&) { writeMp(); })));
}

void RobHolyListView::onExit() {
    if (g_guideManager) g_guideManager->unregister(kGuideList);
    // Stops a running countdown, so no tick comes after the page has left the scene.
    _timer = platform::Registration();
    Screen::onExit();
}

Json RobHolyListView::wayBackRecord() const {
    // Gone for a robbery's fight, the list is not recorded.
    if (_battleStarted) return Json();
    // Carries the two fields that receive reads, so reopening from this record asks for opponents
    // of the same target.
    return Json{{"folder", FOLDER}, {"view", VIEW}, {"protoID", _protoID}, {"fragmentID", _fragmentID}};
}

void RobHolyListView::closeBtnClick() {
    // Set before the view changes, so the relic's id is already in the manager when the robbing
    // screen comes up.
    if (g_holyManager) g_holyManager->setRobHolySelectedID(_protoID);
    leaveByReturn();
    if (g_sceneManager) g_sceneManager->returnToView(Json{{"folder", "holy"}, {"footerStyle", "in"}, {"view", "RobHolyView"}});
}

}  // namespace holy
