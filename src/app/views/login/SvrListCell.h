#pragma once
// One server of the server choice. A recent cell shows the server and the account's role
// there; an all-servers cell shows the server and its state tag. Its button lets a drag
// through, so the list still scrolls under a finger that starts on a cell; only a touch
// that ends on the button, having moved less than 10 points up or down, chooses.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/common/c_Base.h"
#include "platform/core/Json.h"
#include "platform/ui/Widget.h"

class SvrListCell : public c_Base {
public:
    static constexpr const char* RECENT_LAYOUT = "ccs/svrlistcell.json";
    static constexpr const char* ALL_LAYOUT = "ccs/svrlistcell2.json";
    static constexpr int TEXT_CLOSED = 100033;
    static constexpr float kDragLimit = 10;

    using Choice = std::function<void(int64_t gameID)>;

    // A cell node for `server`; a role line (even empty) makes a recent cell. Null when its
    // layout is missing.
    static std::shared_ptr<platform::ui::Widget> create(const platform::Json& server, Choice choice,
                                                        std::optional<std::string> roleLine);

    void iconTouch(platform::ui::Widget& button, platform::ui::Widget::TouchEventType type);
    void btnClicked(int64_t gameID, int64_t state);

private:
    Choice _choice;
    int64_t _gameID = 0;
    int64_t _state = -1;
    platform::Vec2 _began;
};
