#pragma once
// "PetCard": a pet's card art with its name box, name, type icon and quality image, as the
// pets feature and the detail page show it. Made from "ccs/petCard.json".
#include <memory>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"

class BaseData;

class PetCard : public platform::Node {
public:
    static constexpr float kActorCardScale = 0.4f;

    PetCard();
    const char* kind() const override { return "PetCard"; }

    // The row of a record, or a row itself; nothing changes for no row or one without
    // `code1`.
    void setData(const std::shared_ptr<BaseData>& pet);
    void setData(const platform::Json& row);
    // Hides the name box, the name, the type icon and the quality image.
    void hideAllInfo();
    // Scales the card button with its picture, not the node.
    void setCardScale(float scale);
    std::shared_ptr<platform::Node> part(const char* name) const;

    // A card of the pet at card scale 0.4, its name hidden, anchored at its bottom middle.
    static std::shared_ptr<PetCard> createActorCard(const std::shared_ptr<BaseData>& pet);

private:
    std::shared_ptr<platform::Node> _root;
};
