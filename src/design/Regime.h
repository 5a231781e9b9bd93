// One operating regime of the machine as numbers, and the screw speed of a
// slide speed: what the duty load and the screw's criteria both read.
#pragma once

#include <array>

namespace korvalis {

struct Regime {
    double Q = 0;  // load Qj [daN]
    double Vs = 0; // slide speed Vsj [mm/min]
    double q = 0;  // share qj [%]
};

using Regimes = std::array<Regime, 6>;

// Screw speed of a slide speed [o/min]: n = Vs / hzv, Vs [mm/min], hzv lead [mm].
inline double screwSpeed(double Vs, double hzv) {
    return Vs / hzv;
}

} // namespace korvalis
