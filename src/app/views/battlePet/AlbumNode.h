#pragma once
// The battle pet album's bonus panel under the cards: the album bonus panel with the sum of
// every complete set's effects.
#include <memory>

#include "app/components/AlbumBonusPanel.h"

class AlbumNode : public AlbumBonusPanel {
public:
    static constexpr int kTextTitle = 101098, kTextNone = 101099;

    static std::shared_ptr<AlbumNode> create();
};
