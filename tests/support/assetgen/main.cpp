// norva_assetgen <installation folder>: writes the generated asset set into
// <installation folder>/assets, so the client can be run against it.
#include "support/assetgen/assetgenerator.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <exception>

int main(int argc, char** argv)
{
    QCoreApplication Application(argc, argv);
    QTextStream Out(stdout);
    QTextStream Error(stderr);
    const QStringList Arguments = QCoreApplication::arguments();
    if (Arguments.size() != 2)
    {
        Error << "usage: norva_assetgen <installation folder>\n";
        return 2;
    }
    try
    {
        QDir Installation(Arguments.at(1));
        if (!Installation.exists() && !QDir().mkpath(Installation.path()))
        {
            Error << "cannot create " << Installation.path() << "\n";
            return 1;
        }
        const auto Generated = norva::test::assetgen::generateAssets(Installation);
        Out << "wrote " << Generated.CatalogFiles.size() << " assets and catalog-content.json to "
            << Generated.AssetDirectory << "\n";
        return 0;
    }
    catch (const std::exception& Failure)
    {
        Error << "norva_assetgen: " << Failure.what() << "\n";
        return 1;
    }
}
