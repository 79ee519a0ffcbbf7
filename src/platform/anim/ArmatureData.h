#pragma once
// What an armature description holds once read: its bones, its movements with their
// lengths, loop settings and frame events. Both description formats (ours, and the
// skeleton variant read by SkeletonData) end up in this one shape, so one player serves
// both. Times are kept in seconds; frame numbers are kept for the frame-event callback.
//
// Our format (docs/armature-format.md) is read by fromJson. A file that is not valid JSON,
// lacks a field, gives a field of the wrong type or a field the format does not know is
// refused whole: a half-read armature would play some movements and lack others.
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class FieldReader;

class ArmatureData {
public:
    // A movement's passes per play when it repeats without end.
    static constexpr int kForever = 0;

    struct BoneData {
        std::string name;
        std::string frame;  // sprite frame shown by the bone; empty: the bone draws nothing
    };

    struct FrameEvent {
        double time = 0;  // seconds from the start of a pass
        int frame = 0;    // the frame the event is declared at
        std::string name;
        std::string bone;  // empty: the armature's first bone
    };

    struct MovementData {
        std::string name;
        double duration = 0;     // seconds of one pass (above 0)
        int durationFrames = 0;  // the same in frames at the armature's rate
        int passes = 1;          // passes of one play; kForever repeats without end
        std::vector<FrameEvent> frameEvents;  // in time order (declaration order for ties)
    };

    std::string name;
    double fps = 0;
    // The sprite sheet with the bones' frames, as a resource name; empty when none.
    std::string texture;
    std::vector<BoneData> bones;
    std::vector<MovementData> movements;

    // Reads our format. `fileName` is the resource name the text came from: error texts name
    // it and the sheet is found in its folder. Nothing, with the reason in `error`, when the
    // text is refused.
    static std::optional<ArmatureData> fromJson(std::string_view text, const std::string& fileName, std::string& error);

    // Nothing when no movement has the name.
    const MovementData* findMovement(const std::string& movementName) const;
    const MovementData* movementAt(int index) const;
    int movementIndex(const std::string& movementName) const;  // -1 when absent
    const BoneData* findBone(const std::string& boneName) const;

    // A sheet named in a description, as a resource name in the description's folder;
    // nothing when the name is absolute or climbs out of the folder (a downloaded file must
    // not make the game read from elsewhere).
    static std::optional<std::string> resolveSibling(const std::string& fileName, const std::string& sibling);
    // The "bones" array of `description`, in either format: each bone's name, unique in the
    // file, and the frame it shows from the field `frameField`. `names` gets the names, for
    // the frame events that follow. Faults throw FieldReader::Error.
    static std::vector<BoneData> readBones(FieldReader& description, const char* frameField,
                                           std::set<std::string>& names);
    // Orders the frame events of each movement by time, keeping declaration order for ties.
    void sortFrameEvents();
};

}  // namespace platform
