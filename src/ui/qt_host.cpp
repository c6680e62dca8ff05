// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_host.h"

#include "ui/form_window.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

namespace qm::ui {

FormWindow *QtHost::showMain(FormInstance &main)
{
    auto *window = new FormWindow(main);
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_chain.append(window);
    main.runCreated();
    window->centre();
    window->show();
    return window;
}

QWidget *QtHost::topWindow() const
{
    for (auto it = m_chain.crbegin(); it != m_chain.crend(); ++it) {
        if (*it)
            return *it;
    }
    return nullptr;
}

void QtHost::beginBusy()
{
    if (m_busy++ == 0)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtHost::endBusy()
{
    if (m_busy > 0 && --m_busy == 0)
        QApplication::restoreOverrideCursor();
}

QtHost::NotBusy::NotBusy(QtHost &host)
    : m_host(host)
    , m_busy(host.m_busy)
{
    if (m_busy > 0)
        QApplication::restoreOverrideCursor();
    m_host.m_busy = 0;
}

QtHost::NotBusy::~NotBusy()
{
    // Presses inside the window have paired up by now.
    m_host.m_busy = m_busy;
    if (m_busy > 0)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtHost::present(FormInstance &window, const std::function<void()> &created)
{
    const NotBusy idle(*this);
    FormWindow dialog(window, topWindow());
    m_chain.append(&dialog);
    created();
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.centre();
    QTimer::singleShot(0, &dialog, [&window] { window.runShown(); });
    dialog.exec();
    m_chain.removeLast();
}

MessageAnswer QtHost::messageBox(const Message &text, MessageButtons buttons, const Message &title)
{
    const NotBusy idle(*this);
    QMessageBox box(QMessageBox::NoIcon, translations().text(title), translations().text(text),
                    buttons == MessageButtons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok,
                    topWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    return box.clickedButton() == box.button(QMessageBox::Cancel) ? MessageAnswer::Cancel : MessageAnswer::Ok;
}

std::optional<Text> QtHost::chooseFile(const FileChooserSpec &spec, const Text &currentName)
{
    const NotBusy idle(*this);
    QFileDialog dialog(topWindow(), translations().windowText({}, spec.title));
    dialog.setAcceptMode(spec.saveChooser ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(spec.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (spec.chooseFolder) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
    }
    if (spec.saveChooser && !spec.overwritePrompt)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!spec.initialDirectory.isEmpty())
        dialog.setDirectory(spec.initialDirectory);
    if (!spec.defaultExtension.isEmpty())
        dialog.setDefaultSuffix(spec.defaultExtension);
    QStringList filters;
    for (const FileFilter &filter : chooserFilters(spec.filter)) {
        // An entry without a pattern lists every file.
        Text pattern = filter.pattern.trimmed();
        pattern.replace(u';', u' ');
        filters.append(
            u"%1 (%2)"_s.arg(translations().windowText({}, filter.description), pattern.isEmpty() ? u"*"_s : pattern));
    }
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(filters.value(spec.initialFilter, filters.first()));
    }
    if (!currentName.isEmpty())
        dialog.selectFile(currentName);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

void QtHost::useLanguage(Language language)
{
    Host::chooseLanguage(language);
    m_qtTexts.follow(language);
    retranslateWindows();
}

void QtHost::chooseLanguage(Language language)
{
    useLanguage(language);
    // Told in the language just chosen.
    if (const Message unsaved = m_settings ? storeLanguage(*m_settings, language) : Message(); !unsaved.isEmpty())
        messageBox(unsaved, MessageButtons::Ok, Msg::TitleError);
}

void QtHost::runAside(const std::function<void()> &work, const std::function<void()> &poll)
{
    QEventLoop loop;
    std::atomic<bool> done = false;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, &loop, [&] {
        poll();
        if (done)
            loop.quit();
    });
    std::thread worker([&] {
        work();
        done = true;
    });
    ticks.start(40);
    loop.exec();
    worker.join();
    poll();
}

} // namespace qm::ui
