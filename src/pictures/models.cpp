// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/models.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace qm::pictures {

namespace {

// How far a parent chain or a texture variable may lead before it counts as a loop.
constexpr int maxChain = 32;

// The game's own block shapes, for a pack whose client jar was not found: mods' blocks name them as parents.
const QHash<QString, QJsonObject> &builtinModels()
{
    static const QHash<QString, QJsonObject> models = [] {
        auto faces = [](std::initializer_list<std::pair<const char *, const char *>> named) {
            QJsonObject result;
            for (const auto &[face, texture] : named)
                result.insert(QLatin1StringView(face), QJsonObject{{u"texture"_s, QLatin1StringView(texture)}});
            return result;
        };
        auto textures = [](std::initializer_list<std::pair<const char *, const char *>> named) {
            QJsonObject result;
            for (const auto &[name, value] : named)
                result.insert(QLatin1StringView(name), QLatin1StringView(value));
            return result;
        };
        const QJsonObject cubeFaces = faces({{"down", "#down"},
                                             {"up", "#up"},
                                             {"north", "#north"},
                                             {"south", "#south"},
                                             {"west", "#west"},
                                             {"east", "#east"}});
        QHash<QString, QJsonObject> table;
        table.insert(u"minecraft:block/block"_s, QJsonObject{});
        table.insert(u"minecraft:block/cube"_s,
                     QJsonObject{{u"parent"_s, u"block/block"_s},
                                 {u"elements"_s, QJsonArray{QJsonObject{{u"from"_s, QJsonArray{0, 0, 0}},
                                                                        {u"to"_s, QJsonArray{16, 16, 16}},
                                                                        {u"faces"_s, cubeFaces}}}}});
        auto cube = [&](std::initializer_list<std::pair<const char *, const char *>> named) {
            return QJsonObject{{u"parent"_s, u"block/cube"_s}, {u"textures"_s, textures(named)}};
        };
        table.insert(u"minecraft:block/cube_all"_s, cube({{"particle", "#all"},
                                                          {"down", "#all"},
                                                          {"up", "#all"},
                                                          {"north", "#all"},
                                                          {"east", "#all"},
                                                          {"south", "#all"},
                                                          {"west", "#all"}}));
        table.insert(u"minecraft:block/cube_column"_s, cube({{"particle", "#side"},
                                                             {"down", "#end"},
                                                             {"up", "#end"},
                                                             {"north", "#side"},
                                                             {"east", "#side"},
                                                             {"south", "#side"},
                                                             {"west", "#side"}}));
        table.insert(u"minecraft:block/cube_bottom_top"_s, cube({{"particle", "#side"},
                                                                 {"down", "#bottom"},
                                                                 {"up", "#top"},
                                                                 {"north", "#side"},
                                                                 {"east", "#side"},
                                                                 {"south", "#side"},
                                                                 {"west", "#side"}}));
        table.insert(u"minecraft:block/orientable"_s, cube({{"particle", "#front"},
                                                            {"down", "#top"},
                                                            {"up", "#top"},
                                                            {"north", "#front"},
                                                            {"east", "#side"},
                                                            {"south", "#side"},
                                                            {"west", "#side"}}));
        return table;
    }();
    return models;
}

const QJsonObject *findModel(const AssetSet &assets, const QString &key)
{
    if (const auto found = assets.models.constFind(key); found != assets.models.cend())
        return &*found;
    if (const auto found = builtinModels().constFind(key); found != builtinModels().cend())
        return &*found;
    return nullptr;
}

// Models that are drawn from their layers: the game's generated item and Forge's item layers.
bool isLayeredModel(const QString &key)
{
    return key == u"minecraft:builtin/generated" || key == u"forge:item-layer" || key == u"minecraft:item/generated"
           || key == u"minecraft:item/handheld";
}

// A texture variable followed to a texture's name, or nothing.
std::optional<QString> textureOf(const QJsonObject &textures, QString value)
{
    for (int hop = 0; hop < maxChain; ++hop) {
        if (!value.startsWith(u'#'))
            return value.isEmpty() ? std::nullopt : std::optional<QString>(assetKey(value));
        const QJsonValue next = textures.value(value.mid(1));
        if (!next.isString())
            return std::nullopt;
        value = next.toString();
    }
    return std::nullopt;
}

std::optional<std::array<float, 3>> point(const QJsonValue &value)
{
    const QJsonArray array = value.toArray();
    if (array.size() != 3)
        return std::nullopt;
    std::array<float, 3> result{};
    for (int i = 0; i < 3; ++i) {
        if (!array[i].isDouble())
            return std::nullopt;
        result[size_t(i)] = float(array[i].toDouble());
    }
    return result;
}

// The part of the texture a face shows when its model names none: the face's own extent.
QRectF defaultUv(Recipe::Face face, const std::array<float, 3> &from, const std::array<float, 3> &to)
{
    switch (face) {
    case Recipe::Top:
        return QRectF(QPointF(from[0], from[2]), QPointF(to[0], to[2]));
    case Recipe::Left: // north: seen from outside, east is on the left
        return QRectF(QPointF(16 - to[0], 16 - to[1]), QPointF(16 - from[0], 16 - from[1]));
    case Recipe::Right: // west
        return QRectF(QPointF(from[2], 16 - to[1]), QPointF(to[2], 16 - from[1]));
    }
    return {};
}

bool addTexture(const AssetSet &assets, const QString &texture, QStringList &into)
{
    if (!assets.textures.contains(texture))
        return false;
    into.append(texture);
    return true;
}

} // namespace

QString assetKey(QStringView name, QStringView defaultDomain)
{
    const qsizetype colon = name.indexOf(u':');
    if (colon < 0)
        return (defaultDomain.toString() + u':' + name).toLower();
    return name.toString().toLower();
}

std::optional<Recipe> resolveModel(const AssetSet &assets, const QString &modelKey, const QJsonObject &variantTextures)
{
    QJsonObject textures = variantTextures;
    QJsonArray elements;
    bool hasElements = false;
    bool layered = false;
    QString key = modelKey;
    for (int depth = 0;; ++depth) {
        if (depth >= maxChain)
            return std::nullopt;
        if (isLayeredModel(key) && !assets.models.contains(key)) {
            layered = true;
            break;
        }
        const QJsonObject *model = findModel(assets, key);
        if (!model) {
            // A parent the pack lacks: a model with layers of its own is still drawn from them.
            if (textures.contains(u"layer0"_s) && !hasElements)
                layered = true;
            else
                return std::nullopt;
            break;
        }
        const QJsonObject own = model->value(u"textures"_s).toObject();
        for (auto it = own.constBegin(); it != own.constEnd(); ++it) {
            if (!textures.contains(it.key()))
                textures.insert(it.key(), it.value());
        }
        if (!hasElements && model->value(u"elements"_s).isArray()) {
            elements = model->value(u"elements"_s).toArray();
            hasElements = true;
        }
        const QJsonValue parent = model->value(u"parent"_s);
        if (!parent.isString())
            break;
        const QString parentKey = assetKey(parent.toString());
        if (parentKey == u"minecraft:builtin/generated") {
            layered = !hasElements;
            break;
        }
        if (parentKey.startsWith(u"minecraft:builtin/"))
            return std::nullopt; // builtin/entity and the like: drawn by code, not by the model
        key = parentKey;
    }

    Recipe recipe;
    if (layered) {
        recipe.shape = Recipe::Shape::Flat;
        for (int layer = 0;; ++layer) {
            const QJsonValue value = textures.value(u"layer%1"_s.arg(layer));
            if (!value.isString())
                break;
            const std::optional<QString> texture = textureOf(textures, value.toString());
            if (!texture || !addTexture(assets, *texture, recipe.layers))
                return std::nullopt;
        }
        if (recipe.layers.isEmpty())
            return std::nullopt;
        return recipe;
    }
    if (!hasElements || elements.isEmpty())
        return std::nullopt;

    recipe.shape = Recipe::Shape::Box;
    recipe.box = {16, 16, 16, 0, 0, 0};
    static const char16_t *const faceNames[] = {u"up", u"north", u"west"};
    for (const QJsonValue &value : std::as_const(elements)) {
        const QJsonObject element = value.toObject();
        const std::optional<std::array<float, 3>> from = point(element.value(u"from"_s));
        const std::optional<std::array<float, 3>> to = point(element.value(u"to"_s));
        if (!from || !to)
            return std::nullopt;
        for (int axis = 0; axis < 3; ++axis) {
            recipe.box[size_t(axis)] = std::min(recipe.box[size_t(axis)], (*from)[size_t(axis)]);
            recipe.box[size_t(axis) + 3] = std::max(recipe.box[size_t(axis) + 3], (*to)[size_t(axis)]);
        }
        const QJsonObject faces = element.value(u"faces"_s).toObject();
        for (int face = 0; face < 3; ++face) {
            const QJsonObject spec = faces.value(QString::fromUtf16(faceNames[face])).toObject();
            if (spec.isEmpty())
                continue;
            const std::optional<QString> texture = textureOf(textures, spec.value(u"texture"_s).toString());
            if (!texture || !assets.textures.contains(*texture))
                return std::nullopt;
            QRectF uv = defaultUv(Recipe::Face(face), *from, *to);
            const QJsonArray given = spec.value(u"uv"_s).toArray();
            if (given.size() == 4)
                uv = QRectF(QPointF(given[0].toDouble(), given[1].toDouble()),
                            QPointF(given[2].toDouble(), given[3].toDouble()));
            recipe.faces[size_t(face)].append({*texture, uv});
        }
    }
    for (const QList<Recipe::FaceLayer> &face : recipe.faces) {
        if (face.isEmpty())
            return std::nullopt;
    }
    for (int axis = 0; axis < 3; ++axis) {
        if (recipe.box[size_t(axis)] >= recipe.box[size_t(axis) + 3])
            return std::nullopt;
    }
    return recipe;
}

namespace {

// What a variant says: its model and its own textures.
struct VariantSpec
{
    QString model; // as written
    QJsonObject textures;
};

bool isVariantDefinition(const QJsonObject &object)
{
    static const char16_t *const keys[] = {u"model",  u"textures",        u"x",         u"y",
                                           u"uvlock", u"weight",          u"transform", u"submodel",
                                           u"custom", u"smooth_lighting", u"gui3d"};
    if (object.isEmpty())
        return true;
    for (const char16_t *key : keys) {
        if (object.contains(QString::fromUtf16(key)))
            return true;
    }
    return false;
}

VariantSpec merged(const VariantSpec &defaults, const QJsonObject &definition)
{
    VariantSpec spec = defaults;
    if (definition.value(u"model"_s).isString())
        spec.model = definition.value(u"model"_s).toString();
    const QJsonObject textures = definition.value(u"textures"_s).toObject();
    for (auto it = textures.constBegin(); it != textures.constEnd(); ++it)
        spec.textures.insert(it.key(), it.value());
    return spec;
}

// A variant's value: one definition, or a list of weighted ones of which the first is drawn.
QJsonObject firstDefinition(const QJsonValue &value)
{
    if (value.isArray())
        return value.toArray().first().toObject();
    return value.toObject();
}

// A blockstate's model name: in the models/block folder unless it names another ("item/x", "builtin/x").
// A name without a domain is the game's own ("cube_all"), in Forge's form as in the game's.
QString blockModelKey(const QString &model)
{
    QString key = assetKey(model);
    if (key == u"forge:item-layer")
        return key;
    const qsizetype colon = key.indexOf(u':');
    const QStringView path = QStringView(key).sliced(colon + 1);
    if (!path.startsWith(u"block/") && !path.startsWith(u"item/") && !path.startsWith(u"builtin/"))
        key.insert(colon + 1, u"block/"_s);
    return key;
}

} // namespace

QHash<QString, Recipe> blockstateRecipes(const AssetSet &assets, const QJsonObject &blockstate)
{
    QHash<QString, VariantSpec> variants;
    const bool forge = blockstate.value(u"forge_marker"_s).toInt() == 1;
    const QJsonObject listed = blockstate.value(u"variants"_s).toObject();
    if (forge) {
        const VariantSpec defaults = merged({}, blockstate.value(u"defaults"_s).toObject());
        for (auto it = listed.constBegin(); it != listed.constEnd(); ++it) {
            if (it.value().isArray() || isVariantDefinition(it.value().toObject())) {
                variants.insert(it.key(), merged(defaults, firstDefinition(it.value())));
                continue;
            }
            // A property: each of its values is a variant of its own.
            const QJsonObject values = it.value().toObject();
            for (auto value = values.constBegin(); value != values.constEnd(); ++value) {
                if (value.value().isObject() || value.value().isArray())
                    variants.insert(it.key() + u'=' + value.key(), merged(defaults, firstDefinition(value.value())));
            }
        }
    } else {
        for (auto it = listed.constBegin(); it != listed.constEnd(); ++it)
            variants.insert(it.key(), merged({}, firstDefinition(it.value())));
    }

    QHash<QString, Recipe> recipes;
    for (auto it = variants.constBegin(); it != variants.constEnd(); ++it) {
        // States of several properties at once ("facing=north,lit=true") never stand for an item.
        if (it.key().contains(u','))
            continue;
        const VariantSpec &spec = it.value();
        if (spec.model.isEmpty())
            continue;
        if (std::optional<Recipe> recipe = resolveModel(assets, blockModelKey(spec.model), spec.textures))
            recipes.insert(it.key().toLower(), std::move(*recipe));
    }
    return recipes;
}

} // namespace qm::pictures
