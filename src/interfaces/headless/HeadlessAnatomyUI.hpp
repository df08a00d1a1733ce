#pragma once

#include <memory>
#include <string>
#include <vector>

#include "interfaces/anatomyui/AnatomyUI.hpp"
#include "interfaces/headless/HeadlessSystemBaseUI.hpp"

namespace tavorin::anatomy {
class Anatomy;
}

namespace tavorin::interfaces::headless {

class HeadlessAnatomyUI final : public anatomyui::AnatomyUI {
public:
    // One view per system of the run's body.
    explicit HeadlessAnatomyUI(anatomy::Anatomy& body);
    void SetTopSystemByName(const std::string& systemName, double speed = 0) override;
    void StopAnimation() override { animating_ = false; }
    void Dispose() override;

    // The system shown on top; none before the first choice.
    const std::string& TopSystemName() const { return top_; }
    bool Animating() const { return animating_; }
    HeadlessSystemBaseUI* SystemView(const std::string& systemName) const;

private:
    std::vector<std::shared_ptr<HeadlessSystemBaseUI>> systems_;
    std::string top_;
    bool animating_ = true;
};

}  // namespace tavorin::interfaces::headless
