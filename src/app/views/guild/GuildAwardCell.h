#pragma once
// One map of the chapter awards: its name, its award items (a tap opens an item's
// information; the strip lets the list scroll), and by its state the get button (1), the
// taken stamp (2) or the not-passed stamp (3). The get button takes the map's award and
// then calls the listener.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class GuildAwardCell : public platform::ui::Screen<platform::Node> {
public:
    enum State { READY = 1, TAKEN = 2, CLOSED = 3 };
    static constexpr const char* kLayout = "ccs/guild/GuildAwardCell.json";
    static constexpr const char* kTakenStamp = "ui/guild/Guild_icon_taken.png";
    static constexpr const char* kClosedStamp = "ui/guild/Guild_icon_024.png";
    static constexpr float kIconWidth = 103, kIconHeight = 100;
    static constexpr int kTextGet = 116119;

    GuildAwardCell(int64_t mapID, int state);
    const char* kind() const override { return "GuildAwardCell"; }

    void setListener(std::function<void()> listener) { _listener = std::move(listener); }
    void onGet();
    int64_t mapID() const { return _mapID; }
    int state() const { return _state; }

private:
    void init() override;

    std::function<void()> _listener;
    int64_t _mapID = 0;
    int _state = CLOSED;
};
