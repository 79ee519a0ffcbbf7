/*
 * Copies the data at construction, replacing anything but an object with an empty one, and returns
 * a copy when asked.
 */
#include "app/scenes/SceneWithData.h"

#include <nlohmann/json.hpp>

SceneWithData::SceneWithData(const char* name, const platform::Json& data)
    : _sceneData(std::make_unique<platform::Json>(data.is_object() ? data : platform::Json::object())) {
    setName(name);
}

SceneWithData::~SceneWithData() = default;

platform::Json SceneWithData::getSceneData() const { return *_sceneData; }
