// SPDX-License-Identifier: GPL-3.0-or-later
#include "outside_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Pipes, devices and users are POSIX things; elsewhere the cases that need them say they are unavailable.
#ifdef Q_OS_UNIX
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// The folder whose files are slow to read, and how slow; empty when none is.
QByteArray g_slowFolder;
std::atomic<int> g_slowMilliseconds = 0;

} // namespace

#ifdef Q_OS_LINUX
// Interposes the C library's read for the whole test process (Qt's file engine included).
extern "C" ssize_t read(int fd, void *buffer, size_t count)
{
    using Read = ssize_t (*)(int, void *, size_t);
    static const Read next = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "read"));
    if (const int slow = g_slowMilliseconds; slow > 0 && fd > 2) {
        char link[4096];
        const QByteArray fdPath = "/proc/self/fd/" + QByteArray::number(fd);
        const ssize_t length = readlink(fdPath.constData(), link, sizeof link);
        if (length > 0 && QByteArrayView(link, length).startsWith(g_slowFolder))
            usleep(useconds_t(slow) * 1000);
    }
    return next(fd, buffer, count);
}
#endif

namespace qm::test {

namespace {

#ifdef Q_OS_UNIX
constexpr uid_t nobody = 65534;
#endif

} // namespace

bool makeUndecodableScript(const QString &folder)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(QDir(folder).filePath(u"bad"_s)) + "\xff.zs";
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT, 0644);
    return fd >= 0 && ::close(fd) == 0;
#else
    Q_UNUSED(folder);
    return false;
#endif
}

SlowReads::SlowReads(const QString &folder, int milliseconds)
{
#ifdef Q_OS_LINUX
    g_slowFolder = QFile::encodeName(QFileInfo(folder).absoluteFilePath()) + '/';
    g_slowMilliseconds = milliseconds;
#else
    Q_UNUSED(folder);
    Q_UNUSED(milliseconds);
    unavailable = u"needs an injected slow read"_s;
#endif
}

SlowReads::~SlowReads()
{
    g_slowMilliseconds = 0;
}

QList<OutsideCase> outsideKinds()
{
    return {
        {"regular file", OutsideKind::Regular},        {"named pipe", OutsideKind::Fifo},
        {"character device", OutsideKind::CharDevice}, {"folder", OutsideKind::Folder},
        {"unreadable file", OutsideKind::Unreadable},
    };
}

QString refusal(OutsideKind kind, bool inEnglish)
{
    switch (kind) {
    case OutsideKind::Regular:
        return {};
    case OutsideKind::Unreadable:
        return inEnglish ? u"permission denied"_s : u"没有权限"_s;
    default:
        return inEnglish ? u"this is not a regular file"_s : u"这不是一个普通文件"_s;
    }
}

void ArrangedOutsideFile::becomeUnprivileged()
{
#ifdef Q_OS_UNIX
    if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0))
        _exit(125);
#endif
}

ArrangedOutsideFile::ArrangedOutsideFile(OutsideKind kind, const QString &where, const QByteArray &bytes)
    : path(where)
{
    QFile::remove(where);
    switch (kind) {
    case OutsideKind::Regular:
    case OutsideKind::Unreadable: {
        QFile file(where);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            unavailable = u"cannot write the file"_s;
        break;
    }
    case OutsideKind::Folder:
        QDir().mkpath(where);
        break;
    case OutsideKind::Fifo:
#ifdef Q_OS_UNIX
        if (mkfifo(QFile::encodeName(where).constData(), 0666) != 0)
            unavailable = u"cannot make a named pipe"_s;
#else
        unavailable = u"needs named pipes in the file system"_s;
#endif
        break;
    case OutsideKind::CharDevice:
#ifdef Q_OS_UNIX
        // A link to the device, so that the device has the name the reader expects.
        if (!QFile::link(u"/dev/zero"_s, where))
            unavailable = u"cannot link to /dev/zero"_s;
#else
        unavailable = u"needs /dev/zero"_s;
#endif
        break;
    }
    if (kind != OutsideKind::Unreadable)
        return;
#ifdef Q_OS_UNIX
    // Others may reach the folder, but not read the file.
    QFile::setPermissions(QFileInfo(where).absolutePath(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(where, QFile::WriteOwner);
    if (geteuid() == 0) {
        if (setresgid(nobody, nobody, 0) != 0 || setresuid(nobody, nobody, 0) != 0)
            unavailable = u"cannot switch to an unprivileged user"_s;
        else
            m_switchedUser = true;
    }
#else
    unavailable = u"needs Unix permissions"_s;
#endif
}

ArrangedOutsideFile::~ArrangedOutsideFile()
{
#ifdef Q_OS_UNIX
    if (m_switchedUser && setresuid(0, 0, 0) == 0)
        setresgid(0, 0, 0);
#endif
}

} // namespace qm::test
