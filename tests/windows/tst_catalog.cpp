// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalog.h"
#include "scripted_host.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace qm;
using namespace qm::test;

// Walks every window's table: names, handlers and every control a handler reads or writes.
class tst_Catalog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tablesAreConsistent_data();
    void tablesAreConsistent();
    void everyButtonRunsClean_data();
    void everyButtonRunsClean();
};

static void addWindows()
{
    QTest::addColumn<QString>("id");
    for (const FormTemplate *form : allWindows())
        QTest::newRow(form->id.toUtf8()) << form->id;
}

void tst_Catalog::tablesAreConsistent_data()
{
    addWindows();
}

void tst_Catalog::tablesAreConsistent()
{
    QFETCH(QString, id);
    const FormTemplate &form = *windowCatalog().value(id);
    QCOMPARE(form.id, id);
    QVERIFY(!form.caption.isEmpty());
    QVERIFY(form.outerSize.width() > 0 && form.outerSize.height() > 0);
    QSet<QString> names;
    for (const ControlSpec &control : form.controls) {
        QVERIFY2(!names.contains(control.name), qPrintable(control.name));
        names.insert(control.name);
        QVERIFY(control.geometry.width() > 0 && control.geometry.height() > 0);
        if (control.kind == ControlKind::ComboBox)
            QVERIFY2(!control.items.isEmpty(), qPrintable(control.name));
        if (control.isVisibleControl()) {
            QVERIFY2(QRect(QPoint(0, 0), form.outerSize).contains(control.geometry),
                     qPrintable(control.name + u" lies outside its window"_s));
        }
    }
    QSet<QString> handled;
    for (const ButtonHandler &click : form.clicks) {
        const int i = form.indexOf(click.button);
        QVERIFY2(i >= 0 && form.controls[i].kind == ControlKind::Button, qPrintable(click.button));
        QVERIFY2(!handled.contains(click.button), qPrintable(click.button));
        handled.insert(click.button);
        QVERIFY(bool(click.handler));
    }
}

void tst_Catalog::everyButtonRunsClean_data()
{
    addWindows();
}

void tst_Catalog::everyButtonRunsClean()
{
    QFETCH(QString, id);
    // Any read or write of a control that is not in the window's table warns.
    QTest::failOnWarning(QRegularExpression(u".*"_s));
    Run run;
    const FormTemplate &form = *windowCatalog().value(id);
    FormInstance window(form, run.session);
    window.runCreated();
    for (const ControlSpec &control : form.controls) {
        if (control.kind == ControlKind::Button)
            window.click(control.name);
    }
    // Nested windows opened by the buttons ran their created handlers too.
    for (const QString &opened : run.host.opened)
        QVERIFY(windowCatalog().contains(opened));
}

QTEST_GUILESS_MAIN(tst_Catalog)
#include "tst_catalog.moc"
