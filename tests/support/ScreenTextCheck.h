#pragma once
// Whether the texts a screen draws can be read: walks the running scene as the renderer
// draws it (visibility, transforms, clipping, draw order) and finds every text (a label,
// a text widget, a button's title, a rich text's pieces) that
//   - runs off the 640x960 screen: a part of it is drawn outside, the rest inside;
//   - is cut by the panel that clips it: a part falls outside a clipping panel or
//     clipping node. A scrolling list clips what scrolled away, so along its scrolling
//     direction a cut is no fault, only across it;
//   - runs out of the plate it sits on: its middle lies on the nearest picture below it
//     in the tree (a button, an image, a sprite, a panel with a background), which does
//     not hold it whole. A text placed beside its picture (its middle off it) is a caption;
//   - is drawn over another text: the glyph boxes of two lines meet (a line's width by
//     the middle of its line height, where the letters stand), both drawn and neither
//     hidden. A line is hidden where an opaque picture or colour drawn between the two
//     covers the meeting place and is a backdrop (at least eight times the line's area):
//     a dialog over the screen hides what it covers, a stamp laid on a line does not.
// A text with nothing to show (no line, only spaces, fully transparent, clipped away or
// wholly off the screen) is not drawn and not checked; spaces at the ends of a line take
// no part. A run of underscores or dashes is a drawn line, not words. A text that moves
// (it or the widget holding it runs an action: a line crossing its strip, a gain flying
// off) may be cut by its panel and leave its plate on its way, but not run off the
// screen. Some looks draw the same text twice, a few points apart (a hand-made shadow);
// such a pair is one text.
//
// Faults a screen knows of are listed in a file, one a line:
//     picture | path ending | fault | reason
// ("*" for the picture matches every one); a listed fault is not reported.
// With PETCLIENT_TEXT_DUMP=<file>, check() also appends every text each picture shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/scene/Node.h"

namespace platform::test {

class ScreenTextCheck {
public:
    struct Fault {
        std::string fault;  // "off the screen", "cut by its panel", "out of its plate", "over another text"
        std::string path;   // names from the scene down (a kind where a node has no name)
        std::string text;
        std::string detail;  // where it stands, and what it runs out of or over
    };
    struct Known {
        std::string picture, pathEnd, fault, reason;
    };

    // The faults of what the tree under `root` draws now.
    static std::vector<Fault> faultsOf(const Node& root);
    // Each text drawn, in drawing order: its path, the text and where it stands.
    static std::vector<std::string> shownTexts(const Node& root);

    // Reads the known faults (a path relative to the repository root, or absolute); a
    // missing file lists none.
    explicit ScreenTextCheck(const std::string& knownFile = "");
    // Success when every fault of the running scene is a known one of `picture`;
    // otherwise names the picture and each new fault.
    ::testing::AssertionResult check(const std::string& picture) const;
    bool isKnown(const std::string& picture, const Fault& fault) const;

    static std::string describe(const Fault& fault);

private:
    std::vector<Known> _known;
};

}  // namespace platform::test
