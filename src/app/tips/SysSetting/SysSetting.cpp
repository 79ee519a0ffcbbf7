/*
 * Builds the settings panel in two stages: the constructor loads the layout, wires the buttons and
 * writes the role and server texts, and entering the stage fills the list. The rows start from one
 * fixed JSON table, are filtered by the login data, and each one left becomes a cell inside a
 * layout item of fixed size. A refused layout leaves the list pointer null, and the fill then does
 * nothing.
 */
#include "app/tips/SysSetting/SysSetting.h"

#include <nlohmann/json.hpp>

#include "app/common/c_Base.h"
#include "app/common/c_Border/Middle.h"
#include "app/tips/SysSetting/SysSettingCell.h"
#include "config/ClientDB.h"
#include "config/Texts.h"
#include "managers/SdkManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"
#include "serviceModel/SelfModel.h"

namespace {
using platform::Json;
using platform::ui::LayoutReader;

}  // namespace

// Built on the first call and kept for the program's life, so the returned reference stays valid.
// `cmd` picks the action a cell takes and `key` names its value in the local store; the two can
// differ, as with `effect` and `sound`.
const Json& SysSetting::entries() {
    static const Json kEntries = Json::array({
        {{"cmd", "bgMusic"}, {"key", "backgroundMusic"}, {"btn", "ui/setting/set_icon_02.png"},
         {"caption", "ui/setting/set_icon_09.png"}},
        {{"cmd", "effect"}, {"key", "sound"}, {"btn", "ui/setting/set_icon_03.png"},
         {"caption", "ui/setting/set_icon_010.png"}},
        {{"cmd", "broadcast"}, {"key", "broadcast"}, {"btn", "ui/setting/set_icon_06.png"},
         {"caption", "ui/setting/set_icon_011.png"}},
        {{"cmd", "clientsvr"}, {"key", "clientsvr"}, {"btn", "ui/setting/set_icon_07.png"},
         {"caption", "ui/setting/set_icon_012.png"}},
    });
    return kEntries;
}

std::vector<Json> SysSetting::shownEntries() {
    // An absent switch counts as 1: only a 0 takes the customer service away.
    int64_t customerCenter = 1;
    // Without a self model or a notice record the switch keeps its 1 and all four entries are
    // listed; a `customerCenter` of 0 leaves three.
    if (g_selfModel) {
        const Json* data = platform::JsonField::find(g_selfModel->getLoginVo(), "data");
        const Json* notice = data ? platform::JsonField::find(*data, "noticeDB") : nullptr;
        if (notice) customerCenter = platform::JsonField::wholeOr(*notice, "customerCenter", 1);
    }
    std::vector<Json> shown;
    for (const auto& entry : entries())
        if (customerCenter != 0 || entry.value("cmd", "") != "clientsvr") shown.push_back(entry);
    return shown;
}

SysSetting::SysSetting() {
    auto root = loadContent(kLayout);
    if (!root) return;
    if (auto frameNode = part("ProjectNode_1")) {
        c_Base::createNodeFromNode_ccs(frameNode, "c_Border.Middle");
        if (auto* frame = c_Base::viewOf<c_Border::Middle>(frameNode.get())) {
            frame->setTitle(texts::get(200006));
            frame->setCloseListener([this] { hide(); });
        }
    }
    // The log-out and the VIP-centre report belong to one channel only.
    const bool tw = g_sdkManager && g_sdkManager->getPlatformName() == "tw";
    // With no SDK manager `tw` is false, so this button and the next are hidden; their listeners
    // are wired either way.
    if (auto logout = part<platform::ui::Button>("Button_2")) {
        logout->setVisible(tw);
        logout->addClickEventListener([](platform::ui::Widget*) {
            if (g_sdkManager) g_sdkManager->resetLogin();
        });
    }
    if (auto vip = part<platform::ui::Button>("Button_1")) {
        vip->setVisible(tw);
        vip->addClickEventListener([](platform::ui::Widget*) {
            if (g_sdkManager) g_sdkManager->SDK_setRoleDataTw(2);
        });
    }
    setText("userIdlbl", texts::get(200061));
    setText("Text_5", texts::get(200062));
    if (g_selfModel) {
        setText("userID", g_selfModel->getRoleIDText());
        const auto [id, name] = g_selfModel->getSvrInfo();
        // Server id 3 with the name Dawn reads "S3.Dawn".
        setText("Text_4", "S" + std::to_string(id) + "." + name);
    }
    _list = part<platform::ui::ListView>("listview");
}

// The fill waits for this call because the cells take a weak pointer to the panel: weak_from_this
// gives an empty one until a shared pointer owns the panel, which is not yet so in the
// constructor.
void SysSetting::onEnter() {
    TipBase::onEnter();
    fill();
}

void SysSetting::fill() {
    // The cells hold the panel weakly, so it is on the stage before they are made.
    if (_filled || !_list) return;
    // Set before the loop, so entering the stage again does not append the rows a second time.
    _filled = true;
    for (const auto& entry : shownEntries()) {
        auto item = platform::ui::Layout::create();
        item->setContentSize({kCellWidth, kCellHeight});
        item->addChild(platform::ui::create<SysSettingCell>(entry, weak_from_this()));
        _list->pushBackCustomItem(item);
    }
}
