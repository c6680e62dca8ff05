// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/form.h"

#include <QList>
#include <QObject>
#include <QStringView>

namespace qm::ui {

// Draws each of these windows once, off the screen and one window per turn of the event loop, so that what a
// window's first opening would otherwise load on the spot (the font sizes its captions fit in, their glyphs, the
// style's parts for its controls) is ready when the user opens it: its first opening is as quick as a later one.
// A window is drawn ahead once a run; the windows are built over a session of their own that no handler ever
// runs in, so nothing is shown, asked or read. The object returned is deleted once every window is drawn; it is
// null when there is none left to draw.
// A window's button that opens another window draws that one ahead when the pointer or the focus comes to it.
QObject *drawAhead(Session &session, QList<const FormTemplate *> forms);

// Whether the window with this id has been drawn ahead in this run.
bool isDrawnAhead(QStringView windowId);

} // namespace qm::ui
