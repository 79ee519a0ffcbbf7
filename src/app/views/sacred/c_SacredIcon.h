#pragma once
// One head of a row of the sacred battle's replay: the player's name, the head picture by
// the face rule, the slot badge, the VIP mark, and three marks (fighting, dead and three
// kills) that the replay switches. A head without an entry stays empty. A tap calls the
// callback given to onButtonClicked once setButtonEnabled has enabled it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class c_SacredIcon : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/sacred/c_SacredIcon.json";
    static constexpr int kTextFighting = 125018;

    c_SacredIcon();
    ~c_SacredIcon() override;
    const char* kind() const override { return "c_SacredIcon"; }

    // Ignores a missing entry (null or no object).
    void setData(const platform::Json& entry);
    void fight();
    void dead();
    void win3();
    void onButtonClicked(std::function<void()> fn) { _clicked = std::move(fn); }
    void setButtonEnabled(bool enabled);

    bool hasEntry() const { return _filled; }

    // The face rule: a face up to 6 is a row of the `face` table, whose code names the pet
    // after its first three characters; any other face is a pet id, whose row's `code1`
    // names the pet in its characters 4 to 8. The `code1` of the pet so named; nothing
    // when a row is missing.
    static std::optional<std::string> headCodeOf(const platform::Json& face);

private:
    void init() override;
    void marks(bool fighting, bool deadCover, bool threeKills);

    std::function<void()> _clicked;
    bool _filled = false;
};
