// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/catalog.h"
#include "check_command.h"
#include "core/files.h"
#include "core/main_window.h"
#include "core/pack_choice.h"
#include "ids/id_store.h"
#include "platform/platform.h"
#include "quillmere_version.h"
#include "ui/controls.h"
#include "ui/form_window.h"
#include "ui/item_pictures.h"
#include "ui/qt_host.h"

#include <QApplication>
#include <QMessageBox>
#include <QSettings>

#include <exception>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    if (qm::app::isCommandLine(argc, argv)) {
        qm::platform::attachParentConsole();
        QCoreApplication app(argc, argv);
        return qm::app::runCommandLine(QCoreApplication::arguments().mid(1));
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Quillmere"_s);
    QApplication::setApplicationVersion(QStringLiteral(QUILLMERE_VERSION));
    QApplication::setDesktopFileName(u"quillmere"_s);
    QApplication::setFont(qm::ui::FormWindow::defaultFont());
    // Chinese whatever the system's language, unless the user chose English in the About window; --lang on the
    // command line wins over that choice.
    QSettings settings(QSettings::UserScope, u"Quillmere"_s, u"Quillmere"_s);
    qm::ui::QtHost host(&settings);
    host.useLanguage(qm::ui::startupLanguage(QApplication::arguments(), settings));

    // Relative export paths land in the program's own folder.
    const qm::Text folder = qm::runDirectory();
    qm::setCurrentDirectory(folder);

    qm::Session session(host, folder, &qm::windowCatalog());
    // The imported game IDs; read only when a box first completes one.
    qm::ids::IdStore gameIds(qm::ids::IdStore::defaultFolder());
    session.gameIds = &gameIds;
    // The pack folder the user works in; the table follows it from the first ID box or check that asks.
    qm::PackChoice pack;
    session.pack = &pack;
    qm::followPackIdsOnFirstUse(session);
    // The pictures of the pack's items, kept beside the ID table; read the first time a window shows one.
    qm::ui::ItemPictureService pictures(session, qm::ids::IdStore::defaultFolder());
    session.pictures = &pictures;
    try {
        qm::FormInstance main(qm::mainWindow(), session);
        qm::ui::FormWindow *window = host.showMain(main);
        // What the main window's first frame does not show waits until that frame is on the screen.
        QObject::connect(window, &qm::ui::FormWindow::firstFramePainted, window, [&host] {
            QApplication::setWindowIcon(qm::ui::pictureIcon(u":/quillmere/quillmere.png"_s));
            // Qt's own buttons and file chooser speak Chinese too while the windows do, where Qt has its Chinese.
            host.loadQtTranslations();
        });
        QApplication::exec();
    } catch (const std::exception &error) {
        QMessageBox::critical(nullptr, u"Quillmere"_s,
                              host.translations().text(qm::Message(qm::Msg::CannotCreateMainWindow,
                                                                   {QString::fromLocal8Bit(error.what())})));
        return 1;
    }
    return 0;
}
