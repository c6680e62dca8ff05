// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/item_pictures.h"

#include "core/files.h"
#include "core/game_ids.h"
#include "core/pack_choice.h"
#include "core/statement.h"
#include "ids/id_store.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace qm::ui {

namespace {

// A stored index larger than this is no index of ours.
constexpr qint64 largestIndexFile = 1LL << 30;

std::optional<pictures::PictureIndex> readIndex(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestIndexFile)
        return std::nullopt;
    return pictures::PictureIndex::fromBytes(file.readAll());
}

} // namespace

struct ItemPictureService::Build
{
    QString pack;
    QString clientSetting;
    QString clientJar; // the one used: the setting, or the one found beside the pack
    std::atomic<bool> cancel = false;
    bool done = false;
    std::shared_ptr<const pictures::PictureIndex> index;
};

ItemPictureService::ItemPictureService(Session &session, QString folder)
    : m_session(session)
    , m_folder(std::move(folder))
{}

ItemPictureService::~ItemPictureService()
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_current)
            m_current->cancel = true;
    }
    for (std::thread &worker : m_workers)
        worker.join();
}

QString ItemPictureService::indexFile(const QString &pack) const
{
    // One index per pack, named for the pack's folder.
    const QByteArray hash = QCryptographicHash::hash(QDir::cleanPath(pack).toUtf8(), QCryptographicHash::Sha1);
    return QDir(m_folder).filePath(u"item-pictures-"_s + QString::fromLatin1(hash.toHex().left(12)) + u".dat"_s);
}

std::shared_ptr<const pictures::PictureIndex> ItemPictureService::indexFor(const QString &pack,
                                                                           const QString &clientSetting)
{
    const std::lock_guard lock(m_mutex);
    if (m_current && m_current->pack == pack && m_current->clientSetting == clientSetting)
        return m_current->done ? m_current->index : nullptr;
    if (m_current)
        m_current->cancel = true;
    auto build = std::make_shared<Build>();
    build->pack = pack;
    build->clientSetting = clientSetting;
    m_current = build;
    m_workers.emplace_back([this, build] { run(build); });
    return nullptr;
}

void ItemPictureService::run(std::shared_ptr<Build> build)
{
    build->clientJar = build->clientSetting.isEmpty() ? pictures::findClientJar(build->pack) : build->clientSetting;
    const QList<pictures::JarStamp> jars = pictures::packJars(build->pack, build->clientJar);
    const QString file = indexFile(build->pack);
    std::optional<pictures::PictureIndex> index = readIndex(file);
    if (!index || index->jars() != jars) {
        index = pictures::PictureIndex::build(jars, &build->cancel);
        // Kept for the next run; a folder that cannot be written only means building again next time.
        if (!build->cancel && QDir().mkpath(m_folder))
            writeFile(file, index->toBytes());
    }
    {
        const std::lock_guard lock(m_mutex);
        build->index = std::make_shared<const pictures::PictureIndex>(std::move(*index));
        build->done = true;
    }
    m_changed.notify_all();
    if (!build->cancel)
        QMetaObject::invokeMethod(
            this, [this] { Q_EMIT ready(); }, Qt::QueuedConnection);
}

bool ItemPictureService::isActive()
{
    return !chosenPack(m_session).isEmpty();
}

QPixmap ItemPictureService::picture(const QString &id, const QString &name, int logicalPixels, qreal pixelRatio)
{
    const QString pack = chosenPack(m_session);
    if (pack.isEmpty())
        return {};
    const std::shared_ptr<const pictures::PictureIndex> index =
        indexFor(pack, m_session.pack ? m_session.pack->clientJar() : QString());
    if (!index)
        return {};
    if (m_cachedFor != index.get()) {
        m_cache.clear();
        m_cachedFor = index.get();
    }
    const int pixels = std::max(1, int(std::lround(logicalPixels * pixelRatio)));
    QPixmap pixmap = QPixmap::fromImage(m_cache.picture(*index, index->find(id, name), pixels));
    pixmap.setDevicePixelRatio(pixelRatio);
    return pixmap;
}

std::optional<QString> ItemPictureService::knownItem(const QString &id)
{
    if (!m_session.gameIds || id.isEmpty())
        return std::nullopt;
    const ids::IdTable &table = gameIdTable(m_session);
    const QList<ids::IdEntry> &items = table.entries(ids::IdKind::Item);
    if (m_itemsOf != &table || m_itemsCount != items.size() || m_itemsSource != table.sourceFile) {
        m_items.clear();
        m_items.reserve(items.size());
        for (const ids::IdEntry &entry : items)
            m_items.insert(entry.id, entry.name);
        m_itemsOf = &table;
        m_itemsCount = items.size();
        m_itemsSource = table.sourceFile;
    }
    const auto found = m_items.constFind(id);
    return found == m_items.cend() ? std::nullopt : std::optional<QString>(*found);
}

std::optional<PictureCoverage> ItemPictureService::coverage(const Text &pack, const Text &clientJar,
                                                            const ids::IdTable &table, Progress *progress)
{
    if (pack.isEmpty())
        return std::nullopt;
    indexFor(pack, clientJar);
    std::shared_ptr<Build> build;
    {
        std::unique_lock lock(m_mutex);
        // A look at the progress now and then: the window that waits may close.
        while (!m_changed.wait_for(lock, std::chrono::milliseconds(50),
                                   [&] { return !m_current || m_current->done || m_current->pack != pack; })) {
            if (isCancelled(progress))
                return std::nullopt;
        }
        build = m_current;
    }
    if (!build || !build->done || build->pack != pack)
        return std::nullopt;
    PictureCoverage coverage;
    coverage.clientJarFound = !build->clientJar.isEmpty();
    for (const ids::IdEntry &entry : table.entries(ids::IdKind::Item)) {
        ++coverage.items;
        if (build->index->find(entry.id, entry.name).likeness == pictures::Likeness::Own)
            ++coverage.withPicture;
    }
    return coverage;
}

ItemPictureService *itemPictures(Session &session)
{
    return dynamic_cast<ItemPictureService *>(session.pictures);
}

QString bareItemId(QStringView text)
{
    return bracketBody(text.trimmed().toString());
}

namespace {

// The picture of a box or cell: both sizes, the screen picks.
QIcon itemIcon(ItemPictureService &pictures, const QString &id, const QString &name, int pixels, qreal ratio)
{
    const QPixmap picture = pictures.picture(id, name, pixels, ratio);
    return picture.isNull() ? QIcon() : QIcon(picture);
}

} // namespace

void showItemPictures(QLineEdit *box, Session &session)
{
    ItemPictureService *pictures = itemPictures(session);
    if (!pictures)
        return;
    auto *action = new QAction(box);
    action->setObjectName(u"itemPicture"_s);
    auto show = [box, action, pictures] {
        // Without a pack there is no picture to show, nor a reason to read the ID table for one.
        if (!pictures->isActive()) {
            box->removeAction(action);
            return;
        }
        const QString id = bareItemId(box->text());
        const std::optional<QString> name = pictures->knownItem(id);
        const QIcon icon = name ? itemIcon(*pictures, id, *name, 16, box->devicePixelRatioF()) : QIcon();
        if (icon.isNull()) {
            box->removeAction(action);
            return;
        }
        action->setIcon(icon);
        action->setToolTip(*name);
        if (!box->actions().contains(action))
            box->addAction(action, QLineEdit::TrailingPosition);
    };
    QObject::connect(box, &QLineEdit::textChanged, action, show);
    QObject::connect(pictures, &ItemPictureService::ready, action, show);
    // Once the window is up: a box's first text may ask for the ID table, which is not read while a window is built.
    QTimer::singleShot(0, action, show);
}

void showItemPictures(QTreeWidgetItem *row, ItemPictureService &pictures)
{
    if (!pictures.isActive())
        return;
    QTreeWidget *list = row->treeWidget();
    const qreal ratio = list ? list->devicePixelRatioF() : 1.0;
    for (int column = 0; column < row->columnCount(); ++column) {
        const QString id = bareItemId(row->text(column));
        const std::optional<QString> name = pictures.knownItem(id);
        row->setIcon(column, name ? itemIcon(pictures, id, *name, 16, ratio) : QIcon());
    }
}

} // namespace qm::ui
