// SPDX-License-Identifier: GPL-3.0-or-later
// Holds a file the way another program can (Windows), for the tests of what Quillmere says then:
//   hold_file exclusive FILE   opened without sharing: no other program may open it (a sharing violation)
//   hold_file lock FILE        opened shared for reading and writing, but not for deleting, with every byte
//                              locked (a lock violation)
// Prints "held" once it holds the file and lets go when its standard input ends.
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t *argv[])
{
    const bool lock = argc == 3 && std::wcscmp(argv[1], L"lock") == 0;
    if (argc != 3 || (!lock && std::wcscmp(argv[1], L"exclusive") != 0)) {
        std::fputs("usage: hold_file exclusive|lock FILE\n", stderr);
        return 2;
    }
    const HANDLE file =
        CreateFileW(argv[2], GENERIC_READ | GENERIC_WRITE, lock ? FILE_SHARE_READ | FILE_SHARE_WRITE : 0, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "hold_file: cannot open the file (error %lu)\n", GetLastError());
        return 1;
    }
    OVERLAPPED everything{};
    if (lock
        && !LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &everything)) {
        std::fprintf(stderr, "hold_file: cannot lock the file (error %lu)\n", GetLastError());
        return 1;
    }
    std::puts("held");
    std::fflush(stdout);
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    char buffer[64];
    DWORD got = 0;
    while (ReadFile(input, buffer, sizeof buffer, &got, nullptr) && got > 0) {
    }
    CloseHandle(file);
    return 0;
}
