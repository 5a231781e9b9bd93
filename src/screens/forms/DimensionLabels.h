// The caption and value labels of a dimension screen, one pair per row of its
// caption table, and the conversion between the value labels and the
// dimension record they show.
#pragma once

#include <QGridLayout>
#include <QLabel>
#include <QString>

#include <array>
#include <cstddef>

namespace korvalis {

template <typename Values, typename Row, std::size_t N> class DimensionLabels {
  public:
    explicit DimensionLabels(const std::array<Row, N>& rows) : rows_(rows) {}

    // Puts row k's caption and its (empty) value label side by side in the grid.
    void addRow(std::size_t k, QGridLayout* grid, int row, int column, const QString& captionName,
                const QString& valueName, QWidget* parent) {
        auto* caption = new QLabel(QString::fromUtf8(rows_[k].caption), parent);
        caption->setObjectName(captionName);
        auto* value = new QLabel(parent);
        value->setObjectName(valueName);
        value->setTextFormat(Qt::PlainText);
        value->setMinimumWidth(56);
        grid->addWidget(caption, row, column);
        grid->addWidget(value, row, column + 1);
        values_[k] = value;
    }

    void show(const Values& values) {
        for (std::size_t k = 0; k < N; ++k)
            values_[k]->setText(QString::fromStdString(values.*rows_[k].value));
    }

    // The values as the labels show them now.
    Values shown() const {
        Values values;
        for (std::size_t k = 0; k < N; ++k)
            values.*rows_[k].value = values_[k]->text().toStdString();
        return values;
    }

  private:
    const std::array<Row, N>& rows_;
    std::array<QLabel*, N> values_{};
};

} // namespace korvalis
