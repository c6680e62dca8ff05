// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/form.h"

#include <QDialog>
#include <QHash>
#include <QMargins>

class QScrollArea;

namespace qm::ui {

class LiveCheck;

// Any window of the program, built from its template. The window keeps the instance's values in its
// widgets while it exists and hands them back to the instance when it goes.
class FormWindow : public QDialog
{
    Q_OBJECT
public:
    FormWindow(FormInstance &instance, QWidget *parent = nullptr);
    ~FormWindow() override;

    QWidget *control(QStringView name) const;
    // The client area as the template draws it; it scrolls when the screen is smaller than the window.
    QWidget *canvas() const { return m_canvas; }
    // Brings a control into view when the client area scrolls.
    void ensureVisible(QWidget *control);
    // Centres the window's outer frame on its screen.
    void centre();
    // Whether the window has painted its first frame.
    bool hasPainted() const { return m_painted; }
    // Whether every check strip shows its box's text as it stands: no check waits or runs.
    bool checksSettled() const;

    // The program's default font: a CJK-capable sans serif at 9 points, the size the windows were drawn for.
    static QFont defaultFont();
    // The client area that holds every visible control of the template.
    static QSize controlsExtent(const FormTemplate &form);

Q_SIGNALS:
    // The window's first frame has been painted and is on its way to the screen; emitted once.
    void firstFramePainted();

protected:
    bool event(QEvent *event) override;
    // The window's texts follow a change of language at once.
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    // Files are taken only by a window whose template takes dropped files.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void fitClientArea();
    // Caption, labels, button captions, check-box texts and tooltips in the language of the moment.
    void showTexts();
    // The words of the language the desktop speaks now.
    const Translations &translations() const;
    // A label whose caption needs more height than its box grows around its middle.
    void growLabels();

    FormInstance &m_instance;
    QScrollArea *m_view = nullptr;
    QWidget *m_canvas = nullptr;
    QList<QWidget *> m_controls;
    // The buttons that open another window, with that window's id.
    QHash<QObject *, Text> m_opens;
    ControlBackend *m_backend = nullptr; // the instance's while the window binds it
    QList<LiveCheck *> m_liveChecks;
    QMargins m_frame;
    bool m_painted = false;
};

} // namespace qm::ui
