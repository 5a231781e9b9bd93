// From the calculation's dimensions to DXF files.
#include "cad/ScrewDrawings.h"

#include "cad/EndDrawing.h"
#include "cad/NutDrawing.h"
#include "common/AtomicFile.h"
#include "common/ProgramName.h"

namespace korvalis {
namespace {

// Gives a DrawingOutcome that holds only a refusal. The cast assigns to the Outcome base of out,
// so the reason and message land there and dxf stays empty.
DrawingOutcome refused(DrawingResult reason, std::string message) {
    DrawingOutcome out;
    static_cast<Outcome<DrawingResult>&>(out) = Outcome<DrawingResult>::refused(reason, std::move(message));
    return out;
}

// The source that every drawing carries: the catalogue's description, the program's name and the
// calculation's decimal separator, so the drawings write their numbers with the calculation's
// separator.
cad::DrawingSource sourceOf(const Calculation& calculation, const CatalogueLocation& catalogue) {
    return {catalogueDescription(catalogue), programName(), calculation.decimalSeparator()};
}

// Both drawings put the same fixed text before the catalogue row's problem.
std::string notDrawn(const std::string& problem) {
    return "Crtež ne može da se napravi: " + problem;
}

} // namespace

DrawingOutcome screwEndDrawing(const Calculation& calculation, const CatalogueLocation& catalogue) {
    const std::optional<ScrewDimensions>& found = calculation.dimensions();
    if (!found) return refused(DrawingResult::NoDimensions, kNoDimensionsMessage);
    const Measured<EndMeasures>& end = found->endMeasures;
    if (!end.value) return refused(DrawingResult::NoMeasures, notDrawn(end.problem));
    // The nut's dj goes to the end drawing only when the nut's measures were read as sizes.
    // Otherwise root stays empty and the end drawing is still made.
    std::optional<double> root;
    if (found->nutMeasures.value) root = found->nutMeasures.value->dj;
    DrawingOutcome out;
    out.dxf = cad::endDrawing(*end.value, root, sourceOf(calculation, catalogue));
    return out;
}

DrawingOutcome nutDrawing(const Calculation& calculation, const CatalogueLocation& catalogue) {
    const std::optional<ScrewDimensions>& found = calculation.dimensions();
    if (!found) return refused(DrawingResult::NoDimensions, kNoDimensionsMessage);
    const Measured<NutMeasures>& nut = found->nutMeasures;
    if (!nut.value) return refused(DrawingResult::NoMeasures, notDrawn(nut.problem));
    DrawingOutcome out;
    // The nut's model and tip from the looked-up dimensions become the drawing's model and shape.
    out.dxf = cad::nutDrawing(*nut.value, found->nut.model, found->nut.tip, sourceOf(calculation, catalogue));
    return out;
}

Outcome<DrawingResult> saveDrawing(const std::filesystem::path& path, const std::string& dxf) {
    AtomicFile file(path);
    // The || stops at a failed write, so commit is tried only after the whole text was written.
    // Either failure is reported with file.error().
    if (!file.write(dxf) || !file.commit())
        return Outcome<DrawingResult>::refused(DrawingResult::NotWritten,
                                               "Crtež nije sačuvan: datoteka " + path.string() +
                                                   " ne može da se upiše: " + file.error() + ".");
    Outcome<DrawingResult> saved;
    // A default Outcome is done, and the message is set only when the file reports a notice.
    if (!file.notice().empty())
        saved.message = "Crtež je sačuvan u " + path.string() + ", ali " + file.notice() + ".";
    return saved;
}

} // namespace korvalis
