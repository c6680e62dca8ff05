// SPDX-License-Identifier: GPL-3.0-or-later
#include "statement.h"

#include "bulk_import.h"
#include "export_window.h"

namespace qm {

Piece::Piece(const char *literal)
    : m_kind(Kind::Literal)
    , m_text(QString::fromUtf8(literal))
{}

Piece::Piece(Kind kind, Text text, Text RunState::*buffer)
    : m_kind(kind)
    , m_text(std::move(text))
    , m_buffer(buffer)
{}

Piece Piece::control(const char *name)
{
    return Piece(Kind::Control, QString::fromUtf8(name));
}

Piece Piece::buffer(Text RunState::*buffer)
{
    return Piece(Kind::Buffer, {}, buffer);
}

Piece Piece::batchId()
{
    return Piece(Kind::BatchId, {});
}

Target::Target(const char *box)
    : m_box(QString::fromUtf8(box))
{}

Target::Target(Text RunState::*buffer)
    : m_buffer(buffer)
{}

void Target::append(FormInstance &window, const Text &text) const
{
    if (m_buffer)
        (window.state().*m_buffer).append(text);
    else
        window.append(m_box, text);
}

void Target::assign(FormInstance &window, const Text &text) const
{
    if (m_buffer)
        window.state().*m_buffer = text;
    else
        window.setText(m_box, text);
}

Text render(const Statement &statement, FormInstance &window, const Text &id)
{
    Text result;
    for (const Piece &piece : statement) {
        switch (piece.kind()) {
        case Piece::Kind::Literal:
            result += piece.text();
            break;
        case Piece::Kind::Control:
            result += window.text(piece.text());
            break;
        case Piece::Kind::Buffer:
            result += window.state().*piece.bufferMember();
            break;
        case Piece::Kind::BatchId:
            result += id;
            break;
        }
    }
    return result;
}

Handler appendTo(Target target, Statement statement)
{
    return [target = std::move(target), statement = std::move(statement)](FormInstance &window) {
        target.append(window, render(statement, window));
    };
}

Handler assign(Target target, Statement statement)
{
    return [target = std::move(target), statement = std::move(statement)](FormInstance &window) {
        target.assign(window, render(statement, window));
    };
}

TextCase::TextCase(const char *text, Handler handler)
    : text(QString::fromUtf8(text))
    , handler(std::move(handler))
{}

Handler whenText(const char *control, QList<TextCase> cases)
{
    return [control = QString::fromUtf8(control), cases = std::move(cases)](FormInstance &window) {
        for (const TextCase &test : cases) {
            if (window.text(control) == test.text)
                test.handler(window);
        }
    };
}

Handler batched(const char *checkBox, const char *idBox, Target target, QList<Statement> statements)
{
    return [checkBox = QString::fromUtf8(checkBox), idBox = QString::fromUtf8(idBox), target = std::move(target),
            statements = std::move(statements)](FormInstance &window) {
        const QStringList ids =
            window.isChecked(checkBox) ? batchIds(window.session()) : QStringList{window.text(idBox)};
        for (const Text &id : ids) {
            for (const Statement &statement : statements)
                target.append(window, render(statement, window, id));
        }
    };
}

Handler sequence(QList<Handler> steps)
{
    return [steps = std::move(steps)](FormInstance &window) {
        for (const Handler &step : steps)
            step(window);
    };
}

Handler commitToPayload(const char *box)
{
    return [box = QString::fromUtf8(box)](FormInstance &window) {
        window.state().ExportPayload.append(textToBytes(window.text(box)));
    };
}

Handler finishAndExport(const char *box)
{
    return [box = QString::fromUtf8(box)](FormInstance &window) {
        window.state().ExportPayload = textToBytes(window.text(box));
        openModal(window.session(), exportWindow());
    };
}

Handler finishAndExport(Text RunState::*buffer)
{
    return [buffer](FormInstance &window) {
        window.state().ExportPayload = textToBytes(window.state().*buffer);
        openModal(window.session(), exportWindow());
    };
}

void appendRandomSuffix(FormInstance &window, QStringView box)
{
    RunState &state = window.state();
    state.RandomSuffix = window.session().random.randomInt(1, 2147483647);
    window.append(box, intToText(state.RandomSuffix));
}

Handler appendSuffix(const char *box)
{
    return [box = QString::fromUtf8(box)](FormInstance &window) { appendRandomSuffix(window, box); };
}

Handler showMessage(const char *text, const char *title)
{
    return [text = QString::fromUtf8(text), title = QString::fromUtf8(title)](FormInstance &window) {
        messageBox(window.session(), text, MessageButtons::Ok, title);
    };
}

} // namespace qm
