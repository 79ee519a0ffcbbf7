#pragma once
// The album card of a set of two kinds, and of the closing placeholder: the set's name, the
// two kinds' pictures (grey until the player has owned one of the kind) with their names in
// their quality colours, the complete mark, and the set's effects, green once both kinds
// are collected and orange before. A card given a set of fewer kinds hides the pictures it
// has no kind for. A tap on a kind opens its details.
#include <cstdint>
#include <memory>

#include "platform/core/Json.h"
#include "platform/ui/Screen.h"
#include "platform/scene/Node.h"

class AlbumCell1 : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/fashions/AlbumCell.json";
    static constexpr const char* kPlaceholder = "ui/battlePet/Pet_bt_010.png";
    static constexpr int kTextTitle = 101317;
    static constexpr int kKinds = 2;

    const char* kind() const override { return "AlbumCell1"; }
    void setData(const platform::Json& setRow);

private:
    void init() override;
};
