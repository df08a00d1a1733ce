#pragma once

namespace tavorin::utils {

// The game turns reals into whole numbers in exactly two ways, and every rule says which.
// Both give 0 for a value that is not a number and stay within int at the ends of the range.

// Drops the fraction toward zero, as a store into an int does: 2.9 gives 2, -2.9 gives -2.
int CutToInt(double value);

// The nearest whole number, a half going toward positive infinity: 2.5 gives 3, -2.5 gives -2.
int NearestInt(double value);

}  // namespace tavorin::utils
