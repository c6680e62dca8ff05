// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pictures/drawing.h"
#include "pictures/pack_jars.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QList>

#include <atomic>
#include <optional>

namespace qm::pictures {

// Whose picture an ID shows: its own, its base item's (a variant with none of its own), or none.
enum class Likeness : quint8 { None, Own, BaseItem };

struct PictureRef
{
    qint32 drawing = -1;
    Likeness likeness = Likeness::None;
    bool operator==(const PictureRef &) const = default;
};

// Every item picture a pack's jars can give, found by the IDs scripts use. Built once from the jars, then kept
// between runs as bytes; pictures are drawn from it when asked, not before. Once built it does not change, so
// that any thread may read it.
class PictureIndex
{
public:
    PictureIndex();

    // Reads the jars, several at once; the first of two jars that hold the same asset wins. A jar that is no
    // zip or is damaged gives what can be read of it, nothing more; cancel stops the work between two jars.
    static PictureIndex build(const QList<JarStamp> &jars, const std::atomic<bool> *cancel = nullptr);

    // The index as stored between runs, and back; damaged or foreign bytes give nothing.
    QByteArray toBytes() const;
    static std::optional<PictureIndex> fromBytes(const QByteArray &bytes);

    // The jars it was read from, as they were then.
    const QList<JarStamp> &jars() const { return m_jars; }
    qsizetype drawingCount() const { return m_drawings.size(); }
    qsizetype textureCount() const { return m_textures.size(); }

    // The picture of an item ID as scripts write it ("minecraft:wool:1", meta 0 left out), with its display name
    // ("Orange Wool"), which tells a variant's model where the mod's files give no meta: in order, a model
    // named for the meta ("<name>_<meta>"), a blockstate variant numbered by it, for meta 0 the item's own model,
    // a model or variant named as the item is ("ingot_copper" for "Copper Ingot"), and last the base item's.
    PictureRef find(QStringView id, QStringView displayName) const;

    // The picture, pixels wide and high: the placeholder for no picture, the base item's marked as such.
    QImage draw(const PictureRef &ref, int pixels) const;

private:
    qint32 byName(const QString &domain, const QString &item, QStringView displayName) const;
    void prepareLookups();

    QList<JarStamp> m_jars;
    QList<QByteArray> m_textures; // PNG, first frame
    QList<Drawing> m_drawings;
    QHash<QString, qint32> m_models;                       // "botania:manaresource_4", "immersiveengineering:metal/ingot_copper"
    QHash<QString, QHash<QString, qint32>> m_blockstates;  // "thermalfoundation:ore" -> "type=copper"

    // Worked out when built or read back.
    QHash<QString, QHash<QString, qint32>> m_modelsByLetters;   // domain -> letters of a model's name
    QHash<QString, QHash<QString, qint32>> m_subModelsByLetters; // "domain:item" -> letters of "item/<sub>"
    QHash<QString, QHash<QString, qint32>> m_variantsByLetters; // "domain:item" -> letters of a variant's value
    QHash<QString, QHash<int, qint32>> m_variantsByMeta;        // "domain:item" -> meta of "meta=3"
};

// Drawn pictures, the most recently used kept up to a budget of bytes. For one thread.
class PictureCache
{
public:
    explicit PictureCache(qsizetype budgetBytes = 8 << 20);
    QImage picture(const PictureIndex &index, const PictureRef &ref, int pixels);
    void clear() { m_pictures.clear(); }

private:
    QCache<quint64, QImage> m_pictures;
};

} // namespace qm::pictures
