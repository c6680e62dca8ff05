// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/form.h"

#include <QList>
#include <QSet>
#include <QStringView>
#include <QTimer>

#include <memory>

namespace qm::ui {

// Draws windows once each, off the screen and one window per turn of the event loop, so that what a window's
// first opening would otherwise load on the spot (the font sizes its captions fit in, their glyphs, the style's
// parts for its controls) is ready when the user opens it: its first opening is as quick as a later one.
// A window is drawn ahead once a session; the windows are built over a session of their own that no handler
// ever runs in, so nothing is shown, asked or read. Each session has one (sessionWindows(session).drawAhead),
// which stops with it.
// A window's button that opens another window draws that one ahead when the pointer or the focus comes to it.
class DrawAhead
{
public:
    explicit DrawAhead(Session &session);
    ~DrawAhead();
    DrawAhead(const DrawAhead &) = delete;
    DrawAhead &operator=(const DrawAhead &) = delete;

    // Queues those of these windows that are neither drawn nor queued yet.
    void draw(QList<const FormTemplate *> forms);
    // Whether the window with this id has been drawn ahead.
    bool isDrawn(QStringView windowId) const;
    // Whether windows are queued still.
    bool isDrawing() const { return !m_queue.isEmpty(); }

private:
    void drawNext();

    Session &m_session;
    // No ID table and no pack: a window drawn here asks for neither, and no box completes anything. Made when
    // the first window is queued.
    std::unique_ptr<Session> m_aside;
    QList<const FormTemplate *> m_queue;
    QSet<QString> m_drawn;
    QTimer m_timer;
};

// The same, for the session's windows.
void drawAhead(Session &session, QList<const FormTemplate *> forms);
bool isDrawnAhead(Session &session, QStringView windowId);
bool isDrawingAhead(Session &session);

} // namespace qm::ui
