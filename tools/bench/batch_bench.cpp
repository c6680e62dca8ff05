// SPDX-License-Identifier: GPL-3.0-or-later
// What one batch press costs for long imports: the time from the press until the output box holds every
// statement, through the window bound to its widgets (offscreen), for growing numbers of imported ids.
// The time should grow with the number of ids and nothing else.
#include "core/bulk_import.h"
#include "core/files.h"
#include "mods/mod_windows.h"
#include "ui/form_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

struct Row
{
    const char16_t *name;
    const char16_t *checkBox;
    const char16_t *button;
};

// Milliseconds from the press until the box holds every statement, and until it is painted as well.
std::pair<double, double> press(qm::Session &session, const Row &row, qsizetype *lines)
{
    qm::FormInstance window(qm::gameStageWindow(), session);
    qm::ui::FormWindow view(window);
    window.runCreated();
    view.show();
    window.setText(u"编辑框6", u"stage_one"_s);
    window.setText(u"编辑框14", u"stage_one"_s);
    window.setChecked(QString::fromUtf16(row.checkBox), true);
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    window.click(QString::fromUtf16(row.button));
    const double filled = double(timer.nsecsElapsed()) / 1e6;
    view.repaint();
    QApplication::processEvents();
    const double painted = double(timer.nsecsElapsed()) / 1e6;
    *lines = window.text(u"编辑框1").count(u'\n') - 2;
    return {filled, painted};
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir folder;
    qm::NullHost host;
    qm::Session session(host, folder.path());
    const Row rows[] = {
        {u"recipe by output (1 statement per id)", u"选择框1", u"添加维度限制6"},
        {u"mob pair (2 statements per id)", u"选择框3", u"添加维度限制2"},
    };
    QTextStream out(stdout);
    // The first window of a run also loads fonts and styles: not part of any press.
    {
        qm::FormInstance window(qm::gameStageWindow(), session);
        qm::ui::FormWindow view(window);
        view.show();
        QApplication::processEvents();
    }
    for (const Row &row : rows) {
        out << QString::fromUtf16(row.name) << "\n";
        out << "      ids   lines in box   press ms   press+paint ms   ms per 100k ids\n";
        for (qsizetype ids : {10000, 100000, 1000000}) {
            QString list;
            for (qsizetype i = 0; i < ids; ++i)
                list += u"examplemod:item_"_s + QString::number(i) + u"\r\n"_s;
            qm::writeFile(qm::idListFile(session), *qm::encodeIdList(list));
            session.state.ImportedIdCount = qm::intToText(qint32(ids));
            session.state.ImportedIdText = list;
            qsizetype lines = 0;
            const auto [filled, painted] = press(session, row, &lines);
            out << qSetFieldWidth(9) << ids << qSetFieldWidth(15) << lines << qSetFieldWidth(11) << filled
                << qSetFieldWidth(17) << painted << qSetFieldWidth(18) << filled / double(ids) * 100000.0
                << qSetFieldWidth(0) << "\n";
            out.flush();
        }
    }
    return 0;
}
