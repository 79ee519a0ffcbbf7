/*
 * Reads a movement's frame events, given by frame or by time, and fills in both values on each
 * one. The caller must have set the movement's lengths and collected the bone names first, as
 * events are checked against them; events come back in file order.
 */
#include "platform/anim/FrameEventReader.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/anim/FieldReader.h"

namespace platform {

std::vector<ArmatureData::FrameEvent> FrameEventReader::read(FieldReader& movement, const char* key, Timing timing,
                                                             const ArmatureData::MovementData& length, double fps,
                                                             const std::set<std::string>& bones) {
    std::vector<ArmatureData::FrameEvent> out;
    const Json* events = movement.optionalArray(key);
    if (!events) return out;
    for (size_t k = 0; k < events->size(); ++k) {
        FieldReader e((*events)[k], movement.item(key, k));
        ArmatureData::FrameEvent event;
        if (timing == Timing::Frame) {
            // The end itself is allowed: at 24 fps, frame 12 of a 12-frame movement gives 0.5 s.
            event.frame = static_cast<int>(e.whole("frame", 0, length.durationFrames));
            event.time = event.frame / fps;
        } else {
            event.time = e.numberIn("time", 0, length.duration);
            event.frame = frameAt(event.time, fps);
        }
        event.name = e.text("name");
        event.bone = e.optionalText("bone").value_or("");
        if (!event.bone.empty() && !bones.count(event.bone)) e.fail("bone", "no bone named \"" + event.bone + "\"");
        e.finish();
        out.push_back(std::move(event));
    }
    return out;
}

// Rounds to the nearest frame: at 24 fps, 0.53 s is 12.72 and gives 13.
int FrameEventReader::frameAt(double seconds, double fps) { return static_cast<int>(std::lround(seconds * fps)); }

}  // namespace platform
