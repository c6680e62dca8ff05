// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt_host.h"

#include "ui/form_window.h"
#include "ui/work_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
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
    // Closing a window ends the work it does aside.
    stopAside(window);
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

bool QtHost::waitFor(const Message &what, const Work &work)
{
    Progress progress;
    std::atomic<bool> done = false;
    std::thread worker([&] {
        work(progress);
        done = true;
    });
    QElapsedTimer clock;
    clock.start();
    {
        // Short work ends before anything shows: the windows paint meanwhile, and take input only after it.
        QEventLoop loop;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
            if (done || clock.elapsed() >= quietMilliseconds)
                loop.quit();
        });
        tick.start(5);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (!done) {
        // A modal window of its own: the user may cancel, and can do nothing else while the work goes on (a
        // window closed now would leave the work's caller in a window that is gone).
        const NotBusy idle(*this);
        WorkWindow window(translations().text(what), translations(), progress, topWindow());
        m_chain.append(&window);
        QEventLoop loop;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
            window.showProgress();
            if (done)
                loop.quit();
        });
        tick.start(40);
        window.setWindowModality(Qt::ApplicationModal);
        window.show();
        loop.exec();
        window.m_ended = true;
        m_chain.removeLast();
    }
    worker.join();
    return !progress.cancelled();
}

struct QtHost::Aside
{
    FormInstance *window = nullptr;
    Progress progress;
    std::atomic<bool> done = false;
    std::thread worker;
    QTimer *timer = nullptr;
    bool ticking = false;
    std::function<void()> poll;
    std::function<void()> finished;
};

void QtHost::startAside(FormInstance &window, Work work, std::function<void()> poll, std::function<void()> finished)
{
    auto aside = std::make_unique<Aside>();
    Aside *running = aside.get();
    running->window = &window;
    running->poll = std::move(poll);
    running->finished = std::move(finished);
    running->timer = new QTimer;
    QObject::connect(running->timer, &QTimer::timeout, running->timer, [this, running] { tick(running); });
    m_aside.push_back(std::move(aside));
    running->worker = std::thread([running, work = std::move(work)] {
        work(running->progress);
        running->done = true;
    });
    running->timer->start(40);
}

void QtHost::tick(Aside *aside)
{
    if (aside->ticking)
        return;
    aside->ticking = true;
    // Read before the poll: what the poll takes then is all the work gave.
    const bool ended = aside->done;
    if (aside->poll)
        aside->poll();
    if (!ended) {
        aside->ticking = false;
        return;
    }
    std::function<void()> finished = std::move(aside->finished);
    end(aside);
    if (finished)
        finished();
}

void QtHost::end(Aside *aside)
{
    aside->timer->stop();
    // A timer whose signal runs now goes once the signal has run.
    if (aside->ticking)
        aside->timer->deleteLater();
    else
        delete aside->timer;
    aside->worker.join();
    std::erase_if(m_aside, [aside](const std::unique_ptr<Aside> &running) { return running.get() == aside; });
}

void QtHost::stopAside(FormInstance &window)
{
    std::vector<Aside *> ending;
    for (const std::unique_ptr<Aside> &aside : m_aside) {
        if (aside->window == &window) {
            aside->progress.cancel();
            ending.push_back(aside.get());
        }
    }
    for (Aside *aside : ending)
        end(aside);
}

QtHost::QtHost(QSettings *settings)
    : m_settings(settings)
{}

QtHost::~QtHost()
{
    for (const std::unique_ptr<Aside> &aside : m_aside)
        aside->progress.cancel();
    while (!m_aside.empty())
        end(m_aside.back().get());
}

} // namespace qm::ui
