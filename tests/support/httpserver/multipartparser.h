#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <vector>

namespace norva::test
{

// One part of a multipart/form-data body.
struct TMultipartPart
{
    // Header names in lower case.
    QMap<QByteArray, QByteArray> headers;
    // From Content-Disposition: the name and filename parameters as sent (still percent-encoded).
    QByteArray name;
    QByteArray fileName;
    bool hasFileName = false;
    QByteArray body;
};

// The boundary parameter of a Content-Type header; empty when there is none.
QByteArray multipartBoundary(const QByteArray& ContentType);
// The parts in the order they were sent; empty when the body does not use the boundary.
std::vector<TMultipartPart> parseMultipart(const QByteArray& Body, const QByteArray& ContentType);

} // namespace norva::test
