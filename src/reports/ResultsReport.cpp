// The results report: input data, duty cycle, screw, system stiffness and
// bearings, each value printed as the results screen shows it.
#include "reports/ResultsReport.h"

#include "calculation/Candidates.h"
#include "common/NumberText.h"
#include "reports/ReportHeader.h"

#include <cstddef>
#include <optional>

namespace korvalis {
namespace {

// A value line: 30 blanks, the caption filled with blanks to its width, the value.
std::string valueLine(const char* caption, std::size_t width, const std::string& value) {
    // The caption is padded by its byte size, so the value starts at column 30 + width. For
    // example, "Korak zavojnog vretena hzv [mm]" has 31 characters, so at width 51 it gets 20
    // blanks and the value begins at column 81. A caption at or past the width is not cut, and the
    // value follows it directly.
    std::string text = caption;
    if (text.size() < width) text.append(width - text.size(), ' ');
    return blanks(30) + text + value;
}

// Collects report lines and stamps each one with the point size in force when it is added. A call
// to size() therefore affects only the lines added after it.
class Lines {
  public:
    void size(std::optional<double> points) { size_ = points; }
    void add(std::string text) { report_.push_back({std::move(text), size_}); }
    // Adds count empty lines at the current size. A count of zero or less adds nothing.
    void empty(int count = 1) {
        for (int k = 0; k < count; ++k)
            add("");
    }
    Report take() { return std::move(report_); }

  private:
    Report report_;
    std::optional<double> size_;
};

} // namespace

// Each part is filled only when its step is in the trace, so a calculation that stopped early
// leaves the later texts as empty strings. The report then prints those captions with no value.
ResultsTexts resultsTextsOf(const Calculation& calculation, const std::string& sep) {
    const DesignRecord& r = calculation.record();
    const DesignTrace& trace = calculation.trace();
    // Looks up what the user typed for an entry. An entry with no recorded text gives an empty
    // string rather than a number.
    auto typed = [&](InputEntry entry) {
        const auto found = trace.typed.find(entry);
        return found == trace.typed.end() ? std::string() : found->second;
    };
    auto number = [&](double value) { return formatNumber(value, sep); };

    ResultsTexts t;
    t.axialFixing = r.fiksniTekst;
    if (trace.sizing) { // the existing screw's road leaves the input data empty
        t.stroke = typed(InputEntry::Stroke);
        t.rapidTraverseSpeed = typed(InputEntry::RapidTraverseSpeed);
        t.axialForce = typed(InputEntry::AxialForce);
        t.supportDistance = typed(InputEntry::SupportDistance);
        t.life = typed(InputEntry::Life);
        t.operatingConditions = typed(InputEntry::OperatingConditions);
        t.mountingType = typed(InputEntry::MountingType);
    }
    if (trace.duty) {
        // Copies the first six duty rows as typed, one per slot of the six-element arrays.
        for (std::size_t j = 0; j < t.load.size(); ++j) {
            t.load[j] = trace.duty->rows[j].load;
            t.speed[j] = trace.duty->rows[j].speed;
            t.share[j] = trace.duty->rows[j].share;
        }
    }
    // d0 and hzv are shown once a duty cycle exists or an existing screw was entered. formatNumber
    // prints every digit, as the results screen does.
    if (trace.duty || trace.existing) {
        t.nominalDiameter = number(r.d0);
        t.lead = number(r.hzv);
    }
    t.engineersChoice = engineersChoiceLine(trace, sep);
    // Rsis is shown together with the bearing block, so it stays empty until a bearing is chosen.
    if (trace.bearing) {
        t.systemStiffness = number(r.Rsis);
        t.designation = r.oznaka;
        t.bore = number(r.d);
        t.outerDiameter = number(r.De);
        t.width = number(r.B);
        t.limitingSpeed = number(r.ngr);
        t.lubrication = r.podmazivanje;
        t.package = typed(InputEntry::BearingPackage);
    }
    return t;
}

Report buildResultsReport(const ResultsTexts& t) {
    Lines out;
    // These two lines come before any call to size(), so they carry no point size.
    out.empty(2); // printed in whatever size the printer font already has

    out.size(12);
    for (std::string& line : headerLines(AuthorLine::Author))
        out.add(std::move(line));
    out.empty(2);
    out.add(blanks(30) + "ULAZNI PODACI");
    out.empty(2);

    out.size(10);
    out.add(valueLine("Maksimalni hod klizaca [mm]", 69, t.stroke));
    out.add(valueLine("Brzina klizaca u brzom hodu Vs(bh) [mm/min]", 61, t.rapidTraverseSpeed));
    out.add(valueLine("Maksimalna aksijalna pritisna sila na vretenu Qmax [daN]", 61, t.axialForce));
    out.add(valueLine("Rastojanje izmedju oslonaca u odnosu na ngr Ln [mm]", 61, t.supportDistance));
    out.add(valueLine("Zeljeni radni vek zavojnog vretena Lh [h]", 61, t.life));
    out.add(valueLine("Uslovi rada masine", 69, t.operatingConditions));
    out.add(valueLine("Tip ulezistenja vretena", 69, t.mountingType));
    out.add(valueLine("Broj aksijalno fiksnih lezajeva", 61, t.axialFixing));

    out.size(12);
    out.empty(2);
    out.add(blanks(30) + "REZIM RADA");

    out.size(10);
    out.empty(2);
    // Headings and rows are joined with ten fixed blanks and no padding. The columns line up only
    // as far as the texts have equal widths.
    out.add(blanks(30) + t.loadHeading + blanks(10) + t.speedHeading + blanks(10) + t.shareHeading);
    out.empty();
    // All six rows are printed even when empty; such a row is 30 + 10 + 10 blanks.
    for (std::size_t j = 0; j < 6; ++j)
        out.add(blanks(30) + t.load[j] + blanks(10) + t.speed[j] + blanks(10) + t.share[j]);
    out.empty(2);

    out.size(12);
    out.add(blanks(29) + "PARAMETRI ZAVOJNOG VRETENA");

    out.size(10);
    out.empty(2);
    out.add(valueLine("Nazivni precnik zavojnog vretena do [mm]", 51, t.nominalDiameter));
    out.add(valueLine("Korak zavojnog vretena hzv [mm]", 51, t.lead));
    // Only while the engineer's screw is in force: the program's report stays as it was.
    if (!t.engineersChoice.empty()) {
        out.empty();
        out.add(blanks(30) + t.engineersChoice);
    }
    out.empty(2);
    out.add(blanks(33) + "STATICKA KRUTOST SISTEMA");
    out.add(valueLine("Staticka krutost sistema [N / micro m]", 51, t.systemStiffness));
    out.empty(2);

    out.size(12);
    out.add(blanks(28) + "LEZAJEVI");

    out.size(10);
    out.empty(2);
    out.add(valueLine("Oznaka lezaja", 59, t.designation));
    out.add(valueLine("Provrt lezaja d [mm]", 59, t.bore));
    // A width of 51 instead of 59 puts this value at column 81, while the other bearing values
    // start at column 89.
    out.add(valueLine("Spoljni precnik lezaja D [mm]", 51, t.outerDiameter));
    out.add(valueLine("Sirina lezaja B [mm]", 59, t.width));
    out.add(valueLine("Granicni broj obrtaja lezaja ngr [o/min]", 51, t.limitingSpeed));
    out.add(valueLine("Nacin podmazivanja", 59, t.lubrication));
    out.add(valueLine("Broj lezajeva u paketu", 59, t.package));
    return out.take();
}

} // namespace korvalis
