// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The few things the program asks of the operating system itself. One source file per platform implements
// them (platform_posix.cpp, platform_windows.cpp); nothing else in the program includes a system header.
namespace qm::platform {

// A program built as a windowed (GUI-subsystem) executable has no standard output of its own on Windows.
// This connects stdout and stderr to the console the program was started from, if any; elsewhere it does
// nothing, since the streams are already there.
void attachParentConsole();

// Why a file operation failed, for the reasons the program says in its own words; Other for the rest, whose
// explanation is the system's own text.
enum class SystemError { None, Other, Missing, NoPermission, DiskFull, TooLarge, NameTooLong, ReadOnly, IsFolder };

// The system's error code of this thread (errno, GetLastError): cleared before a file operation, so that
// afterwards it tells what made that operation fail and nothing earlier.
void clearSystemError();
SystemError lastSystemError();

} // namespace qm::platform
