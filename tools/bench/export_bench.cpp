// SPDX-License-Identifier: GPL-3.0-or-later
// Exporting a 50 MB payload with the export window's write button against `cp` of the same bytes into the same
// folder (the first argument, else the current one), and against `cp` followed by `sync` of the copy, since the
// export flushes the new file to the disk before it replaces the old one; alternately, 9 times each; medians.
// The export is timed to the message that the file is written, which is what the user waits for, and to the
// end of the check of the written script that runs meanwhile.
#include "bench_support.h"
#include "core/export_window.h"
#include "core/files.h"
#include "platform/outside_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTextStream>

#include <algorithm>

using namespace Qt::StringLiterals;
using qm::bench::median;
using qm::bench::timed;

namespace {

// Notes when the first message of a press is shown.
class TimingHost final : public qm::Host
{
public:
    QElapsedTimer clock;
    double firstMessage = -1;

    void present(qm::FormInstance &, const std::function<void()> &) override {}
    qm::MessageAnswer messageBox(const qm::Message &, qm::MessageButtons, const qm::Message &) override
    {
        if (firstMessage < 0)
            firstMessage = double(clock.nsecsElapsed()) / 1e6;
        return qm::MessageAnswer::Ok;
    }
    std::optional<qm::Text> chooseFile(const qm::FileChooserSpec &, const qm::Text &) override { return {}; }
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QDir folder(QCoreApplication::arguments().value(1, QDir::currentPath()));
    const QString source = folder.filePath(u"export-bench-source.zs"_s);
    const QString copied = folder.filePath(u"export-bench-cp.zs"_s);
    const QString exported = folder.filePath(u"export-bench-export.zs"_s);
    TimingHost host;
    qm::Session session(host, folder.path());
    const QByteArray line = "mods.mekanism.enrichment.addRecipe(<minecraft:stone>, <minecraft:gravel>);\r\n";
    session.state.ExportPayload = line.repeated(50 * 1024 * 1024 / line.size());
    if (!qm::writeFile(source, session.state.ExportPayload))
        return 1;

    QList<double> cp, cpSync, write, checked;
    for (int run = 0; run < 9; ++run) {
        QFile::remove(copied);
        QFile::remove(exported);
        cp.append(timed([&] { QProcess::execute(u"cp"_s, {source, copied}); }));
        QFile::remove(copied);
        cpSync.append(timed([&] {
            QProcess::execute(u"cp"_s, {source, copied});
            QProcess::execute(u"sync"_s, {copied});
        }));
        host.firstMessage = -1;
        host.clock.start();
        checked.append(timed([&] {
            qm::FormInstance window(qm::exportWindow(), session);
            window.setText(u"编辑框4", exported.chopped(3));
            window.click(u"添加一个配方2");
        }));
        write.append(host.firstMessage);
    }
    const bool same = qm::readOutsideFile(exported).bytes == session.state.ExportPayload;
    QTextStream(stdout) << "50 MB export: " << qSetRealNumberPrecision(3) << median(write) << " ms; cp: " << median(cp)
                        << " ms, ratio " << median(write) / median(cp) << "; cp and sync: " << median(cpSync)
                        << " ms, ratio " << median(write) / median(cpSync)
                        << "; with the check of the script: " << median(checked) << " ms"
                        << (same ? "" : "  (the exported bytes differ!)") << "\n";
    for (const QString &file : {source, copied, exported})
        QFile::remove(file);
    return same ? 0 : 1;
}
