// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "methods/writer.h"
#include "statements/catalog_match.h"

#include <memory>

// From a statement's arguments back to the values of its method's form: the inverse of methods::writeStatement.
namespace qm::statements {

// A parameter of a method: one of its signature's (or its builder's start's), step -1; or one of a step's.
struct ParameterRef
{
    qsizetype step = -1;
    qsizetype index = 0; // in Signature::parameters() of the signature, or of the step's call

    bool operator==(const ParameterRef &) const = default;
};

// A statement as its method's form holds it. Writing the values gives back what the statement says: where a box
// could not hold an argument exactly (a variable, a call, arithmetic, a loop's variable), the parameter is typed
// as an expression and given the argument as written.
struct Filling
{
    // The catalog's method, the parameters given as written typed as expressions; what the form is built from.
    std::shared_ptr<const methods::Method> method;
    methods::FormRef form;          // the catalog's mod and overload, with the method above
    QList<methods::Value> values;   // the signature's parameters, or the builder start's
    QList<methods::StepUses> steps; // a builder's
    QList<methods::StepCall> order; // its steps in the order the statement writes them, as it writes them back
    QString variable;               // a builder kept in a variable: its name in the script
    QString declaration;            // and the words that declare it there ("val name")
    QList<ParameterRef> raw;        // the parameters given as written
    QStringList rawNames;           // the same as the form names them: "energy", ".EUt", ".chancedOutput.chance"
    QStringList joined;             // steps the statement called more than once, held as one call: ".inputs"
    // The name the statement begins with where it stands for what it calls (Found::head), and that, written out.
    QString head;
    QString headValue;
};

// The form's values for what the statement gives. A statement that writes a step twice (Found::twice) has none.
std::optional<Filling> fillingOf(const Found &found, const Matcher &matcher);

// What the form writes from the values, as methods::writeStatement and writeBuilder write it.
methods::Written writtenBy(const Filling &filling);

// A statement the form wrote, as it stands in the script: beginning with the script's own name for what it calls
// where it still calls that ("rh(<x>);" for "mods.jei.JEI.removeAndHide(<x>);").
QString withOwnHead(const Filling &filling, const QString &written);

} // namespace qm::statements
