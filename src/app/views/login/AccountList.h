#pragma once
// The drop-down list of remembered accounts on the returning player's panel: one cell per
// name with its delete button, and a last cell that leads to the login form.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/common/c_Base.h"

namespace platform::ui {
class ListView;
}

class AccountList : public c_Base {
public:
    static constexpr const char* NAME = "AccountList";
    // The list view stands this high in the node.
    static constexpr float kListY = 30;
    using NameCallback = std::function<void(const std::string& name)>;

    void updateList(const std::vector<std::string>& names, NameCallback onDelete, NameCallback onSelect,
                    std::function<void()> onOther);
    // A tap on item `index` (from 0): a name selects it, the last item calls the other.
    void lstTouchListener(size_t index);
    const std::shared_ptr<platform::ui::ListView>& list() const { return _list; }

private:
    std::shared_ptr<platform::ui::ListView> _list;
    std::vector<std::string> _names;
    NameCallback _onSelect;
    std::function<void()> _onOther;
};
