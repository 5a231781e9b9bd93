// Reads printed PDF documents back with poppler's command-line tools
// (pdftotext, pdfinfo, pdffonts), found on the PATH at run time.
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace korvalis::testing {

// One word as pdftotext -bbox places it, in points from the page's top left.
struct PdfWord {
    QString text;
    int page = 0; // from 1
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

class PdfText {
  public:
    // Empty when the tools are there; otherwise what is missing.
    static QString missingTools();

    // The text of each page as pdftotext -layout lays it out.
    static QStringList layoutPages(const QString& pdf);
    // The page count pdfinfo reports.
    static int pageCount(const QString& pdf);
    // The width of the first page in points.
    static double pageWidth(const QString& pdf);
    static std::vector<PdfWord> words(const QString& pdf);
    // pdffonts' table of the fonts the document uses.
    static QString fonts(const QString& pdf);

    // The lines that hold text, each with its runs of blanks made single and
    // its ends trimmed: what survives pdftotext's column approximation.
    static QStringList textLines(const QString& text);
    // The text lines of the whole document, page after page, as textLines
    // gives them: what a printed report is compared with.
    static std::vector<std::string> documentLines(const QString& pdf);

  private:
    static QString run(const QString& tool, const QStringList& arguments);
};

} // namespace korvalis::testing
