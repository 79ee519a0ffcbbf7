/*
 * Maps a box's status to taking or previewing: status 2 takes it, while 1, 3 or an unknown status
 * previews it.
 */
#include "app/views/level/LevelBoxAction.h"

int LevelBoxAction::tipKindOf(std::string_view mapTag) {
    if (mapTag == "dungeon") return 1;
    if (mapTag == "level") return 2;
    if (mapTag == "elite") return 3;
    return 0;
}

LevelBoxAction::Action LevelBoxAction::forStatus(std::string_view mapTag, int status) {
    if (status == 2) return {Kind::Take, 0};
    return {Kind::ShowTip, tipKindOf(mapTag)};
}
