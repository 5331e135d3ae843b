#include "sprites/spritesheetdecompressorthreadpool.h"

#include "sprites/spritesheetdecompressorconcurrentexception.h"

#include <QFutureWatcher>
#include <QThread>
#include <QtConcurrentRun>

#include <exception>

namespace norva::sprites
{

void TSpritesheetDecompressorThreadpool::decompress(const TSpritesheetID& SpritesheetID,
                                                    const TCompressedSpritesheetPointer& pBlob)
{
    // A sheet may first be asked for on the scene graph's render thread, which runs no event loop
    // for a watcher: the watcher is made on this object's thread, where the result is reported.
    if (QThread::currentThread() != thread())
    {
        QMetaObject::invokeMethod(
            this, [this, SpritesheetID, pBlob]() { decompress(SpritesheetID, pBlob); }, Qt::QueuedConnection);
        return;
    }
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
