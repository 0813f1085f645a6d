#pragma once

#include "nlib/core/TNLCustomNode.h"
#include "nlib/core/TNLSet.h"

#include <QString>

#include <cstdint>

namespace k40 {

class Ik40Modul;
class Ik40Product;
class TK40AusschrTextArtikelGrp;

enum class Tk40AUTextVersion : uint8_t { Kurz, Lang };
using Tk40AUTextVersions = nlib::TNLSet<Tk40AUTextVersion>;

/// The tender-text part of a module's outputs: the article group that fits the module's product,
/// made on first request and kept (with the user's accessories and extra articles), and the
/// module's tender text written article after article.
class TK40AusschreibungstextGrp : public nlib::TNLCustomNode {
    NL_OBJECT(TK40AusschreibungstextGrp, nlib::TNLCustomNode)
public:
    explicit TK40AusschreibungstextGrp(nlib::TNLCustomNode* parent = nullptr);
    ~TK40AusschreibungstextGrp() override;

    QString GetName() override { return QStringLiteral("Ausschreibungstext"); }
    int32_t GetCount() const override { return 1; }
    nlib::TNLCustomNode* GetItem(int32_t AIndex) const override;

    /// The group of the module's product type (distributor or separator), made when missing,
    /// brought up to date and handed out; none for another product type.
    TK40AusschrTextArtikelGrp* ArtikelGrp();
    /// The article group as it stands, without making or updating it.
    TK40AusschrTextArtikelGrp* FArtikelGrpOrNil() const { return FArtikelGrp; }
    /// The nearest module above ("FindParentIntf=nil" without) and its product.
    Ik40Modul* Modul() const;
    Ik40Product* Product() const;
    /// Per article, automatic then extra: its number line, a line of 40 hyphens, and for each
    /// version asked for its text wrapped to 40 characters and another hyphen line.
    QString GetAUText(Tk40AUTextVersions AVersions);

private:
    TK40AusschrTextArtikelGrp* FArtikelGrp = nullptr;
};

void RegisterTypesOfTK40AusschreibungstextGrp();

} // namespace k40
