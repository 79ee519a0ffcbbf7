#pragma once
// The loaded sprite frames by name, filled from sheet files (our JSON sheet format,
// described in docs/sprite-sheets.md). Sprites ask for frames by the names the game
// writes ("item/item001_b.png", asked for as "#item/item001_b.png").
//
// Frames are shared: a sprite showing a frame holds it, so removeUnusedSpriteFrames can
// tell what nothing uses any more (the cache's own reference is the only one left).
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/scene/SpriteFrame.h"

namespace platform {

class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();
    // Drops every frame and the instance (tests, restart).
    static void destroyInstance();

    // Adds the frames of a sheet. The sheet names its image; `textureFile`, when given,
    // replaces that name. A frame whose name is already loaded keeps the loaded one
    // (sprites showing it stay the same). A sheet that is missing or malformed is logged
    // and adds nothing at all; the result says whether the sheet was read.
    bool addSpriteFramesWithFile(const std::string& sheetFile);
    bool addSpriteFramesWithFile(const std::string& sheetFile, const std::string& textureFile);
    // The same from the sheet text itself; `sheetName` is what the frames are filed under.
    bool addSpriteFramesWithText(const std::string& sheetText, const std::string& sheetName,
                                 const std::string& textureFile = {});
    // Whether any frame of the sheet is still loaded.
    bool isSpriteFramesWithFileLoaded(const std::string& sheetFile) const;

    void addSpriteFrame(const SpriteFramePtr& frame, const std::string& name);
    // Nothing when no loaded sheet has the name.
    SpriteFramePtr getSpriteFrameByName(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& sheetFile);
    // Removes every frame that nothing but the cache holds; returns how many went.
    size_t removeUnusedSpriteFrames();
    void removeSpriteFrames();
    size_t getSpriteFrameCount() const { return _frames.size(); }

private:
    SpriteFrameCache() = default;
    void forget(const std::string& frameName);

    std::map<std::string, SpriteFramePtr> _frames;
    std::map<std::string, std::set<std::string>> _framesBySheet;  // sheet -> frame names it added
};

}  // namespace platform
