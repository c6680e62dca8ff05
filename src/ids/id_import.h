// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ids/id_table.h"
#include "platform/progress.h"

#include <optional>

namespace qm::ids {

// What reading an ID file gave: the table, or why there is none.
struct IdImport
{
    std::optional<IdTable> table;
    Message error; // the message for the user when there is no table
};

// Reads a crafttweaker.log or a world's level.dat, whatever its name: a gzip stream is read as a
// level.dat, anything else as a log. A file with no IDs in it, or a damaged one, gives no table.
// With a progress, the reading says how far it has come and stops when it is cancelled (no table then).
IdImport importIdFile(const QString &path, Progress *progress = nullptr);

// The same for bytes already read from the file at path, last written at date.
IdImport importIdBytes(const QByteArray &bytes, const QString &path, const QDateTime &date,
                       Progress *progress = nullptr);

} // namespace qm::ids
