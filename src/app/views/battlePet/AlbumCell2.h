#pragma once
// The album card of a set of three kinds: the set's name, the three kinds' pictures (grey
// until collected) with their names written downwards one character per line in their
// quality colours, the complete mark, and the set's effects one per line, green once all
// three are collected and orange before. A kind missing from the set hides its picture
// and name. A tap on a kind opens its details.
#include <memory>

#include "platform/core/Json.h"
#include "platform/ui/ScopedNode.h"
#include "platform/scene/Node.h"

class AlbumCell2 : public platform::ScopedNode<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/battlePet/AlbumCell2.json";
    static constexpr int kTextKinds = 101190, kTextNamePlaceholder = 101189;
    static constexpr int kKinds = 3;

    static std::shared_ptr<AlbumCell2> create();
    const char* kind() const override { return "AlbumCell2"; }
    void setData(const platform::Json& setRow);
    std::shared_ptr<platform::Node> ui(const std::string& name) const;

private:
    std::shared_ptr<platform::Node> _root;
};
