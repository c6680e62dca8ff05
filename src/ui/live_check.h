// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/check.h"
#include "core/form.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>

class QLabel;

namespace qm::ui {

class MultiLineBox;

// Whether the box gets a check strip: it holds a script or the fusion document.
bool hasCheckStrip(const ControlSpec &box);
// Where the strip goes: right under the box, as wide as it, one line high. A window grows to hold it.
QRect checkStripGeometry(const ControlSpec &box);
// The strip's name: the box's, with "::check" after it.
QString checkStripName(const ControlSpec &box);

// Checks a box's text as the game will read it whenever the text changes, after a press or as the user types,
// and shows on the strip under it the first problem with its line and column, and every problem in the strip's
// tooltip. The check waits for a pause in the typing and runs on a worker thread: typing in a box of many
// megabytes stays as quick as in an empty one.
class LiveCheck final : public QObject
{
    Q_OBJECT
public:
    LiveCheck(MultiLineBox *box, QLabel *strip, bool fusionDocument, const Translations &translations);
    ~LiveCheck() override;

    // The strip in the language of the moment.
    void showTexts();
    // No check waits or runs: the strip shows the box's text as it is.
    bool isSettled() const { return !m_timer.isActive() && !m_running; }

Q_SIGNALS:
    // The strip shows the result of a check that has just ended.
    void checked();

private:
    void textChanged();
    void start();
    void finished(const Text &text, const QList<check::Problem> &problems);

    MultiLineBox *m_box;
    QLabel *m_strip;
    const bool m_fusionDocument;
    const Translations &m_translations;
    QTimer m_timer;
    QThreadPool m_worker;
    bool m_running = false;
    bool m_changedMeanwhile = false;
    Message m_line;
    Message m_details;
    bool m_clean = true;
};

} // namespace qm::ui
