/*
 * Shows the amounts of the pending rebate and sends the claim for it. The constructor fills the
 * texts and puts a rich label where the layout has a plain placeholder. The claim button leads to
 * onClaim, whose reply calls setUIstatus, and that switches the dialog to its taken state and
 * sends an event to the rest of the game.
 */
#include "app/tips/ChargeRebate/ChargeRebateTips.h"

#include <nlohmann/json.hpp>

#include "app/components/RichLabel.h"
#include "config/Texts.h"
#include "engine/Context.h"
#include "managers/ActivityManager.h"
#include "managers/SvrManager.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/core/Log.h"
#include "serviceModel/EventNames.h"

using platform::Json;
using platform::JsonField;

void ChargeRebateTips::installOpener() {
    TipManager::setOpener(NAME, [](const TipManager::TipArgs&) -> std::shared_ptr<platform::Node> {
        // Checked before anything is built; the null result tells the caller that no dialog was
        // made.
        if (!g_activityManager || !g_activityManager->isChargeRebateOpen()) {
            platform::Log::warning("tips: {} has no top-up rebate to show", NAME);
            return nullptr;
        }
        return std::make_shared<ChargeRebateTips>();
    });
}

ChargeRebateTips::ChargeRebateTips() {
    setName(NAME);
    if (!loadContent(kLayout)) return;
    setText("lblTitle", texts::get(kTextTitle));
    setText("Text_16", texts::get(kTextTaken));
    // Stays hidden until setUIstatus shows it in place of the claim button.
    show("Text_16", false);
    setText("Button_5", texts::get(kTextClaim));
    onClick("btnClose_2", [this] { hide(); });
    onClick("Button_5", [this] { onClaim(); });
    const Json rebate = g_activityManager ? g_activityManager->getValue("topupRebate") : Json();
    if (auto place = part("Text_10")) {
        RichLabel::Params params;
        params.fontSize = 22;
        params.fontColor = platform::Color3B(0, 0, 0);
        params.outline = false;
        params.dimensions = platform::Size(kLineWidth, 0);
        _description = RichLabel::create(params);
        _description->setName("lblDesc");
        // The text's top left corner where the placeholder's stood.
        const platform::Size size = place->getContentSize();
        const platform::Vec2 anchor = place->getAnchorPoint();
        // Moves from the placeholder's anchor to its top left corner. A placeholder at (200, 100),
        // 100 by 40 and anchored at its centre, gives (200 - 50, 100 + 20) = (150, 120).
        _description->setPosition({place->getPositionX() - size.width * anchor.x,
                                   place->getPositionY() + size.height * (1 - anchor.y)});
        // The amounts come from the world: shown as they stand, never read as markup.
        const auto amount = [&rebate](const char* name) {
            // Escaping is done per amount and not on the finished sentence, so markup in the text
            // itself still takes effect.
            return RichLabel::escapePlayerText(JsonField::shownTextAt(rebate, name));
        };
        _description->setLabelString(
            texts::get(kTextDesc, kRebatePercent, amount("money"), amount("diamond"), amount("vipExp")));
        place->setVisible(false);
        // Added to the placeholder's own parent, because the position above is expressed in that
        // parent's coordinates.
        if (place->getParent()) place->getParent()->addChild(_description);
    }
}

ChargeRebateTips::~ChargeRebateTips() = default;

void ChargeRebateTips::onClaim() {
    if (!g_svrManager) return;
    // The reply can arrive after the player has closed the dialog, and the handler captures this,
    // so it is wrapped in whileAlive.
    g_svrManager->s_httpRequest(kRequest, whileAlive([this](const Json&, const std::string&) { setUIstatus(); }));
}

void ChargeRebateTips::setUIstatus() {
    show("Text_16", true);
    show("Button_5", false);
    if (g_gameContext) g_gameContext->dispatchEvt(Json{{"name", CITY_MSG::UPDATE_MAIN_ICON}});
}
