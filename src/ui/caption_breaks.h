// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace qm::ui {

// The lines of a caption as the painter draws it word-wrapped in the font at the width ("\n" breaks a line).
QStringList wrappedLines(const QString &caption, const QFont &font, int width);

// The caption with a line break of its own where wrapping it in the font at the width would leave one
// character alone on the last line of a paragraph: the line before hands that character its last word (in
// Chinese, its last character), as long as that line keeps two characters and nothing else moves. Otherwise,
// and for a caption with no such line, the caption itself.
QString withoutLoneCharacters(const QString &caption, const QFont &font, int width);

} // namespace qm::ui
