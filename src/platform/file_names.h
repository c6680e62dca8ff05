// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// Rules of file names that hold whatever system the program runs on, so that they can be tested anywhere;
// platform.h says where each applies.
namespace qm {

// The part of the path (either separator) that Windows reserves for a device: CON, PRN, AUX, NUL, COM1 to COM9,
// LPT1 to LPT9 and COM¹, COM², COM³, LPT¹, LPT², LPT³, in any case and with any extension ("nul.txt",
// "Con.tar.gz"), spaces before the extension included ("aux .zs"). Empty when no part is one.
QString windowsReservedName(QStringView path);

// The length of the path's longest part (either separator), in UTF-16 code units, as Windows counts a name.
qsizetype longestName(QStringView path);

} // namespace qm
