/*
 * Declares three independent lookups, each made of a criteria class and a finder that owns one
 * searcher. A caller sets the criteria, then calls FindBauteil and gets a catalogue part or null.
 * Each Clear resets the base criteria first and then sets its own fields to 0.
 */
#pragma once

// Accessories: air pots by connection value, FERNO reducer pieces by both dimensions (steel
// only), protective caps by dimension (material not read).

#include "tdb40/finder/Tk40BauteilFinder.h"

#include <cstdint>

namespace tdb40 {

class TBauFERNORedStueck;
class TBauLufttopf;
class TBauSchutzkappe;
class TK40LufttopfSearcher;
class TK40FERNORedStueckSearcher;
class TK40SchutzkappeSearcher;

class TK40LufttopfSearchData : public Tk40BauteilSearchData {
public:
    void Clear() override
    {
        Tk40BauteilSearchData::Clear();
        m_anschlusswert = 0;
    }
    int32_t Anschlusswert() const { return m_anschlusswert; }
    // A target, not a limit: the part found may lie above or below it.
    void SetAnschlusswert(int32_t v) { m_anschlusswert = v; }

private:
    int32_t m_anschlusswert = 0;
};

// Both IDs must match at once, so both have to be set again after Clear; an ID left at 0 matches
// only a link whose ID is 0.
class TK40FERNORedStueckSearchData : public Tk40BauteilSearchData {
public:
    void Clear() override
    {
        Tk40BauteilSearchData::Clear();
        m_anschlussDimID = m_dimensionID = 0;
    }
    int64_t AnschlussDimID() const { return m_anschlussDimID; }
    void SetAnschlussDimID(int64_t v) { m_anschlussDimID = v; }
    int64_t DimensionID() const { return m_dimensionID; }
    void SetDimensionID(int64_t v) { m_dimensionID = v; }

private:
    int64_t m_anschlussDimID = 0;
    int64_t m_dimensionID = 0;
};

class TK40SchutzkappeSearchData : public Tk40BauteilSearchData {
public:
    void Clear() override
    {
        Tk40BauteilSearchData::Clear();
        m_dimensionID = 0;
    }
    int64_t DimensionID() const { return m_dimensionID; }
    void SetDimensionID(int64_t v) { m_dimensionID = v; }

private:
    int64_t m_dimensionID = 0;
};

/// The air pot of the nearest connection value, steel only.
class TK40LufttopfFinder : public Tk40BauteilFinder<TBauLufttopf, TK40LufttopfSearchData> {
public:
    explicit TK40LufttopfFinder(TTDBBauteilGrp* ABauteilGrp);
    ~TK40LufttopfFinder() override;
    TBauLufttopf* FindBauteil() override;

private:
    // A forward declaration is enough for the pointer, but the destructor needs the full type to
    // delete it and is therefore defined in the .cpp.
    TK40LufttopfSearcher* FLufttopfSearcher;
};

// There is no nearest match here: a pair of dimensions that the list does not hold gives null, not
// a similar piece.
class TK40FERNORedStueckFinder : public Tk40BauteilFinder<TBauFERNORedStueck, TK40FERNORedStueckSearchData> {
public:
    explicit TK40FERNORedStueckFinder(TTDBBauteilGrp* ABauteilGrp);
    ~TK40FERNORedStueckFinder() override;
    TBauFERNORedStueck* FindBauteil() override;

private:
    TK40FERNORedStueckSearcher* FFERNORedStueckSearcher;
};

class TK40SchutzkappeFinder : public Tk40BauteilFinder<TBauSchutzkappe, TK40SchutzkappeSearchData> {
public:
    explicit TK40SchutzkappeFinder(TTDBBauteilGrp* ABauteilGrp);
    ~TK40SchutzkappeFinder() override;
    TBauSchutzkappe* FindBauteil() override;

private:
    TK40SchutzkappeSearcher* FSchutzkappeSearcher;
};

} // namespace tdb40
