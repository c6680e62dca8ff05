// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export_window.h"

#include "check/check.h"
#include "core/check_report.h"
#include "core/files.h"
#include "core/game_ids.h"
#include "core/pack_choice.h"
#include "ids/id_check.h"
#include "ids/id_store.h"
#include "pack/pack_layout.h"
#include "platform/file_errors.h"
#include "platform/outside_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <future>

using namespace Qt::StringLiterals;

namespace qm {

Text composeExportPath(const Text &chosenFile, const Text &name, const Text &extension)
{
    Text path = name;
    if (!chosenFile.isEmpty() && QDir::isRelativePath(name))
        path = joinPath(QFileInfo(chosenFile).absolutePath(), name);
    // On Windows "r.ZS" is r.zs; elsewhere it is a name the author chose as it is.
    if (!path.endsWith(extension, Qt::CaseInsensitive))
        path += extension;
    return path;
}

namespace {

// How many problems the message lists; the rest are only counted.
constexpr qsizetype listedProblems = 5;

// Problems in what was just written, as the game (or, for a .json file, the fusion mod) would meet them.
// Empty when the file is clean.
Message checkReport(const Bytes &written, bool fusionDocument)
{
    const QList<check::Problem> problems =
        fusionDocument ? check::checkFusionDocument(written) : check::checkScript(written);
    if (problems.isEmpty())
        return {};
    return Message::lines(
        {Message(fusionDocument ? Msg::ExportFusionProblems : Msg::ExportScriptProblems, {problems.size()}),
         problemLines(problems, listedProblems)});
}

// Bracketed IDs of the script that the imported game ID table does not hold, each with the nearest it does.
// Empty when no table was imported or every ID is known.
Message unknownIdReport(const ids::IdTable &table, const Bytes &written)
{
    if (table.isEmpty())
        return {};
    const QList<ids::UnknownId> unknown = ids::findUnknownIds(table, bytesToText(written), listedProblems);
    if (unknown.isEmpty())
        return {};
    QList<Message> report{
        Message(Msg::UnknownIdsHeader,
                {unknown.size(), table.sourceFile, table.sourceDate.toLocalTime().toString(u"yyyy-MM-dd HH:mm"_s)})};
    for (qsizetype i = 0; i < std::min(unknown.size(), listedProblems); ++i) {
        const ids::UnknownId &id = unknown[i];
        report.append(id.suggestion.isEmpty()
                          ? Message(Msg::UnknownIdAtLine, {id.line, id.bracket})
                          : Message(Msg::UnknownIdAtLineNearest, {id.line, id.bracket, id.suggestion}));
    }
    if (unknown.size() > listedProblems)
        report.append(Message(Msg::MoreUnknownIds, {unknown.size() - listedProblems}));
    return Message::lines(report);
}

// Where a file of this format goes in the pack: scripts into scripts/, the fusion document where the fusion
// mod reads it.
Text packFolderFor(const Text &pack, const Text &extension)
{
    return extension == u".json" ? pack::fusionFolder(pack) : pack::scriptsFolder(pack);
}

bool isBareName(const Text &name)
{
    return !name.contains(u'/') && !name.contains(u'\\') && QDir::isRelativePath(name);
}

// The formats the window writes, in the order of the chooser's filters.
const Text formats[] = {u".zs"_s, u".json"_s};

Text formatOf(const FormInstance &window)
{
    return window.text(u"组合框1") == u".json" ? u".json"_s : u".zs"_s;
}

Text cleanAbsolute(const Text &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Whether the file is still what this run wrote into it: its size and date, or else its bytes, are.
bool isAsWritten(const WrittenFile &written, const Text &file)
{
    const QFileInfo now(file);
    if (now.size() != written.size)
        return false;
    if (now.lastModified() == written.modified)
        return true;
    const OutsideFile bytes = readOutsideFile(file);
    return bytes.ok() && QCryptographicHash::hash(bytes.bytes, QCryptographicHash::Sha1) == written.hash;
}

// Someone else's work is replaced only when the user says so: a file this run wrote that has changed since (an
// editor, another instance of the program), and a file of the pack that this run did not write. A file the author
// picked in the chooser, which asked, is replaced without another question.
bool mayReplace(Session &session, const Text &pack, const Text &path, const Text &chosen)
{
    const Text file = cleanAbsolute(path);
    if (!QFileInfo::exists(file) || (!chosen.isEmpty() && cleanAbsolute(chosen) == file))
        return true;
    const bool inPack = !pack.isEmpty() && pack::isBelow(file, pack);
    const Text shown =
        inPack ? QDir(QFileInfo(pack).absoluteFilePath()).relativeFilePath(file) : QDir::toNativeSeparators(file);
    Message question;
    if (const auto written = session.writtenFiles.constFind(file); written != session.writtenFiles.cend()) {
        if (isAsWritten(*written, file))
            return true;
        question = Message(Msg::ReplaceChangedFile, {shown});
    } else if (inPack) {
        question = Message(Msg::ReplaceFile, {shown});
    } else {
        return true;
    }
    return messageBox(session, question, MessageButtons::OkCancel) == MessageAnswer::Ok;
}

void writeScript(FormInstance &window)
{
    const Text name = window.text(u"编辑框4");
    if (name.isEmpty())
        return;
    const Text extension = formatOf(window);
    const Text chosen = window.text(u"通用对话框1");
    const Text pack = chosenPack(window.session());
    Text path = QDir::toNativeSeparators(composeExportPath(chosen, name, extension));
    // With a pack chosen, a bare name goes where the game (or the fusion mod) reads it: into the pack folder as
    // it is, never into one made in the place of a folder that is gone.
    if (!pack.isEmpty() && chosen.isEmpty() && isBareName(name)) {
        if (const Message gone = pack::packFolderProblem(pack); !gone.isEmpty()) {
            messageBox(window.session(), gone, MessageButtons::Ok, Msg::TitleError);
            return;
        }
        const Text folder = packFolderFor(pack, extension);
        QDir().mkpath(folder);
        path = composeExportPath({}, QDir::toNativeSeparators(joinPath(folder, name)), extension);
    }
    if (!mayReplace(window.session(), pack, path, chosen))
        return;
    window.setText(u"编辑框4", path);
    window.setProgress(u"进度条1", 100);
    Message reason;
    if (!writeFile(path, window.state().ExportPayload, &reason)) {
        window.setProgress(u"进度条1", 0);
        messageBox(window.session(), Message(Msg::WriteFailed, {shownPath(path), reason}), MessageButtons::Ok,
                   Msg::TitleError);
        return;
    }
    const QFileInfo written(path);
    window.session().writtenFiles.insert(
        cleanAbsolute(path), {written.size(), written.lastModified(),
                              QCryptographicHash::hash(window.state().ExportPayload, QCryptographicHash::Sha1)});
    const bool fusionDocument = extension == u".json";
    // The fusion document names its items without brackets: only scripts are held against the table. The
    // table is loaded here and copied (its lists are shared, not duplicated), so the check owns what it reads.
    ids::IdTable table;
    if (!fusionDocument)
        table = gameIdTable(window.session());
    // The check reads only what was written: it runs while the user reads that the file is saved, so that
    // even a script of many megabytes does not hold up the export.
    std::future<Message> checked =
        std::async(std::launch::async, [written = window.state().ExportPayload, fusionDocument, table] {
            const Message syntax = checkReport(written, fusionDocument);
            const Message unknownIds = unknownIdReport(table, written);
            if (syntax.isEmpty() || unknownIds.isEmpty())
                return syntax.isEmpty() ? unknownIds : syntax;
            return Message(Msg::Paragraphs, {syntax, unknownIds});
        });
    messageBox(window.session(), Message(Msg::Written, {shownPath(path)}));
    const Message report = checked.get();
    if (!report.isEmpty())
        messageBox(window.session(), report, MessageButtons::Ok, Msg::TitleCheck);
}

// The format whose extension the name ends in, in any case; none if it ends in neither.
const Text *formatOfName(const Text &name)
{
    for (const Text &format : formats) {
        if (name.endsWith(format, Qt::CaseInsensitive))
            return &format;
    }
    return nullptr;
}

Text withoutFormat(const Text &name)
{
    const Text *format = formatOfName(name);
    return format ? name.chopped(format->size()) : name;
}

// The chooser opens on the format chosen, with the typed name where a write would put it (with a pack chosen, a
// bare name goes into the pack). The chosen file then stands in the name box, without its extension, and its
// extension in the format list: the write goes exactly there.
void chooseFile(FormInstance &window)
{
    const Text extension = formatOf(window);
    const Text name = window.text(u"编辑框4");
    ChooserStart start;
    start.filter = extension == u".json" ? 1 : 0;
    const Text pack = chosenPack(window.session());
    if (!pack.isEmpty() && (name.isEmpty() || isBareName(name)))
        start.folder = QDir::toNativeSeparators(packFolderFor(pack, extension));
    // A name written before carries its format's extension: the chooser offers the one picked now.
    if (!name.isEmpty())
        start.fileName = composeExportPath({}, withoutFormat(name), extension);
    if (!window.openChooser(u"通用对话框1", start))
        return;
    const Text chosen = window.text(u"通用对话框1");
    const Text *format = formatOfName(chosen);
    if (!format) {
        window.setText(u"编辑框4", chosen);
        return;
    }
    window.setText(u"组合框1", *format);
    // An extension in other letters stays in the name, which then needs none added.
    window.setText(u"编辑框4", chosen.endsWith(*format) ? chosen.chopped(format->size()) : chosen);
}

// A save chooser of the two formats; the extension a typed name lacks is the chosen filter's.
FileChooserSpec scriptChooser()
{
    FileChooserSpec chooser;
    chooser.saveChooser = true;
    chooser.title = u"导出到文件"_s;
    chooser.filter = u"CraftTweaker 脚本|*.zs|龙之研究配方|*.json"_s;
    chooser.defaultExtension = u"zs"_s;
    chooser.overwritePrompt = true;
    chooser.pathMustExist = true;
    return chooser;
}

} // namespace

const FormTemplate &exportWindow()
{
    static const FormTemplate form =
        makeForm("ExportWindow", "导出", {713, 121},
                 {
                     button("添加一个配方2", {128, 16, 112, 48}, "写入脚本到"),
                     editBox("编辑框4", {248, 16, 456, 40}),
                     label("标签1", {8, 32, 104, 24}, "格式(不填默认.zs)"),
                     fileChooser("通用对话框1", {728, 56, 40, 24}, scriptChooser()),
                     comboBox("组合框1", {8, 64, 112, 20}, ComboStyle::ListOnly, {".json", ".zs"}, ".zs"),
                     button("添加一个配方1", {128, 64, 112, 24}, "选择"),
                     progressBar("进度条1", {240, 64, 456, 16}),
                 },
                 {
                     on("添加一个配方1", chooseFile),
                     on("添加一个配方2", writeScript),
                 });
    return form;
}

} // namespace qm
