// The DXF drawings of the screw's ends and of its nut, made from the
// dimensions the calculation found last, and written to a file whole or not
// at all.
#pragma once

#include "calculation/Calculation.h"
#include "catalogue/CatalogueLocation.h"
#include "common/Outcome.h"

#include <filesystem>
#include <string>

namespace korvalis {

enum class DrawingResult {
    Done,
    NoDimensions, // no dimensions found for the screw (kNoDimensionsMessage)
    NoMeasures,   // the catalogue's row holds something that is no size
    NotWritten,   // the file could not be written; whatever stood there before stays
};

struct DrawingOutcome : Outcome<DrawingResult> {
    std::string dxf; // the whole file, when done
};

DrawingOutcome screwEndDrawing(const Calculation& calculation, const CatalogueLocation& catalogue);
DrawingOutcome nutDrawing(const Calculation& calculation, const CatalogueLocation& catalogue);

// Writes the drawing through a temporary file beside the target. Done, with
// a message only when another user's file was replaced without keeping its
// owner; or refused, naming the file and the cause.
Outcome<DrawingResult> saveDrawing(const std::filesystem::path& path, const std::string& dxf);

} // namespace korvalis
