#pragma once
// "c_HandIcon": one pet kind of the handbook: its picture, quality frame, name, and a dark
// cover while it is not collected. A tap opens the kind's detail page.
#include "app/common/c_Base.h"
#include "platform/core/Json.h"

class c_HandIcon : public c_Base {
public:
    static constexpr float kDragLimit = 100;
    static constexpr int kDetailPage = 2;

    // `row` a pet row carrying `isGot`; `host` the view the detail dialog opens in.
    void setIconInfo(const platform::Json& row, std::weak_ptr<platform::Node> host);
    void iconBtn();
    void iconTouch(platform::ui::Widget::TouchEventType event, platform::Vec2 point);

private:
    std::shared_ptr<const platform::Json> _row;
    std::weak_ptr<platform::Node> _host;
    platform::Vec2 _began;
    bool _marked = false;
};
