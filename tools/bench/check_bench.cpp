// SPDX-License-Identifier: GPL-3.0-or-later
// How long the script check takes on exports of 1, 10 and 100 MB made of the windows' own statements.
// Prints milliseconds and MB/s per size (best of three runs); the time should grow linearly.
#include "check/check.h"

#include <QByteArray>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace {

// One statement of each kind of window, with typical values.
constexpr const char *statements[] = {
    "recipes.remove(<minecraft:stone>,false);\r\n",
    "recipes.addShaped('CTa18468',<minecraft:stick>*4,[[null,null,null],[null,<minecraft:planks>,null],"
    "[null,<minecraft:planks>,null]]);\r\n",
    "furnace.addRecipe(<minecraft:iron_ingot>,<minecraft:iron_ore>,0.7);\r\n",
    "craft.addItemInput(<minecraft:iron_ingot>*2).setChance(0.5);\r\n",
    "mods.ItemStages.addItemStage('one',<minecraft:diamond_sword>);\r\n",
    "mods.recipestages.Recipes.setRecipeStage('one',<minecraft:furnace>);\r\n",
    "Sieve.addIronMeshRecipe(<minecraft:gravel>,<minecraft:flint>,0.25);\r\n",
    "mods.inworldcrafting.FluidToItem.transform(<minecraft:clay>, <liquid:water>, [<minecraft:sand>],true);\r\n",
    "mods.mekanism.chemical.oxidizer.addRecipe(<mekanism:salt>, <gas:brine>);\r\n",
    "mods.mekanism.infuser.addRecipe(\"CARBON\",10, <minecraft:iron_ingot> * 1, <mekanism:enrichediron> * 1);\r\n",
    "mods.mekanism.reaction.addRecipe(<minecraft:coal>, <liquid:water>, <gas:hydrogen>, <mekanism:substrate>,"
    "<gas:ethene>,1000,100);\r\n",
};

QByteArray script(qsizetype size)
{
    QByteArray bytes = "import crafttweaker.item.IItemStack;\r\n";
    bytes.reserve(size + 256);
    for (qsizetype i = 0; bytes.size() < size; ++i)
        bytes += statements[i % std::size(statements)];
    return bytes;
}

} // namespace

int main()
{
    std::printf("size MB   problems   best ms   MB/s\n");
    for (const int megabytes : {1, 10, 100}) {
        const QByteArray bytes = script(qsizetype(megabytes) * 1024 * 1024);
        double best = 1e300;
        qsizetype problems = 0;
        for (int run = 0; run < 3; ++run) {
            QElapsedTimer timer;
            timer.start();
            problems = qm::check::checkScript(bytes).size();
            best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
        }
        std::printf("%7d   %8lld   %7.1f   %6.1f\n", megabytes, static_cast<long long>(problems), best,
                    megabytes / (best / 1000.0));
    }
    return 0;
}
