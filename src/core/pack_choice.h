// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/form.h"

#include <QSettings>

#include <memory>

namespace qm {

// The pack folder the user chose, remembered for this user between runs. Each choice is saved at once; when it
// cannot be, it holds for the run, and the message that says so is returned (saveSetting).
class PackChoice
{
public:
    // The user's own settings of the program.
    PackChoice();
    // Settings kept in this file instead (tests, portable installs).
    explicit PackChoice(const QString &settingsFile);
    ~PackChoice();

    // Empty when no pack is chosen.
    Text folder() const;
    [[nodiscard]] Message choose(const Text &folder);
    [[nodiscard]] Message clear();

    // The game's client jar the user pointed at, for a pack whose launcher keeps it where it is not found;
    // empty when the user chose none.
    Text clientJar() const;
    [[nodiscard]] Message chooseClientJar(const Text &jar);

private:
    std::unique_ptr<QSettings> m_settings;
};

// The chosen pack folder of the session; empty when none is chosen or the run remembers none.
Text chosenPack(const Session &session);

// Brings the session's ID table up to the chosen pack's newest source, if it is not already; says nothing
// unless that fails.
void followPackIds(Session &session);

// Makes the table follow the pack the first time an ID box or a check asks for it.
void followPackIdsOnFirstUse(Session &session);

} // namespace qm
