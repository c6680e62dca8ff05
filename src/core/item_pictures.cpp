// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/item_pictures.h"

namespace qm {

ItemPictures::~ItemPictures() = default;

} // namespace qm
