#pragma once

// The fixture of the pipe-fitting tests: fittings made in their lists of the test group, the
// drawing's sub-groups and points, the number format with a decimal point, and legacy export
// entries carrying the master data, the tube keys and the keys of each fitting.

#include "tdb40/bauteil/BauteilTest.h"

#include "nlib/graphics/NLib5Graphic.h"
#include "nlib/graphics/TNLGraphic.h"
#include "nlib/util/Format.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/grunddaten/TDB40Dimension.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <initializer_list>
#include <utility>
#include <vector>

namespace tdb40::test {

/// The program's number format with a decimal point for the scope.
class FormteilPointFormat {
public:
    FormteilPointFormat() : m_saved(nlib::DefaultFormatSettings())
    {
        nlib::TFormatSettings s = m_saved;
        s.DecimalSeparator = u'.';
        nlib::SetDefaultFormatSettings(s);
    }
    ~FormteilPointFormat() { nlib::SetDefaultFormatSettings(m_saved); }
    FormteilPointFormat(const FormteilPointFormat&) = delete;
    FormteilPointFormat& operator=(const FormteilPointFormat&) = delete;

private:
    nlib::TFormatSettings m_saved;
};

inline nlib::TNLGraphicGroup* FormteilSub(nlib::TNLGraphicGroup& g, int i)
{
    return dynamic_cast<nlib::TNLGraphicGroup*>(g.GetGraphic(i));
}

inline std::vector<nlib::TNLPoint2d> FormteilPoints(nlib::TNLGraphicElement* e)
{
    std::vector<nlib::TNLPoint2d> pts;
    if (auto* g = dynamic_cast<nlib::TNLGraphic*>(e))
        for (int32_t i = 0; i < g->Count(); ++i)
            pts.push_back(g->GetPoint(i));
    return pts;
}

/// The points of element `element` of sub-group `sub`.
inline std::vector<nlib::TNLPoint2d> FormteilPoints(nlib::TNLGraphicGroup& g, int sub, int element)
{
    nlib::TNLGraphicGroup* s = FormteilSub(g, sub);
    return s && element < s->Count() ? FormteilPoints(s->GetGraphic(element)) : std::vector<nlib::TNLPoint2d>{};
}

/// Legacy export keys as elements, in order; a null value gives an empty element.
inline QString FormteilKeys(std::initializer_list<std::pair<const char16_t*, QString>> keys)
{
    QString xml;
    for (const auto& [name, value] : keys) {
        const QString n = QString::fromUtf16(name);
        xml += value.isNull() ? QStringLiteral("<%1/>").arg(n) : QStringLiteral("<%1>%2</%1>").arg(n, value);
    }
    return xml;
}

/// The tube keys of a fitting entry: outer diameter, wall and the dimension reference.
inline QString FormteilTube(const QString& d, const QString& s, int dimensionID = 0)
{
    return FormteilKeys({{u"D", d}, {u"s", s}, {u"DimensionID", QString::number(dimensionID)}});
}

/// A legacy export entry under `path`: the component's master data (material reference 0),
/// then the keys.
inline QString FormteilEntry(const QString& path, int id, const QString& keys)
{
    return QStringLiteral("<E Path=\"%1\" ID=\"%2\"><FEPAID>F%2</FEPAID><WerkstoffID>0</WerkstoffID>"
                          "<Pruefzeugnis>Nein</Pruefzeugnis><Gesperrt>Nein</Gesperrt><_AS400ID/>"
                          "<HideTitle>Nein</HideTitle><VarTitle/><HideMeasure>Nein</HideMeasure><VarMeasure/>"
                          "<Benennung/><Kurztext1/><Kurztext2/><Kurztext3/><Abmessungen/><ZeichnungsNr/>"
                          "<Kaufteil>Nein</Kaufteil><Lagerkonto>Nein</Lagerkonto><EPreis>0</EPreis>"
                          "<FPreis>0</FPreis><Gewicht>0</Gewicht>")
               .arg(path)
               .arg(id)
           + keys + QStringLiteral("</E>\n");
}

/// Writes the entries as a legacy export file in `dir`; its name.
inline QString FormteilExport(const QTemporaryDir& dir, const QString& entries)
{
    const QString name = dir.filePath(QStringLiteral("export.xml"));
    QFile f(name);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write((QStringLiteral("<?xml version=\"1.0\"?>\n<TDB30>\n") + entries + QStringLiteral("</TDB30>\n")).toUtf8());
    return name;
}

class RohrformteilTest : public BauteilTest {
protected:
    /// A new item in the test group's list of class L (made on first use).
    template<class L> auto* New(double d, double s)
    {
        L* list = m_db.Grp().List<L>();
        if (!list)
            list = m_db.Grp().AddList<L>();
        auto* f = list->Add();
        f->SetArtikelNr(QStringLiteral("4711"));
        f->SetDurchm(d);
        f->SetWandst(s);
        return f;
    }
    /// A tube dimension of the basic data.
    TRohrDimension* Dim(int32_t wert, double durchm)
    {
        TRohrDimension* dim = m_db.Root().BasicGrp()->DimensionGrp()->RohrDimensionList()->Add();
        dim->SetWert(wert);
        dim->SetReihe(TRohrDimReihe::rdrReihe1);
        dim->SetDurchm(durchm);
        return dim;
    }
};

} // namespace tdb40::test

namespace tdb40::test {

/// Every key any pipe fitting reads, with values each of them accepts (decimal commas as the
/// legacy export writes them).
inline QString FormteilAllKeys()
{
    return FormteilTube(QStringLiteral("114,3"), QStringLiteral("3,6"))
           + FormteilKeys({{u"R", QStringLiteral("152,4")}, {u"SchenkelA", QStringLiteral("50")},
                           {u"SchenkelB", QStringLiteral("70")}, {u"H", QStringLiteral("300")},
                           {u"D2", QStringLiteral("60,3")}, {u"DimensionID2", QStringLiteral("0")},
                           {u"L1", QStringLiteral("200")}, {u"L2", QStringLiteral("100")}, {u"S2", QStringLiteral("2,9")},
                           {u"Hk", QStringLiteral("50")}, {u"H1", QStringLiteral("100")}});
}

} // namespace tdb40::test
