// SPDX-License-Identifier: GPL-3.0-or-later
// The statements of a pack's scripts on real widgets: the list filled, sorted and searched as typed, a row opened
// by a double click or Enter, its form filled from the statement, the file written over and put back.
#include "core/pack_choice.h"
#include "scripted_host.h"
#include "ui/form_window.h"
#include "ui/multi_line_box.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;
using namespace qm;
using namespace qm::ui;

namespace {

// A copy of the fixture pack, which the test writes into.
void copyPack(const QString &to)
{
    const QString from = QStringLiteral(QUILLMERE_STATEMENT_FIXTURES) + u"/pack"_s;
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + file.mid(from.size());
        QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
        QVERIFY(QFile::copy(file, target));
    }
}

FormWindow *shownOf(FormInstance &instance)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<FormWindow *>(widget);
            window && window->objectName() == instance.form().id && window->isVisible())
            return window;
    }
    return nullptr;
}

// The list's rows as shown, top to bottom, the columns of each.
QList<QStringList> shownRows(QTreeWidget *list)
{
    QList<QStringList> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList row;
        for (int column = 0; column < list->columnCount(); ++column)
            row.append(list->topLevelItem(i)->text(column));
        rows.append(row);
    }
    return rows;
}

} // namespace

class tst_StatementsWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QApplication::setFont(FormWindow::defaultFont()); }
    void listSearchOpenReplaceUndo();
};

void tst_StatementsWindow::listSearchOpenReplaceUndo()
{
    test::Run run;
    PackChoice choice(run.path(u"settings.ini"_s));
    run.session.pack = &choice;
    const QString pack = run.path(u"pack"_s);
    copyPack(pack);
    (void)choice.choose(pack);
    const QString aliases = pack + u"/scripts/aliases.zs"_s;
    const QByteArray original = test::fileBytes(aliases);
    run.host.binder = [](FormInstance &window) {
        auto shown = std::make_shared<FormWindow>(window);
        shown->show();
        return shown;
    };
    run.host.expect(u"StatementsWindow"_s, [&](FormInstance &statements) {
        FormWindow *window = shownOf(statements);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *list = qobject_cast<QTreeWidget *>(window->control(u"列表1"_s));
        QCOMPARE(list->topLevelItemCount(), 20);
        // Sorted by a click on a heading: the lines of a file in their order, 10 after 9.
        QTest::mouseClick(list->header()->viewport(), Qt::LeftButton, {},
                          QPoint(list->header()->sectionViewportPosition(1) + 4, 4));
        QCOMPARE(list->topLevelItem(0)->text(1), u"1"_s);
        QCOMPARE(list->topLevelItem(19)->text(1), u"26"_s);

        // Typed into the search box, the list follows each letter.
        auto *search = qobject_cast<QLineEdit *>(window->control(u"搜索框"_s));
        QTest::keyClicks(search, u"machine_casing"_s);
        QCOMPARE(shownRows(list), (QList<QStringList>{{QDir::toNativeSeparators(u"scripts/aliases.zs"_s), u"8"_s,
                                                       u"JEI物品管理器"_s, u"JEI · 移除配方并隐藏"_s, QString(),
                                                       u"rh(<refinedstorage:machine_casing>);"_s}}));
        QCOMPARE(statements.text(u"标签3"), u"显示 1 条：JEI物品管理器 1"_s);

        // A double click opens the statement in its form; the form writes over it in place and puts it back.
        run.host.expect(u"MethodForm"_s, [&](FormInstance &form) {
            FormWindow *shown = shownOf(form);
            QVERIFY(shown);
            auto *output = qobject_cast<QLineEdit *>(shown->control(u"output"_s));
            QCOMPARE(output->text(), u"refinedstorage:machine_casing"_s);
            output->clear();
            QTest::keyClicks(output, u"refinedstorage:controller"_s);
            QTest::mouseClick(shown->control(u"替换原语句"_s), Qt::LeftButton);
            QByteArray replaced = original;
            replaced.replace("rh(<refinedstorage:machine_casing>);", "rh(<refinedstorage:controller>);");
            QCOMPARE(test::fileBytes(aliases), replaced);
            QTest::mouseClick(shown->control(u"撤销"_s), Qt::LeftButton);
            QCOMPARE(test::fileBytes(aliases), original);
            QTest::mouseClick(shown->control(u"替换原语句"_s), Qt::LeftButton);
            QCOMPARE(test::fileBytes(aliases), replaced);
            QVERIFY(run.host.messages.isEmpty());
        });
        const QRect row = list->visualItemRect(list->topLevelItem(0));
        // The first click of the two chooses the row.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
        QVERIFY(run.host.pending().isEmpty());
        // The file read again: its statement is the new one.
        QCOMPARE(list->topLevelItemCount(), 0);
        search->clear();
        QTest::keyClicks(search, u"refinedstorage:controller"_s);
        QCOMPARE(list->topLevelItemCount(), 1);
        QCOMPARE(list->topLevelItem(0)->text(5), u"rh(<refinedstorage:controller>);"_s);

        // Enter on a statement of a loop: its argument, a loop's variable, stands as written in its own box.
        search->clear();
        QTest::keyClicks(search, u"remove(item)"_s);
        QCOMPARE(list->topLevelItemCount(), 1);
        QCOMPARE(list->topLevelItem(0)->text(4), u"循环里"_s);
        run.host.expect(u"MethodForm"_s, [&](FormInstance &form) {
            FormWindow *shown = shownOf(form);
            QVERIFY(shown);
            QCOMPARE(qobject_cast<MultiLineBox *>(shown->control(u"output"_s))->text(), u"item"_s);
            QCOMPARE(form.text(u"原样"), u"这些参数的写法表单放不下，原样放在它们的文本框里：output"_s);
            QCOMPARE(form.text(u"来源"), u"%1 第 9 行的语句"_s.arg(QDir::toNativeSeparators(u"scripts/loops.zs"_s)));
        });
        list->setFocus();
        list->setCurrentItem(list->topLevelItem(0));
        QTest::keyClick(list, Qt::Key_Return);
        QVERIFY(run.host.pending().isEmpty());
    });
    openModal(run.session, u"StatementsWindow");
    QVERIFY(run.host.pending().isEmpty());
    QVERIFY(run.host.unexpected.isEmpty());
}

QTEST_MAIN(tst_StatementsWindow)
#include "tst_statements_window.moc"
