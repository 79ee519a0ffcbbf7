/*
 * Turns the text of an armature description into a filled ArmatureData and answers lookups on it
 * by name or index. fromJson has FieldReader parse the text and runs read() on the document.
 * read() takes the bones before the movements, because frame events are checked against the bone
 * names, and sorts the events last. The first fault throws out of read(), so a partly filled
 * result is not returned.
 */
#include "platform/anim/ArmatureData.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/anim/FieldReader.h"
#include "platform/anim/FrameEventReader.h"
#include "platform/core/ResourceName.h"

namespace platform {
namespace {

// Frame counts and rates beyond these are typing errors, not animations.
constexpr int64_t kMaxFrames = 1'000'000;
constexpr double kMaxFps = 1000;

// The file's "loop": true repeats without end, false plays once, n >= 1 plays n passes.
int readPasses(FieldReader& reader) {
    const Json* loop = reader.optional("loop");
    if (!loop) return 1;
    if (loop->is_boolean()) return loop->get<bool>() ? ArmatureData::kForever : 1;
    // A count of 0 is refused: it equals kForever and would otherwise mean endless. The upper
    // bound is checked before the value narrows to int.
    if (loop->is_number_integer() && loop->get<int64_t>() >= 1 && loop->get<int64_t>() <= kMaxFrames) {
        return static_cast<int>(loop->get<int64_t>());
    }
    reader.fail("loop", "expected true, false or a whole number of passes from 1");
}

ArmatureData read(const Json& doc, const std::string& fileName) {
    FieldReader top(doc, "");
    ArmatureData data;
    data.name = top.text("name");
    // The lower bound of 1 keeps the divisions by fps, here and in the frame events, away from
    // zero.
    data.fps = top.numberIn("fps", 1, kMaxFps);
    if (auto texture = top.optionalText("texture")) {
        auto resolved = ArmatureData::resolveSibling(fileName, *texture);
        if (!resolved) top.fail("texture", "'" + *texture + "' must name a file in the armature's folder");
        data.texture = *resolved;
    }

    std::set<std::string> boneNames;
    data.bones = ArmatureData::readBones(top, "frame", boneNames);

    const Json& movements = top.array("movements");
    if (movements.empty()) top.fail("movements", "an armature needs at least one movement");
    std::set<std::string> movementNames;
    for (size_t i = 0; i < movements.size(); ++i) {
        FieldReader m(movements[i], top.item("movements", i));
        ArmatureData::MovementData movement;
        movement.name = m.text("name");
        // Names must be unique because lookups by name return the first match, so a second
        // movement could not be reached by name.
        if (!movementNames.insert(movement.name).second) {
            m.fail("name", "a second movement named \"" + movement.name + "\"");
        }
        movement.durationFrames = static_cast<int>(m.whole("duration", 1, kMaxFrames));
        // Both lengths must be set before the frame events are read, as they limit where an event
        // may lie; 30 frames at 60 fps last 0.5 s.
        movement.duration = movement.durationFrames / data.fps;
        movement.passes = readPasses(m);
        movement.frameEvents = FrameEventReader::read(m, "frameEvents", FrameEventReader::Timing::Frame, movement,
                                                      data.fps, boneNames);
        m.finish();
        data.movements.push_back(std::move(movement));
    }
    // finish() refuses any key not asked for so far, so a new field has to be read above this
    // line.
    top.finish();
    data.sortFrameEvents();
    return data;
}

}  // namespace

std::optional<ArmatureData> ArmatureData::fromJson(std::string_view text, const std::string& fileName,
                                                   std::string& error) {
    std::optional<ArmatureData> data;
    if (!FieldReader::parseDocument(text, fileName, error, [&](const Json& doc) { data = read(doc, fileName); })) return std::nullopt;
    return data;
}

// The pointer leads into the movements vector and holds only while that vector is unchanged.
const ArmatureData::MovementData* ArmatureData::findMovement(const std::string& movementName) const {
    for (auto& m : movements)
        if (m.name == movementName) return &m;
    return nullptr;
}

const ArmatureData::MovementData* ArmatureData::movementAt(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= movements.size()) return nullptr;
    return &movements[static_cast<size_t>(index)];
}

int ArmatureData::movementIndex(const std::string& movementName) const {
    for (size_t i = 0; i < movements.size(); ++i)
        if (movements[i].name == movementName) return static_cast<int>(i);
    return -1;
}

const ArmatureData::BoneData* ArmatureData::findBone(const std::string& boneName) const {
    for (auto& b : bones)
        if (b.name == boneName) return &b;
    return nullptr;
}

std::vector<ArmatureData::BoneData> ArmatureData::readBones(FieldReader& description, const char* frameField,
                                                           std::set<std::string>& names) {
    const Json& bones = description.array("bones");
    std::vector<BoneData> out;
    for (size_t i = 0; i < bones.size(); ++i) {
        FieldReader b(bones[i], description.item("bones", i));
        BoneData bone;
        bone.name = b.text("name");
        bone.frame = b.optionalText(frameField).value_or("");
        b.finish();
        if (!names.insert(bone.name).second) b.fail("name", "a second bone named \"" + bone.name + "\"");
        out.push_back(std::move(bone));
    }
    return out;
}

std::optional<std::string> ArmatureData::resolveSibling(const std::string& fileName, const std::string& sibling) {
    if (!ResourceName::isConfined(sibling)) return std::nullopt;
    // With the slash kept, "fx/fire.json" and "fire.plist" give "fx/fire.plist"; a file name
    // without a folder leaves the sheet's name as it is.
    size_t cut = fileName.find_last_of('/');
    return cut == std::string::npos ? sibling : fileName.substr(0, cut + 1) + sibling;
}

void ArmatureData::sortFrameEvents() {
    for (auto& m : movements) {
        // Events at 0.5, 0.2 and 0.5 s come out as 0.2, 0.5, 0.5 with the two equal ones in file
        // order, which plain std::sort would not promise.
        std::stable_sort(m.frameEvents.begin(), m.frameEvents.end(),
                         [](const FrameEvent& a, const FrameEvent& b) { return a.time < b.time; });
    }
}

}  // namespace platform
