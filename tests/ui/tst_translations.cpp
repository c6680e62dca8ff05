// SPDX-License-Identifier: GPL-3.0-or-later
// The windows in English: every display text and message translated, every translation fitting its control,
// the choice of language, and exported bytes that do not depend on it.
#include "app/catalog.h"
#include "core/main_window.h"
#include "core/messages.h"
#include "core/pack_choice.h"
#include "core/pack_window.h"
#include "scripted_host.h"
#include "ui/caption_breaks.h"
#include "ui/controls.h"
#include "ui/form_window.h"
#include "ui/language.h"
#include "ui/qt_host.h"
#include "vanilla/vanilla_windows.h"
#include "write_faults.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

Q_DECLARE_METATYPE(const qm::FormTemplate *)
Q_DECLARE_METATYPE(qm::Message)

using namespace Qt::StringLiterals;
using namespace qm;
using namespace qm::ui;

namespace {

QSet<QString> placeholders(const QString &text)
{
    QSet<QString> found;
    static const QRegularExpression placeholder(u"%[1-9]"_s);
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

// What is wrong with a translation, or nothing.
QString translationFault(const QString &source, const QString &translation)
{
    if (translation.isEmpty())
        return u"no English translation"_s;
    if (placeholders(source) != placeholders(translation))
        return u"placeholders differ: "_s + translation;
    // Chinese stays only where the English quotes it: the language's own name, a word a box shows.
    for (const QChar c : translation) {
        if (hasChinese(QStringView(&c, 1)) && !source.contains(c))
            return u"Chinese left in the translation: "_s + translation;
    }
    return {};
}

// Every window, and every form the method window builds (its catalog labels come with their own English).
QList<const FormTemplate *> everyWindow()
{
    QList<const FormTemplate *> windows = allWindows();
    for (const FormTemplate &form : methodForms())
        windows.append(&form);
    return windows;
}

QString visible(QString text)
{
    return text.replace(u'\n', u"\\n"_s);
}

// A message the core builds, shown in English.
QString english(const Message &message)
{
    return Translations(Language::English).text(message);
}

// Fills every other box of the window, picks the first item of every combo box, ticks every check box and presses
// every button in the order of its table, then exports what was collected. With a language, through the
// window's widgets in that language; without one, in memory.
Bytes pressEverything(const FormTemplate &form, std::optional<Language> language)
{
    test::Run run;
    if (language) {
        run.host.chooseLanguage(*language);
        run.host.binder = [](FormInstance &window) { return std::make_shared<FormWindow>(window); };
    }
    FormInstance window(form, run.session);
    const std::shared_ptr<void> bound = run.host.binder ? run.host.binder(window) : nullptr;
    window.runCreated();
    for (qsizetype i = 0; i < form.controls.size(); ++i) {
        const ControlSpec &control = form.controls[i];
        // Every other box keeps an initial text that statements take as it is ("null", "1"); a box that starts
        // empty or says "必填" is filled, as the statement would not be written otherwise.
        const bool keeps = i % 2 == 1 && !control.text.isEmpty() && control.text != u"必填";
        if (control.kind == ControlKind::EditBox && !keeps) {
            if (control.isNumberBox())
                window.setText(control.name, QString::number(i));
            else if (control.idBox.form == IdForm::Bracketed)
                window.setText(control.name, u"<minecraft:thing_%1>"_s.arg(i));
            else // an ID, a stage, a name: the one text that stands for each
                window.setText(control.name, u"thing_%1"_s.arg(i));
        } else if (control.kind == ControlKind::ComboBox && !control.items.isEmpty())
            window.setText(control.name, control.items.constFirst());
        else if (control.kind == ControlKind::CheckBox)
            window.setChecked(control.name, true);
    }
    for (const ButtonHandler &click : form.clicks)
        window.click(click.button);
    run.exportAs(u"everything.zs"_s);
    // The file, and what the window left in the buffers: a Mekanism machine writes to the terminal's script.
    const RunState &state = window.state();
    return test::fileBytes(run.path(u"everything.zs"_s)) + "\n--\n" + state.ExportPayload + "\n--\n"
           + textToBytes(state.MekanismScript + state.ImportedIdText + state.SavedRecipeName);
}

} // namespace

class tst_Translations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyTextIsTranslated();
    void everyTranslationFits();
    void messagesInEnglish_data();
    void messagesInEnglish();
    void messagesShownByThePressOfAButton();
    void packCheckRowsInEnglish();
    void chineseStaysAsWritten();
    void untranslatedTextsExplainedInEnglish();
    void startupLanguage_data();
    void startupLanguage();
    void aboutWindowSwitchesAtOnceAndRemembers();
    void aLanguageThatCannotBeSavedHolds();
    void exportsAreTheSameInBothLanguages_data();
    void exportsAreTheSameInBothLanguages();
};

void tst_Translations::initTestCase()
{
    QApplication::setFont(FormWindow::defaultFont());
    // The system's language plays no part.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void tst_Translations::everyTextIsTranslated()
{
    const EnglishTranslation english;
    QVERIFY(english.isLoaded());
    const auto translate = [&english](const char *context, const QString &source) {
        return english.translate(context, source).value_or(QString());
    };
    QStringList faults;
    const QList<const FormTemplate *> windows = everyWindow();
    for (const FormTemplate *form : windows) {
        const QByteArray context = form->id.toUtf8();
        for (const QString &text : displayTexts(*form)) {
            QString translation = translate(context.constData(), text);
            if (translation.isEmpty())
                translation = translate(EnglishTranslation::windowContext, text);
            if (const QString fault = translationFault(text, translation); !fault.isEmpty())
                faults.append(u"%1 \"%2\": %3"_s.arg(form->id, visible(text), fault));
        }
    }
    for (const FormTemplate *form : windows) {
        for (const QString &text : hintTexts(*form)) {
            if (const QString fault = translationFault(text, translate(EnglishTranslation::hintContext, text));
                !fault.isEmpty())
                faults.append(u"%1 hint \"%2\": %3"_s.arg(form->id, visible(text), fault));
        }
    }
    for (int id = int(Msg::None) + 1; id < int(Msg::Count); ++id) {
        const QString pattern = chinesePattern(Msg(id));
        const QString translation = translate(EnglishTranslation::messageContext, pattern);
        if (const QString fault = translationFault(pattern, translation); !fault.isEmpty())
            faults.append(u"message \"%1\": %2"_s.arg(visible(pattern), fault));
    }
    if (!faults.isEmpty())
        QFAIL(qPrintable(u"\n"_s + faults.join(u'\n')
                         + u"\n(cmake --build build --target update-translations, then translate the unfinished "
                           "entries of translations/quillmere_en.ts)"_s));
}

void tst_Translations::everyTranslationFits()
{
    // At the program's font, never a smaller one: within the control's rectangle, wrapped for labels and
    // buttons; where the Chinese text already needs more height than its rectangle has, within that height.
    // Measured in another face, the widths say nothing about the program's (as under Wine, which has none).
    const QString face = QFontInfo(FormWindow::defaultFont()).family();
    if (!FormWindow::defaultFont().families().contains(face))
        QSKIP(qPrintable(u"none of the program's font faces is installed; the nearest is "_s + face));
    NullHost host;
    Session session(host, QDir::tempPath(), &windowCatalog());
    const Translations inChinese;
    const Translations inEnglish(Language::English);
    QStringList misfits;
    for (const FormTemplate *form : everyWindow()) {
        FormInstance instance(*form, session);
        FormWindow window(instance);
        for (const ControlSpec &spec : form->controls) {
            if (!spec.isVisibleControl() || !hasChinese(spec.text))
                continue;
            QWidget *widget = window.control(spec.name);
            const QFontMetrics metrics(widget->font());
            QSize room;
            QSize chinese;
            QSize needed;
            // The caption as the control draws it at the program's font: no character left alone on a line.
            std::function<QString(const QString &)> asDrawn;
            const QString shown = displayedCaption(inChinese.windowText(form->id, spec.text, spec.english));
            const QString translated = displayedCaption(inEnglish.windowText(form->id, spec.text, spec.english));
            if (auto *button = qobject_cast<CaptionButton *>(widget)) {
                room = buttonCaptionArea(*button).size();
                asDrawn = [&](const QString &text) {
                    return withoutLoneCharacters(text, widget->font(), room.width());
                };
                const QRect area(QPoint(), QSize(room.width(), 100000));
                chinese = metrics.boundingRect(area, buttonTextFlags, shown).size();
                needed = metrics.boundingRect(area, buttonTextFlags, asDrawn(translated)).size();
            } else if (qobject_cast<CaptionLabel *>(widget)) {
                room = spec.geometry.size();
                asDrawn = [&](const QString &text) {
                    return withoutLoneCharacters(text, widget->font(), room.width());
                };
                const QRect area(QPoint(), QSize(room.width(), 100000));
                chinese = metrics.boundingRect(area, labelTextFlags, shown).size();
                needed = metrics.boundingRect(area, labelTextFlags, asDrawn(translated)).size();
            } else if (auto *check = qobject_cast<QCheckBox *>(widget)) {
                room = spec.geometry.size();
                chinese = check->sizeHint();
                check->setText(translated);
                needed = check->sizeHint();
                check->setText(shown);
            } else {
                continue;
            }
            if (needed.width() > room.width() || needed.height() > std::max(room.height(), chinese.height()))
                misfits.append(u"%1 %2 \"%3\": needs %4 x %5, has %6 x %7"_s.arg(
                    form->id, spec.name, visible(translated), QString::number(needed.width()),
                    QString::number(needed.height()), QString::number(room.width()),
                    QString::number(std::max(room.height(), chinese.height()))));
        }
    }
    if (!misfits.isEmpty())
        QFAIL(qPrintable(u"\n"_s + misfits.join(u'\n')));
}

void tst_Translations::messagesInEnglish_data()
{
    QTest::addColumn<Message>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("whole message") << Message(Msg::UnknownError) << u"unknown error"_s;
    QTest::newRow("a path on a line of its own")
        << Message(Msg::Written, {u"D:\\pack\\a.zs"_s}) << u"Written!\nD:\\pack\\a.zs"_s;
    QTest::newRow("the system's reason")
        << Message(Msg::WriteFailed, {u"D:\\pack\\a.zs"_s, Message(Msg::DiskFull)})
        << u"Writing failed, the file was not saved:\nD:\\pack\\a.zs\nReason: the disk is full"_s;
    QTest::newRow("damaged table")
        << Message(Msg::IdsDamaged, {Message(Msg::StoreChecksum)})
        << u"The game ID table is damaged, please import it again: the checksum does not match: the file was changed "
           "or is incomplete"_s;
    QTest::newRow("title") << Message(Msg::TitleInformation) << u"Information:"_s;
    QTest::newRow("a path in Chinese stays")
        << Message(Msg::WriteFailed, {u"/home/a/脚本.zs"_s, Message(Msg::IsFolder)})
        << u"Writing failed, the file was not saved:\n/home/a/脚本.zs\nReason: this is a folder, not a file"_s;
    QTest::newRow("reason from the system")
        << Message(Msg::ListWriteFailed, {u"/tmp/临时文件.txt"_s, Message::verbatim(u"Permission denied"_s)})
        << u"Writing failed, the list was not saved:\n/tmp/临时文件.txt\nReason: Permission denied"_s;
    QTest::newRow("import summary")
        << Message(Msg::IdsImported,
                   {Message(Msg::KindCountAndMore,
                            {Message(Msg::KindItem), 12,
                             Message(Msg::KindCountAndMore, {Message(Msg::KindBlock), 3,
                                                             Message(Msg::KindCount, {Message(Msg::KindOre), 1})})}),
                    u"/p/crafttweaker.log"_s, u"2024-05-01 10:00"_s})
        << u"Game IDs imported (items: 12, blocks: 3, ore names: 1)\nFile: /p/crafttweaker.log\nFile date: 2024-05-01 10:00"_s;
    QTest::newRow("failed import, nested")
        << Message(Msg::IdsUnchanged, {Message(Msg::LevelDatDamaged, {u"/存档/level.dat"_s, Message(Msg::NbtTooDeep)})})
        << u"This level.dat is damaged or incomplete: /存档/level.dat\nReason: the NBT data is nested too deeply\n"
           "The game ID table is unchanged."_s;
    QTest::newRow("argument holding a placeholder")
        << Message(Msg::ListLineChanged, {u"%2"_s}) << u"line %2 differs from the one imported"_s;
    // Names are never taken for the words of a message.
    QTest::newRow("a pack folder named like a message")
        << Message(Msg::PackButtonFolder, {u"整合包"_s}) << u"Pack\n整合包"_s;
    QTest::newRow("a file named like a message")
        << Message(Msg::ReplaceFile, {u"流体"_s}) << u"流体 already exists. Replace it?"_s;
    QTest::newRow("a folder named like a pattern")
        << Message(Msg::PackFolderIs, {u"/packs/整合包文件夹：%1"_s}) << u"Pack folder: /packs/整合包文件夹：%1"_s;
    QTest::newRow("a verbatim text stays") << Message::verbatim(u"没有这条消息"_s) << u"没有这条消息"_s;
}

void tst_Translations::messagesInEnglish()
{
    QFETCH(Message, message);
    QFETCH(QString, shown);
    QCOMPARE(english(message), shown);
    QCOMPARE(Translations(Language::Chinese).text(message), message.chinese());
}

void tst_Translations::messagesShownByThePressOfAButton()
{
    // What the program itself builds: a broken script's check, and the summary of an ID import.
    test::Run run;
    run.session.state.ExportPayload = "import crafttweaker.item.IItemStack\r\nrecipes.remove(<a:b>\r\n";
    run.exportAs(u"broken.zs"_s);
    run.host.chooseNextFile(QStringLiteral(QUILLMERE_FIXTURES "/ids/crafttweaker.log"));
    run.main.click(u"修改工作台配方13");
    QCOMPARE(run.host.messages.size(), 3);
    QCOMPARE(english(run.host.messages[1].message),
             u"The check found 2 problems; the game will fail loading this script:\nLine 2, column 8: ; expected "
             "(likely cause: an import statement lacks its \";\")\nLine 3, column 1: unexpected end of file"_s);
    QCOMPARE(english(run.host.messages[1].titleMessage), u"Check"_s);
    const QString summary = english(run.host.messages[2].message);
    QVERIFY2(summary.startsWith(u"Game IDs imported (items: "_s) && !hasChinese(summary), qPrintable(summary));
    QVERIFY2(summary.contains(u"items: "_s) && summary.contains(u"\nFile: "_s), qPrintable(summary));
}

void tst_Translations::packCheckRowsInEnglish()
{
    // The rows of the check window are messages: in English every word of them is English; file names, IDs and
    // the lines as written stay as they are.
    test::Run run;
    PackChoice choice(run.path(u"settings.ini"_s));
    QVERIFY(choice.choose(QStringLiteral(QUILLMERE_FIXTURES "/pack")).isEmpty());
    run.session.pack = &choice;
    followPackIdsOnFirstUse(run.session);
    run.host.chooseLanguage(Language::English);
    FormInstance check(packCheckWindow(), run.session);
    check.runShown();
    const QList<QStringList> rows = check.rows(u"列表1");
    QVERIFY(rows.size() >= 3);
    QStringList sources;
    for (const QStringList &row : rows) {
        QVERIFY2(!hasChinese(row[2]), qPrintable(row[2]));
        sources.append(row[4]);
    }
    sources.removeDuplicates();
    sources.sort();
    QCOMPARE(sources, (QStringList{u"the game's last start"_s, u"this program's check"_s}));
    QVERIFY(rows.contains(QStringList{QDir::toNativeSeparators(u"scripts/machines/mekanism.zs"_s), u"5:56"_s,
                                      u"unknown gas <gas:hydrogne>"_s, u"<gas:hydrogen>"_s, u"this program's check"_s,
                                      u"5"_s,
                                      u"mods.mekanism.chemical.infuser.addRecipe(<gas:oxygen>, <gas:hydrogne>, "
                                      "<gas:water>);"_s}));
}

void tst_Translations::chineseStaysAsWritten()
{
    // In Chinese the binder shows the tables' own texts, untouched, with Qt's own Chinese around them.
    NullHost host;
    Session session(host, QDir::tempPath(), &windowCatalog());
    FormInstance instance(mainWindow(), session);
    FormWindow window(instance);
    QCOMPARE(qobject_cast<CaptionButton *>(window.control(u"修改工作台配方1"))->caption(), u"导出为zs脚本\n "_s);
    QCOMPARE(window.control(u"修改工作台配方1")->toolTip(), QString());
    QCOMPARE(host.translations().text(Message(Msg::WriteFailed, {u"a"_s, Message::verbatim(u"b"_s)})),
             u"写入失败，文件没有保存：\na\n原因：b"_s);
}

void tst_Translations::untranslatedTextsExplainedInEnglish()
{
    // Combo-box items and initial box texts stay as statements take them; their tooltips say what they mean.
    NullHost host;
    Session session(host, QDir::tempPath(), &windowCatalog());
    FormInstance instance(craftingWindow(), session);
    host.chooseLanguage(Language::English);
    FormWindow window(instance);
    auto *modes = qobject_cast<QComboBox *>(window.control(u"组合框1"));
    QCOMPARE(modes->itemText(0), u"删除一个无序合成"_s);
    QCOMPARE(modes->itemData(0, Qt::ToolTipRole).toString(), u"remove a shapeless recipe"_s);
    QCOMPARE(modes->toolTip(),
             u"删除一个无序合成: remove a shapeless recipe\n删除一个有序合成: remove a shaped recipe\n"
             "移除这个物品的所有合成方式: remove all of this item's recipes"_s);
    auto *result = qobject_cast<QLineEdit *>(window.control(u"编辑框13"));
    QCOMPARE(result->text(), u"必填"_s);
    QCOMPARE(result->toolTip(), u"required: replace with an ID"_s);
    QCOMPARE(window.control(u"a")->toolTip(), QString());
    host.chooseLanguage(Language::Chinese);
    retranslateWindows();
    QCOMPARE(modes->toolTip(), QString());
    QCOMPARE(result->toolTip(), QString());
    QCOMPARE(modes->itemData(0, Qt::ToolTipRole), QVariant());
}

void tst_Translations::startupLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<Language>("expected");
    QTest::newRow("first run") << QStringList() << QString() << Language::Chinese;
    QTest::newRow("remembered English") << QStringList() << u"en"_s << Language::English;
    QTest::newRow("remembered Chinese") << QStringList() << u"zh"_s << Language::Chinese;
    QTest::newRow("command line wins: zh") << QStringList{u"--lang"_s, u"zh"_s} << u"en"_s << Language::Chinese;
    QTest::newRow("command line wins: en") << QStringList{u"--lang"_s, u"en"_s} << u"zh"_s << Language::English;
    QTest::newRow("--lang=en") << QStringList{u"--lang=en"_s} << QString() << Language::English;
    QTest::newRow("unknown language") << QStringList{u"--lang"_s, u"fr"_s} << u"en"_s << Language::English;
    QTest::newRow("damaged setting") << QStringList() << u"english"_s << Language::Chinese;
}

void tst_Translations::startupLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, stored);
    QFETCH(Language, expected);
    QTemporaryDir folder;
    QSettings settings(folder.filePath(u"settings.ini"_s), QSettings::IniFormat);
    if (!stored.isEmpty())
        settings.setValue(u"language"_s, stored);
    QCOMPARE(ui::startupLanguage(arguments, settings), expected);
}

void tst_Translations::aboutWindowSwitchesAtOnceAndRemembers()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"settings.ini"_s);
    QSettings settings(file, QSettings::IniFormat);
    QtHost host(&settings);
    Session session(host, folder.path(), &windowCatalog());
    FormInstance main(mainWindow(), session);
    FormWindow mainWindow(main);
    // The pack button's caption is set when the window opens, not by the table.
    main.runCreated();
    FormInstance about(aboutWindow(), session);
    FormWindow aboutWindow(about);
    const auto caption = [&](const char *button) {
        return qobject_cast<CaptionButton *>(mainWindow.control(QString::fromUtf8(button)))->caption();
    };
    QCOMPARE(caption("修改工作台配方"), u"修改工作台配方"_s);

    about.click(u"English");
    QCOMPARE(caption("修改工作台配方"), u"Crafting table recipes"_s);
    QCOMPARE(caption("修改工作台配方5"), u"About\n "_s);
    QCOMPARE(caption("修改工作台配方14"), u"Pack"_s);
    // A shortened translation carries its long form as the tooltip.
    QCOMPARE(caption("修改工作台配方1"), u"Export script\n "_s);
    QCOMPARE(mainWindow.control(u"修改工作台配方1")->toolTip(), u"Export as .zs script"_s);
    QCOMPARE(aboutWindow.windowTitle(), u"About"_s);
    QCOMPARE(qobject_cast<CaptionButton *>(aboutWindow.control(u"中文"))->caption(), u"中文"_s);
    QCOMPARE(storedLanguage(QSettings(file, QSettings::IniFormat)), Language::English);
    // In the file at once, not only in the settings the program holds (Qt writes CR LF on Windows).
    const auto fileHolds = [&file](const QByteArray &line) {
        return test::fileBytes(file).replace("\r\n", "\n").split('\n').contains(line);
    };
    QVERIFY2(fileHolds("language=en"), test::fileBytes(file).constData());

    about.click(u"中文");
    QCOMPARE(caption("修改工作台配方"), u"修改工作台配方"_s);
    QCOMPARE(caption("修改工作台配方14"), u"整合包"_s);
    QCOMPARE(aboutWindow.windowTitle(), u"关于"_s);
    QCOMPARE(storedLanguage(QSettings(file, QSettings::IniFormat)), Language::Chinese);
    QVERIFY2(fileHolds("language=zh"), test::fileBytes(file).constData());
    QCOMPARE(host.translations().language(), Language::Chinese);
}

// A language chosen when the settings cannot be written holds for the run; a message box in that language says
// that it is not remembered, and why.
void tst_Translations::aLanguageThatCannotBeSavedHolds()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(u"settings.ini"_s);
    {
        QFile earlier(file);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("[General]\nlanguage=zh\n");
    }
    QSettings settings(file, QSettings::IniFormat);
    QtHost host(&settings);
    Session session(host, folder.path(), &windowCatalog());
    FormInstance about(aboutWindow(), session);
    FormWindow window(about);
    test::ArrangedFault fault(test::WriteFault::PermissionDenied, file);
    if (!fault.unavailable.isEmpty())
        QSKIP(qPrintable(fault.unavailable));
    QString title;
    QString shown;
    QTimer::singleShot(0, qApp, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        // Without the zero-width spaces that let a long path wrap after its backslashes.
        shown = box->text().remove(QChar(0x200B));
        box->close();
    });
    about.click(u"English");
    QCOMPARE(title, u"Error"_s);
#ifdef Q_OS_WIN
    // The fault there is the file's read-only attribute.
    const QString reason = u"the file is read-only (its Properties can clear “Read-only”)"_s;
#else
    const QString reason = u"permission denied"_s;
#endif
    QCOMPARE(shown, u"The settings cannot be saved: %1\nReason: %2"_s.arg(QDir::toNativeSeparators(file), reason));
    QCOMPARE(host.translations().language(), Language::English);
    QCOMPARE(window.windowTitle(), u"About"_s);
    QCOMPARE(fault.damage(), QString());
    QCOMPARE(test::fileBytes(file), QByteArray("[General]\nlanguage=zh\n"));
}

void tst_Translations::exportsAreTheSameInBothLanguages_data()
{
    QTest::addColumn<const FormTemplate *>("form");
    QTest::addColumn<bool>("writes");
    // Windows that collect or show statements but write none of their own.
    const QStringList writeNothing = {u"AboutWindow"_s,        u"ExportWindow"_s,           u"BulkImportWindow"_s,
                                      u"CodeTerminalWindow"_s, u"MekMachineSelectWindow"_s, u"MoreRecipesWindow"_s,
                                      u"PackWindow"_s,         u"PackCheckWindow"_s,        u"MethodWindow"_s};
    for (const FormTemplate *form : allWindows()) {
        if (form->id != u"MainWindow")
            QTest::newRow(qPrintable(form->id)) << form << !writeNothing.contains(form->id);
    }
}

void tst_Translations::exportsAreTheSameInBothLanguages()
{
    QFETCH(const FormTemplate *, form);
    const Bytes inMemory = pressEverything(*form, std::nullopt);
    QFETCH(bool, writes);
    // The separators alone are 8 bytes: a window that writes statements wrote some.
    QCOMPARE(inMemory.size() > 64, writes);
    QCOMPARE(pressEverything(*form, Language::Chinese), inMemory);
    QCOMPARE(pressEverything(*form, Language::English), inMemory);
}

QTEST_MAIN(tst_Translations)
#include "tst_translations.moc"
