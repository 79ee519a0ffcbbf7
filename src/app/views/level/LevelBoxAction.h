#pragma once
// What a tap on a barrier box icon does, by the map it stands on and the box's status
// (1 taken, 2 can be taken, 3 not yet): a box that can be taken is taken, on every map;
// a taken box or one not yet earned opens the box dialog of the map's kind, so a taken
// box is never asked for again and an earned one is never only previewed.
#include <string_view>

class LevelBoxAction {
public:
    enum class Kind { Take, ShowTip };
    struct Action {
        Kind kind = Kind::ShowTip;
        int tipKind = 0;  // the box dialog's kind: 1 dungeon, 2 campaign, 3 elite
        bool operator==(const Action&) const = default;
    };

    // The box dialog's kind of a map tag ("level", "elite", "dungeon"); 0 for any other.
    static int tipKindOf(std::string_view mapTag);
    // The action for a box of `status` on the map `mapTag`; an unknown status previews.
    static Action forStatus(std::string_view mapTag, int status);
};
