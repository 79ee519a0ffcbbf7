#pragma once
// The outfit album's bonus panel under the set cells: the album bonus panel with the summed
// bonus of every complete outfit set, by type. The battle pet album has a panel of its own
// with the same name; this one lives in the outfit views' namespace.
#include <memory>

#include "app/components/AlbumBonusPanel.h"

namespace fashions {

class AlbumNode : public AlbumBonusPanel {
public:
    static constexpr int kTextTitle = 113033, kTextNone = 113034;

    static std::shared_ptr<AlbumNode> create();
};

}  // namespace fashions
