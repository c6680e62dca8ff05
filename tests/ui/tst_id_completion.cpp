// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/main_window.h"
#include "ids/id_import.h"
#include "ids/id_store.h"
#include "shown_window.h"
#include "ui/form_window.h"
#include "ui/id_completer.h"
#include "vanilla/vanilla_windows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

using namespace Qt::StringLiterals;
using namespace qm;
using namespace qm::ui;

namespace {

const QString fixtureLog = QStringLiteral(QUILLMERE_FIXTURES "/ids/crafttweaker.log");

using test::Shown;

QAbstractItemView *popupOf(QLineEdit *box)
{
    auto *completer = box->findChild<IdCompleter *>();
    return completer ? completer->completer()->popup() : nullptr;
}

// Types as a user does: into the focused box, and on into the popup while it is open.
void type(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    for (const QChar c : text) {
        QAbstractItemView *popup = popupOf(box);
        QWidget *target = popup && popup->isVisible() ? static_cast<QWidget *>(popup) : box;
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }
}

} // namespace

class tst_IdCompletion : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void complete_data();
    void complete();
    void noPopupWithoutTable();
    void damagedTableIsSaidOnce();
    void completedIdReachesTheStatement();
    void droppedFileImports();
    void anIdBoxTakesOneLine_data();
    void anIdBoxTakesOneLine();

private:
    QTemporaryDir m_folder;
    NullHost m_host;
};

void tst_IdCompletion::initTestCase()
{
    QApplication::setFont(FormWindow::defaultFont());
}

void tst_IdCompletion::complete_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("firstRow"); // empty: no popup
    QTest::addColumn<QStringList>("keys"); // pressed in the popup
    QTest::addColumn<QString>("text");     // the box's text afterwards

    const QString furnace = u"FurnaceWindow"_s, crafting = u"CraftingWindow"_s;
    QTest::newRow("Enter takes the best match")
        << furnace << u"编辑框4"_s << u"iron"_s << u"minecraft:iron_ingot    Iron Ingot"_s << QStringList{u"Return"_s}
        << u"minecraft:iron_ingot"_s;
    QTest::newRow("Tab takes it too, ore names with their prefix")
        << furnace << u"编辑框5"_s << u"ingotc"_s << u"ore:ingotCopper"_s << QStringList{u"Tab"_s}
        << u"ore:ingotCopper"_s;
    QTest::newRow("another row picked with the arrow keys")
        << furnace << u"编辑框4"_s << u"ingot"_s << u"mekanism:ingot:1    Osmium Ingot"_s
        << QStringList{u"Down"_s, u"Return"_s} << u"minecraft:gold_ingot"_s;
    QTest::newRow("Escape keeps the typed text")
        << furnace << u"编辑框4"_s << u"iron"_s << u"minecraft:iron_ingot    Iron Ingot"_s << QStringList{u"Escape"_s}
        << u"iron"_s;
    QTest::newRow("a Chinese display name") << furnace << u"编辑框4"_s << u"金锭"_s << u"minecraft:gold_ingot    金锭"_s
                                            << QStringList{u"Return"_s} << u"minecraft:gold_ingot"_s;
    QTest::newRow("the grid takes brackets")
        << crafting << u"a"_s << u"granite"_s << u"<minecraft:stone:1>    Granite"_s << QStringList{u"Return"_s}
        << u"<minecraft:stone:1>"_s;
    QTest::newRow("the grid takes ore names in brackets") << crafting << u"e"_s << u"ore:iron"_s << u"<ore:ingotIron>"_s
                                                          << QStringList{u"Return"_s} << u"<ore:ingotIron>"_s;
    QTest::newRow("one character opens nothing")
        << furnace << u"编辑框4"_s << u"i"_s << QString() << QStringList{} << u"i"_s;
    QTest::newRow("nothing matches") << furnace << u"编辑框4"_s << u"qqqq"_s << QString() << QStringList{} << u"qqqq"_s;
    // The experience box takes a number alone: typed letters never reach it.
    QTest::newRow("a box that takes no ID")
        << furnace << u"编辑框6"_s << u"1234"_s << QString() << QStringList{} << u"1234"_s;
    QTest::newRow("a number box takes no letters")
        << furnace << u"编辑框6"_s << u"iron"_s << QString() << QStringList{} << QString();
}

void tst_IdCompletion::complete()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, firstRow);
    QFETCH(QStringList, keys);
    QFETCH(QString, text);

    ids::IdStore store(m_folder.filePath(u"with-table"_s));
    QVERIFY(store.replace(*ids::importIdFile(fixtureLog).table));
    Session session(m_host, m_folder.path());
    session.gameIds = &store;
    Shown shown(window == u"FurnaceWindow" ? furnaceWindow() : craftingWindow(), session);
    QLineEdit *line = shown.box(box.toUtf8().constData());
    QVERIFY(line);
    type(line, typed);

    QAbstractItemView *popup = popupOf(line);
    QCOMPARE(popup && popup->isVisible(), !firstRow.isEmpty());
    if (popup && popup->isVisible()) {
        // The best match is first and highlighted.
        QCOMPARE(popup->model()->index(0, 0).data().toString(), firstRow);
        QCOMPARE(popup->currentIndex().row(), 0);
        QCOMPARE(line->text(), typed); // nothing is written before a match is taken
    }
    for (const QString &key : keys) {
        const Qt::Key code = key == u"Return" ? Qt::Key_Return
                             : key == u"Tab"  ? Qt::Key_Tab
                             : key == u"Down" ? Qt::Key_Down
                                              : Qt::Key_Escape;
        QTest::keyClick(popup, code);
    }
    QVERIFY(!popup || !popup->isVisible());
    QCOMPARE(line->text(), text);
    QCOMPARE(shown.instance.text(box), text);
}

void tst_IdCompletion::noPopupWithoutTable()
{
    ids::IdStore empty(m_folder.filePath(u"without-table"_s));
    for (ids::IdStore *store : {&empty, static_cast<ids::IdStore *>(nullptr)}) {
        Session session(m_host, m_folder.path());
        session.gameIds = store;
        Shown shown(furnaceWindow(), session);
        QLineEdit *line = shown.box("编辑框4");
        type(line, u"minecraft:iron"_s);
        QAbstractItemView *popup = popupOf(line);
        QVERIFY(!popup || !popup->isVisible());
        QTest::keyClick(line, Qt::Key_Return);
        QCOMPARE(line->text(), u"minecraft:iron"_s);
    }
}

void tst_IdCompletion::damagedTableIsSaidOnce()
{
    struct Recording final : Host
    {
        QStringList messages;
        void present(FormInstance &, const std::function<void()> &) override {}
        MessageAnswer messageBox(const Message &text, MessageButtons, const Message &) override
        {
            messages.append(text.chinese());
            return MessageAnswer::Ok;
        }
        std::optional<Text> chooseFile(const FileChooserSpec &, const Text &) override { return std::nullopt; }
    } host;
    const QString folder = m_folder.filePath(u"damaged"_s);
    QVERIFY(QDir().mkpath(folder));
    QFile file(QDir(folder).filePath(u"game-ids.dat"_s));
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not a table at all") > 0);
    file.close();
    ids::IdStore store(folder);
    Session session(host, m_folder.path());
    session.gameIds = &store;
    Shown shown(furnaceWindow(), session);
    // The table is read while the window opens; nothing is said until a box asks for it.
    QTRY_VERIFY(store.isLoaded());
    QVERIFY(host.messages.isEmpty());
    type(shown.box("编辑框4"), u"minecraft:iron"_s);
    type(shown.box("编辑框5"), u"ingot"_s);
    QCOMPARE(host.messages, QStringList{u"游戏ID表已损坏，请重新导入：这不是游戏ID表的文件"_s});
    QAbstractItemView *popup = popupOf(shown.box("编辑框5"));
    QVERIFY(!popup || !popup->isVisible());
}

void tst_IdCompletion::completedIdReachesTheStatement()
{
    ids::IdStore store(m_folder.filePath(u"statement"_s));
    QVERIFY(store.replace(*ids::importIdFile(fixtureLog).table));
    Session session(m_host, m_folder.path());
    session.gameIds = &store;
    Shown shown(furnaceWindow(), session);
    type(shown.box("编辑框4"), u"iron"_s);
    QTest::keyClick(popupOf(shown.box("编辑框4")), Qt::Key_Return);
    type(shown.box("编辑框5"), u"ingotc"_s);
    QTest::keyClick(popupOf(shown.box("编辑框5")), Qt::Key_Tab);
    type(shown.box("编辑框6"), u"0.5"_s);
    shown.instance.click(u"修改工作台配方1");
    QCOMPARE(shown.instance.text(u"编辑框2"),
             u"furnace.addRecipe(<minecraft:iron_ingot>,<ore:ingotCopper>,0.5);\r\n"_s);
}

void tst_IdCompletion::anIdBoxTakesOneLine_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    QTest::newRow("two lines") << u"minecraft:stone\r\nminecraft:dirt\r\n"_s << u"minecraft:stone"_s;
    QTest::newRow("a blank line first") << u"\nminecraft:dirt\n"_s << u"minecraft:dirt"_s;
    QTest::newRow("a paragraph separator") << u"minecraft:stone\u2029minecraft:dirt"_s << u"minecraft:stone"_s;
    QTest::newRow("one line") << u"minecraft:stone"_s << QString();
}

// An ID is one line: lines pasted into an ID box leave the first one, and the box says so, so that no bracket of a
// statement spans lines.
void tst_IdCompletion::anIdBoxTakesOneLine()
{
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    Session session(m_host, m_folder.path());
    Shown shown(furnaceWindow(), session);
    QLineEdit *box = shown.box("编辑框4");
    box->setFocus();
    QApplication::clipboard()->setText(pasted);
    box->paste();
    QCOMPARE(box->text(), kept.isEmpty() ? pasted : kept);
    QCOMPARE(QToolTip::isVisible(), !kept.isEmpty());
    if (!kept.isEmpty())
        QCOMPARE(QToolTip::text(), u"ID框里只能有一行：只留下了第一行“%1”。"_s.arg(kept));
    QToolTip::hideText();
    shown.instance.setText(u"编辑框5", u"minecraft:gravel"_s);
    shown.instance.setText(u"编辑框6", u"0.5"_s);
    shown.instance.click(u"修改工作台配方1");
    QCOMPARE(shown.instance.text(u"编辑框2"),
             u"furnace.addRecipe(<%1>,<minecraft:gravel>,0.5);\r\n"_s.arg(kept.isEmpty() ? pasted : kept));
}

void tst_IdCompletion::droppedFileImports()
{
    ids::IdStore store(m_folder.filePath(u"dropped"_s));
    Session session(m_host, m_folder.path());
    session.gameIds = &store;
    auto drop = [](FormWindow &window, const QString &file) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &dropped);
        QApplication::processEvents();
        return true;
    };
    {
        // Only the main window takes files.
        Shown crafting(craftingWindow(), session);
        QVERIFY(!drop(crafting.window, fixtureLog));
    }
    QVERIFY(store.table().isEmpty());
    Shown main(mainWindow(), session);
    QVERIFY(drop(main.window, fixtureLog));
    QCOMPARE(store.table().countsText().chinese(),
             u"物品 9 个，方块 4 个，流体 3 个，气体 2 个，实体 3 个，矿物词典 3 个"_s);
    QCOMPARE(store.table().sourceFile, QDir::toNativeSeparators(QFileInfo(fixtureLog).absoluteFilePath()));
}

QTEST_MAIN(tst_IdCompletion)
#include "tst_id_completion.moc"
