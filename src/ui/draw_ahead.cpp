// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/draw_ahead.h"

#include "ui/form_window.h"

#include <QCoreApplication>
#include <QImage>
#include <QSet>
#include <QTimer>

namespace qm::ui {

namespace {

// The windows drawn ahead in this run, and those waiting for their turn.
QSet<QString> &drawn()
{
    static QSet<QString> ids;
    return ids;
}

QSet<QString> &waiting()
{
    static QSet<QString> ids;
    return ids;
}

class DrawAhead : public QObject
{
public:
    DrawAhead(Session &session, QList<const FormTemplate *> forms)
        : QObject(QCoreApplication::instance())
        // No ID table and no pack: a window drawn here asks for neither, and no box completes anything.
        , m_aside(session.host, session.runDirectory, session.catalog)
        , m_forms(std::move(forms))
    {
        // A zero-interval timer runs when the event loop has nothing else to do: input comes first.
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, &DrawAhead::drawNext);
        m_timer.start();
    }

private:
    void drawNext()
    {
        if (m_next >= m_forms.size()) {
            m_timer.stop();
            deleteLater();
            return;
        }
        const FormTemplate &form = *m_forms[m_next++];
        {
            FormInstance instance(form, m_aside);
            FormWindow window(instance);
            QImage frame(window.size(), QImage::Format_ARGB32_Premultiplied);
            window.render(&frame);
        }
        waiting().remove(form.id);
        drawn().insert(form.id);
    }

    Session m_aside;
    QList<const FormTemplate *> m_forms;
    qsizetype m_next = 0;
    QTimer m_timer;
};

} // namespace

QObject *drawAhead(Session &session, QList<const FormTemplate *> forms)
{
    forms.removeIf(
        [](const FormTemplate *form) { return !form || drawn().contains(form->id) || waiting().contains(form->id); });
    if (forms.isEmpty())
        return nullptr;
    for (const FormTemplate *form : std::as_const(forms))
        waiting().insert(form->id);
    return new DrawAhead(session, std::move(forms));
}

bool isDrawnAhead(QStringView windowId)
{
    return drawn().contains(windowId.toString());
}

} // namespace qm::ui
