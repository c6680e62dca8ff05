// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/form.h"

#include <QWidget>

class QComboBox;
class QLineEdit;

namespace qm::ui {

// A square of boxes, row by row, that complete the IDs of their kind. Where the grid offers several sizes, a
// list above it chooses the one shown: the boxes beyond it keep their texts, hidden, and give none.
class GridEditor : public QWidget
{
    Q_OBJECT
public:
    GridEditor(const ControlSpec &spec, Session &session, QWidget *parent);

    // The rows of the size shown, each its cells' texts.
    QList<QStringList> rows() const;
    // Fills the rows after those filled last; a size that holds them is shown.
    void appendRows(const QList<QStringList> &rows);
    void clearRows();
    int size() const { return m_size; }
    void setSize(int size);
    QLineEdit *cell(int row, int column) const;
    // The list of sizes; none where the grid has one.
    QComboBox *sizeChooser() const { return m_sizes; }

    static constexpr int pitch = 28; // a row of boxes and the gap below it; the chooser takes one too

private:
    QList<int> m_offered;
    int m_largest = 0;
    int m_size = 0;
    int m_filled = 0;
    QComboBox *m_sizes = nullptr;
    QList<QLineEdit *> m_cells; // m_largest x m_largest, row by row
};

} // namespace qm::ui
