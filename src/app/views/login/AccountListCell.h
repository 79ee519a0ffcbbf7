#pragma once
// One remembered account of the account list: its name and, unless it is the last cell
// ("another account"), a delete button.
#include <functional>
#include <memory>
#include <string>

#include "app/common/c_Base.h"
#include "platform/ui/Widget.h"

class AccountListCell : public c_Base {
public:
    static constexpr const char* LAYOUT = "ccs/accountlistcell.json";
    using DeleteCallback = std::function<void(const std::string& name)>;

    // Null when the layout is missing.
    static std::shared_ptr<platform::ui::Widget> create(const std::string& name, DeleteCallback onDelete,
                                                        bool deletable);
    void btnDelete(const std::string& name);

private:
    DeleteCallback _onDelete;
};
