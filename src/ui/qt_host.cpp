// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_host.h"

#include "ui/form_window.h"

#include <QApplication>
#include <QClipboard>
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

namespace {

constexpr char16_t zeroWidthSpace = u'\u200B';

// Qt breaks a line after "/" but never after "\\": a long Windows path would run past the box's edge and lose
// its file name. A zero-width space after each backslash lets it wrap there.
QString wrappingAtBackslashes(QString text)
{
    return text.replace(u'\\', u"\\\u200B"_s);
}

} // namespace

MessageAnswer QtHost::messageBox(const Message &text, MessageButtons buttons, const Message &title)
{
    const NotBusy idle(*this);
    QMessageBox box(QMessageBox::NoIcon, translations().text(title), wrappingAtBackslashes(translations().text(text)),
                    buttons == MessageButtons::OkCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok,
                    topWindow());
    box.setWindowModality(Qt::ApplicationModal);
    // The box's text copied (Ctrl+C on Windows) is the text itself: a path pasted elsewhere must be the path.
    QClipboard *clipboard = QGuiApplication::clipboard();
    QObject::connect(clipboard, &QClipboard::dataChanged, &box, [clipboard] {
        QString copied = clipboard->text();
        if (copied.contains(zeroWidthSpace))
            clipboard->setText(copied.remove(zeroWidthSpace));
    });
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
    // The extension of each filter that names one ("*.json"): a save chooser adds the one of the filter in use
    // to a name typed without one.
    QStringList extensions;
    for (const FileFilter &filter : chooserFilters(spec.filter)) {
        // An entry without a pattern lists every file.
        Text pattern = filter.pattern.trimmed();
        pattern.replace(u';', u' ');
        filters.append(
            u"%1 (%2)"_s.arg(translations().windowText({}, filter.description), pattern.isEmpty() ? u"*"_s : pattern));
        const bool oneExtension = pattern.startsWith(u"*.") && pattern.size() > 2 && !pattern.contains(u' ')
                                  && !pattern.sliced(2).contains(u'*');
        extensions.append(oneExtension ? pattern.sliced(2) : QString());
    }
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const qsizetype initial =
            spec.initialFilter >= 0 && spec.initialFilter < filters.size() ? spec.initialFilter : 0;
        dialog.selectNameFilter(filters[initial]);
        if (spec.saveChooser && !spec.defaultExtension.isEmpty()) {
            const auto follow = [&dialog, &filters, &extensions, &spec](qsizetype index) {
                dialog.setDefaultSuffix(extensions.value(index).isEmpty() ? spec.defaultExtension
                                                                          : extensions.value(index));
            };
            follow(initial);
            QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                             [&filters, follow](const QString &filter) { follow(filters.indexOf(filter)); });
        }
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
