/*
 * Gives a test its own scratch folder for raw bytes or a whole PlainTest; the folder goes with the
 * TempDir object, so the returned paths lead to files only until then.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "core/stored_file.h"
#include "core/test_document.h"

namespace core::testing {

// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::random_device device;
    path_ = std::filesystem::temp_directory_path() /
            ("zentavo-core-" + std::to_string(device()) + std::to_string(device()));
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    // The error code keeps remove_all from throwing out of the destructor, which would end the
    // program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

  std::filesystem::path Write(const std::string& name, std::string_view bytes) const {
    const std::filesystem::path file = path_ / name;
    // Binary mode keeps line breaks unchanged, and the stream closes on return, before the caller
    // opens the file.
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
  }

  // `test` as a .test file, written as the editor writes it.
  std::filesystem::path WriteTest(const std::string& name, const PlainTest& test) const {
    TestDocument doc;
    doc.plainLines = BuildPlainLayout(test);
    // TestCrypt works on the filled document, so it stands between BuildPlainLayout and
    // StoredFileBytes.
    TestCrypt(doc);
    return Write(name, StoredFileBytes(doc));
  }

 private:
  std::filesystem::path path_;
};

}  // namespace core::testing
