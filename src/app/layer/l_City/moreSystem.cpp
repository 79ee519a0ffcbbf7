/*
 * Lays out the icons of the systems the player's level allows in a grid of three columns, with a
 * red point on those that ask for attention. init sets the title and the close button, then
 * setData builds the grid from the system manager's list. setData can run again: it removes the
 * old icons and starts over. The shown ids and the icon nodes are kept in two lists of equal
 * order, which iconOf searches.
 */
#include "app/layer/l_City/moreSystem.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/layer/l_City/c_SystemIcon.h"
#include "app/utility/lazy.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/BattlePetManager.h"
#include "managers/SystemFuncsManager.h"
#include "managers/TransformManager.h"
#include "platform/core/JsonField.h"
#include "platform/scene/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

using platform::Json;
using platform::JsonField;

void moreSystem::onNodeEnter(platform::Node& node) {
    c_Base::onNodeEnter(node);
    centreOnScreen();
}

void moreSystem::init() {
    if (auto title = part<platform::ui::Text>("lblTitle")) {
        title->setString(texts::get(kTextTitle));
        title->enableOutline({0, 0, 0, 255}, 2);
    }
    if (auto close = part<platform::ui::Button>("btnClose"))
        close->addClickEventListener([call = whileAlive([this] { onClose(); })](platform::ui::Widget*) mutable { call(); });
    setData();
}

void moreSystem::onClose() { hide(); }

void moreSystem::setData() {
    if (!g_systemModelManager) return;
    // A reference, so the erase below changes the manager's own list and not a copy for this
    // panel.
    std::vector<int64_t>& list = g_systemModelManager->MoreSystemList;
    // The login's notice data switches the forum off for the rest of the run.
    const Json* login = g_selfModel ? &g_selfModel->getLoginVo() : nullptr;
    const Json* data = login ? JsonField::find(*login, "data") : nullptr;
    const Json* notice = data ? JsonField::find(*data, "noticeDB") : nullptr;
    if (notice && JsonField::wholeOr(*notice, "forum", 1) == 0)
        list.erase(std::remove(list.begin(), list.end(), kForumID), list.end());

    const int64_t level = g_selfModel ? g_selfModel->getLevel() : 0;
    // Decides by level whether an id gets an icon. System 1420 needs the level of its fifth entry,
    // and is kept when fewer than five exist. System 5100 is left out without its manager, while
    // for 3900 and 5200 a missing limit counts as 0.
    auto kept = [&](int64_t id) {
        switch (id) {
        case 1420: {
            auto state = g_systemModelManager->getSystemState("genius");
            if (!state || !(*state)["entries"].is_array() || (*state)["entries"].size() < 5) return true;
            return level >= JsonField::wholeOr((*state)["entries"][4], "level", 0);
        }
        case 3900: return level >= g_systemModelManager->getSystemOpenTeamLv(3900).value_or(0);
        case 5200: return level >= (g_battlePetManager ? g_battlePetManager->animal_level : 0);
        case 5100: return g_transformManager && static_cast<double>(level) >= g_transformManager->mirror_level_2;
        default: return true;
        }
    };
    // The nodes are removed before the list is cleared, since these weak pointers are how the old
    // icons are found.
    for (auto& icon : _icons)
        if (auto node = icon.lock()) node->removeFromParent();
    _icons.clear();
    _shown.clear();
    auto root = node();
    if (!root) return;
    for (int64_t id : list) {
        if (!kept(id)) continue;
        auto icon = c_Base::createNode_ccs(c_SystemIcon::NAME);
        auto* view = icon ? c_Base::viewOf<c_SystemIcon>(icon.get()) : nullptr;
        if (!view) continue;
        // The place follows from the icons already shown, so a skipped system leaves no gap. The
        // fifth icon has n = 4, column 1 and row 1, and stands at x 285, y 275.
        const int n = static_cast<int>(_shown.size());
        icon->setPosition({125.0f + 160.0f * static_cast<float>(n % 3), 435.0f - 160.0f * static_cast<float>(n / 3)});
        root->addChild(icon);
        view->initNodeWithID(id, this);
        // This comes after initNodeWithID because the icon's size, which places the point, is set
        // there from its mask.
        auto point = lazy::addRedPoint(icon, {icon->getContentSize().width - 10, icon->getContentSize().height - 10}, 5);
        if (point) point->setVisible(g_systemModelManager->isRedPoint(id));
        // Both lists grow together, and only for an icon that was really made, so one index fits
        // both.
        _shown.push_back(id);
        _icons.push_back(icon);
    }
}

std::shared_ptr<platform::Node> moreSystem::iconOf(int64_t sysID) const {
    for (size_t i = 0; i < _shown.size() && i < _icons.size(); ++i)
        if (_shown[i] == sysID) return _icons[i].lock();
    return nullptr;
}
