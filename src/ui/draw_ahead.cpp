// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/draw_ahead.h"

#include "ui/form_window.h"
#include "ui/session_windows.h"

#include <QImage>

#include <algorithm>

namespace qm::ui {

DrawAhead::DrawAhead(Session &session)
    : m_session(session)
{
    // A zero-interval timer runs when the event loop has nothing else to do: input comes first.
    m_timer.setInterval(0);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { drawNext(); });
}

DrawAhead::~DrawAhead() = default;

void DrawAhead::draw(QList<const FormTemplate *> forms)
{
    forms.removeIf([this](const FormTemplate *form) {
        return !form || m_drawn.contains(form->id)
               || std::any_of(m_queue.cbegin(), m_queue.cend(),
                              [form](const FormTemplate *queued) { return queued->id == form->id; });
    });
    if (forms.isEmpty())
        return;
    if (!m_aside)
        m_aside = std::make_unique<Session>(m_session.host, m_session.runDirectory, m_session.catalog);
    m_queue.append(forms);
    m_timer.start();
}

bool DrawAhead::isDrawn(QStringView windowId) const
{
    return m_drawn.contains(windowId.toString());
}

void DrawAhead::drawNext()
{
    if (m_queue.isEmpty()) {
        m_timer.stop();
        return;
    }
    const FormTemplate &form = *m_queue.takeFirst();
    // In the frame the session's windows have, at the size they open in.
    sessionWindows(*m_aside).frame = sessionWindows(m_session).frame;
    {
        FormInstance instance(form, *m_aside);
        FormWindow window(instance);
        QImage frame(window.size(), QImage::Format_ARGB32_Premultiplied);
        window.render(&frame);
    }
    m_drawn.insert(form.id);
    if (m_queue.isEmpty())
        m_timer.stop();
}

void drawAhead(Session &session, QList<const FormTemplate *> forms)
{
    sessionWindows(session).drawAhead.draw(std::move(forms));
}

bool isDrawnAhead(Session &session, QStringView windowId)
{
    return sessionWindows(session).drawAhead.isDrawn(windowId);
}

bool isDrawingAhead(Session &session)
{
    return sessionWindows(session).drawAhead.isDrawing();
}

} // namespace qm::ui
