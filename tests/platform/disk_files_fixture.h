#ifndef KELPRAN_TESTS_PLATFORM_DISK_FILES_FIXTURE_H_
#define KELPRAN_TESTS_PLATFORM_DISK_FILES_FIXTURE_H_

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/disk_file_system.h"
#include "support/disk_files.h"

namespace kelpran {

/// A folder of the test's own on the disk, the machine's file system over
/// it, and the readings of its files that the tests of the disk compare.
class DiskFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { folder_ = disk_files::WorkFolder("text-file"); }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string Put(const std::string& name, const std::string& content) {
    const std::filesystem::path path = folder_ / name;
    disk_files::WriteFile(path, content);
    return path.string();
  }

  // Every line of the file, each cut at `keep` characters.
  std::vector<std::string> ReadLines(const std::string& path,
                                     std::size_t keep = 1000) {
    std::unique_ptr<TextInput> input;
    EXPECT_TRUE(disk_.OpenInput(path, &input).ok());
    std::vector<std::string> lines;
    if (input == nullptr) return lines;
    std::string line;
    while (input->ReadLine(&line, keep).ok()) lines.push_back(line);
    EXPECT_TRUE(input->Close().ok());
    return lines;
  }

  // Every line read as a record into a `width`-character area of dots.
  std::vector<std::string> ReadRecords(const std::string& path,
                                       std::size_t width) {
    std::unique_ptr<TextInput> input;
    EXPECT_TRUE(disk_.OpenInput(path, &input).ok());
    std::vector<std::string> records;
    if (input == nullptr) return records;
    std::string scratch;
    for (;;) {
      std::string record(width, '.');
      RecordRead read;
      if (!input->ReadRecord(record.data(), width, &read, &scratch).ok()) break;
      records.push_back(record + "|" + std::to_string(read.length));
    }
    return records;
  }

  // How many names a folder holds (the test's own, by default).
  int Entries(const std::filesystem::path& folder = {}) {
    const std::filesystem::path& in = folder.empty() ? folder_ : folder;
    return static_cast<int>(
        std::distance(std::filesystem::directory_iterator(in),
                      std::filesystem::directory_iterator()));
  }

  std::filesystem::path folder_;
  DiskFileSystem disk_;
};

}  // namespace kelpran

#endif  // KELPRAN_TESTS_PLATFORM_DISK_FILES_FIXTURE_H_
