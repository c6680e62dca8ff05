// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "message/translation.h"
#include "platform/progress.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace qm::ui {

// The window of work the user waits for: what is being done, how far it has come (a bar that moves without end
// while the work cannot tell) and Cancel. Closing it cancels too; it stays until the work has stopped.
class WorkWindow : public QDialog
{
    Q_OBJECT
public:
    WorkWindow(const QString &what, const Translations &translations, Progress &progress, QWidget *parent);

    // Shows how far the work has come.
    void showProgress();

protected:
    void reject() override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void cancel();

    const Translations &m_translations;
    Progress &m_progress;
    QLabel *m_what;
    QProgressBar *m_bar;
    QPushButton *m_cancel;
    bool m_ended = false;

    friend class QtHost;
};

} // namespace qm::ui
