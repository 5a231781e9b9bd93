// An opened design against what was saved: whether the catalogue changed
// since, and which of the main results now differ from the saved summary.
#pragma once

#include "designfile/DesignFile.h"

#include <optional>
#include <string>
#include <string_view>

namespace korvalis {

// The warning after a design file has been opened and computed again, or an
// empty text when there is nothing to warn of. When the catalogue's SHA-256
// differs from the file's (or the catalogue could not be hashed:
// currentSha256 empty), it says that the catalogue changed since the design
// was saved and that the results are computed with the current one; either
// way it names each result of the summary that now differs, with its value
// now and as saved, or says that they are all the same. Numbers carry the
// decimal separator given.
std::string savedSummaryWarning(const DesignFile& saved, const DesignSummary& now,
                                const std::optional<std::string>& currentSha256,
                                std::string_view decimalSeparator);

} // namespace korvalis
