#pragma once
// What a game scene remembers when it is left. Every scene class of the game is made with
// one data table and answers getSceneData; the scene manager asks the running scene for it
// at each change, without knowing the scene classes themselves.
#include "platform/core/Json.h"

class SceneDataSource {
public:
    virtual ~SceneDataSource() = default;
    // The table the next scene may read as the last scene data; null for none.
    virtual platform::Json getSceneData() const = 0;
};
