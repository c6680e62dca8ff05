// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// The jars a pack's pictures come from: its mods and the game's client jar.
namespace qm::pictures {

// A jar as it was when read: a change of size or time means it must be read again.
struct JarStamp
{
    QString path;
    qint64 size = 0;
    qint64 modified = 0; // milliseconds since the epoch

    bool operator==(const JarStamp &) const = default;
};

// The client jar of Minecraft 1.12.2 that launchers keep beside or above the instance: versions/1.12.2/1.12.2.jar
// (the game's own launcher and most others), or libraries/com/mojang/minecraft/1.12.2/minecraft-1.12.2-client.jar
// (MultiMC and its kin), looked for in the pack folder and each folder above it. Empty when there is none.
QString findClientJar(const QString &pack);

// The pack's mod jars (mods/*.jar and *.zip, and mods/1.12.2/), by name, then the client jar if given: a mod's
// assets win over the game's, as they do in the game.
QList<JarStamp> packJars(const QString &pack, const QString &clientJar);

} // namespace qm::pictures
