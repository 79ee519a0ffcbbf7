#pragma once
// The two opening animations of the prologue, played on request at the screen centre;
// the flag is true whenever neither is playing. Nothing in the game makes one.
#include <memory>
#include <string>

#include "platform/ui/ScopedNode.h"
#include "platform/scene/Layer.h"

class FourPics : public platform::ScopedNode<platform::Layer> {
public:
    static constexpr const char* ANIMATION = "eft_open_1";

    static std::shared_ptr<FourPics> create();
    void showOne() { play("start_1"); }
    void showTwo() { play("start_2"); }
    bool isFourPicsComplete() const { return _isFourPicsComplete; }

private:
    void play(const std::string& movement);
    bool _isFourPicsComplete = true;
};
