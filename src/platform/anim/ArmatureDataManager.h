#pragma once
// The cache of loaded armature descriptions, by armature name. Loading a file is the
// preload the game does before it creates armatures (a battle preloads its skill effects);
// purge drops every description (the memory collector after a battle).
//
// Armatures already made keep the description they were made from: the cache shares it,
// so purging or removing a file never pulls data from under a playing armature.
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class ArmatureData;

class ArmatureDataManager {
public:
    static ArmatureDataManager& getInstance();
    // Drops every description and the instance (tests, restart).
    static void destroyInstance();

    // Reads an armature file of our format (a resource name, found through the search
    // paths) and registers its armature under the name the file gives; the sheet it names
    // is added to the sprite-frame cache. A file already loaded is not read again. A file
    // that is missing or refused is logged with its name and registers nothing.
    bool addArmatureFileInfo(const std::string& file);
    // The same for a file of the second skeletal format; `atlasFile`, when given, is the
    // sheet with its attachments.
    bool addSkeletonFileInfo(const std::string& skeletonFile, const std::string& atlasFile = {});

    // The armature a loaded file registered; nothing when the file is not loaded.
    std::optional<std::string> getArmatureNameForFile(const std::string& file) const;
    bool isFileLoaded(const std::string& file) const { return _files.count(file) > 0; }

    // Nothing when no loaded file gives the armature.
    std::shared_ptr<const ArmatureData> getArmatureData(const std::string& name) const;

    // Forgets one file and its armature.
    void removeArmatureFileInfo(const std::string& file);
    // Forgets every file and armature.
    void purge();
    size_t getArmatureCount() const { return _armatures.size(); }

private:
    ArmatureDataManager() = default;
    bool add(const std::string& file, std::optional<ArmatureData> data, const std::string& error);

    std::map<std::string, std::shared_ptr<const ArmatureData>> _armatures;  // by armature name
    std::map<std::string, std::string> _files;                              // file -> armature name
};

}  // namespace platform
