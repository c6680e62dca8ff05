// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/form.h"

namespace qm {

// The texts of a window that are shown to the user and translated: its caption, labels, button captions,
// check-box texts, list headings, file choosers' titles and filter names, each once, with LF line breaks; only
// those that hold Chinese. Box texts, combo-box items and everything else a statement takes are not among them.
QStringList displayTexts(const FormTemplate &form);
// The texts of a window that statements take as they are, so that they stay untranslated, but whose meaning
// an English reader is told in a tooltip: initial box texts and combo-box items that hold Chinese.
QStringList hintTexts(const FormTemplate &form);

// Whether the text holds a Chinese character or a full-width punctuation mark.
bool hasChinese(QStringView text);

} // namespace qm
