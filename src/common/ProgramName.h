// How files the program writes name it: "KORVALIS 1.0.0".
#pragma once

#include "common/Version.h"

#include <string>

namespace korvalis {

inline std::string programName() {
    return "KORVALIS " + std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." +
           std::to_string(kVersionRevision);
}

} // namespace korvalis
