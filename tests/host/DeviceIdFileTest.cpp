/*
 * Exercises reading and installing a device id against a real file. The fixture gives each test a
 * folder and the path in it; the tests write raw bytes there, call DeviceIdFile, and compare what
 * it returns with what the file then holds.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "DeviceIdFile.h"

namespace {

const std::string kId = "0123456789abcdef0123456789abcdef";

class DeviceIdFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time apart. Tests within one
        // process share the path, so TearDown must clear it between them.
        folder_ = std::filesystem::temp_directory_path() / ("quindar-device-id-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        path_ = (folder_ / DeviceIdFile::kFileName).string();
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    // Binary mode keeps bytes such as the carriage return as given. The stream is a temporary, so
    // the file is flushed and closed when the statement ends, before anything reads it.
    void write(const std::string& contents) const { std::ofstream(path_, std::ios::binary | std::ios::trunc) << contents; }
    std::string contents() const {
        std::ifstream in(path_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::filesystem::path folder_;
    std::string path_;
};

// Only 32 lower-case hexadecimal digits on the first line are an id; anything else is not one.
TEST_F(DeviceIdFileTest, OnlyThirtyTwoLowerCaseHexDigitsOnTheFirstLineAreAnId) {
    const struct {
        const char* name;
        std::string contents;
        bool isId;
    } cases[] = {
        {"with its line end", kId + "\n", true},
        {"without a line end", kId, true},
        {"with more lines", kId + "\nmore\n", true},
        {"upper case", "0123456789ABCDEF0123456789ABCDEF\n", false},
        {"one digit short", kId.substr(1) + "\n", false},
        {"one digit more", kId + "0\n", false},
        {"a carriage return", kId + "\r\n", false},
        {"a byte that is no digit", std::string(kId).replace(5, 1, 1, '\x01') + "\n", false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.contents);
        const std::optional<std::string> id = DeviceIdFile::read(path_);
        EXPECT_EQ(id.has_value(), c.isId);
        if (c.isId) EXPECT_EQ(*id, kId);
    }
    // A missing file reads as no id, just like a damaged one.
    std::filesystem::remove(path_);
    EXPECT_FALSE(DeviceIdFile::read(path_).has_value());
}

// A kept id stays; a damaged file gives way to a new id, which is kept from then on.
TEST_F(DeviceIdFileTest, InstallKeepsAnIdAndReplacesADamagedFile) {
    write(kId + "\n");
    EXPECT_EQ(DeviceIdFile::install(path_), kId);
    EXPECT_EQ(contents(), kId + "\n");

    write("0123456789ABCDEF\x01");
    // The damaged text has overwritten kId, so the new id must differ from it, and the file must
    // hold exactly the id that was returned.
    const std::string made = DeviceIdFile::install(path_);
    ASSERT_TRUE(DeviceIdFile::read(path_).has_value());
    EXPECT_EQ(*DeviceIdFile::read(path_), made);
    EXPECT_NE(made, kId);
    EXPECT_EQ(DeviceIdFile::install(path_), made);
}

}  // namespace
