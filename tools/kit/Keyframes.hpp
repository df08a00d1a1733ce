#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace tavorin::tools::kit {

// One animated number: values at times, eased between them, held before the first key and
// after the last. The ease of a key shapes the stretch that ends at it.
class Keyframes {
public:
    enum class Ease { Linear, In, Out, InOut, Step };
    struct Key {
        double time;
        double value;
        Ease ease;
    };

    explicit Keyframes(double rest = 0) : rest_(rest) {}
    void add(double time, double value, Ease ease);
    double at(double time) const;
    bool empty() const { return keys_.empty(); }

    static Ease easeNamed(const std::string& name, const std::string& where);

private:
    double rest_;
    std::vector<Key> keys_;
};

}  // namespace tavorin::tools::kit
