// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <atomic>

namespace qm::test {

// What a path the user names may turn out to be. Only a regular file is read; the others could block the
// reader (a pipe without a writer), never end (a device) or not be readable at all.
enum class OutsideKind {
    Regular,    // a plain file holding the bytes
    Fifo,       // a named pipe that nobody writes to
    CharDevice, // a character device that never ends (a link to /dev/zero)
    Folder,     // a folder
    Unreadable, // a plain file that the user may not read
};

struct OutsideCase
{
    const char *name;
    OutsideKind kind;
};
// Every kind, for a test's _data() table.
QList<OutsideCase> outsideKinds();
// What a reader says of it: nothing for a regular file, which it reads.
QString refusal(OutsideKind kind, bool inEnglish = false);

// Puts a thing of that kind at path (a regular file gets bytes). As root, Unreadable makes the process an
// unprivileged user, since root reads any file, until this goes; the folder of path is opened to that user.
class ArrangedOutsideFile
{
public:
    ArrangedOutsideFile(OutsideKind kind, const QString &path, const QByteArray &bytes = "a file\r\n");
    ~ArrangedOutsideFile();
    ArrangedOutsideFile(const ArrangedOutsideFile &) = delete;
    ArrangedOutsideFile &operator=(const ArrangedOutsideFile &) = delete;

    // Empty when the thing could be made on this system; otherwise why not.
    QString unavailable;
    // Where it is.
    QString path;

    // Drops root for a child process (QProcess::setChildProcessModifier), so that permissions count there too.
    static void becomeUnprivileged();

private:
    bool m_switchedUser = false;
};

// Makes an empty file in folder whose name is "bad", a byte that is no UTF-8 (0xFF), then ".zs": a name that Qt's
// listing leaves out. Shown by the program as "bad\uFFFD.zs". False where file names are text (Windows).
bool makeUndecodableScript(const QString &folder);

// A slow disk (a network share, a disk that spins up) for the files below a folder: every read from one of them
// takes this long, for as long as this lasts. Linux only; elsewhere unavailable says so.
class SlowReads
{
public:
    SlowReads(const QString &folder, int milliseconds);
    ~SlowReads();
    SlowReads(const SlowReads &) = delete;
    SlowReads &operator=(const SlowReads &) = delete;

    QString unavailable;
};

} // namespace qm::test
