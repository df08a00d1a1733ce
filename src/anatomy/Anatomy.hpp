#pragma once

#include <memory>
#include <string>
#include <vector>

#include "anatomy/Circulatory.hpp"
#include "anatomy/Digestive.hpp"
#include "anatomy/Immune.hpp"
#include "anatomy/Muscular.hpp"
#include "anatomy/Nervous.hpp"
#include "anatomy/Renal.hpp"
#include "anatomy/Respiratory.hpp"
#include "anatomy/Skeletal.hpp"
#include "platform/core/EventDispatcher.hpp"
#include "platform/core/Subscriptions.hpp"

namespace tavorin::clock {
class Regulator;
}

namespace tavorin::anatomy {

class StageState;

// The patient's body during one run: it owns the eight body systems and relays a tapped bonus
// popup's "popup_clicked" from its system to whoever listens on the body (the stage credits it).
class Anatomy : public platform::core::EventDispatcher {
public:
    static inline const std::string ANATOMY_CIRCULATORY = "Circulatory";
    static inline const std::string ANATOMY_DIGESTIVE = "Digestive";
    static inline const std::string ANATOMY_MUSCULAR = "Muscular";
    static inline const std::string ANATOMY_NERVOUS = "Nervous";
    static inline const std::string ANATOMY_RESPIRATORY = "Respiratory";
    static inline const std::string ANATOMY_SKELETAL = "Skeletal";
    static inline const std::string ANATOMY_RENAL = "Renal";
    static inline const std::string ANATOMY_IMMUNE = "Immune";
    static constexpr double INT_ANATOMY_CIRCULATORY = 1;
    static constexpr double INT_ANATOMY_DIGESTIVE = 2;
    static constexpr double INT_ANATOMY_MUSCULAR = 3;
    static constexpr double INT_ANATOMY_NERVOUS = 4;
    static constexpr double INT_ANATOMY_RESPIRATORY = 5;
    static constexpr double INT_ANATOMY_SKELETAL = 6;
    static constexpr double INT_ANATOMY_RENAL = 7;
    static constexpr double INT_ANATOMY_IMMUNE = 8;

    // Built while its stage is current and before that stage's clock starts, so that the systems
    // start beating with the clock.
    Anatomy(clock::Regulator& regulator, const StageState& stage);
    ~Anatomy() override;
    Anatomy(const Anatomy&) = delete;
    Anatomy& operator=(const Anatomy&) = delete;

    // Circulatory, Digestive, Muscular, Nervous, Respiratory, Skeletal, Immune, Renal.
    const std::vector<SystemBase*>& AllSystem() const { return allSystem_; }
    // The eight names in alphabetical order, a new list at each call.
    static std::vector<std::string> Systems();

    // nullptr once disposed.
    anatomy::Circulatory* Circulatory() const { return circulatory_.get(); }
    anatomy::Digestive* Digestive() const { return digestive_.get(); }
    anatomy::Muscular* Muscular() const { return muscular_.get(); }
    anatomy::Nervous* Nervous() const { return nervous_.get(); }
    anatomy::Respiratory* Respiratory() const { return respiratory_.get(); }
    anatomy::Skeletal* Skeletal() const { return skeletal_.get(); }
    anatomy::Immune* Immune() const { return immune_.get(); }
    anatomy::Renal* Renal() const { return renal_.get(); }

    // The system of exactly that name (case matters), or nullptr.
    SystemBase* GetSystemByName(const std::string& systemName) const;
    void Dispose();

private:
    void PopupClicked(platform::core::Event& e);

    std::unique_ptr<anatomy::Circulatory> circulatory_;
    std::unique_ptr<anatomy::Digestive> digestive_;
    std::unique_ptr<anatomy::Muscular> muscular_;
    std::unique_ptr<anatomy::Nervous> nervous_;
    std::unique_ptr<anatomy::Respiratory> respiratory_;
    std::unique_ptr<anatomy::Skeletal> skeletal_;
    std::unique_ptr<anatomy::Immune> immune_;
    std::unique_ptr<anatomy::Renal> renal_;
    std::vector<SystemBase*> allSystem_;
    platform::core::Subscriptions relays_;
};

}  // namespace tavorin::anatomy
