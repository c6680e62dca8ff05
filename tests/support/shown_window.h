// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/form_window.h"

#include <QLineEdit>
#include <QTest>

namespace qm::test {

// One opening of a window, shown on the (offscreen) screen, its instance bound to its widgets.
struct Shown
{
    Shown(const FormTemplate &form, Session &session)
        : instance(form, session)
        , window(instance)
    {
        instance.runCreated();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    template <typename T = QWidget>
    T *control(const QString &name)
    {
        return qobject_cast<T *>(window.control(name));
    }
    QLineEdit *box(const char *name) { return control<QLineEdit>(QString::fromUtf8(name)); }
    FormInstance instance;
    ui::FormWindow window;
};

} // namespace qm::test
