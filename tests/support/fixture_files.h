// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace qm::test {

// Writes a file of a test's folder, with its folders, last written at date if one is given.
inline void writeFixture(const QString &path, const QByteArray &bytes, const QDateTime &date = {})
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    QVERIFY(file.flush());
    if (date.isValid())
        QVERIFY(file.setFileTime(date, QFileDevice::FileModificationTime));
}

} // namespace qm::test
