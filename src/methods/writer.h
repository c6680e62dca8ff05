// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/check.h"
#include "methods/catalog.h"

#include <optional>

// From what the user gave for each parameter to the statement's text: "a.b.c(x,y);" and a CR LF.
namespace qm::methods {

// The parts one value of a type is given in, in order: an item is its ID, an amount and its NBT.
enum class Field {
    Id,         // a game ID, or a bracket typed whole
    Amount,     // *N
    Tag,        // .withTag({...})
    Chance,     // % N, a weighted item's chance in percent
    Text,       // a string
    Integer,    //
    Decimal,    //
    Flag,       // "true" or "false"
    Expression, // the value as ZenScript, typed whole
};

// The fields of one element of the parameter's type (of one cell of a grid). A receiver has no amount.
QList<Field> fieldsOf(const Type &type, bool receiver = false);

// What the user gave for one parameter: the texts of its fields, one row for a value, a row an element for a
// list, a row of cells (one field each) a row of a grid. No row, or rows of blank texts: nothing given.
using Value = QList<QStringList>;

struct WriteError
{
    enum class Kind {
        Missing,       // a required box left empty
        NotInteger,    //
        OutOfRange,    // an integer beyond what its type holds (low, high)
        NotNumber,     //
        NotId,         // neither an ID nor a bracket
        NotExpression, // the check's problem
        TagOnOre,      // NBT given to an ore name or <*>
    };
    Kind kind = Kind::Missing;
    QString box; // the parameter: "energy", "<item>", "inputs[2]", "duration.ticks", "ingredients[1][3]"
    Field field = Field::Id;
    QString typed;
    qint64 low = 0;
    qint64 high = 0;
    std::optional<check::Problem> problem;
};

struct Written
{
    QString text; // the statement's lines, each ending in CR LF
    std::optional<WriteError> error;
};

// A call or a setter, one value for each of signature.parameters(). Optional parameters left empty at the end are
// left out; one left empty before a given one stands as its default.
Written writeStatement(const Signature &signature, const QList<Value> &values);

// The uses of one builder step, each one value for each of its parameters. A step written once gets one use, left
// out when nothing of it is given; a repeatable step one use for each time it is written; a step without
// parameters one empty use when it is written.
using StepUses = QList<QList<Value>>;

// One time a step is written: the step (its index in Builder::steps) and which of its uses.
struct StepCall
{
    qsizetype step = 0;
    qsizetype use = 0;

    bool operator==(const StepCall &) const = default;
};

// The builder as one chain, or with a variable a line for each step.
// declaration: the words that declare the variable where a script's own are kept ("val recipe"); "var variable"
// when empty.
// order: the steps in the order a script wrote them; they are written so, and the given uses it does not name
// after them, in the order of Builder::steps. Empty: that order alone.
Written writeBuilder(const Builder &builder, const QList<Value> &start, const QList<StepUses> &steps,
                     const QString &variable, const QString &declaration = {}, const QList<StepCall> &order = {});

} // namespace qm::methods
