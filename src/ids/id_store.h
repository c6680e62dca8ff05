// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ids/fuzzy.h"
#include "ids/id_table.h"
#include "platform/outside_file.h"

#include <functional>
#include <memory>

namespace qm::ids {

// The imported table, kept in one file of the program's data folder between runs. The file is read the
// first time the table is asked for, not before; importing replaces it whole, atomically.
class IdStore
{
public:
    // The stored file is never larger than largestFile: the table is refused at import rather than stored
    // where it could not be read back.
    explicit IdStore(QString folder, qint64 largestFile = largestOutsideFile);
    ~IdStore();
    // The program's data folder of this user (QStandardPaths::AppDataLocation).
    static QString defaultFolder();

    QString filePath() const { return m_path; }

    // The stored table; empty when none was imported or the stored file is damaged.
    const IdTable &table();
    bool isLoaded() const { return m_loaded; }
    // Once the table is loaded: why the stored file gave no table although there is one, or empty. The first
    // call after loading gives it, later ones give nothing, so that the user is told once.
    Message takeDamage();
    // The ranking of the stored table for completion, prepared the first time it is asked for.
    IdRanker &ranker();
    bool hasRanker() const { return bool(m_ranker); }

    // Called once, right after the stored table was first read: it may replace the table (a newer source).
    void setOnFirstUse(std::function<void()> hook) { m_onFirstUse = std::move(hook); }
    bool hasFirstUse() const { return bool(m_onFirstUse); }

    // Stores the table, then uses it. On failure the stored file and the table in use stay as they were,
    // and reason (if given) says why.
    bool replace(IdTable table, Message *reason = nullptr);

    // The same in steps, for a desktop that reads and writes large tables on another thread while its own goes on:
    // what the stored file holds (read on any thread; nothing of the store changes), then taken as the table in use
    // (unless a table is in use already), the first-use hook run.
    struct Stored
    {
        IdTable table;
        Message damage;
    };
    Stored readStored(Progress *progress = nullptr) const;
    void takeStored(Stored stored);
    // The table written to the stored file (on any thread; nothing of the store changes), then used.
    bool write(const IdTable &table, Message *reason = nullptr) const;
    void use(IdTable table);

private:
    QString m_path;
    qint64 m_largestFile;
    IdTable m_table;
    bool m_loaded = false;
    Message m_damage;
    std::unique_ptr<IdRanker> m_ranker;
    std::function<void()> m_onFirstUse;
};

} // namespace qm::ids
