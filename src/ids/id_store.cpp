// SPDX-License-Identifier: GPL-3.0-or-later
#include "id_store.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace qm::ids {

IdStore::IdStore(QString folder)
    : m_path(QDir(folder).filePath(u"game-ids.dat"_s))
{}

IdStore::~IdStore() = default;

QString IdStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

const IdTable &IdStore::table()
{
    if (!m_loaded) {
        m_loaded = true;
        QFile file(m_path);
        if (file.open(QIODevice::ReadOnly)) {
            if (std::optional<IdTable> stored = IdTable::fromBytes(file.readAll()))
                m_table = std::move(*stored);
        }
        if (std::function<void()> hook = std::exchange(m_onFirstUse, {}))
            hook();
    }
    return m_table;
}

bool IdStore::replace(IdTable table, QString *reason)
{
    auto fail = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder))
        return fail(u"无法创建文件夹 %1"_s.arg(QDir::toNativeSeparators(folder)));
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    const QByteArray bytes = table.toBytes();
    if (file.write(bytes) != bytes.size() || !file.commit())
        return fail(file.errorString());
    m_ranker.reset();
    m_table = std::move(table);
    m_loaded = true;
    return true;
}

IdRanker &IdStore::ranker()
{
    if (!m_ranker)
        m_ranker = std::make_unique<IdRanker>(table());
    return *m_ranker;
}

} // namespace qm::ids
