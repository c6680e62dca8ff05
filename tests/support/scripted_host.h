// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/catalog.h"
#include "core/form.h"
#include "ids/id_store.h"

#include <QTemporaryDir>

#include <deque>
#include <memory>

namespace qm::test {

struct ChooserOpening
{
    FileChooserSpec spec; // as the window opened it
    Text currentName;     // offered in its name box
};

struct ShownMessage
{
    Text text; // as shown, in the host's language (LF line breaks)
    MessageButtons buttons;
    Text title;
    Message message;
    Message titleMessage;
};

// Plays the user: each modal window that opens is handed to the next scene queued for it, and closes
// when the scene returns. Message boxes are recorded and answered; the file chooser answers from a queue.
class ScriptedHost final : public Host
{
public:
    using Scene = std::function<void(FormInstance &)>;

    // The next opening of the window with this id plays this scene.
    void expect(const QString &windowId, Scene scene);
    void answerNextMessage(MessageAnswer answer) { m_answers.push_back(answer); }
    void chooseNextFile(std::optional<Text> path) { m_files.push_back(std::move(path)); }
    // The user cancels the next work waited for whose words begin so, as soon as it starts.
    void cancelWait(const QString &saying) { m_cancelWaits.append(saying); }
    // What each work waited for said it did, in order, in the host's language.
    QStringList waits;
    // Binds each window that opens to a desktop's widgets for as long as it is open; the scene then plays
    // through them. Without one, the window keeps its values in memory.
    using Binder = std::function<std::shared_ptr<void>(FormInstance &)>;
    Binder binder;

    // Windows opened for which no scene was queued; they close at once.
    QStringList unexpected;
    // Scenes queued but never played.
    QStringList pending() const;
    // Every message shown, in order.
    QList<ShownMessage> messages;
    // Every file chooser opened, in order.
    QList<ChooserOpening> choosers;
    // Ids of the windows opened, in order.
    QStringList opened;
    // Depth of the chain of modal windows, now and at its deepest.
    int depth = 0;
    int deepest = 0;

    void present(FormInstance &window, const std::function<void()> &created) override;
    MessageAnswer messageBox(const Message &text, MessageButtons buttons, const Message &title) override;
    std::optional<Text> chooseFile(const FileChooserSpec &spec, const Text &currentName) override;
    bool waitFor(const Message &what, const Work &work) override;

private:
    std::deque<std::pair<QString, Scene>> m_scenes;
    std::deque<MessageAnswer> m_answers;
    std::deque<std::optional<Text>> m_files;
    QStringList m_cancelWaits;
};

// A fresh run: its own folder as the program's folder, a scripted desktop, every window in the catalog.
struct Run
{
    Run();
    QTemporaryDir folder;
    ScriptedHost host;
    Session session;
    // The main window, open for the whole run.
    FormInstance main;
    // The imported game IDs, kept in the run's own data folder.
    ids::IdStore gameIds;

    QString path(const QString &name) const { return folder.filePath(name); }
    // Exports the payload from the main window's export button under this name.
    void exportAs(const QString &name, const QString &format = {});
};

Bytes fileBytes(const QString &path);
// What the export says once it has written the file: "写入完成！" and its full path.
Text writtenMessage(const QString &path);

// Types name, value, name, value, ... into the window.
void type(FormInstance &window, const QStringList &typed);
// Imports the list through the main window's bulk-import button; its message is among the host's messages.
void importList(Run &run, const QString &list);

} // namespace qm::test

// A message's id as a column of a test's table.
Q_DECLARE_METATYPE(qm::Msg)
