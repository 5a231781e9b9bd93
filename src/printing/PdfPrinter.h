// Prints reports into a PDF file, laid out as on the default printer.
#pragma once

#include "printing/ReportPrinter.h"

#include <QString>

namespace korvalis {

class PdfPrinter : public ReportPrinter {
  public:
    // Every report replaces the file's contents. The paper is A4.
    explicit PdfPrinter(QString path);

    // The document is made aside and replaces the file only when it is whole:
    // a report that cannot be written (Failed) leaves the file as it was, or
    // absent, and no other file behind.
    PrintResult print(const Report& report) override;

    const QString& path() const { return path_; }

  private:
    QString path_;
};

} // namespace korvalis
