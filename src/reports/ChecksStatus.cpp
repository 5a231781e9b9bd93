// The status lines of the checks.
#include "reports/ChecksStatus.h"

#include "common/Plural.h"

namespace korvalis {
namespace {

struct Tally {
    int notMet = 0, unknown = 0, all = 0;

    void add(Verdict v) {
        ++all;
        notMet += v == Verdict::NotMet ? 1 : 0;
        unknown += v == Verdict::Unknown ? 1 : 0;
    }
};

Tally tally(const DesignChecks& checks, const std::vector<MotorCheck>& motorChecks) {
    Tally t;
    for (const DesignCheck& c : checks.checks)
        t.add(c.verdict);
    for (const MotorCheck& c : motorChecks)
        t.add(c.verdict);
    return t;
}

} // namespace

ChecksStatus checksStatus(const DesignChecks& checks, const std::vector<MotorCheck>& motorChecks) {
    const Tally t = tally(checks, motorChecks);
    if (t.all == 0) return {"Proračun krutosti, bez provera", Verdict::Met};
    if (t.notMet == 0)
        return {t.unknown > 0 ? "✔ Moguće provere ispunjene" : "✔ Sve provere ispunjene", Verdict::Met};
    return {"✘ " + std::to_string(t.notMet) + " " +
                std::string(plural(t.notMet, "provera nije ispunjena", "provere nisu ispunjene",
                                   "provera nije ispunjeno")),
            Verdict::NotMet};
}

ChecksStatus checksStatus(const Calculation& calculation) {
    return checksStatus(calculation.checks(), calculation.motorChecks());
}

ChecksStatus motorChecksStatus(const std::vector<MotorCheck>& motorChecks) {
    const Tally t = tally({}, motorChecks);
    if (t.all == 0) return {"Bez podataka motora: prikazani su zahtevi za motor.", std::nullopt};
    if (t.notMet == 0) return {"✔ Motor zadovoljava sve provere", Verdict::Met};
    return {"✘ Motor ne zadovoljava: " + std::to_string(t.notMet) + " od " + std::to_string(t.all) +
                " provera",
            Verdict::NotMet};
}

} // namespace korvalis
