// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form.h"

#include <QList>
#include <QPointer>
#include <QWidget>

namespace qm::ui {

class FormWindow;

// The desktop: real windows, modal over the chain of open windows, Qt's message boxes and file chooser.
class QtHost final : public Host
{
public:
    // Shows the start-up window, not modal; it lives until the user closes it.
    FormWindow *showMain(FormInstance &main);

    void present(FormInstance &window, const std::function<void()> &created) override;
    int messageBox(const Text &text, MessageButtons buttons, const Text &title) override;
    std::optional<Text> chooseFile(const FileChooserSpec &spec, const Text &currentName) override;

private:
    QWidget *topWindow() const;

    QList<QPointer<QWidget>> m_chain;
};

} // namespace qm::ui
