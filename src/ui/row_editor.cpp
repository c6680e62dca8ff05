// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/row_editor.h"

#include "ui/controls.h"
#include "ui/id_completer.h"

#include <QCompleter>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace qm::ui {

namespace {

constexpr int buttonSide = 22;

} // namespace

RowCellDelegate::RowCellDelegate(QList<ColumnSpec> columns, Session &session, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_columns(std::move(columns))
    , m_session(session)
{}

QWidget *RowCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    auto *box = new QLineEdit(parent);
    box->setFrame(false);
    const ColumnSpec column = m_columns.value(index.column());
    completeIds(box, m_session, column.idBox);
    box->setValidator(numberValidator(column.flags, box));
    if (!column.idBox.kind && !column.words.isEmpty()) {
        auto *words = new QCompleter(column.words, box);
        words->setCaseSensitivity(Qt::CaseInsensitive);
        words->setFilterMode(Qt::MatchContains);
        box->setCompleter(words);
    }
    m_open = box;
    return box;
}

void RowCellDelegate::commitOpen()
{
    if (m_open)
        Q_EMIT commitData(m_open);
}

RowEditor::RowEditor(const ControlSpec &spec, Session &session, QWidget *parent)
    : QWidget(parent)
    , m_table(new QTableWidget(0, int(spec.items.size()), this))
    , m_delegate(new RowCellDelegate(spec.columns, session, this))
    , m_add(new QToolButton(this))
    , m_remove(new QToolButton(this))
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
{
    const QSize size = spec.geometry.size();
    m_table->setGeometry(0, 0, size.width() - buttonSide - 4, size.height());
    m_table->setItemDelegate(m_delegate);
    m_table->setHorizontalHeaderLabels(spec.items);
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_table->verticalHeader()->setDefaultSectionSize(24);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The columns that take IDs and texts share the width; the others are as wide as their headings.
    for (int column = 0; column < m_table->columnCount(); ++column) {
        const bool wide = column == 0 || spec.columns.value(column).idBox.kind || spec.items.value(column) == u"NBT";
        m_table->horizontalHeader()->setSectionResizeMode(column, wide ? QHeaderView::Stretch
                                                                       : QHeaderView::ResizeToContents);
    }
    // Symbols, which every language reads alike.
    const std::pair<QToolButton *, QString> buttons[] = {
        {m_add, u"+"_s}, {m_remove, u"\u2212"_s}, {m_up, u"\u2191"_s}, {m_down, u"\u2193"_s}};
    // Stacked beside the table, as high as it lets them be.
    const int side = std::min(buttonSide, (size.height() - 3 * 3) / 4);
    int y = 0;
    for (const auto &[button, symbol] : buttons) {
        button->setText(symbol);
        button->setAccessibleName(symbol);
        button->setGeometry(size.width() - buttonSide, y, buttonSide, side);
        y += side + 3;
    }
    connect(m_add, &QToolButton::clicked, this, &RowEditor::addRow);
    connect(m_remove, &QToolButton::clicked, this, &RowEditor::removeRow);
    connect(m_up, &QToolButton::clicked, this, [this] { moveRow(-1); });
    connect(m_down, &QToolButton::clicked, this, [this] { moveRow(1); });
    m_table->setRowCount(1);
}

void RowEditor::setHeadings(const QStringList &headings)
{
    m_table->setHorizontalHeaderLabels(headings);
}

QList<QStringList> RowEditor::rows() const
{
    m_delegate->commitOpen();
    QList<QStringList> rows;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < m_table->columnCount(); ++column) {
            const QTableWidgetItem *item = m_table->item(row, column);
            texts.append(item ? item->text() : QString());
        }
        rows.append(texts);
    }
    return rows;
}

void RowEditor::setRow(int row, const QStringList &texts)
{
    for (int column = 0; column < m_table->columnCount(); ++column)
        m_table->setItem(row, column, new QTableWidgetItem(texts.value(column)));
}

void RowEditor::appendRows(const QList<QStringList> &rows)
{
    // The empty row a new list holds is filled first.
    int row = m_table->rowCount();
    if (row == 1) {
        const QStringList first = this->rows().constFirst();
        if (std::all_of(first.cbegin(), first.cend(), [](const QString &text) { return text.isEmpty(); }))
            row = 0;
    }
    m_table->setRowCount(row + int(rows.size()));
    for (const QStringList &texts : rows)
        setRow(row++, texts);
}

void RowEditor::clearRows()
{
    m_table->setRowCount(0);
}

void RowEditor::addRow()
{
    m_delegate->commitOpen();
    const int row = m_table->currentRow() < 0 ? m_table->rowCount() : m_table->currentRow() + 1;
    m_table->insertRow(row);
    setRow(row, {});
    m_table->setCurrentCell(row, 0);
    m_table->editItem(m_table->item(row, 0));
}

void RowEditor::removeRow()
{
    if (m_table->currentRow() >= 0)
        m_table->removeRow(m_table->currentRow());
}

void RowEditor::moveRow(int by)
{
    m_delegate->commitOpen();
    const int row = m_table->currentRow();
    const int target = row + by;
    if (row < 0 || target < 0 || target >= m_table->rowCount())
        return;
    const QList<QStringList> all = rows();
    setRow(row, all[target]);
    setRow(target, all[row]);
    m_table->setCurrentCell(target, std::max(0, m_table->currentColumn()));
}

} // namespace qm::ui
