// JSON-aware changes of a design file, done on Qt's JSON values.
#include "JsonMutator.h"

#include "design/InputRules.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <array>
#include <limits>
#include <vector>

namespace korvalis::fuzz {
namespace {

// Texts an entry, a drop-down or a key of the file may meet.
std::vector<QString> textPool() {
    // Fixed texts first, then every drop-down's list taken from the input rules, so a changed
    // entry often lands on a value the screens accept.
    std::vector<QString> pool = {
        "",
        " ",
        "0",
        "-5",
        "1e308",
        "1E-300",
        "abc",
        "1,5",
        "1.5",
        "&H10",
        "&O17",
        "100",
        "50%",
        "40",
        "10",
        "1500",
        "3",
        "0,9",
        "1e",
        " 1200 ",
        "newDesign",
        "existingScrew",
        "korvalis-proracun",
        ".",
        ",",
        "vretena.sqlite",
        QString(64, 'a'),
        QString(4000, '9'),
        QString::fromUtf8("\xC5\xA1\xC4\x8D\xC4\x87\xC5\xBE"),
    };
    // Takes any range of C strings, which is how each list of the input rules is walked.
    const auto add = [&pool](const auto& items) {
        for (const char* item : items)
            pool.push_back(QString::fromUtf8(item));
    };
    add(kOperatingConditions);
    add(kMountingTypes);
    add(kAxialFixings);
    add(kLubrications);
    add(kBearingPackages);
    return pool;
}

// Numbers a changed value may take, among them both extremes near the largest double and the
// smallest subnormal.
const std::array<double, 10> kNumbers = {
    0, -1, 1, 2, 1.5, 40, 1e300, -1e300, 258.16, std::numeric_limits<double>::denorm_min()};

// Count is no change; it holds the number of kinds, so below(int(Change::Count)) picks one of the
// eight real ones.
enum class Change { Text, Kind, Remove, Rename, Add, Resize, Copy, BytesOfText, Count };

class Changer {
  public:
    // Holds references to the generator and the byte mutation, so both must outlive the Changer;
    // mutate passes its own members.
    Changer(std::minstd_rand& random, const JsonMutator::ByteMutation& mutateBytes)
        : random_(random), mutateBytes_(mutateBytes) {}

    // Changes the target-th value of v, in the order collect() goes.
    QJsonValue change(const QJsonValue& v, int& position, int target, Change what, const QJsonValue& donor) {
        // Positions follow collect()'s order: a value first, then its children. For {a:1,b:[2]}
        // the top is 0, a is 1, b is 2 and the 2 inside is 3, so target 3 changes that element.
        if (position++ == target) return changed(v, what, donor);
        if (v.isObject()) {
            QJsonObject object = v.toObject();
            // The loops stop once position passes target, so values after the changed one are
            // copied unchanged.
            for (auto it = object.begin(); it != object.end() && position <= target; ++it)
                *it = change(*it, position, target, what, donor);
            return object;
        }
        if (v.isArray()) {
            QJsonArray array = v.toArray();
            for (qsizetype k = 0; k < array.size() && position <= target; ++k)
                array[k] = change(array[k], position, target, what, donor);
            return array;
        }
        return v;
    }

    // Every value below (and with) v, depth first, keys in their order.
    static void collect(const QJsonValue& v, std::vector<QJsonValue>& values) {
        values.push_back(v);
        if (v.isObject())
            for (const QJsonValue& child : v.toObject())
                collect(child, values);
        if (v.isArray())
            for (const QJsonValue& child : v.toArray())
                collect(child, values);
    }

    // Returns 0 for n <= 0, so an empty object, array or pool never divides by zero.
    int below(int n) { return n <= 0 ? 0 : int(random_() % unsigned(n)); }

  private:
    QJsonValue anyValue(const QJsonValue& donor) {
        // Seven cases: the default covers 6 and draws a pool text.
        switch (below(7)) {
        case 0:
            return QJsonValue(QJsonValue::Null);
        case 1:
            return below(2) == 0;
        case 2:
            return kNumbers[std::size_t(below(int(kNumbers.size())))];
        case 3:
            return QJsonArray{};
        case 4:
            return QJsonObject{};
        case 5:
            return donor;
        default:
            return pool_[std::size_t(below(int(pool_.size())))];
        }
    }

    QJsonValue changed(const QJsonValue& v, Change what, const QJsonValue& donor) {
        switch (what) {
        case Change::Text:
            return pool_[std::size_t(below(int(pool_.size())))];
        case Change::Kind:
            return anyValue(donor);
        case Change::BytesOfText:
            // The string's UTF-8 goes through the byte mutation with a cap of 256 bytes; a value
            // that is no string gets any value instead.
            if (v.isString()) {
                const std::string bytes = mutateBytes_(v.toString().toStdString(), 256);
                return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
            }
            return anyValue(donor);
        case Change::Copy:
            return donor;
        case Change::Remove:
        case Change::Rename:
        case Change::Add:
            // On a value that is no object, Remove, Rename and Add leave it as it was. A rename
            // upper-cases the key or appends "x", so the reader meets a missing key and an unknown
            // one at once.
            if (v.isObject()) {
                QJsonObject object = v.toObject();
                const QStringList keys = object.keys();
                const QString key = keys.isEmpty() ? QString() : keys[below(int(keys.size()))];
                if (what == Change::Remove && !key.isEmpty()) object.remove(key);
                if (what == Change::Rename && !key.isEmpty()) {
                    const QJsonValue kept = object.take(key);
                    object.insert(below(2) ? key.toUpper() : key + QStringLiteral("x"), kept);
                }
                if (what == Change::Add)
                    object.insert(below(2) ? pool_[std::size_t(below(int(pool_.size())))]
                                           : QStringLiteral("drive"),
                                  anyValue(donor));
                return object;
            }
            return v;
        case Change::Resize:
            // Half the time removes a random element of a non-empty array; otherwise appends a
            // copy of one of its elements, or any value to an empty array.
            if (v.isArray()) {
                QJsonArray array = v.toArray();
                if (below(2) && !array.isEmpty())
                    array.removeAt(below(int(array.size())));
                else
                    array.append(array.isEmpty() ? anyValue(donor) : array[below(int(array.size()))]);
                return array;
            }
            return v;
        case Change::Count:
            break;
        }
        return v;
    }

    std::minstd_rand& random_;
    const JsonMutator::ByteMutation& mutateBytes_;
    const std::vector<QString> pool_ = textPool();
};

} // namespace

// Text that does not parse as a JSON object gives nullopt, which sends the caller to the byte
// mutation.
std::optional<std::string> JsonMutator::mutate(const std::string& text, std::size_t maxSize) {
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text));
    if (!document.isObject()) return std::nullopt;
    Changer changer(random_, mutateBytes_);
    QJsonValue top = document.object();
    // Up to three changes at once, so that a fault may hide behind another.
    for (int n = 1 + changer.below(3); n > 0; --n) {
        std::vector<QJsonValue> values;
        Changer::collect(top, values);
        // The donor is drawn from the current tree, so it may be the target itself or one of its
        // ancestors.
        const QJsonValue donor = values[std::size_t(changer.below(int(values.size())))];
        int position = 0;
        // Target 0 is the top object; a Text, Kind, Copy or BytesOfText change there may return no
        // object, and that round is then dropped.
        const int target = changer.below(int(values.size()));
        const auto what = Change(changer.below(int(Change::Count)));
        const QJsonValue next = changer.change(top, position, target, what, donor);
        // The top object itself only gains, loses or renames keys.
        if (next.isObject()) top = next;
    }
    // Compact or indented layout at random, so the reader sees both spacings.
    const std::string written =
        QJsonDocument(top.toObject())
            .toJson(changer.below(2) ? QJsonDocument::Compact : QJsonDocument::Indented)
            .toStdString();
    // A result longer than maxSize would overrun the fuzzer's buffer, so it is dropped and the
    // caller mutates bytes instead.
    if (written.size() > maxSize) return std::nullopt;
    return written;
}

} // namespace korvalis::fuzz
