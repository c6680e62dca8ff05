// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/picture_index.h"

#include "pictures/jar_reader.h"

#include <QBuffer>
#include <QDataStream>
#include <QIODevice>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QThread>

#include <mutex>
#include <thread>

using namespace Qt::StringLiterals;

namespace qm::pictures {

namespace {

// Byte limits of what one entry may inflate to.
constexpr qint64 largestJson = 1 << 20;
constexpr qint64 largestPng = 4 << 20;
constexpr qint64 largestMcmeta = 64 << 10;

constexpr quint32 fileMagic = 0x514d5049; // "QMPI"
constexpr quint32 fileVersion = 1;

// Where a texture is: which jar, and where in it.
struct TextureSource
{
    int jar = -1;
    JarReader::Position png;
    std::optional<JarReader::Position> mcmeta;
};

// What one jar holds of interest, its models already parsed.
struct JarScan
{
    QList<std::pair<QString, QJsonObject>> models;
    QList<std::pair<QString, QJsonObject>> blockstates;
    QHash<QString, JarReader::Position> textures;
    QHash<QString, JarReader::Position> mcmetas;
};

// "assets/<domain>/<folder>/<rest>": the domain and the rest, if the name is of that folder.
bool splitAsset(QStringView name, QStringView folder, QString &domain, QStringView &rest)
{
    if (!name.startsWith(u"assets/"))
        return false;
    const QStringView tail = name.sliced(7);
    const qsizetype slash = tail.indexOf(u'/');
    if (slash <= 0)
        return false;
    const QStringView after = tail.sliced(slash + 1);
    if (!after.startsWith(folder) || after.size() <= folder.size() || after[folder.size()] != u'/')
        return false;
    domain = tail.first(slash).toString().toLower();
    rest = after.sliced(folder.size() + 1);
    return !rest.isEmpty();
}

std::optional<QJsonObject> parseObject(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

JarScan scanJar(const QString &path)
{
    JarScan scan;
    JarReader jar(path);
    jar.forEach([&](const JarReader::Entry &entry) {
        if (!isPlainEntryName(entry.name))
            return true;
        QString domain;
        QStringView rest;
        if (splitAsset(entry.name, u"textures", domain, rest)) {
            if (rest.endsWith(u".png"))
                scan.textures.insert(domain + u':' + rest.chopped(4).toString().toLower(), entry.position);
            else if (rest.endsWith(u".png.mcmeta"))
                scan.mcmetas.insert(domain + u':' + rest.chopped(11).toString().toLower(), entry.position);
            return true;
        }
        const bool model = splitAsset(entry.name, u"models", domain, rest);
        const bool blockstate = !model && splitAsset(entry.name, u"blockstates", domain, rest);
        if ((!model && !blockstate) || !rest.endsWith(u".json") || (blockstate && rest.contains(u'/')))
            return true;
        if (entry.size > largestJson)
            return true;
        const std::optional<QByteArray> bytes = jar.readCurrent(largestJson);
        if (!bytes)
            return true;
        if (std::optional<QJsonObject> object = parseObject(*bytes)) {
            const QString key = domain + u':' + rest.chopped(5).toString().toLower();
            (model ? scan.models : scan.blockstates).append({key, std::move(*object)});
        }
        return true;
    });
    return scan;
}

// Runs work(i) for every i below count on a few threads; stops handing out work once cancelled.
void inParallel(qsizetype count, const std::atomic<bool> *cancel, const std::function<void(qsizetype)> &work)
{
    const int threads = std::max(2, QThread::idealThreadCount());
    std::atomic<qsizetype> next = 0;
    auto worker = [&] {
        for (qsizetype i = next++; i < count; i = next++) {
            if (cancel && *cancel)
                return;
            work(i);
        }
    };
    std::vector<std::thread> pool;
    for (qsizetype t = 1; t < std::min<qsizetype>(threads, count); ++t)
        pool.emplace_back(worker);
    worker();
    for (std::thread &thread : pool)
        thread.join();
}

QByteArray pngOf(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The words of a display name that tell one variant from another: lower case, without "of" and "the".
QStringList nameWords(QStringView name)
{
    QStringList words;
    QString word;
    for (const QChar c : name) {
        if (c.isLetterOrNumber()) {
            word.append(c.toLower());
        } else if (!word.isEmpty()) {
            words.append(std::exchange(word, {}));
        }
    }
    if (!word.isEmpty())
        words.append(word);
    words.removeIf([](const QString &w) { return w == u"of" || w == u"the"; });
    return words;
}

// A model's or variant's name as letters and digits only, in lower case: "ingot_copper" -> "ingotcopper".
QString lettersOf(QStringView name)
{
    QString letters;
    for (const QChar c : name) {
        if (c.isLetterOrNumber())
            letters.append(c.toLower());
    }
    return letters;
}

// The words joined in every order (in the given order and backwards when there are many).
QStringList joinings(QStringList words)
{
    QStringList joined;
    if (words.isEmpty())
        return joined;
    if (words.size() > 4) {
        joined.append(words.join(QString()));
        std::reverse(words.begin(), words.end());
        joined.append(words.join(QString()));
        return joined;
    }
    std::sort(words.begin(), words.end());
    do {
        joined.append(words.join(QString()));
    } while (std::next_permutation(words.begin(), words.end()));
    return joined;
}

// Marks a name two different pictures share: it tells neither.
constexpr qint32 ambiguous = -2;

void addByLetters(QHash<QString, qint32> &table, const QString &letters, qint32 drawing)
{
    if (letters.isEmpty())
        return;
    const auto found = table.constFind(letters);
    if (found == table.cend())
        table.insert(letters, drawing);
    else if (*found != drawing)
        table.insert(letters, ambiguous);
}

Drawing numbered(const Recipe &recipe, QHash<QString, qint32> &numbers, QList<QString> &names)
{
    auto number = [&](const QString &texture) {
        const auto found = numbers.constFind(texture);
        if (found != numbers.cend())
            return *found;
        const qint32 next = qint32(names.size());
        numbers.insert(texture, next);
        names.append(texture);
        return next;
    };
    Drawing drawing;
    drawing.shape = recipe.shape;
    drawing.box = recipe.box;
    for (const QString &layer : recipe.layers)
        drawing.layers.append(number(layer));
    for (size_t face = 0; face < 3; ++face) {
        for (const Recipe::FaceLayer &layer : recipe.faces[face])
            drawing.faces[face].append({number(layer.texture), layer.uv});
    }
    return drawing;
}

QList<qint32> texturesOf(const Drawing &drawing)
{
    QList<qint32> all = drawing.layers;
    for (const QList<Drawing::FaceLayer> &face : drawing.faces) {
        for (const Drawing::FaceLayer &layer : face)
            all.append(layer.texture);
    }
    return all;
}

} // namespace

PictureIndex::PictureIndex() = default;

PictureIndex PictureIndex::build(const QList<JarStamp> &jars, const std::atomic<bool> *cancel)
{
    PictureIndex index;
    index.m_jars = jars;

    // Every jar's models, blockstates and the places of its textures, several jars at once.
    QList<JarScan> scans(jars.size());
    inParallel(jars.size(), cancel, [&](qsizetype i) { scans[i] = scanJar(jars[i].path); });
    if (cancel && *cancel)
        return {};

    // The first jar that holds an asset gives it.
    AssetSet assets;
    QHash<QString, TextureSource> sources;
    for (qsizetype jar = 0; jar < scans.size(); ++jar) {
        JarScan &scan = scans[jar];
        for (auto &[key, model] : scan.models) {
            if (!assets.models.contains(key))
                assets.models.insert(key, std::move(model));
        }
        for (auto &[key, blockstate] : scan.blockstates) {
            if (!assets.blockstates.contains(key))
                assets.blockstates.insert(key, std::move(blockstate));
        }
        for (auto it = scan.textures.cbegin(); it != scan.textures.cend(); ++it) {
            if (assets.textures.contains(it.key()))
                continue;
            assets.textures.insert(it.key());
            TextureSource source{int(jar), it.value(), std::nullopt};
            if (const auto meta = scan.mcmetas.constFind(it.key()); meta != scan.mcmetas.cend())
                source.mcmeta = *meta;
            sources.insert(it.key(), source);
        }
        scan = {};
    }

    // Each item model and each blockstate variant that can stand for an item, resolved to its textures.
    QHash<QString, qint32> numbers;
    QList<QString> names;
    for (auto it = assets.models.cbegin(); it != assets.models.cend(); ++it) {
        const qsizetype colon = it.key().indexOf(u':');
        const QStringView path = QStringView(it.key()).sliced(colon + 1);
        if (!path.startsWith(u"item/"))
            continue;
        if (const std::optional<Recipe> recipe = resolveModel(assets, it.key())) {
            index.m_models.insert(it.key().first(colon + 1) + path.sliced(5), qint32(index.m_drawings.size()));
            index.m_drawings.append(numbered(*recipe, numbers, names));
        }
    }
    for (auto it = assets.blockstates.cbegin(); it != assets.blockstates.cend(); ++it) {
        const QHash<QString, Recipe> variants = blockstateRecipes(assets, it.value());
        QHash<QString, qint32> &listed = index.m_blockstates[it.key()];
        for (auto variant = variants.cbegin(); variant != variants.cend(); ++variant) {
            listed.insert(variant.key(), qint32(index.m_drawings.size()));
            index.m_drawings.append(numbered(variant.value(), numbers, names));
        }
        if (listed.isEmpty())
            index.m_blockstates.remove(it.key());
    }
    assets = {};

    // The textures the drawings use, read jar by jar: each jar opened once, its entries found by position.
    QList<QList<qint32>> byJar(jars.size());
    for (qint32 texture = 0; texture < names.size(); ++texture)
        byJar[sources.value(names[texture]).jar].append(texture);
    index.m_textures.resize(names.size());
    inParallel(jars.size(), cancel, [&](qsizetype jar) {
        if (byJar[jar].isEmpty())
            return;
        JarReader reader(jars[jar].path);
        for (qint32 texture : std::as_const(byJar[jar])) {
            const TextureSource &source = sources[names[texture]];
            const std::optional<QByteArray> png = reader.read(source.png, largestPng);
            if (!png)
                continue;
            std::optional<QByteArray> mcmeta;
            if (source.mcmeta)
                mcmeta = reader.read(*source.mcmeta, largestMcmeta);
            const QImage frame = firstFrame(*png, mcmeta.value_or(QByteArray()));
            if (!frame.isNull())
                index.m_textures[texture] = pngOf(frame);
        }
    });
    if (cancel && *cancel)
        return {};
    index.prepareLookups();
    return index;
}

void PictureIndex::prepareLookups()
{
    m_modelsByLetters.clear();
    m_subModelsByLetters.clear();
    m_variantsByLetters.clear();
    m_variantsByMeta.clear();
    // A drawing whose textures could not be read is no picture: it is never found.
    auto drawable = [this](qint32 drawing) {
        if (drawing < 0 || drawing >= m_drawings.size())
            return false;
        for (qint32 texture : texturesOf(m_drawings[drawing])) {
            if (texture < 0 || texture >= m_textures.size() || m_textures[texture].isEmpty())
                return false;
        }
        return true;
    };
    m_models.removeIf([&](const QHash<QString, qint32>::iterator it) { return !drawable(it.value()); });
    for (auto it = m_blockstates.begin(); it != m_blockstates.end();) {
        it->removeIf([&](const QHash<QString, qint32>::iterator variant) { return !drawable(variant.value()); });
        it = it->isEmpty() ? m_blockstates.erase(it) : std::next(it);
    }

    for (auto it = m_models.cbegin(); it != m_models.cend(); ++it) {
        const qsizetype colon = it.key().indexOf(u':');
        const QStringView path = QStringView(it.key()).sliced(colon + 1);
        const qsizetype slash = path.lastIndexOf(u'/');
        if (slash < 0) {
            addByLetters(m_modelsByLetters[it.key().first(colon)], lettersOf(path), it.value());
        } else {
            const QString item = it.key().first(colon + 1 + path.indexOf(u'/'));
            addByLetters(m_subModelsByLetters[item], lettersOf(path.sliced(slash + 1)), it.value());
        }
    }
    for (auto it = m_blockstates.cbegin(); it != m_blockstates.cend(); ++it) {
        // Numbered variants are the metas, when they are numbered by one property alone.
        QHash<int, qint32> metas;
        bool numbered = true;
        QString property;
        for (auto variant = it->cbegin(); variant != it->cend(); ++variant) {
            const QString &key = variant.key();
            if (key == u"inventory" || key == u"normal" || key.isEmpty())
                continue;
            const qsizetype equals = key.indexOf(u'=');
            const QStringView value = equals < 0 ? QStringView(key) : QStringView(key).sliced(equals + 1);
            addByLetters(m_variantsByLetters[it.key()], lettersOf(value), variant.value());
            bool isNumber = false;
            const int meta = value.toInt(&isNumber);
            const QString name = equals < 0 ? QString() : key.first(equals);
            if (!isNumber || equals < 0 || (!property.isEmpty() && name != property)) {
                numbered = false;
                continue;
            }
            property = name;
            metas.insert(meta, variant.value());
        }
        if (numbered && !metas.isEmpty())
            m_variantsByMeta.insert(it.key(), metas);
    }
}

qint32 PictureIndex::byName(const QString &domain, const QString &item, QStringView displayName) const
{
    const QStringList words = nameWords(displayName);
    if (words.isEmpty())
        return -1;
    // The words the registry name does not already say ("copper" of "Copper Ore" for thermalfoundation:ore).
    QStringList telling = words;
    telling.removeIf([&](const QString &word) { return item.contains(word); });

    const QString key = domain + u':' + item;
    auto tableOf = [](const QHash<QString, QHash<QString, qint32>> &tables, const QString &name) {
        const auto found = tables.constFind(name);
        return found == tables.cend() ? nullptr : &*found;
    };
    const std::array<const QHash<QString, qint32> *, 3> tables = {
        tableOf(m_subModelsByLetters, key), tableOf(m_variantsByLetters, key), tableOf(m_modelsByLetters, domain)};
    QList<QStringList> attempts = {joinings(words)};
    if (!telling.isEmpty() && telling.size() < words.size())
        attempts.append(joinings(telling));
    for (const QStringList &candidates : std::as_const(attempts)) {
        qint32 found = -1;
        for (const QHash<QString, qint32> *table : tables) {
            if (!table)
                continue;
            for (const QString &letters : candidates) {
                const qint32 hit = table->value(letters, -1);
                if (hit == -1)
                    continue;
                if (hit == ambiguous || (found >= 0 && found != hit))
                    return -1;
                found = hit;
            }
        }
        if (found >= 0)
            return found;
    }
    return -1;
}

PictureRef PictureIndex::find(QStringView id, QStringView displayName) const
{
    const QList<QStringView> parts = id.split(u':');
    if (parts.size() < 2 || parts.size() > 3 || parts[0].isEmpty() || parts[1].isEmpty())
        return {};
    const QString domain = parts[0].toString().toLower();
    const QString item = parts[1].toString().toLower();
    int meta = 0;
    if (parts.size() == 3) {
        bool ok = false;
        meta = parts[2].toInt(&ok);
        if (!ok || meta < 0)
            return {};
    }
    const QString key = domain + u':' + item;

    if (const qint32 drawing = m_models.value(key + u'_' + QString::number(meta), -1); drawing >= 0)
        return {drawing, Likeness::Own};
    if (const auto metas = m_variantsByMeta.constFind(key); metas != m_variantsByMeta.cend()) {
        if (const qint32 drawing = metas->value(meta, -1); drawing >= 0)
            return {drawing, Likeness::Own};
    }
    qint32 base = m_models.value(key, -1);
    if (base < 0) {
        if (const auto variants = m_blockstates.constFind(key); variants != m_blockstates.cend()) {
            for (const char16_t *name : {u"inventory", u"normal", u""}) {
                if (base < 0)
                    base = variants->value(QString::fromUtf16(name), -1);
            }
            if (base < 0 && variants->size() == 1)
                base = variants->cbegin().value();
        }
    }
    if (meta == 0 && base >= 0)
        return {base, Likeness::Own};
    if (const qint32 drawing = byName(domain, item, displayName); drawing >= 0)
        return {drawing, Likeness::Own};
    if (base >= 0)
        return {base, Likeness::BaseItem};
    return {};
}

QImage PictureIndex::draw(const PictureRef &ref, int pixels) const
{
    if (ref.likeness == Likeness::None || ref.drawing < 0 || ref.drawing >= m_drawings.size())
        return placeholderPicture(pixels);
    QImage picture = drawPicture(
        m_drawings[ref.drawing],
        [this](qint32 texture) {
            return texture >= 0 && texture < m_textures.size() ? QImage::fromData(m_textures[texture], "PNG")
                                                               : QImage();
        },
        pixels);
    if (ref.likeness == Likeness::BaseItem)
        markAsBaseItem(picture);
    return picture;
}

QByteArray PictureIndex::toBytes() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_4);
    out << fileMagic << fileVersion;
    out << qint32(m_jars.size());
    for (const JarStamp &jar : m_jars)
        out << jar.path << jar.size << jar.modified;
    out << m_textures;
    out << qint32(m_drawings.size());
    for (const Drawing &drawing : m_drawings) {
        out << quint8(drawing.shape) << drawing.layers;
        for (float value : drawing.box)
            out << value;
        for (const QList<Drawing::FaceLayer> &face : drawing.faces) {
            out << qint32(face.size());
            for (const Drawing::FaceLayer &layer : face)
                out << layer.texture << layer.uv;
        }
    }
    out << m_models << m_blockstates;
    return bytes;
}

std::optional<PictureIndex> PictureIndex::fromBytes(const QByteArray &bytes)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    quint32 version = 0;
    in >> magic >> version;
    if (magic != fileMagic || version != fileVersion)
        return std::nullopt;
    PictureIndex index;
    // Counts are checked against what is left: a damaged count must not make a huge list.
    auto sane = [&](qint32 count, qint64 leastBytesEach) {
        return count >= 0 && qint64(count) * leastBytesEach <= bytes.size();
    };
    qint32 jars = 0;
    in >> jars;
    if (!sane(jars, 20))
        return std::nullopt;
    for (qint32 i = 0; i < jars && in.status() == QDataStream::Ok; ++i) {
        JarStamp jar;
        in >> jar.path >> jar.size >> jar.modified;
        index.m_jars.append(jar);
    }
    in >> index.m_textures;
    qint32 drawings = 0;
    in >> drawings;
    if (!sane(drawings, 40))
        return std::nullopt;
    for (qint32 i = 0; i < drawings && in.status() == QDataStream::Ok; ++i) {
        Drawing drawing;
        quint8 shape = 0;
        in >> shape >> drawing.layers;
        if (shape > quint8(Recipe::Shape::Box))
            return std::nullopt;
        drawing.shape = Recipe::Shape(shape);
        for (float &value : drawing.box)
            in >> value;
        for (QList<Drawing::FaceLayer> &face : drawing.faces) {
            qint32 layers = 0;
            in >> layers;
            if (!sane(layers, 36))
                return std::nullopt;
            for (qint32 layer = 0; layer < layers && in.status() == QDataStream::Ok; ++layer) {
                Drawing::FaceLayer faceLayer;
                in >> faceLayer.texture >> faceLayer.uv;
                face.append(faceLayer);
            }
        }
        index.m_drawings.append(std::move(drawing));
    }
    in >> index.m_models >> index.m_blockstates;
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    index.prepareLookups();
    return index;
}

PictureCache::PictureCache(qsizetype budgetBytes)
    : m_pictures(budgetBytes)
{}

QImage PictureCache::picture(const PictureIndex &index, const PictureRef &ref, int pixels)
{
    const quint64 key =
        (quint64(quint32(ref.drawing)) << 24) | (quint64(ref.likeness) << 16) | quint64(pixels & 0xffff);
    if (const QImage *cached = m_pictures.object(key))
        return *cached;
    QImage drawn = index.draw(ref, pixels);
    const qsizetype cost = std::max<qsizetype>(1, drawn.sizeInBytes());
    m_pictures.insert(key, new QImage(drawn), cost);
    return drawn;
}

} // namespace qm::pictures
