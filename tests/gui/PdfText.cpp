// Reads printed PDF documents back with poppler's tools.
#include "PdfText.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace korvalis::testing {

// Returns the missing tools, comma-separated with the package name appended, or an empty string
// when all three are found. With only pdffonts missing, it gives "pdffonts (poppler-utils)".
QString PdfText::missingTools() {
    QStringList missing;
    for (const char* tool : {"pdftotext", "pdfinfo", "pdffonts"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            missing << QString::fromLatin1(tool);
    return missing.isEmpty() ? QString()
                             : missing.join(QStringLiteral(", ")) + QStringLiteral(" (poppler-utils)");
}

// Waits at most a minute for the tool. A timeout, a crash or a nonzero exit adds a test failure
// with the tool's stderr and returns an empty string, so callers get no partial text.
QString PdfText::run(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(QStandardPaths::findExecutable(tool), arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << tool.toStdString() << " " << arguments.join(' ').toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList PdfText::layoutPages(const QString& pdf) {
    // `-layout` keeps the text in its columns, and "-" sends the output to stdout. Splitting on
    // form feeds gives one string per page.
    QStringList pages = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                          QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})
                            .split(QChar('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast(); // after the last form feed
    return pages;
}

int PdfText::pageCount(const QString& pdf) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(run(QStringLiteral("pdfinfo"), {pdf}));
    // Returns -1 when there is no `Pages` line, which includes a failed run that returned an empty
    // string.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

double PdfText::pageWidth(const QString& pdf) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Page size:\\s+([0-9.]+) x"), QRegularExpression::MultilineOption)
            .match(run(QStringLiteral("pdfinfo"), {pdf}));
    // Takes the number before " x" on the `Page size` line as the width, or -1 when the line is
    // absent.
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

std::vector<PdfWord> PdfText::words(const QString& pdf) {
    const QString html =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                          QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // Matches either a page tag or a word with its box. A page tag only advances the counter, so
    // words of the first page get page 1.
    static const QRegularExpression item(
        QStringLiteral("<page |<word xMin=\"([-0-9.]+)\" yMin=\"([-0-9.]+)\" xMax=\"([-0-9.]+)\" "
                       "yMax=\"([-0-9.]+)\">([^<]*)</word>"));
    std::vector<PdfWord> words;
    int page = 0;
    for (const QRegularExpressionMatch& m : item.globalMatch(html)) {
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        QString text = m.captured(5);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        // `&amp;` is decoded last so that an escaped entity stays literal. For example, "&amp;lt;"
        // becomes "&lt;" and not "<".
        text.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words.push_back({text, page, m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

QString PdfText::fonts(const QString& pdf) {
    return run(QStringLiteral("pdffonts"), {pdf});
}

// Collapses the whitespace inside each line and drops blank lines, so comparisons ignore the
// spacing of the layout.
QStringList PdfText::textLines(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(QChar('\n'))) {
        const QString simple = line.simplified();
        if (!simple.isEmpty()) lines << simple;
    }
    return lines;
}

// Joins the cleaned lines of every page into one list, without marking where a page ends.
std::vector<std::string> PdfText::documentLines(const QString& pdf) {
    std::vector<std::string> lines;
    for (const QString& page : layoutPages(pdf))
        for (const QString& line : textLines(page))
            lines.push_back(line.toStdString());
    return lines;
}

} // namespace korvalis::testing
