// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace qm::app {

// True when the arguments ask for the command line (--check, --check-pack, --methods, --help) rather than the
// windows.
bool isCommandLine(int argc, char *argv[]);

// The program the command line runs in: quillmere, or the console program quillmere-check (Windows), which
// has no window and takes the files without --check.
enum class Program { Quillmere, Check };

// quillmere --check [--ids FILE|PACK] FILE|DIR..., --check-pack PACK, --methods [FILTER] and --help: no window,
// no display.
// Returns the exit status.
int runCommandLine(const QStringList &arguments, Program program = Program::Quillmere);

} // namespace qm::app
