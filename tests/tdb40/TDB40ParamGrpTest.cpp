/*
 * Checks the tree of parameter groups through its run-time type information instead of naming
 * every field. One recursive walk visits the nodes, and filters on node kind and field type decide
 * which stored values are compared, so the tests for empty defaults and for the save and load
 * round trip take in new number and text fields by themselves. Further tests pin the order of the
 * children, the segment number, and the captions, categories, formats and conditions attached to
 * properties.
 */
#include <gtest/gtest.h>

#include "tdb40/param/ParamSample.h"
#include "TestSupport.h"
#include "nlib/core/Rtti.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/core/TValue.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/param/TDB40Param.h"
#include "tdb40/param/TDB40ParamBohrung.h"
#include "tdb40/param/TDB40ParamIsolierung.h"
#include "tdb40/param/TDB40ParamRundrohr.h"
#include "tdb40/param/TDB40ParamValues.h"

#include <functional>

using namespace Qt::StringLiterals;
using namespace tdb40;

// The file's own scope: its helpers keep their short names beside the sources built with it.
namespace tdb40paramgrptest {

namespace {

/// Every node below `node` (itself included), depth first in child order.
void ForEachNode(nlib::TNLCustomNode* node, const std::function<void(nlib::TNLCustomNode&)>& visit)
{
    // The node is visited before its children, and the callback gets a reference, so GetItem must
    // not answer null for an index below GetCount.
    visit(*node);
    for (int32_t i = 0; i < node->GetCount(); ++i)
        ForEachNode(node->GetItem(i), visit);
}

/// The nodes of the sampled functions, whose values are not parameters of their own.
bool IsFuncNode(nlib::TNLCustomNode& node)
{
    // The casts match derived classes too, so a pipe dimension interval is caught by the test for
    // its base TTDB40Interval.
    return dynamic_cast<TTDB40Interval*>(&node) || dynamic_cast<TTDB40ApproximationFunc*>(&node)
           || dynamic_cast<TTDB40Sample*>(&node);
}

// Compares type identity, so only plain double, int32_t and QString fields pass. Child nodes,
// links and enumerations are left out, and a test that needs them has to check them by hand.
bool IsValueField(const nlib::FieldInfo& f)
{
    return &f.FieldType() == &nlib::TypeOf<double>() || &f.FieldType() == &nlib::TypeOf<int32_t>()
           || &f.FieldType() == &nlib::TypeOf<QString>();
}

// Expects a field that passed IsValueField, because whatever is neither double nor int32_t is read
// as text at the end.
QString ValueText(const nlib::FieldInfo& f, const nlib::TObject& obj)
{
    const nlib::TValue v = f.GetValue(&obj);
    // Seventeen significant digits tell any two different doubles apart, so comparing the texts is
    // as strict as comparing the numbers.
    if (&f.FieldType() == &nlib::TypeOf<double>())
        return QString::number(v.AsType<double>(), 'g', 17);
    if (&f.FieldType() == &nlib::TypeOf<int32_t>())
        return QString::number(v.AsType<int32_t>());
    return v.AsType<QString>();
}

/// "path field=value" for every stored number and text of the tree.
QStringList StoredValues(nlib::TNLCustomNode* root)
{
    QStringList out;
    ForEachNode(root, [&](nlib::TNLCustomNode& node) {
        // This return skips the one node only. The walk still goes on to its children, which is
        // why IsFuncNode has to name the samples as well as the function that holds them.
        if (IsFuncNode(node))
            return;
        // FName is left out because names are set in a new tree already and would break the check
        // for empty defaults. They still take part in a comparison through the path in front of
        // each value.
        for (const nlib::FieldInfo* f : node.ClassType().StoredFields())
            if (IsValueField(*f) && f->Name() != u"FName"_s)
                out << node.Path() + u" "_s + f->Name() + u"="_s + ValueText(*f, node);
    });
    return out;
}

// Fixes the child order, which callers see as indices and which the stored fields follow. Moving a
// group in one of the two places but not in the other fails here.
TEST(TDB40ParamGrp, ANewGroupHasItsFifteenChildrenInOrder)
{
    tdb40::test::TParamSampleDoc doc;
    TTDB40ParamGrp& grp = doc.Params();
    EXPECT_EQ(grp.Name(), u"Parameter"_s);
    EXPECT_EQ(grp.GetSegmentID(), 106);
    const QString names[] = {u"Abschnitt"_s, u"Armatur"_s, u"Bohrungen"_s, u"Dokumente"_s, u"Endboden"_s,
                             u"Entleerung"_s, u"ERP"_s, u"Fertigung"_s, u"Isolierung"_s, u"Kammerverbindung"_s,
                             u"Konsolen"_s, u"Rundrohr"_s, u"Stutzen"_s, u"TypQ"_s, u"Zuganker"_s};
    // Stops the test on a wrong count, because the loop below reads exactly fifteen names and
    // items.
    ASSERT_EQ(grp.GetCount(), 15);
    for (int32_t i = 0; i < 15; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(grp.GetItem(i), nullptr);
        EXPECT_EQ(grp.GetItem(i)->Name(), names[i]);
        EXPECT_EQ(grp.GetItem(i)->Parent(), &grp);
    }
    EXPECT_EQ(grp.GetItem(15), nullptr);
    EXPECT_EQ(grp.GetItem(-1), nullptr);
    // The typed getter and the index must give the same object, not merely one with the same name.
    EXPECT_EQ(grp.GetItem(0), static_cast<nlib::TNLCustomNode*>(grp.AbschnittParamGrp()));
    EXPECT_EQ(grp.GetItem(14)->ClassType().QualifiedName(), u"TDB40.Param.Zuganker.TTDB40ZugankerParam"_s);
    // The path runs from the document root through the group, joined by backslashes. StoredValues
    // relies on such paths to tell equal field names in different nodes apart.
    EXPECT_EQ(grp.GetItem(0)->Path(), uR"(\TDB40\Parameter\Abschnitt)"_s);

    // The stored fields follow the child order.
    const auto stored = nlib::TypeOf<TTDB40ParamGrp>().StoredFields();
    // More stored fields may follow the children, so only a lower bound is asked. It also keeps
    // the index 14 used below within range.
    ASSERT_GE(stored.size(), 15u);
    EXPECT_EQ(stored[0]->Name(), u"FAbschnittParamGrp"_s);
    EXPECT_EQ(stored[2]->Name(), u"FBohrungenParamGrp"_s);
    EXPECT_EQ(stored[14]->Name(), u"FZugankerParam"_s);
}

TEST(TDB40ParamGrp, EveryNodeOfTheTreeIsInSegment106AndNamed)
{
    tdb40::test::TParamSampleDoc doc;
    // Counts the function nodes too, although they are exempt from the segment check. The expected
    // sum comes to 61, and a sub-node added anywhere in the tree changes it.
    int count = 0;
    ForEachNode(&doc.Params(), [&](nlib::TNLCustomNode& node) {
        // Names the class of the node in a failure, since the walk gives no other hint where it
        // stands.
        SCOPED_TRACE(node.ClassType().QualifiedName().toStdString());
        // The saddle allowance's interval and function keep the segment of their own kind.
        if (!IsFuncNode(node))
            EXPECT_EQ(node.GetSegmentID(), 106);
        EXPECT_FALSE(node.Name().isEmpty());
        ++count;
    });
    // The group, 15 children and their sub-nodes: documents 1, bores 2 x (1 + 2 + 4 + 3),
    // round tube 2 + 2 (interval, function) + 2 x (1 + 7), insulation 2 + 2.
    EXPECT_EQ(count, 1 + 15 + 1 + 20 + 2 + 2 + 16 + 2 + 2);
}

TEST(TDB40ParamGrp, EveryValueOfANewTreeIsZeroOrEmpty)
{
    tdb40::test::TParamSampleDoc doc;
    const QStringList values = StoredValues(&doc.Params());
    // The loop below would pass on an empty list. This lower bound makes sure that the walk really
    // reached the fields.
    EXPECT_GT(values.size(), 120);
    for (const QString& v : values) {
        // Takes everything after the first equals sign, so a text value that contains one itself
        // would still be seen whole.
        const QString value = v.section(u'=', 1);
        EXPECT_TRUE(value.isEmpty() || value == u"0"_s) << v.toStdString();
    }
    TTDB40KundenDokParam* dok = doc.Params().DokumenteParamGrp()->KundenDokParam();
    EXPECT_TRUE(dok->Fusszeile1().isEmpty());
    EXPECT_TRUE(dok->Fusszeile2().isEmpty());
    // Lists are not value fields and an empty one adds nothing to StoredValues, so their emptiness
    // is checked directly.
    EXPECT_EQ(doc.Params().IsolierungParamGrp()->MFIsoParam()->ZuschnittList()->GetCount(), 0);
    EXPECT_EQ(doc.Params().RundrohrParamGrp()->Sattelzugabe()->Zugabe()->GetCount(), 0);
}

TEST(TDB40ParamGrp, AFilledTreeIsSavedAndLoadedBack)
{
    tdb40::test::TParamSampleDoc doc;
    // The dimensions must exist before the links further down can be set, since FindDim looks them
    // up in this list.
    TRohrDimensionList& dims = *doc.Root().BasicGrp()->DimensionGrp()->RohrDimensionList();
    for (int32_t wert : {50, 100, 200}) {
        TRohrDimension* d = dims.Add();
        d->SetWert(wert);
        d->SetDurchm(wert * 1.1);
    }
    // A running number gives each field a value of its own. Two fields that were swapped while
    // saving or loading would then differ from the snapshot, which equal values would hide.
    int n = 1;
    // This pass runs while the lists are still empty, so the entries added afterwards keep the
    // readable values that the checks at the end expect.
    ForEachNode(&doc.Params(), [&](nlib::TNLCustomNode& node) {
        if (IsFuncNode(node))
            return;
        for (const nlib::FieldInfo* f : node.ClassType().StoredFields()) {
            // Overwriting FName would change the paths as well, and the name checks after loading
            // would no longer hold.
            if (!IsValueField(*f) || f->Name() == u"FName"_s)
                continue;
            // Texts carry a line break, so the round trip covers control characters too. Numbers
            // are handed over as int32_t even for double fields, which relies on SetValue
            // converting them.
            if (&f->FieldType() == &nlib::TypeOf<QString>())
                f->SetValue(&node, nlib::TValue::From(u"Zeile %1\r\nzwei"_s.arg(n++)));
            else
                f->SetValue(&node, nlib::TValue::From(int32_t(n++)));
        }
    });
    TTDB40MFIsoParam& mf = *doc.Params().IsolierungParamGrp()->MFIsoParam();
    mf.ZuschnittList()->Add()->SetZuschnitt(1250);
    mf.ZuschnittList()->Add()->SetZuschnitt(1000);
    TTDB40MFIsoStutzenAusschnitt* a = mf.StutzenAusschnittList()->Add();
    a->SetStutzenDurchm(88.9);
    a->SetAusschnittBreite(120);
    TTDB40SattelzugabeParam& sattel = *doc.Params().RundrohrParamGrp()->Sattelzugabe();
    for (auto [x, y] : {std::pair{20.0, 2.0}, std::pair{100.0, 10.0}}) {
        TTDB40Sample* s = sattel.Zugabe()->Add();
        s->SetX(x);
        s->SetY(y);
    }
    // Interval() gives the general type, which has no links to set. The cast is valid because the
    // saddle allowance holds a pipe dimension interval, and it is not checked at run time.
    auto* interval = static_cast<TTDB40RohrDimInterval*>(sattel.Interval());
    interval->MinDimLink()->SetTypedObject(dims.FindDim(50));
    interval->MaxDimLink()->SetTypedObject(dims.FindDim(200));
    TTDB40AnschlussTypParamGrp& typ = *doc.Params().RundrohrParamGrp()->AnschlussTypGrp();
    typ.TestKammerDimLink()->SetTypedObject(dims.FindDim(200));
    typ.TestStutzenDimLink()->SetTypedObject(dims.FindDim(100));
    // The snapshot is taken after the last change and before saving, so it describes exactly what
    // is written.
    const QStringList before = StoredValues(&doc.Params());

    const QByteArray bytes = tdb40::test::SaveParamDoc(doc);
    tdb40::test::TParamSampleDoc copy;
    tdb40::test::LoadParamDoc(bytes, copy);

    // Compares paths, field names, values and their order in one go. The checks after it cover
    // what StoredValues leaves out: links, samples and displayed names.
    EXPECT_EQ(StoredValues(&copy.Params()), before);
    TTDB40MFIsoParam& mf2 = *copy.Params().IsolierungParamGrp()->MFIsoParam();
    ASSERT_EQ(mf2.ZuschnittList()->GetCount(), 2);
    EXPECT_EQ(mf2.ZuschnittList()->GetListItem(0)->Name(), u"1250 mm"_s);
    ASSERT_EQ(mf2.StutzenAusschnittList()->GetCount(), 1);
    // The name rounds to whole millimetres, 88.9 to 89, while the stored diameter itself is
    // compared in full above.
    EXPECT_EQ(mf2.StutzenAusschnittList()->GetListItem(0)->Name(), u"89 mm -> 120 mm"_s);
    TTDB40SattelzugabeParam& sattel2 = *copy.Params().RundrohrParamGrp()->Sattelzugabe();
    EXPECT_EQ(sattel2.Zugabe()->Name(), u"Zugabe"_s);
    EXPECT_EQ(sattel2.Zugabe()->UnitExpr(), u"mm"_s);
    // Halfway between the samples at 20 and 100: 2 + (60 - 20) / (100 - 20) * (10 - 2) = 6.
    EXPECT_DOUBLE_EQ(sattel2.Zugabe()->Fx(60), 6);
    // The three positions 50, 100 and 200 come from the dimension list through both links, so this
    // fails if either the list or a link is lost.
    ASSERT_EQ(sattel2.Interval()->IntervalCount(), 3);
    EXPECT_EQ(sattel2.Interval()->GetX(0), 50);
    auto* interval2 = static_cast<TTDB40RohrDimInterval*>(sattel2.Interval());
    ASSERT_NE(interval2->MaxDimLink()->TypedObject(), nullptr);
    EXPECT_EQ(interval2->MaxDimLink()->TypedObject()->Wert(), 200);
    TTDB40AnschlussTypParamGrp& typ2 = *copy.Params().RundrohrParamGrp()->AnschlussTypGrp();
    ASSERT_NE(typ2.TestStutzenDimLink()->TypedObject(), nullptr);
    EXPECT_EQ(typ2.TestStutzenDimLink()->TypedObject()->Wert(), 100);
    // The kinds are given by the constructor, not by the stream.
    EXPECT_EQ(typ2.Edelstahl()->Muffe()->StutzenTyp(), TStutzenTyp::stMuffe);
    EXPECT_EQ(copy.Params().BohrungenParamGrp()->GetItem(1)->Name(), u"Edelstahl"_s);
}

/// The presentation of a property as the inspector reads it.
struct TShown {
    QString caption;
    QString category;
    // Stays at -1 when the property has no category attribute, which keeps that case apart from a
    // real sort value of 0. The field edit works the same way.
    int32_t sort;
    QString format;
    QString description;
    int32_t edit;
};

TShown Shown(const nlib::TypeInfo& t, QStringView property)
{
    const nlib::PropertyInfo* p = t.FindProperty(property);
    // A misspelt or removed property gives a caption that no case expects, so the test reports a
    // mismatch instead of reading through a null pointer.
    if (!p)
        return {u"<missing>"_s, {}, -1, {}, {}, -1};
    // Starts with every attribute absent, and each block below fills in only what the property
    // really carries.
    TShown s{{}, {}, -1, {}, {}, -1};
    if (const auto* a = p->Attribute<nlib::CaptionAttribute>())
        s.caption = a->Caption();
    if (const auto* a = p->Attribute<nlib::CategoryAttribute>()) {
        s.category = a->Category();
        s.sort = a->Sort();
    }
    if (const auto* a = p->Attribute<nlib::FormatAttribute>())
        s.format = a->Format();
    if (const auto* a = p->Attribute<nlib::DescriptionAttribute>())
        s.description = a->Description();
    if (const auto* a = p->Attribute<nlib::EditAttribute>())
        s.edit = a->SortValue();
    return s;
}

TEST(TDB40ParamGrp, ValuesShowAsTheUserSeesThem)
{
    struct Case {
        const nlib::TypeInfo& type;
        const char16_t* property;
        TShown expected;
    };
    // Texts are compared character by character, including the line breaks and the blank at the
    // end of one caption. An empty category with sort -1 means that the property has no category
    // attribute, not that its name is empty.
    const Case cases[] = {
        {nlib::TypeOf<TTDB40AbschnittParamGrp>(), u"VerbMinAbstand",
         {u"Min. Abstand"_s, u"Verbindung"_s, 0, u"0.00 mm"_s,
          u"Mindestabstand einer Verbindungsstelle.\r\nWird bei Bedarf automatisch erhöht."_s, 0}},
        {nlib::TypeOf<TTDB40ArmaturParamGrp>(), u"AbstIsoHebel",
         {u"Isolierung - Hebel"_s, u"Sicherheitsabstände"_s, 0, u"0.00 mm"_s,
          u"Vertikaler Mindestabsatand Hebel - Isolierung\r\nIst keine Isolierung angegeben gilt die Standard "
          u"Isolierdicke."_s,
          0}},
        {nlib::TypeOf<TTDB40KonsolenParam>(), u"SKBodenplEndbMaxZugabe",
         {u"Max. Zugabe"_s, u"Sonderkonsole Bodenplatte"_s, 300, u"0. mm"_s,
          u"Zur Bestimmung eines Endbodens.\r\nBreite und Höhe des Endbodens dürfen höchstens\r\num dieses Mass "
          u"gößer sein als das Konsolenprofil."_s,
          0}},
        {nlib::TypeOf<TTDB40StutzenParamGrp>(), u"VorgabeRohrausfuehrung",
         {u"Vorgabe Rohrausführung"_s, u"Allgemein"_s, 110, {}, {}, 0}},
        {nlib::TypeOf<TTDB40StutzenParamGrp>(), u"ZwRohReduzierungsfaktor",
         {u"Durchm. Reduzierungsfaktor"_s, u"Zwischenrohr"_s, 170, u"0.00"_s, {}, 0}},
        {nlib::TypeOf<TTDB40TypQParam>(), u"MontageAbstand",
         {u"Montageabstand"_s, {}, -1, u"0 %"_s,
          u"Notwendiger Montageabstand zwischen Vor. und Rücklaufkammer.\r\nProzentual zur Breite der "
          u"Vorlaufkammer."_s,
          0}},
        {nlib::TypeOf<TTDB40IsolierungParamGrp>(), u"StdIsoDickeDim",
         {u"Std. Isolier Dicke Dim "_s, {}, -1, {}, u"Verteilerdimension bis/ab Standard Dicke verwendet wird"_s, 0}},
        {nlib::TypeOf<TTDB40MFIsoParam>(), u"KonsInnenMinAbstand",
         {u"min. Abstand Innen"_s, u"Konsole"_s, 102, u"0. mm"_s,
          u"Bei ausreichend Mindestabstand werden für\r\ndenKonsolenausschnitt die Standardwerte\r\n\"Ausschnitt "
          u"Breite\" und\r\n\"Ausschnitt Tiefe\" verwendet.\r\n\r\nAnsonsten erfolgt eine genaue Berechung der "
          u"\r\nbenötigten Ausschnittgröße plus rings herum\r\nder Zugabe \"Ausschnitt Zugabe\"."_s,
          0}},
        {nlib::TypeOf<TTDB40MFIsoStutzenAusschnitt>(), u"StutzenDurchm",
         {u"Stutzen-Durchmesser"_s, {}, -1, u"0. mm"_s, {}, 110}},
        {nlib::TypeOf<TTDB40MFIsoStutzenAusschnitt>(), u"AusschnittBreite",
         {u"Ausschnitt-Breite"_s, {}, -1, u"0. mm"_s, {}, 120}},
        {nlib::TypeOf<TTDB40KundenDokParam>(), u"Fusszeile1", {u"Fußzeile 1"_s, {}, -1, {}, {}, 0}},
    };
    for (const Case& c : cases) {
        // The property name is the only label of a case, so it goes into the trace in a form that
        // the test output can print.
        SCOPED_TRACE(QString::fromUtf16(c.property).toStdString());
        const TShown s = Shown(c.type, c.property);
        EXPECT_EQ(s.caption, c.expected.caption);
        EXPECT_EQ(s.category, c.expected.category);
        EXPECT_EQ(s.sort, c.expected.sort);
        EXPECT_EQ(s.format, c.expected.format);
        EXPECT_EQ(s.description, c.expected.description);
        EXPECT_EQ(s.edit, c.expected.edit);
    }
    // Names are shown, never edited.
    EXPECT_FALSE(nlib::TypeOf<TTDB40CustomParamNode>().FindProperty(u"Name")->IsWritable());
}

/// The inspector's reading of a value condition.
bool MeetsCondition(const nlib::PropertyInfo& p, const nlib::TObject& obj)
{
    // The attribute is looked up before the value is read, because AsType<double> fits only
    // properties that hold a number. A property without a condition counts as met.
    const auto* c = p.Attribute<nlib::ConditionAttribute>();
    if (!c)
        return true;
    const double v = p.GetValue(&obj).AsType<double>();
    // Only GreaterZero is evaluated. Any other condition counts as met, so a test for another kind
    // needs a case of its own here first.
    switch (c->Condition()) {
    case nlib::TNLCondition::GreaterZero: return v > 0;
    default: return true;
    }
}

TEST(TDB40ParamGrp, AMaxAbstandOfZeroOrBelowIsFlaggedAsAnErrorAndKept)
{
    TTDB40KammerVerbindungParam param;
    const nlib::PropertyInfo* p = param.ClassType().FindProperty(u"MaxAbstand");
    ASSERT_NE(p, nullptr);
    const auto* c = p->Attribute<nlib::ConditionAttribute>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Condition(), nlib::TNLCondition::GreaterZero);
    EXPECT_EQ(c->State(), nlib::TNLConditionState::Error);
    // Zero is the edge case, since the condition asks for more than zero. The setter keeps all
    // three values unchanged: the condition only flags a value and does not reject or correct it.
    for (double v : {0.0, -5.0, 2500.0}) {
        SCOPED_TRACE(v);
        param.SetMaxAbstand(v);
        EXPECT_EQ(MeetsCondition(*p, param), v > 0);
        EXPECT_EQ(param.MaxAbstand(), v);
    }
    // The counterpart: a property without the attribute answers null, so the condition is no
    // default that every number field gets.
    EXPECT_EQ(nlib::TypeOf<TTDB40AbschnittParamGrp>().FindProperty(u"VerbMinAbstand")->Attribute<nlib::ConditionAttribute>(),
              nullptr);
}

} // namespace

} // namespace tdb40paramgrptest
