// The three reports as the screens would build them for one design, for the
// printing tests: the widest texts the screens can show included.
#pragma once

#include "reports/EndDimensionsReport.h"
#include "reports/NutReport.h"
#include "reports/ResultsReport.h"

#include <ostream>
#include <string>
#include <vector>

namespace korvalis::testing {

struct SampleReport {
    std::string name;
    Report report;
    int pagesOnLandscapeA4; // the results report runs onto a second page
};

inline void PrintTo(const SampleReport& sample, std::ostream* out) {
    *out << sample.name;
}

inline ResultsTexts sampleResultsTexts() {
    ResultsTexts t;
    t.stroke = "1200";
    t.rapidTraverseSpeed = "15000";
    t.axialForce = "850";
    t.supportDistance = "1500";
    t.life = "20000";
    t.operatingConditions = "Uobicajeni uslovi rada";
    t.mountingType = "uklještenje-slobodan kraj"; // the longest mounting text: the widest line
    t.axialFixing = "oba";
    t.load = {"800", "400", "120", "", "", ""}; // rows 4 to 6 left empty
    t.speed = {"100", "1000", "12000", "", "", ""};
    t.share = {"10", "30", "60", "", "", ""};
    t.nominalDiameter = "40";
    t.lead = "10";
    t.systemStiffness = "512,37";
    t.designation = "BSB 040090";
    t.bore = "40";
    t.outerDiameter = "90";
    t.width = "15";
    t.limitingSpeed = "5300";
    t.lubrication = "mast";
    t.package = "Dva lezaja u paketu";
    return t;
}

inline EndDimensions sampleEndDimensions() {
    return {"30", "35",  "M30x1,5", "25", "95", "22", "18", "40", "8",
            "60", "155", "15",      "25", "24", "20", "45", "30"};
}

inline NutDimensions sampleNutDimensions() {
    return {"FDS 40x10", "40", "63", "78",   "93", "11", "14", "8", "98",
            "10",        "16", "16", "M8x1", "20", "4",  "52", "B"};
}

inline std::vector<SampleReport> sampleReports() {
    return {
        {"Results", buildResultsReport(sampleResultsTexts()), 2},
        {"EndDimensions", buildEndDimensionsReport(sampleEndDimensions()), 1},
        {"Nut",
         buildNutReport("preporucene mere navrtke za vreteno nazivnog precnika d0 40", sampleNutDimensions()),
         1},
    };
}

// The lines that carry text, blanks made single: what comes back from paper.
inline std::vector<std::string> expectedTextLines(const Report& report) {
    std::vector<std::string> lines;
    for (const ReportLine& line : report) {
        std::string simple;
        for (char c : line.text) {
            if (c == ' ') {
                if (!simple.empty() && simple.back() != ' ') simple += ' ';
            } else {
                simple += c;
            }
        }
        while (!simple.empty() && simple.back() == ' ')
            simple.pop_back();
        if (!simple.empty()) lines.push_back(simple);
    }
    return lines;
}

} // namespace korvalis::testing
