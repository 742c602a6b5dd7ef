#pragma once
// Files for model tests: a fresh folder per test, raw bytes in and out.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class FileTest : public testing::Test {
protected:
  void SetUp() override {
    const testing::TestInfo* t = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(t->test_suite_name()) + "_" + t->name();
    for (char& ch : name)
      if (ch == '/') ch = '_';
    m_dir = std::filesystem::temp_directory_path() /
            ("tavrel_" + name + "_" +
             std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(m_dir);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
  }

  // The full path of name inside the test's folder.
  std::u16string Path(const std::string& name) const { return (m_dir / name).u16string(); }

  static void WriteBytes(const std::u16string& path, const std::string& bytes) {
    std::ofstream f(std::filesystem::path(path), std::ios::binary);
    f << bytes;
  }
  static std::string ReadBytes(const std::u16string& path) {
    std::ifstream f(std::filesystem::path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

  std::filesystem::path m_dir;
};

// The folder of the shared test files.
inline std::u16string FixturePath(const std::string& name) {
  return (std::filesystem::path(TAVREL_SOURCE_DIR) / "tests" / "fixtures" / name).u16string();
}
