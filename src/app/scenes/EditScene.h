#pragma once
// The developers' scene around the grid editor; its only child is an EditLayer.
#include <memory>

#include "platform/scene/Scene.h"

class EditLayer;

class EditScene : public platform::Scene {
public:
    static constexpr const char* NAME = "EditScene";
    static std::shared_ptr<EditScene> create();
    EditScene();
    EditLayer* layer() const { return _layer.get(); }

private:
    std::shared_ptr<EditLayer> _layer;
};
