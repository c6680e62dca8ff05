// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/write_file.h"

#include "platform/file_errors.h"
#include "platform/platform.h"

#include <QFileInfo>
#include <QSaveFile>

namespace qm {

bool writeFile(const QString &path, const QByteArray &bytes, Message *reason)
{
    auto fail = [reason](const Message &why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (path.isEmpty())
        return fail(Msg::EmptyFileName);
    // On Windows "con.zs" is the console, whatever folder it is in.
    if (const Message reserved = reservedNameReason(path); !reserved.isEmpty())
        return fail(reserved);
    const QFileInfo target(path);
    if (target.isDir())
        return fail(Msg::IsFolder);
    // A link may have been put in the file's place since the path was chosen: never write through it. On
    // Windows this includes a shortcut (.lnk), which the save would follow as well.
    if (target.isSymLink())
        return fail(Msg::IsSymbolicLink);
    // Unbuffered: a buffered short write would only show at commit, which in Qt 6.4 still renames the partial
    // file over the old one. Writing the rest again after a short write gives the system's reason for it.
    QSaveFile file(path);
    platform::clearSystemError();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(writeErrorReason(file));
    for (qsizetype written = 0; written < bytes.size();) {
        platform::clearSystemError();
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0) {
            const Message why = writeErrorReason(file);
            file.cancelWriting();
            return fail(why);
        }
        written += step;
    }
    platform::clearSystemError();
    if (!file.commit())
        return fail(writeErrorReason(file));
    return true;
}

} // namespace qm
