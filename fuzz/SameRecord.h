// Whole-record comparison for the "a refused step changes nothing" property.
// Doubles are compared bit for bit, so a NaN equals only the same NaN and
// -0 differs from 0.
#pragma once

#include "record/DesignRecord.h"

#include <string>

namespace korvalis::fuzz {

bool sameRecord(const DesignRecord& a, const DesignRecord& b);

// Names of the number fields that are NaN or infinite, or empty when none is.
std::string nonFiniteFields(const DesignRecord& record);

// Every field with its value, exact to the last bit, for a failure report.
std::string describe(const DesignRecord& record);

} // namespace korvalis::fuzz
