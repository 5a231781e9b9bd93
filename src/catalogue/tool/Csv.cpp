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
    explicit Parser(std::string_view bytes) : in_(bytes) {}

    CsvDocument run() {
        if (in_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
        if (const std::size_t bad = firstLineNotUtf8(in_.substr(pos_)))
            doc_.errors.push_back(
                {bad, "tekst nije u kodnom rasporedu UTF-8; sačuvati datoteku kao CSV (UTF-8)", true});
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
            record.cells.push_back(readCell());
            if (at(',')) {
                ++pos_;
                continue;
            }
            readLineEnd();
            break;
        }
        const bool blank =
            record.cells.size() == 1 && !record.cells[0].quoted && record.cells[0].text.empty();
        if (!blank) doc_.records.push_back(std::move(record));
    }

    CsvCell readCell() {
        CsvCell cell;
        cell.lastLine = line_;
        if (!at('"')) {
            while (pos_ < in_.size() && !at(',') && !at('\r') && !at('\n'))
                cell.text.push_back(in_[pos_++]);
            return cell;
        }
        cell.quoted = true;
        const std::size_t opened = line_;
        ++pos_;
        while (true) {
            if (pos_ >= in_.size()) {
                doc_.errors.push_back(
                    {opened, "navodnici otvoreni u ovoj liniji nisu zatvoreni do kraja datoteke"});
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
            doc_.errors.push_back({opened, what + "; navodnik unutar teksta piše se dvaput (\"\")"});
            while (pos_ < in_.size() && !at(',') && !at('\r') && !at('\n'))
                cell.text.push_back(in_[pos_++]);
        }
        return cell;
    }

    std::string_view in_;
    std::size_t pos_ = 0;
    std::size_t line_ = 1;
    CsvDocument doc_;
};

} // namespace

CsvDocument parseCsv(std::string_view bytes) {
    return Parser(bytes).run();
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
