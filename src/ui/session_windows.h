// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/form.h"
#include "ui/draw_ahead.h"

#include <QHash>
#include <QIcon>
#include <QMargins>

namespace qm::ui {

// What the binding keeps for the windows of one session from one opening to the next. It is made the first time
// a window of the session is built and goes with the session: nothing of one run is left for another, and
// nothing outlives what it uses (the session's desktop and catalog, the application its pictures belong to).
class SessionWindows final : public BinderState
{
public:
    explicit SessionWindows(Session &session);
    ~SessionWindows() override;

    // A window icon from one of the program's pictures (see pictureIcon), made once a session: a window that
    // opens again does not read its pictures again.
    QIcon icon(const QString &resource);

    // The frame the window manager put around the last window it framed; a new window starts from it.
    QMargins frame;
    // The windows drawn off the screen before their first opening.
    DrawAhead drawAhead;

private:
    QHash<QString, QIcon> m_icons;
};

// The session's, made the first time it is asked for.
SessionWindows &sessionWindows(Session &session);

} // namespace qm::ui
