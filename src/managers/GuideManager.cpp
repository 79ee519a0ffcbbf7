#include "managers/GuideManager.h"

std::unique_ptr<GuideManager> g_guideManager;

// Nothing is set up: a registration is not recorded.
void GuideManager::registerNode(const std::string&, const std::shared_ptr<platform::Node>&) {}

void GuideManager::unregisterNode(const std::string&) {}

// The queue is empty: the pending step is past its end, the tutorial is finished.
void GuideManager::nextStep(int) {}
