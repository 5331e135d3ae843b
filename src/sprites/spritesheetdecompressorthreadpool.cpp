#include "sprites/spritesheetdecompressorthreadpool.h"

#include "shared/threadpooltask.h"
#include "sprites/spritesheetdecompressorconcurrentexception.h"

#include <QDebug>
#include <QThreadPool>

namespace norva::sprites
{

void TSpritesheetDecompressorThreadpool::decompress(const TSpritesheetID& SpritesheetID,
                                                    const TCompressedSpritesheetPointer& pBlob)
{
    // A sheet may first be asked for on the scene graph's render thread, which runs no event loop:
    // the result is posted to this object's thread. The task uses this object only in the call it
    // posts back, which runs only while this object lives.
    ::shared::startOnThreadPool(
        *QThreadPool::globalInstance(),
        [this, Results = m_Results.poster(), SpritesheetID, pBlob]()
        {
            TSpritesheetPointer pImage;
            std::exception_ptr pError;
            try
            {
                pImage = decode(pBlob);
            }
            catch (const QException&)
            {
                pError = std::current_exception();
            }
            catch (const std::exception& Error)
            {
                pError = std::make_exception_ptr(TSpritesheetDecompressorConcurrentException(Error.what()));
            }
            catch (...)
            {
                pError = std::make_exception_ptr(QUnhandledException());
            }
            Results.post([this, SpritesheetID, pImage, pError]() { finishDecoding(SpritesheetID, pImage, pError); });
        });
}

void TSpritesheetDecompressorThreadpool::finishDecoding(const TSpritesheetID& SpritesheetID, TSpritesheetPointer pImage,
                                                        std::exception_ptr pError)
{
    try
    {
        if (pError)
        {
            std::rethrow_exception(pError);
        }
    }
    catch (const std::exception& Error)
    {
        qCritical().noquote() << Error.what()
                              << "Try to delete this file and restart the client to get an uncorrupted version."
                              << SpritesheetID;
        pImage.reset();
    }
    emit decompressingSpritesheetFinished(SpritesheetID, pImage);
}

} // namespace norva::sprites

#include "moc_spritesheetdecompressorthreadpool.cpp"
