// Lead accuracy of a ball screw by its accuracy class and useful travel lu,
// after DIN 69051-3 / ISO 3408-3 as two screw makers' catalogues print it:
//
//   positioning classes 1, 3, 5: ep and vup from the table by lu, v300p, v2πp
//   transport classes 7, 9, 10:  ep = (lu / 300) · v300p, no vup table
//
// Where the two makers differ for class 5 (one prints a slightly smaller ep
// in some rows), the larger figure is taken.
#pragma once

#include <array>
#include <optional>

namespace korvalis {

inline constexpr std::array<int, 6> kAccuracyClasses = {1, 3, 5, 7, 9, 10};

// The travel over which v300p is given, and the transport rule's divisor [mm].
inline constexpr double kTravelOfV300 = 300;

struct LeadAccuracy {
    bool positioning = false;    // class 1, 3 or 5
    double ep = 0;               // mean travel deviation over lu [µm]
    std::optional<double> vup;   // travel variation over lu [µm]; none where no figure is printed
    double v300p = 0;            // travel variation within 300 mm [µm]
    std::optional<double> v2pip; // within one revolution [µm]; none for class 10
    double rowUpTo = 0;          // the table's row: lu up to this [mm]; 0 for a transport class
};

// The largest useful travel of the positioning classes' table [mm].
inline constexpr double kLongestTabledTravel = 6300;

bool isAccuracyClass(int accuracyClass);

// None for a class that is not one of kAccuracyClasses, lu ≤ 0, or lu past
// the table of a positioning class.
std::optional<LeadAccuracy> leadAccuracy(int accuracyClass, double lu);

} // namespace korvalis
