// SPDX-License-Identifier: GPL-3.0-or-later
// Renders every window of the program to a PNG, as it first opens, into the folder given.
#include "catalog.h"
#include "form_window.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(qm::ui::FormWindow::defaultFont());
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"screenshots"_s;
    QDir().mkpath(folder);
    qm::NullHost host;
    qm::Session session(host, QDir::tempPath(), &qm::windowCatalog());
    QTextStream out(stdout);
    for (const qm::FormTemplate *form : qm::allWindows()) {
        qm::FormInstance instance(*form, session);
        qm::ui::FormWindow window(instance);
        instance.runCreated();
        window.show();
        QApplication::processEvents();
        const QString path = QDir(folder).filePath(form->id + u".png"_s);
        // The whole client area, as on a screen that holds the window.
        if (!window.canvas()->grab().save(path)) {
            out << "cannot write " << path << Qt::endl;
            return 1;
        }
        out << path << Qt::endl;
    }
    return 0;
}
