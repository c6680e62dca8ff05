// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/form.h"
#include "core/message_translator.h"

namespace qm {

// Every text the program shows in a message box: whole messages, the patterns it builds messages from
// (%1 to %9 standing for what it fills in), the parts it builds them of, and the boxes' titles. LF line breaks.
// A message the program shows must be listed here to be translated.
QStringList messagePatterns();
const MessageTranslator &messageTranslator();

// The texts of a window that are shown to the user and translated: its caption, labels, button captions,
// check-box texts, file choosers' titles and filter names, each once, with LF line breaks; only those that
// hold Chinese. Box texts, combo-box items and everything else a statement takes are not among them.
QStringList displayTexts(const FormTemplate &form);
// The texts of a window that statements take as they are, so that they stay untranslated, but whose meaning
// an English reader is told in a tooltip: initial box texts and combo-box items that hold Chinese.
QStringList hintTexts(const FormTemplate &form);

} // namespace qm
