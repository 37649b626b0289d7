// A fresh temporary data folder for one test, removed when the test ends.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace testkit {

// Makes a unique temporary folder that stands in for the home folder, so that
// drive "C:" points into it, and in it the data folder "Trelvin" (the system's
// default "C:\Trelvin"), which also becomes the current folder as in the usual
// installation where the program and its data share one folder. The destructor
// puts the home and current folders back and removes everything.
class DataFolder {
 public:
  DataFolder();
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  // The data folder as the text the system keeps in SciezkaDanych.
  const std::string& Text() const { return text_; }
  const std::filesystem::path& Path() const { return path_; }

  // The temporary folder that drive "C:" stands for during the test.
  const std::filesystem::path& Home() const { return home_; }

  // Writes `bytes` as they are into the file at `relativePath` (backslashes
  // allowed) under the data folder, making its folders as needed.
  void WriteFile(std::string_view relativePath, std::string_view bytes) const;

  // The bytes of the file at `relativePath` under the data folder; fails the
  // test by exception when the file cannot be read.
  std::string ReadFile(std::string_view relativePath) const;

 private:
  std::filesystem::path previousHome_;
  std::string previousCurrent_;
  std::filesystem::path home_;
  std::filesystem::path path_;
  std::string text_;
};

}  // namespace testkit
