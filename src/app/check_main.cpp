// SPDX-License-Identifier: GPL-3.0-or-later
// quillmere-check FILE|DIR...: the script check of quillmere --check as a console program, for Windows, where
// a windowed program is not waited for by the shell that starts it.
#include "check_command.h"
#include "platform/platform.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    qm::platform::attachParentConsole();
    QCoreApplication app(argc, argv);
    return qm::app::runCommandLine(QCoreApplication::arguments().mid(1), qm::app::Program::Check);
}
