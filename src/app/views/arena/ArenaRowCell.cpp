/*
 * Keeps a row's own copy of its player and builds his head from that copy, not from the caller's
 * object.
 */
#include "app/views/arena/ArenaRowCell.h"

#include <utility>

#include "app/views/ArenaIcon.h"

ArenaRowCell::ArenaRowCell(const ArenaPlayer& player) : _player(player) {}

ArenaRowCell::~ArenaRowCell() = default;

void ArenaRowCell::showHead(std::function<void()> onTap) {
    _icon = ArenaIcon::create(part("iconNode"), &_player);
    _icon->setIconListener(whileAliveForLife(std::move(onTap)));
}
