// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QRectF>
#include <QSet>
#include <QString>

#include <array>
#include <optional>

// The game's model files, as the jars hold them: models/item and models/block JSON with parent chains and
// texture variables, blockstates/ in the game's own form and in Forge's ("forge_marker": 1). Asset names are
// "domain:path" in lower case (the game's lookups ignore case on Windows, and mods rely on it).
namespace qm::pictures {

struct AssetSet
{
    QHash<QString, QJsonObject> models;      // "minecraft:item/apple", "minecraft:block/stone"
    QHash<QString, QJsonObject> blockstates; // "minecraft:stone"
    QSet<QString> textures;                  // "minecraft:blocks/stone" (below textures/, without .png)
};

// What an item's picture is made of: flat layers (an item drawn as in the hand) or a box (a block as the
// inventory shows it: its top and two sides).
struct Recipe
{
    enum class Shape : quint8 { Flat, Box };
    // One texture on a face: the part of it the face shows, in sixteenths.
    struct FaceLayer
    {
        QString texture;
        QRectF uv;
        bool operator==(const FaceLayer &) const = default;
    };
    enum Face { Top, Left, Right };

    Shape shape = Shape::Flat;
    QStringList layers;                            // Flat: bottom to top
    std::array<float, 6> box{0, 0, 0, 16, 16, 16}; // Box: from x, y, z, to x, y, z in sixteenths
    std::array<QList<FaceLayer>, 3> faces;         // Box: up, north, west, each bottom to top

    bool operator==(const Recipe &) const = default;
};

// "item/apple" in "botania" -> "botania:item/apple"; a name with its own domain keeps it.
QString assetKey(QStringView name, QStringView defaultDomain = u"minecraft");

// The recipe of a model, with the textures of a blockstate variant over its own. Nothing when the chain is
// broken, loops, ends in something that is no picture (a chest's builtin/entity), or a texture is missing.
std::optional<Recipe> resolveModel(const AssetSet &assets, const QString &modelKey,
                                   const QJsonObject &variantTextures = {});

// The variants of a blockstate file that can stand for an item: "inventory", "normal", "" and those of one
// property ("type=copper") or, in Forge's form, a name of their own ("dustiron"), each resolved.
QHash<QString, Recipe> blockstateRecipes(const AssetSet &assets, const QJsonObject &blockstate);

} // namespace qm::pictures
