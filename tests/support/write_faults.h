// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace qm::test {

// What can go wrong between choosing where to write and the write itself.
enum class WriteFault {
    MissingFolder,    // the target's folder does not exist
    ReadOnlyFolder,   // no new file may be made in the folder
    TargetIsFolder,   // a folder has the target's name
    PermissionDenied, // the target exists and may not be written
    FileSizeLimit,    // the process may not write files that large
    DiskFull,         // every write into the folder fails for want of space
    SymlinkSwap,      // the target was replaced by a link to another file
};

struct WriteFaultCase
{
    const char *name;
    WriteFault fault;
    const char *reason; // what the user is told of it
};
// Every fault, for a test's _data() table.
QList<WriteFaultCase> writeFaults();

// Arranges a fault around target, a file that holds oldBytes (its folder exists and holds nothing else), and
// undoes what it changed in the process (file-size limit, user id, failing writes) when it goes.
// As root, the permission faults run as an unprivileged user, since root may write anywhere.
class ArrangedFault
{
public:
    static constexpr const char *victimBytes = "a file elsewhere\r\n";

    ArrangedFault(WriteFault fault, const QString &target);
    ~ArrangedFault();
    ArrangedFault(const ArrangedFault &) = delete;
    ArrangedFault &operator=(const ArrangedFault &) = delete;

    // Empty when the fault could be arranged; otherwise why not.
    QString unavailable;
    // Where the link of SymlinkSwap points.
    QString victim;
    // After the failed write: everything as it was, and nothing else in the folders involved. Empty if so.
    QString damage() const;

private:
    void restore();

    WriteFault m_fault;
    QString m_target;
    QString m_folder;
    QByteArray m_before;
    bool m_restored = false;
};

} // namespace qm::test
