// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pack_window.h"

#include "core/game_ids.h"
#include "core/item_pictures.h"
#include "core/pack_choice.h"
#include "ids/id_store.h"
#include "pack/pack_check.h"

#include <QDir>
#include <QFileInfo>

#include <memory>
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

FileChooserSpec clientJarChooser()
{
    FileChooserSpec chooser;
    chooser.title = u"选择 Minecraft 1.12.2 的客户端 jar"_s;
    chooser.filter = u"jar 文件|*.jar"_s;
    chooser.fileMustExist = true;
    return chooser;
}

// How many of the pack's items have a picture of their own. The pictures are read aside; the window stays
// usable meanwhile, and a count for the pack chosen before is given up.
void showPictureCoverage(FormInstance &window)
{
    Session &session = window.session();
    const Text folder = chosenPack(session);
    window.stopAside();
    window.setCaption(u"标签3", {});
    if (!session.pictures || folder.isEmpty() || !session.gameIds)
        return;
    const ids::IdTable table = gameIdTable(session);
    if (table.entries(ids::IdKind::Item).isEmpty())
        return;
    if (!pack::packFolderProblem(folder).isEmpty())
        return;
    const Text clientJar = session.pack ? session.pack->clientJar() : Text();
    auto coverage = std::make_shared<std::optional<PictureCoverage>>();
    window.runAside(
        [coverage, pictures = session.pictures, folder, clientJar, table](Progress &progress) {
            *coverage = pictures->coverage(folder, clientJar, table, &progress);
        },
        {},
        [coverage, folder, &window] {
            if (!*coverage || chosenPack(window.session()) != folder)
                return;
            const Message shown(Msg::ItemsWithPicture, {(*coverage)->withPicture, (*coverage)->items});
            window.setCaption(u"标签3", (*coverage)->clientJarFound
                                            ? shown
                                            : Message::lines({shown, Message(Msg::NoClientJar)}));
        });
}

// A choice of the pack window that cannot be remembered holds for the run all the same: the user is told.
void tellUnsaved(Session &session, const Message &unsaved)
{
    if (!unsaved.isEmpty())
        messageBox(session, unsaved, MessageButtons::Ok, Msg::TitleError);
}

void chooseClientJar(FormInstance &window)
{
    Session &session = window.session();
    if (!session.pack || !window.openChooser(u"通用对话框2"))
        return;
    tellUnsaved(session, session.pack->chooseClientJar(
                             QDir::cleanPath(QDir::fromNativeSeparators(window.text(u"通用对话框2")))));
    showPictureCoverage(window);
}

// What the window shows of the chosen pack: its path, and what was found there.
void showPack(FormInstance &window)
{
    const Text folder = chosenPack(window.session());
    if (folder.isEmpty()) {
        window.setCaption(u"标签1", Msg::NoPackChosen);
        window.setCaption(u"标签2", Msg::PackFolderExplained);
        return;
    }
    window.setCaption(u"标签1", Message(Msg::PackFolderIs, {QDir::toNativeSeparators(folder)}));
    if (const Message gone = pack::packFolderProblem(folder); !gone.isEmpty()) {
        window.setCaption(u"标签2", gone);
        return;
    }
    // Listing the scripts can take long (a scripts folder that leads to the whole disk): aside, while the window
    // waits.
    pack::PackLayout layout;
    window.session().host.waitFor(Message(Msg::ReadingPack, {QDir::toNativeSeparators(folder)}),
                                  [&](Progress &progress) { layout = pack::readPackLayout(folder, &progress); });
    QList<Message> found{pack::describeLayout(layout)};
    if (layout.cancelled)
        found.append(Msg::PackListingStopped);
    if (window.session().gameIds) {
        const ids::IdTable &table = gameIdTable(window.session());
        found.append(table.isEmpty() ? Message(Msg::TableNotImported)
                                     : Message(Msg::TableFrom, {table.countsText(), table.sourceFile}));
    }
    window.setCaption(u"标签2", Message::lines(found));
}

void choosePack(FormInstance &window)
{
    Session &session = window.session();
    if (!session.pack) {
        messageBox(session, Msg::PackNotKept, MessageButtons::Ok, Msg::TitleError);
        return;
    }
    if (!window.openChooser(u"通用对话框1"))
        return;
    const Text folder = QDir::cleanPath(QDir::fromNativeSeparators(window.text(u"通用对话框1")));
    if (!pack::readPackLayout(folder, nullptr, pack::Listing::IdSourcesOnly).isPack()) {
        messageBox(session, Message(Msg::NotAPackFolder, {QDir::toNativeSeparators(folder)}), MessageButtons::Ok,
                   Msg::TitleError);
        return;
    }
    tellUnsaved(session, session.pack->choose(folder));
    followPackIds(session);
    showPack(window);
    showPictureCoverage(window);
}

void clearPack(FormInstance &window)
{
    if (window.session().pack)
        tellUnsaved(window.session(), window.session().pack->clear());
    showPack(window);
    showPictureCoverage(window);
}

// A window about the chosen pack's scripts; without a pack, the user is told to choose one.
void openForPack(FormInstance &window, QStringView windowId)
{
    const Text folder = chosenPack(window.session());
    if (folder.isEmpty()) {
        messageBox(window.session(), Msg::ChoosePackFirst);
        return;
    }
    if (const Message gone = pack::packFolderProblem(folder); !gone.isEmpty()) {
        messageBox(window.session(), gone, MessageButtons::Ok, Msg::TitleError);
        return;
    }
    openModal(window.session(), windowId);
}

void openPackCheck(FormInstance &window)
{
    openForPack(window, u"PackCheckWindow");
}

void openPackStatements(FormInstance &window)
{
    openForPack(window, u"StatementsWindow");
}

// "12:5" for a place the check found, "12" for one the game named, nothing when no line is known.
Text placeText(const pack::PackProblem &problem)
{
    if (problem.line <= 0)
        return {};
    return problem.column > 0 ? u"%1:%2"_s.arg(problem.line).arg(problem.column) : QString::number(problem.line);
}

// What a row says of the problem: a warning and an unreadable file say so.
Message problemText(const pack::PackProblem &problem)
{
    // A folder's own words say that it was not read.
    if (problem.unreadable && (problem.problem.id() == Msg::FolderUnreadable || problem.problem.id() == Msg::EntryUnreadable))
        return problem.problem;
    if (problem.unreadable)
        return Message(Msg::CannotRead, {problem.problem});
    return problem.warning ? Message(Msg::WarningProblem, {problem.problem}) : problem.problem;
}

MessageRow problemRow(const pack::PackProblem &problem, qsizetype problemsOfFile)
{
    return {Message::verbatim(QDir::toNativeSeparators(problem.file)),
            Message::verbatim(placeText(problem)),
            problemText(problem),
            Message::verbatim(problem.nearest),
            problem.fromGame ? Msg::FromGame : Msg::FromCheck,
            Message::verbatim(QString::number(problemsOfFile)),
            Message::verbatim(problem.lineText)};
}

// The rows of one file's problems.
QList<MessageRow> problemRows(const QList<pack::PackProblem> &problems)
{
    QList<MessageRow> rows;
    for (const pack::PackProblem &problem : problems)
        rows.append(problemRow(problem, problems.size()));
    return rows;
}

// What the check found so far, shared by the work aside and the window that shows it.
struct PackCheck
{
    std::mutex mutex;
    pack::PackLayout layout;
    pack::ScriptRules rules;
    qsizetype files = -1; // -1 until the pack is listed
    QList<MessageRow> ready;
    qsizetype done = 0;
    qsizetype found = 0;
    qsizetype unread = 0; // files it could not read, among the problems found
    qsizetype warnings = 0;
    qsizetype gameErrors = 0;
    bool newerLog = false;
    qsizetype shownDone = -1; // the window's own
};

// The summary of a check that has ended.
Message checkSummary(const PackCheck &check)
{
    const qsizetype files = check.files;
    Message summary;
    if (check.unread > 0 && check.unread == check.found)
        summary = Message(Msg::PackUnread, {files, check.unread});
    else if (check.unread > 0)
        summary = Message(Msg::PackUnreadAndProblems, {files, check.unread, check.found - check.unread});
    else if (check.found == 0 && check.gameErrors == 0 && !check.newerLog)
        summary = Message(Msg::PackClean, {files});
    else if (check.found == 0)
        summary = Message(Msg::PackCleanHere, {files});
    else
        summary = Message(Msg::PackProblems, {files, check.found});
    if (check.warnings > 0)
        summary = Message(Msg::Sentences, {summary, Message(Msg::PackWarnings, {check.warnings})});
    if (check.newerLog)
        summary = Message(Msg::Sentences, {summary, Message(Msg::NewerGameLog)});
    else if (check.gameErrors > 0)
        summary = Message(Msg::Sentences,
                          {summary, Message(Msg::GameReported, {check.gameErrors, check.layout.logDate.toLocalTime().toString(
                                                                                       u"yyyy-MM-dd HH:mm"_s)})});
    else if (check.layout.hasLog)
        summary = Message(Msg::Sentences, {summary, Message(Msg::GameClean)});
    return Message::lines({summary, Message(Msg::RulesLine, {pack::rulesText(check.rules)})});
}

// The check runs aside while the window is open: the pack is listed and its files checked on other threads,
// each file's rows reaching the list as soon as it is done. Closing the window stops it.
void runPackCheck(FormInstance &window)
{
    Session &session = window.session();
    const Text folder = chosenPack(session);
    window.clearRows(u"列表1");
    window.setProgress(u"进度条1", 0);
    window.setCaption(u"标签1", Message(Msg::CheckingPack, {QDir::toNativeSeparators(folder)}));
    const ids::IdTable table = gameIdTable(session);
    auto check = std::make_shared<PackCheck>();
    window.runAside(
        [check, folder, table](Progress &progress) {
            pack::PackLayout layout = pack::readPackLayout(folder, &progress);
            const pack::ScriptRules rules = pack::packRules(layout);
            const QList<pack::PackFile> files = pack::packFiles(layout);
            // The game's own errors first: they are few, and what the user met last.
            const pack::GameLog log = pack::readPackGameLog(layout, &progress);
            const QList<pack::PackProblem> game = pack::gameProblems(layout, log.errors);
            QHash<QString, qsizetype> gameCounts;
            for (const pack::PackProblem &problem : game)
                ++gameCounts[problem.file];
            QList<MessageRow> gameRows;
            for (const pack::PackProblem &problem : game)
                gameRows.append(problemRow(problem, gameCounts.value(problem.file)));
            {
                const std::lock_guard lock(check->mutex);
                check->layout = std::move(layout);
                check->rules = rules;
                check->files = files.size();
                check->ready += std::move(gameRows);
                check->gameErrors = game.size();
                check->newerLog = log.newerCraftTweaker;
            }
            pack::checkFiles(
                files, table, rules.dialect, true,
                [&check](qsizetype, QList<pack::PackProblem> problems) {
                    QList<MessageRow> rows = problemRows(problems);
                    const qsizetype warned = std::count_if(problems.cbegin(), problems.cend(),
                                                           [](const pack::PackProblem &p) { return p.warning; });
                    const qsizetype unread = std::count_if(problems.cbegin(), problems.cend(),
                                                           [](const pack::PackProblem &p) { return p.unreadable; });
                    const std::lock_guard lock(check->mutex);
                    check->ready += std::move(rows);
                    check->found += problems.size() - warned;
                    check->warnings += warned;
                    check->unread += unread;
                    ++check->done;
                },
                &progress);
        },
        [check, &window] {
            QList<MessageRow> rows;
            qsizetype done = 0;
            qsizetype files = 0;
            {
                const std::lock_guard lock(check->mutex);
                rows.swap(check->ready);
                done = check->done;
                files = check->files;
            }
            window.appendRows(u"列表1", rows);
            if (files >= 0 && done != check->shownDone) {
                check->shownDone = done;
                window.setProgress(u"进度条1", files == 0 ? 100 : int(done * 100 / files));
            }
        },
        [check, &window] {
            window.setProgress(u"进度条1", 100);
            window.setCaption(u"标签1", checkSummary(*check));
        });
}

} // namespace

// The tables keep their layout of one row per control.
// clang-format off
const FormTemplate &packWindow()
{
    static const FormTemplate form = [] {
        FormTemplate window =
            makeForm("PackWindow", "整合包", {720, 378},
                     {
                         button("按钮1", {8, 8, 160, 40}, "选择整合包文件夹"),
                         button("按钮2", {176, 8, 80, 40}, "清除"),
                         button("按钮3", {264, 8, 160, 40}, "检查整合包脚本"),
                         button("按钮5", {432, 8, 136, 40}, "脚本中的语句"),
                         button("按钮4", {576, 8, 128, 40}, "选择客户端jar"),
                         pathLabel("标签1", {8, 56, 696, 48}),
                         label("标签2", {8, 112, 696, 176}, ""),
                         label("标签3", {8, 296, 696, 40}, ""),
                         fileChooser("通用对话框1", {728, 56, 40, 24}, packChooser()),
                         fileChooser("通用对话框2", {728, 88, 40, 24}, clientJarChooser()),
                     },
                     {
                         on("按钮1", choosePack),
                         on("按钮2", clearPack),
                         on("按钮3", openPackCheck),
                         on("按钮5", openPackStatements),
                         on("按钮4", chooseClientJar),
                     },
                     showPack);
        window.shown = showPictureCoverage;
        return window;
    }();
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

Text folderName(const Text &folder)
{
    // Either separator: a path in Windows' notation reads the same on every system.
    Text path = folder;
    path.replace(u'\\', u'/');
    while (path.size() > 1 && path.endsWith(u'/'))
        path.chop(1);
    const Text name = path.mid(path.lastIndexOf(u'/') + 1);
    // The root of the file system has no name of its own; a drive's ("D:") is its letter.
    return name.isEmpty() ? QDir::toNativeSeparators(path) : name;
}

void showChosenPack(FormInstance &main, QStringView button)
{
    const Text folder = chosenPack(main.session());
    if (folder.isEmpty()) {
        main.setCaption(button, Msg::PackButton);
        main.setToolTip(button, Msg::NoPackChosenShort);
        return;
    }
    main.setCaption(button, Message(Msg::PackButtonFolder, {folderName(folder)}));
    main.setToolTip(button, Message(Msg::PackFolderIs, {QDir::toNativeSeparators(folder)}));
}

Handler openPackWindow(const char *button)
{
    return [name = QString::fromUtf8(button)](FormInstance &main) {
        openModal(main.session(), u"PackWindow");
        showChosenPack(main, name);
    };
}

} // namespace qm
