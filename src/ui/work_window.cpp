// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/work_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::ui {

WorkWindow::WorkWindow(const QString &what, const Translations &translations, Progress &progress, QWidget *parent)
    : QDialog(parent)
    , m_translations(translations)
    , m_progress(progress)
    , m_what(new QLabel(what, this))
    , m_bar(new QProgressBar(this))
    , m_cancel(new QPushButton(translations.text(Msg::CancelButton), this))
{
    setObjectName(QStringLiteral("WorkWindow"));
    setWindowTitle(translations.text(Msg::TitleWorking));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    m_what->setWordWrap(true);
    m_what->setMinimumWidth(360);
    m_bar->setTextVisible(false);
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, &WorkWindow::cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_what);
    layout->addWidget(m_bar);
    layout->addWidget(m_cancel, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    showProgress();
}

void WorkWindow::showProgress()
{
    m_cancel->setEnabled(m_progress.stoppable() && !m_progress.cancelled());
    const int percent = m_progress.percent();
    if (percent < 0) {
        m_bar->setRange(0, 0);
    } else {
        m_bar->setRange(0, 100);
        m_bar->setValue(percent);
    }
}

void WorkWindow::cancel()
{
    if (m_progress.cancelled() || !m_progress.stoppable())
        return;
    m_progress.cancel();
    m_cancel->setEnabled(false);
    m_what->setText(m_translations.text(Msg::Stopping));
}

void WorkWindow::reject()
{
    // The window goes when the work has stopped, not before.
    cancel();
}

void WorkWindow::closeEvent(QCloseEvent *event)
{
    cancel();
    if (m_ended)
        event->accept();
    else
        event->ignore();
}

void WorkWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        cancel();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace qm::ui
