// Standard sizes of keyways and threads.
#include "cad/StandardParts.h"

#include <array>

namespace korvalis::cad {

std::optional<KeySeat> keySeat(double shaftDiameter) {
    // DIN 6885-1: shafts over `from` up to `to` [mm], key width b, depth t1 in the shaft.
    struct Row {
        double from, to, width, depth;
    };
    static constexpr std::array<Row, 15> kRows = {{
        {6, 8, 2, 1.2},
        {8, 10, 3, 1.8},
        {10, 12, 4, 2.5},
        {12, 17, 5, 3.0},
        {17, 22, 6, 3.5},
        {22, 30, 8, 4.0},
        {30, 38, 10, 5.0},
        {38, 44, 12, 5.0},
        {44, 50, 14, 5.5},
        {50, 58, 16, 6.0},
        {58, 65, 18, 7.0},
        {65, 75, 20, 7.5},
        {75, 85, 22, 9.0},
        {85, 95, 25, 9.0},
        {95, 110, 28, 10.0},
    }};
    for (const Row& row : kRows)
        if (shaftDiameter > row.from && shaftDiameter <= row.to) return KeySeat{row.width, row.depth};
    return std::nullopt;
}

Thread lockNutThread(double diameter) {
    // ISO 2982-2 lock nuts: M10x0.75, M12x1 to M20x1, M25x1.5 to M50x1.5, M55x2 and above.
    const double pitch = diameter < 12 ? 0.75 : diameter <= 20 ? 1.0 : diameter <= 50 ? 1.5 : 2.0;
    return {diameter, pitch};
}

Thread lubricationThread(double d0) {
    return d0 <= 32 ? Thread{6, 1, false} : Thread{8, 1, true};
}

double externalMinorDiameter(const Thread& thread) {
    return thread.diameter - 1.226869 * thread.pitch;
}

double internalMinorDiameter(const Thread& thread) {
    return thread.diameter - 1.082532 * thread.pitch;
}

} // namespace korvalis::cad
