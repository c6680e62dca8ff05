// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "message/message_id.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The few things the program asks of the operating system itself. One source file per platform implements
// them (platform_posix.cpp, platform_windows.cpp); nothing else in the program includes a system header.
namespace qm::platform {

// A program built as a windowed (GUI-subsystem) executable has no standard output of its own on Windows.
// This connects stdout and stderr to the console the program was started from, if any; elsewhere it does
// nothing, since the streams are already there. Streams the caller redirected (a pipe, a file) are kept.
void attachParentConsole();

enum class Stream { Output, Error };

// Writes UTF-8 text to standard output or standard error, and flushes it. A Windows console is given the
// characters, so that Chinese file names read right whatever its code page; a file, a pipe or any other system gets
// the bytes. False when the text did not all get there (a full disk, a stream closed): the system's error code
// then says why.
bool writeText(Stream stream, const QByteArray &utf8);

// GBK (Windows code page 936), the encoding of the bulk-import list. Qt has it through ICU on Linux; a Windows
// Qt has no ICU, and the system converts instead. No bytes when a character has no GBK form.
std::optional<QByteArray> toGbk(QStringView text);
// Bytes that are no GBK still give text (with replacement characters); valid, if given, tells which.
QString fromGbk(QByteArrayView bytes, bool *valid = nullptr);

// The system's error code of this thread (errno, GetLastError): cleared before a file operation, so that
// afterwards it tells what made that operation fail and nothing earlier. Read as the reason the program words
// itself (Msg::Missing, NoPermission, DiskFull, TooLarge, NameTooLong, ReadOnlyDisk, IsFolder, PathNotFolder: a file
// where the path needs a folder, LinkLoop: too many symbolic links, FileInUse: another
// program holds the file without sharing it, or has locked it); Msg::None when nothing failed, Msg::UnknownError
// for the other codes, whose explanation is the system's own text.
void clearSystemError();
Msg lastSystemError();

// What keeps the program from replacing the existing file at path: its read-only attribute (Windows'), or another
// program that holds it without letting it be replaced; Msg::ReadOnlyFile, Msg::FileInUse, or Msg::None when
// neither does or the system has no such thing. It looks at the file, so the system's error code is not kept.
Msg obstacleToReplacing(const QString &path);

// Whether a part of the path is longer than the file system takes for a name. Windows tells a name too long
// from a missing folder; Wine does not.
bool nameTooLong(const QString &path);

// The part of the path that the system reserves for a device, so that no file can have it as its name; empty
// when none (always elsewhere than on Windows). See windowsReservedName (platform/file_names.h).
QString reservedName(const QString &path);

// An entry of a folder whose name the system gives in bytes that are no UTF-8: Qt's listing leaves such entries
// out, since their names cannot be given back to open them. The name is shown with replacement characters.
struct UndecodableEntry
{
    QString name;
    bool folder = false;
};
// Those entries of the folder; none on Windows, where every name is text.
QList<UndecodableEntry> undecodableEntries(const QString &folder);

// The system's own words for its last error code, for the reasons the program has none of its own for.
QString systemErrorText();

} // namespace qm::platform
