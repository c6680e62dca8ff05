// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form.h"

namespace qm {

// A piece of a statement template: a fixed fragment, or the current text of a control or a buffer.
class Piece
{
public:
    enum class Kind { Literal, Control, Buffer, BatchId };

    // A fixed fragment, exact to the byte (UTF-8 in the source).
    Piece(const char *literal);

    static Piece control(const char *name);
    static Piece buffer(Text RunState::*buffer);
    static Piece batchId();

    Kind kind() const { return m_kind; }
    const Text &text() const { return m_text; }
    Text RunState::*bufferMember() const { return m_buffer; }

private:
    Piece(Kind kind, Text text, Text RunState::*buffer = nullptr);

    Kind m_kind;
    Text m_text;
    Text RunState::*m_buffer = nullptr;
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

using Statement = QList<Piece>;

// Where a statement goes: a box of the window or a program-wide text buffer.
class Target
{
public:
    Target(const char *box);
    Target(Text RunState::*buffer);

    void append(FormInstance &window, const Text &text) const;
    void assign(FormInstance &window, const Text &text) const;

private:
    Text m_box;
    Text RunState::*m_buffer = nullptr;
};

// The statement's pieces joined in order. batchId stands for id.
Text render(const Statement &statement, FormInstance &window, const Text &id = {});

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

// RandomSuffix := a fresh draw, and its digits are appended to the box.
void appendRandomSuffix(FormInstance &window, QStringView box);
// The same as a step: the box keeps the suffix.
Handler appendSuffix(const char *box);

// A message box with OK; the title defaults to the program's information title.
Handler showMessage(const char *text, const char *title = "");

} // namespace qm
