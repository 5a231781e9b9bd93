// Reading and writing CSV.
#include "catalogue/tool/Csv.h"

#include "common/NumberText.h"
#include "common/Utf8.h"

#include <algorithm>
#include <charconv>

namespace korvalis {
namespace {

// The line of the first byte that is not UTF-8 (or is a NUL), or 0.
std::size_t firstLineNotUtf8(std::string_view bytes) {
    const std::size_t end = std::min(firstNotUtf8(bytes).value_or(bytes.size()), bytes.find('\0'));
    if (end >= bytes.size()) return 0;
    return 1 + std::size_t(std::count(bytes.begin(), bytes.begin() + std::ptrdiff_t(end), '\n'));
}

class Parser {
  public:
    Parser(std::string_view bytes, const CsvRecordSink* sink) : in_(bytes), sink_(sink) {}

    CsvDocument run() {
        if (in_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
        // The rest of a file in another encoding is not read: every line of
        // it would be told again, and none is what the user wrote.
        if (const std::size_t bad = firstLineNotUtf8(in_.substr(pos_))) {
            doc_.errors.push_back(
                {bad, "tekst nije u kodnom rasporedu UTF-8; sačuvati datoteku kao CSV (UTF-8)", true});
            return std::move(doc_);
        }
        while (pos_ < in_.size())
            readRecord();
        return std::move(doc_);
    }

  private:
    bool at(char c) const { return pos_ < in_.size() && in_[pos_] == c; }

    // CRLF, LF or a lone CR; true when one was read.
    bool readLineEnd() {
        if (at('\r')) {
            ++pos_;
            if (at('\n')) ++pos_;
        } else if (at('\n')) {
            ++pos_;
        } else {
            return false;
        }
        ++line_;
        return true;
    }

    void readRecord() {
        CsvRecord record;
        record.line = line_;
        while (true) {
            // Beyond the fields a record may have, they are read and passed over.
            if (record.cells.size() < kCsvMaxFields) {
                record.cells.push_back(readCell());
            } else {
                readCell();
                if (!tooManyTold_)
                    addError(record.line, "red ima više od " + std::to_string(kCsvMaxFields) + " polja");
                tooManyTold_ = true;
            }
            if (at(',')) {
                ++pos_;
                continue;
            }
            readLineEnd();
            break;
        }
        const bool blank =
            record.cells.size() == 1 && !record.cells[0].quoted && record.cells[0].text.empty();
        tooManyTold_ = false;
        if (blank) return;
        if (sink_)
            (*sink_)(record, doc_);
        else
            doc_.records.push_back(std::move(record));
    }

    void addError(std::size_t line, std::string text) {
        if (doc_.errors.size() < kCsvErrorsKept)
            doc_.errors.push_back({line, std::move(text)});
        else
            ++doc_.errorsNotKept;
    }

    CsvCell readCell() {
        CsvCell cell;
        cell.lastLine = line_;
        if (!at('"')) {
            while (pos_ < in_.size() && !at(',') && !at('\r') && !at('\n')) {
                // A quote belongs only in a quoted field, doubled: here it is
                // one too many, or the opening one of a field a quote too few
                // left bare.
                if (at('"') && strayQuoteLine_ != line_) {
                    strayQuoteLine_ = line_;
                    addError(line_, "navodnik usred polja koje ne počinje navodnikom; tekst sa navodnikom "
                                    "piše se pod navodnicima, a navodnik u njemu dvaput (\"\")");
                }
                cell.text.push_back(in_[pos_++]);
            }
            return cell;
        }
        cell.quoted = true;
        const std::size_t opened = line_;
        ++pos_;
        while (true) {
            if (pos_ >= in_.size()) {
                addError(opened, "navodnici otvoreni u ovoj liniji nisu zatvoreni do kraja datoteke");
                cell.lastLine = line_;
                return cell;
            }
            if (at('"')) {
                ++pos_;
                if (!at('"')) break;
                cell.text.push_back('"');
                ++pos_;
            } else if (at('\r') || at('\n')) {
                const std::size_t from = pos_;
                readLineEnd();
                cell.text.append(in_.substr(from, pos_ - from));
            } else {
                cell.text.push_back(in_[pos_++]);
            }
        }
        cell.lastLine = line_;
        // Blanks after the closing quote are passed over; anything else is
        // kept, as written, after the quoted text. It is told where the
        // quotes open, which is where a quote too many or too few stands.
        while (at(' ') || at('\t'))
            ++pos_;
        if (pos_ < in_.size() && !at(',') && !at('\r') && !at('\n')) {
            const std::string what = line_ == opened
                                         ? "posle zatvorenih navodnika polje se nastavlja"
                                         : "navodnici otvoreni u ovoj liniji zatvoreni su tek u liniji " +
                                               std::to_string(line_) + ", a polje se posle njih nastavlja";
            addError(opened, what + "; navodnik unutar teksta piše se dvaput (\"\")");
            while (pos_ < in_.size() && !at(',') && !at('\r') && !at('\n'))
                cell.text.push_back(in_[pos_++]);
        }
        return cell;
    }

    std::string_view in_;
    const CsvRecordSink* sink_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    std::size_t strayQuoteLine_ = 0; // the last line told of a stray quote
    bool tooManyTold_ = false;       // of the record being read
    CsvDocument doc_;
};

} // namespace

CsvDocument parseCsv(std::string_view bytes) {
    return Parser(bytes, nullptr).run();
}

CsvDocument parseCsv(std::string_view bytes, const CsvRecordSink& sink) {
    return Parser(bytes, &sink).run();
}

std::optional<double> parseCsvNumber(std::string_view text) {
    // Decimal numbers with a point whatever the locale: "&H" and "&O" belong to typed entries only.
    const std::size_t first = text.find_first_not_of(" \t\n");
    if (first != std::string_view::npos && text[first] == '&') return std::nullopt;
    return readCompleteNumber(text, ".");
}

std::string csvNumber(double value) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

std::string csvText(std::string_view text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

} // namespace korvalis
