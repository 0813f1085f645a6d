#pragma once

#include "nlib/core/NLib5Types.h"
#include "nlib/core/TNLOwner.h"
#include "nlib/util/DateTime.h"
#include "tdb40/types/TDB40Types.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QIODevice;

namespace tdb40 {

class TTDBRoot;

/// The parts-database document: the owner of the database objects and their segments, whose
/// root link holds the TTDBRoot. Its application header travels as the stream's header, with
/// ident "TDB40" and the document's version 4.1.1.10; a file of another ident or major version
/// is refused, one of a newer minor version is refused by the stream loader.
class TTDB40 : public nlib::TNLOwner {
    NL_OBJECT(TTDB40, nlib::TNLOwner)
public:
    static constexpr const char16_t* kApplIdent = u"TDB40";
    static constexpr uint16_t kVersionMajor = 4;
    static constexpr uint16_t kVersionMinor = 1;
    static constexpr uint16_t kVersionRevision = 1;
    static constexpr uint16_t kVersionBuild = 10;

    /// Header "TDB40" 4.1.1.10 with a new instance GUID and the creation time, and a new root
    /// with eight empty groups in the root link.
    explicit TTDB40(nlib::TNLCustomNode* parent = nullptr);
    ~TTDB40() override;

    nlib::TNLApplHeader ApplHeader() const { return m_applHeader; }
    /// Takes over a file's header after the checks of CheckApplHeader, keeping the document's
    /// own version words: the document so takes the file's GUID, link version, header
    /// revision and times.
    void SetApplHeader(nlib::TNLApplHeader value);
    /// Exception "Invalid ApplIdent \"%s\"" when the header's ident (all 33 characters)
    /// differs from the document's, "Invalid Major-Version \"%d\"" when its major version does.
    void CheckApplHeader(const nlib::TNLApplHeader& header) const;

    /// The root link's object when it is a database root; none otherwise.
    TTDBRoot* Root() const;
    /// The root's revision; -1 without root.
    int32_t Revision() const;
    /// Raises the root's revision; nothing without root.
    void IncRevision();

    /// A deep copy of the whole document (header included) reduced for one application type;
    /// this document stays unchanged.
    std::unique_ptr<TTDB40> ProvideTDB(TApplicationTyp applicationTyp);

    /// Loads a stored document into this one, refusing before any data is read a file whose
    /// ident, major version (in this order) or minor version (above `maxMinor`) does not fit.
    /// A damaged file ends in the stream's read error; the document must not be used after a
    /// failed load (free it). Setup is not run.
    void LoadFromStream(QIODevice* stream, uint16_t maxMinor = kVersionMinor);

    /// The root link is stored ahead of the segments, so that the root counts its reference
    /// when it is read back.
    void RTTI_PreLoad(nlib::TNLBinReader& reader, bool& done);
    void RTTI_PreSave(nlib::TNLBinWriter& writer, bool& done);

private:
    nlib::TNLApplHeader m_applHeader;
};

/// The application header of a stored document (plain or compressed) from the stream's
/// current position, without reading the type table or the data; the position is restored.
/// A stream without header block answers a cleared header; one that is no object stream
/// raises ENLIOException "invalid Filetype".
nlib::TNLApplHeader ReadTDB40ApplHeader(QIODevice* stream);

/// Runs on the loaded and set-up root before change notification resumes.
using TTDBRootHook = std::function<void(TTDBRoot& root)>;

/// Loads the database as the application data drives it: when the source file exists it is
/// copied onto the destination (its date handed back in `sourceFileDate`); the destination
/// must exist; the document is loaded from it with its own minor version as the highest one
/// accepted and set up while change notification is suspended, then `onLoaded` runs. Every
/// failure reaches the caller and no document results.
std::unique_ptr<TTDB40> LoadTDB40(const QString& sourceFileName, const QString& destFileName,
                                  const TTDBRootHook& onLoaded = {}, nlib::TDateTime* sourceFileDate = nullptr);

/// "TDB40 Revision %d".
QString TDB40RevisionText(int32_t revision);

/// A new document filled from the export of the previous database generation: the basic
/// data, then the catalogue. The valves of that generation come in a file of their own: when
/// `valveFileName` is given, the manufacturer valve catalogue is read from it last, its sizes
/// linked to the imported dimensions; the standard valves are never imported. Handed over
/// only when the whole run succeeded; otherwise the document is freed and the error reaches
/// the caller.
std::unique_ptr<TTDB40> ImportTDB30(const QString& exportFileName, const QString& valveFileName = {});

void RegisterTypesOfTDB40File();

} // namespace tdb40
