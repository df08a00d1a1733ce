/*
 * Gives a tool test an empty folder on construction and removes it with its contents on
 * destruction, with helpers to name and write files inside.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace tavorin::tests {

// A fresh folder per test for the fixture files that the tools read and write.
class TempDir {
public:
    TempDir() {
        // The counter keeps names apart when a new object reuses an old one's address.
        path_ = std::filesystem::temp_directory_path() /
                ("tavorin-tools-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + "-" +
                 std::to_string(counter()++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    // Two copies would both remove the same folder.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string file(const std::string& name) const { return (path_ / name).string(); }
    std::string write(const std::string& name, const std::string& text) const {
        const auto target = path_ / name;
        // Lets a name such as "a/b.txt" work without preparing the folder.
        std::filesystem::create_directories(target.parent_path());
        std::ofstream(target) << text;
        return target.string();
    }

private:
    // A static inside the function gives a header-only class one shared counter without a separate
    // definition.
    static int& counter() {
        static int value = 0;
        return value;
    }
    std::filesystem::path path_;
};

}  // namespace tavorin::tests
