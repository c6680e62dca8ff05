// SPDX-License-Identifier: GPL-3.0-or-later
#include "ids/id_store.h"

#include "platform/outside_file.h"
#include "platform/write_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace qm::ids {

IdStore::IdStore(QString folder, qint64 largestFile)
    : m_path(QDir(folder).filePath(u"game-ids.dat"_s))
    , m_largestFile(largestFile)
{}

IdStore::~IdStore() = default;

QString IdStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

const IdTable &IdStore::table()
{
    if (!m_loaded)
        takeStored(readStored());
    return m_table;
}

IdStore::Stored IdStore::readStored(Progress *progress) const
{
    Stored stored;
    // Nothing stored is no damage: no table was imported yet.
    if (!QFileInfo::exists(m_path))
        return stored;
    const OutsideFile file = readOutsideFile(m_path, m_largestFile, progress);
    Message reason = file.error;
    if (file.ok()) {
        if (std::optional<IdTable> table = IdTable::fromBytes(file.bytes, &reason))
            stored.table = std::move(*table);
    }
    if (stored.table.isEmpty())
        stored.damage = reason;
    return stored;
}

void IdStore::takeStored(Stored stored)
{
    if (m_loaded)
        return;
    m_loaded = true;
    m_table = std::move(stored.table);
    m_damage = std::move(stored.damage);
    if (std::function<void()> hook = std::exchange(m_onFirstUse, {}))
        hook();
}

bool IdStore::replace(IdTable table, Message *reason)
{
    if (!write(table, reason))
        return false;
    use(std::move(table));
    return true;
}

void IdStore::use(IdTable table)
{
    m_ranker.reset();
    m_damage = {};
    m_table = std::move(table);
    m_loaded = true;
}

bool IdStore::write(const IdTable &table, Message *reason) const
{
    auto fail = [reason](const Message &why) {
        if (reason)
            *reason = why;
        return false;
    };
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(Message(Msg::CannotCreateFolder, {QDir::toNativeSeparators(folder)}));
    const QByteArray bytes = table.toBytes();
    if (bytes.size() > m_largestFile)
        return fail(Message(Msg::StoreTooLarge, {sizeText(m_largestFile)}));
    Message why;
    if (!writeFile(m_path, bytes, &why))
        return fail(why);
    return true;
}

Message IdStore::takeDamage()
{
    return std::exchange(m_damage, Message());
}

IdRanker &IdStore::ranker()
{
    if (!m_ranker)
        m_ranker = std::make_unique<IdRanker>(table());
    return *m_ranker;
}

} // namespace qm::ids
