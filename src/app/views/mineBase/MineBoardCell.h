#pragma once
// What the rows of the weekly and the total mine boards share: the row a little taller
// than its layout, the player's head, the VIP badge, the rank as a medal (1 to 3) or a
// number, the name and the points.
#include <cstdint>
#include <string>

#include "platform/core/Json.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Widget.h"

class MineBoardCell : public platform::ui::Screen<platform::ui::Widget> {
public:
    static constexpr int kTextScore = 121062;

    // The rank's medal ("ui/public/public_21%d.png") for 1 to 3, "" for others.
    static std::string medalOf(int64_t rank);

protected:
    // Draws the player of `entry` with the head of `face`.
    void drawPlayer(const platform::Json& entry, int64_t face);
};
