// Nut and shaft stiffness in the order of evaluation of each road.
#include "design/ScrewStiffness.h"

#include "design/Constants.h"

#include <cmath>

namespace korvalis {

ScrewStiffness screwStiffness(const ScrewRow& s, double Qmax, std::int16_t kFiks, double Ln,
                              StiffnessOrder order) {
    ScrewStiffness k;
    // Example: ki · i = 10 and Qmax 100 daN give (100 · 1000)^(1/3) ≈ 46.4, so Rnt ≈ 92.8 and Rn ≈
    // 55.7 N/µm.
    const double nutSquared = std::pow(s.ki * s.i, 2);
    const double quarterPi = kPiOfCrossSection / 4;
    const double toMicrometres = kMicrometresPerMillimetre * Ln;
    if (order == StiffnessOrder::DutyCycle) {
        k.Rnt = kNutStiffnessFactor * std::pow(nutSquared * Qmax * kNewtonsPerDecanewton, kCubeRoot);
        k.A = quarterPi * std::pow(s.d0 + s.dj, 2) / 4;
        // kFiks 0, before any fixing is chosen, makes Rs exactly 0, which the bearing step then
        // refuses as a stiffness not above zero.
        k.Rs = k.A * kFiks * kModulusOfElasticity / toMicrometres;
    } else {
        k.Rnt = kNutStiffnessFactor * std::pow(nutSquared * (Qmax * kNewtonsPerDecanewton), kCubeRoot);
        k.A = std::pow(s.d0 + s.dj, 2) * quarterPi / 4;
        k.Rs = ((kFiks * k.A) * kModulusOfElasticity) / toMicrometres;
    }
    // Applied after either branch, so both roads share the same reduction of the theoretical nut
    // stiffness.
    k.Rn = kNutStiffnessInUse * k.Rnt;
    return k;
}

} // namespace korvalis
