/*
 * Builds ArmatureData from a parsed description in a fixed order: header, bones, then animations.
 * The frame rate from the header turns each animation's seconds into frames, and the bone names
 * gathered next are what its events may refer to, so neither step can move later. fromJson passes
 * this reading to FieldReader::parseDocument as a callback and returns its result only on success.
 */
#include "platform/anim/SkeletonData.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/anim/FieldReader.h"
#include "platform/anim/FrameEventReader.h"

namespace platform {
namespace {

constexpr double kMaxSeconds = 3600;
constexpr double kMaxFps = 1000;

ArmatureData read(const Json& doc, const std::string& atlasFile) {
    FieldReader top(doc, "");
    ArmatureData data;
    {
        FieldReader skeleton(top.object("skeleton"), "skeleton");
        data.name = skeleton.text("name");
        data.fps = SkeletonData::kDefaultFps;
        if (skeleton.optional("fps")) data.fps = skeleton.numberIn("fps", 1, kMaxFps);
        skeleton.finish();
    }
    data.texture = atlasFile;

    std::set<std::string> boneNames;
    data.bones = ArmatureData::readBones(top, "attachment", boneNames);

    const Json& animations = top.array("animations");
    if (animations.empty()) top.fail("animations", "a skeleton needs at least one animation");
    std::set<std::string> names;
    for (size_t i = 0; i < animations.size(); ++i) {
        FieldReader a(animations[i], top.item("animations", i));
        ArmatureData::MovementData movement;
        movement.name = a.text("name");
        // insert reports false for a name already in the set, so a repeated animation name is
        // refused.
        if (!names.insert(movement.name).second) a.fail("name", "a second animation named \"" + movement.name + "\"");
        movement.duration = a.numberIn("duration", 1e-3, kMaxSeconds);
        // At least one frame, however short the animation: 0.001 s at 30 fps is only 0.03 of a
        // frame.
        movement.durationFrames = std::max(1, FrameEventReader::frameAt(movement.duration, data.fps));
        // Without "loop", passes keeps the default that MovementData gives it.
        if (const Json* loop = a.optional("loop")) {
            if (!loop->is_boolean()) a.fail("loop", "expected true or false");
            movement.passes = loop->get<bool>() ? ArmatureData::kForever : 1;
        }
        // Must follow duration and durationFrames, since the movement is passed along as the
        // length its events are read against.
        movement.frameEvents = FrameEventReader::read(a, "events", FrameEventReader::Timing::Seconds, movement,
                                                      data.fps, boneNames);
        a.finish();
        data.movements.push_back(std::move(movement));
    }
    top.finish();
    // Events arrive in declaration order, so they are sorted once all movements are in.
    data.sortFrameEvents();
    return data;
}

}  // namespace

std::optional<ArmatureData> SkeletonData::fromJson(std::string_view text, const std::string& atlasFile,
                                                   std::string& error) {
    std::optional<ArmatureData> data;
    if (!FieldReader::parseDocument(text, atlasFile, error, [&](const Json& doc) { data = read(doc, atlasFile); })) return std::nullopt;
    return data;
}

}  // namespace platform
