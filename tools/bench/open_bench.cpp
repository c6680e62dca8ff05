// SPDX-License-Identifier: GPL-3.0-or-later
// Opening windows: from the click's call of openModal to the window's first painted frame, for the windows
// named on the command line (every window of the catalog but the main window when none is named). A window
// that is not in the catalog is reported and skipped. Prints the first, the median and the worst of 15 openings
// each. Before the first, the window is drawn ahead as the program does while the pointer rests on the button
// that opens it; QUILLMERE_BENCH_NO_HOVER=1 clicks with no pointer on the button first (a touch screen).
#include "app/catalog.h"
#include "core/main_window.h"
#include "ui/draw_ahead.h"
#include "ui/form_window.h"
#include "ui/qt_host.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Stops the clock once the opened window's first frame is painted and closes it; answers message boxes.
class FirstFrame : public QObject
{
public:
    QElapsedTimer clock;
    double milliseconds = -1;
    QString windowId;
    bool pending = false;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QMessageBox *>(object))
                QTimer::singleShot(0, box, &QMessageBox::accept);
        }
        // The first paint of the window or of anything in it: the window itself may be covered by its view.
        if (event->type() == QEvent::Paint && milliseconds < 0 && object->isWidgetType()) {
            auto *window = qobject_cast<qm::ui::FormWindow *>(static_cast<QWidget *>(object)->window());
            if (window && window->objectName() == windowId && !pending) {
                pending = true;
                // The frame is done when the painting that began here has reached the screen.
                QTimer::singleShot(0, window, [this, window] {
                    milliseconds = double(clock.nsecsElapsed()) / 1e6;
                    pending = false;
                    window->close();
                });
            }
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setFont(qm::ui::FormWindow::defaultFont());
    QStringList ids = QApplication::arguments().mid(1);
    if (ids.isEmpty()) {
        for (const qm::FormTemplate *form : qm::allWindows())
            ids.append(form->id);
        ids.removeAll(u"MainWindow"_s);
    }
    qm::ui::QtHost host;
    qm::Session session(host, QApplication::applicationDirPath(), &qm::windowCatalog());
    qm::FormInstance main(qm::mainWindow(), session);
    host.showMain(main);
    QApplication::processEvents();

    FirstFrame probe;
    app.installEventFilter(&probe);
    QTextStream out(stdout);
    out << "window: first, median, worst of 15 (ms from the click to the first painted frame)\n";
    out.flush();
    for (const QString &id : std::as_const(ids)) {
        const qm::FormTemplate *form = session.findWindow(id);
        if (!form) {
            out << id << ": not in the catalog, skipped\n";
            continue;
        }
        // The pointer comes to the window's button before the click: the program draws the window ahead then.
        if (qEnvironmentVariableIsEmpty("QUILLMERE_BENCH_NO_HOVER")) {
            qm::ui::drawAhead(session, {form});
            while (qm::ui::isDrawingAhead(session))
                QApplication::processEvents();
        }
        QList<double> times;
        for (int run = 0; run < 15; ++run) {
            probe.windowId = id;
            probe.milliseconds = -1;
            probe.clock.start();
            qm::openModal(session, *form);
            times.append(probe.milliseconds);
            QApplication::processEvents();
        }
        const double first = times.first();
        std::sort(times.begin(), times.end());
        out << id << ": " << qSetRealNumberPrecision(3) << first << ", " << times[times.size() / 2] << ", "
            << times.last() << "\n";
        out.flush();
    }
    return 0;
}
