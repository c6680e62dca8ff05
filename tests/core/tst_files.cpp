// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files.h"
#include "outside_files.h"
#include "platform/file_names.h"
#include "platform/outside_file.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;
using namespace qm;
using namespace qm::test;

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

#ifdef Q_OS_WIN
// What the user is told of a name Windows keeps for a device.
QString reservedReason(const QString &name)
{
    return u"“%1”是 Windows 留给设备的名称（CON、PRN、AUX、NUL、COM1～COM9、LPT1～LPT9，带任何扩展名都一样），"
           "不能用作文件名，请换一个名称"_s.arg(name);
}
#endif

const QString inUse = u"另一个程序正在使用这个文件，请在那个程序里关闭它后再试"_s;

// Wine, which does not keep a locked file's bytes from other programs' reads as Windows does.
bool underWine()
{
#ifdef Q_OS_WIN
    return !QSettings(u"HKEY_LOCAL_MACHINE\\Software\\Wine"_s, QSettings::NativeFormat).childGroups().isEmpty();
#else
    return false;
#endif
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
    void windowsReservedNames_data();
    void windowsReservedNames();
    void writeFaults_data();
    void writeFaults();
    void fileHeldByAnotherProgram_data();
    void fileHeldByAnotherProgram();
    void writeBeyondFileSizeLimit();
    void outsideFileIsReadOnlyWhenRegular_data();
    void outsideFileIsReadOnlyWhenRegular();
    void outsideFileHasALimit_data();
    void outsideFileHasALimit();
    void joinPath_data();
    void joinPath();
    void currentDirectoryFollowsTheProcess();
};

void tst_Files::readMissingGivesNothing()
{
    QTemporaryDir dir;
    QCOMPARE(readOutsideFile(dir.filePath(u"missing.zs"_s)).bytes, Bytes());
    QCOMPARE(readOutsideFile({}).bytes, Bytes());
    QCOMPARE(readOutsideFile(dir.path()).bytes, Bytes());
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
    Message reason;
    QVERIFY2(writeFile(typed, "recipes.remove(<minecraft:stick>);\r\n", &reason), qPrintable(reason.chinese()));
    QCOMPARE(contents(qtPath), Bytes("recipes.remove(<minecraft:stick>);\r\n"));
    QCOMPARE(readOutsideFile(typed).bytes, Bytes("recipes.remove(<minecraft:stick>);\r\n"));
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
    Message reason;
    QVERIFY(!writeFile(link, "new", &reason));
    QCOMPARE(reason.chinese(), u"这是一个符号链接，它所指向的文件没有被改写"_s);
    QCOMPARE(contents(victim), Bytes("victim"));
    QVERIFY(QFileInfo(link).isSymLink());
    // An ordinary file beside it is written.
    QVERIFY(writeFile(dir.filePath(u"ordinary.zs"_s), "new"));
}

void tst_Files::windowsReservedNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reserved"); // the part Windows keeps for a device; empty: none
    QTest::newRow("CON") << u"CON"_s << u"CON"_s;
    QTest::newRow("with an extension, any case") << u"con.zs"_s << u"con.zs"_s;
    QTest::newRow("two extensions") << u"Nul.tar.gz"_s << u"Nul.tar.gz"_s;
    QTest::newRow("spaces before the extension") << u"aux .json"_s << u"aux .json"_s;
    QTest::newRow("PRN") << u"prn.txt"_s << u"prn.txt"_s;
    QTest::newRow("COM1") << u"COM1.zs"_s << u"COM1.zs"_s;
    QTest::newRow("LPT9") << u"lpt9"_s << u"lpt9"_s;
    QTest::newRow("a superscript port") << u"COM².zs"_s << u"COM².zs"_s;
    QTest::newRow("the last part of a Windows path") << u"C:\\pack\\scripts\\nul.zs"_s << u"nul.zs"_s;
    QTest::newRow("the last part of a path") << u"/pack/scripts/Con.zs"_s << u"Con.zs"_s;
    QTest::newRow("a folder of the path") << u"D:\\aux\\a.zs"_s << u"aux"_s;
    QTest::newRow("a name that starts like one") << u"console.zs"_s << QString();
    QTest::newRow("a name that ends like one") << u"icon.zs"_s << QString();
    QTest::newRow("a word before the extension") << u"nul_recipes.zs"_s << QString();
    QTest::newRow("no port 0") << u"COM0.zs"_s << QString();
    QTest::newRow("no port 10") << u"LPT10.zs"_s << QString();
    QTest::newRow("a port without a number") << u"com.zs"_s << QString();
    QTest::newRow("an extension alone") << u"scripts/.con"_s << QString();
    QTest::newRow("a drive") << u"C:\\scripts\\recipes.zs"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void tst_Files::windowsReservedNames()
{
    QFETCH(QString, path);
    QFETCH(QString, reserved);
    QCOMPARE(windowsReservedName(path), reserved);
}

void tst_Files::writeFaults_data()
{
    QTest::addColumn<QString>("where"); // relative to a fresh folder
    QTest::addColumn<bool>("oldFile");
    QTest::addColumn<QString>("reason"); // what the user is told; empty: the system's own words
    QTest::newRow("empty path") << QString() << false << u"文件名为空"_s;
    QTest::newRow("missing folder") << u"no/such/folder/out.zs"_s << false << u"文件或文件夹不存在"_s;
    QTest::newRow("path is a folder") << u"folder"_s << false << u"这是一个文件夹，不是文件"_s;
#ifdef Q_OS_UNIX
    // Said as what it is, not as a missing folder.
    QTest::newRow("a file where a folder should be") << u"notes.txt/out.zs"_s << false << u"路径中有一个文件在文件夹的位置上"_s;
#endif
#ifdef Q_OS_WIN
    // A folder has no read-only attribute on Windows; a file has.
    QTest::newRow("read-only file") << u"readonly.zs"_s << true
                                    << u"这个文件是只读的（可以在它的“属性”里取消“只读”）"_s;
    // Said before anything is tried: the name opens the device.
    QTest::newRow("a name Windows keeps for a device") << u"con.zs"_s << false << reservedReason(u"con.zs"_s);
    QTest::newRow("the same in a folder, in capitals")
        << u"folder/NUL.JSON"_s << false << reservedReason(u"NUL.JSON"_s);
    QTest::newRow("a port") << u"COM3.zs"_s << false << reservedReason(u"COM3.zs"_s);
#else
    QTest::newRow("read-only folder") << u"locked/out.zs"_s << true << u"没有权限"_s;
#endif
    // Windows calls it a name too long; Wine a missing path, which the name's length then tells apart.
    QTest::newRow("name too long") << QString(300, u'n') + u".zs"_s << false << u"文件名或路径太长"_s;
    QTest::newRow("a folder's name too long") << QString(300, u'n') + u"/out.zs"_s << false << u"文件名或路径太长"_s;
#ifdef Q_OS_LINUX
    QTest::newRow("no permission even for root") << u"/proc/quillmere-out.zs"_s << false << QString();
#endif
}

void tst_Files::writeFaults()
{
    QFETCH(QString, where);
    QFETCH(bool, oldFile);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(u"folder"_s);
    QDir(dir.path()).mkdir(u"locked"_s);
    put(dir.filePath(u"notes.txt"_s), "notes");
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
    Message why;
    const bool written = writeFile(path, "new bytes", &why);
    if (where == u"readonly.zs")
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(!written);
    QVERIFY2(!why.isEmpty(), "a failed write says why");
    if (!reason.isEmpty())
        QCOMPARE(why.chinese(), reason);
    if (oldFile)
        QCOMPARE(contents(path), Bytes("old"));
    else if (!path.isEmpty())
        QVERIFY(!QFileInfo(path).isFile());
    QVERIFY(QDir(dir.filePath(u"folder"_s)).isEmpty());
}

void tst_Files::fileHeldByAnotherProgram_data()
{
    QTest::addColumn<QString>("mode");      // of hold_file
    QTest::addColumn<QString>("readError"); // empty: the file is read
    // Held without sharing, the file cannot even be read.
    QTest::newRow("opened without sharing") << u"exclusive"_s << inUse;
    // Locked, its bytes cannot be read; held without letting it be deleted, it cannot be replaced.
    QTest::newRow("locked") << u"lock"_s << (underWine() ? QString() : inUse);
}

void tst_Files::fileHeldByAnotherProgram()
{
    QFETCH(QString, mode);
    QFETCH(QString, readError);
#ifndef QUILLMERE_HOLD_FILE
    QSKIP("a program that holds a file against others is Windows' own");
#else
    QTemporaryDir dir;
    const QString path = dir.filePath(u"用着的.zs"_s);
    put(path, "old");
    QProcess holder;
    holder.start(QStringLiteral(QUILLMERE_HOLD_FILE), {mode, QDir::toNativeSeparators(path)});
    QVERIFY(holder.waitForReadyRead(30000));
    QCOMPARE(holder.readAllStandardOutput().trimmed(), QByteArray("held"));
    Message why;
    const bool written = writeFile(path, "new bytes", &why);
    const OutsideFile read = readOutsideFile(path);
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(30000));
    QVERIFY(!written);
    QCOMPARE(why.chinese(), inUse);
    QCOMPARE(read.error.chinese(), readError);
    QCOMPARE(contents(path), Bytes("old"));
    // Nothing left of the attempt beside it, and the file written once it is let go.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"用着的.zs"_s});
    QVERIFY(writeFile(path, "new bytes"));
    QCOMPARE(contents(path), Bytes("new bytes"));
#endif
}

void tst_Files::outsideFileIsReadOnlyWhenRegular_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("error");
    for (const OutsideCase &kind : outsideKinds())
        QTest::newRow(kind.name) << int(kind.kind) << refusal(kind.kind);
}

void tst_Files::outsideFileIsReadOnlyWhenRegular()
{
    QFETCH(int, kind);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const ArrangedOutsideFile arranged(OutsideKind(kind), dir.filePath(u"picked"_s), "the bytes\r\n");
    if (!arranged.unavailable.isEmpty())
        QSKIP(qPrintable(arranged.unavailable));
    // A pipe or a device would block the read or fill memory: this returns at once.
    const OutsideFile file = readOutsideFile(arranged.path);
    QCOMPARE(file.error.chinese(), error);
    QCOMPARE(file.bytes, error.isEmpty() ? Bytes("the bytes\r\n") : Bytes());
}

void tst_Files::outsideFileHasALimit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing") << u"missing"_s << qint64(-1) << qint64(100) << u"文件或文件夹不存在"_s;
    QTest::newRow("empty") << u"empty"_s << qint64(0) << qint64(100) << QString();
    QTest::newRow("at the limit") << u"full"_s << qint64(100) << qint64(100) << QString();
    QTest::newRow("one byte past it") << u"over"_s << qint64(101) << qint64(100) << u"文件太大（超过 100 字节）"_s;
    QTest::newRow("past the 1 GB limit, sparse")
        << u"huge"_s << largestOutsideFile + 1 << largestOutsideFile << u"文件太大（超过 1 GB）"_s;
    QTest::newRow("empty name") << QString() << qint64(-1) << qint64(100) << u"文件名为空"_s;
    QTest::newRow("a name too long") << QString(300, u'n') << qint64(-1) << qint64(100) << u"文件名或路径太长"_s;
#ifdef Q_OS_WIN
    // Not the console, which a read would wait on.
    QTest::newRow("a name Windows keeps for a device")
        << u"con.zs"_s << qint64(-1) << qint64(100) << reservedReason(u"con.zs"_s);
#endif
}

void tst_Files::outsideFileHasALimit()
{
    QFETCH(QString, name);
    QFETCH(qint64, size);
    QFETCH(qint64, limit);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = name.isEmpty() ? QString() : dir.filePath(name);
    if (size >= 0) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(size));
    }
    const OutsideFile file = readOutsideFile(path, limit);
    QCOMPARE(file.error.chinese(), error);
    QCOMPARE(file.tooLarge, error.startsWith(u"文件太大"_s));
    QCOMPARE(file.bytes.size(), error.isEmpty() ? size : 0);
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
    Message reason;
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
