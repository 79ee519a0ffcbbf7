/*
 * Wires the bar's buttons once in init and leaves what depends on the tab to updateTab. The
 * numbers are read from the friend manager on each such call, so it must be called again after
 * they change.
 */
#include "app/views/friend/FriendBottom.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/utility/lazy.h"
#include "config/Texts.h"
#include "managers/FriendManager.h"
#include "managers/TipManager.h"

FriendBottom::FriendBottom() { setName("FriendBottom"); }
FriendBottom::~FriendBottom() = default;

void FriendBottom::init() {
    setAnchorPoint(platform::Vec2(0, 0));
    setText("btnRecommend", texts::get(kTextRecommend));
    setText("btnAdd", texts::get(kTextAdd));
    setText("btnDraw", texts::get(kTextDrawAll));
    for (const char* name : {"btnRecommend", "btnAdd", "btnDraw"})
        lazy::scaleBtn(part<platform::ui::Widget>(name), kPressedScale);
    onClick("btnRecommend", [] {
        if (g_tipManager) g_tipManager->showRecommendFriend();
    });
    onClick("btnAdd", [] {
        if (g_tipManager) g_tipManager->showAddFriend();
    });
    // The callback is looked up at the tap, so setDrawAll may come after init.
    onClick("btnDraw", [this] {
        if (_onDrawAll) _onDrawAll();
    });
}

void FriendBottom::updateTab(int tab) {
    // Visibility is set before the manager is tested, so the buttons suit the tab even when no
    // numbers can be read.
    show("btnRecommend", tab == 1);
    show("btnAdd", tab == 1);
    show("btnDraw", tab == 2);
    if (!g_friendManager) return;
    if (tab == 1) {
        setText("lblTitle", texts::get(kTextFriends));
        setText("lblCount", fmt::format("{}/{}", g_friendManager->getFriendNum(), g_friendManager->getMaxFriendNum()));
        return;
    }
    const int64_t received = g_friendManager->getMpNum();
    setText("lblTitle", texts::get(kTextGiftsLeft));
    // With a maximum of 20 and 5 already received, the text is given 15.
    setText("lblCount", texts::get(kTextGiftsCount, g_friendManager->getMaxDrawMpNum() - received));
}
