// SPDX-License-Identifier: GPL-3.0-or-later
// quillmere --check, run as a user runs it: no display and no platform chosen.
#include "outside_files.h"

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
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void unreadableBelowAFolder_data();
    void unreadableBelowAFolder();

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

struct Result
{
    int status = -1;
    QString out;
    QString err;
};

// Runs the program in folder; unprivileged, it runs as an ordinary user even when the test runs as root.
Result quillmere(const QString &folder, const QStringList &arguments, bool unprivileged = false)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.remove(u"QT_QPA_PLATFORM"_s);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
#ifdef Q_OS_UNIX
    if (unprivileged)
        process.setChildProcessModifier(qm::test::ArrangedOutsideFile::becomeUnprivileged);
#else
    Q_UNUSED(unprivileged);
#endif
    process.start(QStringLiteral(QUILLMERE_BINARY), arguments);
    // A reader that waits on a pipe or reads a device without end would not finish.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    if (process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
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
    const Result result = quillmere(m_dir.path(), arguments);
    const QString &stdOut = result.out;
    const QString &stdErr = result.err;
    QCOMPARE(result.status, status);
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

void tst_CheckCli::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");
    for (const qm::test::OutsideCase &kind : qm::test::outsideKinds()) {
        using qm::test::OutsideKind;
        // A folder is checked as the folder it is: here, one with nothing in it.
        const bool read = kind.kind == OutsideKind::Regular || kind.kind == OutsideKind::Folder;
        QTest::newRow(kind.name) << int(kind.kind)
                                 << (kind.kind == OutsideKind::Regular  ? 1
                                     : kind.kind == OutsideKind::Folder ? 0
                                                                        : 2)
                                 << (read ? QString() : u"quillmere: x.zs: %1\n"_s.arg(qm::test::refusal(kind.kind)));
    }
}

void tst_CheckCli::onlyRegularFilesAreRead()
{
    QFETCH(int, kind);
    QFETCH(int, status);
    QFETCH(QString, err);
    QTemporaryDir folder;
    QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                     | QFile::ReadOther | QFile::ExeOther));
    const qm::test::ArrangedOutsideFile arranged(qm::test::OutsideKind(kind), folder.filePath(u"x.zs"_s),
                                                 "print(1)\r\n");
    if (!arranged.unavailable.isEmpty())
        QSKIP(qPrintable(arranged.unavailable));
    const Result result = quillmere(folder.path(), {u"--check"_s, u"x.zs"_s}, true);
    QCOMPARE(result.status, status);
    QCOMPARE(result.out, status == 1 ? u"x.zs:2:1: unexpected end of file\n"_s : QString());
    QCOMPARE(result.err, err);
}

void tst_CheckCli::unreadableBelowAFolder_data()
{
    QTest::addColumn<QString>("locked"); // made unreadable, below pack/
    QTest::addColumn<int>("permissions");
    QTest::addColumn<QString>("err");
    const int none = 0;
    const int listOnly = int(QFile::ReadOwner | QFile::ReadOther | QFile::WriteOwner);
    QTest::newRow("a subfolder that cannot be read")
        << u"pack/scripts/sub"_s << none
        << u"quillmere: pack/scripts/sub: 无法读取这个文件夹（没有权限），里面的文件没有检查\n"_s;
    QTest::newRow("a subfolder that can be listed, not entered")
        << u"pack/scripts/sub"_s << listOnly << u"quillmere: pack/scripts/sub/b.zs: 无法查看（没有权限），没有检查\n"_s;
    QTest::newRow("a script that cannot be read")
        << u"pack/scripts/sub/b.zs"_s << none << u"quillmere: pack/scripts/sub/b.zs: 没有权限\n"_s;
}

void tst_CheckCli::unreadableBelowAFolder()
{
    QFETCH(QString, locked);
    QFETCH(int, permissions);
    QFETCH(QString, err);
#ifndef Q_OS_UNIX
    QSKIP("needs Unix permissions");
#endif
    QTemporaryDir folder;
    write(folder.filePath(u"pack/scripts/a.zs"_s), "print(1);\r\n");
    write(folder.filePath(u"pack/scripts/sub/b.zs"_s), "print(2);\r\n");
    const QFile::Permissions open =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    for (const QString &path : {u""_s, u"pack"_s, u"pack/scripts"_s, u"pack/scripts/sub"_s})
        QVERIFY(QFile::setPermissions(folder.filePath(path), open));
    QVERIFY(QFile::setPermissions(folder.filePath(locked), QFile::Permissions(permissions)));
    const Result result = quillmere(folder.path(), {u"--check"_s, u"pack"_s}, true);
    // Put back, so that the folder can be removed.
    QFile::setPermissions(folder.filePath(locked), open);
    // Clean as far as it was read, but not called clean.
    QCOMPARE(result.status, 2);
    QCOMPARE(result.out, QString());
    QCOMPARE(result.err, err);
}

QTEST_GUILESS_MAIN(tst_CheckCli)
#include "tst_check_cli.moc"
