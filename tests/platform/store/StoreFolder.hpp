#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace tavorin::tests {

// A fresh data folder for one test, named after the process so parallel test processes never
// share one, and set as TAVORIN_DATA_DIR while the test runs.
class StoreFolder {
public:
    StoreFolder() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("tavorin-store-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        if (const char* previous = std::getenv("TAVORIN_DATA_DIR")) previous_ = previous;
        ::setenv("TAVORIN_DATA_DIR", path_.c_str(), 1);
    }
    ~StoreFolder() {
        if (previous_) {
            ::setenv("TAVORIN_DATA_DIR", previous_->c_str(), 1);
        } else {
            ::unsetenv("TAVORIN_DATA_DIR");
        }
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    StoreFolder(const StoreFolder&) = delete;
    StoreFolder& operator=(const StoreFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
    std::optional<std::string> previous_;
};

}  // namespace tavorin::tests
