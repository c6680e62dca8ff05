// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "methods/catalog.h"
#include "methods/writer.h"
#include "statements/script_reader.h"

#include <QSet>

// Which method of the catalog a statement calls, which overload, and what it gives each parameter.
namespace qm::statements {

// What one parameter is given: its argument, each argument of a varargs parameter; none where it is left out.
using Given = QList<Expression>;
// Each parameter of a call, in the order of methods::Signature::parameters().
using CallGiven = QList<Given>;

// A statement that calls a method of the catalog; for a builder kept in a variable, the statements that make it,
// from the variable's declaration to the builder's end.
struct Found
{
    methods::FormRef form;
    CallGiven given;                // the signature's parameters, or those of the builder's start
    QList<QList<CallGiven>> steps;  // a builder's: for each of its steps, each time the statement writes it
    QList<methods::StepCall> order; // and the steps in the order the statement writes them
    QString variable;               // a builder kept in a variable: the script's name for it
    QString declaration;            // and the words that declare it ("val name"), as the script writes them
    // A step the builder takes once that the statement writes more than once: its form cannot hold the statement.
    QString twice;
    // Steps the builder adds to that the statement calls more than once: the form holds their elements in one call
    // and writes them so.
    QStringList joined;
    qsizetype begin = 0; // its bytes, the first token up to and with the last ";"
    qsizetype end = 0;
    int line = 1;
    Places places;
    bool comments = false; // comments stand inside it
    QString oneLine;
    QStringList uses;
    // The name it begins with that stands for what it calls (see Statement::head), and what that is.
    QString head;
    Chain headValue;
};

class Matcher
{
public:
    explicit Matcher(const methods::Catalog &catalog);

    // Every statement of the script (or run of statements) that calls a method of the catalog, in order.
    QList<Found> find(const Script &script) const;

private:
    struct Entry
    {
        methods::FormRef form;
        const methods::Signature *start = nullptr; // the signature, or the builder's start
    };
    QHash<QString, QList<Entry>> m_entries; // by the names a call begins with, up to its first call
    QSet<QString> m_modBrackets;            // the brackets of the mods' own types: "aspect"

    std::optional<Found> matchStatement(const Statement &statement) const;
    bool matchGroup(const QList<Statement> &statements, qsizetype first, QList<bool> &taken, QList<Found> &found) const;
};

// The matcher of the program's own catalog (methods::builtinCatalog()), made once.
const Matcher &builtinMatcher();

} // namespace qm::statements
