/*
 * Fills a condition from one XML element and builds further copies from that same element. Make
 * runs a maker and stores it in the object it made; Clone later uses that stored maker, or the
 * plain constructor when there is none. Apart from restored progress, a copy therefore shows the
 * element's values, not later changes to the original.
 */
#include "healthconditions/HealthCondition.hpp"

#include "healthconditions/ConditionElement.hpp"
#include "healthconditions/ConditionTextSource.hpp"
#include "platform/core/Log.hpp"

namespace tavorin::healthconditions {

HealthCondition::HealthCondition(pugi::xml_node element, const HealthConditionContext& context)
    : HealthConditionBase(context.regulator), context_(context) {
    const ConditionElement read(element);
    healthConditionXml = element;
    id = read.Text("id");
    type = read.Int("type");
    cost = read.Number("cost");
    severity = read.Int("severity");
    repeatCount = read.Int("repeatCount");
    conditionUpdateInterval = read.Int("updateInterval");
    prerequisite = read.Text("prerequiste");
    targetSystem = read.Text("targetSystem");
    initialAnatomyPoints = read.Points("init");
    incrementalAnatomyPoints = read.Points("repeat");
    // The id completes each key, so it has to be read first.
    displayName = context.texts.GetText(resourceBaseName + id);
    description = context.texts.GetText(resourceBaseDesc + id);
    eventDescription = context.texts.GetText(resourceBaseEventDesc + id);
}

std::unique_ptr<HealthCondition> HealthCondition::Make(const Maker& maker, pugi::xml_node element,
                                                       const HealthConditionContext& context) {
    std::unique_ptr<HealthCondition> made = maker(element, context);
    if (made) made->maker_ = maker;
    return made;
}

std::unique_ptr<HealthCondition> HealthCondition::Clone() const {
    // Dispose empties the handle, which leaves no element to read a copy from.
    if (!healthConditionXml) {
        platform::core::Log::trace("HealthCondition", "Clone of the disposed condition " + id + ": nothing made");
        return nullptr;
    }
    std::unique_ptr<HealthCondition> copy =
        maker_ ? Make(maker_, healthConditionXml, context_) : std::make_unique<HealthCondition>(healthConditionXml, context_);
    // With 3 restored ticks the copy starts at 3; an original that merely ticked 3 times gives a
    // copy at 0.
    if (copy) copy->TakeRestoredProgress(*this);
    return copy;
}

}  // namespace tavorin::healthconditions
