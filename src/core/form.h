// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/run_state.h"
#include "core/text.h"
#include "ids/id_table.h"
#include "message/translation.h"
#include "platform/progress.h"

#include <QDateTime>
#include <QFlags>
#include <QHash>
#include <QList>
#include <QRect>
#include <QSet>
#include <QSize>

#include <functional>
#include <memory>
#include <optional>

namespace qm {

class FormInstance;
class ItemPictures;
class PackChoice;
class Session;
namespace ids {
class IdStore;
}

using Handler = std::function<void(FormInstance &)>;
// Work for another thread: it looks at its progress now and then, says how far it has come and stops when the
// progress is cancelled.
using Work = std::function<void(Progress &)>;
// What a window does with a file dropped onto it.
using FileHandler = std::function<void(FormInstance &, const Text &path)>;

// ListView: a table of rows of texts under column headings (the control's items), sortable by any column; with
// EditableRows, rows the user adds, removes, moves and types into.
// Grid: a square of boxes, row by row; its items are the sizes it offers ("3", "5", ...), its value the rows of
// the size shown.
enum class ControlKind { Label, Button, EditBox, ComboBox, CheckBox, ProcessBar, PicBox, CommonDlg, ListView, Grid };

enum class ControlFlag : unsigned {
    MultiLine = 1u << 0,
    VerticalScrollBar = 1u << 1,
    EditableCombo = 1u << 2,
    TerminalColours = 1u << 3, // green text on black
    OutsideView = 1u << 4,     // deliberately placed beyond the window's visible area
    EditableRows = 1u << 5,    // a list view whose rows the user edits
    // An edit box that takes a number: a whole number, or one that may have a decimal part. A statement reads
    // it as written, blanks around it aside; a press while it holds no such number writes nothing.
    IntegerBox = 1u << 6,
    NumberBox = 1u << 7,
    // A number box that takes no minus sign: a count, a time, a chance.
    NotNegative = 1u << 8,
    // A multi-line box that holds a script, or the fusion document, as it will be written: it is checked as its
    // text changes, and a statement for it that the game could not read is not written.
    HoldsScript = 1u << 9,
    HoldsFusionDocument = 1u << 10,
    // An editable combo box whose text a statement takes only when it is one of its items (or nothing).
    ItemsOnly = 1u << 11,
    ShortenLines = 1u << 12,   // a label's line too long for it is shortened in the middle, not wrapped
};
Q_DECLARE_FLAGS(ControlFlags, ControlFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(ControlFlags)

// The design-time properties of an invisible file chooser component.
struct FileChooserSpec
{
    bool saveChooser = false;
    Text title;
    Text fileName;
    Text filter; // "description|pattern|description|pattern"
    int initialFilter = 0;
    Text initialDirectory;
    Text defaultExtension;
    bool overwritePrompt = false;
    bool pathMustExist = false;
    bool fileMustExist = false;
    bool createPrompt = false;
    bool keepCurrentDirectory = false;
    bool chooseFolder = false; // a folder rather than a file
};

// Where a file chooser starts for one opening; what is left empty comes from its template.
struct ChooserStart
{
    Text folder;
    Text fileName;   // offered in the name box; otherwise the file chosen last
    int filter = -1; // the filter entry in use at first
};

// One filter entry of a chooser, as prepared from its filter text.
struct FileFilter
{
    Text description;
    Text pattern;
};
QList<FileFilter> chooserFilters(const Text &filter);

// The IDs an edit box takes, if it takes IDs: typing in it then completes the pack's IDs of that kind,
// written as the box wants them, bare ("minecraft:stone", "ore:ingotIron") or in angle brackets.
enum class IdForm { Bare, Bracketed };
struct IdBoxSpec
{
    std::optional<ids::BoxKind> kind;
    IdForm form = IdForm::Bare;
};

// A column of a list whose rows the user edits: the IDs it completes, or the words it offers.
struct ColumnSpec
{
    IdBoxSpec idBox;
    QStringList words;
    ControlFlags flags; // IntegerBox, NumberBox
};

struct ControlSpec
{
    Text name;
    ControlKind kind = ControlKind::Label;
    QRect geometry; // client-area pixels
    Text text;      // caption, label text or initial text; a combo box's design-time text
    QStringList items;
    ControlFlags flags;
    Text picture; // resource path of a PicBox
    FileChooserSpec chooser;
    IdBoxSpec idBox; // an edit box's, or the cells' of a grid
    QList<ColumnSpec> columns; // a list with editable rows: one for each of its columns
    Text placeholder;          // what an empty edit box shows, greyed, until something is typed
    Text sizedBy;              // a grid: the box whose whole number n (1, 2, ...) shows the grid's n-th size
    // The English of the text, for a text that comes with its own (from the method catalog) rather than from
    // the translation file.
    Text english;

    bool is(ControlFlag flag) const { return flags.testFlag(flag); }
    bool isVisibleControl() const { return kind != ControlKind::CommonDlg && !is(ControlFlag::OutsideView); }
    bool isNumberBox() const { return is(ControlFlag::IntegerBox) || is(ControlFlag::NumberBox); }
};

enum class ScrollBar { None, Vertical };
// EditableItemsOnly: the user may type, but a statement takes only one of the items (or nothing).
enum class ComboStyle { Editable, ListOnly, EditableItemsOnly };

// Table rows. Names and texts are UTF-8 in the source.
ControlSpec label(const char *name, QRect geometry, const char *text);
// A label that shows a path: a line too long for it is shortened in the middle ("/home/…/pack"), and the whole
// caption is its tooltip.
ControlSpec pathLabel(const char *name, QRect geometry);
ControlSpec button(const char *name, QRect geometry, const char *caption);
ControlSpec editBox(const char *name, QRect geometry, const char *text = "");
ControlSpec multiLineBox(const char *name, QRect geometry, ScrollBar scrollBar, ControlFlags extra = {});
ControlSpec comboBox(const char *name, QRect geometry, ComboStyle style, std::initializer_list<const char *> items,
                     const char *designText = "");
ControlSpec checkBox(const char *name, QRect geometry, const char *caption);
ControlSpec progressBar(const char *name, QRect geometry);
ControlSpec pictureBox(const char *name, QRect geometry, const char *resource);
ControlSpec fileChooser(const char *name, QRect geometry, FileChooserSpec spec);
ControlSpec listView(const char *name, QRect geometry, std::initializer_list<const char *> columns);
// Rows the user adds, removes, moves and types into, under these column headings.
ControlSpec rowList(const Text &name, QRect geometry, QStringList headings, QList<ColumnSpec> columns);
// A square of boxes that take IDs of this kind (or any text), in one of these sizes.
ControlSpec grid(const Text &name, QRect geometry, QList<int> sizes, IdBoxSpec cells = {});
// Edit boxes that take IDs. Each makes an editBox row otherwise, so a box is annotated by its row's first word.
struct IdBoxRow
{
    ids::BoxKind kind;
    IdForm form;
    ControlSpec operator()(const char *name, QRect geometry, const char *text = "") const;
};
inline constexpr IdBoxRow itemBox{ids::BoxKind::Item, IdForm::Bare};
inline constexpr IdBoxRow itemOrOreBox{ids::BoxKind::ItemOrOre, IdForm::Bare};
inline constexpr IdBoxRow blockBox{ids::BoxKind::Block, IdForm::Bare};
inline constexpr IdBoxRow fluidBox{ids::BoxKind::Fluid, IdForm::Bare};
inline constexpr IdBoxRow gasBox{ids::BoxKind::Gas, IdForm::Bare};
inline constexpr IdBoxRow entityBox{ids::BoxKind::Entity, IdForm::Bare};
// "<minecraft:stone>", "<ore:ingotIron>", "<block:minecraft:stone>", "<liquid:water>", "<gas:hydrogen>",
// "<entity:minecraft:zombie>".
inline constexpr IdBoxRow bracketedItemBox{ids::BoxKind::Item, IdForm::Bracketed};
inline constexpr IdBoxRow bracketedItemOrOreBox{ids::BoxKind::ItemOrOre, IdForm::Bracketed};
inline constexpr IdBoxRow bracketedBlockBox{ids::BoxKind::Block, IdForm::Bracketed};
inline constexpr IdBoxRow bracketedFluidBox{ids::BoxKind::Fluid, IdForm::Bracketed};
inline constexpr IdBoxRow bracketedGasBox{ids::BoxKind::Gas, IdForm::Bracketed};
inline constexpr IdBoxRow bracketedEntityBox{ids::BoxKind::Entity, IdForm::Bracketed};
// Edit boxes whose text a statement writes as a number: a count, a time, an energy; a dimension, which may be
// negative; an experience or a chance, which may have a decimal part.
struct NumberBoxRow
{
    ControlFlags flags;
    ControlSpec operator()(const char *name, QRect geometry, const char *text = "") const;
};
inline constexpr NumberBoxRow intBox{ControlFlag::IntegerBox | ControlFlag::NotNegative};
inline constexpr NumberBoxRow signedIntBox{ControlFlag::IntegerBox};
inline constexpr NumberBoxRow numberBox{ControlFlag::NumberBox | ControlFlag::NotNegative};
// Whether the text, blanks around it aside, is a number as a box with these flags takes it: digits, a minus sign
// before them unless NotNegative; for an IntegerBox that may be negative also "0x" and hexadecimal digits, as
// ZenScript reads them; for a NumberBox a decimal part after a point. Any text is, for a box that takes no number.
bool takesNumber(QStringView text, ControlFlags flags);

struct ButtonHandler
{
    Text button;
    Handler handler;
    Text opensWindow; // the catalog id this button opens, when opening a window is all it does
};
ButtonHandler on(const char *button, Handler handler);
ButtonHandler on(const Text &button, Handler handler);
// What runs when the user changes an edit box's text (typing, pasting; not a handler's setText).
ButtonHandler onEdit(const char *box, Handler handler);
// What runs when the user opens a row of a list view: a double click, or Enter on the chosen row.
ButtonHandler onActivate(const char *list, Handler handler);

// A button that opens one window of the catalog, by id. Every target is checked against the catalog by a
// test; at run time an id the catalog lacks is reported, never ignored.
struct OpenWindow
{
    Text id;
};
OpenWindow opens(const char *windowId);
ButtonHandler on(const char *button, OpenWindow window);

// One window, described once: caption, outer size (frame included), controls and handlers.
struct FormTemplate
{
    Text id; // the window's name in the program, e.g. "CraftingWindow"
    Text caption;
    Text englishCaption; // the caption's English where it comes with one (see ControlSpec::english)
    QSize outerSize;
    Text icon; // resource path of the window's own icon; empty for the program's icon
    QList<ControlSpec> controls;
    QList<ButtonHandler> clicks;
    QList<ButtonHandler> edits;       // onEdit(): what a change of a box's text runs
    QList<ButtonHandler> activations; // onActivate(): what opening a row of a list runs
    Handler created;
    FileHandler dropped; // a window without one takes no dropped files
    // Runs once the window is up, after created(): work the user watches, such as a check that fills a list.
    Handler shown;

    int indexOf(QStringView name) const;
    const Handler *clickHandler(QStringView button) const;
    const Handler *editHandler(QStringView box) const;
    const Handler *activateHandler(QStringView list) const;
};
FormTemplate makeForm(const char *id, const char *caption, QSize outerSize, QList<ControlSpec> controls,
                      QList<ButtonHandler> clicks, Handler created = {}, const char *icon = "");
// The same for a window that takes files dropped onto it.
FormTemplate makeForm(const char *id, const char *caption, QSize outerSize, QList<ControlSpec> controls,
                      QList<ButtonHandler> clicks, Handler created, FileHandler dropped);

// A row of a list view: one message per column (a file's name, a line of a script: verbatim).
using MessageRow = QList<Message>;

// Where live control values are kept: in memory (headless) or in widgets (the Qt binding).
class ControlBackend
{
public:
    virtual ~ControlBackend();
    virtual Text text(int control) const = 0;
    virtual void setText(int control, const Text &text) = 0;
    virtual void appendText(int control, const Text &text) = 0;
    virtual bool isChecked(int control) const = 0;
    virtual void setChecked(int control, bool checked) = 0;
    virtual int progress(int control) const = 0;
    virtual void setProgress(int control, int position) = 0;
    // A button's or label's caption, and any control's tooltip, once changed from the template's. The instance
    // keeps them itself: a backend with nothing to show them on ignores them.
    virtual void setCaption(int, const Message &) {}
    virtual void setToolTip(int, const Message &) {}
    // The rows of a list view as shown, each one text per column. A backend for windows without one holds none.
    virtual QList<QStringList> rows(int) const { return {}; }
    virtual void appendRows(int, const QList<MessageRow> &) {}
    virtual void clearRows(int) {}
    // The user's attention goes to the control: the keyboard focus, its text selected.
    virtual void focus(int) {}
    // The row of a list view the user has chosen, in the order the rows were added; -1 for none.
    virtual int currentRow(int) const { return -1; }
    virtual void setCurrentRow(int, int) {}
};

enum class MessageButtons { Ok = 0, OkCancel = 1 };
// The button that closed a message box; closing it any other way counts as OK.
enum class MessageAnswer { Ok, Cancel };

// What a window needs from the desktop: modal windows, message boxes, the file chooser, and the language it speaks.
class Host
{
public:
    virtual ~Host();
    // Shows the window modally: binds its controls, runs created(), returns once the user closed it.
    virtual void present(FormInstance &window, const std::function<void()> &created) = 0;
    virtual MessageAnswer messageBox(const Message &text, MessageButtons buttons, const Message &title) = 0;
    // The chosen file's (or folder's) full path, or nothing when the user cancelled.
    virtual std::optional<Text> chooseFile(const FileChooserSpec &spec, const Text &currentName) = 0;
    // Work the user waits for (reading or writing a large file): on another thread, while the desktop goes on
    // painting and shows what is being done, how far it has come, and a Cancel button. No window takes input
    // meanwhile. Returns once the work has ended: false when the user cancelled it (the work saw its progress
    // cancelled and stopped, its result counting for nothing). Without a desktop the work runs here.
    virtual bool waitFor(const Message &what, const Work &work)
    {
        Q_UNUSED(what);
        Progress progress;
        work(progress);
        return !progress.cancelled();
    }
    // Work a window does while the user goes on using it (a check that fills a list): on another thread; poll
    // runs on this one every so often while it works and once after it ended, then finished. The work owns what
    // it reads and never touches the window: poll and finished do. Closing the window ends it: the work is
    // cancelled and waited for, and neither poll nor finished runs after that. Without a desktop all of it runs
    // here at once.
    virtual void startAside(FormInstance &window, Work work, std::function<void()> poll,
                            std::function<void()> finished)
    {
        Q_UNUSED(window);
        Progress progress;
        work(progress);
        if (poll)
            poll();
        if (finished)
            finished();
    }
    // Ends the window's work aside, if it has any: cancelled, and waited for.
    virtual void stopAside(FormInstance &window) { Q_UNUSED(window); }
    // The user chose the language of the windows: every window speaks it from now on; a desktop that remembers
    // the choice (QtHost) starts later runs in it too.
    virtual void chooseLanguage(Language language) { m_translations.use(language); }
    // The words of the language the desktop speaks now.
    const Translations &translations() const { return m_translations; }
    // The language the windows speak now, for texts that come in both languages with the data they show.
    Language language() const { return m_translations.language(); }
    // A press is at work until the matching endBusy(); pairs nest. A desktop may show a busy pointer
    // meanwhile, but never over a window or message box that opens during the press.
    virtual void beginBusy() {}
    virtual void endBusy() {}

private:
    Translations m_translations;
};

// Busy for as long as the scope lasts.
class BusyScope
{
public:
    explicit BusyScope(Host &host)
        : m_host(host)
    {
        m_host.beginBusy();
    }
    ~BusyScope() { m_host.endBusy(); }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    Host &m_host;
};

// A desktop where nothing is shown: windows close as soon as they open, message boxes answer OK and
// the file chooser is cancelled. For rendering and measuring windows without a user.
class NullHost final : public Host
{
public:
    explicit NullHost(Language language = Language::Chinese) { chooseLanguage(language); }
    void present(FormInstance &, const std::function<void()> &) override {}
    MessageAnswer messageBox(const Message &, MessageButtons, const Message &) override { return MessageAnswer::Ok; }
    std::optional<Text> chooseFile(const FileChooserSpec &, const Text &) override { return std::nullopt; }
};

using WindowCatalog = QHash<QString, const FormTemplate *>;

// What this run left in a file it wrote, to tell afterwards whether someone else has changed it since.
struct WrittenFile
{
    qint64 size = 0;
    QDateTime modified;
    QByteArray hash; // SHA-1 of the bytes written
};

// What the binding to widgets keeps for one session's windows from one opening to the next (ui/session_windows.h).
// Nothing in the core reads it; it goes with the session.
class BinderState
{
public:
    virtual ~BinderState();
};

// One run of the program: its buffers, its random sequence, its folder and its desktop.
class Session
{
public:
    Session(Host &host, Text runDirectory, const WindowCatalog *catalog = nullptr);

    Host &host;
    RunState state;
    RandomGenerator random;
    const Text runDirectory;
    const WindowCatalog *catalog;
    // The pack's imported IDs, kept between runs; none where a run keeps no table.
    ids::IdStore *gameIds = nullptr;
    // The pack folder the user works in, remembered between runs; none where a run remembers none.
    PackChoice *pack = nullptr;
    // The pictures of the pack's items, drawn from its jars; none where a run shows none.
    ItemPictures *pictures = nullptr;
    // Every file this run has written (absolute, clean paths), as it was written: replacing one of them asks
    // nothing while it is still so.
    QHash<Text, WrittenFile> writtenFiles;
    // Made by the binding the first time it builds a window of this run; last, so that it goes first.
    std::unique_ptr<BinderState> binder;

    const FormTemplate *findWindow(QStringView id) const;
};

// The live values of one opening of a window. Handlers address controls by name.
class FormInstance
{
public:
    FormInstance(const FormTemplate &form, Session &session);
    ~FormInstance();
    FormInstance(const FormInstance &) = delete;
    FormInstance &operator=(const FormInstance &) = delete;

    const FormTemplate &form() const { return m_form; }
    Session &session() { return m_session; }
    RunState &state() { return m_session.state; }

    // Edit box or combo box text; a label's or button's caption; a file chooser's file name.
    Text text(QStringView control) const;
    // Replaces an edit box's text; on a list-only combo box picks the item with that text.
    void setText(QStringView control, const Text &text);
    // The target := its text followed by text, without copying the whole box.
    void append(QStringView control, const Text &text);
    bool isChecked(QStringView checkBox) const;
    void setChecked(QStringView checkBox, bool checked);
    int progress(QStringView bar) const;
    void setProgress(QStringView bar, int position);
    // A button's or label's caption; text() gives the caption in use, in Chinese.
    void setCaption(QStringView control, const Message &caption);
    // A control's tooltip set by a handler, in Chinese; empty when none was set.
    Text toolTip(QStringView control) const;
    void setToolTip(QStringView control, const Message &tip);
    // The rows of a list view as shown, in the order they were added (the desktop may show them sorted); a grid's
    // rows of cells.
    QList<QStringList> rows(QStringView list) const;
    void appendRows(QStringView list, const QList<MessageRow> &rows);
    // Rows of texts that are data, the same in every language: file names, a grid's cells.
    void appendRows(QStringView list, const QList<QStringList> &rows);
    void clearRows(QStringView list);
    // The list view's chosen row, in the order the rows were added; -1 for none.
    int currentRow(QStringView list) const;
    void setCurrentRow(QStringView list, int row);
    // A file chooser's open operation: true and the full path as its file name when a file was chosen.
    bool openChooser(QStringView chooser, const ChooserStart &start = {});
    // Puts the keyboard focus on the control, its text selected; focused() names the control focused last.
    void focus(QStringView control);
    const Text &focused() const { return m_focused; }

    void click(QStringView button);
    // Work the window does aside while the user goes on using it (Host::startAside): ends with the window.
    void runAside(Work work, std::function<void()> poll, std::function<void()> finished = {});
    // Ends the window's work aside now: a newer one replaces it.
    void stopAside();
    // The user changed the box's text: runs what the window does then.
    void edited(QStringView box);
    // The user opened the list's chosen row: runs what the window does then.
    void activated(QStringView list);
    void runCreated();
    void runShown();
    // A file dropped onto the window.
    void dropFile(const Text &path);

    // The Qt binding puts the widgets in charge; null hands the values back to memory.
    void setBackend(std::unique_ptr<ControlBackend> backend);

    // What the window keeps of its own for as long as it is open (what it has read, what it can undo), made on
    // first use. One window keeps one type.
    template <typename T>
    T &kept()
    {
        if (!m_kept)
            m_kept = std::make_shared<T>();
        return *static_cast<T *>(m_kept.get());
    }

private:
    int index(QStringView control, ControlKind expected) const;
    int index(QStringView control) const;
    int rowsIndex(QStringView control) const;

    const FormTemplate &m_form;
    Session &m_session;
    std::unique_ptr<ControlBackend> m_backend;
    QHash<int, Text> m_chosenFiles;
    QHash<int, Message> m_captions;
    QHash<int, Message> m_toolTips;
    Text m_focused;
    std::shared_ptr<void> m_kept;
};

// Opens the window modally over the current one and returns when the user has closed it.
void openModal(Session &session, const FormTemplate &form);
// Opens the window of the catalog with this id; an id the catalog lacks is a programming error.
void openModal(Session &session, QStringView windowId);

MessageAnswer messageBox(Session &session, const Message &text, MessageButtons buttons = MessageButtons::Ok,
                         const Message &title = Msg::TitleInformation);

} // namespace qm
