#pragma once
// What the friend view's rows (FriendCell1) and the recommendation's rows (FriendCell2)
// share: a row shows its player's head (a tap opens the player card for the row's record)
// and whether the player is online; and a list takes a row out by its player's id, giving
// the rows after it their new places as their buttons' tags, so that later taps find the
// right record.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Json.h"
#include "platform/core/JsonField.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class FriendRows {
public:
    // Fills the row's head and online mark from `record`; `openCard` answers a tap on the head.
    static void showPlayer(const platform::ui::Screen<platform::ui::Widget>& row, const platform::Json& record,
                           std::function<void()> openCard);

    // Takes the row whose record has `id` out of `rows` and `list`; false when no row has it.
    template <class Cell>
    static bool remove(platform::ui::ListView* list, std::vector<std::shared_ptr<Cell>>& rows, int64_t id) {
        for (size_t i = 0; i < rows.size(); ++i) {
            if (platform::JsonField::wholeOr(rows[i]->data(), "ID", 0) != id) continue;
            if (list) list->removeItem(i);
            rows.erase(rows.begin() + long(i));
            for (size_t j = 0; j < rows.size(); ++j) rows[j]->setTag(int(j + 1));
            return true;
        }
        return false;
    }
};
