// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/id_completer.h"

#include "core/game_ids.h"
#include "ids/id_store.h"
#include "ui/item_pictures.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qm::ui {

void RankedIdModel::setRows(QList<Row> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void RankedIdModel::setPictures(ItemPictureService *pictures, QWidget *view)
{
    m_pictures = pictures;
    m_view = view;
    if (pictures) {
        connect(pictures, &ItemPictureService::ready, this, [this] {
            if (!m_rows.isEmpty())
                Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), {Qt::DecorationRole});
        });
    }
}

int RankedIdModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant RankedIdModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return row.name.isEmpty() ? row.completion : row.completion + u"    "_s + row.name;
    case Qt::EditRole:
        return row.completion;
    case Qt::ToolTipRole:
        return row.name;
    case Qt::DecorationRole: {
        if (!m_pictures || !m_pictures->isActive())
            return {};
        const qreal ratio = m_view ? m_view->devicePixelRatioF() : 1.0;
        QPixmap picture = row.item.isEmpty() ? QPixmap() : m_pictures->picture(row.item, row.name, pictureSize, ratio);
        if (picture.isNull()) {
            // Rows without a picture (yet) keep its room, so that the IDs stay in line.
            picture = QPixmap(QSize(pictureSize, pictureSize) * ratio);
            picture.fill(Qt::transparent);
            picture.setDevicePixelRatio(ratio);
        }
        return picture;
    }
    default:
        return {};
    }
}

IdCompleter::IdCompleter(QLineEdit *box, Session &session, ids::BoxKind kind, IdForm form)
    : QObject(box)
    , m_box(box)
    , m_session(session)
    , m_store(*session.gameIds)
    , m_kind(kind)
    , m_form(form)
    , m_model(new RankedIdModel(this))
    , m_completer(new QCompleter(m_model, this))
{
    m_model->setPictures(itemPictures(session), m_completer->popup());
    // The model holds the ranking already: the completer shows it as it is and filters nothing again.
    m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_completer->setMaxVisibleItems(10);
    // Not the box's own completer: the box would put every highlighted row into its text.
    m_completer->setWidget(box);
    QAbstractItemView *popup = m_completer->popup();
    popup->setObjectName(u"IdCompletionPopup"_s);
    // Installed after the completer's own filter, so it sees the popup's keys first.
    popup->installEventFilter(this);
    connect(box, &QLineEdit::textEdited, this, &IdCompleter::typed);
    connect(m_completer, qOverload<const QModelIndex &>(&QCompleter::activated), this, &IdCompleter::take);
}

void IdCompleter::typed(const QString &text)
{
    QAbstractItemView *popup = m_completer->popup();
    if (text.size() < 2) {
        popup->hide();
        return;
    }
    // The table is read from disk the first time a box asks for it, not at start-up.
    const ids::IdTable &table = gameIdTable(m_session);
    if (table.isEmpty())
        return;
    const bool bracketed = m_form == IdForm::Bracketed;
    QList<RankedIdModel::Row> rows;
    for (const ids::IdMatch &match : m_store.ranker().rank(m_kind, text, shownMatches))
        rows.append({ids::completionText(table, match, bracketed), table.entries(match.kind)[match.entry].name,
                     match.kind == ids::IdKind::Item ? table.entries(match.kind)[match.entry].id : QString()});
    if (rows.isEmpty()) {
        popup->hide();
        return;
    }
    m_model->setRows(std::move(rows));
    // As wide as the IDs and names need, though the box is narrow.
    QRect under = m_box->rect();
    const int needed =
        popup->sizeHintForColumn(0) + popup->verticalScrollBar()->sizeHint().width() + 2 * popup->frameWidth() + 8;
    under.setWidth(std::clamp(needed, m_box->width(), 520));
    m_completer->complete(under);
    popup->setCurrentIndex(m_model->index(0));
}

void IdCompleter::take(const QModelIndex &index)
{
    if (index.isValid())
        m_box->setText(index.data(Qt::EditRole).toString());
}

bool IdCompleter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || watched != m_completer->popup())
        return false;
    QAbstractItemView *popup = m_completer->popup();
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab: {
        const QModelIndex current = popup->currentIndex().isValid() ? popup->currentIndex() : m_model->index(0);
        popup->hide();
        take(current);
        return true;
    }
    case Qt::Key_Escape:
        popup->hide();
        return true;
    default:
        return false;
    }
}

namespace {

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// An ID box holds one ID: lines put into it (pasted, dropped) leave the first that is not blank, and the box says
// so. A statement then never gets a bracket that spans lines.
void keepOneLine(QLineEdit *box, const Translations &translations)
{
    QObject::connect(box, &QLineEdit::textChanged, box, [box, &translations](const QString &text) {
        if (std::none_of(text.cbegin(), text.cend(), isLineBreak))
            return;
        QString kept;
        for (qsizetype start = 0; start <= text.size() && kept.trimmed().isEmpty();) {
            qsizetype end = start;
            while (end < text.size() && !isLineBreak(text[end]))
                ++end;
            kept = text.sliced(start, end - start);
            start = end + 1;
        }
        if (kept.trimmed().isEmpty())
            kept.clear();
        box->setText(kept);
        QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())),
                           translations.text(Message(Msg::IdBoxOneLine, {kept})), box);
    });
}

} // namespace

void completeIds(QLineEdit *box, Session &session, const IdBoxSpec &spec)
{
    if (spec.kind)
        keepOneLine(box, session.host.translations());
    ids::IdStore *gameIds = session.gameIds;
    if (!spec.kind || !gameIds)
        return;
    new IdCompleter(box, session, *spec.kind, spec.form);
    // An item's box shows the item's picture once its text is a known ID.
    if (*spec.kind == ids::BoxKind::Item || *spec.kind == ids::BoxKind::ItemOrOre)
        showItemPictures(box, session);
    // Read the stored table once the window is up, before the first keystroke needs it.
    if (!gameIds->isLoaded())
        QTimer::singleShot(0, box, [&session] { prepareGameIds(session); });
}

} // namespace qm::ui
