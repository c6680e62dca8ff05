// SPDX-License-Identifier: GPL-3.0-or-later
#include "write_faults.h"

#include "scripted_host.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// The folder whose files fail every write with ENOSPC, or empty.
QByteArray g_fullFolder;

} // namespace

#ifdef Q_OS_LINUX
// Interposes the C library's write for the whole test process (Qt's file engine included): a disk that is full
// for one folder only.
extern "C" ssize_t write(int fd, const void *buffer, size_t count)
{
    using Write = ssize_t (*)(int, const void *, size_t);
    static const Write next = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
    if (!g_fullFolder.isEmpty() && fd > 2) {
        char link[4096];
        const QByteArray fdPath = "/proc/self/fd/" + QByteArray::number(fd);
        const ssize_t length = readlink(fdPath.constData(), link, sizeof link);
        if (length > 0 && QByteArrayView(link, length).startsWith(g_fullFolder)) {
            errno = ENOSPC;
            return -1;
        }
    }
    return next(fd, buffer, count);
}
#endif

namespace qm::test {

namespace {

bool put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

#ifdef Q_OS_UNIX
constexpr uid_t nobody = 65534;
rlimit g_savedLimit{};
void (*g_savedHandler)(int) = nullptr;
#endif

} // namespace

QList<WriteFaultCase> writeFaults()
{
    return {
        {"missing folder", WriteFault::MissingFolder, "文件或文件夹不存在"},
        {"read-only folder", WriteFault::ReadOnlyFolder, "没有权限"},
        {"target is a folder", WriteFault::TargetIsFolder, "这是一个文件夹，不是文件"},
#ifdef Q_OS_WIN
        // There it is the file's read-only attribute, and said so.
        {"permission denied", WriteFault::PermissionDenied, "这个文件是只读的（可以在它的“属性”里取消“只读”）"},
#else
        {"permission denied", WriteFault::PermissionDenied, "没有权限"},
#endif
        {"file-size limit", WriteFault::FileSizeLimit, "文件太大"},
        {"disk full", WriteFault::DiskFull, "磁盘空间已满"},
        {"target replaced by a symlink", WriteFault::SymlinkSwap, "这是一个符号链接，它所指向的文件没有被改写"},
    };
}

ArrangedFault::ArrangedFault(WriteFault fault, const QString &target)
    : m_fault(fault)
    , m_target(QFileInfo(target).absoluteFilePath())
    , m_folder(QFileInfo(m_target).absolutePath())
    , m_before(fileBytes(m_target))
{
    QDir folder(m_folder);
    switch (fault) {
    case WriteFault::MissingFolder:
        QFile::remove(m_target);
        folder.rmdir(m_folder);
        break;
    case WriteFault::TargetIsFolder:
        QFile::remove(m_target);
        folder.mkdir(QFileInfo(m_target).fileName());
        put(QDir(m_target).filePath(u"inside.zs"_s), victimBytes);
        break;
    case WriteFault::SymlinkSwap: {
        folder.mkdir(u"elsewhere"_s);
        victim = folder.filePath(u"elsewhere/victim.zs"_s);
        put(victim, victimBytes);
        QFile::remove(m_target);
#ifdef Q_OS_WIN
        // QFile::link makes a shortcut there, which is a link only under a .lnk name (see tst_files).
        unavailable = u"no symbolic links through Qt on Windows"_s;
#else
        if (!QFile::link(victim, m_target))
            unavailable = u"cannot make a symbolic link"_s;
#endif
        break;
    }
    case WriteFault::ReadOnlyFolder:
    case WriteFault::PermissionDenied:
#ifdef Q_OS_UNIX
    {
        // Others may reach the folder (it is all an unprivileged user needs, see below) but not always write.
        const QFile::Permissions reach = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
        if (fault == WriteFault::ReadOnlyFolder) {
            // Only the folder stands in the way: the file itself may be written by anyone.
            QFile::setPermissions(m_target,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
            QFile::setPermissions(m_folder, reach);
        } else {
            QFile::setPermissions(m_folder, reach | QFile::WriteOwner | QFile::WriteOther);
            QFile::setPermissions(m_target, QFile::ReadOwner | QFile::ReadOther);
        }
        // Root ignores permissions: become an ordinary user for the write.
        if (geteuid() == 0 && (setresgid(nobody, nobody, 0) != 0 || setresuid(nobody, nobody, 0) != 0))
            unavailable = u"cannot switch to an unprivileged user"_s;
    }
#elif defined(Q_OS_WIN)
        // Windows has the read-only attribute for a file (Qt sets it when no one may write), none for a folder.
        if (fault == WriteFault::PermissionDenied)
            QFile::setPermissions(m_target, QFile::ReadOwner | QFile::ReadOther);
        else
            unavailable = u"a folder has no read-only attribute on Windows"_s;
#else
        unavailable = u"needs Unix permissions"_s;
#endif
    break;
    case WriteFault::FileSizeLimit:
#ifdef Q_OS_UNIX
    {
        getrlimit(RLIMIT_FSIZE, &g_savedLimit);
        g_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = g_savedLimit;
        small.rlim_cur = 16;
        setrlimit(RLIMIT_FSIZE, &small);
    }
#else
        unavailable = u"needs a file-size limit"_s;
#endif
    break;
    case WriteFault::DiskFull:
#ifdef Q_OS_LINUX
        g_fullFolder = QFile::encodeName(m_folder) + '/';
#else
        unavailable = u"needs an injected write error"_s;
#endif
        break;
    }
}

void ArrangedFault::restore()
{
    if (m_restored)
        return;
    m_restored = true;
#ifdef Q_OS_UNIX
    if (m_fault == WriteFault::ReadOnlyFolder || m_fault == WriteFault::PermissionDenied) {
        if (getuid() == nobody && setresuid(0, 0, 0) == 0)
            setresgid(0, 0, 0);
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    if (m_fault == WriteFault::FileSizeLimit) {
        setrlimit(RLIMIT_FSIZE, &g_savedLimit);
        std::signal(SIGXFSZ, g_savedHandler);
    }
#endif
#ifdef Q_OS_WIN
    if (m_fault == WriteFault::PermissionDenied)
        QFile::setPermissions(m_target, QFile::ReadOwner | QFile::WriteOwner);
#endif
    g_fullFolder.clear();
}

ArrangedFault::~ArrangedFault()
{
    restore();
}

QString ArrangedFault::damage() const
{
    const_cast<ArrangedFault *>(this)->restore();
    QStringList inFolder = QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    inFolder.sort();
    switch (m_fault) {
    case WriteFault::MissingFolder:
        return QFileInfo::exists(m_folder) ? u"the missing folder was made"_s : QString();
    case WriteFault::TargetIsFolder:
        if (!QFileInfo(m_target).isDir() || QDir(m_target).entryList(QDir::Files) != QStringList{u"inside.zs"_s}
            || fileBytes(QDir(m_target).filePath(u"inside.zs"_s)) != victimBytes)
            return u"the folder was changed"_s;
        break;
    case WriteFault::SymlinkSwap:
        if (QFileInfo(m_target).symLinkTarget() != victim)
            return u"the link was replaced"_s;
        if (fileBytes(victim) != victimBytes)
            return u"the file behind the link was written"_s;
        if (QDir(QFileInfo(victim).absolutePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
            != QStringList{QFileInfo(victim).fileName()})
            return u"something was left beside the file behind the link"_s;
        if (inFolder != QStringList{QFileInfo(m_target).fileName(), u"elsewhere"_s}
            && inFolder != QStringList{u"elsewhere"_s, QFileInfo(m_target).fileName()})
            return u"something was left in the folder: "_s + inFolder.join(u", ");
        return {};
    default:
        if (fileBytes(m_target) != m_before)
            return u"the old file was changed"_s;
        break;
    }
    if (inFolder != QStringList{QFileInfo(m_target).fileName()})
        return u"something was left in the folder: "_s + inFolder.join(u", ");
    return {};
}

} // namespace qm::test
