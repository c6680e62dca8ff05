// SPDX-License-Identifier: GPL-3.0-or-later
#include "methods/catalog.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace qm::methods;

class tst_CatalogData : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void theCarriedCatalogReadsWhole();
};

void tst_CatalogData::theCarriedCatalogReadsWhole()
{
    const Catalog &catalog = builtinCatalog();
    QVERIFY2(catalog.errors.isEmpty(), qPrintable(u"\n"_s + catalog.errors.join(u'\n')));
}

QTEST_GUILESS_MAIN(tst_CatalogData)
#include "tst_catalog_data.moc"
