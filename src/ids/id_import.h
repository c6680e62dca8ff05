// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ids/id_table.h"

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
IdImport importIdFile(const QString &path);

// The same for bytes already read from the file at path, last written at date.
IdImport importIdBytes(const QByteArray &bytes, const QString &path, const QDateTime &date);

} // namespace qm::ids
