// SPDX-License-Identifier: GPL-3.0-or-later
#include "check_command.h"
#include "check/check.h"
#include "ids/id_import.h"
#include "message/translation.h"
#include "methods/catalog.h"
#include "pack/pack_check.h"
#include "platform/file_errors.h"
#include "platform/outside_file.h"
#include "platform/platform.h"
#include "statements/form_filling.h"
#include "statements/pack_statements.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <memory>

using namespace Qt::StringLiterals;

namespace qm::app {

namespace {

using qm::platform::Stream;

// Why the standard output could not take what was printed, from the first failure on; empty while it took all.
Message outputFailure;

void print(Stream stream, const QString &text)
{
    if (text.isEmpty())
        return;
    qm::platform::clearSystemError();
    if (!qm::platform::writeText(stream, text.toUtf8()) && stream == Stream::Output && outputFailure.isEmpty())
        outputFailure = systemErrorReason(Message::verbatim(qm::platform::systemErrorText()));
}

// A file's name as a line of the output shows it: in the system's notation, a line break or another control
// character in it written as an escape ("\n", "\x1b"), so that each problem stays on its line.
QString shown(const QString &path)
{
    QString out;
    out.reserve(path.size());
    for (const QChar c : QDir::toNativeSeparators(path)) {
        const char16_t code = c.unicode();
        if (code == u'\n')
            out += u"\\n"_s;
        else if (code == u'\r')
            out += u"\\r"_s;
        else if (code == u'\t')
            out += u"\\t"_s;
        else if (code < 0x20 || code == 0x7F)
            out += u"\\x%1"_s.arg(int(code), 2, 16, QLatin1Char('0'));
        else if (code == 0x85 || code == 0x2028 || code == 0x2029)
            out += u"\\u%1"_s.arg(int(code), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

// The run speaks one language: English, or Chinese with --lang zh.
class Speaker
{
public:
    explicit Speaker(Language language)
        : m_translations(language)
    {}
    QString operator()(const Message &message) const { return m_translations.text(message); }

private:
    Translations m_translations;
};

// A path as the output names it (as given, or a pattern of the texts), in the system's notation.
// "quillmere: PATH: what" on standard error.
void complain(const Speaker &say, const QString &path, const Message &what)
{
    print(Stream::Error, u"quillmere: %1: %2\n"_s.arg(shown(path), say(what)));
}

bool isFusionDocument(const QString &path)
{
    return path.endsWith(u".json"_s, Qt::CaseInsensitive);
}

// One problem of a file shown as path: "PATH:LINE:COL: message" into out, or, for a file that could not be
// read, on the error output (what was gathered for the output goes first, to keep the order). Raises status;
// a warning leaves it.
void report(const Speaker &say, const qm::pack::PackProblem &problem, const QString &path, QString *out, int *status)
{
    if (problem.unreadable) {
        print(Stream::Output, std::exchange(*out, QString()));
        complain(say, path, problem.problem);
        *status = 2;
        return;
    }
    Message what =
        problem.nearest.isEmpty() ? problem.problem : Message(Msg::Nearest, {problem.problem, problem.nearest});
    if (problem.warning)
        what = Message(Msg::WarningProblem, {what});
    *out +=
        u"%1:%2:%3: %4\n"_s.arg(shown(path), QString::number(problem.line), QString::number(problem.column), say(what));
    if (!problem.warning)
        *status = std::max(*status, 1);
}

// Every file checked, in the files' order.
QList<QList<qm::pack::PackProblem>> checked(const QList<qm::pack::PackFile> &files, const qm::ids::IdTable &table,
                                            qm::check::Dialect dialect, bool withCauses)
{
    QList<QList<qm::pack::PackProblem>> results(files.size());
    qm::pack::checkFiles(
        files, table, dialect, withCauses,
        [&results](qsizetype index, QList<qm::pack::PackProblem> problems) { results[index] = std::move(problems); });
    return results;
}

// The ID table of --ids: a crafttweaker.log or level.dat, or a pack folder's own.
std::optional<qm::ids::IdTable> readIdTable(const QString &source, Message *error)
{
    qm::ids::IdImport imported;
    if (QFileInfo(source).isDir()) {
        imported = qm::pack::followPackTable(qm::pack::readPackLayout(source), {});
        if (!imported.table && imported.error.isEmpty())
            imported.error = Message(Msg::NoIdsInPackFolder, {shown(u"saves/*/level.dat"_s)});
    } else {
        imported = qm::ids::importIdFile(source);
        if (!imported.table && imported.error.isEmpty())
            imported.error = Msg::NoIdsInThisFile;
    }
    if (!imported.table)
        *error = imported.error;
    return imported.table;
}

// One line of a message of several, as a terminal line shows it.
QString oneLine(const QString &text)
{
    QString line = text;
    line.replace(u'\n', u' ');
    return line;
}

// quillmere --check-pack PACK: the rules, the pack's files with its own table, then what the game said.
int checkPack(const Speaker &say, const QString &folder)
{
    platform::clearSystemError();
    if (const QFileInfo info(folder); !info.isDir()) {
        complain(say, folder, info.exists() ? Message(Msg::NotAFolder) : systemErrorReason(Msg::Missing));
        return 2;
    }
    const qm::pack::PackLayout layout = qm::pack::readPackLayout(folder);
    if (!layout.isPack()) {
        complain(say, folder, Message(Msg::NotAPackFolderShort, {shown(u"scripts/"_s)}));
        return 2;
    }
    const qm::pack::ScriptRules rules = qm::pack::packRules(layout);
    const qm::ids::IdImport imported = qm::pack::followPackTable(layout, {});
    const QDir pack(folder);
    QString out = say(Message(Msg::RulesLine, {qm::pack::rulesText(rules)})) + u'\n';
    int status = 0;
    for (const QList<qm::pack::PackProblem> &problems :
         checked(qm::pack::packFiles(layout), imported.table.value_or(qm::ids::IdTable()), rules.dialect, true)) {
        for (const qm::pack::PackProblem &problem : problems)
            report(say, problem, pack.filePath(problem.file), &out, &status);
    }
    const qm::pack::GameLog log = qm::pack::readPackGameLog(layout);
    const QString logPath = shown(pack.filePath(u"crafttweaker.log"_s));
    for (const qm::pack::GameError &error : log.errors) {
        if (error.file.isEmpty())
            out += u"%1: game: %2\n"_s.arg(logPath, error.message);
        else if (error.line == 0)
            out += u"%1: game: %2\n"_s.arg(shown(pack.filePath(error.file)), error.message);
        else
            out += u"%1:%2: game: %3\n"_s.arg(shown(pack.filePath(error.file)), QString::number(error.line),
                                              error.message);
    }
    if (log.newerCraftTweaker)
        out += u"%1: game: %2\n"_s.arg(logPath, say(Msg::NewerGameLog));
    print(Stream::Output, out);
    return status;
}

bool isChecked(const QString &name)
{
    return name.endsWith(u".zs"_s, Qt::CaseInsensitive) || name.endsWith(u".json"_s, Qt::CaseInsensitive);
}

struct Found
{
    QStringList files;
    QList<std::pair<QString, Message>> unreadable; // what could not be looked into, and why
};

// Every .zs and .json file below folder. A folder that cannot be read, or an entry that cannot be looked at,
// is noted: what is in it may have problems. Links to folders are not followed.
void collect(const QString &folder, Found &found)
{
    if (!QFileInfo(folder).isReadable()) {
        found.unreadable.append({folder, Msg::FolderUnreadable});
        return;
    }
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        const QString path = it.next();
        platform::clearSystemError();
        const QFileInfo info(path);
        if (!info.exists() && !info.isSymLink()) {
            // Listed, but it cannot even be looked at (a folder that may be listed but not entered).
            found.unreadable.append({path, Message(Msg::EntryUnreadable, {systemErrorReason(Msg::NoPermission)})});
        } else if (info.isDir() && !info.isSymLink()) {
            collect(path, found);
        } else if (isChecked(info.fileName())) {
            found.files.append(path);
        }
    }
    // Entries the listing leaves out: their names are no UTF-8 and cannot be opened.
    for (const platform::UndecodableEntry &entry : platform::undecodableEntries(folder)) {
        if (entry.folder || isChecked(entry.name))
            found.unreadable.append({QDir(folder).filePath(entry.name), Message(Msg::NameNotUtf8)});
    }
}

// quillmere --methods [FILTER]: the catalog as the window writes it.
int printMethods(const QString &filter)
{
    QString out;
    const QList<qm::methods::FormRef> forms = qm::methods::findForms(qm::methods::builtinCatalog(), filter);
    for (const qm::methods::FormRef &form : forms)
        out += form.method->formText(form.overload) + u'\n';
    print(Stream::Output, out);
    return forms.isEmpty() ? 1 : 0;
}

// "<ore>.add", "mods.jei.JEI.hide", "mods.gregtech.recipe.RecipeMap.getByName.recipeBuilder … buildAndRegister": a
// method as its signature names it.
QString methodPath(const qm::methods::FormRef &form)
{
    const qm::methods::Method &method = *form.method;
    const qm::methods::Signature &signature = method.builder ? method.builder->start : method.signatures[form.overload];
    QStringList names;
    if (signature.receiver)
        names.append(signature.receiver->name);
    for (const qm::methods::Link &link : signature.links)
        names.append(link.name);
    QString path = names.join(u'.');
    if (method.builder)
        path += method.builder->end ? u" … "_s + method.builder->end->name : u" …"_s;
    return path;
}

// How the statement opens in its form: whole, with parameters as written, or not at all.
Message formOf(const qm::statements::Found &found, const qm::statements::Matcher &matcher)
{
    if (!found.twice.isEmpty())
        return Message(Msg::StatementNotInFormTwice, {found.twice});
    const std::optional<qm::statements::Filling> filling = qm::statements::fillingOf(found, matcher);
    if (!filling)
        return Msg::StatementNotInForm;
    Message form = filling->rawNames.isEmpty() ? Message(Msg::StatementInForm)
                                               : Message(Msg::StatementAsWritten, {filling->rawNames.join(u", "_s)});
    if (filling->joined.isEmpty())
        return form;
    return Message(Msg::StatementJoinedInForm, {form, filling->joined.join(u", "_s)});
}

// The scripts --statements reads: a file, every .zs below a folder, or a pack's scripts, read by its rules.
QList<qm::statements::ScriptFile> scriptsAt(const QString &path, Found &found, qm::check::Dialect *dialect)
{
    QList<qm::statements::ScriptFile> files;
    if (!QFileInfo(path).isDir()) {
        files.append({path, path});
        return files;
    }
    const qm::pack::PackLayout layout = qm::pack::readPackLayout(path);
    const QDir folder(path);
    if (layout.hasScripts) {
        *dialect = qm::pack::packRules(layout).dialect;
        for (const QString &script : layout.scripts)
            files.append({folder.filePath(script), folder.filePath(script)});
        return files;
    }
    collect(path, found);
    found.files.sort();
    for (const QString &file : std::as_const(found.files)) {
        if (file.endsWith(u".zs"_s, Qt::CaseInsensitive))
            files.append({file, file});
    }
    return files;
}

// quillmere --statements FILE|DIR|PACK [FILTER]: each statement that calls a method of the catalog, and how its
// form holds it.
int printStatements(const Speaker &say, const QString &path, const QString &filter)
{
    Found unreadable;
    qm::check::Dialect dialect = qm::check::Dialect::CraftTweaker;
    const QList<qm::statements::ScriptFile> files = scriptsAt(path, unreadable, &dialect);
    QList<qm::statements::FileStatements> read(files.size());
    const qm::statements::Matcher &matcher = qm::statements::builtinMatcher();
    qm::statements::readFiles(
        files, matcher,
        [&read](qsizetype index, qm::statements::FileStatements statements) { read[index] = std::move(statements); },
        nullptr, dialect);
    int status = 1;
    QString out;
    const qm::statements::Filter wanted(filter);
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (!read[i].error.isEmpty()) {
            print(Stream::Output, std::exchange(out, QString()));
            complain(say, files[i].shown, read[i].error);
            status = 2;
            continue;
        }
        for (qsizetype k = 0; k < read[i].found.size(); ++k) {
            const qm::statements::Found &found = read[i].found[k];
            if (!wanted.matches(read[i].search[k], files[i].shown, found.form))
                continue;
            out += u"%1:%2: %3 (%4)\n"_s.arg(shown(files[i].shown), QString::number(found.line), methodPath(found.form),
                                             say(formOf(found, matcher)));
            status = status == 2 ? 2 : 0;
        }
    }
    for (const auto &[where, why] : std::as_const(unreadable.unreadable)) {
        complain(say, where, why);
        status = 2;
    }
    print(Stream::Output, out);
    return status;
}

int run(const Speaker &say, const QStringList &arguments, Program program)
{
    const Message usage(program == Program::Check ? Msg::CheckUsage : Msg::Usage,
                        {Message(Msg::UsageCheckPack, {shown(u"/"_s)}), Message(Msg::UsageExitStatus)});
    if (arguments.contains(u"--help"_s) || arguments.contains(u"-h"_s)) {
        print(Stream::Output, say(usage));
        return 0;
    }
    if (arguments.contains(u"--methods"_s)) {
        QStringList words;
        for (qsizetype i = 0; i < arguments.size(); ++i) {
            if (arguments[i] == u"--lang")
                ++i;
            else if (arguments[i] != u"--methods" && !arguments[i].startsWith(u"--lang="))
                words.append(arguments[i]);
        }
        return printMethods(words.join(u' '));
    }
    if (arguments.contains(u"--statements"_s)) {
        QStringList words;
        for (qsizetype i = 0; i < arguments.size(); ++i) {
            if (arguments[i] == u"--lang")
                ++i;
            else if (arguments[i] != u"--statements" && !arguments[i].startsWith(u"--lang="))
                words.append(arguments[i]);
        }
        if (words.isEmpty() || words[0].isEmpty()) {
            print(Stream::Error,
                  u"quillmere: %1\n\n"_s.arg(say(Message(Msg::OptionNeedsPath, {u"--statements"_s}))) + say(usage));
            return 2;
        }
        return printStatements(say, words.takeFirst(), words.join(u' '));
    }
    QStringList paths;
    Message wrong;
    QString idSource;
    QString pack;
    bool zenUtils = false;
    bool options = true;
    const auto wrongOnce = [&wrong](const Message &what) {
        if (wrong.isEmpty())
            wrong = what;
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (options && argument == u"--")
            options = false;
        else if (options && argument == u"--check")
            continue;
        else if (options && argument == u"--zenutils")
            zenUtils = true;
        else if (options && (argument == u"--lang" || argument.startsWith(u"--lang="))) {
            const bool joined = argument.startsWith(u"--lang=");
            if (!joined && i + 1 >= arguments.size()) {
                wrongOnce(Message(Msg::OptionNeedsLanguage, {argument}));
                continue;
            }
            const QString value = joined ? argument.mid(7) : arguments[++i];
            if (value != u"en" && value != u"zh")
                wrongOnce(Message(Msg::UnknownLanguage, {value}));
        } else if (options && (argument == u"--ids" || argument == u"--check-pack")) {
            if (i + 1 >= arguments.size()) {
                wrongOnce(Message(Msg::OptionNeedsPath, {argument}));
                continue;
            }
            const QString &value = arguments[++i];
            // An empty value is a variable left unset, not a choice of no table.
            if (value.isEmpty())
                wrongOnce(Message(Msg::OptionNeedsPath, {argument}));
            (argument == u"--ids" ? idSource : pack) = value;
        } else if (options && argument.startsWith(u'-'))
            wrongOnce(Message(Msg::UnknownOption, {argument}));
        else
            paths.append(argument);
    }
    if (!pack.isEmpty() && (!paths.isEmpty() || !idSource.isEmpty() || zenUtils))
        wrongOnce(Msg::CheckPackAlone);
    if (pack.isEmpty() && paths.isEmpty())
        wrongOnce(program == Program::Check ? Message(Msg::NeedsPath) : Message(Msg::OptionNeedsPath, {u"--check"_s}));
    if (!wrong.isEmpty()) {
        print(Stream::Error, u"quillmere: %1\n\n"_s.arg(say(wrong)) + say(usage));
        return 2;
    }
    if (!pack.isEmpty())
        return checkPack(say, pack);
    qm::ids::IdTable table;
    if (!idSource.isEmpty()) {
        Message error;
        std::optional<qm::ids::IdTable> read = readIdTable(idSource, &error);
        if (!read) {
            complain(say, idSource, Message::verbatim(oneLine(say(error))));
            return 2;
        }
        table = std::move(*read);
    }
    // Every argument's files, each folder's sorted, checked together; reported in that order, each argument's
    // unreadable entries after its files.
    QList<qm::pack::PackFile> files;
    QList<std::pair<qsizetype, QList<std::pair<QString, Message>>>> unreadable;
    for (const QString &path : std::as_const(paths)) {
        Found found;
        if (QFileInfo(path).isDir()) {
            collect(path, found);
            found.files.sort();
            std::sort(found.unreadable.begin(), found.unreadable.end(),
                      [](const auto &a, const auto &b) { return a.first < b.first; });
        } else {
            found.files.append(path);
        }
        for (const QString &file : std::as_const(found.files))
            files.append({file, file, isFusionDocument(file), {}});
        unreadable.append({files.size(), found.unreadable});
    }
    const QList<QList<qm::pack::PackProblem>> results =
        checked(files, table, zenUtils ? qm::check::Dialect::ZenUtils : qm::check::Dialect::CraftTweaker, false);
    QString out;
    int status = 0;
    qsizetype next = 0;
    for (const auto &[upTo, entries] : std::as_const(unreadable)) {
        for (; next < upTo; ++next) {
            for (const qm::pack::PackProblem &problem : results[next])
                report(say, problem, problem.file, &out, &status);
        }
        for (const auto &[where, why] : entries) {
            print(Stream::Output, std::exchange(out, QString()));
            complain(say, where, why);
            status = 2;
        }
    }
    print(Stream::Output, out);
    return status;
}

} // namespace

// quillmere --check [--zenutils] [--ids FILE|PACK] FILE|DIR..., --check-pack PACK, --methods [FILTER], --statements
// FILE|DIR|PACK [FILTER] and --help: no window, no display; --lang goes with each.
int runCommandLine(const QStringList &arguments, Program program)
{
    // The language first: every later word of the run is in it.
    Language language = Language::English;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == u"--")
            break;
        if (arguments[i] == u"--lang" && i + 1 < arguments.size() && arguments[i + 1] == u"zh")
            language = Language::Chinese;
        else if (arguments[i] == u"--lang=zh")
            language = Language::Chinese;
    }
    const Speaker say(language);
    outputFailure = {};
    const int status = run(say, arguments, program);
    // A report that did not reach its reader is no result, clean or not.
    if (!outputFailure.isEmpty()) {
        print(Stream::Error, u"quillmere: "_s + say(Message(Msg::OutputFailed, {outputFailure})) + u'\n');
        return 2;
    }
    return status;
}

bool isCommandLine(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check") == 0 || std::strcmp(argv[i], "--check-pack") == 0
            || std::strcmp(argv[i], "--methods") == 0 || std::strcmp(argv[i], "--statements") == 0
            || std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return true;
    }
    return false;
}

} // namespace qm::app
