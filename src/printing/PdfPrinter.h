// Prints reports into a PDF file, laid out as on the default printer.
#pragma once

#include "printing/ReportPrinter.h"

#include <QString>

#include <string>

namespace korvalis {

class PdfPrinter : public ReportPrinter {
  public:
    // Every report replaces the file's contents. The paper is A4.
    explicit PdfPrinter(QString path);

    // The document is made aside and replaces the file only when it is whole:
    // a report that cannot be written (Failed) leaves the file as it was, or
    // absent, and no other file behind.
    PrintResult print(const Report& report) override;
    QString destination() const override { return path_; }

    const QString& path() const { return path_; }
    // Why the last report was not written (Failed), in Serbian, for a
    // message that names the file first; else empty.
    const std::string& error() const { return error_; }

  private:
    QString path_;
    std::string error_;
};

} // namespace korvalis
