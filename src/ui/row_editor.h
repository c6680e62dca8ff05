// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/form.h"

#include <QPointer>
#include <QStyledItemDelegate>
#include <QWidget>

class QLineEdit;
class QTableWidget;
class QToolButton;

namespace qm::ui {

// The editor of a cell: a line box that completes the column's IDs or words.
class RowCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    RowCellDelegate(QList<ColumnSpec> columns, Session &session, QObject *parent);
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Writes what the open editor holds into its cell, as leaving it would.
    void commitOpen();

private:
    QList<ColumnSpec> m_columns;
    Session &m_session;
    mutable QPointer<QLineEdit> m_open;
};

// A list of rows the user adds, removes, moves and types into: a table of texts under its headings, with
// buttons beside it. A new list holds one empty row to type into.
class RowEditor : public QWidget
{
    Q_OBJECT
public:
    RowEditor(const ControlSpec &spec, Session &session, QWidget *parent);

    QList<QStringList> rows() const;
    void appendRows(const QList<QStringList> &rows);
    void clearRows();
    void setHeadings(const QStringList &headings);
    QTableWidget *table() const { return m_table; }
    QToolButton *addButton() const { return m_add; }
    QToolButton *removeButton() const { return m_remove; }
    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

private:
    void addRow();
    void removeRow();
    void moveRow(int by);
    void setRow(int row, const QStringList &texts);

    QTableWidget *m_table;
    RowCellDelegate *m_delegate;
    QToolButton *m_add;
    QToolButton *m_remove;
    QToolButton *m_up;
    QToolButton *m_down;
};

} // namespace qm::ui
