// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/live_check.h"

#include "core/check_report.h"
#include "ui/multi_line_box.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace qm::ui {

namespace {

constexpr int stripGap = 2;
constexpr int stripHeight = 18;

// How long the check waits after the last change: a little longer for a box that takes a while to read out.
int pauseBefore(const MultiLineBox &box)
{
    constexpr int largeBox = 1 << 20; // characters
    return box.document()->characterCount() > largeBox ? 600 : 150;
}

} // namespace

bool hasCheckStrip(const ControlSpec &box)
{
    return box.kind == ControlKind::EditBox && box.is(ControlFlag::MultiLine)
           && (box.is(ControlFlag::HoldsScript) || box.is(ControlFlag::HoldsFusionDocument));
}

QRect checkStripGeometry(const ControlSpec &box)
{
    const QRect &under = box.geometry;
    return {under.left(), under.bottom() + 1 + stripGap, under.width(), stripHeight};
}

QString checkStripName(const ControlSpec &box)
{
    return box.name + u"::check"_s;
}

LiveCheck::LiveCheck(MultiLineBox *box, QLabel *strip, bool fusionDocument, const Translations &translations)
    : QObject(box)
    , m_box(box)
    , m_strip(strip)
    , m_fusionDocument(fusionDocument)
    , m_translations(translations)
{
    m_strip->setTextFormat(Qt::PlainText);
    m_strip->setContentsMargins(2, 0, 2, 0);
    m_timer.setSingleShot(true);
    m_worker.setMaxThreadCount(1);
    connect(&m_timer, &QTimer::timeout, this, &LiveCheck::start);
    connect(m_box, &QPlainTextEdit::textChanged, this, &LiveCheck::textChanged);
    textChanged();
}

LiveCheck::~LiveCheck()
{
    // A check still running reports to nobody: its result is dropped with this object's posted events.
    m_worker.waitForDone();
}

void LiveCheck::textChanged()
{
    if (m_running)
        m_changedMeanwhile = true;
    m_timer.start(pauseBefore(*m_box));
}

void LiveCheck::start()
{
    if (m_running) {
        m_changedMeanwhile = true;
        return;
    }
    m_running = true;
    m_changedMeanwhile = false;
    m_worker.start([this, text = m_box->text(), fusion = m_fusionDocument] {
        const QList<check::Problem> problems =
            text.trimmed().isEmpty() ? QList<check::Problem>() : checkAsWritten(text, fusion);
        QMetaObject::invokeMethod(
            this, [this, text, problems] { finished(text, problems); }, Qt::QueuedConnection);
    });
}

void LiveCheck::finished(const Text &text, const QList<check::Problem> &problems)
{
    m_running = false;
    const CheckStrip strip = checkStrip(text, problems, m_fusionDocument);
    m_line = strip.line;
    m_details = strip.details;
    m_clean = strip.clean;
    showTexts();
    // A change while the check ran is checked once the pause after it is over.
    if (m_changedMeanwhile && !m_timer.isActive())
        m_timer.start(0);
    m_changedMeanwhile = false;
    Q_EMIT checked();
}

void LiveCheck::showTexts()
{
    const QString line = m_translations.text(m_line);
    const QString shown = line.section(u'\n', 0, 0);
    m_strip->setText(m_strip->fontMetrics().elidedText(shown, Qt::ElideRight, m_strip->contentsRect().width()));
    m_strip->setToolTip(m_details.isEmpty() ? (shown == m_strip->text() ? QString() : line)
                                            : m_translations.text(m_details));
    QPalette colours = m_strip->palette();
    colours.setColor(QPalette::WindowText, m_clean ? QColor(0x2E, 0x6B, 0x30) : QColor(0xB0, 0x1C, 0x1C));
    m_strip->setPalette(colours);
}

} // namespace qm::ui
