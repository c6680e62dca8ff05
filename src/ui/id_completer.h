// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/form.h"

#include <QAbstractListModel>
#include <QCompleter>

class QLineEdit;

namespace qm::ui {
class ItemPictureService;
}

namespace qm::ui {

// The best matches of the last typed text: each row shows the ID as the box will receive it and its
// display name; the completion role holds the text written into the box.
class RankedIdModel : public QAbstractListModel
{
    Q_OBJECT
public:
    struct Row
    {
        QString completion;
        QString name;
        QString item; // the bare item ID when the row is an item, for its picture
    };
    using QAbstractListModel::QAbstractListModel;
    // The side of a row's picture, in logical pixels.
    static constexpr int pictureSize = 16;

    void setRows(QList<Row> rows);
    // Rows show their items' pictures from these, at the pixel ratio of view; every row gets room for one.
    void setPictures(ItemPictureService *pictures, QWidget *view);
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<Row> m_rows;
    ItemPictureService *m_pictures = nullptr;
    QWidget *m_view = nullptr;
};

// Completes the pack's IDs in a single-line box that takes IDs. From the second typed character on, a
// popup lists the best matches with the best one highlighted; Enter or Tab writes the highlighted one in
// the box's form, Escape closes the popup and keeps what was typed. Without an imported table nothing
// changes: no popup, the box as ever.
class IdCompleter : public QObject
{
    Q_OBJECT
public:
    IdCompleter(QLineEdit *box, Session &session, ids::BoxKind kind, IdForm form);

    QCompleter *completer() const { return m_completer; }
    // How many matches the popup lists at most.
    static constexpr int shownMatches = 50;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void typed(const QString &text);
    void take(const QModelIndex &index);

    QLineEdit *m_box;
    Session &m_session;
    ids::IdStore &m_store;
    ids::BoxKind m_kind;
    IdForm m_form;
    RankedIdModel *m_model;
    QCompleter *m_completer;
};

// Completes the pack's IDs in the box when it takes IDs and the session keeps a table; the table is read once the
// window is up, before the first keystroke needs it.
void completeIds(QLineEdit *box, Session &session, const IdBoxSpec &spec);

} // namespace qm::ui
