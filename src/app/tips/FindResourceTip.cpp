/*
 * Builds the whole tip in the constructor and wires its buttons, each of which ends by hiding the
 * tip. Closing hands back the item's type id, the get button hands back the item itself, and the
 * other two ask the scene manager for the level view. Without a layout nothing is wired, so
 * neither callback runs.
 */
#include "app/tips/FindResourceTip.h"

#include <nlohmann/json.hpp>

#include "config/ClientDB.h"
#include "config/Texts.h"
#include "data/BaseData.h"
#include "managers/SceneManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

FindResourceTip::FindResourceTip(const std::shared_ptr<BaseData>& item, std::function<void(int64_t typeID)> onClose,
                                 std::function<void(const std::shared_ptr<BaseData>& item)> onGet) {
    auto root = loadContent(kLayout);
    if (!root) return;
    root->setLocalZOrder(101);
    // May be null, for no item or an item without a row; the name label then shows its leading
    // text alone.
    const platform::Json* base = item ? item->getBase() : nullptr;
    const int64_t typeID = platform::JsonField::wholeOr(base, "ID", 0);
    if (auto name = part<platform::ui::Text>("name"))
        name->setString((texts::get(200223)) +
                        (base ? platform::JsonField::textOr(*base, "name", "") : std::string()));
    auto button = [&](const char* name) { return part<platform::ui::Button>(name); };
    if (auto close = button("btn_close"))
        close->addClickEventListener([this, onClose, typeID](platform::ui::Widget*) {
            // The callback runs before hide, and the handler doesn't use the tip after hiding it.
            if (onClose) onClose(typeID);
            hide();
        });
    // The listener captures the shared pointer, which keeps the item alive until the tap.
    if (auto get = button("Button_1"))
        get->addClickEventListener([this, onGet, item](platform::ui::Widget*) {
            if (onGet) onGet(item);
            hide();
        });
    for (const char* name : {"Button_2", "Button_3"})
        if (auto levels = button(name))
            levels->addClickEventListener([this](platform::ui::Widget*) {
                if (g_sceneManager) g_sceneManager->NewChangeView({{"folder", "level"}, {"view", "LevelView"}});
                hide();
            });
}
