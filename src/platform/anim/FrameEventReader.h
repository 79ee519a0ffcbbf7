#pragma once
// Reads the frame events of one movement, for both description formats. Ours declares an
// event at a frame, the skeleton format at a time in seconds; either way an event gets
// both, its name and an optional bone, which must be one the file declares.
#include <set>
#include <string>
#include <vector>

#include "platform/anim/ArmatureData.h"

namespace platform {

class FieldReader;

class FrameEventReader {
public:
    // How a format places its events in a pass.
    enum class Timing {
        Frame,    // "frame": a whole frame from 0 to the movement's last
        Seconds,  // "time": seconds from 0 to the movement's duration
    };

    // The events of the array field `key` of `movement` (none when it is absent), in
    // declaration order. `length` is the movement as read so far (its duration in seconds
    // and frames); `bones` the names of the declared bones. Faults throw FieldReader::Error.
    static std::vector<ArmatureData::FrameEvent> read(FieldReader& movement, const char* key, Timing timing,
                                                      const ArmatureData::MovementData& length, double fps,
                                                      const std::set<std::string>& bones);

    // The frame a time in seconds falls on at the rate.
    static int frameAt(double seconds, double fps);
};

}  // namespace platform
