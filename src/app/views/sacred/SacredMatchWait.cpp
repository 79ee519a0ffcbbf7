/*
 * Builds the frame and texts common to the waiting dialogs; a dialog calls loadWaiting() once
 * while it is built and showWaited() on its ticks.
 */
#include "app/views/sacred/SacredMatchWait.h"

#include "app/common/c_Base.h"
#include "app/common/c_Border/Small.h"
#include "config/Texts.h"

std::string SacredMatchWait::dotsLine(int seconds) {
    // The remainder picks the dots: 1 gives ".", 2 gives "..", 3 gives "..." and 4 starts again. A
    // negative count would index before the array.
    static const char* const kDots[] = {"...", ".", ".."};
    return texts::get(kTextMatching) + kDots[seconds % 3];
}

bool SacredMatchWait::loadWaiting(const std::string& path) {
    if (!loadContent(path)) return false;
    if (auto frameNode = part("frame")) {
        c_Base::createNodeFromNode_ccs(frameNode, "c_Border.Small");
        if (auto* frame = c_Base::viewOf<c_Border::Small>(frameNode.get())) {
            frame->setTitle(texts::get(kTextTitle));
            frame->setCloseVisible(false);
        }
    }
    setText("lblMatching", texts::get(kTextMatching));
    setText("lblSeconds", "");
    return true;
}

void SacredMatchWait::showWaited(int seconds) {
    setText("lblMatching", dotsLine(seconds));
    setText("lblSeconds", texts::get(kTextSeconds, seconds));
}
