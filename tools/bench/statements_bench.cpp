// SPDX-License-Identifier: GPL-3.0-or-later
// The statements of a whole pack: 2,000 scripts (15 MB) in the forms real packs write them (aliases, loops,
// functions, a builder over several lines on a global another script declares, shaped recipes over several lines).
//   1. the listing itself (every file read, the globals gathered, every statement matched to the catalog), best and
//      median of five runs;
//   2. the statements window under a real event loop: how long until its list is full, and the longest the desktop
//      went without handling events while it filled (a frozen window shows as a long stall);
//   3. one statement opened in its form: its values read back from the arguments.
// usage: taskset -c 0,1 quillmere-statements-bench   (QT_QPA_PLATFORM=offscreen is fine): two cores.
#include "bench_support.h"
#include "core/pack_choice.h"
#include "mods/mod_windows.h"
#include "statements/form_filling.h"
#include "statements/pack_statements.h"
#include "ui/form_window.h"
#include "ui/qt_host.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>
#include <ctime>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

constexpr int scriptCount = 2000;
constexpr qsizetype scriptSize = 15 * 1024 * 1024 / scriptCount;

QByteArray item(int i)
{
    return "<mod" + QByteArray::number(i % 97) + ":item_" + QByteArray::number(i) + '>';
}

// One stretch of a script: the statements an author writes, each in a form real scripts have.
QByteArray stretch(int n)
{
    const QByteArray a = item(n), b = item(n + 1), c = item(n + 2), number = QByteArray::number(n);
    return "// 配方 " + number
           + "\n"
             "recipes.remove("
           + a
           + ");\n"
             "recipes.addShaped(\"r"
           + number + "\", " + a
           + " * 4,\n"
             "    [[<ore:plankWood>, null, "
           + b
           + "],\n"
             "    [null, "
           + c
           + ", null]]);\n"
             "furnace.addRecipe("
           + b + ", " + c
           + ", 0.7);\n"
             "rh("
           + c
           + ");\n"
             "Transposer.addFillRecipe("
           + a + ", " + b
           + ", <liquid:water> * 1000, 4000);\n"
             "for item in ["
           + a + ", " + b
           + "] {\n"
             "    recipes.remove(item);\n"
             "}\n"
             "assembler.recipeBuilder()\n"
             "    .inputs("
           + a
           + " * 2, <ore:plateIron>)\n"
             "    .outputs("
           + b
           + ")\n"
             "    .duration(100)\n"
             "    .EUt(30)\n"
             "    .buildAndRegister();\n"
             "print(\""
           + number + "\");\n";
}

void writePack(const QString &folder)
{
    QDir().mkpath(folder + u"/scripts/sub"_s);
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            qFatal("cannot write the pack");
    };
    write(folder + u"/scripts/globals.zs"_s, "#priority 100\nimport mods.gregtech.recipe.RecipeMap;\n"
                                             "global assembler as RecipeMap = RecipeMap.getByName(\"assembler\");\n");
    int next = 0;
    for (int file = 0; file < scriptCount; ++file) {
        QByteArray bytes = "import mods.jei.JEI.removeAndHide as rh;\nimport mods.thermalexpansion.Transposer;\n\n";
        for (QByteArray more = stretch(next += 3); bytes.size() + more.size() <= scriptSize; more = stretch(next += 3))
            bytes += more;
        write(u"%1/scripts/%2/s%3.zs"_s.arg(folder, file % 2 ? u"sub"_s : u"."_s).arg(file), bytes);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir work;
    const QString pack = work.filePath(u"pack"_s);
    writePack(pack);
    QList<qm::statements::ScriptFile> files;
    qint64 bytes = 0;
    for (const QString &folder : QStringList{pack + u"/scripts"_s, pack + u"/scripts/sub"_s}) {
        for (const QFileInfo &file : QDir(folder).entryInfoList({u"*.zs"_s}, QDir::Files)) {
            files.append({file.filePath(), file.fileName()});
            bytes += file.size();
        }
    }
    const qm::statements::Matcher &matcher = qm::statements::builtinMatcher();

    QList<double> runs, processor;
    qsizetype statements = 0;
    QList<qm::statements::FileStatements> read(files.size());
    for (int run = 0; run < 5; ++run) {
        statements = 0;
        read = QList<qm::statements::FileStatements>(files.size());
        const std::clock_t cpu = std::clock();
        runs.append(qm::bench::timed(
            [&] {
                qm::statements::readFiles(files, matcher, [&](qsizetype i, qm::statements::FileStatements found) {
                    statements += found.found.size();
                    read[i] = std::move(found);
                });
            },
            false));
        processor.append(double(std::clock() - cpu) * 1000.0 / CLOCKS_PER_SEC);
    }
    std::printf("statement list: %lld scripts, %.1f MB, %lld statements of the catalog: best %.0f ms, median %.0f ms\n",
                static_cast<long long>(files.size()), double(bytes) / (1024 * 1024), static_cast<long long>(statements),
                *std::min_element(runs.begin(), runs.end()), qm::bench::median(runs));
    std::printf("  processor time of all threads %.0f ms (median), on %d threads the program may use\n",
                qm::bench::median(processor), QThread::idealThreadCount());
    if (app.arguments().contains(u"--list-only"_s))
        return 0;

    // One statement opened: its arguments read back into the form's values, checked by writing them again.
    const qm::statements::Found &builder =
        *std::find_if(read[1].found.cbegin(), read[1].found.cend(),
                      [](const auto &found) { return bool(found.form.method->builder); });
    QList<double> opens;
    for (int run = 0; run < 20; ++run)
        opens.append(qm::bench::timed([&] { (void)qm::statements::fillingOf(builder, matcher); }, false));
    std::printf("one statement's form values (%s): median %.2f ms\n", qPrintable(builder.form.method->action.en),
                qm::bench::median(opens));

    // The window, filled on a real event loop.
    qm::ui::QtHost host;
    qm::PackChoice choice(work.filePath(u"settings.ini"_s));
    if (const qm::Message refused = choice.choose(pack); !refused.isEmpty()) {
        std::fprintf(stderr, "cannot choose the pack: %s\n", qPrintable(refused.chinese()));
        return 1;
    }
    qm::Session session(host, work.path());
    session.pack = &choice;
    qm::FormInstance instance(qm::statementsWindow(), session);
    qm::ui::FormWindow window(instance);
    window.show();
    QApplication::processEvents();
    auto *list = window.findChild<QTreeWidget *>();
    const qm::bench::Watched filled = qm::bench::watched([&] {
        instance.runShown();
        // The list fills aside: until every statement is in it.
        QElapsedTimer limit;
        limit.start();
        while (list->topLevelItemCount() < statements && limit.elapsed() < 60000)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    });
    const int rows = list->topLevelItemCount();
    std::printf("statements window: %d rows in %.0f ms; longest time without handling events: %.0f ms\n", rows,
                filled.elapsed, filled.longestStall);
    // A search typed: the list shows what it lets through.
    const double searched = qm::bench::timed([&] {
        instance.setText(u"搜索框", u"item_3000>"_s);
        instance.edited(u"搜索框");
    });
    std::printf("a search: %d rows in %.0f ms\n", list->topLevelItemCount(), searched);
    return 0;
}
