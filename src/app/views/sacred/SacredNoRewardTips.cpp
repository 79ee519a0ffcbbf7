/*
 * Warns that a battle will bring no reward and passes the player's choice to the opener's
 * callback. The constructor fills the texts from the sacred manager's rules and wires three
 * buttons: two end in choose(), which closes and answers, while the third flips the manager's
 * warning switch and leaves the dialog open. _closing is shared by the close mark and choose(), so
 * one opening gives at most one answer.
 */
#include "app/views/sacred/SacredNoRewardTips.h"

#include <nlohmann/json.hpp>
#include <string>

#include "app/common/c_Base.h"
#include "app/common/c_Border/Middle.h"
#include "app/components/RichLabel.h"
#include "config/Texts.h"
#include "managers/SacredManager.h"
#include "managers/TipManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

const bool registered = [] {
    TipManager::setOpener(SacredNoRewardTips::NAME, [](const TipManager::TipArgs& args) {
        return std::make_shared<SacredNoRewardTips>(args.callback);
    });
    return true;
}();

}  // namespace

SacredNoRewardTips::SacredNoRewardTips(std::function<void(int)> answer) : _answer(std::move(answer)) {
    auto root = loadContent(kLayout);
    if (!root) return;
    if (auto frameNode = part("frame")) {
        c_Base::createNodeFromNode_ccs(frameNode, "c_Border.Middle");
        if (auto* frame = c_Base::viewOf<c_Border::Middle>(frameNode.get())) {
            frame->setTitle(texts::get(kTextTitle));
            frame->setCloseListener(whileAliveForLife([this] {
                // Closing by the mark leaves _answer uncalled, so the opener hears nothing. The
                // flag also stops a choice tapped after it.
                if (_closing) return;
                _closing = true;
                hide();
            }));
        }
    }
    setText("lblNone", texts::get(kTextNone));
    setText("lblCheck", texts::get(kTextCheck));
    setText("lblCapStake1", texts::get(kTextStake) + ":");
    setText("lblCapStake2", texts::get(kTextStake) + ":");
    setText("lblCapWin", texts::get(kTextWin));
    setText("lblCapLose", texts::get(kTextLose));
    // Without a manager the amounts shown are those of a default-constructed Rules.
    const SacredManager::Rules rules = g_sacredManager ? g_sacredManager->rules() : SacredManager::Rules{};
    setText("lblWinScore", "x" + std::to_string(rules.fierce_reward_fight_win_score));
    setText("lblWinHonor", texts::get(kTextHonor, std::to_string(rules.fierce_reward_fight_win_honor)));
    setText("lblLoseScore", "x" + std::to_string(rules.fierce_reward_fight_lose_score));
    setText("lblLoseHonor", texts::get(kTextHonor, std::to_string(rules.fierce_reward_fight_lose_honor)));
    if (auto holder = part("nodeNote")) {
        RichLabel::Params params;
        params.text = texts::get(kTextNote);
        params.fontSize = 20;
        params.dimensions = platform::Size(kNoteWidth, kNoteHeight);
        auto note = RichLabel::create(params);
        note->setName("richNote");
        holder->addChild(note);
    }
    // A text of 0 leaves the button's title as the layout has it, as for the check button. The
    // action is copied into the listener because the parameter ends with this call.
    auto wire = [this](const char* name, int text, std::function<void()> action) {
        if (auto b = part<platform::ui::Button>(name)) {
            if (text) b->setTitleText(texts::get(text));
            b->addClickEventListener(whileAliveForLife([action](platform::ui::Widget*) { action(); }));
        }
    };
    wire("btnGoOn", kTextGoOn, [this] { choose(1); });
    wire("btnBuy", kTextBuy, [this] { choose(2); });
    wire("btnCheck", 0, [this] { toggleWarning(); });
    // The mark shows the opposite of the switch: it is visible when the warning is turned off.
    if (auto mark = part("imgCheck")) mark->setVisible(g_sacredManager && !g_sacredManager->showRewardNumTips);
}

SacredNoRewardTips::~SacredNoRewardTips() = default;

void SacredNoRewardTips::choose(int choice) {
    if (_closing) return;
    _closing = true;
    // The copy keeps the callback usable after hide(), and the dialog is hidden before the answer
    // runs, so whatever the answer opens comes after it.
    auto answer = _answer;
    hide();
    if (answer) answer(choice);
}

void SacredNoRewardTips::toggleWarning() {
    if (!g_sacredManager) return;
    // The switch lives in the manager and so outlasts this dialog; the mark is then set from the
    // new value, not from a copy kept here.
    g_sacredManager->toggleRewardNumTips();
    if (auto mark = part("imgCheck")) mark->setVisible(!g_sacredManager->showRewardNumTips);
}
