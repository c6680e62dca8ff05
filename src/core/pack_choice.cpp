// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pack_choice.h"

#include "core/files.h"
#include "core/game_ids.h"
#include "ids/id_store.h"
#include "pack/pack_layout.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

const QString packKey = u"pack/folder"_s;
const QString clientJarKey = u"pack/clientJar"_s;

} // namespace

PackChoice::PackChoice()
    : m_settings(std::make_unique<QSettings>(QSettings::UserScope, u"Quillmere"_s, u"Quillmere"_s))
{}

PackChoice::PackChoice(const QString &settingsFile)
    : m_settings(std::make_unique<QSettings>(settingsFile, QSettings::IniFormat))
{}

PackChoice::~PackChoice() = default;

Text PackChoice::folder() const
{
    return m_settings->value(packKey).toString();
}

Message PackChoice::choose(const Text &folder)
{
    return saveSetting(*m_settings, packKey, folder);
}

Message PackChoice::clear()
{
    return saveSetting(*m_settings, packKey, QVariant());
}

Text PackChoice::clientJar() const
{
    return m_settings->value(clientJarKey).toString();
}

Message PackChoice::chooseClientJar(const Text &jar)
{
    return saveSetting(*m_settings, clientJarKey, jar);
}

Text chosenPack(const Session &session)
{
    return session.pack ? session.pack->folder() : Text();
}

void followPackIds(Session &session)
{
    const Text pack = chosenPack(session);
    if (pack.isEmpty() || !session.gameIds)
        return;
    // A table not read yet follows the pack at its first use, which this is.
    if (!session.gameIds->isLoaded() && session.gameIds->hasFirstUse()) {
        prepareGameIds(session);
        return;
    }
    const ids::IdTable stored = gameIdTable(session);
    ids::IdImport imported;
    // The pack's log or world is read aside; cancelled, the table stays as it is.
    if (!session.host.waitFor(Message(Msg::ReadingPackIds, {QDir::toNativeSeparators(pack)}), [&](Progress &progress) {
            imported = pack::followPackTable(pack::readPackLayout(pack, &progress, pack::Listing::IdSourcesOnly),
                                             stored, &progress);
        }))
        return;
    if (!imported.table) {
        if (!imported.error.isEmpty())
            messageBox(session, Message(Msg::CannotFollowPack, {imported.error}), MessageButtons::Ok,
                       Msg::TitleError);
        return;
    }
    if (!mayReplaceGameIds(session, *imported.table))
        return;
    storeGameIds(session, std::move(*imported.table));
}

void followPackIdsOnFirstUse(Session &session)
{
    if (session.gameIds)
        session.gameIds->setOnFirstUse([&session] { followPackIds(session); });
}

} // namespace qm
