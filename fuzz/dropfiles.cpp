// The names of files dropped on the main form: a drag's URI list as the drag source offers it.
// Every name is a whole local path; other URLs are left out.

#include "nlib/ui/TNLDropFiles.h"

#include <QByteArray>
#include <QMimeData>
#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace nlib;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QMimeData mime;
    mime.setData(QStringLiteral("text/uri-list"), QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const QStringList names = TNLDropFiles::GetFilenamesFromDataObject(&mime);
    const QList<QUrl> urls = mime.urls();
    if (names.size() > urls.size())
        std::abort();
    qsizetype at = 0;
    for (const QString& name : names) {
        if (name.isEmpty())
            std::abort();
        // In the order of the list, each the whole path of a local URL.
        while (at < urls.size() && !(urls[at].isLocalFile() && urls[at].toLocalFile() == name))
            ++at;
        if (at == urls.size())
            std::abort();
        ++at;
    }
    return 0;
}
