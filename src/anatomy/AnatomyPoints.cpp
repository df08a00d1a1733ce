/*
 * Sums two records in place, system by system; nothing is clamped, and adding a record to itself
 * doubles it.
 */
#include "anatomy/AnatomyPoints.hpp"

namespace tavorin::anatomy {

void AnatomyPoints::Add(const AnatomyPoints& other) {
    Circulatory += other.Circulatory;
    Digestive += other.Digestive;
    Immune += other.Immune;
    Renal += other.Renal;
    Muscular += other.Muscular;
    Nervous += other.Nervous;
    Respiratory += other.Respiratory;
    Skeletal += other.Skeletal;
}

}  // namespace tavorin::anatomy
