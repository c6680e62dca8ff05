// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up time: a bare Qt Widgets window of the main window's size.
#include <QApplication>
#include <QWidget>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(u"bare"_s);
    window.resize(702, 181);
    window.show();
    return QApplication::exec();
}
