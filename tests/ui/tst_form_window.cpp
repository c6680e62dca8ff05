// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/catalog.h"
#include "core/bulk_import.h"
#include "core/export_window.h"
#include "core/main_window.h"
#include "core/pack_choice.h"
#include "core/pack_window.h"
#include "outside_files.h"
#include "scripted_host.h"
#include "ui/controls.h"
#include "ui/draw_ahead.h"
#include "ui/form_window.h"
#include "ui/grid_editor.h"
#include "ui/row_editor.h"
#include "ui/multi_line_box.h"
#include "ui/qt_host.h"
#include "ui/session_windows.h"
#include "vanilla/vanilla_windows.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <atomic>
#include <thread>

Q_DECLARE_METATYPE(const qm::FormTemplate *)

using namespace Qt::StringLiterals;
using namespace qm;
using namespace qm::ui;

namespace {

// Runs action once the given kind of modal window is up, then closes it.
template <typename Action>
void whenModal(Action action)
{
    QTimer::singleShot(0, qApp, [action] {
        QWidget *modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        action(modal);
        modal->close();
    });
}

// Runs action once the modal window of this name is up and active (the windows before it may take a while).
template <typename Action>
void whenWindow(const QString &name, Action action)
{
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, qApp, [timer, name, action] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != name || !modal->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(modal);
    });
    timer->start(20);
}

bool captionFits(const QString &caption, const QWidget *widget, QSize area, int flags)
{
    if (caption.isEmpty()) // a bare bar, such as a divider, has nothing to fit
        return true;
    const QFont font = fittingFont(widget->font(), caption, area, flags);
    const QRect needed = QFontMetrics(font).boundingRect(QRect(QPoint(), area), flags, caption);
    return needed.height() <= area.height() && needed.width() <= area.width();
}

// The caption as drawn: the same characters, and no line of a wrapped paragraph holds one character alone.
// A paragraph of one character, between line breaks of the caption's own, is drawn as written.
QByteArray loneCharacters(const QString &caption, const QStringList &lines)
{
    if (lines.join(QString()) != QString(caption).remove(u'\n'))
        return "drawn as " + lines.join(u'|').toUtf8();
    qsizetype line = 0;
    for (const QString &paragraph : caption.split(u'\n')) {
        QStringList wrapped;
        while (line < lines.size() && wrapped.join(QString()).size() < paragraph.size())
            wrapped.append(lines[line++]);
        if (wrapped.isEmpty()) // an empty paragraph is one empty line
            ++line;
        for (const QString &part : std::as_const(wrapped)) {
            if (wrapped.size() > 1 && part.trimmed().size() == 1)
                return "a line of one character: " + wrapped.join(u'|').toUtf8();
        }
    }
    return {};
}

} // namespace

class tst_FormWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyTemplateBuilds_data();
    void everyTemplateBuilds();
    void iconsComeInTitleBarSizes_data();
    void iconsComeInTitleBarSizes();
    void largeWindowsScroll_data();
    void largeWindowsScroll();
    void outsideControlsAreUnreachable_data();
    void outsideControlsAreUnreachable();
    void multiLineBoxSpeaksCrLf();
    void enterKey();
    void listOnlyComboCannotBeTyped();
    void trailingBreakShowsEmptyLine();
    void largePastesAreTaken();
    void modalWindowsNest();
    void messageBoxes_data();
    void messageBoxes();
    void longPathsWrapInMessageBoxes_data();
    void longPathsWrapInMessageBoxes();
    void fileChooser();
    void saveChooserTakesTheFilterExtension();
    void terminalColours();
    void listViewSortsAsPeopleRead_data();
    void listViewSortsAsPeopleRead();
    void captionsAndTooltipsChange();
    void longPathsAreShortenedInTheMiddle();
    void workAsideKeepsTheWindowAlive();
    void closingEveryWindowWhileThePackIsChecked();
    void waitingKeepsTheDesktopAnswering_data();
    void waitingKeepsTheDesktopAnswering();
    void buttonsDrawTheirWindowAhead();
    void drawingAheadTouchesNothing();
    void drawingAheadEndsWithItsSession();
    void iconsAreKeptBySession();

private:
    NullHost m_host;
    QTemporaryDir m_folder;
};

void tst_FormWindow::initTestCase()
{
    QApplication::setFont(FormWindow::defaultFont());
}

void tst_FormWindow::everyTemplateBuilds_data()
{
    QTest::addColumn<const FormTemplate *>("tabled");
    for (const FormTemplate *form : allWindows())
        QTest::newRow(form->id.toUtf8()) << form;
    // Every form the method window builds from its catalog, and forms opened from statements of a script.
    for (const FormTemplate &form : methodForms())
        QTest::addRow("%s %s", qPrintable(form.caption), qPrintable(form.controls.value(1).text.left(120))) << &form;
    for (const FormTemplate &form : statementForms())
        QTest::addRow("from a script: %s", qPrintable(form.caption)) << &form;
}

void tst_FormWindow::everyTemplateBuilds()
{
    QFETCH(const FormTemplate *, tabled);
    const FormTemplate &form = *tabled;
    Session session(m_host, m_folder.path(), &windowCatalog());
    FormInstance instance(form, session);
    FormWindow window(instance);
    instance.runCreated();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(window.windowTitle(), form.caption);
    QCOMPARE(window.minimumSize(), window.maximumSize());
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // The outer size holds, frame included, unless the frame would cut off a control.
    if (!form.icon.isEmpty()) {
        QVERIFY2(!QIcon(form.icon).pixmap(32).isNull(), qPrintable(form.icon));
        // Set once the first frame is painted, in the sizes a title bar shows.
        QTRY_VERIFY(window.hasPainted());
        QTRY_COMPARE(window.windowIcon().cacheKey(), sessionWindows(session).icon(form.icon).cacheKey());
    }
    const QRect client = window.canvas()->rect();
    const QSize frame = window.frameGeometry().size() - window.size();
    const QSize outer = form.outerSize.expandedTo(FormWindow::controlsExtent(form) + frame);
    // A window taller than the screen (a builder's form with many steps) scrolls: largeWindowsScroll.
    if (window.screen()->availableGeometry().size().expandedTo(outer) == window.screen()->availableGeometry().size())
        QCOMPARE(window.frameGeometry().size(), outer);
    else
        QCOMPARE(window.canvas()->size(), outer - frame);

    for (const ControlSpec &spec : form.controls) {
        QWidget *widget = window.control(spec.name);
        const QByteArray name = spec.name.toUtf8();
        if (spec.kind == ControlKind::CommonDlg) {
            QVERIFY2(!widget, name);
            continue;
        }
        QVERIFY2(widget, name);
        QCOMPARE(widget->objectName(), spec.name);
        if (spec.isVisibleControl())
            QVERIFY2(client.contains(widget->geometry()),
                     QByteArray(name + " " + QByteArray::number(widget->x()) + "," + QByteArray::number(widget->y())
                                + " " + QByteArray::number(widget->width()) + "x"
                                + QByteArray::number(widget->height()))
                         .constData());
        switch (spec.kind) {
        case ControlKind::Label: {
            auto *label = qobject_cast<CaptionLabel *>(widget);
            QVERIFY2(label, name);
            QVERIFY2(captionFits(label->caption(), label, label->size(), Qt::TextWordWrap), name);
            // A caption taller than its box has made the box grow, by the time the window is on the screen.
            if (label->neededHeight() > spec.geometry.height())
                QVERIFY2(label->height() > spec.geometry.height(), name);
            QVERIFY2(loneCharacters(label->caption(), label->shownLines()).isEmpty(),
                     QByteArray(name + " " + loneCharacters(label->caption(), label->shownLines())).constData());
            break;
        }
        case ControlKind::Button: {
            auto *button = qobject_cast<CaptionButton *>(widget);
            QVERIFY2(button, name);
            QCOMPARE(button->geometry(), spec.geometry);
            QVERIFY(!button->autoDefault());
            // Nothing covers a button where it is clicked, not even a box it overlaps (on the client area, which
            // a window taller than the screen scrolls).
            const QRect face = button->geometry().adjusted(2, 2, -2, -2);
            for (const QPoint point :
                 {face.center(), face.topLeft(), face.topRight(), face.bottomLeft(), face.bottomRight()})
                QVERIFY2(window.canvas()->childAt(point) == button, name);
            QVERIFY2(captionFits(button->caption(), button, button->size() - QSize(12, 6), Qt::TextWordWrap), name);
            QVERIFY2(loneCharacters(button->caption(), button->shownLines()).isEmpty(),
                     QByteArray(name + " " + loneCharacters(button->caption(), button->shownLines())).constData());
            break;
        }
        case ControlKind::EditBox:
            QCOMPARE(widget->geometry(), spec.geometry);
            if (spec.is(ControlFlag::MultiLine)) {
                auto *box = qobject_cast<MultiLineBox *>(widget);
                QVERIFY2(box, name);
                QCOMPARE(box->verticalScrollBarPolicy(),
                         spec.is(ControlFlag::VerticalScrollBar) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
                QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
            } else {
                auto *box = qobject_cast<QLineEdit *>(widget);
                QVERIFY2(box, name);
                QCOMPARE(box->text(), instance.text(spec.name));
            }
            break;
        case ControlKind::ComboBox: {
            auto *combo = qobject_cast<QComboBox *>(widget);
            QVERIFY2(combo, name);
            QCOMPARE(combo->isEditable(), spec.is(ControlFlag::EditableCombo));
            QCOMPARE(combo->currentText(), QString());
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items.append(combo->itemText(i));
            QCOMPARE(items, spec.items);
            break;
        }
        case ControlKind::CheckBox:
            QVERIFY2(qobject_cast<QCheckBox *>(widget), name);
            QVERIFY(!instance.isChecked(spec.name));
            break;
        case ControlKind::ProcessBar: {
            auto *bar = qobject_cast<QProgressBar *>(widget);
            QVERIFY2(bar, name);
            QCOMPARE(bar->minimum(), 0);
            QCOMPARE(bar->maximum(), 100);
            QCOMPARE(bar->value(), 0);
            break;
        }
        case ControlKind::PicBox: {
            auto *picture = qobject_cast<QLabel *>(widget);
            QVERIFY2(picture, name);
            QVERIFY(!picture->pixmap().isNull());
            break;
        }
        case ControlKind::CommonDlg:
            break;
        case ControlKind::Grid: {
            auto *cells = qobject_cast<GridEditor *>(widget);
            QVERIFY2(cells, name);
            QCOMPARE(cells->geometry(), spec.geometry);
            // The first size offered is shown; the boxes hold nothing and lie inside the control.
            QCOMPARE(cells->size(), spec.items.constFirst().toInt());
            QCOMPARE(instance.rows(spec.name), QList<QStringList>(cells->size(), QStringList(cells->size(), QString())));
            for (QLineEdit *box : cells->findChildren<QLineEdit *>())
                QVERIFY2(cells->rect().contains(box->geometry()), qPrintable(box->objectName()));
            break;
        }
        case ControlKind::ListView: {
            if (spec.is(ControlFlag::EditableRows)) {
                auto *editor = qobject_cast<RowEditor *>(widget);
                QVERIFY2(editor, name);
                QCOMPARE(editor->geometry(), spec.geometry);
                QCOMPARE(editor->table()->columnCount(), spec.items.size());
                for (QWidget *part : editor->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                    QVERIFY2(editor->rect().contains(part->geometry()), name);
                // One empty row to type into.
                QCOMPARE(instance.rows(spec.name), QList<QStringList>{QStringList(spec.items.size(), QString())});
                break;
            }
            auto *list = qobject_cast<QTreeWidget *>(widget);
            QVERIFY2(list, name);
            QCOMPARE(list->geometry(), spec.geometry);
            QStringList headings;
            for (int i = 0; i < list->columnCount(); ++i)
                headings.append(list->headerItem()->text(i));
            QCOMPARE(headings, spec.items);
            QVERIFY(list->header()->sectionsClickable());
            QCOMPARE(list->topLevelItemCount(), instance.rows(spec.name).size());
            break;
        }
        }
    }
}

void tst_FormWindow::iconsComeInTitleBarSizes_data()
{
    QTest::addColumn<QString>("resource");
    QTest::newRow("the program's logo") << u":/quillmere/quillmere.png"_s;
    for (const FormTemplate *form : allWindows()) {
        if (!form->icon.isEmpty())
            QTest::newRow(qPrintable(form->id)) << form->icon;
    }
}

// Each icon has a picture of its own in every title-bar size (tools/logo/icon_sizes.sh draws them), so that no
// window scales the full picture down when it opens.
void tst_FormWindow::iconsComeInTitleBarSizes()
{
    QFETCH(QString, resource);
    QList<QSize> sides;
    for (int side : iconSides) {
        const QString sized = pictureInSize(resource, side);
        QCOMPARE(picture(sized).size(), QSize(side, side));
        sides.append(QSize(side, side));
    }
    QCOMPARE(pictureIcon(resource).availableSizes(), sides);
}

void tst_FormWindow::largeWindowsScroll_data()
{
    QTest::addColumn<const FormTemplate *>("form");
    for (const FormTemplate *form : allWindows())
        QTest::newRow(form->id.toUtf8()) << form;
    // Wider and taller than a laptop's screen, with controls in its far corners.
    static const FormTemplate large = makeForm("LargeWindow", "大窗口", {1467, 968},
                                               {
                                                   button("左上", {0, 0, 96, 40}, "左上"),
                                                   editBox("右上", {1300, 8, 136, 24}),
                                                   multiLineBox("左下", {0, 800, 600, 120}, ScrollBar::Vertical),
                                                   button("右下", {1340, 880, 96, 40}, "右下"),
                                               },
                                               {});
    QTest::newRow("LargeWindow") << &large;
    // The method window's tallest forms, a builder's.
    for (const FormTemplate &form : methodForms()) {
        if (form.outerSize.height() > 900)
            QTest::addRow("%s", qPrintable(form.caption)) << &form;
    }
}

void tst_FormWindow::largeWindowsScroll()
{
    QFETCH(const FormTemplate *, form);
    Session session(m_host, m_folder.path(), &windowCatalog());
    FormInstance instance(*form, session);
    FormWindow window(instance);
    instance.runCreated();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.centre();

    const QRect available = window.screen()->availableGeometry();
    const QSize frame = window.frameGeometry().size() - window.size();
    const QSize outer = form->outerSize.expandedTo(FormWindow::controlsExtent(*form) + frame);
    // The layout inside never changes: the canvas keeps the template's client size.
    QCOMPARE(window.canvas()->size(), outer - frame);
    if (available.width() >= outer.width() && available.height() >= outer.height()) {
        QCOMPARE(window.frameGeometry().size(), outer);
        QCOMPARE(window.size(), window.canvas()->size());
        return;
    }
    QVERIFY(available.contains(window.frameGeometry()));
    // Every control can be scrolled into view, whole, or filling the view where it is larger than the view.
    for (const ControlSpec &spec : form->controls) {
        if (!spec.isVisibleControl())
            continue;
        QWidget *widget = window.control(spec.name);
        window.ensureVisible(widget);
        QApplication::processEvents();
        const QRect shown(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        const QWidget *viewport = window.canvas()->parentWidget();
        const QRect view(viewport->mapTo(&window, QPoint(0, 0)), viewport->size());
        QVERIFY2(view.intersected(shown).size() == shown.size().boundedTo(view.size()), qPrintable(spec.name));
        if (qobject_cast<QPushButton *>(widget)) {
            QCOMPARE(widget->geometry(), spec.geometry);
            QCOMPARE(window.childAt(window.mapFromGlobal(widget->mapToGlobal(widget->rect().center()))), widget);
        }
    }
}

void tst_FormWindow::outsideControlsAreUnreachable_data()
{
    QTest::addColumn<const FormTemplate *>("form");
    for (const FormTemplate *form : allWindows()) {
        if (std::any_of(form->controls.cbegin(), form->controls.cend(),
                        [](const ControlSpec &spec) { return spec.is(ControlFlag::OutsideView); }))
            QTest::newRow(form->id.toUtf8()) << form;
    }
}

void tst_FormWindow::outsideControlsAreUnreachable()
{
    QFETCH(const FormTemplate *, form);
    Session session(m_host, m_folder.path(), &windowCatalog());
    FormInstance instance(*form, session);
    FormWindow window(instance);
    instance.runCreated();
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QList<QWidget *> outside;
    for (const ControlSpec &spec : form->controls) {
        if (!spec.is(ControlFlag::OutsideView))
            continue;
        QWidget *widget = window.control(spec.name);
        outside.append(widget);
        QVERIFY2(!widget->isVisible(), qPrintable(spec.name));
        widget->setFocus();
        QVERIFY2(!widget->hasFocus(), qPrintable(spec.name));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(accessible && accessible->state().invisible, qPrintable(spec.name));
        // Hidden, the control still holds its value and takes a new one.
        QCOMPARE(instance.text(spec.name), spec.text);
        instance.setText(spec.name, u"x"_s);
        QCOMPARE(instance.text(spec.name), u"x"_s);
    }
    const auto isOutside = [&](const QWidget *focus) {
        return std::any_of(outside.cbegin(), outside.cend(),
                           [&](const QWidget *control) { return control == focus || control->isAncestorOf(focus); });
    };
    // Tab twice round the window, forwards and then backwards: the focus never rests on such a control.
    QSet<QWidget *> visited;
    for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
        for (qsizetype i = 0; i < 2 * form->controls.size(); ++i) {
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            QVERIFY2(!isOutside(focus), qPrintable(focus->objectName()));
            visited.insert(focus);
            QTest::keyClick(focus, Qt::Key_Tab, modifiers);
        }
    }
    QVERIFY(visited.size() > 3);
}

void tst_FormWindow::multiLineBoxSpeaksCrLf()
{
    Session session(m_host, m_folder.path());
    FormInstance instance(bulkImportWindow(), session);
    FormWindow window(instance);
    auto *box = qobject_cast<MultiLineBox *>(window.control(u"编辑框1"));
    QVERIFY(box);
    instance.setText(u"编辑框1", u"a\r\nb\r\n"_s);
    // The widget shows line breaks, not carriage returns.
    QCOMPARE(box->toPlainText(), u"a\nb\n"_s);
    QCOMPARE(instance.text(u"编辑框1"), u"a\r\nb\r\n"_s);
    instance.append(u"编辑框1", u"c\r\n\u00A0d"_s);
    QCOMPARE(instance.text(u"编辑框1"), u"a\r\nb\r\nc\r\n\u00A0d"_s);
    QVERIFY(!box->document()->toRawText().contains(u'\r'));
}

void tst_FormWindow::enterKey()
{
    Session session(m_host, m_folder.path());
    FormInstance instance(craftingWindow(), session);
    FormWindow window(instance);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget *output = window.control(u"编辑框1");
    output->setFocus();
    QTest::keyClicks(output, u"a"_s);
    QTest::keyClick(output, Qt::Key_Return);
    QTest::keyClick(output, Qt::Key_Enter, Qt::ShiftModifier);
    QTest::keyClicks(output, u"b"_s);
    QCOMPARE(instance.text(u"编辑框1"), u"a\r\n\r\nb"_s);
    // Enter in a single-line box adds nothing and presses no button.
    QWidget *name = window.control(u"编辑框4");
    name->setFocus();
    QTest::keyClicks(name, u"n"_s);
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(instance.text(u"编辑框4"), u"n"_s);
    QCOMPARE(instance.text(u"编辑框1"), u"a\r\n\r\nb"_s);
    // Escape does not close the window.
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(window.isVisible());
}

void tst_FormWindow::listOnlyComboCannotBeTyped()
{
    Session session(m_host, m_folder.path());
    FormInstance instance(exportWindow(), session);
    FormWindow window(instance);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *combo = qobject_cast<QComboBox *>(window.control(u"组合框1"));
    combo->setFocus();
    QTest::keyClicks(combo, u"abc"_s);
    QCOMPARE(instance.text(u"组合框1"), QString());
    instance.setText(u"组合框1", u".json"_s);
    QCOMPARE(combo->currentText(), u".json"_s);
    instance.setText(u"组合框1", u".txt"_s); // not an item: nothing changes
    QCOMPARE(instance.text(u"组合框1"), u".json"_s);

    // An editable combo box takes any typed text, and offers no completion of its own.
    FormInstance crafting(craftingWindow(), session);
    FormWindow craftingView(crafting);
    auto *mode = qobject_cast<QComboBox *>(craftingView.control(u"组合框1"));
    QVERIFY(mode->isEditable());
    QVERIFY(!mode->completer());
    QTest::keyClicks(mode->lineEdit(), u"shaped"_s);
    QCOMPARE(crafting.text(u"组合框1"), u"shaped"_s);
}

void tst_FormWindow::trailingBreakShowsEmptyLine()
{
    Session session(m_host, m_folder.path());
    FormInstance instance(mainWindow(), session);
    FormWindow window(instance);
    auto *about = qobject_cast<CaptionButton *>(window.control(u"修改工作台配方5"));
    auto *plain = qobject_cast<CaptionButton *>(window.control(u"修改工作台配方8"));
    const QFontMetrics metrics(about->font());
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    const int withBreak = metrics.boundingRect(QRect(0, 0, 80, 1000), flags, about->caption()).height();
    const int oneLine = metrics.boundingRect(QRect(0, 0, 80, 1000), flags, plain->caption()).height();
    QVERIFY2(withBreak >= 2 * oneLine - 1, qPrintable(u"%1 vs %2"_s.arg(withBreak).arg(oneLine)));
}

void tst_FormWindow::largePastesAreTaken()
{
    Session session(m_host, m_folder.path());
    FormInstance instance(craftingWindow(), session);
    FormWindow window(instance);
    window.show();
    const QString big = QString(u"minecraft:stone\r\n"_s).repeated(600000); // about 10 MB
    instance.setText(u"编辑框1", big);
    instance.append(u"编辑框1", u"recipes.remove(<a>,false);\r\n"_s);
    QCOMPARE(instance.text(u"编辑框1").size(), big.size() + 28);
    const QString longLine = QString(u'x').repeated(1 << 20);
    instance.setText(u"编辑框2", longLine);
    QCOMPARE(instance.text(u"编辑框2"), longLine);
}

void tst_FormWindow::modalWindowsNest()
{
    QtHost host;
    Session session(host, m_folder.path(), &windowCatalog());
    FormInstance main(mainWindow(), session);
    QPointer<FormWindow> mainView = host.showMain(main);
    QVERIFY(QTest::qWaitForWindowExposed(mainView));
    auto *machinery = qobject_cast<QPushButton *>(mainView->control(u"修改工作台配方3"));
    QSignalSpy clicks(machinery, &QPushButton::clicked);
    bool checked = false;

    whenModal([&](QWidget *about) {
        QCOMPARE(about->objectName(), u"AboutWindow"_s);
        QCOMPARE(about->windowModality(), Qt::ApplicationModal);
        // A click on the main window is blocked while the About window is open.
        const QPoint centre = machinery->mapTo(mainView, machinery->rect().center());
        QTest::mouseClick(mainView->windowHandle(), Qt::LeftButton, {}, centre);
        QCOMPARE(clicks.count(), 0);
        // A message box over it is modal in turn, with the default title and one OK button.
        whenModal([&](QWidget *box) {
            auto *message = qobject_cast<QMessageBox *>(box);
            QVERIFY(message);
            QCOMPARE(message->windowTitle(), u"信息："_s);
            QCOMPARE(message->buttons().size(), 1);
            QVERIFY(QApplication::activeModalWidget() == box);
            checked = true;
        });
        QCOMPARE(messageBox(session, Message::verbatim(u"over About"_s)), MessageAnswer::Ok);
    });
    mainView->control(u"修改工作台配方5")->setFocus();
    qobject_cast<QPushButton *>(mainView->control(u"修改工作台配方5"))->click();
    QVERIFY(checked);
    // With every modal window closed the main window takes clicks again.
    const QPoint centre = machinery->mapTo(mainView, machinery->rect().center());
    whenModal([](QWidget *opened) { QCOMPARE(opened->objectName(), u"ModularMachineryWindow"_s); });
    QTest::mouseClick(mainView->windowHandle(), Qt::LeftButton, {}, centre);
    QCOMPARE(clicks.count(), 1);
    mainView->close();
    QTRY_VERIFY(mainView.isNull());
}

void tst_FormWindow::messageBoxes_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("press");
    QTest::addColumn<int>("answer");
    QTest::newRow("OK") << 0 << int(QMessageBox::Ok) << 0;
    QTest::newRow("OK of two") << 1 << int(QMessageBox::Ok) << 0;
    QTest::newRow("Cancel") << 1 << int(QMessageBox::Cancel) << 1;
}

void tst_FormWindow::messageBoxes()
{
    QFETCH(int, buttons);
    QFETCH(int, press);
    QFETCH(int, answer);
    QtHost host;
    QString title;
    int shown = 0;
    QTimer::singleShot(0, qApp, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        shown = int(box->buttons().size());
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
        box->button(QMessageBox::StandardButton(press))->click();
    });
    QCOMPARE(int(host.messageBox(Msg::FusionFileName, MessageButtons(buttons), Msg::TitleReminder)), answer);
    QCOMPARE(title, u"提醒"_s);
    QCOMPARE(shown, buttons + 1);
}

void tst_FormWindow::longPathsWrapInMessageBoxes_data()
{
    QTest::addColumn<QString>("path");
    // As deep as a launcher's instance folder goes, with nothing else to break at (a space, a hyphen, a Chinese
    // character).
    const QString folders = u"users/player/AppData/Roaming/PrismLauncher/instances/Enigmatica2Expert/.minecraft/"
                            "scripts/recipes/vanilla/crafting/shaped/tools/modified_by_the_author"_s;
    QTest::newRow("a Windows path") << u"C:\\"_s + QString(folders).replace(u'/', u'\\') + u"\\shaped_tools.zs"_s;
    QTest::newRow("a Linux path") << u"/home/"_s + folders + u"/shaped_tools.zs"_s;
}

// A long path breaks into lines at its separators, whichever they are: nothing of it is cut off at the box's
// edge, so the file's name and extension stay in view. Copied, the text is the path as it is.
void tst_FormWindow::longPathsWrapInMessageBoxes()
{
    QFETCH(QString, path);
    QtHost host;
    const Message message(Msg::WriteFailed, {path, Message(Msg::FileInUse)});
    QStringList tooWide; // lines wider than the box's label
    bool boxFits = false;
    QString copied;
    QTimer::singleShot(0, qApp, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        auto *label = box ? box->findChild<QLabel *>(u"qt_msgbox_label"_s) : nullptr;
        if (!label) {
            if (box)
                box->reject();
            return;
        }
        // Each line as the label lays it out, word by word.
        const int width = label->contentsRect().width();
        for (const QString &paragraph : box->text().split(u'\n')) {
            QTextLayout layout(paragraph, label->font());
            QTextOption wrapping;
            wrapping.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(wrapping);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                if (line.naturalTextWidth() > width)
                    tooWide.append(u"%1 of %2 pixels: %3"_s.arg(line.naturalTextWidth())
                                       .arg(width)
                                       .arg(paragraph.mid(line.textStart(), line.textLength())));
            }
            layout.endLayout();
        }
        boxFits = label->height() >= label->heightForWidth(label->width())
                  && box->frameGeometry().width() <= box->screen()->availableGeometry().width();
        // What Ctrl+C puts on the clipboard (Windows): the box's text.
        QGuiApplication::clipboard()->setText(box->text());
        [[maybe_unused]] const bool cleaned =
            QTest::qWaitFor([] { return !QGuiApplication::clipboard()->text().contains(QChar(0x200B)); }, 5000);
        copied = QGuiApplication::clipboard()->text();
        box->button(QMessageBox::Ok)->click();
    });
    host.messageBox(message, MessageButtons::Ok, Msg::TitleError);
    QCOMPARE(tooWide, QStringList());
    QVERIFY2(boxFits, "the box is as tall as its text and no wider than the screen");
    QCOMPARE(copied, host.translations().text(message));
}

void tst_FormWindow::fileChooser()
{
    QtHost host;
    const QString existing = m_folder.filePath(u"a.zs"_s);
    QFile(existing).open(QIODevice::WriteOnly);
    FileChooserSpec spec;
    spec.filter = u"*.zs,*.json"_s;
    spec.pathMustExist = true;
    QStringList filters;
    QTimer::singleShot(0, qApp, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        filters = dialog->nameFilters();
        dialog->selectFile(existing);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QCOMPARE(host.chooseFile(spec, {}), std::optional<Text>(QDir::toNativeSeparators(existing)));
    // One entry whose description is the whole filter text and whose empty pattern lists every file.
    QCOMPARE(filters, QStringList{u"*.zs,*.json (*)"_s});

    QTimer::singleShot(0, qApp, [] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->reject();
    });
    QCOMPARE(host.chooseFile(spec, existing), std::nullopt);
}

// The export's save chooser: the extension a typed name lacks follows the filter in use.
void tst_FormWindow::saveChooserTakesTheFilterExtension()
{
    QtHost host;
    FileChooserSpec spec;
    spec.saveChooser = true;
    spec.title = u"导出到文件"_s;
    spec.filter = u"CraftTweaker 脚本|*.zs|龙之研究配方|*.json"_s;
    spec.defaultExtension = u"zs"_s;
    spec.initialFilter = 1;
    spec.initialDirectory = m_folder.path();
    spec.overwritePrompt = true;
    QStringList filters;
    QString title;
    QStringList suffixes;
    QTimer::singleShot(0, qApp, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        QCOMPARE(dialog->selectedNameFilter(), filters.value(1));
        suffixes.append(dialog->defaultSuffix());
        auto *types = dialog->findChild<QComboBox *>(u"fileTypeCombo"_s);
        QVERIFY(types);
        // As the user picks another filter.
        QTest::keyClick(types, Qt::Key_Up);
        suffixes.append(dialog->defaultSuffix());
        QTest::keyClick(types, Qt::Key_Down);
        suffixes.append(dialog->defaultSuffix());
        auto *name = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s);
        QVERIFY(name);
        name->setText(u"融合"_s);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const std::optional<Text> chosen = host.chooseFile(spec, {});
    QCOMPARE(title, u"导出到文件"_s);
    QCOMPARE(filters, (QStringList{u"CraftTweaker 脚本 (*.zs)"_s, u"龙之研究配方 (*.json)"_s}));
    QCOMPARE(suffixes, (QStringList{u"json"_s, u"zs"_s, u"json"_s}));
    QCOMPARE(chosen, std::optional<Text>(QDir::toNativeSeparators(m_folder.filePath(u"融合.json"_s))));
}

void tst_FormWindow::terminalColours()
{
    const FormTemplate form =
        makeForm("Terminal", "terminal", {300, 200},
                 {multiLineBox("box", {0, 0, 300, 150}, ScrollBar::Vertical, ControlFlag::TerminalColours)}, {});
    Session session(m_host, m_folder.path());
    FormInstance instance(form, session);
    FormWindow window(instance);
    const QPalette colours = window.control(u"box")->palette();
    QCOMPARE(colours.color(QPalette::Base), QColor(Qt::black));
    QCOMPARE(colours.color(QPalette::Text), QColor(0x00, 0xFF, 0x00));
    // Columns line up: every character of the face is as wide as the next.
    const QFontMetrics metrics(window.control(u"box")->font());
    QVERIFY(QFontInfo(window.control(u"box")->font()).fixedPitch());
    QCOMPARE(metrics.horizontalAdvance(u"iiii"_s), metrics.horizontalAdvance(u"MMMM"_s));
}

void tst_FormWindow::listViewSortsAsPeopleRead_data()
{
    QTest::addColumn<int>("clicks"); // on the heading of column 1
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("in the order added until a heading is clicked") << 0 << QStringList{u"10:1"_s, u"9:3"_s, u"9:12"_s};
    QTest::newRow("one click: by number, not by character") << 1 << QStringList{u"9:3"_s, u"9:12"_s, u"10:1"_s};
    QTest::newRow("a second click turns it round") << 2 << QStringList{u"10:1"_s, u"9:12"_s, u"9:3"_s};
}

void tst_FormWindow::listViewSortsAsPeopleRead()
{
    QFETCH(int, clicks);
    QFETCH(QStringList, shown);
    const FormTemplate form =
        makeForm("List", "list", {400, 300}, {listView("list", {0, 0, 400, 300}, {"file", "place"})}, {});
    Session session(m_host, m_folder.path());
    FormInstance instance(form, session);
    FormWindow window(instance);
    const QList<QStringList> rows = {{u"b.zs"_s, u"10:1"_s}, {u"a.zs"_s, u"9:3"_s}, {u"a.zs"_s, u"9:12"_s}};
    QList<MessageRow> said;
    for (const QStringList &row : rows)
        said.append({Message::verbatim(row[0]), Message::verbatim(row[1])});
    instance.appendRows(u"list", said.mid(0, 1));
    instance.appendRows(u"list", said.mid(1));
    auto *list = qobject_cast<QTreeWidget *>(window.control(u"list"));
    QVERIFY(list);
    for (int i = 0; i < clicks; ++i)
        Q_EMIT list->header()->sectionClicked(1);
    QStringList seen;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        seen.append(list->topLevelItem(i)->text(1));
    QCOMPARE(seen, shown);
    // Whatever the user sorted, the window reads the rows in the order it added them, and keeps them closed.
    QCOMPARE(instance.rows(u"list"), rows);
    instance.setBackend(nullptr);
    QCOMPARE(instance.rows(u"list"), rows);
}

void tst_FormWindow::captionsAndTooltipsChange()
{
    const FormTemplate form = makeForm("Captions", "captions", {300, 100},
                                       {button("b", {0, 0, 96, 40}, "整合包"), label("l", {100, 0, 200, 40}, "x")}, {});
    Session session(m_host, m_folder.path());
    FormInstance instance(form, session);
    instance.setCaption(u"b", Message(Msg::PackButtonFolder, {u"早先"_s})); // before the widgets exist
    FormWindow window(instance);
    auto *button = qobject_cast<CaptionButton *>(window.control(u"b"));
    QCOMPARE(button->caption(), u"整合包\n早先"_s);
    instance.setCaption(u"b", Message(Msg::PackButtonFolder, {u"我的整合包"_s}));
    instance.setToolTip(u"b", Message(Msg::PackFolderIs, {u"/packs/我的整合包"_s}));
    instance.setCaption(u"l", Message::verbatim(u"y"_s));
    QCOMPARE(button->caption(), u"整合包\n我的整合包"_s);
    QCOMPARE(button->toolTip(), u"整合包文件夹：/packs/我的整合包"_s);
    QCOMPARE(qobject_cast<CaptionLabel *>(window.control(u"l"))->caption(), u"y"_s);
    QCOMPARE(instance.text(u"b"), u"整合包\r\n我的整合包"_s);
    QVERIFY(captionFits(button->caption(), button, button->size() - QSize(12, 6), Qt::TextWordWrap));
}

// A pack path of 250 characters and more stays on its line, under the buttons: shortened in the middle, whole in
// its tooltip.
void tst_FormWindow::longPathsAreShortenedInTheMiddle()
{
    QTemporaryDir folder;
    const QString pack = folder.filePath(QString(120, u'a') + u'/' + QString(120, u'b') + u"/我的整合包"_s);
    QVERIFY(QDir().mkpath(pack + u"/scripts"_s));
    QVERIFY(pack.size() >= 250);
    PackChoice choice(folder.filePath(u"settings.ini"_s));
    QVERIFY(choice.choose(pack).isEmpty());
    Session session(m_host, m_folder.path(), &windowCatalog());
    session.pack = &choice;
    FormInstance instance(packWindow(), session);
    FormWindow window(instance);
    instance.runCreated();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *label = qobject_cast<CaptionLabel *>(window.control(u"标签1"));
    QVERIFY(label);
    const QString full = u"整合包文件夹："_s + QDir::toNativeSeparators(pack);
    QCOMPARE(label->toolTip(), full);
    const QStringList lines = label->shownLines();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].contains(u'…') && lines[0].startsWith(u"整合包文件夹："_s) && lines[0].endsWith(u"我的整合包"_s),
             qPrintable(lines[0]));
    QVERIFY(QFontMetrics(label->font()).horizontalAdvance(lines[0]) <= label->width());
    // Nothing of it runs under the buttons above it.
    for (const char *button : {"按钮1", "按钮2", "按钮3", "按钮4"})
        QVERIFY(!label->geometry().intersects(window.control(QString::fromUtf8(button))->geometry()));
    // A short path is shown whole, without a tooltip of its own.
    QVERIFY(choice.clear().isEmpty());
    instance.click(u"按钮2");
    QCOMPARE(label->toolTip(), QString());
}

void tst_FormWindow::workAsideKeepsTheWindowAlive()
{
    QtHost host;
    Session session(host, m_folder.path());
    FormInstance instance(makeForm("Aside", "aside", {200, 100}, {}, {}), session);
    std::atomic<bool> release = false;
    int polls = 0;
    bool pollOnWorkThread = false;
    bool finished = false;
    QTimer::singleShot(200, [&release] { release = true; });
    instance.runAside(
        [&release](Progress &) {
            while (!release)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        },
        [&] {
            ++polls;
            pollOnWorkThread = pollOnWorkThread || QThread::currentThread() != qApp->thread();
        },
        [&] { finished = true; });
    // The call returned at once; the timer that ends the work fires on this thread while the work runs.
    QVERIFY(!finished);
    QTRY_VERIFY(finished);
    QVERIFY(release);
    QVERIFY2(polls >= 2, qPrintable(QString::number(polls)));
    QVERIFY(!pollOnWorkThread);

    // Ended with its window: cancelled and waited for, and nothing of the window is touched after that.
    std::atomic<bool> stopped = false;
    polls = 0;
    instance.runAside(
        [&stopped](Progress &progress) {
            while (!progress.cancelled())
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            stopped = true;
        },
        [&polls] { ++polls; }, [&finished] { finished = false; });
    QTest::qWait(100);
    instance.stopAside();
    QVERIFY(stopped);
    const int before = polls;
    QTest::qWait(100);
    QCOMPARE(polls, before);
    QVERIFY(finished);
}

// A check of some seconds (a slow disk): the user closes the check window, then the pack window, then the main window
// while it runs. Each close ends what runs in that window; nothing is deleted under a window still at work.
void tst_FormWindow::closingEveryWindowWhileThePackIsChecked()
{
    QTemporaryDir folder;
    const QString pack = folder.filePath(u"pack"_s);
    for (int i = 0; i < 120; ++i) {
        QDir().mkpath(pack + u"/scripts"_s);
        QFile script(pack + u"/scripts/s%1.zs"_s.arg(i));
        QVERIFY(script.open(QIODevice::WriteOnly) && script.write("print(1);\r\n") > 0);
    }
    const test::SlowReads slow(pack, 150);
    if (!slow.unavailable.isEmpty())
        QSKIP(qPrintable(slow.unavailable));
    QtHost host;
    Session session(host, m_folder.path(), &windowCatalog());
    PackChoice choice(folder.filePath(u"settings.ini"_s));
    QVERIFY(choice.choose(pack).isEmpty());
    session.pack = &choice;
    FormInstance main(mainWindow(), session);
    QPointer<FormWindow> mainView = host.showMain(main);
    QVERIFY(QTest::qWaitForWindowExposed(mainView));
    QStringList closed;
    const auto closeTop = [&closed] {
        QWidget *top = QApplication::activeModalWidget();
        if (!top)
            return;
        closed.append(top->objectName());
        top->close();
    };
    // In the pack window the check opens, and while it runs each window is closed in turn.
    whenWindow(u"PackWindow"_s, [&](QWidget *packView) {
        whenWindow(u"PackCheckWindow"_s, [&](QWidget *) {
            QTimer::singleShot(300, qApp, [&] {
                closeTop();
                QTimer::singleShot(100, qApp, [&] {
                    closeTop();
                    QTimer::singleShot(100, qApp, [&] {
                        closed.append(mainView->objectName());
                        mainView->close();
                    });
                });
            });
        });
        qobject_cast<QPushButton *>(qobject_cast<FormWindow *>(packView)->control(u"按钮3"))->click();
    });
    qobject_cast<QPushButton *>(mainView->control(u"修改工作台配方14"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(mainView.isNull(), 10000);
    QCOMPARE(closed, (QStringList{u"PackCheckWindow"_s, u"PackWindow"_s, u"MainWindow"_s}));
}

void tst_FormWindow::waitingKeepsTheDesktopAnswering_data()
{
    QTest::addColumn<int>("workMilliseconds");
    QTest::addColumn<bool>("cancel"); // the user presses Cancel in the window of the work
    QTest::newRow("short work: no window shows") << 50 << false;
    QTest::newRow("long work: its window, to the end") << 1200 << false;
    QTest::newRow("long work, cancelled") << 5000 << true;
}

// Work the desktop waits for runs on another thread: the event loop goes on (timers fire, the windows paint), a
// window with a progress bar and Cancel shows once the work takes a while, and Cancel stops it.
void tst_FormWindow::waitingKeepsTheDesktopAnswering()
{
    QFETCH(int, workMilliseconds);
    QFETCH(bool, cancel);
    QtHost host;
    QElapsedTimer clock;
    clock.start();
    qint64 longestGap = 0;
    qint64 last = 0;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, clock.elapsed() - last);
        last = clock.elapsed();
    });
    ticks.start(5);
    bool windowShown = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        auto *window = QApplication::activeModalWidget();
        if (!window || window->objectName() != u"WorkWindow")
            return;
        windowShown = true;
        auto *bar = window->findChild<QProgressBar *>();
        QVERIFY(bar);
        if (cancel && clock.elapsed() > 600) {
            auto *button = window->findChild<QPushButton *>();
            QVERIFY(button && button->isEnabled());
            QCOMPARE(button->text(), u"取消"_s);
            button->click();
        }
    });
    look.start(50);
    bool onWorkThread = false;
    bool sawCancel = false;
    const bool completed = host.waitFor(Message::verbatim(u"working"_s), [&](Progress &progress) {
        onWorkThread = QThread::currentThread() != qApp->thread();
        QElapsedTimer working;
        working.start();
        while (working.elapsed() < workMilliseconds && !progress.cancelled()) {
            progress.setPart(working.elapsed(), workMilliseconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        sawCancel = progress.cancelled();
    });
    QVERIFY(onWorkThread);
    QCOMPARE(completed, !cancel);
    QCOMPARE(sawCancel, cancel);
    QCOMPARE(windowShown, workMilliseconds > QtHost::quietMilliseconds + 200);
    QVERIFY2(longestGap < 100, qPrintable(QString::number(longestGap)));
    if (cancel)
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// The window a button opens is drawn ahead when the pointer comes to the button, and when the focus does.
void tst_FormWindow::buttonsDrawTheirWindowAhead()
{
    Session session(m_host, m_folder.path(), &windowCatalog());
    FormInstance main(mainWindow(), session);
    FormWindow window(main);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QWidget *inWorld = window.control(u"修改工作台配方9");
    QVERIFY(!isDrawnAhead(session, u"InWorldCraftingWindow"));
    const QPointF inside(4, 4);
    QEnterEvent enter(inside, inside, inWorld->mapToGlobal(inside));
    QApplication::sendEvent(inWorld, &enter);
    QTRY_VERIFY(isDrawnAhead(session, u"InWorldCraftingWindow"));
    QVERIFY(!isDrawnAhead(session, u"Ae2Window"));
    window.control(u"修改工作台配方8")->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(isDrawnAhead(session, u"Ae2Window"));
    QVERIFY(!isDrawingAhead(session));
}

// Every window drawn ahead of its first opening: no handler runs, nothing is shown or asked, the table is not
// read, no window stays behind, and the run's own state is as it was.
void tst_FormWindow::drawingAheadTouchesNothing()
{
    test::Run run;
    run.session.state.ExportPayload = "kept";
    const QList<QWidget *> before = QApplication::topLevelWidgets();
    drawAhead(run.session, allWindows());
    QVERIFY(isDrawingAhead(run.session));
    QTRY_VERIFY_WITH_TIMEOUT(!isDrawingAhead(run.session), 30000);
    for (const FormTemplate *form : allWindows())
        QVERIFY2(isDrawnAhead(run.session, form->id), qPrintable(form->id));
    QCOMPARE(run.host.opened, QStringList());
    QCOMPARE(run.host.messages.size(), 0);
    QVERIFY(!run.gameIds.isLoaded());
    QCOMPARE(run.session.state.ExportPayload, Bytes("kept"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(QApplication::topLevelWidgets(), before);
}

// A session that goes while its windows wait to be drawn ahead takes them along: nothing is drawn over it later.
// (Its desktop goes with it here: a window drawn later would ask it for its words, which the sanitizer build
// catches.)
void tst_FormWindow::drawingAheadEndsWithItsSession()
{
    const QList<QWidget *> before = QApplication::topLevelWidgets();
    {
        test::Run run;
        drawAhead(run.session, allWindows());
        QVERIFY(isDrawingAhead(run.session));
        QCoreApplication::processEvents();
        QVERIFY(isDrawnAhead(run.session, allWindows().constFirst()->id));
        QVERIFY(isDrawingAhead(run.session));
    }
    QTest::qWait(200);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(QApplication::topLevelWidgets(), before);
}

// The icon of a window is made once a session, and again for another session.
void tst_FormWindow::iconsAreKeptBySession()
{
    // The program's logo, which no window table names: a window's own icon would do as well.
    const QString resource = u":/quillmere/quillmere.png"_s;
    Session first(m_host, m_folder.path(), &windowCatalog());
    Session second(m_host, m_folder.path(), &windowCatalog());
    const qint64 kept = sessionWindows(first).icon(resource).cacheKey();
    QCOMPARE(sessionWindows(first).icon(resource).cacheKey(), kept);
    QVERIFY(sessionWindows(second).icon(resource).cacheKey() != kept);
    QCOMPARE(sessionWindows(second).icon(resource).availableSizes(),
             sessionWindows(first).icon(resource).availableSizes());
}

QTEST_MAIN(tst_FormWindow)
#include "tst_form_window.moc"
