// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "message/message.h"
#include "methods/signature.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// The method catalog: every method of the mods' CraftTweaker support that the method window writes, read from
// the repository's data/methods/*.json (data/methods/README.md is its format), kept in the program.
namespace qm::methods {

// A text the catalog gives in both languages.
struct Label
{
    QString zh;
    QString en;

    bool isEmpty() const { return zh.isEmpty() && en.isEmpty(); }
    // The label in the language a window shows.
    const QString &in(Language language) const { return language == Language::English ? en : zh; }
};

// A chain that ends in one statement: "start.step(...).step(...).end", or, kept in a variable,
// "var v = start;", "v.step(...);" a line each, "v.end;".
struct Builder
{
    Signature start;
    QList<Step> steps;
    std::optional<Link> end;
    QString variable;
};

struct Method
{
    Label machine;
    Label action;
    Label hint;
    QList<Signature> signatures; // the overloads, in the order the window offers them
    std::optional<Builder> builder;
    // A parameter that takes one of a fixed set of values.
    QMap<QString, QStringList> choices;
    // A grid parameter's sizes (rows and columns alike), 3 when the catalog gives none; and the int parameter, if
    // any, whose value n (1, 2, …) picks its n-th size.
    QMap<QString, QList<int>> grids;
    QMap<QString, QString> gridTiers;
    QString preprocessor; // the entry's own, or its file's
    QString source;

    // One form for each overload; a builder is one.
    qsizetype formCount() const { return builder ? 1 : signatures.size(); }
    // The text of one overload as the window writes it; a builder's start, steps and end on lines of their own.
    QString formText(qsizetype overload) const;
};

struct ModFile
{
    QString mod; // the file's name without .json
    QStringList modids;
    Label label;
    QString preprocessor;
    BracketTypes types;
    QList<Method> methods;
};

struct Catalog
{
    QList<ModFile> mods;
    // "file.json: methods[3] (Add recipe): what is wrong", one for each entry (or file) left out.
    QStringList errors;
};

// Every *.json file of the folder, in the order of their names. An entry that breaks the format is left out, and
// said in errors; so is a file that cannot be read.
Catalog readCatalog(const QString &folder);
// The catalog the program carries (compiled in from data/methods); read once.
const Catalog &builtinCatalog();

// One form the window offers: an overload of a method of a mod's file.
struct FormRef
{
    const ModFile *mod = nullptr;
    const Method *method = nullptr;
    qsizetype overload = 0;
};

// Whether the form's labels, mod, class or method names hold every word of the filter (letters in any case).
bool matches(const FormRef &form, const QString &filter);
// Every form of the catalog that matches the filter: CraftTweaker's own and the mods of the pack first, otherwise in
// the catalog's order.
QList<FormRef> findForms(const Catalog &catalog, const QString &filter, const QStringList &packMods = {});

// The catalog's mods (their files' names) whose mod ids name one of these jar files ("ThermalExpansion-1.12.2-
// 5.5.7.1-universal.jar" is thermalexpansion's).
QStringList modsOfJars(const Catalog &catalog, const QStringList &jarNames);

} // namespace qm::methods
