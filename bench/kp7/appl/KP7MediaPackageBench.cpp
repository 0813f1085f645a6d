// Unpacking a media package of 50 MB (a few hundred part models and textures, compressed as the
// server delivers them) into a media folder that already holds the previous media: the new
// folder written beside it and swapped in.

#include "kp7/appl/KP7MediaPackage.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <zip.h>

#include <cstdlib>
#include <cstring>

namespace {

// 50 MB in 400 entries of 128 KB, half of each random (compresses badly), half text.
QString MakePackage(const QString& file)
{
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(file).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    QRandomGenerator random(7);
    for (int i = 0; i < 400; ++i) {
        const size_t size = 128 * 1024;
        auto* bytes = static_cast<char*>(malloc(size));
        random.fillRange(reinterpret_cast<quint32*>(bytes), size / 8);
        for (size_t j = size / 2; j < size; ++j)
            bytes[j] = "ISO-10303-21; DATA; ENDSEC;\n"[j % 28];
        const QByteArray name = QStringLiteral("Teile/Gruppe%1/Teil%2.step").arg(i % 20).arg(i).toUtf8();
        zip_file_add(z, name.constData(), zip_source_buffer(z, bytes, size, 1), ZIP_FL_ENC_UTF_8);
    }
    zip_close(z);
    return file;
}

void BM_UnpackMediaPackage50MB(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString package = MakePackage(dir.filePath(QStringLiteral("K40Media.zip")));
    const QString media = dir.filePath(QStringLiteral("Media"));
    for (auto _ : state) {
        const kp7::TMediaUnpackResult result = kp7::UnpackMediaPackage(package, media);
        if (!result)
            state.SkipWithError(result.Text.toStdString().c_str());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 400 * 128 * 1024);
}
BENCHMARK(BM_UnpackMediaPackage50MB)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
