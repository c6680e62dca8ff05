// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/form.h"

#include <optional>

namespace qm {

const FormTemplate &bulkImportWindow();

// The list file "临时文件.txt" in the program's folder, written by every import and left on disk.
Text idListFile(const Session &session);

// The list file's encoding is GBK. Nothing when a character has no GBK form; offending gets it.
std::optional<Bytes> encodeIdList(const Text &list, Text *offending = nullptr);
// The list file's text: GBK up to the first NUL byte. valid (if given) tells whether those bytes are GBK.
Text decodeIdList(const Bytes &bytes, bool *valid = nullptr);

// Line i (from 1) of the list file as it is now, or nothing beyond its last line.
std::optional<Text> batchItem(const Session &session, int i);

// The ids of the last import in order, read from the list file once. Empty before the first import;
// empty too, after a message naming the file and what happened to it, when the file no longer begins
// with exactly the imported lines: a batch uses the whole import or nothing.
QStringList batchIds(Session &session);

} // namespace qm
