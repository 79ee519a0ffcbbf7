#pragma once
// "PetCard": a pet's card art with its name box, name, type icon and quality image, as the
// pets feature and the detail page show it. Made from "ccs/petCard.json".
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Json.h"
#include "platform/scene/Node.h"
#include "platform/ui/Screen.h"

class BaseData;

class PetCard : public platform::ui::Screen<platform::Node> {
public:
    static constexpr const char* kLayout = "ccs/petCard.json";
    static constexpr float kActorCardScale = 0.4f;

    const char* kind() const override { return "PetCard"; }

    // The row of a record, or a row itself; nothing changes for no row or one without
    // `code1`.
    void setData(const std::shared_ptr<BaseData>& pet);
    void setData(const platform::Json& row);
    // Shows the name label with the text (the name box keeps its visibility) and keeps
    // the type icon 50 points left of it.
    void setName(const std::string& text);
    void showName();  // the name box and the name
    void hideName();
    void hideImgType();
    // Hides the name box, the name, the type icon and the quality image.
    void hideAllInfo();
    // Shows the quality image and the name at that place, scale and z-order.
    void setNamePosAndScale(float x = 0, float y = 0, float scale = 1, int z = 1);
    // Shows the type icon at that place, scale and z-order.
    void setImgTypePosAndScale(float x = 0, float y = 0, float scale = 1, int z = 1);
    struct NameBox {
        float width = 0, x = 0, y = 0;
    };
    // The name label's width and place; zero without the label.
    NameBox getNameLengthAndPosition() const;
    // Scale or move the card button with its picture, not the node.
    void setCardScale(float scale);
    void setCardPos(float x, float y);
    // Makes the card button touchable; a click on it calls fn.
    void setClickFunc(std::function<void()> fn);

    // A card of the pet (a record or a bare row) at card scale 0.4, its name hidden,
    // anchored at its bottom middle.
    static std::shared_ptr<PetCard> createActorCard(const std::shared_ptr<BaseData>& pet);
    static std::shared_ptr<PetCard> createActorCard(const platform::Json& row);

private:
    void init() override;
    void placeType();
    static std::shared_ptr<PetCard> actorCard(const std::function<void(PetCard&)>& fill);

    std::function<void()> _clickFunc;
};
