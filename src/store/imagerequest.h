#pragma once

#include <QMetaType>
#include <QString>

namespace norva::store
{

// One picture asked of the image download: its name on the server and the square size wanted.
// An empty key with size -1 stands for no request.
struct TImageRequest
{
    QString identifier;
    int width = -1;
    int height = -1;

    bool isEmpty() const { return identifier.isEmpty() && width == -1 && height == -1; }
    bool operator==(const TImageRequest& Other) const
    {
        return identifier == Other.identifier && width == Other.width && height == Other.height;
    }
    bool operator!=(const TImageRequest& Other) const { return !(*this == Other); }
};

} // namespace norva::store

Q_DECLARE_METATYPE(norva::store::TImageRequest)
