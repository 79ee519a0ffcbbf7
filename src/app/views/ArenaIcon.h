#pragma once
// A player's head with name and rank: the arena's rows and top list, the pirates' honour
// cells, the versus banner and the sacred battles show other players with it. The head is
// the pet a head code names ("pet10013": characters 4 to 8 are the pet's type id); a code
// that names no pet shows the head of face row 1.
//
// Made over a placeholder node of a parent layout, the widget stands where the
// placeholder stood and takes its place; without one it stands alone.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "data/ArenaPlayer.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class ArenaIcon : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/arena/ArenaIcon.json";
    static constexpr int ShowAll = 0;       // head, name and rank
    static constexpr int ShowOnlyIcon = 1;  // the head alone
    static constexpr float kHeadSize = 100, kTapTravel = 10;
    // Where the layout's head frame has its centre.
    static constexpr float kHeadCentre = 55;

    static std::shared_ptr<ArenaIcon> create(const std::shared_ptr<platform::Node>& placeholder = nullptr,
                                             const ArenaPlayer* player = nullptr);
    ArenaIcon();
    ~ArenaIcon() override;
    const char* kind() const override { return "ArenaIcon"; }

    // Nothing without a player. Ranks 1 to 3 colour the rank by the quality colours of 2
    // to 4; any other keeps the layout's colour.
    void setData(const ArenaPlayer* player, int style = ShowAll);
    // The head becomes touchable without swallowing the touch: it grows to 1.1 while
    // held, and a lift inside it after less than 10 points of vertical travel clicks and
    // calls `fn`.
    void setIconListener(std::function<void()> fn);
    void setShowStyle(int) {}

    // The pet type id a head code names; face row 1's pet when it names none.
    static std::optional<int64_t> headPetID(const std::string& headCode);

    std::optional<int64_t> shownPet() const { return _pet; }

private:
    void init() override;

    std::shared_ptr<platform::Node> _head;
    std::optional<int64_t> _pet;
    std::function<void()> _listener;
};
