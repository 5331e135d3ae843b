#include "sprites/resourcespritesmanager.h"

#include "renderer/commands/spritescenegraphdrawcommand.h"
#include "sprites/imageresourcespriteidentifier.h"

#include <QDebug>
#include <QImageReader>
#include <QMetaType>
#include <QQmlContext>
#include <QVariant>

#include <stdexcept>

namespace norva::sprites
{

TResourceSpritesManager::TResourceSpritesManager(QObject* pParent)
    : QObject(pParent)
{
    qRegisterMetaType<TResourceSpritesManager*>("TResourceSpritesManager*");
}

TResourceSpritesManager::~TResourceSpritesManager() = default;

void TResourceSpritesManager::addResourceImage(const QString& Path, std::uint32_t Id)
{
    QImageReader Reader(Path);
    Reader.setDecideFormatFromContent(true);
    TEntry Entry;
    Entry.Image = Reader.read();
    if (Entry.Image.isNull())
    {
        qWarning() << "Could not load resource image" << Path << ":" << Reader.errorString();
    }
    Entry.Width = Entry.Image.width();
    Entry.Height = Entry.Image.height();
    Entry.Path = Path;
    const std::lock_guard<std::mutex> Lock(m_Mutex);
    m_Entries[Id] = std::move(Entry);
}

std::unique_ptr<renderer::TSpriteScenegraphDrawCommand>
TResourceSpritesManager::createDrawCommandCenteredAt(std::uint32_t Id, double X, double Y)
{
    QString Path;
    QRect Source;
    {
        const std::lock_guard<std::mutex> Lock(m_Mutex);
        const TEntry& Entry = m_Entries[Id];
        Path = Entry.Path;
        Source = QRect(QPoint(0, 0), QPoint(Entry.Width - 1, Entry.Height - 1));
    }
    return createImageResourceSpriteDrawCommand(Path, Source, X, Y);
}

const TResourceSpritesManager::TEntry& TResourceSpritesManager::findEntry(std::uint32_t Id) const
{
    const auto Found = m_Entries.find(Id);
    if (Found == m_Entries.end())
    {
        throw std::out_of_range("invalid map<K, T> key");
    }
    return Found->second;
}

QSize TResourceSpritesManager::getImageSize(std::uint32_t Id) const
{
    const std::lock_guard<std::mutex> Lock(m_Mutex);
    const TEntry& Entry = findEntry(Id);
    return QSize(Entry.Width, Entry.Height);
}

std::shared_ptr<TResourceSpritesManager> TResourceSpritesManager::fromQmlContext(const QQmlContext* pContext)
{
    if (pContext == nullptr)
    {
        return nullptr;
    }
    const QVariant Property = pContext->contextProperty(QLatin1String(ContextPropertyName));
    TResourceSpritesManager* pManager = nullptr;
    if (Property.canConvert<QObject*>())
    {
        pManager = qobject_cast<TResourceSpritesManager*>(Property.value<QObject*>());
    }
    if (pManager == nullptr && Property.canConvert<TResourceSpritesManager*>())
    {
        pManager = Property.value<TResourceSpritesManager*>();
    }
    return pManager == nullptr ? nullptr : pManager->weak_from_this().lock();
}

std::unique_ptr<renderer::TSpriteScenegraphDrawCommand>
createImageResourceSpriteDrawCommand(const QString& Path, const QRect& SourceRectangle, double X, double Y)
{
    const int Width = SourceRectangle.right() - SourceRectangle.left();
    const int Height = SourceRectangle.bottom() - SourceRectangle.top();
    // The integer halves first, then the difference truncated toward zero.
    const int Left = static_cast<int>(X - double((Width + 1) / 2));
    const int Top = static_cast<int>(Y - double((Height + 1) / 2));
    const QRect Target(QPoint(Left, Top), QPoint(Left + Width, Top + Height));
    return std::make_unique<renderer::TSpriteScenegraphDrawCommand>(
        std::make_unique<TImageResourceSpriteIdentifier>(Path, SourceRectangle), Target);
}

} // namespace norva::sprites

#include "moc_resourcespritesmanager.cpp"
