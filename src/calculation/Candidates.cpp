// Every screw of the catalogue in force in a finished new design, and the
// engineer's choice among them.
#include "calculation/Candidates.h"

#include "catalogue/CatalogueNames.h"
#include "common/NumberText.h"
#include "design/ScrewCriteria.h"
#include "design/ScrewStiffness.h"
#include "drive/ComputeDrive.h"

#include <utility>

namespace korvalis {
namespace {

// The refusal message shared by weighCandidates and chooseScrew when the trace holds no finished
// new design.
constexpr const char* kNotANewDesign = "Izbor vretena je moguć samo posle proračuna novog vretena.";

// The bearing step has run on the design: its screw, duty cycle and bearing are known.
bool finished(const DesignTrace& trace) {
    // newDesign() needs both sizing and duty, and the bearing must also be set. This guarantee is
    // what lets putInForce dereference t.duty and designWithScrew dereference trace.sizing and
    // trace.duty.
    return trace.newDesign() && trace.bearing;
}

// Writes the screw and what follows from it into the record and the trace.
void putInForce(const ScrewDesign& d, DesignRecord& r, DesignTrace& t) {
    // Precondition: t.duty is set. Both callers reach this only from a trace that passed
    // finished().
    DutyTrace& duty = *t.duty;
    const ScrewRow program = duty.programsScrew();
    // For the program's own screw the record keeps the duty step's Cp instead of the screw's Cp at
    // its lead. Choosing the program's screw again therefore restores its design exactly.
    const bool programs = d.screw == program;
    d.screw.copyInto(r);
    r.Cp = programs ? duty.need.Cp : d.criteria.Cp;
    r.Rnt = d.stiffness.Rnt;
    r.Rn = d.stiffness.Rn;
    r.Rs = d.stiffness.Rs;
    duty.chosen = d.screw;
    duty.chosenCriteria = d.criteria;
    duty.stiffness = d.stiffness;
    // proposed is set only while a screw other than the program's is in force. engineersChoiceLine
    // reads it, so choosing the program's screw back empties that line.
    duty.proposed = programs ? std::nullopt : std::optional<ScrewRow>(program);
    if (d.bearing.done()) {
        d.bearing.trace.copyInto(r);
        t.bearing = d.bearing.trace.trace;
    } else {
        // Without a bearing for this screw, the trace drops its bearing so designChecks leaves out
        // the bearing checks. The record's bearing fields are not touched in this branch.
        t.bearing.reset();
    }
}

} // namespace

ScrewDesignTables ScrewDesignTables::open(const CatalogueLocation& catalogue,
                                          const std::string& decimalSeparator) {
    // Each open may throw CatalogueError, which reaches the caller. The braced list fills navrtke
    // first, then nippon, in member order.
    return {openCatalogueTable(catalogue, tables::navrtke::name, decimalSeparator),
            openCatalogueTable(catalogue, tables::nippon::name, decimalSeparator)};
}

bool ScrewDesign::sound() const {
    // Only NotMet counts against the screw: Unknown verdicts, where the catalogue gives no value
    // or limit, still leave it sound.
    return nutInCatalogue && bearing.done() && checks.count(Verdict::NotMet) == 0;
}

ScrewDesign designWithScrew(const DesignRecord& record, const DesignTrace& trace, const ScrewRow& screw,
                            ScrewDesignTables& tables, const std::string& decimalSeparator) {
    // The mounting's coefficients as the sizing read them.
    MountingCoefficients mounting;
    mounting.lambdaf = trace.sizing->lambdaf;
    mounting.lambdan = trace.sizing->lambdan;
    const ScrewCheck check(record, trace.duty->regimes, mounting, tables.navrtke);

    ScrewDesign d;
    d.screw = screw;
    d.criteria = check.of(screw);
    d.stiffness = screwStiffness(screw, record.Qmax, record.kFiks, record.Ln, StiffnessOrder::DutyCycle);
    d.nutInCatalogue = tables.navrtke.findD0Hzv(screw.d0, screw.hzv);
    d.dnLimit = nutSpeedDiameterLimit(tables.navrtke, screw.d0, screw.hzv);
    d.bearing = findSupportBearing(tables.nippon, screw.d, record.podmazivanje, record.brojLezaja,
                                   d.stiffness.Rs, d.stiffness.Rn, decimalSeparator);

    // The checks as the results screen would show them with this screw in force.
    DesignRecord r = record;
    // A fresh trace with copies of sizing and duty, and a copy of the record, take putInForce's
    // writes, so the caller's record and trace stay untouched. The bearing starts empty and is set
    // only if this screw's bearing is found.
    DesignTrace t;
    t.sizing = trace.sizing;
    t.duty = trace.duty;
    putInForce(d, r, t);
    // Must follow putInForce: designChecks reads the chosen screw, criteria and bearing that
    // putInForce just wrote into t and r.
    d.checks = designChecks(t, r, d.dnLimit);
    return d;
}

CandidatesOutcome weighCandidates(const DesignRecord& record, const DesignTrace& trace,
                                  const CatalogueLocation& catalogue, const std::string& decimalSeparator) {
    using Result = Outcome<CandidatesResult>;
    if (!finished(trace)) return Result::refused(CandidatesResult::NotANewDesign, kNotANewDesign);
    try {
        // vretena is opened on every call. Navrtke and NIPPON are opened once below and reused for
        // every row.
        auto vretena = openCatalogueTable(catalogue, tables::vretena::name, decimalSeparator);
        ScrewDesignTables tables = ScrewDesignTables::open(catalogue, decimalSeparator);
        const ScrewRow program = trace.duty->programsScrew();
        const ScrewRow& inForce = trace.duty->chosen;
        Candidates c;
        c.rows.reserve(vretena.rowCount());
        for (vretena.moveFirst(); !vretena.atEnd(); vretena.moveNext()) {
            ScrewDesign d = designWithScrew(record, trace, ScrewRow::read(vretena), tables, decimalSeparator);
            // k is taken before push_back, so it is the index the row is about to get.
            const std::size_t k = c.rows.size();
            // Each index keeps its first match, so a later duplicate of the same screw does not
            // move it. For example, with rows 2 and 4 both sound, firstSound stays 2.
            if (!c.proposed && d.screw == program) c.proposed = k;
            if (!c.inForce && d.screw == inForce) c.inForce = k;
            if (!c.firstSound && d.sound()) c.firstSound = k;
            c.rows.push_back(std::move(d));
        }
        CandidatesOutcome done;
        done.trace = std::move(c);
        return done;
    } catch (const CatalogueError& e) {
        return Result::refused(CandidatesResult::CatalogueFault, e.what());
    }
}

std::string screwName(const ScrewRow& screw, const std::string& decimalSeparator) {
    return formatNumber(screw.d0, decimalSeparator) + "x" + formatNumber(screw.hzv, decimalSeparator);
}

std::string candidatesHint(const Candidates& c, const std::string& decimalSeparator) {
    // No hint when no row is sound, when the screw in force is not among the rows, or when it is
    // itself the first sound one.
    if (!c.firstSound || !c.inForce || *c.firstSound == *c.inForce) return {};
    const ScrewDesign& sound = c.rows[*c.firstSound];
    const ScrewDesign& inForce = c.rows[*c.inForce];
    // Rows of one root diameter are no smaller than each other.
    const bool smaller = *c.firstSound < *c.inForce && sound.screw.dj < inForce.screw.dj;
    return std::string(smaller ? "manje vreteno " : "vreteno ") + screwName(sound.screw, decimalSeparator) +
           (inForce.sound() ? " takođe" : "") + " ispunjava sve provere";
}

std::string engineersChoiceLine(const DesignTrace& trace, const std::string& decimalSeparator) {
    // Empty when there is no duty trace, or while the program's own screw is in force.
    if (!trace.duty || !trace.duty->proposed) return {};
    return "Vreteno izabrao konstruktor; program je predložio " +
           screwName(*trace.duty->proposed, decimalSeparator);
}

ScrewChoiceOutcome chooseScrew(DesignRecord& record, DesignTrace& trace, const ScrewRow& screw,
                               const CatalogueLocation& catalogue, const std::string& decimalSeparator) {
    using Result = Outcome<ScrewChoiceResult>;
    if (!finished(trace)) return Result::refused(ScrewChoiceResult::NotANewDesign, kNotANewDesign);
    try {
        ScrewDesignTables tables = ScrewDesignTables::open(catalogue, decimalSeparator);
        // The design is worked out on copies first. Every refusal below returns before the record
        // or trace is written.
        const ScrewDesign d = designWithScrew(record, trace, screw, tables, decimalSeparator);
        // A screw without a bearing is refused here, whereas weighCandidates keeps such rows and
        // only marks them unsound.
        if (!d.bearing.done()) return Result::refused(ScrewChoiceResult::NoBearing, d.bearing.message);
        putInForce(d, record, trace);
        // Only an already computed drive is computed again, from its stored entries and density
        // and the new record's axis. A refused drive is dropped rather than left describing the
        // old screw.
        if (trace.drive) {
            const DriveOutcome drive =
                computeDrive(driveAxisOf(record, trace.duty->regimes), trace.drive->entries,
                             trace.drive->density, decimalSeparator);
            if (drive.done())
                trace.drive = drive.trace;
            else
                trace.drive.reset();
        }
        ScrewChoiceOutcome done;
        // These are the checks designWithScrew worked out on copies that putInForce filled from
        // the same ScrewDesign.
        done.trace = d.checks;
        return done;
    } catch (const CatalogueError& e) {
        // Opening the tables and designing the screw both run before putInForce, so a fault there
        // leaves the record and trace unwritten.
        return Result::refused(ScrewChoiceResult::CatalogueFault, e.what());
    }
}

} // namespace korvalis
