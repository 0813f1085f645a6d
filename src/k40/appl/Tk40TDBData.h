#pragma once

#include "nlib/core/TObject.h"
#include "tdb40/types/TDB40Types.h"

namespace tdb40 {
class TTDB40;
class TTDBRoot;
class Tk40TDBQuery;
} // namespace tdb40

namespace k40 {

/// The parts database of one application type as the model reads it: the loaded document and
/// the query facade made on its root. Neither is owned: the application layer loads the
/// document, makes the facade and frees both.
class Tk40TDBData : public nlib::TObject {
    NL_OBJECT(Tk40TDBData, nlib::TObject)
public:
    Tk40TDBData() = default;
    Tk40TDBData(tdb40::TTDB40* tdb, tdb40::Tk40TDBQuery* query) : FTDB40(tdb), FTDBQuery(query) {}

    /// The database root of the loaded document; none without a document.
    tdb40::TTDBRoot* TDBRoot() const;

    tdb40::TTDB40* FTDB40 = nullptr;
    tdb40::Tk40TDBQuery* FTDBQuery = nullptr;
};

/// The application data of one application type that the model reaches: its parts database.
/// The application layer derives its own data from it and enters it in the table below.
class TK40ApplData : public nlib::TObject {
    NL_OBJECT(TK40ApplData, nlib::TObject)
public:
    TK40ApplData() = default;
    TK40ApplData(tdb40::TTDB40* tdb, tdb40::Tk40TDBQuery* query) : FTDBData(tdb, query) {}

    Tk40TDBData& TDBData() { return FTDBData; }
    const Tk40TDBData& TDBData() const { return FTDBData; }

    Tk40TDBData FTDBData;
};

/// The process-wide table of application data by application type: none until the
/// application layer (or a test fixture) enters one. Entries are not owned; whoever enters one
/// removes it again before freeing it, and ShutdownK40 empties the table.
TK40ApplData* K40ApplData(tdb40::TApplicationTyp applTyp);
/// Enters `data` for the type (none removes the entry) and hands back the entry it replaces.
TK40ApplData* SetK40ApplData(tdb40::TApplicationTyp applTyp, TK40ApplData* data);
/// Removes every entry.
void ClearK40ApplData();

void RegisterTypesOfTk40TDBData();

} // namespace k40
