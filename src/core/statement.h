// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/form.h"

namespace qm {

// A piece of a statement template: a fixed fragment, or the current text of a control or a buffer.
class Piece
{
public:
    enum class Kind { Literal, Control, Buffer, BatchId, BlankChoice, Escaped, Cells };

    // A fixed fragment, exact to the byte (UTF-8 in the source).
    Piece(const char *literal);

    static Piece control(const char *name);
    static Piece buffer(Text RunState::*buffer);
    static Piece batchId();
    // One of two fragments, chosen by whether the box is blank when the statement is made.
    static Piece blankChoice(const char *box, const char *whenBlank, const char *otherwise);
    // The control's text as the inside of a ZenScript string literal (see zenStringBody).
    static Piece escaped(const char *name);
    // The boxes that hold an ingredient, in order, joined by commas; blank and "null" boxes are left out.
    static Piece cells(std::initializer_list<const char *> names);
    // The same piece with one pair of double quotes around its text taken off.
    Piece unquoted() const;

    Kind kind() const { return m_kind; }
    const Text &text() const { return m_text; }
    Text RunState::*bufferMember() const { return m_buffer; }
    bool isUnquoted() const { return m_unquoted; }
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

// The control's text inside a string literal of the statement, escaped (see zenStringBody).
inline Piece escaped(const char *name)
{
    return Piece::escaped(name);
}
// The ingredients of the boxes that hold one, comma-separated: an array's elements without its brackets.
inline Piece cells(std::initializer_list<const char *> names)
{
    return Piece::cells(names);
}

using Statement = QList<Piece>;

// "[[a,b,c],[d,e,f],[g,h,i]]": the 3x3 grid of boxes a to i, row by row, the cells written as typed.
Statement gridRows();

// head + name + "',<" + output + ">*" + count + ",[[a,b,c],[d,e,f],[g,h,i]]);\r\n": a shaped recipe over
// the 3x3 grid of boxes a to i, row by row. The cells are written as typed, brackets and all.
Statement shapedOverGrid(const char *head, const char *name, const char *output, const char *count);

// Where a statement goes: a box of the window or a program-wide text buffer.
class Target
{
public:
    Target(const char *box);
    Target(Text RunState::*buffer);

    Text text(FormInstance &window) const;
    void append(FormInstance &window, const Text &text) const;
    void assign(FormInstance &window, const Text &text) const;

private:
    Text m_box;
    Text RunState::*m_buffer = nullptr;
};

// The statement's pieces joined in order. batchId stands for id.
Text render(const Statement &statement, FormInstance &window, const Text &id = {});
// The same, added to the end of out.
void renderTo(Text &out, const Statement &statement, FormInstance &window, const Text &id = {});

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
