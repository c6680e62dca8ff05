// SPDX-License-Identifier: GPL-3.0-or-later
// Presses over long lists, through the widgets: one change of the output box, the exact text back, and the
// wait pointer while a press works but never over a window or message box that it opens.
#include "app/catalog.h"
#include "core/bulk_import.h"
#include "core/files.h"
#include "core/statement.h"
#include "mods/mod_windows.h"
#include "vanilla/vanilla_windows.h"
#include "ui/form_window.h"
#include "ui/multi_line_box.h"
#include "ui/qt_host.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace qm;
using namespace qm::ui;

namespace {

Qt::CursorShape pointer()
{
    const QCursor *cursor = QApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

} // namespace

class tst_LongPress : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void batchChangesTheBoxOnce();
    void userLineSeparatorStaysItself_data();
    void userLineSeparatorStaysItself();
    void aStringReachesTheFileAsTyped_data();
    void aStringReachesTheFileAsTyped();
    void busyPointerWhilePressing();

private:
    QTemporaryDir m_folder;
};

void tst_LongPress::batchChangesTheBoxOnce()
{
    NullHost host;
    Session session(host, m_folder.path(), &windowCatalog());
    // 150 ids: more lines than the box keeps in one paragraph.
    QString list;
    QString expected = u"import crafttweaker.item.IItemStack;\r\nimport crafttweaker.item.IIngredient;\r\n"_s;
    for (int i = 0; i < 150; ++i) {
        list += u"mod:item_"_s + QString::number(i) + u"\r\n"_s;
        expected += u"mods.MobStages.addStage('s1','mod:item_"_s + QString::number(i) + u"');\r\n"_s
                    + u"mods.MobStages.toggleSpawner('mod:item_"_s + QString::number(i) + u"',true);\r\n"_s;
    }
    QVERIFY(writeFile(idListFile(session), *encodeIdList(list)));
    session.state.ImportedIdCount = u"150"_s;
    session.state.ImportedIdText = list;

    FormInstance instance(gameStageWindow(), session);
    FormWindow window(instance);
    instance.runCreated();
    window.show();
    auto *box = qobject_cast<MultiLineBox *>(window.control(u"编辑框1"));
    QVERIFY(box);
    instance.setText(u"编辑框6", u"s1"_s);
    instance.setChecked(u"选择框3", true);
    QSignalSpy changes(box, &QPlainTextEdit::textChanged);
    instance.click(u"添加维度限制2");
    QCOMPARE(changes.count(), 1);
    QCOMPARE(instance.text(u"编辑框1"), expected);
    // The next statement starts on a line of its own, and typing lands where the cursor is, lines deep into
    // the box: in the document a CR LF is one position.
    instance.setText(u"编辑框9", u"s2"_s);
    instance.click(u"添加维度限制4");
    expected += u"addGameStage('s2');\r\n"_s;
    QCOMPARE(instance.text(u"编辑框1"), expected);
    const qsizetype at = expected.indexOf(u"item_99'");
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(int(at - expected.first(at).count(u"\r\n"_s)));
    box->setTextCursor(cursor);
    box->setFocus();
    QTest::keyClicks(box, u"x"_s);
    QCOMPARE(instance.text(u"编辑框1"), expected.insert(at, u'x'));
}

void tst_LongPress::userLineSeparatorStaysItself_data()
{
    QTest::addColumn<bool>("typed"); // typed into the box, or appended by a statement
    QTest::newRow("appended") << false;
    QTest::newRow("typed") << true;
}

void tst_LongPress::userLineSeparatorStaysItself()
{
    QFETCH(bool, typed);
    NullHost host;
    Session session(host, m_folder.path());
    FormInstance instance(gameStage2Window(), session);
    FormWindow window(instance);
    window.show();
    const QString lines = u"a\r\n"_s.repeated(100);
    instance.append(u"编辑框2", lines);
    auto *box = qobject_cast<MultiLineBox *>(window.control(u"编辑框2"));
    QVERIFY(box);
    if (typed) {
        box->moveCursor(QTextCursor::End);
        box->setFocus();
        QTest::keyClicks(box, u"b"_s);
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, u"\u2028"_s, Qt::NoModifier);
        QTest::keyClicks(box, u"c"_s);
    } else {
        instance.append(u"编辑框2", u"b\u2028c"_s);
    }
    instance.append(u"编辑框2", lines);
    QCOMPARE(instance.text(u"编辑框2"), lines + u"b\u2028c"_s + lines);
}

void tst_LongPress::aStringReachesTheFileAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("a paragraph separator") << u"a\u2029b"_s << QByteArray(R"(a\u2029b)");
    QTest::newRow("the marks of a frame") << u"a\uFDD0b\uFDD1c"_s << QByteArray(R"(a\ufdd0b\ufdd1c)");
    QTest::newRow("a line separator") << u"a\u2028b"_s << QByteArray("a\xE2\x80\xA8" "b");
}

// What the user types into a string box reaches the file as typed, through the output box whose document would
// make a paragraph of some characters: those are written as escapes.
void tst_LongPress::aStringReachesTheFileAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, written);
    NullHost host;
    Session session(host, m_folder.path(), &windowCatalog());
    FormInstance instance(craftingMoreWindow(), session);
    FormWindow window(instance);
    window.show();
    auto *box = qobject_cast<QLineEdit *>(window.control(u"编辑框2"));
    QVERIFY(box);
    box->setFocus();
    box->insert(typed);
    instance.click(u"移除一个配方");
    instance.click(u"添加一个配方2");
    QCOMPARE(session.state.ExportPayload, "recipes.removeByRecipeName(\"" + written + "\");\r\n");
}

void tst_LongPress::busyPointerWhilePressing()
{
    QtHost host;
    Session session(host, m_folder.path(), &windowCatalog());
    QList<Qt::CursorShape> seen;
    // Busy at work; normal over the message box it shows and over the window it opens; busy again after each.
    const FormTemplate form = makeForm("Pressing", "press", {300, 120}, {button("press", {8, 8, 96, 40}, "press")},
                                       {on("press", [&](FormInstance &window) {
                                           seen.append(pointer());
                                           QTimer::singleShot(0, qApp, [&] {
                                               seen.append(pointer());
                                               if (QWidget *box = QApplication::activeModalWidget())
                                                   box->close();
                                           });
                                           messageBox(window.session(), Message::verbatim(u"m"_s));
                                           seen.append(pointer());
                                           QTimer::singleShot(0, qApp, [&] {
                                               seen.append(pointer());
                                               if (QWidget *opened = QApplication::activeModalWidget())
                                                   opened->close();
                                           });
                                           openModal(window.session(), u"GameStage2Window");
                                           seen.append(pointer());
                                       })});
    FormInstance instance(form, session);
    instance.click(u"press");
    QCOMPARE(seen, (QList<Qt::CursorShape>{Qt::WaitCursor, Qt::ArrowCursor, Qt::WaitCursor, Qt::ArrowCursor,
                                           Qt::WaitCursor}));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

QTEST_MAIN(tst_LongPress)
#include "tst_long_press.moc"
