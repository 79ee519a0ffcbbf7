#pragma once
// A headless director on the virtual clock, the shipped resources on the search paths
// (the repository's res/ folder, as the launcher scene adds it), a fresh writable
// folder, the desktop bridge, and no launcher: each test builds the launcher it needs.
#include <gtest/gtest.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "launcher/Launcher.h"
#include "launcher/LauncherConfig.h"
#include "platform/device/NativeBridge.h"
#include "platform/device/ScriptedNativeBridge.h"
#include "platform/fs/FileUtils.h"
#include "support/Harness.h"
#include "support/SingletonScope.h"
#include "support/TempDir.h"

class LauncherFixture : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        const char* source = std::getenv("PETCLIENT_SOURCE_DIR");
        _root = source ? fs::path(source) : fs::current_path();
        _singletons.emplace();
        _writable = fs::path(_tmp.path()).parent_path();  // without the separator, as a user sets it
        auto& files = platform::FileUtils::getInstance();
        files.setResourceRoot(_root.string());
        files.addSearchPath("res/");
        files.setWritablePath(_writable.string());
        _harness = std::make_unique<platform::test::Harness>();
    }

    void TearDown() override {
        _singletons.reset();
        platform::NativeBridge::setCurrent(nullptr);
        _harness.reset();
    }

    // A launcher for `target` over `bridge` (the desktop bridge when none is given).
    Launcher& build(Launcher::TargetPlatform target,
                    std::shared_ptr<platform::NativeBridge> bridge = nullptr) {
        Launcher::Options options;
        options.target = target;
        options.bridge = std::move(bridge);
        g_launcher = std::make_unique<Launcher>(options);
        return *g_launcher;
    }

    std::string writablePath(const std::string& name) const { return (_writable / name).string(); }
    void writeFile(const std::string& path, const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }

    platform::test::Harness& harness() { return *_harness; }

    std::filesystem::path _root;
    platform::test::TempDir _tmp;
    std::filesystem::path _writable;
    std::optional<platform::test::SingletonScope> _singletons;
    std::unique_ptr<platform::test::Harness> _harness;
};
