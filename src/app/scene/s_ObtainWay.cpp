#include "app/scene/s_ObtainWay.h"

#include "app/common/c_Icon.h"
#include "app/common/c_SettingBorder.h"
#include "platform/scene/Node.h"

namespace {
// The scene views are linked whole, so the class registers itself.
const bool registered = [] {
    c_Base::ccsClass<s_ObtainWay>(s_ObtainWay::NAME);
    return true;
}();
}  // namespace

void s_ObtainWay::init() {
    if (auto* icon = getUIAs<c_Icon>("node_Icon", "c_Icon")) {
        icon->runInit();
        icon->setItemId(kItemId, c_Icon::ShowAll);  // the mode that shows the description
    }
    if (auto* border = getUIAs<c_SettingBorder>("settingBorder", "c_SettingBorder"))
        border->setCloseListener(whileAlive([this] { onBtn_CloseClick(); }));
}

void s_ObtainWay::onBtn_CloseClick() {
    if (auto view = self()) view->removeFromParent();
}
