// SPDX-License-Identifier: GPL-3.0-or-later
// What one statement button costs as the output box grows: appending must cost the statement, not the box.
// Prints microseconds per click of the crafting window's remove button, with the box bound to its widget
// (offscreen) and headless, for boxes of growing size.
#include "ui/form_window.h"
#include "vanilla/vanilla_windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

double microsecondsPerClick(qm::FormInstance &window, int clicks)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < clicks; ++i)
        window.click(u"移除一个配方");
    return double(timer.nsecsElapsed()) / 1000.0 / clicks;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    qm::NullHost host;
    qm::Session session(host, {});
    QTextStream out(stdout);
    out << "lines in box   widget us/click   headless us/click\n";
    for (int lines : {1000, 10000, 100000, 500000}) {
        const QString box = u"recipes.remove(<minecraft:stone>,false);\r\n"_s.repeated(lines);
        double perClick[2] = {};
        for (int bound = 0; bound < 2; ++bound) {
            qm::FormInstance window(qm::craftingWindow(), session);
            std::unique_ptr<qm::ui::FormWindow> view;
            if (bound == 0) {
                view = std::make_unique<qm::ui::FormWindow>(window);
                view->show();
            }
            window.setText(u"编辑框1", box);
            window.setText(u"组合框1", u"删除一个有序合成"_s);
            window.setText(u"编辑框2", u"minecraft:stick"_s);
            window.setText(u"编辑框3", u"minecraft:planks"_s);
            QApplication::processEvents();
            perClick[bound] = microsecondsPerClick(window, 1000);
        }
        out << qSetFieldWidth(12) << lines << qSetFieldWidth(18) << perClick[0] << perClick[1] << qSetFieldWidth(0)
            << "\n";
    }
    return 0;
}
