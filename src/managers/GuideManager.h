#pragma once
// The tutorial manager, `g_guideManager`: views register their guided widgets under fixed
// target names and tell it when the guided action was done. This is the part a manager
// with no tutorial loaded answers: registrations are not recorded before the tutorial is
// set up, and advancing past the end of an empty queue is the finished tutorial, so both
// do nothing. The steps, the finger and the server's record come with the tutorial.
#include <memory>
#include <string>

namespace platform {
class Node;
}

class GuideManager {
public:
    // ("register" in the game's words, a reserved word here.)
    void registerNode(const std::string& name, const std::shared_ptr<platform::Node>& node);
    void unregisterNode(const std::string& name);
    // The guided action was done; harmless when the tutorial is not at that step.
    void nextStep(int step = 0);
};

extern std::unique_ptr<GuideManager> g_guideManager;
