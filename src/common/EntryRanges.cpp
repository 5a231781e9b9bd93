// The plausible range of every typed number entry.
#include "common/EntryRanges.h"

#include "common/NumberText.h"

#include <array>

namespace korvalis {
namespace {

using E = InputEntry;

// Lengths of a feed axis up to 20 m, rapid traverse up to 200 m/min, forces
// from 1 N to 10 MN, lives up to about a century of running; the screw's own
// sizes as the catalogue's plausible lengths (up to 2000 mm).
constexpr double kLongestAxis = 2e4;     // [mm]
constexpr double kFastestTraverse = 2e5; // [mm/min]
constexpr double kLargestForce = 1e6;    // [daN]

const std::array kRanges = {
    // The input screen of a new design.
    EntryRange{E::Stroke, "Maksimalni hod klizača", "Hmax", "mm", 1, true, kLongestAxis},
    EntryRange{E::RapidTraverseSpeed, "Brzina klizača u brzom hodu", "Vs(bh)", "mm/min", 1, true,
               kFastestTraverse},
    EntryRange{E::AxialForce, "Maksimalna aksijalna sila", "Qmax", "daN", 0.1, true, kLargestForce},
    EntryRange{E::UnsupportedLength, "Neoslonjena dužina za kriterijum izvijanja", "Lf", "mm", 1, true,
               kLongestAxis},
    EntryRange{E::SupportDistance, "Rastojanje između oslonaca", "Ln", "mm", 1, true, kLongestAxis},
    EntryRange{E::Life, "Željeni radni vek", "Lh", "h", 1, true, 1e6},
    // Below 1 the buckling limit would lie above the theoretical Euler force.
    EntryRange{E::SafetyFactor, "Željeni stepen sigurnosti", "S", "", 1, true, 10},
    // The existing screw, named by its catalogue sizes.
    EntryRange{E::NominalDiameter, "Nazivni prečnik vretena", "d0", "mm", 0, false, 2000},
    EntryRange{E::Lead, "Korak vretena", "hzv", "mm", 0, false, 2000},
    // The drive and motor.
    EntryRange{E::MovedMass, "Masa pokretnih delova", "m", "kg", 0, false, 1e5},
    EntryRange{E::Inclination, "Nagib ose", "θ", "°", 0, true, 90},
    EntryRange{E::GuideFriction, "Koeficijent trenja vođica", "μ", "", 0, true, 0.5},
    EntryRange{E::FurtherResistance, "Dodatni otpor kretanju", "f", "N", 0, true, 1e6},
    EntryRange{E::ScrewEfficiency, "Stepen iskorišćenja vretena", "η", "", 0.5, true, 1},
    EntryRange{E::PreloadTorque, "Moment prednaprezanja navrtke", "Tp", "N·m", 0, true, 100},
    EntryRange{E::BearingFrictionTorque, "Moment trenja ležajeva oslonaca", "Tf", "N·m", 0, true, 100},
    EntryRange{E::ScrewLength, "Ukupna dužina vretena", "Lv", "mm", 0, false, kLongestAxis},
    EntryRange{E::CouplingInertia, "Moment inercije spojnice", "Jc", "kg·m²", 0, true, 10},
    EntryRange{E::ReductionRatio, "Prenosni odnos", "i", "", 0.1, true, 100},
    EntryRange{E::AccelerationTime, "Vreme ubrzanja", "ta", "s", 0.001, true, 10},
    EntryRange{E::StrokesPerMinute, "Broj hodova u minuti", "N", "1/min", 0, false, 1000},
    EntryRange{E::MotorRatedTorque, "Nazivni moment motora", "Tn", "N·m", 0, false, 1e4},
    EntryRange{E::MotorPeakTorque, "Maksimalni moment motora", "Tmax", "N·m", 0, false, 1e4},
    EntryRange{E::MotorMaxSpeed, "Maksimalni broj obrtaja motora", "nmax", "o/min", 0, false, 1e5},
    EntryRange{E::RotorInertia, "Moment inercije rotora", "Jm", "kg·m²", 0, false, 10},
    EntryRange{E::InertiaRatioLimit, "Dozvoljeni odnos inercija", "kJ", "", 0.1, true, 100},
};

// The duty cycle's loads and speeds within those of the input screen.
const std::array kDutyColumns = {
    EntryRange{E::None, "Opterećenje režima", "Qj", "daN", 0, true, kLargestForce},
    EntryRange{E::None, "Brzina klizača u režimu", "Vsj", "mm/min", 0, true, kFastestTraverse},
    EntryRange{E::None, "Udeo režima u radnom vremenu", "q", "%", 0, true, 100},
};

} // namespace

const EntryRange* entryRange(InputEntry entry) {
    for (const EntryRange& range : kRanges)
        if (range.entry == entry) return &range;
    return nullptr;
}

const EntryRange& dutyColumnRange(std::size_t column) {
    return kDutyColumns[column < kDutyColumns.size() ? column : 0];
}

std::string entryCaption(const EntryRange& range) {
    std::string caption = std::string(range.description) + " " + range.symbol;
    if (*range.unit) caption += std::string(" [") + range.unit + "]";
    return caption;
}

std::string rangeText(const EntryRange& range, std::string_view sep) {
    const std::string min = formatNumber(range.min, sep), max = formatNumber(range.max, sep);
    if (range.minIncluded) return "vrednost mora biti od " + min + " do " + max;
    return "vrednost mora biti veća od " + min + " i najviše " + max;
}

} // namespace korvalis
