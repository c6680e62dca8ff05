// SPDX-License-Identifier: GPL-3.0-or-later
// Renders every window of the program to a PNG, as it first opens, into the folder given; with a
// crafttweaker.log as well, the furnace window completing an ID from it (IdCompletion.png).
#include "catalog.h"
#include "form_window.h"
#include "id_completer.h"
#include "id_import.h"
#include "id_store.h"
#include "vanilla_windows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// The furnace window with the popup open under its first output box, as the user sees it.
bool renderCompletion(const QString &log, const QString &path)
{
    QTemporaryDir data;
    qm::ids::IdStore store(data.path());
    qm::ids::IdImport imported = qm::ids::importIdFile(log);
    if (!imported.table || !store.replace(std::move(*imported.table)))
        return false;
    qm::NullHost host;
    qm::Session session(host, QDir::tempPath(), &qm::windowCatalog());
    session.gameIds = &store;
    qm::FormInstance instance(qm::furnaceWindow(), session);
    qm::ui::FormWindow window(instance);
    instance.runCreated();
    window.show();
    QApplication::processEvents();
    auto *box = qobject_cast<QLineEdit *>(window.control(u"编辑框4"));
    box->setFocus();
    for (const QChar c : u"ingot"_s) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
    QApplication::processEvents();
    QAbstractItemView *popup = box->findChild<qm::ui::IdCompleter *>()->completer()->popup();
    QPixmap picture = window.canvas()->grab();
    QPainter painter(&picture);
    painter.drawPixmap(window.canvas()->mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->grab());
    painter.end();
    return popup->isVisible() && picture.save(path);
}

} // namespace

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
    if (argc > 2) {
        const QString path = QDir(folder).filePath(u"IdCompletion.png"_s);
        if (!renderCompletion(QString::fromLocal8Bit(argv[2]), path)) {
            out << "cannot write " << path << Qt::endl;
            return 1;
        }
        out << path << Qt::endl;
    }
    return 0;
}
