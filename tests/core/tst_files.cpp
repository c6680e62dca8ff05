// SPDX-License-Identifier: GPL-3.0-or-later
#include "files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;
using namespace qm;

namespace {

Bytes contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : Bytes();
}

void put(const QString &path, const Bytes &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class tst_Files : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readMissingGivesNothing();
    void writeReplacesWholeFile_data();
    void writeReplacesWholeFile();
    void writeToNativePath_data();
    void writeToNativePath();
    void linkIsNeverWrittenThrough();
    void writeFaults_data();
    void writeFaults();
    void writeBeyondFileSizeLimit();
    void joinPath_data();
    void joinPath();
    void currentDirectoryFollowsTheProcess();
};

void tst_Files::readMissingGivesNothing()
{
    QTemporaryDir dir;
    QCOMPARE(readFile(dir.filePath(u"missing.zs"_s)), Bytes());
    QCOMPARE(readFile({}), Bytes());
    QCOMPARE(readFile(dir.path()), Bytes());
}

void tst_Files::writeReplacesWholeFile_data()
{
    QTest::addColumn<Bytes>("before");
    QTest::addColumn<Bytes>("bytes");
    QTest::newRow("new file") << Bytes() << Bytes("recipes.remove(<a>,false);\r\n");
    QTest::newRow("empty bytes leave a file of length 0") << Bytes("old text") << Bytes();
    QTest::newRow("longer file is truncated") << Bytes("a much longer old text") << Bytes("short");
    QTest::newRow("any byte value") << Bytes() << Bytes("\0\xff\r\n\x5c", 5);
}

void tst_Files::writeReplacesWholeFile()
{
    QFETCH(Bytes, before);
    QFETCH(Bytes, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"out.zs"_s);
    if (!before.isEmpty())
        put(path, before);
    QVERIFY(writeFile(path, bytes));
    QVERIFY(QFile::exists(path));
    QCOMPARE(contents(path), bytes);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"out.zs"_s});
}

void tst_Files::writeToNativePath_data()
{
    QTest::addColumn<QString>("where"); // relative to a fresh folder, with / between the parts
    QTest::newRow("Chinese name") << u"测试.zs"_s;
    QTest::newRow("Chinese folder") << u"玩家/临时文件.txt"_s;
    QTest::newRow("the game's scripts folder") << u"Users/玩家/AppData/Roaming/.minecraft/scripts/测试.zs"_s;
}

void tst_Files::writeToNativePath()
{
    // The path as the user types it: absolute (a drive letter on Windows), the system's own separators.
    QFETCH(QString, where);
    QTemporaryDir dir;
    const QString qtPath = QDir(dir.path()).absoluteFilePath(where);
    QVERIFY(QDir().mkpath(QFileInfo(qtPath).absolutePath()));
    put(qtPath, "old");
    const QString typed = QDir::toNativeSeparators(qtPath);
#ifdef Q_OS_WIN
    QVERIFY2(typed.at(1) == u':' && typed.contains(u'\\'), qPrintable(typed));
#endif
    Text reason;
    QVERIFY2(writeFile(typed, "recipes.remove(<minecraft:stick>);\r\n", &reason), qPrintable(reason));
    QCOMPARE(contents(qtPath), Bytes("recipes.remove(<minecraft:stick>);\r\n"));
    QCOMPARE(readFile(typed), Bytes("recipes.remove(<minecraft:stick>);\r\n"));
    QCOMPARE(QDir(QFileInfo(qtPath).absolutePath()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QFileInfo(qtPath).fileName()});
}

void tst_Files::linkIsNeverWrittenThrough()
{
    // What QFile::link makes: a symbolic link, or on Windows a shortcut (.lnk), which a save would follow too.
    QTemporaryDir dir;
    const QString victim = dir.filePath(u"victim.zs"_s);
    put(victim, "victim");
    const QString link = dir.filePath(u"link.lnk"_s);
    QVERIFY(QFile::link(victim, link));
    Text reason;
    QVERIFY(!writeFile(link, "new", &reason));
    QCOMPARE(reason, u"这是一个符号链接，它所指向的文件没有被改写"_s);
    QCOMPARE(contents(victim), Bytes("victim"));
    QVERIFY(QFileInfo(link).isSymLink());
    // An ordinary file beside it is written.
    QVERIFY(writeFile(dir.filePath(u"ordinary.zs"_s), "new"));
}

void tst_Files::writeFaults_data()
{
    QTest::addColumn<QString>("where"); // relative to a fresh folder
    QTest::addColumn<bool>("oldFile");
    QTest::newRow("empty path") << QString() << false;
    QTest::newRow("missing folder") << u"no/such/folder/out.zs"_s << false;
    QTest::newRow("path is a folder") << u"folder"_s << false;
#ifdef Q_OS_WIN
    // A folder has no read-only attribute on Windows; a file has.
    QTest::newRow("read-only file") << u"readonly.zs"_s << true;
#else
    QTest::newRow("read-only folder") << u"locked/out.zs"_s << true;
#endif
#ifdef Q_OS_LINUX
    QTest::newRow("no permission even for root") << u"/proc/quillmere-out.zs"_s << false;
#endif
}

void tst_Files::writeFaults()
{
    QFETCH(QString, where);
    QFETCH(bool, oldFile);
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(u"folder"_s);
    QDir(dir.path()).mkdir(u"locked"_s);
    const QString path = where.isEmpty() ? QString() : QDir(dir.path()).absoluteFilePath(where);
    if (oldFile)
        put(path, "old");
    if (where.startsWith(u"locked")) {
        QFile::setPermissions(dir.filePath(u"locked"_s), QFile::ReadOwner | QFile::ExeOwner);
#ifdef Q_OS_UNIX
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders");
#endif
    }
    if (where == u"readonly.zs")
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadOther);
    Text reason;
    const bool written = writeFile(path, "new bytes", &reason);
    if (where == u"readonly.zs")
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(!written);
    QVERIFY2(!reason.isEmpty(), "a failed write says why");
    if (oldFile)
        QCOMPARE(contents(path), Bytes("old"));
    else if (!path.isEmpty())
        QVERIFY(!QFileInfo(path).isFile());
    QVERIFY(QDir(dir.filePath(u"folder"_s)).isEmpty());
}

void tst_Files::writeBeyondFileSizeLimit()
{
#ifdef Q_OS_UNIX
    // A disk that fills up while the file is written: the old file must survive whole.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"big.zs"_s);
    put(path, "old script");
    rlimit saved{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    auto *previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    Text reason;
    const bool written = writeFile(path, Bytes(64 * 1024, 'x'), &reason);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    QVERIFY(!written);
    QVERIFY(!reason.isEmpty());
    QCOMPARE(contents(path), Bytes("old script"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"big.zs"_s});
#else
    QSKIP("needs a file-size limit");
#endif
}

void tst_Files::joinPath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    const QString sep = QDir::separator();
    QTest::newRow("plain") << u"/a/b"_s << u"c.zs"_s << QDir::toNativeSeparators(u"/a/b"_s) + sep + u"c.zs"_s;
    QTest::newRow("root folder") << u"/"_s << u"c.zs"_s << QDir::toNativeSeparators(u"/"_s) + u"c.zs"_s;
    QTest::newRow("Chinese name") << u"/a"_s << u"临时文件.txt"_s
                                  << QDir::toNativeSeparators(u"/a"_s) + sep + u"临时文件.txt"_s;
}

void tst_Files::joinPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(QString, path);
    QCOMPARE(qm::joinPath(folder, name), path);
}

void tst_Files::currentDirectoryFollowsTheProcess()
{
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    QVERIFY(setCurrentDirectory(dir.path()));
    QCOMPARE(currentDirectory(), QDir::toNativeSeparators(QDir(dir.path()).canonicalPath()));
    // A relative path is resolved against it.
    QVERIFY(writeFile(u"relative.zs"_s, "x"));
    QCOMPARE(contents(dir.filePath(u"relative.zs"_s)), Bytes("x"));
    QDir::setCurrent(before);
}

QTEST_GUILESS_MAIN(tst_Files)
#include "tst_files.moc"
