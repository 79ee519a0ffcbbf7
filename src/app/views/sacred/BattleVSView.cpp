/*
 * Presents two fighters before a duel on a timed splash that removes itself. The registered opener
 * unpacks the tip's arguments into the constructor, which maps attacker and defender to panels and
 * fills them. show() then starts the slides, the emblem, the shake and the removal together, each
 * with its own delay. No step waits for another to finish, so changing one constant does not shift
 * the rest.
 */
#include "app/views/sacred/BattleVSView.h"

#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "app/views/VsBanner.h"
#include "config/Texts.h"
#include "managers/TipManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/ActionComposite.h"
#include "platform/scene/ActionInstant.h"
#include "platform/scene/ActionInterval.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ScreenShake.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = [] {
    TipManager::setOpener(BattleVSView::NAME, [](const TipManager::TipArgs& args) -> std::shared_ptr<platform::Node> {
        const Json none;
        const Json& data = args.data ? *args.data : none;
        // Keys "a" and "b" are the attacker and the defender. A missing "c", or one that is not
        // the boolean true, makes the flag false.
        return std::make_shared<BattleVSView>(data.value("a", Json()), data.value("b", Json()),
                                              data.value("c", Json()) == true);
    });
    return true;
}();

// The cast gives null for a missing node as well as for one that is not a text, so both are
// skipped quietly.
void outline(const std::shared_ptr<platform::Node>& node, const std::string& text) {
    if (auto label = std::dynamic_pointer_cast<platform::ui::Text>(node)) {
        label->setString(text);
        label->enableOutline(platform::Color4B(0, 0, 0, 255), 1);
    }
}

}  // namespace

BattleVSView::BattleVSView(const Json& atker, const Json& defer, bool isAtkerLeft) {
    if (!loadContent(kLayout)) return;
    // The own room's fighter stands on the right ("nodeOpponent"), whichever attacks.
    fill("Opponent", isAtkerLeft ? atker : defer);
    fill("Self", isAtkerLeft ? defer : atker);
    // The layout's attack markers are hidden in both panels, whichever side attacks.
    for (const char* marker : {"imgSelfAttack", "imgOpponentAttack"})
        if (auto m = part(marker)) m->setVisible(false);
}

BattleVSView::~BattleVSView() = default;

std::string BattleVSView::nameIn(const char* panel) const {
    // Any panel name other than "nodeSelf" reads the opponent's label.
    const std::string side = std::string(panel) == "nodeSelf" ? "Self" : "Opponent";
    auto label = part<platform::ui::Text>("lbl" + side + "Name");
    return label ? label->getString() : "";
}

void BattleVSView::fill(const char* side, const Json& entry) {
    const std::string s = side;
    const std::string name = JsonField::textOr(entry, "name", "");
    // The head is chosen by a key made from the id: petID 12 gives "pet12", and an entry without
    // one gives "pet0".
    VsBanner::putHead(part("node" + s + "Icon"), "pet" + std::to_string(JsonField::wholeOr(entry, "petID", 0)), name);
    outline(part("lbl" + s + "Name"), name);
    outline(part("lbl" + s + "Fight"), texts::get(kTextPower));
    outline(part("lbl" + s + "Val"), lazy::intToString(static_cast<double>(JsonField::wholeOr(entry, "power", 0))));
}

void BattleVSView::show() {
    TipBase::show();
    const float width = platform::Director::getInstance().getVisibleSize().width;
    VsBanner::slideSidesIn(part("nodeSelf"), part("nodeOpponent"), width, kSlideDelay, kSlide);
    if (auto emblem = part("imgVS")) {
        // The layout position is saved as the target before the emblem is moved out to the left;
        // reading it later would lose the destination.
        const float target = emblem->getPositionX();
        emblem->setPositionX(-emblem->getContentSize().width / 2);
        // The delay passed is the difference of the two constants, 0.5 - 0.2 = 0.3 s, and the move
        // itself takes 0.1 s.
        emblem->runAction(VsBanner::after(kEmblemDelay - kSlideDelay,
                                platform::MoveTo::create(kEmblemSlide, platform::Vec2(target, emblem->getPositionY()))));
    }
    // The shake runs on the whole scene, not on the splash, so the lambda captures nothing from
    // this node.
    delayCall(kShakeDelay, [] {
        if (auto scene = platform::Director::getInstance().getRunningScene())
            scene->runAction(platform::ScreenShake::create(0.1f, 10));
    });
    // Goes at once, without the closing animation or sound.
    runAction(VsBanner::after(kLife, platform::RemoveSelf::create()));
}
