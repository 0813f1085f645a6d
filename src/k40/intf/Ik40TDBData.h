#pragma once

#include <cstdint>

namespace tdb40 {
enum class TApplicationTyp : uint8_t;
class TTDBRoot;
class Tk40TDBQuery;
} // namespace tdb40

namespace k40 {

/// A loaded parts database as the model plans with it: its root and the query facade on it.
class Ik40TDBData {
public:
    /// The database root of the document.
    virtual tdb40::TTDBRoot* TDBRoot() const = 0;
    virtual tdb40::Tk40TDBQuery* TDBQuery() const = 0;

protected:
    ~Ik40TDBData() = default;
};

/// The parts database the application loaded for the type; none where none is loaded. The
/// application data that holds the databases answers it.
Ik40TDBData* GetTDBDataIntf(tdb40::TApplicationTyp AApplTyp);

} // namespace k40
