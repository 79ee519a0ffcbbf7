/*
 * Shows one mine site in one of three modes and carries out the dig, the reward and the tax.
 * receive picks the site out of the map _mineDB into _data, draws the common part and then enters
 * Idle or Digging by the site's state; a pet handed over by the pet choice turns Idle into Choice.
 * The show methods switch the same layout nodes on and off, so each mode has to set the nodes
 * another mode may have changed. Server replies replace _mineDB first and _data from it, and then
 * redraw. A taken or refused reward or tax ends in goMineBaseView, which passes _mineDB on to the
 * base view.
 */
#include "app/views/mineBase/MineBaseShow.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "app/common/PetCard.h"
#include "app/common/c_Base.h"
#include "app/common/c_Icon.h"
#include "app/components/RichLabel.h"
#include "app/scene/SceneTouchSwitch.h"
#include "app/utility/lazy.h"
#include "app/views/CityViewClass.h"
#include "app/views/mineBase/MineBaseReward.h"
#include "app/views/mineBase/MineBaseTax.h"
#include "config/Captions.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/Pet.h"
#include "engine/Context.h"
#include "engine/TextFormat.h"
#include "managers/MineBaseManager.h"
#include "managers/PetManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/PageView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = CityViewClass::addReceiving<MineBaseShow>();

// With no server manager the time is 0, and with no player model the id below is 0, so callers
// need no null checks.
int64_t now() { return g_svrManager ? g_svrManager->getNowServerTime() : 0; }
int64_t self() { return g_selfModel ? g_selfModel->getRoleID() : 0; }

void openSystem(int64_t sysID, const Json& data) {
    if (g_sceneManager) g_sceneManager->changeViewBySysID(sysID, data);
}

// A name in a table is a text id, or (in an older table) the words themselves.
std::string nameOf(const Json& row) {
    // A row that is not an object, or a name that is neither an id nor a string, gives an empty
    // name.
    const Json name = row.is_object() ? row.value("name", Json()) : Json();
    if (auto id = JsonField::whole(name)) return texts::get(*id);
    return name.is_string() ? name.get<std::string>() : std::string();
}

// The counts of `data` and `otherdata` added up per item type id, in id order.
std::vector<std::pair<int64_t, int64_t>> gathered(const Json& site) {
    // The map both adds up and sorts: "data" {"5": 2} with "otherdata" {"5": 3, "2": 1} gives (2,
    // 1), (5, 5). Keys that are not whole numbers are skipped, and a count that is not whole adds
    // 0.
    std::map<int64_t, int64_t> items;
    const Json* drop = JsonField::find(site, "dropData");
    if (drop && drop->is_object())
        for (const char* part : {"data", "otherdata"})
            if (const Json* m = JsonField::find(*drop, part); m && m->is_object())
                for (const auto& [id, count] : m->items())
                    if (auto type = JsonField::wholeFromText(id)) items[*type] += JsonField::whole(count).value_or(0);
    return {items.begin(), items.end()};
}

}  // namespace

// The JSON members are allocated here and later assigned through, not replaced, so they can be
// dereferenced without a check. _selectedPet begins as JSON null, which stands for no pet
// throughout the class.
MineBaseShow::MineBaseShow()
    : _mineDB(std::make_unique<Json>(Json::object())), _data(std::make_unique<Json>(Json::object())),
      _selectedPet(std::make_unique<Json>()), _touches(std::make_unique<SceneTouchSwitch>()) {
    setName(VIEW);
}

// Defined here because the header merely forward-declares SceneTouchSwitch, and unique_ptr needs
// the complete type to delete it.
MineBaseShow::~MineBaseShow() = default;

bool MineBaseShow::touchesOff() const { return _touches && _touches->isOff(); }

void MineBaseShow::init() {
    CityViewClass::coverScreen(*this, kBackground);
    if (!hasLayout()) return;
    setText("lblFriendsDig", texts::get(kTextFriendsDig));
    setText("lblCoolDownCap", texts::get(kTextCoolDownCap));
    setText("lblSpeciality", texts::get(kTextSpeciality));
    setText("lblTapToSend", texts::get(kTextTapToSend));
    // Ties a named button to a method of this view. Title 0 leaves the caption alone, and a button
    // absent from the layout is passed over.
    auto wire = [this](const char* name, int title, auto action) {
        auto button = part<platform::ui::Widget>(name);
        if (!button) return;
        if (title) setText(name, texts::get(title));
        button->addClickEventListener(whileAlive([this, action](platform::ui::Widget*) { action(*this); }));
    };
    wire("btnBack", 0, [](MineBaseShow& v) { v.onBack(); });
    wire("btnAdd", 0, [](MineBaseShow& v) { v.onAddClicked(); });
    wire("btnReChoose", 0, [](MineBaseShow& v) { v.onAddClicked(); });
    wire("btnDig", kTextDig, [](MineBaseShow& v) { v.onMineClicked(); });
    wire("btnDraw", kTextDraw, [](MineBaseShow& v) { v.onDrawClicked(); });
    // The digging friend's button opens the same reward dialog as the owner's draw button.
    wire("btnDone", kTextDone, [](MineBaseShow& v) { v.onDrawClicked(); });
    wire("btnTax", kTextTax, [](MineBaseShow& v) { v.onTaxClicked(); });
    if (auto holder = part("itemHolder")) {
        _itemPages = platform::ui::PageView::create();
        _itemPages->setName("itemPages");
        // showItems takes the page size from here, so the size must be set before items are shown.
        _itemPages->setContentSize(holder->getContentSize());
        holder->addChild(_itemPages);
    }
}

void MineBaseShow::onEnter() {
    Node::onEnter();
    if (!g_gameContext) return;
    // A refused reward or tax brings the base as it stands now: back to it.
    keep(g_gameContext->addEvt("Mine_reward_error", whileAlive([this](Json& event) {
        if (const Json* sites = JsonField::find(event, "data"); sites && sites->is_object()) *_mineDB = *sites;
        goMineBaseView();
    })));
}

void MineBaseShow::onExit() {
    // Assigning an empty registration drops the countdown's callback, so the clock does not go on
    // ticking for a view that has left the scene.
    _timer = platform::Registration();
    // Leaving before the return's pause has ended gives the scene its touches back now.
    if (_touches) _touches->on();
    Screen::onExit();
}

// Compares the site's owner with the player; a site without "role_id" has owner 0.
bool MineBaseShow::isSelfMine() const { return JsonField::wholeOr(*_data, "role_id", 0) == self(); }

// Can be called again on a live view: missing "mineDB" keeps the earlier map, while missing
// "mineID" resets the id to 0 and a missing pet clears the choice. The common part is drawn first,
// then the mode's own.
void MineBaseShow::receive(const Json& params) {
    if (!params.is_object()) return;
    if (const Json* sites = JsonField::find(params, "mineDB"); sites && sites->is_object()) *_mineDB = *sites;
    _mineID = JsonField::whole(params.value("mineID", Json())).value_or(0);
    // JSON object keys are text, so site 7 is found under "7". An unknown site becomes an empty
    // object, whose fields then read as their defaults.
    const std::string key = std::to_string(_mineID);
    *_data = _mineDB->contains(key) && (*_mineDB)[key].is_object() ? (*_mineDB)[key] : Json::object();
    const Json* pet = JsonField::find(params, "selectedPet");
    *_selectedPet = pet ? *pet : Json();
    drawCommon();
    if (JsonField::wholeOr(*_data, "state", 0) == MineBaseManager::kDigging)
        showDigging();
    else
        showIdle();
    // The choice is laid over a finished idle state, so if the pet cannot be found the view simply
    // stays idle. A site already being dug ignores the handed-over pet.
    if (!_selectedPet->is_null() && _mode == Mode::Idle) showChoice();
}

void MineBaseShow::drawCommon() {
    // "isself" 1 marks a private site; whose site it is comes separately from "role_id". The
    // buttons and labels below depend on both.
    const bool isPrivate = JsonField::wholeOr(*_data, "isself", 0) == 1;
    setText("lblTitle", texts::get(isPrivate ? kTextPrivate : kTextPublic));
    const int64_t vip = g_selfModel ? g_selfModel->getMyVipLevel() : 0;
    const double cd = g_mineBaseManager ? g_mineBaseManager->getRewardCD(vip) : 0;
    setText("lblVip", "VIP" + std::to_string(vip) + " " + texts::get(kTextCoolDown, TextFormat::numberText(cd)));
    const int64_t level = JsonField::wholeOr(*_data, "level", 0);
    const double rate = g_mineBaseManager ? g_mineBaseManager->getMoreRewardRate(_mineID, level) / 100 : 0;
    setText("lblLevel", std::to_string(level) + texts::caption(kTextLevelBonus) +
                            texts::get(kTextRate, TextFormat::numberText(rate)));
    setText("lblKind", texts::get(isPrivate ? kTextPrivate : kTextPublic));

    // The site's specialities, centred as a group.
    const auto row = g_clientDB ? g_clientDB->getBaseVoById("minebasegrube", _mineID) : std::nullopt;
    const Json specialty = row ? row->value("specialty", Json::array()) : Json::array();
    // The layout is served with three slots, so a fourth speciality is dropped and a value that is
    // not an array counts as none.
    const size_t n = specialty.is_array() ? std::min<size_t>(specialty.size(), 3) : 0;
    for (size_t i = 0; i < 3; ++i) {
        auto slot = part(("special" + std::to_string(i + 1)).c_str());
        if (!slot) continue;
        // Emptied on each draw, else a second receive would stack new icons on the old ones.
        slot->removeAllChildren();
        slot->setVisible(i < n);
        if (i >= n) continue;
        // The first centre is half an icon in from the group's left edge. One icon stands at 320;
        // two stand at 250 and 390; three at 180, 320 and 460.
        slot->setPositionX((kScreenWidth - float(n) * kIconWidth) / 2 + kIconWidth / 2 + float(i) * kIconWidth);
        if (auto icon = c_Base::createNode_ccs("c_Icon")) {
            icon->setScale(0.9f);
            if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
                view->setItemId(JsonField::whole(specialty[i]).value_or(0), c_Icon::ShowOnlyNameBottom);
                view->enableIconClick();
            }
            slot->addChild(icon);
        }
    }
}

// Also the way back from digging: it stops the countdown and hides all four action buttons before
// anything else can enable them.
void MineBaseShow::showIdle() {
    _mode = Mode::Idle;
    _timer = platform::Registration();
    // The owner of a public site gets the friends label in place of the add button, since digging
    // there is left to others.
    const bool ownPublic = isSelfMine() && JsonField::wholeOr(*_data, "isself", 0) == 0;
    show("specialPanel", true);
    show("digPanel", false);
    show("lblFriendsDig", ownPublic);
    show("lblTapToSend", !ownPublic);
    show("btnAdd", !ownPublic);
    for (const char* name : {"btnDraw", "btnTax", "btnDone", "btnDig"}) show(name, false);
    if (auto re = part<platform::ui::Widget>("btnReChoose")) re->setTouchEnabled(false);
    if (auto add = part("btnAdd"); add && !ownPublic) {
        // showIdle may run more than once on the same view. Stopping the old blink prevents two
        // fades from running together, and the opacity is reset because the old one may have been
        // stopped halfway.
        add->stopAllActions();
        add->setOpacity(255);
        add->runAction(platform::RepeatForever::create(
            platform::Sequence::create({platform::FadeOut::create(1), platform::FadeIn::create(1)})));
    }
    // A null card and an empty markup clear their holders, removing what a choice or a dig had
    // drawn there.
    showCard(nullptr);
    showRich("");
}

void MineBaseShow::onAddClicked() {
    if (!g_mineBaseManager) return;
    // The manager answers with the text id of its reason, or with nothing if a pet may be added.
    if (auto refusal = g_mineBaseManager->addPetRefusal()) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(*refusal));
        return;
    }
    Json data{{"mineDB", *_mineDB}, {"mineID", _mineID}};
    // Sent along so that the pet choice can hand the same pet back if the player returns without
    // picking.
    if (!_selectedPet->is_null()) data["selectedPet"] = *_selectedPet;
    openSystem(kPickSystem, data);
}

// Expects to follow showIdle. The pet is looked up before any node or the mode is changed, so an
// unknown id has no effect.
void MineBaseShow::showChoice() {
    auto pet = g_petManager ? g_petManager->getPetByID(*_selectedPet) : nullptr;
    if (!pet) return;
    _mode = Mode::Choice;
    for (const char* name : {"specialPanel", "lblFriendsDig", "lblTapToSend", "btnDraw", "btnTax", "btnDone", "btnAdd",
                             "lblCountdown", "lblGatheredHead"})
        show(name, false);
    for (const char* name : {"digPanel", "btnDig", "imgMp", "lblMpCost"}) show(name, true);
    // Choice is the mode in which tapping the card area may reopen the pet choice; showIdle and
    // showDigging turn this off again.
    if (auto re = part<platform::ui::Widget>("btnReChoose")) re->setTouchEnabled(true);
    setText("lblDigHead", texts::get(kTextDigCost));
    if (auto cost = part<platform::ui::Text>("lblMpCost"))
        cost->setString("x" + std::to_string(g_mineBaseManager ? g_mineBaseManager->minebase_mp_cost : 0));
    auto card = PetCard::createActorCard(pet);
    showCard(card);
    const Json base = pet->getBase() ? *pet->getBase() : Json::object();
    const std::string colour = UIHelper::getLabelColorHexByQuality(pet->getQuality());
    // The name is escaped before it enters the markup, so characters in it cannot act as tags.
    showRich(texts::get(kTextChoice, colour, RichLabel::escapePlayerText(nameOf(base))));

    // The reward preview: pairs of icon and count, a pair missing either half skipped.
    std::vector<std::pair<int64_t, int64_t>> preview;
    if (const auto row = g_clientDB ? g_clientDB->getBaseVoById("minebasegrube", _mineID) : std::nullopt) {
        const Json icons = row->value("rewardShowIcon", Json::array());
        const Json counts = row->value("rewardShowCount", Json::array());
        // The two columns are matched by position and the shorter one sets the end: three icons
        // with two counts give at most two pairs.
        for (size_t i = 0; icons.is_array() && counts.is_array() && i < icons.size() && i < counts.size(); ++i) {
            auto id = JsonField::whole(icons[i]);
            auto count = JsonField::whole(counts[i]);
            if (id && count) preview.emplace_back(*id, *count);
        }
    }
    showItems(preview);
}

// Choice mode guarantees a pet, because showChoice sets it after finding one. The MP check spares
// a request that cannot be paid for: with a cost of 30, having 30 goes on and 29 opens the
// purchase tip.
void MineBaseShow::onMineClicked() {
    if (_mode != Mode::Choice || !g_mineBaseManager || !g_svrManager) return;
    const int64_t mp = g_selfModel ? g_selfModel->getMp() : 0;
    if (mp < g_mineBaseManager->minebase_mp_cost) {
        if (g_tipManager) g_tipManager->showEasyBuyTip(Json(kMpItem));
        return;
    }
    const Json params{{"opponetID", _data->value("role_id", Json())}, {"mineID", _mineID}, {"petID", *_selectedPet}};
    g_svrManager->s_httpRequest(
        "MineDigMine",
        whileAlive([this](const Json& data, const std::string&) {
            // The order matters: the map is renewed, _data is taken from it, the choice is
            // dropped, and then showDigging draws from the new _data. If the reply lacks this
            // site, _data stays as it was.
            if (const Json* sites = JsonField::find(data, "MineDB"); sites && sites->is_object()) *_mineDB = *sites;
            const std::string key = std::to_string(_mineID);
            if (_mineDB->contains(key)) *_data = (*_mineDB)[key];
            *_selectedPet = Json();
            showDigging();
        }),
        params);
}

// Ownership is tested before the digger, so an owner gets draw or tax even if "dig_roleId" is also
// the player. Other visitors get null, and so does every mode except Digging, which keeps tick
// from touching a hidden button.
std::shared_ptr<platform::ui::Widget> MineBaseShow::actionButton() const {
    if (_mode != Mode::Digging) return nullptr;
    const bool isPrivate = JsonField::wholeOr(*_data, "isself", 0) == 1;
    if (isSelfMine()) return part<platform::ui::Widget>(isPrivate ? "btnDraw" : "btnTax");
    if (JsonField::wholeOr(*_data, "dig_roleId", 0) == self()) return part<platform::ui::Widget>("btnDone");
    return nullptr;
}

void MineBaseShow::showDigging() {
    _mode = Mode::Digging;
    // All action buttons are hidden first and the viewer's own one is shown again further down, so
    // a button left from an earlier state cannot remain.
    for (const char* name : {"specialPanel", "lblFriendsDig", "lblTapToSend", "imgMp", "lblMpCost", "btnAdd", "btnDig",
                             "btnDraw", "btnTax", "btnDone"})
        show(name, false);
    for (const char* name : {"digPanel", "lblCountdown", "lblGatheredHead"}) show(name, true);
    if (auto re = part<platform::ui::Widget>("btnReChoose")) re->setTouchEnabled(false);
    setText("lblDigHead", texts::get(kTextTimeLeft));
    if (auto head = part<platform::ui::Text>("lblGatheredHead"))
        head->setString(texts::get(kTextGathered));
    // The digger's name is a player's text and is escaped for the same reason as in showChoice.
    showRich(texts::get(kTextDigger, RichLabel::escapePlayerText(JsonField::textOr(*_data, "dig_name", ""))));
    // The card is made from the row of the "pet" table that "petID2" names, not from a Pet of the
    // player as in showChoice. Without a row the holder is left empty.
    const auto row = g_clientDB ? g_clientDB->getBaseVoById("pet", JsonField::wholeOr(*_data, "petID2", 0)) : std::nullopt;
    showCard(row ? PetCard::createActorCard(*row) : nullptr);
    showItems(gathered(*_data));
    if (auto button = actionButton()) button->setVisible(true);
    // A dig already over may give a negative rest, which is held at 0 so that the clock does not
    // show it.
    _cd = MineBaseManager::remainingSeconds(*_data, now());
    if (_cd < 0) _cd = 0;
    // Called once directly, because the scheduled call first comes a second later and does not
    // come at all if no time is left.
    tick();
    _timer = platform::Registration();
    if (_cd > 0)
        _timer = platform::Director::getInstance().getScheduler().schedule(whileAlive([this](float) {
            // Counts down locally in steps of one second: from 3 the clock shows 2, 1 and 0, and
            // the callback drops its own registration at 0.
            _cd -= 1;
            if (_cd <= 0) {
                _cd = 0;
                _timer = platform::Registration();
            }
            tick();
        }), 1);
}

// Redraws the clock and sets the button. Readiness is asked of the manager with the server's time
// and not derived from _cd, so the button may open while the clock still runs.
void MineBaseShow::tick() {
    if (auto clock = part<platform::ui::Text>("lblCountdown"))
        clock->setString(lazy::formatclock(_cd, 3).value_or("00:00:00"));
    const bool ready = g_mineBaseManager && g_mineBaseManager->isRewardReady(*_data, now());
    if (auto button = actionButton()) {
        button->setEnabled(ready);
        button->setBright(ready);
    }
}

// The list is stored even when there is no page view, so itemsShown answers for what was asked to
// be shown.
void MineBaseShow::showItems(const std::vector<std::pair<int64_t, int64_t>>& items) {
    _items = items;
    if (!_itemPages) return;
    _itemPages->removeAllPages();
    const platform::Size size = _itemPages->getContentSize();
    // Nine items make three pages, starting at 0, 4 and 8 and holding 4, 4 and 1 icons. An empty
    // list makes no page.
    for (size_t first = 0; first < items.size(); first += kItemsPerPage) {
        auto page = platform::ui::Widget::create();
        page->setContentSize(size);
        for (size_t i = first; i < items.size() && i < first + kItemsPerPage; ++i) {
            auto icon = c_Base::createNode_ccs("c_Icon");
            if (!icon) continue;
            icon->setScale(0.8f);
            // Counted from the page's first item, so each page uses the same places: x 75, 200,
            // 325 and 450. An icon that could not be created leaves its place empty.
            icon->setPosition(platform::Vec2(75 + 125 * float(i - first), size.height / 2));
            if (auto* view = c_Base::viewOf<c_Icon>(icon.get())) {
                view->setItemId(items[i].first, c_Icon::ShowNoName);
                view->setCount(double(items[i].second));
                view->enableIconClick();
            }
            page->addChild(icon);
        }
        _itemPages->addPage(page);
    }
}

// Replaces whatever the holder had; null just clears it.
void MineBaseShow::showCard(const std::shared_ptr<platform::Node>& card) {
    auto holder = part("petHolder");
    if (!holder) return;
    holder->removeAllChildren();
    if (!card) return;
    // A node that is no PetCard is still shown, merely without the hiding of its details.
    if (auto figure = std::dynamic_pointer_cast<PetCard>(card)) {
        figure->hideAllInfo();
        // The rich line above names the pet: the card's plate would lie across the figure.
        if (auto plate = figure->part("imgBottomBox")) plate->setVisible(false);
    }
    card->setScale(kCardScale);
    holder->addChild(card);
}

// Replaces the line, and empty markup removes it.
void MineBaseShow::showRich(const std::string& markup) {
    auto holder = part("richHolder");
    if (!holder) return;
    holder->removeAllChildren();
    if (markup.empty()) return;
    RichLabel::Params params;
    params.text = markup;
    params.fontSize = 22;
    params.fontColor = platform::Color3B(255, 162, 0);
    params.dimensions = platform::Size(600, 0);
    auto label = RichLabel::create(params);
    label->setName("richLabel");
    // Moved left by half its width to centre it on the holder's origin: a label 400 wide is put at
    // x -200.
    label->setPosition(platform::Vec2(-label->getLabelSize().width / 2, 0));
    holder->addChild(label);
}

// Opens the dialog with the site's data; the reward is requested when its confirm listener is
// called. If the tip manager returns another kind of layer or none, no listener is set.
void MineBaseShow::onDrawClicked() {
    if (!g_tipManager) return;
    auto dialog = std::dynamic_pointer_cast<MineBaseReward>(g_tipManager->showTipLayerWithParams(MineBaseReward::NAME, *_data));
    if (dialog) dialog->setConfirmListener(whileAlive([this](const Json&) { takeReward(); }));
}

void MineBaseShow::onTaxClicked() {
    if (!g_tipManager) return;
    auto dialog = std::dynamic_pointer_cast<MineBaseTax>(g_tipManager->showTipLayerWithParams(MineBaseTax::NAME, *_data));
    if (dialog) dialog->setConfirmListener(whileAlive([this](const Json&) { takeTax(); }));
}

void MineBaseShow::takeReward() {
    if (!g_svrManager) return;
    // "roleID" is the site owner's id, which is not the viewer's when a friend collects from the
    // done button.
    g_svrManager->s_httpRequest("MineGetReward",
                                whileAlive([this](const Json& data, const std::string&) { afterTaking(data); }),
                                Json{{"roleID", _data->value("role_id", Json())}, {"mineID", _mineID}});
}

void MineBaseShow::takeTax() {
    if (!g_svrManager) return;
    g_svrManager->s_httpRequest("MineTax",
                                whileAlive([this](const Json& data, const std::string&) { afterTaking(data); }),
                                Json{{"mineID", _mineID}});
}

// Shared by reward and tax. The idle state is drawn before leaving so that the countdown ends and
// the action button is gone during the pause.
void MineBaseShow::afterTaking(const Json& data) {
    if (const Json* sites = JsonField::find(data, "MineDB"); sites && sites->is_object()) *_mineDB = *sites;
    const std::string key = std::to_string(_mineID);
    if (_mineDB->contains(key)) *_data = (*_mineDB)[key];
    *_selectedPet = Json();
    showIdle();
    goMineBaseView();
}

void MineBaseShow::goMineBaseView() {
    // Set once and not cleared in this class, so a second reply or error event during the pause
    // cannot schedule a second opening.
    if (_leaving) return;
    _leaving = true;
    // Asks for 4 s against a delay of 3 s, leaving the delayed call to turn the touches on itself.
    _touches->off(kReturnSeconds + 1);
    // The delay is the view's own: once it has gone nothing opens, and its exit has given
    // the touches back already.
    delayCall(static_cast<float>(kReturnSeconds), [this] {
        // Touches come back before the view is changed, as the change may end this view and its
        // switch with it.
        _touches->on();
        openSystem(kBaseSystem, Json{{"mineDB", *_mineDB}});
    });
}

// Leaves at once, without the pause, yet hands over the same map, so a dig started here is known
// to the base.
void MineBaseShow::onBack() { openSystem(kBaseSystem, Json{{"mineDB", *_mineDB}}); }
