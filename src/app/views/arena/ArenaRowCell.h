#pragma once
// The base of a row that shows an arena player (a row of the arena screen, of the top
// list): the player as the row was given him, and his head with name and rank in the
// layout's "iconNode", which answers a tap for the row's life.
#include <functional>
#include <memory>

#include "data/ArenaPlayer.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class ArenaIcon;

class ArenaRowCell : public platform::ui::Screen<platform::Node> {
public:
    explicit ArenaRowCell(const ArenaPlayer& player);
    ~ArenaRowCell() override;

    const ArenaPlayer& player() const { return _player; }

protected:
    void showHead(std::function<void()> onTap);

    ArenaPlayer _player;
    std::shared_ptr<ArenaIcon> _icon;
};
