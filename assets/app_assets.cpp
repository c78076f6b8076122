/*
 * Loads a resource's bytes whole and decodes them.
 */
#include "app_assets.h"

#include <QFile>

namespace app_assets {

QString readText(const QString& resourcePath)
{
    QFile file(resourcePath);
    // Without QIODevice::Text, line ends stay as stored.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace app_assets
