#pragma once
// Files for model tests: a fresh folder per test, raw bytes in and out, and the shared
// test files.

#include <filesystem>
#include <string>

#include "tests/fixtures/work_folder.h"

using FileTest = WorkFolderTest;

// The folder of the shared test files.
inline std::u16string FixturePath(const std::string& name) {
  return (std::filesystem::path(TAVREL_SOURCE_DIR) / "tests" / "fixtures" / name).u16string();
}
