// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <initializer_list>

namespace qm {

// Text is Unicode in memory; nothing the user types is ever lost or replaced.
using Text = QString;
// Bytes are what leaves the program: exported scripts are UTF-8 without a byte-order mark.
using Bytes = QByteArray;

Text concatText(std::initializer_list<QStringView> pieces);
Bytes concatBytes(std::initializer_list<QByteArrayView> pieces);

// The export encoding: UTF-8, no byte-order mark, no terminator.
Bytes textToBytes(const Text &text);
// Everything up to the first NUL byte, read as UTF-8; a leading byte-order mark stays, as U+FEFF.
Text bytesToText(const Bytes &bytes);

Text intToText(qint32 value);
// Decimal reading after full-width ASCII forms and the ideographic space are folded to ASCII.
// Leading blanks, an optional sign, digits up to the first non-digit; no digits give 0.
// Values outside the 32-bit range saturate.
qint32 textToInt(QStringView text);

// Splits at every CR LF; a trailing CR LF adds no empty last element, a lone CR or LF is kept.
QStringList splitLines(QStringView text);

// The classic linear congruential generator: state starts at 1 and is never seeded,
// so every run draws the same sequence (42, 18468, 6335, ... for bounds 1 and 2147483647).
class RandomGenerator
{
public:
    qint32 randomInt(qint32 lo, qint32 hi);

private:
    quint32 m_state = 1;
};

// Every occurrence of before replaced by after, in one pass over the text: its cost is the text's length,
// however many line breaks a long list holds.
Text replaceAll(QStringView text, QStringView before, QStringView after);

// Statements and multi-line boxes use CR LF; widgets and message boxes take LF.
Text toLf(const Text &text);

} // namespace qm
