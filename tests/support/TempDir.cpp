/*
 * Creates and removes a test's own folder and writes files into it.
 */
#include "support/TempDir.hpp"

#include <unistd.h>

#include <atomic>
#include <fstream>

namespace tavorin::tests {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("tavorin-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids get reused, so a killed run may have left this folder behind.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // With an error code, remove_all reports failure without throwing from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::write(const std::string& relative, const std::string& text) const {
    const auto full = path_ / relative;
    std::filesystem::create_directories(full.parent_path());
    // The temporary stream closes here, so the file is complete on return.
    std::ofstream(full, std::ios::binary) << text;
    return full.string();
}

}  // namespace tavorin::tests
