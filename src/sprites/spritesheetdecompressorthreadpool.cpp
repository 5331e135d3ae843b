#include "sprites/spritesheetdecompressorthreadpool.h"

#include "sprites/spritesheetdecompressorconcurrentexception.h"

#include <QFutureWatcher>
#include <QtConcurrent>

#include <exception>

namespace norva::sprites
{

void TSpritesheetDecompressorThreadpool::decompress(const TSpritesheetID& SpritesheetID,
                                                    const TCompressedSpritesheetPointer& pBlob)
{
    auto* pWatcher = new QFutureWatcher<TSpritesheetPointer>(this);
    connect(pWatcher, &QFutureWatcher<TSpritesheetPointer>::finished, this,
            [this, pWatcher, SpritesheetID]()
            {
                TSpritesheetPointer pImage;
                try
                {
                    pImage = pWatcher->future().result();
                }
                catch (const std::exception& Error)
                {
                    qCritical().noquote()
                        << Error.what()
                        << "Try to delete this file and restart the client to get an uncorrupted version."
                        << SpritesheetID;
                    pImage.reset();
                }
                emit decompressingSpritesheetFinished(SpritesheetID, pImage);
                pWatcher->deleteLater();
            });
    pWatcher->setFuture(QtConcurrent::run(
        [pBlob]()
        {
            try
            {
                return decode(pBlob);
            }
            catch (const QException&)
            {
                throw;
            }
            catch (const std::exception& Error)
            {
                throw TSpritesheetDecompressorConcurrentException(Error.what());
            }
        }));
}

} // namespace norva::sprites

#include "moc_spritesheetdecompressorthreadpool.cpp"
