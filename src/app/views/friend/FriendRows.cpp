/*
 * Fills the parts that both kinds of row share from a player record.
 */
#include "app/views/friend/FriendRows.h"

#include <nlohmann/json.hpp>

#include "app/common/c_friendIcon.h"
#include "platform/ui/Text.h"

void FriendRows::showPlayer(const platform::ui::Screen<platform::ui::Widget>& row, const platform::Json& record,
                            std::function<void()> openCard) {
    c_friendIcon::showSeen(row.part<platform::ui::Text>("lblOnline"), row.part<platform::ui::Text>("lblOffline"), record);
    // When no head can be bound, the seen text still shows, but `openCard` is dropped.
    if (auto* head = c_friendIcon::bindHead(row.part("ProjectNode"))) {
        head->setData(record);
        head->setDelegate(std::move(openCard));
    }
}
