// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/session_windows.h"

#include "ui/controls.h"

namespace qm::ui {

SessionWindows::SessionWindows(Session &session)
    : drawAhead(session)
{}

SessionWindows::~SessionWindows() = default;

QIcon SessionWindows::icon(const QString &resource)
{
    auto known = m_icons.constFind(resource);
    if (known == m_icons.cend())
        known = m_icons.insert(resource, pictureIcon(resource));
    return *known;
}

SessionWindows &sessionWindows(Session &session)
{
    // Only this function puts anything there.
    if (!session.binder)
        session.binder = std::make_unique<SessionWindows>(session);
    return static_cast<SessionWindows &>(*session.binder);
}

} // namespace qm::ui
