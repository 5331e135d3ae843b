#include "sprites/spritesheetmanager.h"

#include "sprites/spritesheetcache.h"
#include "sprites/spritesheetdecompressorsynchronous.h"

namespace norva::sprites
{

TSpritesheetManager::TSpritesheetManager(std::shared_ptr<TSpritesheetDecompressor> pDecompressor,
                                         std::shared_ptr<TSpritesheetCache> pCache)
    : m_pDecompressor(std::move(pDecompressor))
    , m_pCache(std::move(pCache))
{
    registerSpritesheetMetaTypes();
    connect(m_pDecompressor.get(), &TSpritesheetDecompressor::decompressingSpritesheetFinished, this,
            &TSpritesheetManager::onDecompressingSpritesheetFinished);
}

TSpritesheetManager::~TSpritesheetManager() = default;

void TSpritesheetManager::addCompressedSpritesheet(const TSpritesheetID& SpritesheetID,
                                                   const TCompressedSpritesheetPointer& pBlob)
{
    QMutexLocker Lock(&m_Mutex);
    m_Available.insert(SpritesheetID, pBlob);
}

void TSpritesheetManager::storeDecompressedSpritesheet(const TSpritesheetID& SpritesheetID,
                                                       const TSpritesheetPointer& pImage)
{
    QMutexLocker Lock(&m_Mutex);
    m_pCache->insert(SpritesheetID, pImage);
    const auto Found = m_Decompressing.find(SpritesheetID);
    if (Found != m_Decompressing.end())
    {
        m_Available.insert(SpritesheetID, Found.value());
        m_Decompressing.erase(Found);
    }
}

TSpritesheetPointer TSpritesheetManager::getSpritesheet(const TSpritesheetID& SpritesheetID)
{
    TSpritesheetPointer pImage;
    TCompressedSpritesheetPointer pBlob;
    bool Missing = false;
    {
        QMutexLocker Lock(&m_Mutex);
        pImage = m_pCache->get(SpritesheetID);
        if (!pImage)
        {
            pBlob = m_Available.take(SpritesheetID);
            if (pBlob)
            {
                m_Decompressing.insert(SpritesheetID, pBlob);
            }
            else
            {
                Missing = true;
            }
        }
    }
    if (Missing)
    {
        emit spritesheetMissing(SpritesheetID);
    }
    if (pBlob)
    {
        m_pDecompressor->decompress(SpritesheetID, pBlob);
        if (dynamic_cast<TSpritesheetDecompressorSynchronous*>(m_pDecompressor.get()) != nullptr)
        {
            QMutexLocker Lock(&m_Mutex);
            pImage = m_pCache->get(SpritesheetID);
        }
    }
    return pImage;
}

void TSpritesheetManager::onDecompressingSpritesheetFinished(const TSpritesheetID& SpritesheetID,
                                                             const TSpritesheetPointer& pImage)
{
    if (!pImage || pImage->isNull())
    {
        auto pPlaceholder = std::make_shared<QImage>(384, 384, QImage::Format_ARGB32_Premultiplied);
        pPlaceholder->fill(Qt::magenta);
        storeDecompressedSpritesheet(SpritesheetID, pPlaceholder);
        emit spritesheetUncompressFailed(SpritesheetID);
        return;
    }
    storeDecompressedSpritesheet(SpritesheetID, pImage);
}

} // namespace norva::sprites

#include "moc_spritesheetmanager.cpp"
