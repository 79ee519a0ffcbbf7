/*
 * Builds the whole banner in init and leaves the rest to timed actions. The root is placed first,
 * then fillSide writes each side, the player's from the self model and pet manager, the opponent's
 * from the battle manager's enemy record. After that the slides, the emblem's crossing and the
 * removal of the view are started together, each with its own delay. A missing manager leaves its
 * values empty or zero.
 */
#include "app/views/battle/VsView.h"

#include <string>

#include "app/battleflow/BattleManager.h"
#include "app/utility/lazy.h"
#include "app/views/VsBanner.h"
#include "app/views/battle/ResultLabels.h"
#include "config/Texts.h"
#include "launcher/LauncherConfig.h"
#include "managers/PetManager.h"
#include "managers/UIHelper.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/ui/ImageView.h"
#include "serviceModel/SelfModel.h"

namespace {
constexpr int kTextPower = 127048;
}  // namespace

using platform::Json;
using platform::JsonField;

namespace {
// Run for its side effect: initialising the constant ties the class to its layout name.
const bool registered = [] {
    c_Base::ccsClass<VsView>(VsView::NAME);
    return true;
}();

constexpr float kSlideDelay = 0.2f;
constexpr float kSlide = 0.3f;
constexpr float kEmblemDelay = 1;
constexpr float kEmblemSlide = 0.2f;
constexpr float kRaise = 150;

}  // namespace

void VsView::init() {
    auto view = self();
    auto root = node();
    if (!view || !root) return;
    view->setLocalZOrder(kDepth);
    const auto screen = platform::Director::getInstance().getVisibleSize();
    root->setAnchorPoint(platform::Vec2(0, 0.5f));
    // The anchor is the middle of the left edge, so y is the root's centre line: on a screen 1136
    // high, 568 + 150 = 718.
    root->setPosition(-static_cast<float>(g_launcherConfig.ADPAT_OFFSET_X), screen.height / 2 + kRaise);

    for (const char* caption : {"lblSelfFight", "lblOpponentFight"}) {
        ResultLabels::outline(getUI(caption));
        ResultLabels::set(getUI(caption), texts::get(kTextPower));
    }
    std::string face;
    std::string name;
    if (g_selfModel) {
        if (g_uiHelper) face = g_uiHelper->getFaceResByID(Json(g_selfModel->getFaceID()));
        name = JsonField::textOr(g_selfModel->getRoleVo(), "roleName", "");
    }
    fillSide("Self", face, name, g_petManager ? g_petManager->getTeamFightPoint() : 0);
    const Json enemy = g_battleManager ? g_battleManager->getEnemy() : Json::object();
    // Null when the record has no face; the side then gets an empty face code and no head.
    const Json* enemyFace = JsonField::find(enemy, "face");
    fillSide("Opponent", g_uiHelper && enemyFace ? g_uiHelper->getFaceResByID(*enemyFace) : std::string(),
             JsonField::textOr(enemy, "name", ""), JsonField::wholeOr(enemy, "power", 0));

    // Both sides start a screen beyond their edges and meet; the emblem crosses later.
    const float width = screen.width;
    VsBanner::slideSidesIn(getUI("nodeSelf"), getUI("nodeOpponent"), width, kSlideDelay, kSlide);
    if (auto emblem = getUI("imgVS")) {
        const float w = emblem->getContentSize().width;
        // Starts just outside the left edge and ends with its x in the middle: 100 wide on a 640
        // screen, it goes from -100 by 420 to 320. It moves from 1 s to 1.2 s, after the sides
        // have met, and so stands for a second before the banner goes.
        emblem->setPositionX(-w);
        emblem->runAction(
            VsBanner::after(kEmblemDelay, platform::MoveBy::create(kEmblemSlide, platform::Vec2(w + width / 2, 0))));
    }
    // The banner goes by itself, whatever the battle has begun meanwhile.
    view->runAction(VsBanner::after(kLife, platform::RemoveSelf::create()));
}

void VsView::fillSide(const char* side, const std::string& face, const std::string& name, int64_t power) {
    // Layout parts are found by names built around this word, such as "nodeSelfIcon" and
    // "lblSelfVal", so the layout must name both sides alike.
    const std::string s = side;
    // The head of the side's face code stands in the middle of the side's frame.
    if (!face.empty()) VsBanner::putHead(getUI("node" + s + "Icon"), face, name);
    auto nameLabel = getUI("lbl" + s + "Name");
    auto value = getUI("lbl" + s + "Val");
    ResultLabels::outline(nameLabel);
    ResultLabels::outline(value);
    ResultLabels::set(nameLabel, name);
    ResultLabels::set(value, lazy::intToString(static_cast<double>(power)));
    if (auto attack = getUI("img" + s + "Attack")) {
        attack->setScale(4);
        attack->setVisible(false);
    }
}
