// SPDX-License-Identifier: GPL-3.0-or-later
// Renders windows of the program to PNGs, as they first open, into the folder given.
//   quillmere-screenshots FOLDER               every window's whole client area, as FOLDER/ID.png
//   quillmere-screenshots FOLDER ID NAME       that window as the screen shows it, scroll bars and all, scrolled
//                                              down to its lowest control, as FOLDER/NAME.png
//   quillmere-screenshots FOLDER --completion LOG
//                                              every window, and the furnace window completing an ID from
//                                              that crafttweaker.log, as FOLDER/IdCompletion.png
//   --lang en (anywhere)                         draws the windows in English
//   quillmere-screenshots FOLDER --pack PACK   the main window, the pack window and the pack check with that
//                                              pack folder chosen, as FOLDER/Pack*.png
//   quillmere-screenshots FOLDER --statements PACK
//                                              the statements of that pack's scripts, as
//                                              FOLDER/StatementsWindow.png, and one of them opened in its form,
//                                              as FOLDER/MethodForm-FromScript.png
#include "app/catalog.h"
#include "core/main_window.h"
#include "core/pack_choice.h"
#include "core/pack_window.h"
#include "ids/id_import.h"
#include "ids/id_store.h"
#include "methods/catalog.h"
#include "mods/mod_windows.h"
#include "statements/form_filling.h"
#include "statements/replace.h"
#include "ui/form_window.h"
#include "ui/id_completer.h"
#include "ui/language.h"
#include "ui/work_window.h"
#include "vanilla/vanilla_windows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// The language every window is drawn in.
qm::Language shownLanguage = qm::Language::Chinese;

// Lets the window's check strips show what they found in its boxes as they opened.
void settleChecks(const qm::ui::FormWindow &window)
{
    QElapsedTimer waited;
    waited.start();
    while (!window.checksSettled() && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The control that reaches lowest, the one a scrolled window shows last.
QWidget *lowestControl(const qm::FormTemplate &form, const qm::ui::FormWindow &window)
{
    QWidget *lowest = nullptr;
    int bottom = -1;
    for (const qm::ControlSpec &control : form.controls) {
        if (control.isVisibleControl() && control.geometry.bottom() > bottom) {
            bottom = control.geometry.bottom();
            lowest = window.control(control.name);
        }
    }
    return lowest;
}

// The furnace window with the popup open under its first output box, as the user sees it.
bool renderCompletion(const QString &log, const QString &path)
{
    QTemporaryDir data;
    qm::ids::IdStore store(data.path());
    qm::ids::IdImport imported = qm::ids::importIdFile(log);
    if (!imported.table || !store.replace(std::move(*imported.table)))
        return false;
    qm::NullHost host;
    host.chooseLanguage(shownLanguage);
    qm::Session session(host, QDir::tempPath(), &qm::windowCatalog());
    session.gameIds = &store;
    qm::FormInstance instance(qm::furnaceWindow(), session);
    qm::ui::FormWindow window(instance);
    instance.runCreated();
    window.show();
    QApplication::processEvents();
    auto *box = qobject_cast<QLineEdit *>(window.control(u"编辑框4"));
    box->setFocus();
    for (const QChar c : u"ingot"_s) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
    QApplication::processEvents();
    QAbstractItemView *popup = box->findChild<qm::ui::IdCompleter *>()->completer()->popup();
    QPixmap picture = window.canvas()->grab();
    QPainter painter(&picture);
    painter.drawPixmap(window.canvas()->mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->grab());
    painter.end();
    return popup->isVisible() && picture.save(path);
}

// A copy of the pack under a name of its own, so that the pictures show no folder of this machine's.
QString copiedPack(const QString &pack, const QTemporaryDir &data)
{
    const QString copy = data.filePath(u"我的整合包"_s);
    const QDir source(QFileInfo(pack).absoluteFilePath());
    QDirIterator files(source.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = QDir(copy).filePath(source.relativeFilePath(file));
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(file, target);
    }
    return copy;
}

// The window's client area into the folder, its columns fitted to the rows of its list.
bool saved(qm::ui::FormWindow &window, const QString &folder, const QString &name)
{
    QApplication::processEvents();
    if (auto *list = window.findChild<QTreeWidget *>()) {
        for (int column = 0; column < list->columnCount() - 1; ++column)
            list->resizeColumnToContents(column);
    }
    QApplication::processEvents();
    return window.canvas()->grab().save(QDir(folder).filePath(name + u".png"_s));
}

// The statements of the pack's scripts, and a statement in a loop opened in its form: the transposer's fill
// recipe, whose arguments use the loop's variable and so stand as written.
bool renderStatements(const QString &pack, const QString &folder)
{
    QTemporaryDir data;
    const QString copy = copiedPack(pack, data);
    qm::PackChoice choice(data.filePath(u"settings.ini"_s));
    (void)choice.choose(copy);
    qm::NullHost host;
    host.chooseLanguage(shownLanguage);
    qm::Session session(host, QDir::tempPath(), &qm::windowCatalog());
    session.pack = &choice;
    {
        qm::FormInstance instance(qm::statementsWindow(), session);
        qm::ui::FormWindow window(instance);
        instance.runCreated();
        window.show();
        window.centre();
        instance.runShown();
        if (!saved(window, folder, u"StatementsWindow"_s))
            return false;
    }
    const QString shown = QDir::toNativeSeparators(u"scripts/loops.zs"_s);
    QFile file(QDir(copy).filePath(u"scripts/loops.zs"_s));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    const qm::statements::Matcher &matcher = qm::statements::builtinMatcher();
    for (const qm::statements::Found &found : matcher.find(qm::statements::readScript(bytes))) {
        if (found.form.method->action.en != u"Add fill recipe")
            continue;
        const std::optional<qm::statements::Filling> filling = qm::statements::fillingOf(found, matcher);
        if (!filling)
            return false;
        const qm::FormTemplate form = qm::methodForm(*filling, {file.fileName(), bytes, found.begin, found.end}, shown);
        qm::FormInstance instance(form, session);
        qm::ui::FormWindow window(instance);
        instance.runCreated();
        window.show();
        window.centre();
        return saved(window, folder, u"MethodForm-FromScript"_s);
    }
    return false;
}

// The windows of the pack workflow, with the pack chosen and its check done.
bool renderPack(const QString &pack, const QString &folder)
{
    QTemporaryDir data;
    const QString copy = copiedPack(pack, data);
    qm::ids::IdStore store(data.path());
    qm::PackChoice choice(data.filePath(u"settings.ini"_s));
    // Held for the run, saved or not.
    (void)choice.choose(copy);
    qm::NullHost host;
    host.chooseLanguage(shownLanguage);
    qm::Session session(host, QDir::tempPath(), &qm::windowCatalog());
    session.gameIds = &store;
    session.pack = &choice;
    qm::followPackIdsOnFirstUse(session);
    const std::pair<const qm::FormTemplate *, QString> windows[] = {
        {&qm::mainWindow(), u"PackMainWindow"_s},
        {&qm::packWindow(), u"PackWindow"_s},
        {&qm::packCheckWindow(), u"PackCheckWindow"_s},
    };
    for (const auto &[form, name] : windows) {
        qm::FormInstance instance(*form, session);
        qm::ui::FormWindow window(instance);
        instance.runCreated();
        window.show();
        window.centre();
        instance.runShown();
        QApplication::processEvents();
        if (auto *list = window.findChild<QTreeWidget *>()) {
            for (int column = 0; column < list->columnCount() - 1; ++column)
                list->resizeColumnToContents(column);
        }
        QApplication::processEvents();
        if (!window.canvas()->grab().save(QDir(folder).filePath(name + u".png"_s)))
            return false;
    }
    // The pack window with a pack far down a long path: the path shortened in the middle on its line.
    const QString deep = data.filePath(u"Games/Minecraft/Launchers/"_s + QString(60, u'l') + u"/instances/"_s +
                                       QString(80, u'i') + u"/我的整合包"_s);
    QDir().mkpath(deep + u"/scripts"_s);
    (void)choice.choose(deep);
    {
        qm::FormInstance instance(qm::packWindow(), session);
        qm::ui::FormWindow window(instance);
        instance.runCreated();
        window.show();
        QApplication::processEvents();
        if (!window.canvas()->grab().save(QDir(folder).filePath(u"PackWindowLongPath.png"_s)))
            return false;
    }
    // The window of work the desktop waits for, part of the way.
    qm::Progress progress;
    progress.setPercent(40);
    const qm::Translations &words = host.translations();
    qm::ui::WorkWindow work(words.text(qm::Message(qm::Msg::ReadingPackIds, {QDir::toNativeSeparators(copy)})), words,
                            progress, nullptr);
    work.show();
    QApplication::processEvents();
    return work.grab().save(QDir(folder).filePath(u"WorkWindow.png"_s));
}

// Forms of the method catalog, each found by the words of a search and its place among the matches: one of
// each shape the method window builds.
struct MethodShot
{
    const char16_t *name;
    const char16_t *filter;
    int match;
};
constexpr MethodShot methodShots[] = {
    {u"MethodForm-Transposer", u"Transposer addFillRecipe", 0},
    {u"MethodForm-Shaped", u"recipes addShaped", 0},
    {u"MethodForm-TableCrafting", u"TableCrafting addShaped", 1},
    {u"MethodForm-Tooltip", u"addShiftTooltip", 0},
    {u"MethodForm-DisplayName", u"displayName", 0},
    {u"MethodForm-Centrifuge", u"thermalexpansion Centrifuge addRecipe", 0},
    {u"MethodForm-GregTech", u"gregtech recipeBuilder", 0},
    {u"MethodForm-ContentTweaker", u"createItem", 0},
    {u"MethodForm-Event", u"onPlayerInteractEntity", 0},
    {u"MethodForm-JeiRecipe", u"Add display recipe RandomTweaker", 0},
};

bool renderMethodForms(qm::Session &session, const QString &folder, QTextStream &out)
{
    for (const MethodShot &shot : methodShots) {
        const QList<qm::methods::FormRef> forms =
            qm::methods::findForms(qm::methods::builtinCatalog(), QString::fromUtf16(shot.filter));
        const QString path = QDir(folder).filePath(QString::fromUtf16(shot.name) + u".png"_s);
        if (forms.size() <= shot.match) {
            out << "no method matches " << QString::fromUtf16(shot.filter) << Qt::endl;
            return false;
        }
        const qm::FormTemplate form = qm::methodForm(forms[shot.match]);
        qm::FormInstance instance(form, session);
        qm::ui::FormWindow window(instance);
        instance.runCreated();
        window.show();
        window.centre();
        QApplication::processEvents();
        if (!window.canvas()->grab().save(path)) {
            out << "cannot write " << path << Qt::endl;
            return false;
        }
        out << path << Qt::endl;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(qm::ui::FormWindow::defaultFont());
    QStringList args = QApplication::arguments().mid(1);
    shownLanguage = qm::ui::languageArgument(args).value_or(qm::Language::Chinese);
    if (const qsizetype lang = args.indexOf(u"--lang"_s); lang >= 0)
        args.remove(lang, 2);
    const QString folder = args.value(0, u"screenshots"_s);
    const bool completion = args.value(1) == u"--completion"_s;
    if (args.value(1) == u"--pack"_s) {
        QDir().mkpath(folder);
        return renderPack(args.value(2), folder) ? 0 : 1;
    }
    if (args.value(1) == u"--statements"_s) {
        QDir().mkpath(folder);
        return renderStatements(args.value(2), folder) ? 0 : 1;
    }
    const QString only = completion ? QString() : args.value(1);
    const QString name = args.value(2, only);
    QDir().mkpath(folder);
    qm::NullHost host;
    host.chooseLanguage(shownLanguage);
    qm::Session session(host, QDir::tempPath(), &qm::windowCatalog());
    QTextStream out(stdout);
    for (const qm::FormTemplate *form : qm::allWindows()) {
        if (!only.isEmpty() && form->id != only)
            continue;
        qm::FormInstance instance(*form, session);
        qm::ui::FormWindow window(instance);
        instance.runCreated();
        window.show();
        window.centre();
        QApplication::processEvents();
        settleChecks(window);
        if (!only.isEmpty())
            window.ensureVisible(lowestControl(*form, window));
        QApplication::processEvents();
        const QString path = QDir(folder).filePath((only.isEmpty() ? form->id : name) + u".png"_s);
        // The whole client area, as on a screen that holds the window; or the window as this screen shows it.
        const QPixmap picture = only.isEmpty() ? window.canvas()->grab() : window.grab();
        if (!picture.save(path)) {
            out << "cannot write " << path << Qt::endl;
            return 1;
        }
        out << path << Qt::endl;
    }
    if (only.isEmpty() && !renderMethodForms(session, folder, out))
        return 1;
    if (completion) {
        const QString path = QDir(folder).filePath(u"IdCompletion.png"_s);
        if (!renderCompletion(args.value(2), path)) {
            out << "cannot write " << path << Qt::endl;
            return 1;
        }
        out << path << Qt::endl;
    }
    return 0;
}
