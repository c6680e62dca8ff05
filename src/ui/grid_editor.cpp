// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/grid_editor.h"

#include "ui/id_completer.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace qm::ui {

GridEditor::GridEditor(const ControlSpec &spec, Session &session, QWidget *parent)
    : QWidget(parent)
{
    for (const QString &item : spec.items)
        m_offered.append(item.toInt());
    if (m_offered.isEmpty())
        m_offered.append(3);
    m_largest = *std::max_element(m_offered.cbegin(), m_offered.cend());
    int top = 0;
    if (m_offered.size() > 1) {
        m_sizes = new QComboBox(this);
        for (const int size : std::as_const(m_offered))
            m_sizes->addItem(u"%1\u00d7%1"_s.arg(size), size);
        m_sizes->setGeometry(0, 0, 88, 24);
        connect(m_sizes, &QComboBox::currentIndexChanged, this,
                [this](int index) { setSize(m_offered.value(index, m_largest)); });
        top = pitch;
    }
    const int width = spec.geometry.width();
    const int cellWidth = (width - (m_largest - 1) * 4) / m_largest;
    for (int row = 0; row < m_largest; ++row) {
        for (int column = 0; column < m_largest; ++column) {
            auto *box = new QLineEdit(this);
            box->setObjectName(u"%1[%2][%3]"_s.arg(spec.name).arg(row + 1).arg(column + 1));
            box->setGeometry(column * (cellWidth + 4), top + row * pitch, cellWidth, 24);
            completeIds(box, session, spec.idBox);
            m_cells.append(box);
        }
    }
    setSize(m_offered.constFirst());
}

QLineEdit *GridEditor::cell(int row, int column) const
{
    return row < m_largest && column < m_largest ? m_cells.value(row * m_largest + column) : nullptr;
}

void GridEditor::setSize(int size)
{
    m_size = std::clamp(size, 1, m_largest);
    for (int row = 0; row < m_largest; ++row) {
        for (int column = 0; column < m_largest; ++column)
            cell(row, column)->setVisible(row < m_size && column < m_size);
    }
    if (m_sizes && m_sizes->currentData().toInt() != m_size)
        m_sizes->setCurrentIndex(int(m_offered.indexOf(m_size)));
}

QList<QStringList> GridEditor::rows() const
{
    QList<QStringList> rows;
    for (int row = 0; row < m_size; ++row) {
        QStringList cells;
        for (int column = 0; column < m_size; ++column)
            cells.append(cell(row, column)->text());
        rows.append(cells);
    }
    return rows;
}

void GridEditor::appendRows(const QList<QStringList> &rows)
{
    int needed = m_filled + int(rows.size());
    for (const QStringList &cells : rows)
        needed = std::max(needed, int(cells.size()));
    if (m_size < needed) {
        int fitting = m_largest;
        for (const int size : std::as_const(m_offered)) {
            if (size >= needed)
                fitting = std::min(fitting, size);
        }
        setSize(fitting);
    }
    for (const QStringList &cells : rows) {
        for (int column = 0; column < cells.size() && m_filled < m_largest; ++column) {
            if (QLineEdit *box = cell(m_filled, column))
                box->setText(cells[column]);
        }
        ++m_filled;
    }
}

void GridEditor::clearRows()
{
    for (QLineEdit *box : std::as_const(m_cells))
        box->clear();
    m_filled = 0;
}

} // namespace qm::ui
