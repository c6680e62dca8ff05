// SPDX-License-Identifier: GPL-3.0-or-later
// The corpus: scripts and fusion documents the game accepts (no problem at all) and ones it rejects. A
// rejected file begins with "# expect LINE:COL: message" lines, one per problem, in order; the first is where
// the game reports its error.
#include "check/check.h"
#include "message/translation.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_Check : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void corpus_data();
    void corpus();
};

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// The command line's words, in which the corpus writes what it expects.
const qm::EnglishTranslation &english()
{
    static const qm::EnglishTranslation translation;
    return translation;
}

QString expectations(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringList lines;
    for (const QByteArray &line : bytes.split('\n')) {
        if (!line.startsWith("# expect "))
            break;
        lines.append(QString::fromUtf8(line.mid(9).trimmed()));
    }
    return lines.join(u'\n');
}

} // namespace

void tst_Check::corpus_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    for (const QString &verdict : {u"accept"_s, u"reject"_s}) {
        QDirIterator it(QStringLiteral(QUILLMERE_CORPUS) + u'/' + verdict, QDir::Files);
        QStringList files;
        while (it.hasNext())
            files.append(it.next());
        files.sort();
        QVERIFY(!files.isEmpty());
        for (const QString &file : files) {
            const QString expected = verdict == u"accept" ? QString() : expectations(readAll(file));
            if (verdict == u"reject")
                QVERIFY2(!expected.isEmpty(), qPrintable(file));
            QTest::newRow(qPrintable(verdict + u'/' + file.section(u'/', -1))) << file << expected;
        }
    }
}

void tst_Check::corpus()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    const QByteArray bytes = readAll(path);
    const QList<qm::check::Problem> problems =
        path.endsWith(u".json") ? qm::check::checkFusionDocument(bytes) : qm::check::checkScript(bytes);
    QStringList found;
    for (const qm::check::Problem &problem : problems)
        found.append(u"%1:%2: %3"_s.arg(problem.line)
                         .arg(problem.column)
                         .arg(qm::check::describe(problem, false).text(english())));
    QCOMPARE(found.join(u'\n'), expected);
}

QTEST_APPLESS_MAIN(tst_Check)
#include "tst_check.moc"
