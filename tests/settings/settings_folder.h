/*
 * Shared fixture for the settings tests. SetUp makes a unique folder under the system temp
 * directory and points program_ at it under the base name vantrel, so the file is vantrel.ini
 * there. write and read move raw bytes in and out of that file, and TearDown removes the folder.
 */
#pragma once
// A settings file of its own in a fresh folder, for each test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/program_path.h"

namespace vantrel::testing {

class SettingsFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vantrel-settings-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern + "/";
    program_ = {folder_, "vantrel"};
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  void write(std::string_view bytes) const {
    std::ofstream(folder_ + "vantrel.ini", std::ios::binary) << bytes;
  }
  std::string read() const {
    std::ifstream in(folder_ + "vantrel.ini", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  std::string folder_;
  ProgramPath program_;
};

}  // namespace vantrel::testing
