// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "check/check.h"

#include <QByteArrayView>
#include <QFlags>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The statements of a script that call something, read back from its bytes: where each one stands, what it calls
// once the script's names are resolved as the game resolves them (imports, variables, the pack's globals), and
// what it gives each call.
namespace qm::statements {

// What an argument is, as far as its first tokens tell: what picks a method's overload.
enum class Form : unsigned char {
    Other,   // a name, a call, arithmetic: it may be anything
    String,  // "…"
    Integer, // 12
    Decimal, // 1.5
    Boolean, // true, false
    Null,    // null
    Bracket, // <…>, maybe with .withTag(…), *N or % N
    Array,   // [a, b]
    Grid,    // [[a, b], [c]]
    Map,     // {a: 1}
    Function // function (…) {…}
};

// A piece of script as written.
struct Expression
{
    QString text;
    // Its bytes in the script read; -1 for a value a name stood for, read where the name was declared.
    qsizetype begin = -1;
    qsizetype end = -1;
    Form form = Form::Other;
    // A bracket's first name: "ore" in <ore:ingotIron>, "minecraft" in <minecraft:stone>, "*" in <*>.
    QString bracket;
    bool chance = false; // a bracket with "% N": a weighted stack
};

// One name of a path, called or not: "recipes", "addShaped(…)".
struct Link
{
    QString name;
    bool call = false;
    QList<Expression> arguments;
};

// A path of names, maybe made on a bracket: "<ore:ingotIron>.add(…)", "mods.jei.JEI.hide(…)".
struct Chain
{
    std::optional<Expression> receiver;
    QList<Link> links;

    bool isEmpty() const { return !receiver && links.isEmpty(); }
    // As the program writes a call: the receiver and the links joined by ".", the arguments by ",".
    QString text() const;
};

// Where a statement stands: at the top of its script, or in a loop's or a function's body (or both).
enum class Place : unsigned { Loop = 1u << 0, Function = 1u << 1 };
Q_DECLARE_FLAGS(Places, Place)
Q_DECLARE_OPERATORS_FOR_FLAGS(Places)

struct Statement
{
    qsizetype begin = 0; // its bytes, from its first token up to and with its ";"
    qsizetype end = 0;
    int line = 1;
    Places places;
    // What it calls, its names resolved: "rh(<x>)" after "import mods.jei.JEI.removeAndHide as rh;" is
    // mods.jei.JEI.removeAndHide(<x>).
    Chain chain;
    std::optional<Expression> assigned; // "chain = value;": a setter
    // The name the chain begins with where it stands for something else ("rh", "Transposer", "oreDict.ingotIron"),
    // and what it stands for: the chain begins with that. Empty where the chain is written out.
    QString head;
    Chain headValue;
    // "var name = chain;" (or val): the name declared; empty for a call.
    QString declares;
    // Its words before the "=" as written ("val name", "var name as IJeiRecipe"), one blank between tokens.
    QString declaration;
    // The block it stands in and its place among the block's statements: statements that go together follow
    // one another in one block.
    int block = 0;
    int order = 0;
    bool comments = false;      // a comment stands between its tokens
    bool commentBefore = false; // one stands between it and the token before it
    QString oneLine;            // its tokens on one line, one blank where blanks, line breaks or comments stood
    QStringList uses;           // what the names its arguments use stand for ("<minecraft:stone>" for a val)
};

// What a name stands for: a chain, or something that is none (a loop's variable, a list); no name: itself.
using Names = QHash<QString, std::optional<Chain>>;

struct Script
{
    QList<Statement> statements; // in the order they begin
    Names globals;               // the names it declares "global", resolved in it
};

// Every statement of the script that calls something or declares a variable of what a call gives, read by the
// dialect's rules; globals are the names other scripts of the pack declare "global". A statement the game cannot
// read is skipped.
Script readScript(QByteArrayView bytes, const Names &globals = {},
                  check::Dialect dialect = check::Dialect::CraftTweaker);

// The arguments of one call, as "a, b, c" is written between its parentheses; nothing when the text is not that.
std::optional<QList<Expression>> readArguments(const QString &text);

// Whether two pieces of script say the same thing: the same tokens, strings compared by their values, a comma
// before a closing bracket left out, <fluid:…> read as <liquid:…>.
bool sameScript(const QString &a, const QString &b);

// The statement with what it begins with after its first `skip` tokens written as head, where that says what
// value says; the statement as it is otherwise. "mods.jei.JEI.hide(<x>);" is "rh(<x>);" with head rh.
QString withHead(const QString &statement, qsizetype skip, const QString &value, const QString &head);

// Whether a comment stands between the tokens of a piece of script.
bool hasComments(QByteArrayView script);

// A string literal's value: "a\"b" is a"b.
QString stringValue(QStringView literal);

} // namespace qm::statements
