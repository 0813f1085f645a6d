#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace kp7 {

/// What unpacking a media package came to: 0 done, else an error code with its text (an abort
/// is an error too).
struct TMediaUnpackResult {
    int Code = 0;
    QString Text;
    bool Aborted = false;
    explicit operator bool() const { return Code == 0; }
};

/// Progress of an unpack: bytes written so far and in all; set abort to stop.
using TMediaUnpackProgress = std::function<void(int64_t position, int64_t total, bool& abort)>;

/// Unpacks the ZIP package into the folder with its folder names, replacing the folder's whole
/// content, and only when every entry was written: the package goes into a new folder beside
/// it, which then takes the folder's place. Entries with absolute names, ".." parts, links or
/// other special kinds refuse the whole package before anything is written, and so do a package
/// without any file, one of more than 100,000 entries and one whose directory claims more than
/// 4 GB or, beyond 64 MB, more than 100 times the package's own size. On any failure or abort
/// the folder stays as it was and nothing of the package is left; what an unpack that was
/// killed left beside the folder goes with the next one.
TMediaUnpackResult UnpackMediaPackage(const QString& zipFile, const QString& folder,
                                      const TMediaUnpackProgress& progress = {});

/// The same over a package in memory (the fuzz target's entry).
TMediaUnpackResult UnpackMediaPackage(const QByteArray& zipBytes, const QString& folder,
                                      const TMediaUnpackProgress& progress = {});

/// Whether an entry name may be unpacked: relative, no "..", no empty or drive parts, no
/// backslashes.
bool IsSafeMediaEntryName(const QString& name);

} // namespace kp7
