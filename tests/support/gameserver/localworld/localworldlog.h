#pragma once

#include <QString>

namespace norva::test
{

class TLocalWorldServer;

// A feature's lines in the world's output: each starts with the feature's prefix (such as
// "depot: ") and goes out through the server's logLine signal, which the world's program prints.
class TLocalWorldLog
{
public:
    TLocalWorldLog(TLocalWorldServer& Server, QString Prefix);

    void write(const QString& Text) const;

private:
    TLocalWorldServer& m_Server;
    QString m_Prefix;
};

} // namespace norva::test
