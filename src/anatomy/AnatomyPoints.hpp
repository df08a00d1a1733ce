#pragma once

namespace tavorin::anatomy {

// Eight per-system numbers: a condition's points (negative damages, positive heals), risk-factor
// multipliers, totals. Whoever makes a record owns it.
struct AnatomyPoints {
    double Circulatory = 0;
    double Digestive = 0;
    double Immune = 0;
    double Renal = 0;
    double Muscular = 0;
    double Nervous = 0;
    double Respiratory = 0;
    double Skeletal = 0;

    // Adds each of other's values to the same system of this record.
    void Add(const AnatomyPoints& other);
};

}  // namespace tavorin::anatomy
