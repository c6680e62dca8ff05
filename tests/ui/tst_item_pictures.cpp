// SPDX-License-Identifier: GPL-3.0-or-later
// The item pictures in the windows, offscreen: the completion list and a box of the crafting grid show the
// picture of their item, the index is kept in the data folder, the pack window's count is right.
#include "../pictures/jar_fixtures.h"
#include "core/pack_choice.h"
#include "ids/id_store.h"
#include "ui/form_window.h"
#include "ui/id_completer.h"
#include "ui/item_pictures.h"
#include "vanilla/vanilla_windows.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace qm;
using namespace qm::ui;
using qm::test::png;
using qm::test::texturePixels;

namespace {

QImage argb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The picture as the screen gets it: at 100 % the texture's own pixels, at 200 % each of them doubled.
QImage expectedAt(const QImage &texture, qreal ratio)
{
    return ratio > 1 ? qm::test::scaledUp(argb(texture), int(ratio)) : argb(texture);
}

} // namespace

class tst_ItemPictures : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_folder;
    QString m_pack;
    NullHost m_host;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<ids::IdStore> m_store;
    std::unique_ptr<PackChoice> m_choice;
    std::unique_ptr<ItemPictureService> m_pictures;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        m_pack = m_folder.filePath(u"pack"_s);
        QVERIFY(QDir().mkpath(m_pack + u"/mods"_s));
        QVERIFY(QDir().mkpath(m_pack + u"/scripts"_s));
        QVERIFY(qm::test::writeJar(
            m_pack + u"/mods/testmod.jar"_s,
            {{u"assets/testmod/models/item/amulet.json"_s,
              R"({"parent": "item/generated", "textures": {"layer0": "testmod:items/amulet"}})"},
             {u"assets/testmod/textures/items/amulet.png"_s, png(texturePixels(5, {16, 16}, true))},
             {u"assets/testmod/models/item/ring.json"_s,
              R"({"parent": "item/generated", "textures": {"layer0": "testmod:items/ring"}})"},
             {u"assets/testmod/textures/items/ring.png"_s, png(texturePixels(6))}}));

        m_session = std::make_unique<Session>(m_host, m_folder.path());
        m_store = std::make_unique<ids::IdStore>(m_folder.filePath(u"data"_s));
        ids::IdTableBuilder builder;
        builder.add(ids::IdKind::Item, u"testmod:amulet"_s, u"Amulet"_s);
        builder.add(ids::IdKind::Item, u"testmod:ring"_s, u"Ring"_s);
        builder.add(ids::IdKind::Item, u"testmod:amber"_s, u"Amber"_s); // no model in the jar
        builder.add(ids::IdKind::Ore, u"amberGem"_s);
        QVERIFY(m_store->replace(builder.take()));
        m_choice = std::make_unique<PackChoice>(m_folder.filePath(u"settings.ini"_s));
        QVERIFY(m_choice->choose(m_pack).isEmpty());
        m_session->gameIds = m_store.get();
        m_session->pack = m_choice.get();
        m_pictures = std::make_unique<ItemPictureService>(*m_session, m_folder.filePath(u"data"_s));
        m_session->pictures = m_pictures.get();

        // The first ask starts the index on its worker; until it is in there is no picture.
        QSignalSpy ready(m_pictures.get(), &ItemPictureService::ready);
        if (m_pictures->picture(u"testmod:amulet"_s, u"Amulet"_s, 16, 1).isNull())
            QVERIFY(ready.wait(60'000));
        QVERIFY(!m_pictures->picture(u"testmod:amulet"_s, u"Amulet"_s, 16, 1).isNull());
    }

    void indexIsKeptInTheDataFolder()
    {
        const QString file = m_pictures->indexFile(m_pack);
        QVERIFY(QFileInfo(file).isFile());
        QCOMPARE(QFileInfo(file).absolutePath(), QFileInfo(m_store->filePath()).absolutePath());
        // A second run reads it back and shows the same pictures.
        ItemPictureService again(*m_session, m_folder.filePath(u"data"_s));
        QSignalSpy ready(&again, &ItemPictureService::ready);
        QVERIFY(again.picture(u"testmod:ring"_s, u"Ring"_s, 16, 1).isNull());
        QVERIFY(ready.wait(60'000));
        QCOMPARE(argb(again.picture(u"testmod:ring"_s, u"Ring"_s, 16, 1).toImage()), argb(texturePixels(6)));
    }

    void completionListShowsPictures()
    {
        FormInstance instance(craftingWindow(), *m_session);
        FormWindow window(instance);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *box = qobject_cast<QLineEdit *>(window.control(u"a"));
        QVERIFY(box);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, u"am"_s);
        auto *completer = box->findChild<IdCompleter *>();
        QVERIFY(completer);
        QAbstractItemView *popup = completer->completer()->popup();
        QTRY_VERIFY(popup->isVisible());
        QAbstractItemModel *rows = popup->model();
        const qreal ratio = popup->devicePixelRatioF();
        bool amulet = false;
        for (int row = 0; row < rows->rowCount(); ++row) {
            const QModelIndex index = rows->index(row, 0);
            const QPixmap picture = index.data(Qt::DecorationRole).value<QPixmap>();
            QVERIFY(!picture.isNull());
            QCOMPARE(picture.deviceIndependentSize(), QSizeF(16, 16));
            const QString text = index.data(Qt::EditRole).toString();
            if (text == u"<testmod:amulet>") {
                amulet = true;
                QCOMPARE(argb(picture.toImage()), expectedAt(texturePixels(5, {16, 16}, true), ratio));
                QVERIFY(index.data(Qt::DisplayRole).toString().contains(u"Amulet"));
            } else if (text == u"<testmod:amber>") {
                QCOMPARE(argb(picture.toImage()),
                         argb(pictures::placeholderPicture(int(16 * ratio))));
            }
        }
        QVERIFY(amulet);
        QTest::keyClick(popup, Qt::Key_Escape);
    }

    void gridBoxShowsItsItemsPicture_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("texture"); // -1: no picture in the box
        QTest::newRow("bracketed item") << u"<testmod:amulet>"_s << 5;
        QTest::newRow("another item") << u"<testmod:ring>"_s << 6;
        QTest::newRow("not an ID") << u"null"_s << -1;
        QTest::newRow("unknown ID") << u"<testmod:nothing>"_s << -1;
        QTest::newRow("ore name") << u"<ore:amberGem>"_s << -1;
    }
    void gridBoxShowsItsItemsPicture()
    {
        QFETCH(QString, text);
        QFETCH(int, texture);
        FormInstance instance(craftingWindow(), *m_session);
        FormWindow window(instance);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *box = qobject_cast<QLineEdit *>(window.control(u"e"));
        QVERIFY(box);
        box->setText(text);
        QAction *picture = box->findChild<QAction *>(u"itemPicture"_s);
        QVERIFY(picture);
        QCOMPARE(box->actions().contains(picture), texture >= 0);
        if (texture >= 0) {
            const QImage shown = argb(picture->icon().pixmap(QSize(16, 16), 1.0).toImage());
            QCOMPARE(shown, argb(texturePixels(texture, {16, 16}, texture == 5)));
        }
        // The statement takes the text as it is: the picture adds nothing to it.
        QCOMPARE(instance.text(u"e"), text);
    }

    void coverageCountsItemsWithAPictureOfTheirOwn()
    {
        const std::optional<PictureCoverage> coverage = m_pictures->coverage(m_pack, {}, m_store->table());
        QVERIFY(coverage);
        QCOMPARE(coverage->items, 3);
        QCOMPARE(coverage->withPicture, 2);
        QVERIFY(!coverage->clientJarFound);
    }
};

QTEST_MAIN(tst_ItemPictures)
#include "tst_item_pictures.moc"
