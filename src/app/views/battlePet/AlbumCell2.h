#pragma once
// The album card of a set of three kinds: the set's name, the three kinds' pictures (grey
// until collected) with their names written downwards one character per line in their
// quality colours, the complete mark, and the set's effects one per line, green once all
// three are collected and orange before. A kind missing from the set hides its picture
// and name. A tap on a kind opens its details.
#include <memory>

#include "platform/core/Json.h"
#include "platform/ui/Screen.h"
#include "platform/scene/Node.h"

class AlbumCell2 : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/battlePet/AlbumCell2.json";
    static constexpr int kTextKinds = 101190, kTextNamePlaceholder = 101189;
    static constexpr int kKinds = 3;

    const char* kind() const override { return "AlbumCell2"; }
    void setData(const platform::Json& setRow);

private:
    void init() override;
};
