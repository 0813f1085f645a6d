#pragma once

#include "nlib/core/TNLCommonLink.h"

namespace nlib {

class TNLBinReader;
class TNLBinWriter;
class TNLCustomObject;

/// A link to one object of the owner: its 64-bit link ID (segment ID in bits 32..47, object
/// ID in bits 0..31, 0 for none). Setting Obj counts a reference in the owner and releases
/// the previous one; destroying the link releases its reference. Stored as its 8-byte ID.
class TNLCustomLink : public TNLCommonLink {
    NL_OBJECT(TNLCustomLink, TNLCommonLink)
public:
    using TNLCommonLink::TNLCommonLink;
    /// Releases the reference when the owner was looked up.
    ~TNLCustomLink() override;

    int64_t ID() const { return m_id; }
    /// Writes the ID only; no reference is counted or released.
    void SetID(int64_t id) { m_id = id; }
    /// The owner's object for the ID (none for 0 or an ID it does not know).
    TNLCustomObject* Obj();
    /// Counts the new object's reference, releases the old one, then the parent's change.
    /// Exceptions of the owner leave the ID as it was.
    void SetObj(TNLCustomObject* obj);

    void RTTI_PreLoad(TNLBinReader& reader, bool& done);
    void RTTI_PreSave(TNLBinWriter& writer, bool& done);

private:
    int64_t m_id = 0;
};

} // namespace nlib
