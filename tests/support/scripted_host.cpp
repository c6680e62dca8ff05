// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripted_host.h"

#include "core/main_window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace Qt::StringLiterals;

namespace qm::test {

void ScriptedHost::expect(const QString &windowId, Scene scene)
{
    m_scenes.emplace_back(windowId, std::move(scene));
}

QStringList ScriptedHost::pending() const
{
    QStringList ids;
    for (const auto &scene : m_scenes)
        ids.append(scene.first);
    return ids;
}

void ScriptedHost::present(FormInstance &window, const std::function<void()> &created)
{
    opened.append(window.form().id);
    const std::shared_ptr<void> bound = binder ? binder(window) : nullptr;
    created();
    window.runShown();
    ++depth;
    deepest = std::max(deepest, depth);
    if (!m_scenes.empty() && m_scenes.front().first == window.form().id) {
        Scene scene = std::move(m_scenes.front().second);
        m_scenes.pop_front();
        scene(window);
    } else {
        unexpected.append(window.form().id);
    }
    --depth;
}

MessageAnswer ScriptedHost::messageBox(const Message &text, MessageButtons buttons, const Message &title)
{
    messages.append({translations().text(text), buttons, translations().text(title), text, title});
    if (m_answers.empty())
        return MessageAnswer::Ok;
    const MessageAnswer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

std::optional<Text> ScriptedHost::chooseFile(const FileChooserSpec &spec, const Text &currentName)
{
    choosers.append({spec, currentName});
    if (m_files.empty())
        return std::nullopt;
    const std::optional<Text> file = m_files.front();
    m_files.pop_front();
    return file;
}

bool ScriptedHost::waitFor(const Message &what, const Work &work)
{
    const QString said = translations().text(what);
    waits.append(said);
    Progress progress;
    for (qsizetype i = 0; i < m_cancelWaits.size(); ++i) {
        if (said.startsWith(m_cancelWaits[i])) {
            m_cancelWaits.removeAt(i);
            progress.cancel();
            break;
        }
    }
    work(progress);
    return !progress.cancelled();
}

Run::Run()
    : session(host, folder.path(), &windowCatalog())
    , main(mainWindow(), session)
    , gameIds(folder.filePath(u"data"_s))
{
    session.gameIds = &gameIds;
    main.runCreated();
}

void Run::exportAs(const QString &name, const QString &format)
{
    host.expect(u"ExportWindow"_s, [&](FormInstance &window) {
        if (!format.isEmpty())
            window.setText(u"组合框1", format);
        window.setText(u"编辑框4", QDir(folder.path()).filePath(name));
        window.click(u"添加一个配方2");
    });
    main.click(u"修改工作台配方1");
}

Bytes fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

Text writtenMessage(const QString &path)
{
    return u"写入完成！\n"_s + QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

void type(FormInstance &window, const QStringList &typed)
{
    for (qsizetype i = 0; i + 1 < typed.size(); i += 2)
        window.setText(typed[i], typed[i + 1]);
}

void importList(Run &run, const QString &list)
{
    run.host.expect(u"BulkImportWindow"_s, [&](FormInstance &window) {
        window.setText(u"编辑框1", list);
        window.click(u"按钮1");
    });
    run.main.click(u"修改工作台配方11");
}

} // namespace qm::test
