/*
 * Dresses one row according to its player's type and passes button taps on to a listener set from
 * outside. The row does not decide what a tap means: view, challenge and fight rows all call the
 * same listener with the user id. Head taps are handled here instead. While it is on screen, the
 * button of another player's row is known to the guide under a name that ends in the user id.
 */
#include "app/views/arena/ArenaPlayerCell.h"

#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "app/views/ArenaIcon.h"
#include "app/views/OpponentCard.h"
#include "config/Texts.h"
#include "managers/GuideManager.h"
#include "managers/TipManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using platform::Json;

ArenaPlayerCell::ArenaPlayerCell(const ArenaPlayer& player) : ArenaRowCell(player) {
    setName("ArenaPlayerCell");
}

void ArenaPlayerCell::init() {
    if (!hasLayout()) return;
    showHead([this] { onHeadTap(); });
    setText("lblPowerCap", texts::get(kTextPower));
    setText("lblPower", lazy::intToString(static_cast<double>(_player.power)));
    show("imgTrend", false);

    // The own row and the fights have backgrounds of their own; a view-only row keeps the layout's.
    auto background = [this](const char* name) {
        // Shows the named background and hides the other two. The names are compared as strings,
        // since comparing the two char pointers would compare addresses.
        for (const char* each : {"imgBg", "imgBgOwn", "imgBgFight"})
            if (auto bg = part(each)) bg->setVisible(std::string(each) == name);
    };
    auto button = part<platform::ui::Button>("btnAction");
    if (!button) return;
    button->addClickEventListener(whileAliveForLife([this](platform::ui::Widget*) { onButton(); }));
    switch (_player.type) {
        // The own row's button is disabled as well as hidden, and onEnter() does not offer it to
        // the guide.
        case ArenaPlayer::ArenaSelf:
            button->setVisible(false);
            button->setEnabled(false);
            background("imgBgOwn");
            break;
        case ArenaPlayer::ArenaTop:
            button->setTitleText(texts::get(kTextView));
            button->loadTextures(kViewUp, kViewDown, "");
            break;
        case ArenaPlayer::ArenaChallenge:
            button->setTitleText(texts::get(kTextChallenge));
            background("imgBgFight");
            break;
        // Any type not named above is treated as a fight for rewards.
        default:
            button->setTitleText(texts::get(kTextFight));
            background("imgBgFight");
            break;
    }
}

ArenaPlayerCell::~ArenaPlayerCell() = default;

// User id 42 registers as "views.arena.ArenaPlayerCell.42". onExit() must use the same condition
// and the same name, or the entry would stay behind.
void ArenaPlayerCell::onEnter() {
    Node::onEnter();
    if (g_guideManager && _player.type != ArenaPlayer::ArenaSelf)
        g_guideManager->register_(kGuidePrefix + std::to_string(_player.userid), part("btnAction"));
}

void ArenaPlayerCell::onExit() {
    if (g_guideManager && _player.type != ArenaPlayer::ArenaSelf)
        g_guideManager->unregister(kGuidePrefix + std::to_string(_player.userid));
    Screen::onExit();
}

void ArenaPlayerCell::onButton() {
    // A second tap within the guard does nothing more.
    if (_guard) return;
    _guard = true;
    delayCall(kTapGuard, [this] { _guard = false; });
    // The guide moves on before the listener runs, so the step is counted even when no listener is
    // set.
    if (g_guideManager) g_guideManager->nextStep();
    if (_challenge) _challenge(_player.userid);
}

void ArenaPlayerCell::onHeadTap() {
    if (_player.type == ArenaPlayer::ArenaSelf) {
        if (g_tipManager) g_tipManager->flyMsg(texts::get(kTextSelf));
        return;
    }
    OpponentCard::ask(_player.userid);
}
