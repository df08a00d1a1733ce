#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// A fresh data folder under the system's temporary directory, set as TAVORIN_DATA_DIR while a
// benchmark's stores live in it, and removed afterwards.
class BenchFolder {
public:
    explicit BenchFolder(const std::string& name) {
        path_ = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path_);
        ::setenv("TAVORIN_DATA_DIR", path_.c_str(), 1);
    }
    ~BenchFolder() { std::filesystem::remove_all(path_); }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

private:
    std::filesystem::path path_;
};
