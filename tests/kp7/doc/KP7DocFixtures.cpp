/*
 * Builds the project tree the document tests work on and reads texts back from graphics and PDF
 * files. DocProjectFile ties an owner to the shared demo database and puts a DocProject on it; its
 * DocModul children choose their product class during validation and create an output group that
 * ends with the article list. Objects held by plain pointers are freed in the destructors here, so
 * the order of destruction matters throughout.
 */
#include "kp7/doc/KP7DocFixtures.h"

#include "ToolRunner.h"
#include "TestSupport.h"
#include "tdb40/TDB40Builder.h"

#include "k40/appl/Tk40TDBData.h"
#include "k40/hys/Tk40HYS.h"
#include "k40/stutzen/Tk40AbstandStutzenList.h"
#include "k40/verteiler/Tk40Verteiler.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLObjectSuperValueT.h"
#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLTextGraphic.h"
#include "nlib/util/Exception.h"
#include "tdb40/TDB40File.h"
#include "tdb40/finder/Tk40TDBQuery.h"

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace nlib;

namespace kp7::test {

DocAusgabeGrp::DocAusgabeGrp(TNLCustomNode* parent) : k40::Tk40AusgabeGrp(parent), Texte(new DocTextGrp(this)) {}

DocAusgabeGrp::~DocAusgabeGrp() { delete Texte; }

// The appended list sits at the base's count: with three base children, 0 to 2 go to the base and
// 3 yields Texte. The call must stay qualified, as the override already counts one more.
TNLCustomNode* DocAusgabeGrp::GetItem(int32_t AIndex) const
{
    return AIndex == k40::Tk40AusgabeGrp::GetCount() ? Texte : k40::Tk40AusgabeGrp::GetItem(AIndex);
}

DocVerAbschnitt::DocVerAbschnitt(TNLCustomNode* parent) : k40::Tk40Abschnitt(parent), FPrimary(new k40::Tk40PrimaryStutzenList(this)) {}

DocVerAbschnitt::~DocVerAbschnitt() { delete FPrimary; }

k40::Ik40PrimaryStutzenList* DocVerAbschnitt::GetPrimaryListIntf() const { return FPrimary; }

// The list remains the section's property and is valid only as long as the section.
bool DocVerAbschnitt::ValidGetPrimaryListIntf(k40::Ik40PrimaryStutzenList*& AList)
{
    AList = FPrimary;
    return true;
}

const TypeInfo& DocVerteiler::VerAbschnittClass() const { return TypeOf<DocVerAbschnitt>(); }

// Done here so that the group goes while its parent is still a complete DocModul.
DocModul::~DocModul() { FreeAusgabeGrp(); }

// The unchecked cast relies on CreateAusgabeGrp making a DocAusgabeGrp.
DocTextGrp* DocModul::Texte() { return static_cast<DocAusgabeGrp*>(AusgabeGrp())->Texte; }

k40::TK40AusschrTextArtikel* DocModul::AddArtikel(int32_t AAnzahl, const QString& ABezeichnung,
                                                  const QString& AArtikelNr)
{
    return Texte()->AddArtikel(tdb40::TArtikelTyp::atNone, AAnzahl, ABezeichnung, AArtikelNr, 0,
                               tdb40::Tk40AuTxtMengenEinheit::Stueck, false, QString(), QString(), 0);
}

// A class already set is kept on later validations. Kinds other than the two handled get none, yet
// still count as valid.
void DocModul::ValidateProduct(TNLSuperValue*, bool& AValid)
{
    if (!SVProduct()->ObjectClass()) {
        switch (GetProductTyp()) {
        case tdb40::Tk40ProductTyp::Verteiler:
            // WithRows is shared by all modules and read only at this moment, so it must be set
            // before the class is chosen.
            SVProduct()->SetObjectClass(WithRows ? &TypeOf<DocVerteiler>() : &TypeOf<k40::Tk40Verteiler>());
            break;
        case tdb40::Tk40ProductTyp::HYS: SVProduct()->SetObjectClass(&TypeOf<k40::Tk40HYS>()); break;
        default: break;
        }
    }
    AValid = true;
}

k40::Tk40AusgabeGrp* DocModul::CreateAusgabeGrp() { return new DocAusgabeGrp(this); }

DocProject::DocProject(TNLCustomNode* parent) : k40::Tk40Project(parent), FData(new Tkp7ProjectData(this)) {}

DocProject::~DocProject()
{
    // The modules go first, while the project data that GetProjectData returns still exists.
    DeleteAll();
    delete FData;
}

// Modul() casts children without a check, so this must stay DocModul or a class derived from it.
const TypeInfo* DocProject::DefaultChildClass() const { return &TypeOf<DocModul>(); }

DocProjectFile::DocProjectFile() : File(std::make_unique<TNLOwner>())
{
    File->SetSubOwner(KP7DemoTDBFixture::TDB());
    Project = std::make_unique<DocProject>(File.get());
}

DocProjectFile::~DocProjectFile()
{
    // The owner is the project's parent and has to outlive it.
    Project.reset();
    File.reset();
}

// Goes depth first; an element that is both text and group gives its own text before its
// children's. Null adds nothing.
void CollectTexts(TNLGraphicElement* AElement, QStringList& ATexts)
{
    if (auto* t = dynamic_cast<TNLTextGraphic*>(AElement))
        ATexts << t->Text();
    if (auto* g = dynamic_cast<TNLGraphicGroup*>(AElement))
        for (int32_t i = 0; i < g->Count(); ++i)
            CollectTexts(g->GetGraphic(i), ATexts);
}

QString PdfText(const QByteArray& APdf, const QString& AFile, int* AQpdfCode)
{
    QFile f(AFile);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(APdf);
    // The tools open the file by its path, so the buffered bytes must be written out first.
    f.close();
    kp7test::RunTool(u"qpdf"_s, {u"--check"_s, AFile}, AQpdfCode);
    return kp7test::RunTool(u"pdftotext"_s, {u"-layout"_s, AFile, u"-"_s});
}

// These six classes and their group name must match the list in RegisterKP7TestTypes.
NL_REGISTER_CLASS(DocTextGrp, "KP7DocTest") {}
NL_REGISTER_CLASS(DocVerAbschnitt, "KP7DocTest") {}
NL_REGISTER_CLASS(DocVerteiler, "KP7DocTest") {}
NL_REGISTER_CLASS(DocAusgabeGrp, "KP7DocTest") {}
NL_REGISTER_CLASS(DocModul, "KP7DocTest") {}
NL_REGISTER_CLASS(DocProject, "KP7DocTest") {}

} // namespace kp7::test

namespace kp7test {
void RegisterKP7TestTypes()
{
    RegisterSamplePhase<kp7::test::DocTextGrp, kp7::test::DocAusgabeGrp, kp7::test::DocModul, kp7::test::DocProject,
                        kp7::test::DocVerAbschnitt, kp7::test::DocVerteiler>(
        u"KP7DocTest");
}
} // namespace kp7test
