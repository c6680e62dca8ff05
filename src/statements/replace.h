// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "message/message.h"

#include <QByteArray>
#include <QString>

#include <functional>

// A statement of a script written over in place: its bytes replaced, every other byte of the file as it was.
namespace qm::statements {

// A statement in its file.
struct Edit
{
    QString path;
    QByteArray file;     // the file's bytes as read, or as written last
    qsizetype begin = 0; // the statement's bytes in them
    qsizetype end = 0;

    QByteArray statement() const { return file.sliced(begin, end - begin); }
};

// The bytes of a statement the program wrote (CR LF line breaks, one after its last ";") as they stand in place of
// the one at begin of the file: the file's own line breaks (those of the line the statement stands on), each
// statement of it after the first on a line of its own indented as the first one is, no line break after the last.
QByteArray inPlace(const QByteArray &file, qsizetype begin, const QString &written);

struct EditOutcome
{
    enum class Kind {
        Written,
        Cancelled, // the file changed since it was read, and the user did not go on
        Gone,      // the file changed, and the statement is not in it once any more
        Failed,    // the file could not be read or written: reason says why
    };
    Kind kind = Kind::Written;
    Message reason;
};

// Writes bytes over the statement in its file, atomically. Where the file's bytes are no longer those read, asks
// first (changed() says whether to go on) and finds the statement where it stands now. Once written, edit holds
// the file as written and the new statement's place; previous (if given) the bytes the statement had.
EditOutcome writeOver(Edit &edit, const QByteArray &bytes, const std::function<bool()> &changed,
                      QByteArray *previous = nullptr);

} // namespace qm::statements
