// Sizes of standard features that the catalogue names but does not size:
// the keyway of the drive journal, the lock-nut thread and the nut's
// lubrication hole.
#pragma once

#include <optional>

namespace korvalis::cad {

// A parallel keyway in a shaft after DIN 6885-1: width b and depth t1 in the
// shaft [mm], by the shaft's diameter.
struct KeySeat {
    double width, depth;
};
std::optional<KeySeat> keySeat(double shaftDiameter);

// A metric thread: nominal diameter and pitch [mm]; a fine thread names its pitch.
struct Thread {
    double diameter, pitch;
    bool fine = true;
};
// The fine thread of a lock nut (ISO 2982-2, type KM) on a shaft seat of
// that diameter: M17x1, M20x1, M25x1.5 ... M50x1.5, M55x2 ...
Thread lockNutThread(double diameter);
// The lubrication hole of a DIN 69051-5 flange nut: M6 up to d0 32, M8x1 above.
Thread lubricationThread(double d0);

// Minor diameters after ISO 724: of an external thread (d3, its root) and of
// an internal one (D1, the bore of the tapped hole).
double externalMinorDiameter(const Thread& thread);
double internalMinorDiameter(const Thread& thread);

} // namespace korvalis::cad
