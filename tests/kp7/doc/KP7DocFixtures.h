#pragma once

// What the document tests share: the demo parts database loaded once per suite, a project
// of the application's kind (its project data) whose modules make the real distributor or
// separator of their kind, and an output group holding a module's tender-text articles as
// real article nodes.

#include <gtest/gtest.h>

#include "k40/intf/Ik40VerAbschnitt.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/abschnitt/Tk40Abschnitt.h"
#include "k40/appl/Tk40Modul.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "k40/appl/Tk40Project.h"
#include "k40/ausgabe/Tk40AusgabeGrp.h"
#include "k40/intf/Ik40AusschrTextArtikelGrp.h"
#include "k40/ausschreibung/TK40AusschrTextArtikel.h"
#include "kp7/data/KP7Fixtures.h"
#include "kp7/data/Tkp7ProjectData.h"
#include "nlib/core/TNLOwner.h"

#include <QStringList>

#include <memory>

namespace tdb40 {
class TTDB40;
}

namespace nlib {
class TNLGraphicElement;
}

namespace kp7::test {

/// The module's tender-text articles: a list of real article nodes walked in order.
class DocTextGrp : public k40::TK40AusschrTextArtikelList, public k40::Ik40AusschrTextArtikelGrp {
    NL_OBJECT(DocTextGrp, k40::TK40AusschrTextArtikelList)
public:
    using k40::TK40AusschrTextArtikelList::TK40AusschrTextArtikelList;
    bool IterateAusschrTextArtikel(const k40::Tk40AusschrTextArtikelMethod& AMethod) override
    {
        return k40::TK40AusschrTextArtikelList::IterateAusschrTextArtikel(AMethod);
    }
};

/// The system's output group with the tender-text articles after its own children.
class DocAusgabeGrp : public k40::Tk40AusgabeGrp {
    NL_OBJECT(DocAusgabeGrp, k40::Tk40AusgabeGrp)
public:
    explicit DocAusgabeGrp(nlib::TNLCustomNode* parent = nullptr);
    ~DocAusgabeGrp() override;
    int32_t GetCount() const override { return k40::Tk40AusgabeGrp::GetCount() + 1; }
    nlib::TNLCustomNode* GetItem(int32_t AIndex) const override;
    DocTextGrp* Texte;
};

/// A manifold section with an upper row of distance nozzles as a plain list the test fills
/// (the lower row stays empty), for the documents that read the rows.
class DocVerAbschnitt : public k40::Tk40Abschnitt, public virtual k40::Ik40VerAbschnitt {
    NL_OBJECT(DocVerAbschnitt, k40::Tk40Abschnitt)
public:
    explicit DocVerAbschnitt(nlib::TNLCustomNode* parent = nullptr);
    ~DocVerAbschnitt() override;
    k40::Tk40PrimaryStutzenList* PrimaryList() const { return FPrimary; }
    k40::Ik40PrimaryStutzenList* GetPrimaryListIntf() const override;
    k40::Ik40SecondaryStutzenList* GetSecondaryListIntf() const override { return nullptr; }
    nlib::TNLListNodeSuperValue* GetSVPrimaryList() const override { return nullptr; }
    nlib::TNLListNodeSuperValue* GetSVSecondaryList() const override { return nullptr; }
    nlib::TNLSVDouble* GetSVMinEndabstandRechts() const override { return nullptr; }
    k40::Ik40VerAbschnitt* NextVerAbschnittIntf() const override { return nullptr; }
    bool IterateAbstandStutzenIntf(const k40::Tk40StutzenIntfMethod&) override { return true; }
    bool ValidGetPrimaryListIntf(k40::Ik40PrimaryStutzenList*& AList) override;
    bool ValidGetSecondaryListIntf(k40::Ik40SecondaryStutzenList*& AList) override
    {
        AList = nullptr;
        return true;
    }

private:
    k40::Tk40PrimaryStutzenList* FPrimary;
};

/// The real distributor, its sections of the kind above.
class DocVerteiler : public k40::Tk40Verteiler {
    NL_OBJECT(DocVerteiler, k40::Tk40Verteiler)
public:
    using k40::Tk40Verteiler::Tk40Verteiler;
    const nlib::TypeInfo& VerAbschnittClass() const override;
};

/// A module making the real distributor or separator of its kind (none for the others); with
/// WithRows set, the distributor's sections hold an upper row.
class DocModul : public k40::Tk40Modul {
    NL_OBJECT(DocModul, k40::Tk40Modul)
public:
    using k40::Tk40Modul::Tk40Modul;
    ~DocModul() override;
    DocTextGrp* Texte();
    /// Appends an article of the count, designation and number.
    k40::TK40AusschrTextArtikel* AddArtikel(int32_t AAnzahl, const QString& ABezeichnung, const QString& AArtikelNr);
    static inline bool WithRows = false;

protected:
    void ValidateProduct(nlib::TNLSuperValue* ASender, bool& AValid) override;
    k40::Tk40AusgabeGrp* CreateAusgabeGrp() override;
};

/// A project of the application's kind: it holds its project data, its modules are DocModul's.
class DocProject : public k40::Tk40Project {
    NL_OBJECT(DocProject, k40::Tk40Project)
public:
    explicit DocProject(nlib::TNLCustomNode* parent = nullptr);
    ~DocProject() override;
    const nlib::TypeInfo* DefaultChildClass() const override;
    k40::TK40ProjectData* GetProjectData() const override { return FData; }
    Tkp7ProjectData* Data() const { return FData; }
    DocModul* Modul(int32_t AIndex) const { return static_cast<DocModul*>(GetModul(AIndex)); }

private:
    Tkp7ProjectData* FData;
};

/// A project in a file's data that reads the demo database.
struct DocProjectFile {
    DocProjectFile();
    ~DocProjectFile();
    std::unique_ptr<nlib::TNLOwner> File;
    std::unique_ptr<DocProject> Project;
};

/// Every text of a graphic tree, in paint order.
void CollectTexts(nlib::TNLGraphicElement* AElement, QStringList& ATexts);

/// The PDF checked by qpdf (its exit code into AQpdfCode) and its text by pdftotext -layout.
QString PdfText(const QByteArray& APdf, const QString& AFile, int* AQpdfCode);

} // namespace kp7::test
