// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"

#include "platform/file_names.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>

using namespace Qt::StringLiterals;

namespace qm::platform {

namespace {

bool leadsSomewhere(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

void useConsoleFor(DWORD which, FILE *stream)
{
    if (leadsSomewhere(which))
        return;
    const HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE)
        return;
    SetStdHandle(which, console);
    std::freopen("CONOUT$", "w", stream);
}

} // namespace

void attachParentConsole()
{
    if (leadsSomewhere(STD_OUTPUT_HANDLE) && leadsSomewhere(STD_ERROR_HANDLE))
        return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    useConsoleFor(STD_OUTPUT_HANDLE, stdout);
    useConsoleFor(STD_ERROR_HANDLE, stderr);
}

bool writeText(Stream stream, const QByteArray &utf8)
{
    FILE *file = stream == Stream::Output ? stdout : stderr;
    const HANDLE handle = GetStdHandle(stream == Stream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        std::fflush(file);
        const std::wstring wide = QString::fromUtf8(utf8).toStdWString();
        DWORD written = 0;
        return WriteConsoleW(handle, wide.data(), DWORD(wide.size()), &written, nullptr) && written == wide.size();
    }
    // The same bytes as elsewhere: no CR added before each LF.
    std::fflush(file);
    const int previous = _setmode(_fileno(file), _O_BINARY);
    const size_t written = std::fwrite(utf8.constData(), 1, size_t(utf8.size()), file);
    const bool flushed = std::fflush(file) == 0;
    if (previous != -1)
        _setmode(_fileno(file), previous);
    return flushed && written == size_t(utf8.size());
}

namespace {

constexpr UINT gbk = 936;

} // namespace

std::optional<QByteArray> toGbk(QStringView text)
{
    if (text.isEmpty())
        return QByteArray();
    const auto *wide = reinterpret_cast<const wchar_t *>(text.utf16());
    BOOL replaced = FALSE;
    const int size =
        WideCharToMultiByte(gbk, WC_NO_BEST_FIT_CHARS, wide, int(text.size()), nullptr, 0, nullptr, &replaced);
    if (size <= 0 || replaced)
        return std::nullopt;
    QByteArray bytes(size, Qt::Uninitialized);
    WideCharToMultiByte(gbk, WC_NO_BEST_FIT_CHARS, wide, int(text.size()), bytes.data(), size, nullptr, &replaced);
    if (replaced)
        return std::nullopt;
    return bytes;
}

QString fromGbk(QByteArrayView bytes, bool *valid)
{
    if (valid)
        *valid = true;
    if (bytes.isEmpty())
        return QString();
    int size = MultiByteToWideChar(gbk, MB_ERR_INVALID_CHARS, bytes.data(), int(bytes.size()), nullptr, 0);
    const DWORD flags = size > 0 ? MB_ERR_INVALID_CHARS : 0;
    if (size <= 0) {
        if (valid)
            *valid = false;
        size = MultiByteToWideChar(gbk, 0, bytes.data(), int(bytes.size()), nullptr, 0);
    }
    QString text(size, Qt::Uninitialized);
    MultiByteToWideChar(gbk, flags, bytes.data(), int(bytes.size()), reinterpret_cast<wchar_t *>(text.data()), size);
    return text;
}

// The error codes of the Win32 file functions that Qt's file engine calls.
void clearSystemError()
{
    SetLastError(ERROR_SUCCESS);
}

Msg lastSystemError()
{
    switch (GetLastError()) {
    case ERROR_SUCCESS:
        return Msg::None;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
        return Msg::Missing;
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
        return Msg::NoPermission;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return Msg::DiskFull;
    case ERROR_FILE_TOO_LARGE:
        return Msg::TooLarge;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW:
        return Msg::NameTooLong;
    case ERROR_WRITE_PROTECT:
        return Msg::ReadOnlyDisk;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return Msg::FileInUse;
    case ERROR_DIRECTORY:
        return Msg::PathNotFolder;
    case ERROR_CANT_RESOLVE_FILENAME:
        return Msg::LinkLoop;
    default:
        return Msg::UnknownError;
    }
}

QList<UndecodableEntry> undecodableEntries(const QString &)
{
    return {};
}

QString systemErrorText()
{
    wchar_t *text = nullptr;
    const DWORD size =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, GetLastError(), 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    const QString said = size > 0 ? QString::fromWCharArray(text, int(size)).trimmed() : QString();
    LocalFree(text);
    return said;
}

namespace {

// The path as the Win32 file functions take it; past MAX_PATH in the long form, as Qt's file engine gives it.
std::wstring win32Path(const QString &path)
{
    QString native = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    if (native.size() >= MAX_PATH && !native.startsWith(u"\\\\?\\")) {
        if (native.startsWith(u"\\\\"))
            native = u"\\\\?\\UNC\\"_s + native.mid(2);
        else
            native.prepend(u"\\\\?\\"_s);
    }
    return native.toStdWString();
}

} // namespace

Msg obstacleToReplacing(const QString &path)
{
    const std::wstring file = win32Path(path);
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return Msg::None;
    if (attributes & FILE_ATTRIBUTE_READONLY)
        return Msg::ReadOnlyFile;
    // Replacing the file needs it opened for deletion, which a program that holds it without sharing (or
    // without letting it be deleted) refuses. Opened for nothing else, it is not changed.
    const HANDLE handle = CreateFileW(file.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
        return Msg::None;
    }
    const DWORD error = GetLastError();
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ? Msg::FileInUse : Msg::None;
}

// NTFS, FAT and exFAT take names of up to 255 UTF-16 code units; a path in the long form up to 32767.
bool nameTooLong(const QString &path)
{
    return longestName(path) > 255 || QFileInfo(path).absoluteFilePath().size() > 32767 - 8;
}

QString reservedName(const QString &path)
{
    return windowsReservedName(path);
}

} // namespace qm::platform
