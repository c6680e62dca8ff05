// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/form.h"

#include <optional>

namespace qm {

// A piece of a statement template: a fixed fragment, or the current text of a control or a buffer.
//
// A box's text is made ready for its place as the statement is read: a box that the statement puts between "<"
// (or "<kind:") and ">" loses the brackets typed around its text (see bracketBody); a piece marked escaped stands
// inside a string literal (zenStringBody, jsonStringBody).
class Piece
{
public:
    enum class Kind { Literal, Control, Buffer, BatchId, BlankChoice, Cells };
    // The string literal a piece's text stands in: none, a ZenScript string, a string of the fusion document.
    enum class Escape { None, ZenString, ZenStringAsTyped, JsonString };

    // A fixed fragment, exact to the byte (UTF-8 in the source).
    Piece(const char *literal);

    static Piece control(const char *name);
    static Piece buffer(Text RunState::*buffer);
    static Piece batchId();
    // One of two fragments, chosen by whether the box is blank when the statement is made.
    static Piece blankChoice(const char *box, const char *whenBlank, const char *otherwise);
    // The boxes that hold an ingredient, in order, joined by commas; blank and "null" boxes are left out.
    static Piece cells(std::initializer_list<const char *> names);
    // The same piece with one pair of double quotes around its text taken off.
    Piece unquoted() const;
    // The same piece inside a ZenScript string literal (see zenStringBody).
    Piece escaped() const;
    // The same piece inside a ZenScript string literal, as typed but for what would break the literal (see
    // zenStringAsTyped): the literal's quote is the first character written after the piece.
    Piece asTypedInString() const;
    // The same piece inside a string of the fusion document (see jsonStringBody).
    Piece jsonEscaped() const;
    // The same piece, written as this fragment while its box holds nothing but blanks.
    Piece blankAs(const char *fragment) const;
    // The same piece as part of a name of the script (an import's last part): a press writes nothing while the
    // box holds anything but letters, digits and "_", or a digit where the name would begin.
    Piece namePart() const;

    Kind kind() const { return m_kind; }
    const Text &text() const { return m_text; }
    Text RunState::*bufferMember() const { return m_buffer; }
    bool isUnquoted() const { return m_unquoted; }
    Escape escape() const { return m_escape; }
    const std::optional<Text> &whenBlankBox() const { return m_blankAs; }
    bool isNamePart() const { return m_namePart; }
    // A blank choice's fragments: the one for a blank box, the one for a box that holds text.
    const Text &whenBlank() const { return m_whenBlank; }
    const Text &otherwise() const { return m_otherwise; }
    const QStringList &names() const { return m_names; }

private:
    Piece(Kind kind, Text text, Text RunState::*buffer = nullptr);

    Kind m_kind;
    Text m_text;
    Text RunState::*m_buffer = nullptr;
    bool m_unquoted = false;
    Escape m_escape = Escape::None;
    std::optional<Text> m_blankAs;
    bool m_namePart = false;
    Text m_whenBlank;
    Text m_otherwise;
    QStringList m_names;
};

// The current text of a control, read at the moment of the click.
inline Piece ctl(const char *name)
{
    return Piece::control(name);
}
// The current text of a program-wide buffer.
inline Piece buf(Text RunState::*buffer)
{
    return Piece::buffer(buffer);
}
// The id of the row's current line in a batch (or the row's own box outside batch mode).
inline Piece batchId()
{
    return Piece::batchId();
}

// The control's text with one enclosing pair of double quotes taken off, so that an id typed as "a:b"
// and one typed as a:b both give a:b. Any other text is taken as typed.
inline Piece unquoted(const char *name)
{
    return Piece::control(name).unquoted();
}
// The first fragment while the box holds nothing but blanks and line breaks, the other one after.
inline Piece ifBlank(const char *box, const char *blank, const char *otherwise)
{
    return Piece::blankChoice(box, blank, otherwise);
}

// What a user types into a string argument, made safe to stand between the quotes of a ZenScript string
// literal, single or double: a backslash, either quote and a line break are written as escapes, so that
// the literal ends where the statement means it to and reads back as typed; so are the characters an output box
// would make a line break of (U+2029, U+FDD0, U+FDD1).
Text zenStringBody(const Text &text);
// What a user types into a string argument between these quotes: unchanged where the game reads it so (its
// backslashes all begin escapes ZenScript knows, the quote does not stand in it), else escaped as zenStringBody
// escapes it, so that it reads back as typed. A text that loaded before it was escaped is written as it was.
Text zenStringAsTyped(const Text &text, QChar quote);

// What a user types into a string of the fusion document, made safe to stand between its double quotes: a
// quote is escaped, and so is a backslash that would escape the closing quote or begin no escape the mod's
// reader takes. A text that already stood in such a string as it was typed stays as it is.
Text jsonStringBody(const Text &text);

// What a box holds, as the inside of the bracket that the statement writes around it: "<" + body + ">", or
// "<kind:" + body + ">". The brackets typed around the text are taken off ("<ore:ingotIron>" gives
// "ore:ingotIron"), and with them the kind they name when it is the statement's own ("<gas:hydrogen>" in a
// "<gas:...>" gives "hydrogen"): the statement adds both again. Any other text is taken as typed.
Text bracketBody(const Text &typed, QStringView kind = {});

// The control's text inside a string literal of the statement, escaped (see zenStringBody).
inline Piece escaped(const char *name)
{
    return Piece::control(name).escaped();
}
// The control's text inside a string literal of the statement, as typed wherever the game reads it so (see
// zenStringAsTyped).
inline Piece asTypedInString(const char *name)
{
    return Piece::control(name).asTypedInString();
}
// The control's text inside a string of the fusion document, escaped (see jsonStringBody).
inline Piece jsonEscaped(const char *name)
{
    return Piece::control(name).jsonEscaped();
}
// A cell of a recipe grid: its ingredient, or null when the box is left blank.
inline Piece cell(const char *name)
{
    return Piece::control(name).blankAs("null");
}
// The ingredients of the boxes that hold one, comma-separated: an array's elements without its brackets.
inline Piece cells(std::initializer_list<const char *> names)
{
    return Piece::cells(names);
}

using Statement = QList<Piece>;

// "[[a,b,c],[d,e,f],[g,h,i]]": the 3x3 grid of boxes a to i, row by row, the cells written as typed (brackets
// and all), a blank cell as null.
Statement gridRows();

// head + name + "',<" + output + ">*" + count + ",[[a,b,c],[d,e,f],[g,h,i]]);\r\n": a shaped recipe over
// the 3x3 grid of boxes a to i, row by row; the name is escaped inside its quotes.
Statement shapedOverGrid(const char *head, const char *name, const char *output, const char *count);

// Where a statement goes: a box of the window or a program-wide text buffer.
class Target
{
public:
    Target(const char *box);
    Target(Text RunState::*buffer);

    Text text(FormInstance &window) const;
    // Adds the text at the end; an import goes among the leading imports instead, and is left out when they
    // hold it already.
    void append(FormInstance &window, const Text &text) const;
    void assign(FormInstance &window, const Text &text) const;
    // Whether the target holds a script: a statement for it that the game could not read is not written.
    bool holdsScript(const FormInstance &window) const;

private:
    Text m_box;
    Text RunState::*m_buffer = nullptr;
};

// Why a press writes nothing: what the user is told, and the box it is about (none when no one box is).
struct Refusal
{
    Message message;
    Text box;
};
// Whether the statement can be written to the target as the window's boxes stand: the first box whose text
// cannot stand in its place (a number box without a number, a box still saying "必填", a typed item that a
// list does not hold, a name that is none), then, for a target that holds a script, anything in the
// statement that the game's reader would not read.
std::optional<Refusal> refusal(const Statement &statement, FormInstance &window, const Target &target);
// Tells the user why nothing was written, then puts the focus on the box it is about.
void refuse(FormInstance &window, const Refusal &refusal);

// Every step below that writes a statement writes nothing, and says why, when refusal() has a reason.

// target := target + statement.
Handler appendTo(Target target, Statement statement);
// The pattern of almost every statement button: the window's box := its text + the statement.
inline Handler appendToBox(const char *box, Statement statement)
{
    return appendTo(box, std::move(statement));
}
// The Mekanism windows' pattern: MekanismScript := MekanismScript + the statement.
inline Handler appendToMekanismScript(Statement statement)
{
    return appendTo(&RunState::MekanismScript, std::move(statement));
}
// target := statement.
Handler assign(Target target, Statement statement);
// target := statement, except that emptying a target that holds text asks first, OK or Cancel; Cancel keeps the
// target. The question's argument is the number of lines the target holds.
Handler assignAskingBeforeEmptying(Target target, Statement statement, Msg question);

// Tests in order, each reading the control's text anew and comparing it exactly.
struct TextCase
{
    TextCase(const char *text, Handler handler);
    Text text;
    Handler handler;
};
Handler whenText(const char *control, QList<TextCase> cases);

// A row with a batch switch: ticked, every imported id in order; unticked, the id box once.
// Each id appends every statement, batchId standing for the id.
Handler batched(const char *checkBox, const char *idBox, Target target, QList<Statement> statements);

Handler sequence(QList<Handler> steps);

// ExportPayload := ExportPayload + the box's bytes. Nothing is shown.
Handler commitToPayload(const char *box);
// ExportPayload := the source's bytes, then the export window opens.
Handler finishAndExport(const char *box);
Handler finishAndExport(Text RunState::*buffer);

// A recipe with a unique name: the name box gets a fresh suffix while the statement is appended to the box,
// then shows the name as typed again (kept meanwhile in SavedRecipeName).
Handler appendNamedRecipe(const char *box, const char *nameBox, Statement statement);

// RandomSuffix := a fresh draw, and its digits are appended to the box.
void appendRandomSuffix(FormInstance &window, QStringView box);
// The same as a step: the box keeps the suffix.
Handler appendSuffix(const char *box);

// A message box; the title defaults to the program's information title. The answer is not used.
Handler showMessage(Msg text, Msg title = Msg::TitleInformation, MessageButtons buttons = MessageButtons::Ok);
// The windows speak this language from now on, and in later runs.
Handler choosesLanguage(Language language);

} // namespace qm
