// SPDX-License-Identifier: GPL-3.0-or-later
#include "pack/game_log.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace qm::pack {

namespace {

// The game names scripts relative to scripts/.
QString packPath(QString name)
{
    name.replace(u'\\', u'/');
    return name.startsWith(u"scripts/") ? name : u"scripts/"_s + name;
}

} // namespace

QList<GameError> readGameErrors(QByteArrayView log)
{
    static const QRegularExpression errorLine(u"^\\[[A-Z_]+\\]\\[(?:CLIENT|SERVER)\\]\\[ERROR\\] (.*)$"_s);
    // An optional "[loader | side]: " or "[loader]: " in front of the message.
    static const QRegularExpression withLine(
        u"^(?:\\[[^\\]]*\\]: )?(?:Error parsing )?(.+?\\.zs):(\\d+)(?: -- | > )(.*)$"_s);
    static const QRegularExpression withoutLine(
        u"^(?:\\[[^\\]]*\\]: )?((?:Could not load script|Error loading|Error executing) (?:\\[\\d+:[^\\]]*\\]: )?"
        u"(.+?\\.zs)(?: at [^:]*)?: .*)$"_s);
    QList<GameError> errors;
    qsizetype start = 0;
    while (start < log.size()) {
        qsizetype end = log.indexOf('\n', start);
        if (end < 0)
            end = log.size();
        QByteArrayView raw = log.sliced(start, end - start);
        start = end + 1;
        if (raw.endsWith('\r'))
            raw.chop(1);
        if (!raw.startsWith('[') || !raw.contains("][ERROR] "))
            continue;
        const QString line = QString::fromUtf8(raw);
        const QRegularExpressionMatch error = errorLine.match(line);
        if (!error.hasMatch())
            continue;
        const QString message = error.captured(1);
        if (const QRegularExpressionMatch at = withLine.match(message); at.hasMatch()) {
            errors.append({packPath(at.captured(1)), at.captured(2).toInt(), at.captured(3)});
        } else if (const QRegularExpressionMatch in = withoutLine.match(message); in.hasMatch()) {
            errors.append({packPath(in.captured(2)), 0, in.captured(1)});
        }
    }
    return errors;
}

} // namespace qm::pack
