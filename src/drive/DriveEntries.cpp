// The entries of the drive and motor calculation and their check.
#include "drive/DriveEntries.h"

#include "common/NumberText.h"
#include "drive/DriveConstants.h"

#include <cmath>
#include <optional>
#include <utility>

namespace korvalis {

using E = InputEntry;
using D = DriveEntries;

// The order is that of the screen's fields and of DriveEntryTexts. Required entries point at
// field; the four motor figures point at optional and leave field null. readDriveEntries writes
// through whichever pointer is set.
const std::array<DriveEntryRule, kDriveEntryCount> kDriveEntryRules = {{
    {E::MovedMass, &D::mass},
    {E::Inclination, &D::inclination},
    {E::GuideFriction, &D::friction},
    {E::FurtherResistance, &D::resistance},
    {E::ScrewEfficiency, &D::efficiency},
    {E::PreloadTorque, &D::preloadTorque},
    {E::BearingFrictionTorque, &D::bearingTorque},
    {E::ScrewLength, &D::screwLength},
    {E::CouplingInertia, &D::couplingInertia},
    {E::ReductionRatio, &D::ratio},
    {E::AccelerationTime, &D::accelerationTime},
    {E::StrokesPerMinute, &D::strokesPerMinute},
    {E::MotorRatedTorque, nullptr, &D::ratedTorque},
    {E::MotorPeakTorque, nullptr, &D::peakTorque},
    {E::MotorMaxSpeed, nullptr, &D::maxSpeed},
    {E::RotorInertia, nullptr, &D::rotorInertia},
    {E::InertiaRatioLimit, &D::inertiaRatioLimit},
}};

std::string driveEntryCaption(const DriveEntryRule& rule) {
    return entryCaption(rule.range());
}

// Linear search over 17 rules. An entry absent from the table yields 0, the slot of the moved
// mass.
std::size_t driveEntryIndex(InputEntry entry) {
    for (std::size_t k = 0; k < kDriveEntryRules.size(); ++k)
        if (kDriveEntryRules[k].entry == entry) return k;
    return 0;
}

namespace {

// Suffix appended to the refusals that ask for the entry to be typed again.
constexpr const char* kAgain = ". Ponoviti upis !";

} // namespace

// Entries without a default stay empty strings, so readDriveEntries reports them Missing, or skips
// them if optional. A Ln not above 0 leaves the screw length empty, for the user to type.
DriveEntryTexts defaultDriveEntryTexts(double Ln, std::string_view sep, double preloadTorque) {
    DriveEntryTexts texts;
    // Slots are found through driveEntryIndex, so the defaults do not depend on the table's order.
    auto set = [&](InputEntry entry, double value) {
        texts[driveEntryIndex(entry)] = formatNumber(value, sep);
    };
    set(E::FurtherResistance, 0);
    set(E::ScrewEfficiency, kDefaultScrewEfficiency);
    set(E::PreloadTorque, preloadTorque);
    set(E::BearingFrictionTorque, 0);
    if (Ln > 0) set(E::ScrewLength, Ln);
    set(E::CouplingInertia, 0);
    set(E::ReductionRatio, 1);
    set(E::InertiaRatioLimit, kDefaultInertiaRatio);
    return texts;
}

// Hint numbers use the given separator so they match how the user types them. Entries without a
// case, such as the preload or bearing torque, get an empty hint.
std::string driveEntryHint(InputEntry entry, std::string_view sep) {
    auto n = [&](double v) { return formatNumber(v, sep); };
    switch (entry) {
    case E::MovedMass:
        return "Klizač, obradak i pribor";
    case E::Inclination:
        return "0 horizontalna osa, 90 vertikalna osa";
    case E::GuideFriction:
        return "Oko " + n(0.003) + "–" + n(0.01) + " za vođice sa kotrljanjem, " + n(0.05) + "–" + n(0.1) +
               " za klizne vođice";
    case E::FurtherResistance:
        return "Zaptivači, letve, pokrivači";
    case E::ScrewEfficiency:
        return "Obično " + n(0.9) + " (" + n(0.85) + "–" + n(0.95) + ")";
    case E::ScrewLength:
        return "Za moment inercije vretena; početno rastojanje između oslonaca Ln";
    case E::ReductionRatio:
        return "Obrtaja motora po obrtaju vretena; 1 za direktnu vezu motora i vretena";
    case E::AccelerationTime:
        return "Do brzine brzog hoda Vs(bh)";
    case E::StrokesPerMinute:
        return "Hodovi dužine Hmax; hod napred i nazad su dva hoda";
    case E::MotorRatedTorque:
    case E::MotorPeakTorque:
    case E::MotorMaxSpeed:
    case E::RotorInertia:
        return "Podatak motora, nije obavezan: uz njega se motor proverava";
    case E::InertiaRatioLimit:
        return "Najveći odnos JL / Jm: obično 3 za ose obrade, do 10 za jednostavno pozicioniranje, 1 za "
               "brzo konturno vođenje";
    default:
        break;
    }
    return {};
}

DriveNumber readDriveNumber(std::string_view text, std::string_view decimalSeparator) {
    // A text of blanks only is Empty rather than NotANumber, which lets optional entries stay
    // unset.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return {DriveNumberKind::Empty, 0};
    const std::optional<double> value = readCompleteNumber(text, decimalSeparator);
    if (!value) return {DriveNumberKind::NotANumber, 0};
    // A negative zero is stored as plain 0.
    return {DriveNumberKind::Number, *value == 0 ? 0.0 : *value};
}

// Each entry goes through these checks in order: empty (skipped if optional, else Missing), not a
// number, negative, out of range. The first failure returns at once, naming that entry. The
// peak-versus-rated check runs only after all entries pass.
DriveEntriesOutcome readDriveEntries(const DriveEntryTexts& texts, std::string_view sep) {
    using Result = Outcome<DriveEntriesResult>;
    DriveEntriesOutcome out;
    for (std::size_t k = 0; k < kDriveEntryRules.size(); ++k) {
        const DriveEntryRule& rule = kDriveEntryRules[k];
        const std::string caption = driveEntryCaption(rule);
        // Prefixes the entry's caption and carries rule.entry so the screen can point at the
        // field.
        auto refuse = [&](DriveEntriesResult reason, const std::string& what) {
            return DriveEntriesOutcome(Result::refused(reason, caption + ": " + what, rule.entry));
        };
        const DriveNumber number = readDriveNumber(texts[k], sep);
        if (number.kind == DriveNumberKind::Empty) {
            if (rule.optional) continue;
            return refuse(DriveEntriesResult::Missing, "podatak nije unet. Uneti ga !");
        }
        if (number.kind == DriveNumberKind::NotANumber)
            return refuse(DriveEntriesResult::NotANumber, std::string("uneti tekst nije broj") + kAgain);
        const double v = number.value;
        // The negative check comes before the range check, so a negative value gets its own
        // message rather than the range text.
        if (v < 0)
            return refuse(DriveEntriesResult::Negative,
                          std::string("vrednost ne sme biti negativna") + kAgain);
        if (!rule.range().holds(v))
            return refuse(DriveEntriesResult::OutOfRange, rangeText(rule.range(), sep) + kAgain);
        if (rule.field)
            out.values.*rule.field = v;
        else
            out.values.*rule.optional = v;
    }
    const DriveEntries& e = out.values;
    // Runs only when both torques are given; a peak equal to the rated torque is accepted.
    if (e.ratedTorque && e.peakTorque && *e.peakTorque < *e.ratedTorque) {
        const DriveEntryRule& rule = kDriveEntryRules[driveEntryIndex(E::MotorPeakTorque)];
        return DriveEntriesOutcome(Result::refused(
            DriveEntriesResult::PeakBelowRated,
            driveEntryCaption(rule) + ": ne sme biti manji od nazivnog momenta motora Tn" + kAgain,
            rule.entry));
    }
    return out;
}

} // namespace korvalis
