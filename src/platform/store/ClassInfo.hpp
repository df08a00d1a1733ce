#pragma once

#include <string>

namespace tavorin::platform::store {

// What every registered record class has, whatever its C++ type: the alias it is stored under.
class ClassInfo {
public:
    explicit ClassInfo(std::string alias) : alias_(std::move(alias)) {}
    virtual ~ClassInfo() = default;
    ClassInfo(const ClassInfo&) = delete;
    ClassInfo& operator=(const ClassInfo&) = delete;

    const std::string& alias() const { return alias_; }

private:
    std::string alias_;
};

}  // namespace tavorin::platform::store
