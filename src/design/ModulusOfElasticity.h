// Modulus of elasticity of the screw steel, used by the shaft stiffness on
// both roads (new design and existing screw).
#pragma once

namespace korvalis {

inline constexpr double kModulusOfElasticity = 21.0 * 1e4; // N/mm^2

} // namespace korvalis
