// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/form.h"
#include "core/item_pictures.h"
#include "pictures/picture_index.h"

#include <QHash>
#include <QObject>
#include <QPixmap>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class QLineEdit;
class QTreeWidgetItem;

namespace qm::ui {

// The item pictures of the chosen pack, for every window. The index is read from the data folder, or built from
// the pack's jars and stored there when the jars changed, on a worker thread the first time a window asks: until
// it is in, windows show no pictures, then ready() tells them to. Drawn pictures are kept in a bounded cache.
class ItemPictureService final : public QObject, public ItemPictures
{
    Q_OBJECT
public:
    // folder: the data folder, where the ID table is kept too.
    ItemPictureService(Session &session, QString folder);
    ~ItemPictureService() override;

    // Whether the windows show pictures at all: a pack is chosen.
    bool isActive();
    // The picture of an item ID of the table, logicalPixels square on a screen of this pixel ratio: its own, its
    // base item's (marked) or the placeholder. Null while the pictures are being read or no pack is chosen.
    QPixmap picture(const QString &id, const QString &name, int logicalPixels, qreal pixelRatio);
    // The display name of an item ID the table holds ("minecraft:stone:1"), or nothing.
    std::optional<QString> knownItem(const QString &id);

    std::optional<PictureCoverage> coverage(const Text &pack, const Text &clientJar, const ids::IdTable &table,
                                            Progress *progress = nullptr) override;

    // The file the index of this pack is kept in.
    QString indexFile(const QString &pack) const;

Q_SIGNALS:
    // The pictures of the chosen pack are in: pictures asked for before can be asked for again.
    void ready();

private:
    struct Build;
    // The index of this pack and client jar setting, reading or building it if it is not the one in use.
    std::shared_ptr<const pictures::PictureIndex> indexFor(const QString &pack, const QString &clientSetting);
    void run(std::shared_ptr<Build> build);

    Session &m_session;
    QString m_folder;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::shared_ptr<Build> m_current; // the build of the pack in use, done or not
    std::vector<std::thread> m_workers;
    pictures::PictureCache m_cache;
    const pictures::PictureIndex *m_cachedFor = nullptr;
    // The table's item IDs with their names, for the boxes.
    QHash<QString, QString> m_items;
    const ids::IdTable *m_itemsOf = nullptr;
    qsizetype m_itemsCount = -1;
    QString m_itemsSource;
};

// The session's picture service, if the run shows pictures.
ItemPictureService *itemPictures(Session &session);

// A box that takes items shows the picture of its item, once its text is an ID the table holds.
void showItemPictures(QLineEdit *box, Session &session);
// A list row shows beside each cell that is an item ID the table holds (bare or bracketed) its picture.
void showItemPictures(QTreeWidgetItem *row, ItemPictureService &pictures);

// The item ID a box's text names, bare or in angle brackets: "<minecraft:stone:1>" -> "minecraft:stone:1".
QString bareItemId(QStringView text);

} // namespace qm::ui
