#include "platform/anim/SkeletonData.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/anim/FieldReader.h"

namespace platform {
namespace {

constexpr double kMaxSeconds = 3600;
constexpr double kMaxFps = 1000;

int frameAt(double seconds, double fps) { return static_cast<int>(std::lround(seconds * fps)); }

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

    const Json& bones = top.array("bones");
    std::set<std::string> boneNames;
    for (size_t i = 0; i < bones.size(); ++i) {
        FieldReader b(bones[i], top.item("bones", i));
        ArmatureData::BoneData bone;
        bone.name = b.text("name");
        bone.frame = b.optionalText("attachment").value_or("");
        b.finish();
        if (!boneNames.insert(bone.name).second) b.fail("name", "a second bone named \"" + bone.name + "\"");
        data.bones.push_back(std::move(bone));
    }

    const Json& animations = top.array("animations");
    if (animations.empty()) top.fail("animations", "a skeleton needs at least one animation");
    std::set<std::string> names;
    for (size_t i = 0; i < animations.size(); ++i) {
        FieldReader a(animations[i], top.item("animations", i));
        ArmatureData::MovementData movement;
        movement.name = a.text("name");
        if (!names.insert(movement.name).second) a.fail("name", "a second animation named \"" + movement.name + "\"");
        movement.duration = a.numberIn("duration", 1e-3, kMaxSeconds);
        movement.durationFrames = std::max(1, frameAt(movement.duration, data.fps));
        if (const Json* loop = a.optional("loop")) {
            if (!loop->is_boolean()) a.fail("loop", "expected true or false");
            movement.passes = loop->get<bool>() ? ArmatureData::kForever : 1;
        }
        if (const Json* events = a.optionalArray("events")) {
            for (size_t k = 0; k < events->size(); ++k) {
                FieldReader e((*events)[k], a.item("events", k));
                ArmatureData::FrameEvent event;
                event.time = e.numberIn("time", 0, movement.duration);
                event.frame = frameAt(event.time, data.fps);
                event.name = e.text("name");
                event.bone = e.optionalText("bone").value_or("");
                if (!event.bone.empty() && !boneNames.count(event.bone)) {
                    e.fail("bone", "no bone named \"" + event.bone + "\"");
                }
                e.finish();
                movement.frameEvents.push_back(std::move(event));
            }
        }
        a.finish();
        data.movements.push_back(std::move(movement));
    }
    top.finish();
    data.sortFrameEvents();
    return data;
}

}  // namespace

std::optional<ArmatureData> SkeletonData::fromJson(std::string_view text, const std::string& atlasFile,
                                                   std::string& error) {
    std::optional<ArmatureData> data;
    if (!FieldReader::parseDocument(text, error, [&](const Json& doc) { data = read(doc, atlasFile); })) return std::nullopt;
    return data;
}

}  // namespace platform
