// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/form.h"

namespace qm {

// The stored table of the pack's IDs, read from disk the first time it is asked for (empty when this run keeps
// none). If the stored file is damaged, the user is told so, once per run, when something first asks. The file is
// read on another thread while the desktop waits (Host::waitFor); its first use then brings it up to the pack.
// While it is being read, a second call (a window's timer) gets an empty table. Cancelled, the run goes on without
// the table, and the stored file stays as it is.
const ids::IdTable &gameIdTable(Session &session);
// The same without telling of a damaged file, with the ranking of completion prepared: for a window with ID boxes,
// before the first keystroke needs them.
void prepareGameIds(Session &session);

// Stores the table on another thread while the desktop waits, then uses it; false when it cannot be stored, which
// the user is told.
bool storeGameIds(Session &session, ids::IdTable table);

// The chooser for a crafttweaker.log or a world's level.dat.
FileChooserSpec gameIdChooser();

// Whether a new table may replace the one in use: yes, unless it lists fewer than half as many IDs, which is more
// likely a stray or partial log than the pack's new table. The user decides then.
bool mayReplaceGameIds(Session &session, const ids::IdTable &coming);

// Reads the file as the pack's ID table, stores it for this run and the next ones, and says what it
// held, per kind, with the file and its date. A file that holds no IDs, or a damaged one, changes nothing;
// one that holds fewer than half as many IDs as the table in use replaces it only if the user says so.
void importGameIds(FormInstance &window, const Text &path);

// The main window's import button: the chooser, then importGameIds with the chosen file.
Handler chooseAndImportGameIds(const char *chooser);

} // namespace qm
