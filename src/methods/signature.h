// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A method as the catalog writes it: "mods.thermalexpansion.Transposer.addFillRecipe(IItemStack output, ...)".
namespace qm::methods {

// What a value of a type is written as, and so what the window asks for.
enum class ValueKind {
    Item,         // IItemStack: <mod:name:meta>*N.withTag({...})
    Ingredient,   // IIngredient: an item, <ore:name> or <*>
    OreEntry,     // IOreDictEntry: <ore:name>
    Liquid,       // ILiquidStack: <liquid:name>*N
    Gas,          // IGasStack: <gas:name>*N
    Entity,       // IEntityDefinition: <entity:mod:name>
    Block,        // IBlock: <block:mod:name>
    BlockState,   // IBlockState: <blockstate:mod:name:prop=value>
    WeightedItem, // WeightedItemStack: <mod:name>*N % 50
    ModBracket,   // a mod's own bracketed type: <aspect:ignis>*10
    String,       // String, IFormattedText: "..."
    Integer,      // int, long, short, byte
    Decimal,      // float, double
    Boolean,      // boolean
    Raw,          // anything else (functions, IData, Object[][]): the text as typed, one expression
};

// A bracket the program writes: its kind's prefix ("liquid:"; empty for items) and whether "*N" may follow.
struct Bracket
{
    QString prefix;
    bool amount = false;
};

// A mod's own type that scripts write as a bracket (a catalog file's "types").
using BracketTypes = QHash<QString, Bracket>;

enum class Shape {
    Value,   // T
    List,    // T[]: [a,b,c]
    Grid,    // T[][]: [[a,b],[c,d]]
    Varargs, // T...: a,b,c
};

struct Type
{
    QString written; // as the signature writes it: "IIngredient[]", "function(IItemStack)void"
    QString element; // the type of one element: "IIngredient"
    ValueKind kind = ValueKind::Raw;
    Shape shape = Shape::Value;
    Bracket bracket; // for the bracketed kinds
    // Integers: the range the type holds.
    qint64 low = 0;
    qint64 high = 0;

    bool isBracketed() const;
};

// The type of a name as a signature writes it, with the mod's own bracketed types.
Type typeNamed(const QString &written, const BracketTypes &types);

struct Parameter
{
    Type type;
    QString name;
    bool optional = false;
    QString defaultValue; // "@Optional(100)": the ZenScript literal; empty when none is given

    // "@Optional(100) int secondaryChance"
    QString text() const;
    // What stands for the parameter when a later one is given and it is not: its default, else the one the
    // game passes for a left-out parameter of its type (null, 0, false).
    QString leftOutValue() const;
};

// One name of a chain: "Transposer", "getTable(String table)".
struct Link
{
    QString name;
    bool call = false;
    QList<Parameter> parameters;

    QString text() const;
};

struct Signature
{
    QString written; // as the catalog has it
    // A call on a bracket ("<item>.addTooltip(...)"): the receiver, as a parameter named by its bracket.
    std::optional<Parameter> receiver;
    QList<Link> links;
    // A setter ("<item>.displayName = String name"): the value assigned.
    std::optional<Parameter> assigned;

    // As the window writes it: the same form the catalog uses.
    QString text() const;
    // Every parameter the user fills, in order: the receiver, each call's, the assigned value.
    QList<Parameter> parameters() const;
    // "mods.thermalexpansion.Transposer": the names before the first call.
    QString className() const;
    // The names of the calls, in order; a setter's property last.
    QStringList methodNames() const;
};

// Parses a signature; on failure, nothing and the reason in *error.
std::optional<Signature> parseSignature(const QString &text, const BracketTypes &types, QString *error);

// A builder's step: "@Required duration(int ticks)", "@Repeatable chancedOutput(...)", "maxStackSize = int size",
// "@Appends inputs(IIngredient... inputs)": a step whose one varargs parameter the builder adds to each time it is
// called, so that a script may call it more than once and mean all the elements together.
struct Step
{
    Signature call;
    bool required = false;
    bool repeatable = false;
    bool appends = false;

    // "@Required ", "@Repeatable ", "@Appends " as they apply, each followed by a blank.
    QString marks() const;
};
std::optional<Step> parseStep(const QString &text, const BracketTypes &types, QString *error);

// The receivers a signature may open with, by bracket: "item" -> IItemStack.
QString receiverType(const QString &bracket, const BracketTypes &types);

} // namespace qm::methods
