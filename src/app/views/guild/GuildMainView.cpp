/*
 * Runs the guild hall: init finds the layout's nodes, wires their touches and sends the requests,
 * and onInfoRsp fills the screen once the guild's reply is in. Replies serve as signals only,
 * since the handlers ignore their payload and read g_guildManager instead. Marks are redrawn after
 * that reply and on each award event, and _marks keeps the node that currently stands for each
 * building. A tap runs through makeTouchable into tapBuilding, which opens a screen at once or
 * waits for a server reply first. Callbacks that use the hall go through whileAlive because they
 * can come back after it has closed.
 */
#include "app/views/guild/GuildMainView.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/tips/SysTip.h"
#include "app/utility/ArmatureHelpers.h"
#include "app/views/CityViewClass.h"
#include "app/views/guild/GuildPress.h"
#include "app/views/guild/GuildTopPanel.h"
#include "config/ClientDB.h"
#include "config/GlobalConstants.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/GuildManager.h"
#include "managers/SceneManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/anim/Armature.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionEase.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;
using platform::ui::Widget;

namespace {

// Initialised for its side effect: the class is registered during static initialisation, and
// nothing here reads the value.
const bool registered = CityViewClass::add<GuildMainView>();

const platform::Color4B kOutline(0, 0, 0, 255);

void flyMsg(const std::string& text) {
    if (g_tipManager) g_tipManager->flyMsg(text);
}

void openView(const char* view) {
    if (g_sceneManager) g_sceneManager->NewChangeView(Json{{"folder", GuildMainView::FOLDER}, {"view", view}});
}

// Pops the mark in to `scale` and bobs it by 12 between `base` and `base` + 12 for ever.
void popAndBob(const std::shared_ptr<platform::Node>& mark, float scale, float base) {
    // A redraw can find the mark still moving. Without stopping the tagged actions first, a second
    // endless bob would run beside the old one and both would set the position.
    mark->stopActionByTag(GuildMainView::kBobTag);
    mark->stopActionByTag(GuildMainView::kPopTag);
    mark->setScale(0);
    auto pop = platform::EaseElasticInOut::create(platform::ScaleTo::create(1, scale));
    pop->setTag(GuildMainView::kPopTag);
    mark->runAction(pop);
    // Only x is taken from the node. Its y may be anywhere within a bob when a redraw comes, so
    // the height is set from `base`; taking the current y would let the mark drift upwards with
    // each redraw.
    const float x = mark->getPosition().x;
    mark->setPosition(platform::Vec2(x, base));
    // One bob lasts a second, half up and half down, and runs alongside the one-second pop. With a
    // base of 30 the mark moves 30, 42, 30.
    auto bob = platform::RepeatForever::create(
        platform::Sequence::create({platform::MoveTo::create(0.5f, platform::Vec2(x, base + GuildMainView::kBob)),
                                    platform::MoveTo::create(0.5f, platform::Vec2(x, base))}));
    bob->setTag(GuildMainView::kBobTag);
    mark->runAction(bob);
}

}  // namespace

GuildMainView::GuildMainView() { setName(VIEW); }
GuildMainView::~GuildMainView() = default;

// The layout's node numbers run one ahead of the buildings: building 1 is ProjectNode_2 and
// building 6 is ProjectNode_7. An index outside 1 to 6 gives null, so callers must test the
// result.
std::shared_ptr<platform::Node> GuildMainView::building(int i) const {
    if (i < 1 || i > kBuildings) return nullptr;
    return part("ProjectNode_" + std::to_string(i + 1));
}

// Looks the image up in the layout instead of in _marks, because the copy's entry there may be its
// animation while drawMark still needs the image.
std::shared_ptr<platform::ui::ImageView> GuildMainView::markImage(int i) const {
    auto node = building(i);
    return node ? platform::ui::LayoutReader::findAs<platform::ui::ImageView>(node, "imgMark") : nullptr;
}

std::shared_ptr<platform::Node> GuildMainView::markOf(int i) const {
    return i >= 1 && i <= kBuildings ? _marks[static_cast<size_t>(i - 1)] : nullptr;
}

bool GuildMainView::markShown(int i) const {
    auto mark = markOf(i);
    return mark && mark->isVisible();
}

void GuildMainView::init() {
    // Without a layout nothing below happens, so no request is sent and no event is listened to
    // either.
    if (!hasLayout()) return;

    if (auto holder = part("topPanel")) _top = GuildTopPanel::create(holder);
    if (_top) {
        _top->setReturnBtnClickListener(whileAlive([this] { onReturn(); }));
        // The help image takes the hall's own press, leave and release handling.
        if (auto help = part("HELP")) makeTouchable(help, [](GuildMainView& v) { v.onHelp(); });
    }

    for (int i = 1; i <= kBuildings; ++i) {
        auto node = building(i);
        if (!node) continue;
        const size_t at = static_cast<size_t>(i - 1);
        if (auto image = platform::ui::LayoutReader::findAs<platform::ui::ImageView>(node, "imgBuild")) {
            image->loadTexture(kBuildImages[at]);
            // `i` is captured by value, since the handler runs long after the loop has ended.
            makeTouchable(image, [i](GuildMainView& v) { v.tapBuilding(i); });
        }
        if (auto name = platform::ui::LayoutReader::findAs<platform::ui::Text>(node, "lblName")) {
            name->setString(texts::get(kTextNames[at]));
            name->enableOutline(kOutline, 2);
        }
        auto mark = markImage(i);
        if (mark) {
            if (*kMarkImages[at]) mark->loadTexture(kMarkImages[at]);
            // Marks start hidden and stay so until drawMark has flags that light them.
            mark->setVisible(false);
        }
        // For the copy this is a first value: drawMark puts the animation here unless an award is
        // waiting.
        _marks[at] = mark;
        if (i == kCopy) {
            _effect = getAnim("scene", kCopyEffect);
            if (_effect) {
                _effect->setScale(kEffectScale);
                _effect->setAnchorPoint(platform::Vec2(0.5f, 0));
                // The animation takes its x from the image mark so that the two appear at the same
                // place when one replaces the other. Without an image it sits at x 0.
                _effect->setPosition(platform::Vec2(mark ? mark->getPosition().x : 0, kEffectBase));
                _effect->setVisible(false);
                node->addChild(_effect, 5);
            }
        }
    }
    if (auto name = part<platform::ui::Text>("lblName")) name->enableOutline(kOutline, 2);
    if (auto rank = part("RANK")) makeTouchable(rank, [](GuildMainView& v) { v.onRank(); });
    if (auto notice = part("NOTICE")) makeTouchable(notice, [](GuildMainView& v) { v.toggleNotice(); });
    if (auto text = part<platform::ui::Text>("lblNotice"))
        text->setTextAreaSize(platform::Size(kNoticeWidth, 0));

    if (g_svrManager) {
        // onInfoRsp reads the guild store, so it relies on the store having taken in the reply
        // before this callback runs.
        g_svrManager->s_httpRequest("AllianceInfo", whileAlive([this](const Json&, const std::string&) { onInfoRsp(); }),
                                    Json::object());
        // The donation state is requested only when the store holds none, that is, no object or an
        // empty one. No callback is needed because onHelp reads it from the store when it is
        // pressed.
        const bool noDonation = !g_guildManager || !g_guildManager->getChargeInfo().is_object() ||
                                g_guildManager->getChargeInfo().empty();
        if (noDonation) g_svrManager->s_httpRequest("AllianceChargeInfo", nullptr, Json::object());
    }
    // Only the copy's mark is drawn before any reply, from whatever the store already holds; the
    // other five wait for onInfoRsp or the award event.
    drawMark(kCopy);
    if (g_gameContext)
        keep(g_gameContext->addEvt(AWARD_CENTER::GET_DATA, whileAlive([this](Json&) { drawMarks(); })));
}

void GuildMainView::onInfoRsp() {
    if (!g_guildManager) return;
    const Json& base = g_guildManager->getBaseInfo();
    setText("lblName", JsonField::textOr(base, "alliance_name", ""));
    const int64_t level = JsonField::wholeOr(base, "level", 0);
    int64_t exp = JsonField::wholeOr(base, "exp", 0);
    int64_t need = g_guildManager->getNeedExp(level);
    // A requirement of 0 is read as having no further level, so the one before it is used. If that
    // is 5000, an experience of 7000 is cut to 5000 and the bar gets 5000 of 5000.
    if (need == 0) {
        // At the top level the bar shows the current level's requirement, met.
        need = g_guildManager->getNeedExp(level - 1);
        if (exp > need) exp = need;
    }
    if (_top) {
        _top->setGuildName(JsonField::textOr(base, "alliance_name", ""));
        _top->setExpProgress(exp, need);
        _top->setGuildLevel(level);
        // Honour belongs to the player, so it comes from the self record and not from the guild's
        // base record.
        _top->setMyDonate(JsonField::wholeOr(g_guildManager->getSelfInfo(), "honor", 0));
    }
    drawMarks();
    const std::string notice = JsonField::textOr(base, "internal_notice", "");
    setText("lblNotice", notice.empty() ? texts::get(kTextNoNotice) : notice);
}

void GuildMainView::drawMarks() {
    for (int i = 1; i <= kBuildings; ++i) drawMark(i);
}

// Chooses the node and picture first, then decides whether it shows. An award outranks everything,
// the copy otherwise uses its animation, and the remaining buildings choose a picture by their
// battle flags.
void GuildMainView::drawMark(int i) {
    if (!g_guildManager || i < 1 || i > kBuildings) return;
    const std::vector<bool> flags = g_guildManager->isBuildRedOrAward(i);
    // The flags are read by position, so a list shorter than five leaves the mark exactly as it
    // was.
    if (flags.size() < 5) return;
    const bool red = flags[0], award = flags[1], canSign = flags[2], isSigned = flags[3], inBattle = flags[4];
    const size_t at = static_cast<size_t>(i - 1);
    auto image = markImage(i);
    std::shared_ptr<platform::Node> mark;
    if (award) {
        if (image) image->loadTexture(kAwardImage);
        // Only one of the copy's two marks may show: an award hides the animation here, and the
        // branch below hides the image when the award is gone.
        if (_effect && i == kCopy) _effect->setVisible(false);
        mark = image;
    } else if (i == kCopy) {
        if (image) image->setVisible(false);
        mark = _effect;
    } else {
        // The first flag that holds wins: a building both signed and in battle gets the signed
        // picture. These flags pick the picture only; without red or award the mark stays hidden.
        if (image)
            image->loadTexture(canSign    ? kCanSignImage
                               : isSigned ? kSignedImage
                               : inBattle ? kInBattleImage
                                          : kMarkImages[at]);
        mark = image;
    }
    _marks[at] = mark;
    if (!mark) return;
    const bool lit = red || award;
    // An unlit mark is just hidden. Its actions are left alone until popAndBob clears them the
    // next time it lights.
    if (lit) {
        // The two kinds of mark differ in size and height: the animation pops to 0.5 and bobs from
        // 64 to 76, an image pops to 1.0 and bobs from 30 to 42.
        const bool effect = mark == _effect && _effect;
        popAndBob(mark, effect ? 0.5f : 1.0f, effect ? kEffectBase : kImageBase);
    }
    mark->setVisible(lit);
}

void GuildMainView::makeTouchable(const std::shared_ptr<platform::Node>& node,
                                  std::function<void(GuildMainView&)> action) {
    GuildPress::attach(node, kPressScale, whileAlive([this, action] { action(*this); }));
}

void GuildMainView::tapBuilding(int i) {
    switch (i) {
        case kDonate:
            if (g_sceneManager) g_sceneManager->changeViewBySysID(kDonateSystem);
            return;
        case kCopy: {
            const Json* row = g_clientDB ? g_clientDB->getCtrlCfgBtName("guild_map_open_level") : nullptr;
            // A missing config row gives 0 and so no lock, while a missing guild store counts as
            // level 0. With an opening level of 3, a level 2 guild gets the message and no request
            // is sent.
            const int64_t open = row ? JsonField::wholeOr(*row, "value", 0) : 0;
            const int64_t level = g_guildManager ? JsonField::wholeOr(g_guildManager->getBaseInfo(), "level", 0) : 0;
            if (level < open) return flyMsg(texts::get(kTextCopyLocked, open));
            // The screen opens from the reply, so its data has been asked for beforehand. The odd
            // spelling is the request's name as sent; changing it here alone would ask for
            // something else.
            if (g_svrManager)
                g_svrManager->s_httpRequest("QureyGuildCopyData", whileAlive([](const Json&, const std::string&) {
                    if (g_sceneManager) g_sceneManager->changeViewBySysID(kCopySystem);
                }), Json::object());
            return;
        }
        case kMembers:
            if (g_sceneManager) g_sceneManager->changeViewBySysID(kMembersSystem);
            return;
        case kWar: {
            const bool officer =
                g_guildManager && JsonField::wholeOr(g_guildManager->getSelfInfo(), "rank", 0) > 0;
            // An officer (rank above 0) is asked about registering while sign-up is open. In any
            // other case the tap goes straight to the war screen.
            if (g_guildManager && g_guildManager->getBattleStatus() == GUILD_BATTLE_STATUS::kCanSign && officer &&
                g_tipManager) {
                // Registration is a chain: the tip's callback sends AllianceRegisterBattle, its
                // reply calls openWar, and that sends AllianceFight before the screen opens.
                auto node = g_tipManager->showSysTip(Json::object(), whileAlive([this] {
                    if (g_svrManager)
                        g_svrManager->s_httpRequest("AllianceRegisterBattle",
                                                    whileAlive([this](const Json&, const std::string&) { openWar(); }),
                                                    Json::object());
                }));
                // showSysTip is given an empty record, so the texts are set on the tip afterwards.
                // If the node is not a SysTip they are skipped.
                if (auto* tip = dynamic_cast<SysTip*>(node.get())) {
                    tip->setTitle(texts::get(kTextWarTitle));
                    tip->setContent(texts::get(kTextWarAsk));
                    tip->setlblCenterAlign();
                    tip->setTip("");
                }
                return;
            }
            return openWar();
        }
        case kShop: return openView("GuildShopView");
        case kTerritory:
            if (g_svrManager)
                g_svrManager->s_httpRequest("AllianceCity", whileAlive([](const Json&, const std::string&) {
                    openView("GuildTerritoryInfoView");
                }), Json::object());
            return;
        default: return;
    }
}

// Shared by the direct tap and the registration reply, so both routes fetch the battle data before
// the view opens.
void GuildMainView::openWar() {
    if (g_svrManager)
        g_svrManager->s_httpRequest("AllianceFight", whileAlive([](const Json&, const std::string&) {
            openView("GuildBattleInfoView");
        }), Json::object());
}

void GuildMainView::onHelp() {
    if (!g_tipManager) return;
    // Before the donation state arrives the guild's own level picks the thresholds.
    int64_t level = 0;
    if (g_guildManager) {
        const Json& charge = g_guildManager->getChargeInfo();
        level = JsonField::wholeOr(charge, "allianceLvl", JsonField::wholeOr(g_guildManager->getBaseInfo(), "level", 0));
    }
    const Json row = g_guildManager ? g_guildManager->getChargeInfoDB(level) : Json::object();
    std::string body;
    // Eight plain texts come first, then four with a number: 116093 takes chargeNeedProgress1 and
    // 116096 takes chargeNeedProgress4. A field missing from the row shows as 0.
    for (int id = kTextHelpFirst; id <= kTextHelpPlainLast; ++id) body += texts::get(id);
    for (int k = 1; k <= kTextHelpLast - kTextHelpPlainLast; ++k)
        body += texts::get(kTextHelpPlainLast + k, JsonField::wholeOr(row, "chargeNeedProgress" + std::to_string(k), 0));
    g_tipManager->showNewHelp(Json::array({texts::get(kTextHelpTitle)}), Json::array({body}));
}

void GuildMainView::onRank() {
    if (!g_sceneManager) return;
    if (auto tips = g_sceneManager->getTipsLayer()) g_sceneManager->showCCSView("l_Guild.GuildRank", tips);
}

void GuildMainView::toggleNotice() {
    auto bar = part("noticeBar");
    // Taps are ignored while the board is moving. Its scale is the only record of open or closed,
    // and halfway through it would read as open whichever way it was going.
    if (_noticeMoving || !bar) return;
    _noticeMoving = true;
    const bool shown = bar->getScale() > 0;
    bar->runAction(platform::Sequence::create(
        {platform::EaseExponentialIn::create(platform::ScaleTo::create(kNoticeTime, shown ? 0.0f : 1.0f)),
         platform::CallFunc::create(whileAlive([this] { _noticeMoving = false; }))}));
}

void GuildMainView::onReturn() {
    // Comes before the view change, so that this way out is already marked as a return when the
    // hall is left.
    leaveByReturn();
    if (!g_sceneManager) return;
    // A screen of the hall that came back to it by system id left the hall's own record
    // standing; returning to it would show the hall again.
    const Json record = g_sceneManager->getLastLayerInfo();
    // The record is looked at first and taken off, by the call with true, only if it names the
    // hall. Missing keys become null and do not match, so another screen's record stays.
    if (record.is_object() && record.value("folder", Json()) == FOLDER && record.value("view", Json()) == VIEW)
        g_sceneManager->getLastLayerInfo(true);
    g_sceneManager->returnToView(Json{{"folder", "main"}, {"view", "MainView"}});
}

// Must stay the same folder and view pair that onReturn compares with, or the hall's own record
// would no longer be recognised there.
Json GuildMainView::wayBackRecord() const { return Json{{"folder", FOLDER}, {"view", VIEW}}; }
