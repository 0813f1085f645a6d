#pragma once

#include "k40/ausgabe/material/Ik40ArtikelHandler.h"
#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLObjectSuperValueT.h"

namespace nlib {
class TNLSVInteger;
class Tk40GraphicData3D;
} // namespace nlib

namespace tdb40 {
class Tk40GraphicData2D;
}

namespace k40 {

/// The console part of one section: how many consoles it carries. The section's value picks
/// its kind by product; it draws, builds and hands in nothing yet.
class Tk40KonsoleAbschn : public nlib::TNLNode, public Ik40NodeArtikel {
    NL_OBJECT(Tk40KonsoleAbschn, nlib::TNLNode)
public:
    explicit Tk40KonsoleAbschn(nlib::TNLCustomNode* parent = nullptr);

    nlib::TNLSVInteger* SVIstAnzahl() const { return FSVIstAnzahl; }

    virtual void MakeGraphic2D(tdb40::Tk40GraphicData2D& AGraphicData) {}
    virtual void MakeGraphic3D(nlib::Tk40GraphicData3D& AGraphicData) {}
    void FillArtikelData(Ik40ArtikelHandler* AArtikelHandler) override {}

private:
    nlib::TNLSVInteger* FSVIstAnzahl;
};

/// Standing consoles of a distributor section.
class Tk40StandardVerKonsoleAbschn : public Tk40KonsoleAbschn {
    NL_OBJECT(Tk40StandardVerKonsoleAbschn, Tk40KonsoleAbschn)
public:
    using Tk40KonsoleAbschn::Tk40KonsoleAbschn;
};

/// Consoles of a lying distributor.
class Tk40LiegendVerKonsoleAbschn : public Tk40KonsoleAbschn {
    NL_OBJECT(Tk40LiegendVerKonsoleAbschn, Tk40KonsoleAbschn)
public:
    using Tk40KonsoleAbschn::Tk40KonsoleAbschn;
};

/// Consoles of a distributor with fixed nozzle spacing.
class Tk40FixAbstVerKonsoleAbschn : public Tk40KonsoleAbschn {
    NL_OBJECT(Tk40FixAbstVerKonsoleAbschn, Tk40KonsoleAbschn)
public:
    using Tk40KonsoleAbschn::Tk40KonsoleAbschn;
};

/// Consoles of a square separator.
class Tk40VierkantHYSKonsoleAbschn : public Tk40KonsoleAbschn {
    NL_OBJECT(Tk40VierkantHYSKonsoleAbschn, Tk40KonsoleAbschn)
public:
    using Tk40KonsoleAbschn::Tk40KonsoleAbschn;
};

/// The value of a section that holds its console part.
using TSVKonsoleAbschn = nlib::TNLObjectSuperValueT<Tk40KonsoleAbschn>;

void RegisterTypesOfTk40KonsoleAbschn();

} // namespace k40
