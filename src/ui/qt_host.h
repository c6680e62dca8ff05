// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/form.h"
#include "ui/language.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class QSettings;

namespace qm::ui {

class FormWindow;

// The desktop: real windows, modal over the chain of open windows, Qt's message boxes and file chooser.
class QtHost final : public Host
{
public:
    // The user's choice of language is remembered in these settings; with none, it lasts for the run.
    explicit QtHost(QSettings *settings = nullptr);
    ~QtHost() override;

    // Shows the start-up window, not modal; it lives until the user closes it.
    FormWindow *showMain(FormInstance &main);

    void present(FormInstance &window, const std::function<void()> &created) override;
    MessageAnswer messageBox(const Message &text, MessageButtons buttons, const Message &title) override;
    std::optional<Text> chooseFile(const FileChooserSpec &spec, const Text &currentName) override;
    // Takes effect at once in every open window, and is remembered for later runs; a message box says so when
    // it cannot be.
    void chooseLanguage(Language language) override;
    // The language of the windows from now on, not remembered: the one a run starts in.
    void useLanguage(Language language);
    // Reads Qt's own Chinese texts (dialog buttons, the file chooser): a start-up leaves them until the first
    // frame is on the screen.
    void loadQtTranslations() { m_qtTexts.loadChinese(); }
    // The windows go on painting; for the first moment they take no input, then a modal window shows the work's
    // progress and its Cancel button.
    bool waitFor(const Message &what, const Work &work) override;
    void startAside(FormInstance &window, Work work, std::function<void()> poll,
                    std::function<void()> finished) override;
    void stopAside(FormInstance &window) override;
    // How long work runs before its window shows.
    static constexpr int quietMilliseconds = 300;
    // The wait pointer over every window of the program while a press works.
    void beginBusy() override;
    void endBusy() override;

private:
    // The normal pointer while a window or message box opened during a press is up.
    class NotBusy
    {
    public:
        explicit NotBusy(QtHost &host);
        ~NotBusy();
        NotBusy(const NotBusy &) = delete;
        NotBusy &operator=(const NotBusy &) = delete;

    private:
        QtHost &m_host;
        int m_busy;
    };

    QWidget *topWindow() const;
    struct Aside;
    void tick(Aside *aside);
    void end(Aside *aside);

    QSettings *m_settings;
    QtTexts m_qtTexts;
    QList<QPointer<QWidget>> m_chain;
    int m_busy = 0;
    std::vector<std::unique_ptr<Aside>> m_aside;
};

} // namespace qm::ui
