#pragma once

namespace nlib {

/// How often and how far apart a file that another holder keeps locked is tried again, for the
/// callers that open through OpenFileStream (NLib5FileUtils.h): the defaults are its own.
/// Tests pass small values instead of waiting two seconds.
struct TFileRetries {
    int MaxTries = 20;
    int WaitMs = 100;
};

} // namespace nlib
