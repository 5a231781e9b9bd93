// The results report: input data, duty cycle, screw, system stiffness and
// bearings, each value printed as the results screen shows it.
#include "reports/ResultsReport.h"

#include <cstddef>
#include <optional>

namespace korvalis {
namespace {

std::string blanks(std::size_t n) { return std::string(n, ' '); }

// A value line: 30 blanks, the caption filled with blanks to its width, the value.
std::string valueLine(const char* caption, std::size_t width, const std::string& value) {
    std::string text = caption;
    if (text.size() < width) text.append(width - text.size(), ' ');
    return blanks(30) + text + value;
}

class Lines {
public:
    void size(std::optional<double> points) { size_ = points; }
    void add(std::string text) { report_.push_back({std::move(text), size_}); }
    void empty(int count = 1) {
        for (int k = 0; k < count; ++k) add("");
    }
    Report take() { return std::move(report_); }

private:
    Report report_;
    std::optional<double> size_;
};

} // namespace

Report buildResultsReport(const ResultsTexts& t) {
    Lines out;
    out.empty(2); // printed in whatever size the printer font already has

    out.size(12);
    out.add(blanks(30) + "PROGRAM ZA KORVALIS");
    out.add(blanks(17) + " VELMORA - DORSANA");
    out.add(blanks(77) + "Autor  Tarnovik");
    out.empty(2);
    out.add(blanks(30) + "ULAZNI PODACI");
    out.empty(2);

    out.size(10);
    out.add(valueLine("Maksimalni hod klizaca [mm]", 69, t.label9));
    out.add(valueLine("Brzina klizaca u brzom hodu Vs(bh) [mm/min]", 61, t.label10));
    out.add(valueLine("Maksimalna aksijalna pritisna sila na vretenu Qmax [daN]", 61, t.label11));
    out.add(valueLine("Rastojanje izmedju oslonaca u odnosu na ngr Ln [mm]", 61, t.label12));
    out.add(valueLine("Zeljeni radni vek zavojnog vretena Lh [h]", 61, t.label13));
    out.add(valueLine("Uslovi rada masine", 69, t.label14));
    out.add(valueLine("Tip ulezistenja vretena", 69, t.label15));
    out.add(valueLine("Broj aksijalno fiksnih lezajeva", 61, t.label46));

    out.size(12);
    out.empty(2);
    out.add(blanks(30) + "REZIM RADA");

    out.size(10);
    out.empty(2);
    out.add(blanks(30) + t.label8 + blanks(10) + t.label16 + blanks(10) + t.label17);
    out.empty();
    for (std::size_t j = 0; j < 6; ++j)
        out.add(blanks(30) + t.load[j] + blanks(10) + t.speed[j] + blanks(10) + t.share[j]);
    out.empty(2);

    out.size(12);
    out.add(blanks(29) + "PARAMETRI ZAVOJNOG VRETENA");

    out.size(10);
    out.empty(2);
    out.add(valueLine("Nazivni precnik zavojnog vretena do [mm]", 51, t.label38));
    out.add(valueLine("Korak zavojnog vretena hzv [mm]", 51, t.label39));
    out.empty(2);
    out.add(blanks(33) + "STATICKA KRUTOST SISTEMA");
    out.add(valueLine("Staticka krutost sistema [N / micro m]", 51, t.label64));
    out.empty(2);

    out.size(12);
    out.add(blanks(28) + "LEZAJEVI");

    out.size(10);
    out.empty(2);
    out.add(valueLine("Oznaka lezaja", 59, t.label57));
    out.add(valueLine("Provrt lezaja d [mm]", 59, t.label48));
    out.add(valueLine("Spoljni precnik lezaja D [mm]", 51, t.label49));
    out.add(valueLine("Sirina lezaja B [mm]", 59, t.label50));
    out.add(valueLine("Granicni broj obrtaja lezaja ngr [o/min]", 51, t.label45));
    out.add(valueLine("Nacin podmazivanja", 59, t.label60));
    out.add(valueLine("Broj lezajeva u paketu", 59, t.label62));
    return out.take();
}

} // namespace korvalis
