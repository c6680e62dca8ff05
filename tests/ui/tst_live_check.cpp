// SPDX-License-Identifier: GPL-3.0-or-later
// The check strip under a box that holds a script or the fusion document, on the real widgets, and where a press
// that writes nothing sends the user.
#include "app/catalog.h"
#include "mods/mod_windows.h"
#include "scripted_host.h"
#include "ui/form_window.h"
#include "ui/live_check.h"
#include "ui/multi_line_box.h"
#include "vanilla/vanilla_windows.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace qm;
using namespace qm::ui;

namespace {

QLabel *stripOf(const FormWindow &window, const QString &box)
{
    return window.findChild<QLabel *>(box + u"::check"_s);
}

// A window of the catalog, opened on the widgets of an offscreen desktop.
struct Opened
{
    explicit Opened(const FormTemplate &form)
        : instance(form, run.session)
        , window(instance)
    {
        instance.runCreated();
    }
    test::Run run;
    FormInstance instance;
    FormWindow window;
};

// The strip shows the text whole, or as much of it as its width holds, cut off with an ellipsis.
bool shows(const QLabel *strip, const QString &text)
{
    const QString shown = strip->text();
    return shown == text || (shown.size() > 16 && shown.endsWith(u'…') && text.startsWith(shown.chopped(1)));
}

void switchTo(test::Run &run, FormWindow &window, Language language)
{
    run.host.chooseLanguage(language);
    QEvent changed(QEvent::LanguageChange);
    QApplication::sendEvent(&window, &changed);
}

} // namespace

class tst_LiveCheck : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void stripUnderEveryOutputBox_data();
    void stripUnderEveryOutputBox();
    void stripUnderEveryMethodForm();
    void afterAPressAndAHandEdit();
    void fusionDocumentIsReadClosed();
    void largeBoxIsChecked();
    void refusedPressFocusesTheBox();
};

void tst_LiveCheck::stripUnderEveryOutputBox_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    for (const FormTemplate *form : allWindows()) {
        for (const ControlSpec &control : form->controls) {
            if (control.is(ControlFlag::HoldsScript) || control.is(ControlFlag::HoldsFusionDocument))
                QTest::addRow("%s %s", qPrintable(form->id), qPrintable(control.name)) << form->id << control.name;
        }
    }
}

// Right under its box, as wide as it, inside the window, over no other control; the window grows to hold it.
void tst_LiveCheck::stripUnderEveryOutputBox()
{
    QFETCH(QString, window);
    QFETCH(QString, box);
    const FormTemplate &form = *windowCatalog().value(window);
    const ControlSpec &spec = form.controls[form.indexOf(box)];
    QVERIFY(spec.is(ControlFlag::MultiLine));
    Opened opened(form);
    auto &[run, instance, shown] = opened;
    QLabel *strip = stripOf(shown, box);
    QVERIFY(strip);
    QCOMPARE(strip->geometry(), checkStripGeometry(spec));
    QCOMPARE(strip->geometry().left(), spec.geometry.left());
    QCOMPARE(strip->geometry().width(), spec.geometry.width());
    QVERIFY(strip->geometry().top() > spec.geometry.bottom());
    QVERIFY(QRect(QPoint(0, 0), shown.canvas()->size()).contains(strip->geometry()));
    for (const ControlSpec &other : form.controls) {
        if (other.isVisibleControl())
            QVERIFY2(!other.geometry.intersects(strip->geometry()), qPrintable(other.name));
    }
    // What the window opens with is checked too: the imports of the stage window read.
    QTRY_VERIFY(shown.checksSettled());
    QCOMPARE(strip->text().isEmpty(), instance.text(box).trimmed().isEmpty());
}

// Every method's form of the catalog has its output box, and the strip under it covers nothing.
void tst_LiveCheck::stripUnderEveryMethodForm()
{
    QVERIFY(!methodForms().isEmpty());
    for (const FormTemplate &form : methodForms()) {
        int boxes = 0;
        for (const ControlSpec &box : form.controls) {
            if (!hasCheckStrip(box))
                continue;
            ++boxes;
            for (const ControlSpec &other : form.controls) {
                if (other.isVisibleControl())
                    QVERIFY2(!other.geometry.intersects(checkStripGeometry(box)), qPrintable(form.caption));
            }
        }
        QCOMPARE(boxes, 1);
    }
}

void tst_LiveCheck::afterAPressAndAHandEdit()
{
    Opened opened(craftingWindow());
    auto &[run, crafting, window] = opened;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QLabel *strip = stripOf(window, u"编辑框1"_s);
    QTRY_VERIFY(window.checksSettled());
    QCOMPARE(strip->text(), QString());

    // After a press.
    test::type(crafting,
               {u"编辑框4"_s, u"stick"_s, u"编辑框13"_s, u"minecraft:stick"_s, u"e"_s, u"<minecraft:planks>"_s});
    crafting.click(u"添加一个配方1");
    QTRY_VERIFY2(shows(strip, u"检查：游戏能读取这些代码。"_s), qPrintable(strip->text()));
    QCOMPARE(strip->toolTip(), QString());

    // As the author types into the box: the first problem on the strip, every one in its tooltip.
    auto *box = qobject_cast<MultiLineBox *>(window.control(u"编辑框1"));
    box->setFocus();
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, u"x = ;"_s);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, u"recipes.remove(<>);"_s);
    const QString first = u"第 2 行第 5 列：这里不能是“;”（可能的原因：有一个框没有填写）"_s;
    QTRY_VERIFY2(shows(strip, first + u"（共 2 处问题）"_s), qPrintable(strip->text()));
    QCOMPARE(strip->toolTip(), first + u"\n第 3 行第 16 列：尖括号“<>”里是空的（可能的原因：ID框没有填写）"_s);
    QVERIFY(window.checksSettled());

    // In the other language at once, and back.
    switchTo(run, window, Language::English);
    // Other fonts may leave the strip too narrow for the whole line: the tooltip has it all the same.
    const QString english = u"Line 2, column 5: unexpected ';' (likely cause: a box was left empty) (2 problems in all)"_s;
    QVERIFY2(shows(strip, english), qPrintable(strip->text()));
    QCOMPARE(strip->toolTip(), u"Line 2, column 5: unexpected ';' (likely cause: a box was left empty)\n"
                               "Line 3, column 16: empty <> (likely cause: the ID box was left empty)"_s);
    // Mended by hand, in English: the two lines typed over.
    QTest::keyClick(box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(box, u"val x = 1;"_s);
    QTRY_VERIFY2(shows(strip, u"Checked: the game can read this code."_s), qPrintable(strip->text()));
    QVERIFY(crafting.text(u"编辑框1").endsWith(u"]]);\r\nval x = 1;"_s));
    switchTo(run, window, Language::Chinese);
    QVERIFY2(shows(strip, u"检查：游戏能读取这些代码。"_s), qPrintable(strip->text()));
}

// The document the window builds is read as the export will close it.
void tst_LiveCheck::fusionDocumentIsReadClosed()
{
    Opened opened(fusionWindow());
    FormInstance &fusion = opened.instance;
    QLabel *strip = stripOf(opened.window, u"编辑框5"_s);
    test::type(fusion, {u"编辑框1"_s, u"\"minecraft:egg\""_s});
    fusion.click(u"修改工作台配方5");
    fusion.setText(u"编辑框3", u"minecraft:diamond"_s);
    fusion.click(u"修改工作台配方2");
    fusion.setText(u"组合框2", u"结尾"_s);
    fusion.click(u"修改工作台配方4");
    QTRY_VERIFY2(shows(strip, u"检查：龙之研究能读取这个文件（导出时补上结尾的“]”）。"_s), qPrintable(strip->text()));
    // Typed before the array: the document is no array any more.
    fusion.setText(u"编辑框5", u"x"_s + fusion.text(u"编辑框5"));
    QTRY_VERIFY2(shows(strip, u"第 1 行第 1 列：文件不是一个数组（应以“[”开头）"_s), qPrintable(strip->text()));
}

// A box of some megabytes is checked like any other, aside from the window's thread, after a longer pause.
void tst_LiveCheck::largeBoxIsChecked()
{
    Opened opened(craftingWindow());
    QLabel *strip = stripOf(opened.window, u"编辑框1"_s);
    const QString line = u"recipes.remove(<minecraft:stick>,false);\r\n"_s;
    const qsizetype lines = 2'000'000 / line.size();
    opened.instance.setText(u"编辑框1", line.repeated(lines) + u"recipes.remove(<>);"_s);
    QTRY_VERIFY_WITH_TIMEOUT(opened.window.checksSettled(), 60000);
    const QString problem = u"第 %1 行第 16 列：尖括号“<>”里是空的（可能的原因：ID框没有填写）"_s.arg(lines + 1);
    QVERIFY2(shows(strip, problem), qPrintable(strip->text()));
}

// A press that writes nothing says why, then puts the focus on the box, its text selected.
void tst_LiveCheck::refusedPressFocusesTheBox()
{
    Opened opened(furnaceWindow());
    auto &[run, furnace, window] = opened;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    test::type(furnace, {u"编辑框4"_s, u"minecraft:iron_ingot"_s, u"编辑框5"_s, u"minecraft:iron_ore"_s, u"编辑框6"_s,
                         u"0,7"_s});
    window.control(u"编辑框4")->setFocus();
    furnace.click(u"修改工作台配方1");
    QCOMPARE(furnace.text(u"编辑框2"), QString());
    QCOMPARE(run.host.messages.size(), 1);
    QCOMPARE(run.host.messages[0].text, u"这一句没有写入：“0,7”不是数，这一栏只能填数字0–9，可以有小数点（如0.5）。"_s);
    auto *box = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(box);
    QCOMPARE(box->objectName(), u"编辑框6"_s);
    QCOMPARE(box->selectedText(), u"0,7"_s);
    QCOMPARE(furnace.focused(), u"编辑框6"_s);
}

QTEST_MAIN(tst_LiveCheck)
#include "tst_live_check.moc"
