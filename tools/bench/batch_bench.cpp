// SPDX-License-Identifier: GPL-3.0-or-later
// A batch over a bulk import of 1,000,000 ids: the import itself (the list encoded and saved), then one press of
// a batch row that writes two statements per id into its output box, headless and bound to its widgets.
// Prints milliseconds for each step.
#include "bulk_import.h"
#include "form_window.h"
#include "statement.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

template <typename Step>
double timed(Step step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    QApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

// A stage row as the stage windows have it: a batch switch, an id box, an output box.
const qm::FormTemplate &stageRow()
{
    static const qm::FormTemplate form = qm::makeForm(
        "StageRow", "批量", {500, 400},
        {
            qm::editBox("阶段", {8, 8, 200, 24}, "one"),
            qm::editBox("物品", {8, 40, 200, 24}),
            qm::checkBox("批量", {8, 72, 200, 24}, "批量导入"),
            qm::button("添加", {8, 104, 200, 24}, "添加"),
            qm::multiLineBox("输出", {8, 136, 480, 250}, qm::ScrollBar::Vertical),
        },
        {qm::on("添加",
                qm::batched("批量", "物品", "输出",
                            {{"mods.ItemStages.addItemStage(\"", qm::ctl("阶段"), "\", <", qm::batchId(), ">);\r\n"},
                             {"mods.ItemStages.removeItemStage(<", qm::batchId(), ">);\r\n"}}))});
    return form;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir folder;
    qm::NullHost host;
    qm::Session session(host, folder.path());
    QString list;
    for (int i = 0; i < 1000000; ++i)
        list += u"minecraft:item_"_s + QString::number(i) + u"\r\n"_s;
    QTextStream out(stdout);
    out << qSetRealNumberPrecision(4);
    out << "import of 1000000 ids: " << timed([&] {
        qm::FormInstance window(qm::bulkImportWindow(), session);
        window.setText(u"编辑框1", list);
        window.click(u"按钮1");
    }) << " ms (count "
        << session.state.ImportedIdCount << ")\n";
    for (bool bound : {false, true}) {
        qm::FormInstance row(stageRow(), session);
        std::unique_ptr<qm::ui::FormWindow> view;
        if (bound) {
            view = std::make_unique<qm::ui::FormWindow>(row);
            view->show();
            QApplication::processEvents();
        }
        row.setChecked(u"批量", true);
        const double press = timed([&] { row.click(u"添加"); });
        out << (bound ? "batch press, box on screen: " : "batch press, headless: ") << press << " ms ("
            << row.text(u"输出").size() << " characters)\n";
        out.flush();
    }
    return 0;
}
