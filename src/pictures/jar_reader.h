// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace qm::pictures {

// One jar (a zip file) of the pack, read and never written. Whatever it holds may be hostile: a name with "..",
// an entry that inflates to gigabytes, a hundred thousand entries, a file that is no zip at all. Every read is
// bounded in bytes, and the jar as a whole in entries and in inflated bytes.
class JarReader
{
public:
    // The most entries a jar may have; a larger one is not read at all.
    static constexpr int maxEntries = 250'000;
    // The most bytes read from one jar in all.
    static constexpr qint64 maxBytesPerJar = 256LL << 20;

    explicit JarReader(const QString &path);
    ~JarReader();
    JarReader(const JarReader &) = delete;
    JarReader &operator=(const JarReader &) = delete;

    // Whether the jar opened as a zip with a sane number of entries.
    bool isOpen() const;

    // Where an entry is, to come back to it without a search by name.
    struct Position
    {
        quint64 directoryOffset = 0;
        quint64 entryNumber = 0;
    };
    struct Entry
    {
        QString name; // as stored, '/'-separated
        qint64 size = 0; // as declared, which may lie
        Position position;
    };

    // Calls visit for every entry in the jar's order; visit may read the entry it is given with readCurrent().
    // Stops when visit returns false or the jar turns out damaged; false if the walk did not reach the end.
    bool forEach(const std::function<bool(const Entry &)> &visit);
    // The current entry's bytes, at most limit of them: nothing when it holds more, is damaged or the jar's
    // budget is spent.
    std::optional<QByteArray> readCurrent(qint64 limit);
    // An entry seen before, by its position.
    std::optional<QByteArray> read(const Position &position, qint64 limit);

private:
    struct Zip;
    std::unique_ptr<Zip> m_zip;
    qint64 m_budget = maxBytesPerJar;
};

// Whether a name inside a jar is one to take at all: relative, '/'-separated, without "." or ".." parts.
bool isPlainEntryName(QStringView name);

} // namespace qm::pictures
