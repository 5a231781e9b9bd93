// Writes the DXF drawings of screws as the dimension screens save them, for
// the tests that read them back with a CAD reader:
//   korvalis_write_drawings CATALOGUE FOLDER SEPARATOR D0xHZV...
// Each screw goes the existing screw's road (its check, the bearings, the
// dimensions); its drawings land in FOLDER as KORVALIS-kraj-D0xHZV.dxf and
// KORVALIS-navrtka-D0xHZV.dxf. A screw without them gets a line
// "D0xHZV: message" and no file.
#include "cad/ScrewDrawings.h"
#include "calculation/Calculation.h"
#include "catalogue/CatalogueLocation.h"

#include <filesystem>
#include <iostream>
#include <string>

using namespace korvalis;

namespace {

// "40x10" as typed, with the separator in force.
std::string typed(std::string text, const std::string& separator) {
    for (char& c : text)
        if (c == '.') c = separator[0];
    return text;
}

bool write(const DrawingOutcome& drawing, const std::filesystem::path& file, const std::string& screw) {
    if (!drawing.done()) {
        std::cout << screw << ": " << drawing.message << "\n";
        return true;
    }
    const auto saved = saveDrawing(file, drawing.dxf);
    if (!saved.done()) std::cerr << saved.message << "\n";
    return saved.done();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::cerr << "korvalis_write_drawings CATALOGUE FOLDER SEPARATOR D0xHZV...\n";
        return 2;
    }
    const std::string separator = argv[3];
    const CatalogueLocation catalogue{argv[1]};
    const std::filesystem::path folder = argv[2];
    bool written = true;
    for (int k = 4; k < argc; ++k) {
        const std::string screw = argv[k];
        const std::size_t x = screw.find('x');
        Calculation c(separator);
        const auto check = c.enterExistingScrew(
            {{typed(screw.substr(0, x), separator), typed(screw.substr(x + 1), separator), "1500", "1000"},
             "oba"},
            catalogue);
        const auto bearings = c.enterBearings("Podmazivanje uljem", "Tri lezaja u paketu", catalogue);
        if (!check.done() || !bearings.done()) {
            std::cerr << screw << ": " << check.message << bearings.message << "\n";
            return 1;
        }
        (void)c.lookUpDimensions(catalogue); // a screw without dimensions gets no drawing
        written = write(screwEndDrawing(c, catalogue), folder / ("KORVALIS-kraj-" + screw + ".dxf"), screw) &&
                  write(nutDrawing(c, catalogue), folder / ("KORVALIS-navrtka-" + screw + ".dxf"), screw) &&
                  written;
    }
    return written ? 0 : 1;
}
