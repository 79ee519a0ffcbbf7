#pragma once
// One map of the guild copy's chapter list, 180 high: its picture, name and award mark,
// and its state: passed (the pass mark, text 116149 in green), being fought (the share of
// its enemies still standing as a bar and a percentage, with the fight mark while the
// server's 10:00 to 22:00 lasts), the map after the one fought (greyed, naming the map to
// pass first) or further (greyed, no status). Mirrored rows flip the picture and move the
// marks to the other side. A tap checks, in order, that the map is open, that a passed map
// was passed today and that the server's hour lies in 10:00 to 24:00, then hands the map
// id to the click handler.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

namespace platform {
class Armature;
}

class GuildCopyCell : public platform::ui::Screen<platform::Node> {
public:
    enum Status { PASSED = 1, FIGHT = 2, CLOSE = 3 };
    static constexpr const char* kLayout = "ccs/guild/GuildCopyCell.json";
    static constexpr const char* kFightEffect = "eft_ui_42";
    static constexpr float kHeight = 180, kBarWidth = 264, kPressScale = 0.95f, kDragLimit = 5, kEffectScale = 0.6f;
    static constexpr int kTextPassed = 116149, kTextLeft = 116150, kTextAfter = 116151, kTextPassFirst = 116152,
                         kTextEarlierDay = 116153;

    explicit GuildCopyCell(const platform::Json& row);
    const char* kind() const override { return "GuildCopyCell"; }

    void setFlag(bool mirrored);
    void setClickHandler(std::function<void(int64_t mapID)> handler) { _handler = std::move(handler); }
    // The checks of a tap, then the handler.
    void choose();

    int64_t mapID() const { return _id; }
    Status status() const { return _status; }
    bool mirrored() const { return _mirrored; }
    const std::shared_ptr<platform::Armature>& fightEffect() const { return _effect; }

private:
    void init() override;

    std::unique_ptr<platform::Json> _row;
    std::shared_ptr<platform::Armature> _effect;
    std::function<void(int64_t)> _handler;
    int64_t _id = 0;
    Status _status = CLOSE;
    bool _mirrored = false;
};
