// SPDX-License-Identifier: GPL-3.0-or-later
// Very large input in the multi-line boxes: 10 MB pasted as one line and as 200,000 lines, then typing,
// scrolling and reading the box for an export; for a box with a check strip, the wait from the last key to the
// strip's result and the longest the window's event loop stood still meanwhile. Prints milliseconds per step for
// every multi-line box of every window in the catalog (or of the windows named on the command line). --lines
// leaves out the one line.
#include "app/catalog.h"
#include "bench_support.h"
#include "ui/form_window.h"
#include "ui/multi_line_box.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextStream>

using namespace Qt::StringLiterals;
using qm::bench::timed;

namespace {

void press(QWidget *widget, int key, const QString &text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &up);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(qm::ui::FormWindow::defaultFont());
    QStringList only = QApplication::arguments().mid(1);
    const bool linesOnly = only.removeAll(u"--lines"_s) > 0;
    qm::NullHost host;
    qm::Session session(host, {}, &qm::windowCatalog());
    QTextStream out(stdout);

    const QString oneLine = u"<minecraft:stone>,"_s.repeated(10 * 1024 * 1024 / 18);
    const QString manyLines = u"minecraft:stone_bricks_with_a_long_name_000000\r\n"_s.repeated(200000);
    const QList<std::pair<const char *, const QString *>> inputs = {{"10 MB, one line", &oneLine},
                                                                    {"10 MB, 200000 lines", &manyLines}};
    out << "window / box / input: paste, type (worst of 5 keys), checked after the last key, longest stand-still "
           "meanwhile, scroll, read, clear (ms)\n";
    for (const qm::FormTemplate *form : qm::allWindows()) {
        if (!only.isEmpty() && !only.contains(form->id))
            continue;
        for (const qm::ControlSpec &spec : form->controls) {
            if (spec.kind != qm::ControlKind::EditBox || !spec.is(qm::ControlFlag::MultiLine))
                continue;
            for (const auto &[name, text] : inputs) {
                if (linesOnly && text == &oneLine)
                    continue;
                qm::FormInstance window(*form, session);
                qm::ui::FormWindow view(window);
                view.show();
                QApplication::processEvents();
                auto *box = qobject_cast<qm::ui::MultiLineBox *>(view.control(spec.name));
                box->setFocus();
                QApplication::clipboard()->setText(*text);
                const double paste = timed([&] { press(box, Qt::Key_V, {}, Qt::ControlModifier); });
                // The check of the paste is over before the keys: they are typed into a box at rest.
                while (!view.checksSettled())
                    QApplication::processEvents(QEventLoop::AllEvents, 5);
                double type = 0;
                for (int i = 0; i < 5; ++i)
                    type = std::max(type, timed([&] { press(box, Qt::Key_A, u"a"_s); }));
                double standStill = 0;
                const double checked = timed([&] {
                    QElapsedTimer loop;
                    loop.start();
                    qint64 last = 0;
                    while (!view.checksSettled()) {
                        QApplication::processEvents(QEventLoop::AllEvents, 5);
                        const qint64 now = loop.nsecsElapsed();
                        standStill = std::max(standStill, double(now - last) / 1e6);
                        last = now;
                    }
                });
                QScrollBar *bar = box->verticalScrollBar();
                const double scroll = timed([&] {
                    bar->setValue(bar->maximum() / 2);
                    QApplication::processEvents();
                    bar->setValue(0);
                    QApplication::processEvents();
                    press(box, Qt::Key_PageDown);
                });
                qsizetype read = 0;
                const double readTime = timed([&] { read = window.text(spec.name).size(); });
                const double clear = timed([&] { window.setText(spec.name, {}); });
                out << form->id << " / " << spec.name << " / " << name << ": " << qSetRealNumberPrecision(4) << paste
                    << ", " << type << ", " << checked << ", " << standStill << ", " << scroll << ", " << readTime
                    << ", " << clear << "  (" << read << " characters)\n";
                out.flush();
            }
        }
    }
    return 0;
}
