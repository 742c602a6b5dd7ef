#pragma once
// A fresh folder per test, raw bytes in and out, and the host's work path put back after.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "host/native_file.h"
#include "host/sim_host.h"

class HostFolderTest : public testing::Test {
protected:
  void SetUp() override {
    const testing::TestInfo* t = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(t->test_suite_name()) + "_" + t->name();
    for (char& ch : name)
      if (ch == '/') ch = '_';
    m_dir = std::filesystem::temp_directory_path() /
            ("zorat_" + name + "_" +
             std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(m_dir);
  }
  void TearDown() override {
    host::FailWritesAfter(-1);
    host::SetWorkPath(host::ProgramFolder());
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
  }

  // Path(name) -> the full path of name inside the test's folder.
  std::u16string Path(const std::string& name) const { return (m_dir / name).u16string(); }
  // Folder() -> the test's folder, ending with a separator.
  std::u16string Folder() const { return m_dir.u16string() + u"/"; }

  static void WriteBytes(const std::u16string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream f(std::filesystem::path(path), std::ios::binary);
    f << bytes;
  }
  static std::string ReadBytes(const std::u16string& path) {
    std::ifstream f(std::filesystem::path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

  std::filesystem::path m_dir;
};
