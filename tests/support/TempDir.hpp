#pragma once

#include <filesystem>
#include <string>

namespace tavorin::tests {

// A fresh folder under the system's temporary directory, removed with everything in it. Named
// after the process and a counter, so test processes that CTest runs side by side never share one.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& relative) const { return (path_ / relative).string(); }
    // Writes a file, making folders as needed; returns its full path.
    std::string write(const std::string& relative, const std::string& text) const;

private:
    std::filesystem::path path_;
};

}  // namespace tavorin::tests
