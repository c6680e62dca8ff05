// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/form.h"

#include <QtGlobal>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

Text utf8(const char *text)
{
    return QString::fromUtf8(text);
}

ControlSpec spec(const char *name, ControlKind kind, QRect geometry, const char *text = "")
{
    ControlSpec control;
    control.name = utf8(name);
    control.kind = kind;
    control.geometry = geometry;
    control.text = utf8(text);
    return control;
}

// Rows of texts that are data (a file's name, a cell of a grid), the same in every language.
QList<MessageRow> verbatimRows(const QList<QStringList> &rows)
{
    QList<MessageRow> said;
    said.reserve(rows.size());
    for (const QStringList &texts : rows) {
        MessageRow row;
        row.reserve(texts.size());
        for (const QString &cell : texts)
            row.append(Message::verbatim(cell));
        said.append(row);
    }
    return said;
}

// Values kept without widgets: the headless form, and a closed window's last values.
class MemoryBackend final : public ControlBackend
{
public:
    MemoryBackend(const FormTemplate &form, const Translations &translations)
        : m_form(form)
        , m_translations(translations)
        , m_values(size_t(form.controls.size()))
    {
        for (int i = 0; i < form.controls.size(); ++i) {
            const ControlSpec &control = form.controls[i];
            // A combo box shows the empty text until the user picks or types something.
            if (control.kind == ControlKind::EditBox)
                m_values[size_t(i)].text = control.text;
        }
    }

    MemoryBackend(const FormTemplate &form, const Translations &translations, const ControlBackend &from)
        : MemoryBackend(form, translations)
    {
        for (int i = 0; i < form.controls.size(); ++i) {
            Value &value = m_values[size_t(i)];
            switch (form.controls[i].kind) {
            case ControlKind::EditBox:
            case ControlKind::ComboBox:
                value.text = from.text(i);
                break;
            case ControlKind::CheckBox:
                value.checked = from.isChecked(i);
                break;
            case ControlKind::ProcessBar:
                value.progress = from.progress(i);
                break;
            case ControlKind::ListView:
                value.rows = verbatimRows(from.rows(i));
                value.current = from.currentRow(i);
                break;
            case ControlKind::Grid:
                value.rows = verbatimRows(from.rows(i));
                break;
            default:
                break;
            }
        }
    }

    Text text(int control) const override { return m_values[size_t(control)].text; }

    void setText(int control, const Text &text) override
    {
        const ControlSpec &spec = m_form.controls[control];
        if (spec.kind == ControlKind::ComboBox && !spec.is(ControlFlag::EditableCombo)) {
            if (spec.items.contains(text))
                m_values[size_t(control)].text = text;
            return;
        }
        m_values[size_t(control)].text = text;
    }

    void appendText(int control, const Text &text) override { m_values[size_t(control)].text.append(text); }
    bool isChecked(int control) const override { return m_values[size_t(control)].checked; }
    void setChecked(int control, bool checked) override { m_values[size_t(control)].checked = checked; }
    int progress(int control) const override { return m_values[size_t(control)].progress; }
    void setProgress(int control, int position) override
    {
        m_values[size_t(control)].progress = qBound(0, position, 100);
    }
    QList<QStringList> rows(int control) const override
    {
        QList<QStringList> shown;
        for (const MessageRow &row : m_values[size_t(control)].rows) {
            QStringList texts;
            for (const Message &cell : row)
                texts.append(m_translations.text(cell));
            shown.append(texts);
        }
        return shown;
    }
    void appendRows(int control, const QList<MessageRow> &rows) override { m_values[size_t(control)].rows += rows; }
    void clearRows(int control) override
    {
        m_values[size_t(control)].rows.clear();
        m_values[size_t(control)].current = -1;
    }
    int currentRow(int control) const override { return m_values[size_t(control)].current; }
    void setCurrentRow(int control, int row) override
    {
        Value &value = m_values[size_t(control)];
        value.current = row >= 0 && row < value.rows.size() ? row : -1;
    }

private:
    struct Value
    {
        Text text;
        bool checked = false;
        int progress = 0;
        QList<MessageRow> rows;
        int current = -1;
    };
    const FormTemplate &m_form;
    const Translations &m_translations;
    std::vector<Value> m_values;
};

} // namespace

QList<FileFilter> chooserFilters(const Text &filter)
{
    Text prepared = filter;
    while (!prepared.isEmpty() && prepared.back().isSpace())
        prepared.chop(1);
    if (prepared.isEmpty())
        return {};
    if (!prepared.endsWith(u"||"))
        prepared += u"||"_s;
    const QStringList parts = prepared.split(u'|');
    QList<FileFilter> filters;
    // The two trailing bars close the list.
    for (qsizetype i = 0; i + 1 < parts.size() - 1; i += 2) {
        if (parts[i].isEmpty() && parts[i + 1].isEmpty())
            break;
        filters.append({parts[i], parts[i + 1]});
    }
    return filters;
}

ControlSpec label(const char *name, QRect geometry, const char *text)
{
    return spec(name, ControlKind::Label, geometry, text);
}

ControlSpec pathLabel(const char *name, QRect geometry)
{
    ControlSpec control = spec(name, ControlKind::Label, geometry);
    control.flags |= ControlFlag::ShortenLines;
    return control;
}

ControlSpec button(const char *name, QRect geometry, const char *caption)
{
    return spec(name, ControlKind::Button, geometry, caption);
}

ControlSpec editBox(const char *name, QRect geometry, const char *text)
{
    return spec(name, ControlKind::EditBox, geometry, text);
}

ControlSpec multiLineBox(const char *name, QRect geometry, ScrollBar scrollBar, ControlFlags extra)
{
    ControlSpec control = spec(name, ControlKind::EditBox, geometry);
    control.flags = extra | ControlFlag::MultiLine;
    if (scrollBar == ScrollBar::Vertical)
        control.flags |= ControlFlag::VerticalScrollBar;
    return control;
}

ControlSpec comboBox(const char *name, QRect geometry, ComboStyle style, std::initializer_list<const char *> items,
                     const char *designText)
{
    ControlSpec control = spec(name, ControlKind::ComboBox, geometry, designText);
    for (const char *item : items)
        control.items.append(utf8(item));
    if (style != ComboStyle::ListOnly)
        control.flags |= ControlFlag::EditableCombo;
    if (style == ComboStyle::EditableItemsOnly)
        control.flags |= ControlFlag::ItemsOnly;
    return control;
}

ControlSpec checkBox(const char *name, QRect geometry, const char *caption)
{
    return spec(name, ControlKind::CheckBox, geometry, caption);
}

ControlSpec progressBar(const char *name, QRect geometry)
{
    return spec(name, ControlKind::ProcessBar, geometry);
}

ControlSpec pictureBox(const char *name, QRect geometry, const char *resource)
{
    ControlSpec control = spec(name, ControlKind::PicBox, geometry);
    control.picture = utf8(resource);
    return control;
}

ControlSpec fileChooser(const char *name, QRect geometry, FileChooserSpec chooser)
{
    ControlSpec control = spec(name, ControlKind::CommonDlg, geometry, "");
    control.text = chooser.fileName;
    control.chooser = std::move(chooser);
    return control;
}

ControlSpec listView(const char *name, QRect geometry, std::initializer_list<const char *> columns)
{
    ControlSpec control = spec(name, ControlKind::ListView, geometry);
    for (const char *column : columns)
        control.items.append(utf8(column));
    return control;
}

ControlSpec rowList(const Text &name, QRect geometry, QStringList headings, QList<ColumnSpec> columns)
{
    ControlSpec control;
    control.name = name;
    control.kind = ControlKind::ListView;
    control.geometry = geometry;
    control.items = std::move(headings);
    control.columns = std::move(columns);
    control.flags = ControlFlag::EditableRows;
    return control;
}

ControlSpec grid(const Text &name, QRect geometry, QList<int> sizes, IdBoxSpec cells)
{
    ControlSpec control;
    control.name = name;
    control.kind = ControlKind::Grid;
    control.geometry = geometry;
    for (const int size : sizes)
        control.items.append(QString::number(size));
    control.idBox = cells;
    return control;
}

ControlSpec IdBoxRow::operator()(const char *name, QRect geometry, const char *text) const
{
    ControlSpec control = editBox(name, geometry, text);
    control.idBox = {kind, form};
    return control;
}

ControlSpec NumberBoxRow::operator()(const char *name, QRect geometry, const char *text) const
{
    ControlSpec control = editBox(name, geometry, text);
    control.flags |= flags;
    return control;
}

bool takesNumber(QStringView text, ControlFlags flags)
{
    const bool whole = flags.testFlag(ControlFlag::IntegerBox);
    if (!whole && !flags.testFlag(ControlFlag::NumberBox))
        return true;
    QStringView number = text.trimmed();
    const bool negative = number.startsWith(u'-');
    if (negative) {
        if (flags.testFlag(ControlFlag::NotNegative))
            return false;
        number = number.sliced(1);
    }
    const auto digits = [](QStringView part, bool hex = false) {
        return !part.isEmpty() && std::all_of(part.begin(), part.end(), [hex](QChar c) {
            return (c >= u'0' && c <= u'9') || (hex && ((c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')));
        });
    };
    // ZenScript reads "007" as "0" and then "07": a whole part is "0" or starts with another digit.
    const auto wholePart = [&](QStringView part) { return digits(part) && (part.size() == 1 || part[0] != u'0'); };
    if (whole) {
        // It reads "0x1F" as a number too, but not after a minus sign.
        if (!negative && !flags.testFlag(ControlFlag::NotNegative) && number.startsWith(u"0x"))
            return digits(number.sliced(2), true);
        return wholePart(number);
    }
    const qsizetype point = number.indexOf(u'.');
    return point < 0 ? wholePart(number) : wholePart(number.first(point)) && digits(number.sliced(point + 1));
}

ButtonHandler on(const char *button, Handler handler)
{
    return {utf8(button), std::move(handler), {}};
}

ButtonHandler on(const Text &button, Handler handler)
{
    return {button, std::move(handler), {}};
}

ButtonHandler onEdit(const char *box, Handler handler)
{
    return {utf8(box), std::move(handler), {}};
}

ButtonHandler onActivate(const char *list, Handler handler)
{
    return {utf8(list), std::move(handler), {}};
}

OpenWindow opens(const char *windowId)
{
    return {utf8(windowId)};
}

ButtonHandler on(const char *button, OpenWindow window)
{
    Handler open = [id = window.id](FormInstance &from) { openModal(from.session(), id); };
    return {utf8(button), std::move(open), window.id};
}

int FormTemplate::indexOf(QStringView name) const
{
    for (int i = 0; i < controls.size(); ++i) {
        if (controls[i].name == name)
            return i;
    }
    return -1;
}

const Handler *FormTemplate::clickHandler(QStringView button) const
{
    for (const ButtonHandler &click : clicks) {
        if (click.button == button)
            return &click.handler;
    }
    return nullptr;
}

const Handler *FormTemplate::editHandler(QStringView box) const
{
    for (const ButtonHandler &edit : edits) {
        if (edit.button == box)
            return &edit.handler;
    }
    return nullptr;
}

const Handler *FormTemplate::activateHandler(QStringView list) const
{
    for (const ButtonHandler &activation : activations) {
        if (activation.button == list)
            return &activation.handler;
    }
    return nullptr;
}

FormTemplate makeForm(const char *id, const char *caption, QSize outerSize, QList<ControlSpec> controls,
                      QList<ButtonHandler> clicks, Handler created, const char *icon)
{
    FormTemplate form;
    form.id = utf8(id);
    form.caption = utf8(caption);
    form.outerSize = outerSize;
    form.icon = utf8(icon);
    form.controls = std::move(controls);
    form.clicks = std::move(clicks);
    form.created = std::move(created);
    return form;
}

FormTemplate makeForm(const char *id, const char *caption, QSize outerSize, QList<ControlSpec> controls,
                      QList<ButtonHandler> clicks, Handler created, FileHandler dropped)
{
    FormTemplate form = makeForm(id, caption, outerSize, std::move(controls), std::move(clicks), std::move(created));
    form.dropped = std::move(dropped);
    return form;
}

ControlBackend::~ControlBackend() = default;
Host::~Host() = default;
BinderState::~BinderState() = default;

Session::Session(Host &host, Text runDirectory, const WindowCatalog *catalog)
    : host(host)
    , runDirectory(std::move(runDirectory))
    , catalog(catalog)
{}

const FormTemplate *Session::findWindow(QStringView id) const
{
    return catalog ? catalog->value(id.toString()) : nullptr;
}

FormInstance::FormInstance(const FormTemplate &form, Session &session)
    : m_form(form)
    , m_session(session)
    , m_backend(std::make_unique<MemoryBackend>(form, session.host.translations()))
{}

FormInstance::~FormInstance()
{
    // The work of a window that never had a desktop's window, or outlived it, ends with it.
    m_session.host.stopAside(*this);
}

void FormInstance::runAside(Work work, std::function<void()> poll, std::function<void()> finished)
{
    m_session.host.startAside(*this, std::move(work), std::move(poll), std::move(finished));
}

void FormInstance::stopAside()
{
    m_session.host.stopAside(*this);
}

int FormInstance::index(QStringView control) const
{
    const int i = m_form.indexOf(control);
    if (i < 0)
        qWarning("%s has no control named %s", qUtf8Printable(m_form.id), qUtf8Printable(control.toString()));
    return i;
}

int FormInstance::index(QStringView control, ControlKind expected) const
{
    const int i = index(control);
    if (i >= 0 && m_form.controls[i].kind != expected) {
        qWarning("%s: %s is not of the kind this use needs", qUtf8Printable(m_form.id),
                 qUtf8Printable(control.toString()));
        return -1;
    }
    return i;
}

Text FormInstance::text(QStringView control) const
{
    const int i = index(control);
    if (i < 0)
        return {};
    switch (m_form.controls[i].kind) {
    case ControlKind::EditBox:
    case ControlKind::ComboBox:
        return m_backend->text(i);
    case ControlKind::CommonDlg:
        return m_chosenFiles.value(i, m_form.controls[i].text);
    default:
        // A caption set by a handler, in Chinese with CR LF line breaks, as the tables write captions.
        if (const auto caption = m_captions.constFind(i); caption != m_captions.cend())
            return replaceAll(caption->chinese(), u"\n", u"\r\n");
        return m_form.controls[i].text;
    }
}

void FormInstance::setText(QStringView control, const Text &text)
{
    const int i = index(control);
    if (i < 0)
        return;
    const ControlKind kind = m_form.controls[i].kind;
    if (kind != ControlKind::EditBox && kind != ControlKind::ComboBox) {
        qWarning("%s: the text of %s cannot be changed", qUtf8Printable(m_form.id), qUtf8Printable(control.toString()));
        return;
    }
    m_backend->setText(i, text);
}

void FormInstance::append(QStringView control, const Text &text)
{
    const int i = index(control, ControlKind::EditBox);
    if (i >= 0 && !text.isEmpty())
        m_backend->appendText(i, text);
}

bool FormInstance::isChecked(QStringView checkBox) const
{
    const int i = index(checkBox, ControlKind::CheckBox);
    return i >= 0 && m_backend->isChecked(i);
}

void FormInstance::setChecked(QStringView checkBox, bool checked)
{
    const int i = index(checkBox, ControlKind::CheckBox);
    if (i >= 0)
        m_backend->setChecked(i, checked);
}

int FormInstance::progress(QStringView bar) const
{
    const int i = index(bar, ControlKind::ProcessBar);
    return i >= 0 ? m_backend->progress(i) : 0;
}

void FormInstance::setProgress(QStringView bar, int position)
{
    const int i = index(bar, ControlKind::ProcessBar);
    if (i >= 0)
        m_backend->setProgress(i, position);
}

void FormInstance::setCaption(QStringView control, const Message &caption)
{
    const int i = index(control);
    if (i < 0)
        return;
    const ControlKind kind = m_form.controls[i].kind;
    if (kind != ControlKind::Button && kind != ControlKind::Label) {
        qWarning("%s: %s has no caption", qUtf8Printable(m_form.id), qUtf8Printable(control.toString()));
        return;
    }
    m_captions[i] = caption;
    m_backend->setCaption(i, caption);
}

Text FormInstance::toolTip(QStringView control) const
{
    const int i = index(control);
    return i < 0 ? Text() : m_toolTips.value(i).chinese();
}

void FormInstance::setToolTip(QStringView control, const Message &tip)
{
    const int i = index(control);
    if (i < 0)
        return;
    m_toolTips[i] = tip;
    m_backend->setToolTip(i, tip);
}

int FormInstance::rowsIndex(QStringView control) const
{
    const int i = index(control);
    if (i >= 0 && m_form.controls[i].kind != ControlKind::ListView && m_form.controls[i].kind != ControlKind::Grid) {
        qWarning("%s: %s has no rows", qUtf8Printable(m_form.id), qUtf8Printable(control.toString()));
        return -1;
    }
    return i;
}

QList<QStringList> FormInstance::rows(QStringView list) const
{
    const int i = rowsIndex(list);
    return i < 0 ? QList<QStringList>() : m_backend->rows(i);
}

void FormInstance::appendRows(QStringView list, const QList<MessageRow> &rows)
{
    const int i = rowsIndex(list);
    if (i >= 0 && !rows.isEmpty())
        m_backend->appendRows(i, rows);
}

void FormInstance::appendRows(QStringView list, const QList<QStringList> &rows)
{
    appendRows(list, verbatimRows(rows));
}

void FormInstance::clearRows(QStringView list)
{
    const int i = rowsIndex(list);
    if (i >= 0)
        m_backend->clearRows(i);
}

int FormInstance::currentRow(QStringView list) const
{
    const int i = index(list, ControlKind::ListView);
    return i < 0 ? -1 : m_backend->currentRow(i);
}

void FormInstance::setCurrentRow(QStringView list, int row)
{
    const int i = index(list, ControlKind::ListView);
    if (i >= 0)
        m_backend->setCurrentRow(i, row);
}

bool FormInstance::openChooser(QStringView chooser, const ChooserStart &start)
{
    const int i = index(chooser, ControlKind::CommonDlg);
    if (i < 0)
        return false;
    FileChooserSpec spec = m_form.controls[i].chooser;
    if (!start.folder.isEmpty())
        spec.initialDirectory = start.folder;
    if (start.filter >= 0)
        spec.initialFilter = start.filter;
    const std::optional<Text> chosen =
        m_session.host.chooseFile(spec, start.fileName.isEmpty() ? text(chooser) : start.fileName);
    if (!chosen)
        return false;
    m_chosenFiles[i] = *chosen;
    return true;
}

void FormInstance::focus(QStringView control)
{
    const int i = index(control);
    if (i < 0)
        return;
    m_focused = control.toString();
    m_backend->focus(i);
}

void FormInstance::click(QStringView button)
{
    const int i = index(button, ControlKind::Button);
    if (i < 0)
        return;
    if (const Handler *handler = m_form.clickHandler(button)) {
        // A press may take a while: a batch over a long list, a large export.
        const BusyScope busy(m_session.host);
        (*handler)(*this);
    }
}

void FormInstance::edited(QStringView box)
{
    const int i = index(box, ControlKind::EditBox);
    if (i < 0)
        return;
    if (const Handler *handler = m_form.editHandler(box))
        (*handler)(*this);
}

void FormInstance::activated(QStringView list)
{
    const int i = index(list, ControlKind::ListView);
    if (i < 0)
        return;
    if (const Handler *handler = m_form.activateHandler(list)) {
        const BusyScope busy(m_session.host);
        (*handler)(*this);
    }
}

void FormInstance::dropFile(const Text &path)
{
    if (m_form.dropped)
        m_form.dropped(*this, path);
}

void FormInstance::runCreated()
{
    if (m_form.created)
        m_form.created(*this);
}

void FormInstance::runShown()
{
    if (m_form.shown)
        m_form.shown(*this);
}

void FormInstance::setBackend(std::unique_ptr<ControlBackend> backend)
{
    // Keep the last values when the widgets go away, so nothing dangles until the instance dies.
    m_backend = backend ? std::move(backend)
                        : std::make_unique<MemoryBackend>(m_form, m_session.host.translations(), *m_backend);
    // New widgets show the captions and tooltips set before them.
    for (auto it = m_captions.cbegin(); it != m_captions.cend(); ++it)
        m_backend->setCaption(it.key(), it.value());
    for (auto it = m_toolTips.cbegin(); it != m_toolTips.cend(); ++it)
        m_backend->setToolTip(it.key(), it.value());
}

void openModal(Session &session, const FormTemplate &form)
{
    FormInstance window(form, session);
    session.host.present(window, [&window] { window.runCreated(); });
}

void openModal(Session &session, QStringView windowId)
{
    if (const FormTemplate *form = session.findWindow(windowId))
        openModal(session, *form);
    else
        qWarning("no window named %s in the catalog", qUtf8Printable(windowId.toString()));
}

MessageAnswer messageBox(Session &session, const Message &text, MessageButtons buttons, const Message &title)
{
    return session.host.messageBox(text, buttons, title.isEmpty() ? Message(Msg::TitleInformation) : title);
}

} // namespace qm
