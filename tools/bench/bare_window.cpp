// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up time and memory: a plain Qt Widgets window that does the same visible work as
// the main window (same size, the same Chinese captions at the same places, the same font) with stock widgets
// and nothing else of the program.
#include "core/main_window.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QFont font;
    font.setFamilies({u"Noto Sans CJK SC"_s, u"Microsoft YaHei UI"_s, u"Microsoft YaHei"_s, u"PingFang SC"_s,
                      u"Source Han Sans SC"_s, u"WenQuanYi Micro Hei"_s, u"Sans Serif"_s});
    font.setPointSize(9);
    QApplication::setFont(font);
    const qm::FormTemplate &form = qm::mainWindow();
    QWidget window;
    window.setWindowTitle(u"bare"_s);
    window.setFixedSize(form.outerSize);
    for (const qm::ControlSpec &spec : form.controls) {
        const QString text = spec.text.trimmed();
        QWidget *widget = nullptr;
        if (spec.kind == qm::ControlKind::Button) {
            widget = new QPushButton(text, &window);
        } else {
            auto *label = new QLabel(text, &window);
            label->setWordWrap(true);
            widget = label;
        }
        widget->setGeometry(spec.geometry);
    }
    window.show();
    return QApplication::exec();
}
