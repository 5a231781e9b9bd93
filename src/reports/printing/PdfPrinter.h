// Prints reports into a PDF file, laid out as on the default printer.
#pragma once

#include "reports/printing/ReportPrinter.h"

#include <QString>

namespace korvalis {

class PdfPrinter : public ReportPrinter {
public:
    // Every report replaces the file's contents. The paper is A4.
    explicit PdfPrinter(QString path);

    PrintResult print(const Report& report) override;

    const QString& path() const { return path_; }

private:
    QString path_;
};

} // namespace korvalis
