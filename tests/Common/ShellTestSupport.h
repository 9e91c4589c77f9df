#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "s2d/FileUtils.h"

// A small PNG of w x h opaque pixels.
s2d::Data makePng(int width, int height);

// A frame list in the sprite-sheet property-list format, every frame 10 x 10 on the texture.
std::string makeFrameList(const std::vector<std::string>& frames);

// Builds a packed resource file record by record, as the packer writes it.
class PackBuilder {
public:
    PackBuilder& record(const std::string& name, const s2d::Data& content);
    PackBuilder& record(const std::string& name, const std::string& content);
    // An atlas as the packer writes it: its image, then its frame list.
    PackBuilder& atlas(const std::string& base, const std::vector<std::string>& frames);
    const s2d::Data& bytes() const { return bytes_; }

private:
    s2d::Data bytes_ = initialBytes();
    static s2d::Data initialBytes();
};

// A throw-away package folder laid out as the search paths expect ("assets/..."), holding a
// packed file and the loose "FirstLoading" atlas. The search paths and writable path are
// restored when it goes.
class TemporaryPackage {
public:
    TemporaryPackage();
    ~TemporaryPackage();
    TemporaryPackage(const TemporaryPackage&) = delete;
    TemporaryPackage& operator=(const TemporaryPackage&) = delete;

    void writePack(const PackBuilder& pack) const;
    // Adds the package's folders to the search paths the resource loader set.
    void usePackage() const;
    std::filesystem::path root() const { return root_; }

private:
    std::filesystem::path root_;
    std::vector<std::string> previousSearchPaths_;
};

// The start-up road's surroundings: a throw-away package (pack and loose files) beside the real
// packaged game data, a throw-away writable folder, and every singleton of the start-up
// forgotten before and after, so each test starts the game as a fresh launch does.
class StartupFixture {
public:
    StartupFixture();
    ~StartupFixture();
    StartupFixture(const StartupFixture&) = delete;
    StartupFixture& operator=(const StartupFixture&) = delete;

    // Writes the pack and points the search paths at the package and the game data.
    void usePack(const PackBuilder& pack);
    std::filesystem::path writableDir() const { return package_.root() / "writable"; }
    bool archiveExists() const { return std::filesystem::exists(writableDir() / "gameA"); }

    static void forgetSingletons();

private:
    TemporaryPackage package_;
    std::string previousWritable_;
};
