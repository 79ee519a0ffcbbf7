#pragma once
// "l_City.c_SystemIcon": one icon of the more-systems panel: the system's picture and
// name. A tap on the picture opens the system, or says why it cannot.
#include <cstdint>
#include <memory>

#include "app/common/c_Base.h"
#include "platform/core/Json.h"

class c_SystemIcon : public c_Base {
public:
    static constexpr const char* NAME = "l_City.c_SystemIcon";
    static constexpr int kTextClosed = 200044;
    static constexpr int64_t kForumID = 2700;
    static constexpr int64_t kChatID = 2500;
    static constexpr int64_t kTitleID = 3900;

    void initNodeWithID(int64_t sysID, c_Base* panel);
    void initNode(const platform::Json& system);
    void onTouch(platform::ui::Widget::TouchEventType event);
    void onClick();

    int64_t sysID() const { return _sysID; }

private:
    int64_t _sysID = 0;
    std::weak_ptr<platform::Node> _pNode;
    std::shared_ptr<platform::Json> _data;
};
