// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pack_window.h"

#include "core/pack_choice.h"
#include "ids/id_store.h"
#include "pack/pack_check.h"

#include <QDir>
#include <QFileInfo>

#include <mutex>

using namespace Qt::StringLiterals;

namespace qm {

namespace {

FileChooserSpec packChooser()
{
    FileChooserSpec chooser;
    chooser.title = u"选择整合包文件夹"_s;
    chooser.chooseFolder = true;
    chooser.pathMustExist = true;
    return chooser;
}

// What the window shows of the chosen pack: its path, and what was found there.
void showPack(FormInstance &window)
{
    const Text folder = chosenPack(window.session());
    if (folder.isEmpty()) {
        window.setCaption(u"标签1", u"还没有选择整合包文件夹。"_s);
        window.setCaption(u"标签2", u"整合包文件夹就是游戏的实例文件夹：里面有 scripts、config、mods、saves，"
                                    u"用 CraftTweaker 启动过游戏后还有 crafttweaker.log。"_s);
        return;
    }
    window.setCaption(u"标签1", u"整合包文件夹：" + QDir::toNativeSeparators(folder));
    Text found = pack::describeLayout(pack::readPackLayout(folder));
    if (ids::IdStore *store = window.session().gameIds) {
        const ids::IdTable &table = store->table();
        found += table.isEmpty() ? u"\r\n游戏ID表：还没有导入"_s
                                 : u"\r\n游戏ID表：%1（来自 %2）"_s.arg(table.countsText(), table.sourceFile);
    }
    window.setCaption(u"标签2", found);
}

void choosePack(FormInstance &window)
{
    Session &session = window.session();
    if (!session.pack) {
        messageBox(session, u"这次运行不记住整合包文件夹。"_s, MessageButtons::Ok, u"错误"_s);
        return;
    }
    if (!window.openChooser(u"通用对话框1"))
        return;
    const Text folder = QDir::cleanPath(QDir::fromNativeSeparators(window.text(u"通用对话框1")));
    if (!pack::readPackLayout(folder).isPack()) {
        messageBox(session,
                   u"这个文件夹不是整合包文件夹：%1\r\n整合包文件夹是游戏的实例文件夹，里面有 scripts 文件夹"
                   u"（CraftTweaker 的脚本），用 CraftTweaker 启动过游戏后还有 crafttweaker.log；"
                   u"通常也有 config、mods 和 saves。"_s.arg(QDir::toNativeSeparators(folder)),
                   MessageButtons::Ok, u"错误"_s);
        return;
    }
    session.pack->choose(folder);
    followPackIds(session);
    showPack(window);
}

void clearPack(FormInstance &window)
{
    if (window.session().pack)
        window.session().pack->clear();
    showPack(window);
}

void openPackCheck(FormInstance &window)
{
    if (chosenPack(window.session()).isEmpty()) {
        messageBox(window.session(), u"请先选择整合包文件夹。"_s);
        return;
    }
    openModal(window.session(), u"PackCheckWindow");
}

// "12:5" for a place the check found, "12" for one the game named, nothing when no line is known.
Text placeText(const pack::PackProblem &problem)
{
    if (problem.line <= 0)
        return {};
    return problem.column > 0 ? u"%1:%2"_s.arg(problem.line).arg(problem.column) : QString::number(problem.line);
}

// What a row says of the problem: a warning and an unreadable file say so.
Text problemText(const pack::PackProblem &problem)
{
    if (problem.unreadable)
        return u"无法读取：%1"_s.arg(problem.problem);
    return problem.warning ? u"警告：%1"_s.arg(problem.problem) : problem.problem;
}

QStringList problemRow(const pack::PackProblem &problem, qsizetype problemsOfFile)
{
    return {problem.file,
            placeText(problem),
            problemText(problem),
            problem.nearest,
            problem.fromGame ? u"游戏上次启动"_s : u"本程序检查"_s,
            QString::number(problemsOfFile),
            problem.lineText};
}

// The rows of one file's problems.
QList<QStringList> problemRows(const QList<pack::PackProblem> &problems)
{
    QList<QStringList> rows;
    for (const pack::PackProblem &problem : problems)
        rows.append(problemRow(problem, problems.size()));
    return rows;
}

// The check runs aside from the desktop; each file's rows reach the list as soon as it is done.
void runPackCheck(FormInstance &window)
{
    Session &session = window.session();
    const Text folder = chosenPack(session);
    window.clearRows(u"列表1");
    window.setProgress(u"进度条1", 0);
    window.setCaption(u"标签1", u"正在检查 %1 ……"_s.arg(QDir::toNativeSeparators(folder)));
    const pack::PackLayout layout = pack::readPackLayout(folder);
    const pack::ScriptRules rules = pack::packRules(layout);
    const QList<pack::PackFile> files = pack::packFiles(layout);
    const ids::IdTable table = session.gameIds ? session.gameIds->table() : ids::IdTable();

    std::mutex mutex;
    QList<QStringList> ready;
    qsizetype done = 0;
    qsizetype found = 0;
    qsizetype warnings = 0;
    qsizetype shownDone = -1;
    qsizetype gameErrors = 0;
    bool newerLog = false;
    session.host.runAside(
        [&] {
            // The game's own errors first: they are few, and what the user met last.
            const pack::GameLog log = pack::readPackGameLog(layout);
            const QList<pack::PackProblem> game = pack::gameProblems(layout, log.errors);
            QHash<QString, qsizetype> gameCounts;
            for (const pack::PackProblem &problem : game)
                ++gameCounts[problem.file];
            QList<QStringList> gameRows;
            for (const pack::PackProblem &problem : game)
                gameRows.append(problemRow(problem, gameCounts.value(problem.file)));
            {
                const std::lock_guard lock(mutex);
                ready += std::move(gameRows);
                gameErrors = game.size();
                newerLog = log.newerCraftTweaker;
            }
            pack::checkFiles(files, table, rules.dialect, pack::Wording::Chinese,
                             [&](qsizetype, QList<pack::PackProblem> problems) {
                                 QList<QStringList> rows = problemRows(problems);
                                 const qsizetype warned =
                                     std::count_if(problems.cbegin(), problems.cend(),
                                                   [](const pack::PackProblem &problem) { return problem.warning; });
                                 const std::lock_guard lock(mutex);
                                 ready += std::move(rows);
                                 found += problems.size() - warned;
                                 warnings += warned;
                                 ++done;
                             });
        },
        [&] {
            QList<QStringList> rows;
            qsizetype doneNow = 0;
            {
                const std::lock_guard lock(mutex);
                rows.swap(ready);
                doneNow = done;
            }
            window.appendRows(u"列表1", rows);
            if (doneNow != shownDone) {
                shownDone = doneNow;
                window.setProgress(u"进度条1", files.isEmpty() ? 100 : int(doneNow * 100 / files.size()));
            }
        });
    window.setProgress(u"进度条1", 100);
    Text summary;
    if (found == 0 && gameErrors == 0 && !newerLog)
        summary = u"检查了 %1 个文件，没有发现问题，整合包是干净的。"_s.arg(files.size());
    else if (found == 0)
        summary = u"检查了 %1 个文件，本程序没有发现问题。"_s.arg(files.size());
    else
        summary = u"检查了 %1 个文件，发现 %2 处问题。"_s.arg(files.size()).arg(found);
    if (warnings > 0)
        summary += u"另有 %1 处警告：游戏照样加载，只是文字会显示成乱码。"_s.arg(warnings);
    if (newerLog)
        summary += u"这个 crafttweaker.log 来自 Minecraft 1.14 以后的 CraftTweaker，本程序只读得懂 1.12 的日志，"
                   u"没有列出其中的错误。"_s;
    else if (gameErrors > 0)
        summary += u"游戏上次启动时报告了 %1 处脚本错误（%2）。"_s.arg(gameErrors)
                       .arg(layout.logDate.toLocalTime().toString(u"yyyy-MM-dd HH:mm"_s));
    else if (layout.hasLog)
        summary += u"游戏上次启动时没有报告脚本错误。"_s;
    summary += u"\r\n规则：%1"_s.arg(pack::rulesText(rules, pack::Wording::Chinese));
    window.setCaption(u"标签1", summary);
}

} // namespace

// The tables keep their layout of one row per control.
// clang-format off
const FormTemplate &packWindow()
{
    static const FormTemplate form =
        makeForm("PackWindow", "整合包", {576, 330},
                 {
                     button("按钮1", {8, 8, 160, 40}, "选择整合包文件夹"),
                     button("按钮2", {176, 8, 80, 40}, "清除"),
                     button("按钮3", {264, 8, 160, 40}, "检查整合包脚本"),
                     label("标签1", {8, 56, 552, 48}, ""),
                     label("标签2", {8, 112, 552, 176}, ""),
                     fileChooser("通用对话框1", {728, 56, 40, 24}, packChooser()),
                 },
                 {
                     on("按钮1", choosePack),
                     on("按钮2", clearPack),
                     on("按钮3", openPackCheck),
                 },
                 showPack);
    return form;
}

const FormTemplate &packCheckWindow()
{
    static const FormTemplate form = [] {
        FormTemplate window =
            makeForm("PackCheckWindow", "检查整合包脚本", {960, 560},
                     {
                         label("标签1", {8, 8, 752, 56}, ""),
                         progressBar("进度条1", {768, 20, 176, 16}),
                         listView("列表1", {8, 72, 936, 448},
                                  {"文件", "行:列", "问题", "最接近的ID", "来源", "本文件问题数", "该行内容"}),
                     },
                     {});
        window.shown = runPackCheck;
        return window;
    }();
    return form;
}
// clang-format on

void showChosenPack(FormInstance &main, QStringView button)
{
    const Text folder = chosenPack(main.session());
    if (folder.isEmpty()) {
        main.setCaption(button, u"整合包"_s);
        main.setToolTip(button, u"还没有选择整合包文件夹"_s);
        return;
    }
    main.setCaption(button, u"整合包\r\n"_s + QFileInfo(folder).fileName());
    main.setToolTip(button, u"整合包文件夹：" + QDir::toNativeSeparators(folder));
}

Handler openPackWindow(const char *button)
{
    return [name = QString::fromUtf8(button)](FormInstance &main) {
        openModal(main.session(), u"PackWindow");
        showChosenPack(main, name);
    };
}

} // namespace qm
