/*
 * Turns a tap on one of three camp pictures into a confirmed choice sent to the server. onCamp
 * hides the dialog and opens a confirmation, whose buttons lead to open for another choice or to
 * sendCamp. The continuation and the league flag are copied from step to step, because no single
 * dialog lives through the whole exchange. The flag decides the pictures, the stated bonus and the
 * request.
 */
#include "app/tips/CorsairCampTip.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/GAudioManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;

namespace {
const platform::Color4B kDarkBrown(92, 52, 20, 255);
constexpr float kExplainSize = 24;
const platform::Size kExplainArea(540, 90);
}  // namespace

CorsairCampTip::CorsairCampTip() {
    setName(NAME);
    auto root = loadContent(kLayout);
    if (!root) return;
    auto text = [&](const char* name) { return part<platform::ui::Text>(name); };
    if (auto title = text("titleLabel")) title->setString(texts::get(kTextTitle));
    if (auto explain = text("explainLabel")) {
        explain->setString(texts::get(kTextExplain));
        explain->setFontSize(kExplainSize);
        explain->setTextColor(kDarkBrown);
        // The line wraps within the dialog.
        explain->setTextAreaSize(kExplainArea);
        explain->setTextHorizontalAlignment(platform::TextHAlignment::Center);
    }
    onClick("Button_close", [this] { hide(); });
    // Camps count from 1 and the node array from 0, so camp 1 is kPictureNodes[0], which is
    // "Image_2".
    for (int camp = 1; camp <= 3; ++camp) {
        auto picture = part<platform::ui::Widget>(kPictureNodes[camp - 1]);
        if (!picture) continue;
        picture->setTouchEnabled(true);
        // Grows while held, back to size when the finger slides off; a release over it
        // picks.
        picture->setZoomScale(kPressedScale);
        picture->addClickEventListener(whileAlive([this, camp](platform::ui::Widget* sender) {
            if (g_audioManager) g_audioManager->dispatchClickSoundEvent(sender);
            onCamp(camp);
        }));
    }
    // The flag is still false here, so the boss pictures appear first; setOnConfirmCallback calls
    // this again once it knows the real flag.
    showPictures();
}

CorsairCampTip::~CorsairCampTip() = default;

void CorsairCampTip::setOnConfirmCallback(Continuation continuation, bool isLeague) {
    _continuation = std::move(continuation);
    _isLeague = isLeague;
    showPictures();
}

void CorsairCampTip::showPictures() {
    // Without a loaded layout there are no pictures to change, though the callback and the flag
    // are still kept.
    if (!_node) return;
    const auto& pictures = _isLeague ? kLeaguePictures : kBossPictures;
    for (int i = 0; i < 3; ++i)
        if (auto picture = part<platform::ui::ImageView>(kPictureNodes[i]))
            picture->loadTexture(pictures[i]);
}

std::string CorsairCampTip::campName(int camp) { return texts::get(kCampNameBase + camp); }

int CorsairCampTip::bonus(bool isLeague) {
    if (!isLeague) return kBossBonus;
    const auto control = g_clientDB ? g_clientDB->getCtrlNumber("league_fight_damage_camp") : std::nullopt;
    // The cast drops any fraction: a control of 250 gives 2. A missing control or database gives
    // 0.
    return static_cast<int>(control.value_or(0) / 100);
}

void CorsairCampTip::onCamp(int camp) {
    // Keeps an outside call from naming or sending a camp that has no picture.
    if (camp < 1 || camp > 3) return;
    // The confirmation outlives this dialog: it holds copies, not the dialog.
    const Continuation continuation = _continuation;
    const bool league = _isLeague;
    // From here on only the local copies and static methods are used, so the rest holds even if
    // hiding frees the dialog. It also comes before the manager check, so the dialog closes either
    // way.
    hide();
    if (!g_tipManager) return;
    const std::string name = campName(camp);
    g_tipManager->showConfirm(
        [continuation, league, camp](int button) {
            // Button 1 carries the pick-again text and button 2 the send text, in the order they
            // are passed below. Any other value sends nothing and opens nothing.
            if (button == 1)
                open(continuation, league);
            else if (button == 2)
                sendCamp(camp, league, continuation);
        },
        texts::get(kTextConfirmTitle), Json(texts::get(kTextMessage, name, name, bonus(league))),
        texts::get(kTextPickAgain), texts::get(kTextSend));
}

// The two requests spell their key differently, "CampID" for the league and "campID" for the boss,
// so name and key have to be switched together.
void CorsairCampTip::sendCamp(int camp, bool isLeague, const Continuation& continuation) {
    if (!g_svrManager) return;
    // A refused choice is shown by the request layer and calls nothing.
    g_svrManager->s_httpRequest(
        isLeague ? "LeagueChoiceCamp" : "bossSelectCamp",
        [continuation](const Json& reply, const std::string&) {
            // The continuation is captured by copy, because the reference parameter may be gone by
            // the time the reply comes.
            if (continuation) continuation(reply);
        },
        isLeague ? Json{{"CampID", camp}} : Json{{"campID", camp}});
}

std::shared_ptr<platform::Node> CorsairCampTip::open(const Continuation& continuation, bool isLeague) {
    if (!g_tipManager) return nullptr;
    TipManager::TipArgs args;
    args.reply = continuation;
    // The flag travels as JSON under the same key that the opener reads back, so the two must be
    // renamed together.
    args.data = std::make_shared<const Json>(Json{{"isLeague", isLeague}});
    return g_tipManager->showTipLayer(NAME, std::move(args));
}

void CorsairCampTip::installOpener() {
    TipManager::setOpener(NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        auto tip = std::make_shared<CorsairCampTip>();
        const Json& league = args.arg("isLeague");
        // A missing or non-boolean flag means the boss. The type is tested first because
        // get<bool>() throws on other JSON types.
        tip->setOnConfirmCallback(args.reply, league.is_boolean() && league.get<bool>());
        return tip;
    });
}
