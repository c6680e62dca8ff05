// SPDX-License-Identifier: GPL-3.0-or-later
// quillmere --check, run as a user runs it: no display and no platform chosen.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_CheckCli : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void run_data();
    void run();

private:
    QTemporaryDir m_dir;
};

namespace {

void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

void tst_CheckCli::initTestCase()
{
    QVERIFY(m_dir.isValid());
    write(m_dir.filePath(u"clean.zs"_s), "recipes.remove(<minecraft:stone>,false);\r\n");
    write(m_dir.filePath(u"broken.zs"_s), "recipes.remove(<>,false);\r\nfurnace.addRecipe(<a:b>,<c:d>,);\r\n");
    write(m_dir.filePath(u"pack/scripts/a.zs"_s), "print(1)\r\n");
    write(m_dir.filePath(u"pack/scripts/sub/b.zs"_s), "print(2);\r\n");
    write(m_dir.filePath(u"pack/config/CustomFusionRecipes.json"_s), "{}");
    write(m_dir.filePath(u"pack/notes.txt"_s), "not a script (");
}

void tst_CheckCli::run_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err"); // a text the error output must contain; empty: no error output
    QTest::newRow("clean file") << QStringList{u"--check"_s, u"clean.zs"_s} << 0 << QString() << QString();
    QTest::newRow("problems") << QStringList{u"--check"_s, u"broken.zs"_s, u"clean.zs"_s} << 1
                              << u"broken.zs:1:16: empty <>\n"
                                 "broken.zs:2:31: unexpected ')'\n"_s
                              << QString();
    QTest::newRow("folder: every .zs and .json below it")
        << QStringList{u"--check"_s, u"pack"_s}
        << 1
        // Paths found in the folder are written with the system's separators.
        << QDir::toNativeSeparators(u"pack/config/CustomFusionRecipes.json:1:1: the document is not an array\n"
                                    "pack/scripts/a.zs:2:1: unexpected end of file\n"_s)
        << QString();
    QTest::newRow("unreadable file") << QStringList{u"--check"_s, u"missing.zs"_s, u"broken.zs"_s} << 2
                                     << u"broken.zs:1:16: empty <>\n"
                                        "broken.zs:2:31: unexpected ')'\n"_s
                                     << u"missing.zs"_s;
    QTest::newRow("nothing to check") << QStringList{u"--check"_s} << 2 << QString() << u"Usage:"_s;
    QTest::newRow("unknown option") << QStringList{u"--check"_s, u"--strict"_s, u"clean.zs"_s} << 2 << QString()
                                    << u"--strict"_s;
    QTest::newRow("help") << QStringList{u"--help"_s} << 0 << QString() << QString();
}

void tst_CheckCli::run()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.remove(u"QT_QPA_PLATFORM"_s);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(m_dir.path());
    process.start(QStringLiteral(QUILLMERE_BINARY), arguments);
    QVERIFY(process.waitForFinished(30000));
    const QString stdOut = QString::fromUtf8(process.readAllStandardOutput());
    const QString stdErr = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), status);
    if (arguments.contains(u"--help"_s)) {
        QVERIFY2(stdOut.startsWith(u"Usage: quillmere [--check FILE|DIR...]\n"_s), qPrintable(stdOut));
        QVERIFY(stdOut.contains(u"--check FILE|DIR..."_s));
    } else {
        QCOMPARE(stdOut, out);
    }
    if (err.isEmpty())
        QCOMPARE(stdErr, QString());
    else
        QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
}

QTEST_GUILESS_MAIN(tst_CheckCli)
#include "tst_check_cli.moc"
