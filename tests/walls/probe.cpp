// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled with one library's include path: the header named by WALL_HEADER must be out of its reach, or, for
// a library it links, within it.
#include WALL_HEADER
