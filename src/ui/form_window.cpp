// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form_window.h"

#include "ids/id_store.h"
#include "ui/controls.h"
#include "ui/draw_ahead.h"
#include "ui/grid_editor.h"
#include "ui/id_completer.h"
#include "ui/item_pictures.h"
#include "ui/live_check.h"
#include "ui/multi_line_box.h"
#include "ui/row_editor.h"
#include "ui/session_windows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace qm::ui {

namespace {

// The window this button opens, when opening a window is all it does.
Text opensWindow(const FormTemplate &form, QStringView button)
{
    for (const ButtonHandler &click : form.clicks) {
        if (click.button == button)
            return click.opensWindow;
    }
    return {};
}

// A terminal's text keeps its columns: a fixed-pitch face at the window's own size. Chinese characters come
// from the first face in the list that has them.
QFont terminalFont(const QFont &windowFont)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamilies({u"DejaVu Sans Mono"_s, u"Consolas"_s, u"Menlo"_s, u"Noto Sans Mono CJK SC"_s,
                      u"Microsoft YaHei UI"_s, u"Monospace"_s});
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    if (windowFont.pointSize() > 0)
        font.setPointSize(windowFont.pointSize());
    return font;
}

// Texts compared as people read them: runs of digits by their value ("9" before "10"), letters in any case.
int naturalCompare(QStringView a, QStringView b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype endA = i;
            qsizetype endB = j;
            while (endA < a.size() && a[endA].isDigit())
                ++endA;
            while (endB < b.size() && b[endB].isDigit())
                ++endB;
            QStringView x = a.sliced(i, endA - i);
            QStringView y = b.sliced(j, endB - j);
            while (x.size() > 1 && x.front() == u'0')
                x = x.sliced(1);
            while (y.size() > 1 && y.front() == u'0')
                y = y.sliced(1);
            if (x.size() != y.size())
                return x.size() < y.size() ? -1 : 1;
            if (const int order = x.compare(y))
                return order;
            i = endA;
            j = endB;
            continue;
        }
        if (const int order = a.sliced(i, 1).compare(b.sliced(j, 1), Qt::CaseInsensitive))
            return order;
        ++i;
        ++j;
    }
    const qsizetype restA = a.size() - i;
    const qsizetype restB = b.size() - j;
    return restA == restB ? 0 : (restA < restB ? -1 : 1);
}

// A row of a list view sorts by any column the way people read it: "file2" before "file10", "9:3" before "10:1".
class ListRow final : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem &other) const override
    {
        const int column = treeWidget() ? treeWidget()->header()->sortIndicatorSection() : 0;
        return naturalCompare(text(column), other.text(column)) < 0;
    }
};

QWidget *makeControl(const ControlSpec &spec, QWidget *parent, Session &session)
{
    switch (spec.kind) {
    case ControlKind::Label: {
        auto *label = new CaptionLabel(spec.text, parent);
        if (spec.is(ControlFlag::ShortenLines))
            label->shortenLines();
        return label;
    }
    case ControlKind::Button:
        return new CaptionButton(spec.text, parent);
    case ControlKind::EditBox:
        if (spec.is(ControlFlag::MultiLine)) {
            auto *box = new MultiLineBox(parent);
            box->setVerticalScrollBarPolicy(spec.is(ControlFlag::VerticalScrollBar) ? Qt::ScrollBarAlwaysOn
                                                                                    : Qt::ScrollBarAlwaysOff);
            if (spec.is(ControlFlag::TerminalColours)) {
                QPalette colours = box->palette();
                colours.setColor(QPalette::Base, Qt::black);
                colours.setColor(QPalette::Text, QColor(0x00, 0xFF, 0x00));
                box->setPalette(colours);
                box->setFont(terminalFont(parent->font()));
            }
            box->setText(spec.text);
            return box;
        } else {
            auto *box = new QLineEdit(spec.text, parent);
            box->setMaxLength(std::numeric_limits<int>::max());
            box->setValidator(numberValidator(spec.flags, box));
            return box;
        }
    case ControlKind::ComboBox: {
        auto *combo = new QComboBox(parent);
        combo->addItems(spec.items);
        if (spec.is(ControlFlag::EditableCombo)) {
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setCompleter(nullptr);
            combo->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
        }
        combo->setCurrentIndex(-1);
        combo->setEditText({});
        // The list opens wide enough to show every item whole, however narrow the box.
        combo->view()->setMinimumWidth(combo->view()->sizeHintForColumn(0) + 2 * combo->view()->frameWidth() + 8);
        return combo;
    }
    case ControlKind::CheckBox:
        return new QCheckBox(toLf(spec.text), parent);
    case ControlKind::ProcessBar: {
        auto *bar = new QProgressBar(parent);
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setTextVisible(false);
        return bar;
    }
    case ControlKind::PicBox: {
        auto *view = new QLabel(parent);
        view->setAlignment(Qt::AlignCenter);
        view->setPixmap(QPixmap::fromImage(
            picture(spec.picture).scaled(spec.geometry.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        return view;
    }
    case ControlKind::CommonDlg:
        return nullptr;
    case ControlKind::Grid:
        return new GridEditor(spec, session, parent);
    case ControlKind::ListView: {
        if (spec.is(ControlFlag::EditableRows))
            return new RowEditor(spec, session, parent);
        auto *list = new QTreeWidget(parent);
        list->setColumnCount(int(spec.items.size()));
        list->setHeaderLabels(spec.items);
        list->setRootIsDecorated(false);
        list->setUniformRowHeights(true);
        list->setAlternatingRowColors(true);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        // Rows stay in the order added until the user clicks a heading; a second click turns the order round.
        QHeaderView *header = list->header();
        header->setSectionsClickable(true);
        header->setSortIndicatorShown(false);
        header->setSectionResizeMode(QHeaderView::Interactive);
        header->setStretchLastSection(true);
        QObject::connect(header, &QHeaderView::sectionClicked, list, [list, header](int column) {
            const bool again = header->isSortIndicatorShown() && header->sortIndicatorSection() == column
                               && header->sortIndicatorOrder() == Qt::AscendingOrder;
            const Qt::SortOrder order = again ? Qt::DescendingOrder : Qt::AscendingOrder;
            header->setSortIndicatorShown(true);
            header->setSortIndicator(column, order);
            list->sortItems(column, order);
        });
        return list;
    }
    }
    return nullptr;
}

// A label whose wrapped caption is taller than its box grows around its middle, within the window's outer size
// (the template's size, frame included): what lies beyond the client area is cut off by the canvas.
void growToFit(CaptionLabel *label, QSize outerSize)
{
    const int needed = label->neededHeight();
    if (needed <= label->height())
        return;
    QRect area = label->geometry();
    area.setTop(area.center().y() - needed / 2);
    area.setHeight(needed);
    area = area.intersected(QRect(QPoint(0, 0), outerSize));
    label->setGeometry(area);
}

class WidgetBackend final : public ControlBackend
{
public:
    WidgetBackend(QList<QWidget *> controls, const Translations &translations, ItemPictureService *pictures)
        : m_controls(std::move(controls))
        , m_translations(translations)
        , m_pictures(pictures)
    {
        // Rows added before the pictures were in get them once they are.
        if (!m_pictures)
            return;
        for (QWidget *widget : std::as_const(m_controls)) {
            if (auto *list = qobject_cast<QTreeWidget *>(widget)) {
                QObject::connect(m_pictures, &ItemPictureService::ready, list, [list, pictures = m_pictures] {
                    for (int i = 0; i < list->topLevelItemCount(); ++i)
                        showItemPictures(list->topLevelItem(i), *pictures);
                });
            }
        }
    }

    Text text(int control) const override
    {
        QWidget *widget = m_controls[control];
        if (auto *box = qobject_cast<MultiLineBox *>(widget))
            return box->text();
        if (auto *box = qobject_cast<QLineEdit *>(widget))
            return box->text();
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            return combo->isEditable() ? combo->currentText()
                                       : (combo->currentIndex() < 0 ? Text() : combo->itemText(combo->currentIndex()));
        return {};
    }

    void setText(int control, const Text &text) override
    {
        QWidget *widget = m_controls[control];
        if (auto *box = qobject_cast<MultiLineBox *>(widget)) {
            box->setText(text);
        } else if (auto *box = qobject_cast<QLineEdit *>(widget)) {
            box->setText(text);
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            if (combo->isEditable()) {
                combo->setEditText(text);
            } else {
                const int item = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
                if (item >= 0)
                    combo->setCurrentIndex(item);
            }
        }
    }

    void appendText(int control, const Text &text) override
    {
        if (auto *box = qobject_cast<MultiLineBox *>(m_controls[control]))
            box->appendText(text);
        else if (auto *line = qobject_cast<QLineEdit *>(m_controls[control]))
            line->setText(line->text() + text);
    }

    bool isChecked(int control) const override
    {
        auto *check = qobject_cast<QCheckBox *>(m_controls[control]);
        return check && check->isChecked();
    }

    void setChecked(int control, bool checked) override
    {
        if (auto *check = qobject_cast<QCheckBox *>(m_controls[control]))
            check->setChecked(checked);
    }

    int progress(int control) const override
    {
        auto *bar = qobject_cast<QProgressBar *>(m_controls[control]);
        return bar ? bar->value() : 0;
    }

    void setProgress(int control, int position) override
    {
        if (auto *bar = qobject_cast<QProgressBar *>(m_controls[control]))
            bar->setValue(qBound(0, position, 100));
    }

    // A caption or tooltip a handler sets is a message, shown in the language of the moment; a change of language
    // shows it again.
    void setCaption(int control, const Message &caption) override
    {
        m_captions.insert(control, caption);
        const QString shown = m_translations.text(caption);
        if (auto *button = qobject_cast<CaptionButton *>(m_controls[control]))
            button->setCaption(shown);
        else if (auto *label = qobject_cast<CaptionLabel *>(m_controls[control]))
            label->setCaption(shown);
    }

    void setToolTip(int control, const Message &tip) override
    {
        m_tips.insert(control, tip);
        if (QWidget *widget = m_controls[control])
            widget->setToolTip(m_translations.text(tip));
    }

    void showSetTexts()
    {
        for (auto it = m_captions.cbegin(); it != m_captions.cend(); ++it)
            setCaption(it.key(), it.value());
        for (auto it = m_tips.cbegin(); it != m_tips.cend(); ++it)
            setToolTip(it.key(), it.value());
        for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
            auto *list = qobject_cast<QTreeWidget *>(m_controls[it.key()]);
            if (!list)
                continue;
            for (int i = 0; i < list->topLevelItemCount(); ++i) {
                QTreeWidgetItem *item = list->topLevelItem(i);
                const MessageRow &row = it.value()[item->data(0, Qt::UserRole).toInt()];
                for (int column = 0; column < row.size(); ++column) {
                    const QString shown = m_translations.text(row[column]);
                    item->setText(column, shown);
                    item->setToolTip(column, shown);
                }
            }
        }
    }

    QList<QStringList> rows(int control) const override
    {
        if (auto *editor = qobject_cast<RowEditor *>(m_controls[control]))
            return editor->rows();
        if (auto *grid = qobject_cast<GridEditor *>(m_controls[control]))
            return grid->rows();
        QList<QStringList> rows;
        auto *list = qobject_cast<QTreeWidget *>(m_controls[control]);
        if (!list)
            return rows;
        // In the order added, whatever order the user sorted them into.
        rows.resize(list->topLevelItemCount());
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *item = list->topLevelItem(i);
            QStringList texts;
            for (int column = 0; column < list->columnCount(); ++column)
                texts.append(item->text(column));
            rows[item->data(0, Qt::UserRole).toInt()] = texts;
        }
        return rows;
    }

    void appendRows(int control, const QList<MessageRow> &rows) override
    {
        if (auto *editor = qobject_cast<RowEditor *>(m_controls[control]))
            return editor->appendRows(shownRows(rows));
        if (auto *grid = qobject_cast<GridEditor *>(m_controls[control]))
            return grid->appendRows(shownRows(rows));
        auto *list = qobject_cast<QTreeWidget *>(m_controls[control]);
        if (!list)
            return;
        const int first = list->topLevelItemCount();
        QList<QTreeWidgetItem *> items;
        items.reserve(rows.size());
        for (const MessageRow &row : rows) {
            QStringList texts;
            for (const Message &cell : row)
                texts.append(m_translations.text(cell));
            auto *item = new ListRow(texts);
            item->setData(0, Qt::UserRole, first + int(items.size()));
            for (int column = 0; column < texts.size(); ++column)
                item->setToolTip(column, texts[column]);
            items.append(item);
        }
        m_rows[control] += rows;
        list->addTopLevelItems(items);
        if (m_pictures) {
            for (QTreeWidgetItem *item : std::as_const(items))
                showItemPictures(item, *m_pictures);
        }
        // The columns fit the first rows; later ones keep the widths the user may have set since.
        if (first == 0) {
            for (int column = 0; column + 1 < list->columnCount(); ++column)
                list->resizeColumnToContents(column);
        }
        if (list->header()->isSortIndicatorShown())
            list->sortItems(list->header()->sortIndicatorSection(), list->header()->sortIndicatorOrder());
    }

    // Rows as they read now, a text per cell.
    QList<QStringList> shownRows(const QList<MessageRow> &rows) const
    {
        QList<QStringList> shown;
        for (const MessageRow &row : rows) {
            QStringList texts;
            for (const Message &cell : row)
                texts.append(m_translations.text(cell));
            shown.append(texts);
        }
        return shown;
    }

    void clearRows(int control) override
    {
        if (auto *editor = qobject_cast<RowEditor *>(m_controls[control]))
            editor->clearRows();
        else if (auto *grid = qobject_cast<GridEditor *>(m_controls[control]))
            grid->clearRows();
        else if (auto *list = qobject_cast<QTreeWidget *>(m_controls[control]))
            list->clear();
        m_rows.remove(control);
    }

    void focus(int control) override
    {
        QWidget *widget = m_controls[control];
        if (!widget || !widget->isEnabled())
            return;
        if (m_ensureVisible)
            m_ensureVisible(widget);
        widget->setFocus(Qt::OtherFocusReason);
        if (auto *line = qobject_cast<QLineEdit *>(widget))
            line->selectAll();
        else if (auto *combo = qobject_cast<QComboBox *>(widget); combo && combo->lineEdit())
            combo->lineEdit()->selectAll();
    }

    int currentRow(int control) const override
    {
        auto *list = qobject_cast<QTreeWidget *>(m_controls[control]);
        const QTreeWidgetItem *item = list ? list->currentItem() : nullptr;
        return item && item->isSelected() ? item->data(0, Qt::UserRole).toInt() : -1;
    }

    void setCurrentRow(int control, int row) override
    {
        auto *list = qobject_cast<QTreeWidget *>(m_controls[control]);
        if (!list)
            return;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem *item = list->topLevelItem(i);
            if (item->data(0, Qt::UserRole).toInt() == row) {
                list->setCurrentItem(item);
                list->scrollToItem(item);
                return;
            }
        }
        list->setCurrentItem(nullptr);
    }

    // Brings a control into view in a window that scrolls.
    std::function<void(QWidget *)> m_ensureVisible;

private:
    QList<QWidget *> m_controls;
    const Translations &m_translations;
    ItemPictureService *m_pictures;
    QHash<int, Message> m_captions;
    QHash<int, Message> m_tips;
    // What each list's rows say, in the order they were added: shown again in another language.
    QHash<int, QList<MessageRow>> m_rows;
};

} // namespace

QFont FormWindow::defaultFont()
{
    QFont font;
    font.setFamilies({u"Noto Sans CJK SC"_s, u"Microsoft YaHei UI"_s, u"Microsoft YaHei"_s, u"PingFang SC"_s,
                      u"Source Han Sans SC"_s, u"WenQuanYi Micro Hei"_s, u"Sans Serif"_s});
    font.setPointSize(9);
    return font;
}

FormWindow::FormWindow(FormInstance &instance, QWidget *parent)
    : QDialog(parent)
    , m_instance(instance)
    , m_frame(sessionWindows(instance.session()).frame)
{
    const FormTemplate &form = instance.form();
    setObjectName(form.id);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);
    // The window's own icon is made once its first frame is on the screen: the frame does not wait for it.
    if (!form.icon.isEmpty())
        connect(this, &FormWindow::firstFramePainted, this,
                [this] { setWindowIcon(sessionWindows(m_instance.session()).icon(m_instance.form().icon)); });

    // The controls sit on a canvas of the template's client size. On a screen smaller than the window the
    // canvas scrolls inside the window; on any other screen the view is exactly the canvas.
    m_view = new QScrollArea(this);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setWidgetResizable(false);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_canvas = new QWidget;
    m_canvas->setObjectName(u"canvas"_s);
    m_view->setWidget(m_canvas);
    // The view fills the window, which has a fixed size: no layout, which would ask the view for a size hint
    // taken from its font and so load the fonts before the window can be shown.
    fitClientArea();

    for (const ControlSpec &spec : form.controls) {
        QWidget *widget = makeControl(spec, m_canvas, instance.session());
        m_controls.append(widget);
        if (!widget)
            continue;
        widget->setObjectName(spec.name);
        widget->setGeometry(spec.geometry);
        // A control kept outside the view holds and gives its value, but the user never meets it: not shown,
        // not in the Tab chain, unable to take focus even when asked, reported to assistive tools as invisible.
        if (spec.is(ControlFlag::OutsideView)) {
            widget->setFocusPolicy(Qt::NoFocus);
            for (QWidget *part : widget->findChildren<QWidget *>())
                part->setFocusPolicy(Qt::NoFocus);
            widget->setEnabled(false);
            widget->hide();
        }
        if (auto *button = qobject_cast<QPushButton *>(widget)) {
            connect(button, &QPushButton::clicked, this, [this, name = spec.name] { m_instance.click(name); });
            if (const Text opened = opensWindow(form, spec.name); !opened.isEmpty()) {
                m_opens.insert(button, opened);
                button->installEventFilter(this);
            }
        }
        // A box that holds a script or the fusion document is checked as it changes, its strip right under it.
        if (auto *box = qobject_cast<MultiLineBox *>(widget); box && hasCheckStrip(spec)) {
            auto *strip = new QLabel(m_canvas);
            strip->setObjectName(checkStripName(spec));
            strip->setGeometry(checkStripGeometry(spec));
            m_liveChecks.append(new LiveCheck(box, strip, spec.is(ControlFlag::HoldsFusionDocument), translations()));
        }
        if (auto *list = qobject_cast<QTreeWidget *>(widget); list && form.activateHandler(spec.name)) {
            connect(list, &QTreeWidget::itemActivated, this, [this, list, name = spec.name](QTreeWidgetItem *item) {
                list->setCurrentItem(item);
                m_instance.activated(name);
            });
        }
        if (auto *box = qobject_cast<QLineEdit *>(widget)) {
            completeIds(box, instance.session(), spec.idBox);
            if (form.editHandler(spec.name))
                connect(box, &QLineEdit::textEdited, this, [this, name = spec.name] { m_instance.edited(name); });
        }
    }
    // A grid sized by a box shows the size the box's number picks.
    for (qsizetype i = 0; i < form.controls.size(); ++i) {
        auto *cells = qobject_cast<GridEditor *>(m_controls[i]);
        auto *box = cells ? qobject_cast<QLineEdit *>(control(form.controls[i].sizedBy)) : nullptr;
        if (!box)
            continue;
        connect(box, &QLineEdit::textChanged, cells, [cells, sizes = form.controls[i].items](const QString &text) {
            const int n = text.trimmed().toInt();
            if (n >= 1 && n <= sizes.size())
                cells->setSize(sizes[n - 1].toInt());
        });
    }
    showTexts();
    // Measuring the captions loads the fonts: that waits until the window has been asked to show, as in any
    // plain Qt window, and is done before the first frame is painted.
    QMetaObject::invokeMethod(
        this, [this] { growLabels(); }, Qt::QueuedConnection);
    m_canvas->installEventFilter(this);
    setAcceptDrops(bool(form.dropped));
    // A button that overlaps a box stays visible and clickable above it.
    for (QWidget *widget : std::as_const(m_controls)) {
        if (qobject_cast<QPushButton *>(widget))
            widget->raise();
    }
    auto backend = std::make_unique<WidgetBackend>(m_controls, translations(), itemPictures(instance.session()));
    backend->m_ensureVisible = [this](QWidget *control) { ensureVisible(control); };
    m_backend = backend.get();
    instance.setBackend(std::move(backend));
}

void FormWindow::showTexts()
{
    // Display texts only: a box's text, a combo box's items and everything else a statement takes stay as
    // the table writes them.
    const FormTemplate &form = m_instance.form();
    const Translations &words = translations();
    setWindowTitle(words.windowText(form.id, form.caption, form.englishCaption));
    for (int i = 0; i < form.controls.size(); ++i) {
        const ControlSpec &spec = form.controls[i];
        QWidget *widget = m_controls.value(i);
        if (!widget)
            continue;
        if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            // The items stay as they are; each one's meaning is its tooltip in the list, all of them the box's.
            QStringList meanings;
            for (int item = 0; item < combo->count(); ++item) {
                const QString hint = words.hintText(combo->itemText(item));
                combo->setItemData(item, hint.isEmpty() ? QVariant() : QVariant(hint), Qt::ToolTipRole);
                if (!hint.isEmpty())
                    meanings.append(combo->itemText(item) + u": "_s + hint);
            }
            combo->setToolTip(meanings.join(u'\n'));
            continue;
        }
        if (spec.kind == ControlKind::ListView) {
            QStringList headings;
            for (const QString &heading : spec.items)
                headings.append(words.windowText(form.id, heading));
            if (auto *list = qobject_cast<QTreeWidget *>(widget))
                list->setHeaderLabels(headings);
            else if (auto *editor = qobject_cast<RowEditor *>(widget))
                editor->setHeadings(headings);
            continue;
        }
        if (auto *box = qobject_cast<QLineEdit *>(widget)) {
            if (!spec.placeholder.isEmpty())
                box->setPlaceholderText(words.windowText(form.id, spec.placeholder));
            widget->setToolTip(words.hintText(spec.text));
            continue;
        }
        if (qobject_cast<MultiLineBox *>(widget)) {
            widget->setToolTip(words.hintText(spec.text));
            continue;
        }
        const QString shown = words.windowText(form.id, spec.text, spec.english);
        if (auto *label = qobject_cast<CaptionLabel *>(widget)) {
            label->setCaption(shown);
            label->setGeometry(spec.geometry);
        } else if (auto *button = qobject_cast<CaptionButton *>(widget)) {
            button->setCaption(shown);
        } else if (auto *check = qobject_cast<QCheckBox *>(widget)) {
            check->setText(shown);
        } else {
            continue;
        }
        widget->setToolTip(spec.english.isEmpty() ? words.longText(form.id, spec.text) : QString());
    }
}

const Translations &FormWindow::translations() const
{
    return m_instance.session().host.translations();
}

void FormWindow::growLabels()
{
    for (QWidget *widget : std::as_const(m_controls)) {
        if (auto *label = qobject_cast<CaptionLabel *>(widget))
            growToFit(label, m_instance.form().outerSize);
    }
}

void FormWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        showTexts();
        if (m_backend)
            static_cast<WidgetBackend *>(m_backend)->showSetTexts();
        for (LiveCheck *check : std::as_const(m_liveChecks))
            check->showTexts();
        growLabels();
    }
    QDialog::changeEvent(event);
}

FormWindow::~FormWindow()
{
    // A window that goes ends the work it did aside, which would fill widgets no longer there.
    m_instance.session().host.stopAside(m_instance);
    // The widgets still exist here; the instance keeps their last values.
    m_backend = nullptr;
    m_instance.setBackend(nullptr);
}

bool FormWindow::checksSettled() const
{
    return std::all_of(m_liveChecks.begin(), m_liveChecks.end(),
                       [](const LiveCheck *check) { return check->isSettled(); });
}

QWidget *FormWindow::control(QStringView name) const
{
    const int i = m_instance.form().indexOf(name);
    return i < 0 ? nullptr : m_controls.value(i);
}

QSize FormWindow::controlsExtent(const FormTemplate &form)
{
    QRect extent;
    for (const ControlSpec &control : form.controls) {
        if (control.isVisibleControl())
            extent |= control.geometry;
        if (hasCheckStrip(control))
            extent |= checkStripGeometry(control);
    }
    return QSize(extent.right() + 1, extent.bottom() + 1).expandedTo(QSize(1, 1));
}

void FormWindow::fitClientArea()
{
    // The outer size is the window's, frame included, unless the frame would cut off a control.
    const FormTemplate &form = m_instance.form();
    const QSize client = form.outerSize.shrunkBy(m_frame).expandedTo(controlsExtent(form));
    m_canvas->setFixedSize(client);
    // A window larger than the screen's free area shrinks to it and its client area scrolls.
    QSize room = client;
    if (const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        const QSize available = screen->availableGeometry().size().shrunkBy(m_frame);
        // A scroll bar one way takes room the other way: widen or heighten for it while the screen has room,
        // so that a window too tall only scrolls up and down.
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_view);
        if (client.height() > available.height())
            room.rwidth() += bar;
        if (client.width() > available.width())
            room.rheight() += bar;
        room = room.boundedTo(available);
    }
    setFixedSize(room);
}

bool FormWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The window a button opens is drawn ahead while the pointer rests on the button, or the focus does.
    if (event->type() == QEvent::Enter || event->type() == QEvent::FocusIn) {
        if (const auto opened = m_opens.constFind(watched); opened != m_opens.cend())
            drawAhead(m_instance.session(), {m_instance.session().findWindow(*opened)});
    }
    if (watched == m_canvas && event->type() == QEvent::Paint && !m_painted) {
        m_painted = true;
        // Queued: the frame is on its way to the screen once the painting that begins here is done.
        QMetaObject::invokeMethod(this, &FormWindow::firstFramePainted, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

void FormWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    m_view->setGeometry(rect());
}

void FormWindow::ensureVisible(QWidget *control)
{
    if (!control || !m_canvas->isAncestorOf(control))
        return;
    // The whole control, not only its text cursor as QScrollArea::ensureWidgetVisible would.
    const QRect area(control->mapTo(m_canvas, QPoint(0, 0)), control->size());
    m_view->ensureVisible(area.center().x(), area.center().y(), area.width() / 2 + 1, area.height() / 2 + 1);
}

void FormWindow::centre()
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    // Before the window manager has framed the window, its frame is the one last seen.
    const QSize outer = isVisible() && frameGeometry() != geometry() ? frameGeometry().size() : size().grownBy(m_frame);
    const QPoint topLeft(available.x() + std::max(0, (available.width() - outer.width()) / 2),
                         available.y() + std::max(0, (available.height() - outer.height()) / 2));
    move(topLeft);
}

bool FormWindow::event(QEvent *event)
{
    const bool handled = QDialog::event(event);
    // The frame is known only once the window manager has framed the window: keep the outer size.
    if (event->type() == QEvent::Move || event->type() == QEvent::Show || event->type() == QEvent::Resize) {
        const QRect frame = frameGeometry();
        const QRect client = geometry();
        const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                               frame.bottom() - client.bottom());
        // Until the window manager has framed the window its frame reads as empty: keep the last one known.
        const bool framed = !margins.isNull() && margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0
                            && margins.bottom() >= 0;
        if (isVisible() && framed && margins != m_frame) {
            m_frame = margins;
            sessionWindows(m_instance.session()).frame = margins;
            fitClientArea();
            centre();
        }
    }
    return handled;
}

namespace {

// The first local file among the dragged items.
QString droppedFile(const QMimeData *data)
{
    for (const QUrl &url : data ? data->urls() : QList<QUrl>()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return {};
}

} // namespace

void FormWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (m_instance.form().dropped && !droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void FormWindow::dropEvent(QDropEvent *event)
{
    const QString file = droppedFile(event->mimeData());
    if (!m_instance.form().dropped || file.isEmpty())
        return;
    event->acceptProposedAction();
    // The handler may show message boxes: let the drag finish first.
    QTimer::singleShot(0, this, [this, file] { m_instance.dropFile(QDir::toNativeSeparators(file)); });
}

void FormWindow::keyPressEvent(QKeyEvent *event)
{
    // Only the close box closes a window: Escape must not throw away a window's work.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

} // namespace qm::ui
