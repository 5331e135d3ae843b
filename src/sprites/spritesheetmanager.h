#pragma once

#include "sprites/spritesheetpointer.h"

#include <QMap>
#include <QMutex>
#include <QObject>

#include <memory>

namespace norva::sprites
{

class TSpritesheetCache;
class TSpritesheetDecompressor;

// Hands out decoded sprite sheets. A sheet whose file arrived is decoded on first request and
// kept in the cache; evicted sheets are decoded again when asked for. Safe to call from the GUI
// and the render thread.
class TSpritesheetManager : public QObject
{
    Q_OBJECT

public:
    TSpritesheetManager(std::shared_ptr<TSpritesheetDecompressor> pDecompressor,
                        std::shared_ptr<TSpritesheetCache> pCache);
    ~TSpritesheetManager() override;

    // The sheet's file arrived; replaces an earlier blob of the same sheet.
    virtual void addCompressedSpritesheet(const TSpritesheetID& SpritesheetID,
                                          const TCompressedSpritesheetPointer& pBlob);
    virtual void storeDecompressedSpritesheet(const TSpritesheetID& SpritesheetID, const TSpritesheetPointer& pImage);
    // The decoded sheet, or empty when it is not decoded yet (decoding then starts, or
    // spritesheetMissing is emitted when there is no file to decode).
    virtual TSpritesheetPointer getSpritesheet(const TSpritesheetID& SpritesheetID);
    // A failed decoding stores the magenta placeholder and emits spritesheetUncompressFailed.
    virtual void onDecompressingSpritesheetFinished(const TSpritesheetID& SpritesheetID,
                                                    const TSpritesheetPointer& pImage);

signals:
    void spritesheetUncompressFailed(TSpritesheetID SpritesheetID);
    void spritesheetMissing(TSpritesheetID SpritesheetID);

private:
    std::shared_ptr<TSpritesheetDecompressor> m_pDecompressor;
    QMap<TSpritesheetID, TCompressedSpritesheetPointer> m_Available;
    QMap<TSpritesheetID, TCompressedSpritesheetPointer> m_Decompressing;
    std::shared_ptr<TSpritesheetCache> m_pCache;
    QMutex m_Mutex;
};

} // namespace norva::sprites
