// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/jar_reader.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>
#include <unzip.h>

#include <QFileInfo>

namespace qm::pictures {

struct JarReader::Zip
{
    QuaZip zip;
    bool open = false;
};

JarReader::JarReader(const QString &path)
    : m_zip(std::make_unique<Zip>())
{
    // A folder, a device or a pipe named like a jar is no jar.
    const QFileInfo file(path);
    if (!file.isFile())
        return;
    m_zip->zip.setZipName(path);
    // Jars name their entries in UTF-8 whether or not they set the flag that says so.
    m_zip->zip.setUtf8Enabled(true);
    if (!m_zip->zip.open(QuaZip::mdUnzip))
        return;
    const int entries = m_zip->zip.getEntriesCount();
    m_zip->open = entries >= 0 && entries <= maxEntries;
}

JarReader::~JarReader() = default;

bool JarReader::isOpen() const
{
    return m_zip->open;
}

bool JarReader::forEach(const std::function<bool(const Entry &)> &visit)
{
    if (!m_zip->open)
        return false;
    QuaZip &zip = m_zip->zip;
    int seen = 0;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        if (++seen > maxEntries)
            return false;
        QuaZipFileInfo64 info;
        if (!zip.getCurrentFileInfo(&info))
            return false;
        unz64_file_pos place{};
        if (unzGetFilePos64(zip.getUnzFile(), &place) != UNZ_OK)
            return false;
        const Entry entry{info.name, qint64(info.uncompressedSize), {place.pos_in_zip_directory, place.num_of_file}};
        if (!visit(entry))
            return false;
    }
    return zip.getZipError() == UNZ_OK;
}

std::optional<QByteArray> JarReader::readCurrent(qint64 limit)
{
    if (!m_zip->open || m_budget <= 0)
        return std::nullopt;
    limit = std::min(limit, m_budget);
    QuaZipFile file(&m_zip->zip);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The declared size is only a hint: the bytes are counted as they inflate.
    QByteArray bytes;
    char chunk[16384];
    while (true) {
        const qint64 got = file.read(chunk, sizeof chunk);
        if (got < 0) {
            m_budget -= bytes.size();
            return std::nullopt;
        }
        if (got == 0)
            break;
        if (bytes.size() + got > limit) {
            m_budget -= bytes.size() + got;
            return std::nullopt;
        }
        bytes.append(chunk, got);
    }
    m_budget -= bytes.size();
    file.close();
    // A damaged entry shows at the end, in its checksum.
    if (file.getZipError() != UNZ_OK)
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> JarReader::read(const Position &position, qint64 limit)
{
    if (!m_zip->open)
        return std::nullopt;
    // QuaZip opens only the entry it has gone to itself: go to the first, then where the position says.
    if (!m_zip->zip.goToFirstFile())
        return std::nullopt;
    unz64_file_pos place{};
    place.pos_in_zip_directory = position.directoryOffset;
    place.num_of_file = position.entryNumber;
    if (unzGoToFilePos64(m_zip->zip.getUnzFile(), &place) != UNZ_OK)
        return std::nullopt;
    return readCurrent(limit);
}

bool isPlainEntryName(QStringView name)
{
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(u'\\') || name.contains(u':'))
        return false;
    for (QStringView part : name.tokenize(u'/')) {
        if (part.isEmpty() || part == u"." || part == u"..")
            return false;
    }
    return true;
}

} // namespace qm::pictures
