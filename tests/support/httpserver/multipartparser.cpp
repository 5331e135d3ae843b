#include "support/httpserver/multipartparser.h"

namespace norva::test
{

namespace
{

// The value of a parameter such as name="x" in a header value; Found tells whether it was there.
QByteArray headerParameter(const QByteArray& Value, const QByteArray& Parameter, bool& Found)
{
    Found = false;
    const QList<QByteArray> Parts = Value.split(';');
    for (const QByteArray& Part : Parts)
    {
        const QByteArray Trimmed = Part.trimmed();
        const int Equals = Trimmed.indexOf('=');
        if (Equals <= 0 || Trimmed.left(Equals).trimmed().toLower() != Parameter)
        {
            continue;
        }
        QByteArray Result = Trimmed.mid(Equals + 1).trimmed();
        if (Result.size() >= 2 && Result.startsWith('"') && Result.endsWith('"'))
        {
            Result = Result.mid(1, Result.size() - 2);
        }
        Found = true;
        return Result;
    }
    return QByteArray();
}

} // namespace

QByteArray multipartBoundary(const QByteArray& ContentType)
{
    bool Found = false;
    return headerParameter(ContentType, "boundary", Found);
}

std::vector<TMultipartPart> parseMultipart(const QByteArray& Body, const QByteArray& ContentType)
{
    std::vector<TMultipartPart> Parts;
    const QByteArray Boundary = multipartBoundary(ContentType);
    if (Boundary.isEmpty())
    {
        return Parts;
    }
    const QByteArray Delimiter = "--" + Boundary;
    int Position = Body.indexOf(Delimiter);
    while (Position >= 0)
    {
        Position += Delimiter.size();
        if (Body.mid(Position, 2) == "--")
        {
            break;
        }
        Position += 2; // CRLF after the delimiter
        const int Next = Body.indexOf("\r\n" + Delimiter, Position);
        if (Next < 0)
        {
            break;
        }
        const QByteArray Raw = Body.mid(Position, Next - Position);
        const int HeaderEnd = Raw.indexOf("\r\n\r\n");
        TMultipartPart Part;
        const QByteArray HeaderBlock = HeaderEnd < 0 ? Raw : Raw.left(HeaderEnd);
        Part.body = HeaderEnd < 0 ? QByteArray() : Raw.mid(HeaderEnd + 4);
        for (const QByteArray& Line : HeaderBlock.split('\n'))
        {
            const QByteArray Trimmed = Line.trimmed();
            const int Colon = Trimmed.indexOf(':');
            if (Colon > 0)
            {
                Part.headers.insert(Trimmed.left(Colon).trimmed().toLower(), Trimmed.mid(Colon + 1).trimmed());
            }
        }
        const QByteArray Disposition = Part.headers.value("content-disposition");
        bool Found = false;
        Part.name = headerParameter(Disposition, "name", Found);
        Part.fileName = headerParameter(Disposition, "filename", Part.hasFileName);
        Parts.push_back(Part);
        Position = Next + 2;
    }
    return Parts;
}

} // namespace norva::test
