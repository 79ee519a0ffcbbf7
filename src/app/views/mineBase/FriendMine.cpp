/*
 * Loads a dialog, sends one request for its data and builds the list when the reply comes. The
 * constructor prepares texts, buttons and an empty list; onList then turns the reply into sorted
 * cells, and a cell's enter callback leads back to choose. The reply and the clicks arrive later
 * than the constructor, so their handlers are wrapped in whileAlive.
 */
#include "app/views/mineBase/FriendMine.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/views/TipClass.h"
#include "app/views/mineBase/FriendMineCell.h"
#include "config/Texts.h"
#include "managers/SvrManager.h"
#include "platform/core/JsonField.h"
#include "platform/ui/Button.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Text.h"

using platform::Json;
using platform::JsonField;

namespace {

const bool registered = TipClass::add<FriendMine>(FriendMine::NAME);

}  // namespace

FriendMine::FriendMine() {
    if (!loadContent(kLayout)) return;
    auto set = [this](const char* name, int id) {
        if (auto label = part<platform::ui::Text>(name)) label->setString(texts::get(id));
    };
    set("lblTitle", kTextTitle);
    set("lblHeading", kTextHeading);
    set("lblEmpty", kTextEmpty);
    // Hidden until onList knows whether there are entries, so the note does not show while the
    // request is pending.
    if (auto empty = part("lblEmpty")) empty->setVisible(false);
    for (const char* name : {"btnClose", "btnCancel"})
        if (auto close = part<platform::ui::Button>(name))
            close->addClickEventListener(whileAlive([this](platform::ui::Widget*) { hide(); }));
    if (auto cancel = part<platform::ui::Button>("btnCancel")) cancel->setTitleText(texts::get(kTextClose));
    if (auto holder = part("listHolder")) {
        _list = platform::ui::ListView::create();
        _list->setName("friendList");
        _list->setContentSize(holder->getContentSize());
        holder->addChild(_list);
    }
    if (g_svrManager)
        g_svrManager->s_httpRequest("MineGetFriendMine", whileAlive([this](const Json& data, const std::string&) {
                                        // A reply that is not an object counts as an empty list;
                                        // value() would throw on it.
                                        onList(data.is_object() ? data.value("friendInfo", Json::array()) : Json::array());
                                    }));
}

FriendMine::~FriendMine() = default;

void FriendMine::onList(const Json& friendInfo) {
    std::vector<Json> entries;
    if (friendInfo.is_array())
        for (const Json& entry : friendInfo)
            if (entry.is_object()) entries.push_back(entry);
    // With (own, free) pairs (2,0), (0,5), (2,3) the order becomes (2,3), (2,0), (0,5); a missing
    // number counts as 0.
    std::stable_sort(entries.begin(), entries.end(), [](const Json& a, const Json& b) {
        const int64_t sa = JsonField::wholeOr(a, "selfPetNum", 0), sb = JsonField::wholeOr(b, "selfPetNum", 0);
        if (sa != sb) return sa > sb;
        return JsonField::wholeOr(a, "freeNum", 0) > JsonField::wholeOr(b, "freeNum", 0);
    });
    if (auto empty = part("lblEmpty")) empty->setVisible(entries.empty());
    // Cleared before the list check, so cells() holds no rows of an earlier reply even without a
    // list.
    _cells.clear();
    if (!_list) return;
    _list->removeAllItems();
    for (const Json& entry : entries) {
        auto cell = platform::ui::create<FriendMineCell>(entry, whileAlive([this](const Json& chosen) { choose(chosen); }));
        _list->pushBackCustomItem(cell);
        _cells.push_back(cell);
    }
    _list->doLayout();
}

void FriendMine::choose(const Json& entry) {
    // Taken into a local first, so the call after hide does not read the member; the listener runs
    // with the dialog already closed.
    auto choice = _choice;
    hide();
    if (choice) choice(entry);
}
