#include "managers/SceneManager.h"

std::unique_ptr<SceneManager> g_sceneManager;

SceneManager::SceneManager() = default;
SceneManager::~SceneManager() = default;

void SceneManager::setCurrentViewID(std::optional<int> id) { _currentViewID = id; }

std::optional<int> SceneManager::getCurrentViewID() const { return _currentViewID; }
