/*
 * Fills a parts database in memory from the counts in a TTDB40BuildSize, with values computed from
 * loop indices and running counters. BuildTDB40 runs the whole sequence, while BuildBasicData and
 * BuildBauteile run parts of it. Many steps walk the tree with ForEachNode and pick nodes by their
 * runtime class. Later steps link to objects that earlier ones made, such as intervals to tube
 * sizes and sawing entries to saws, so the order of calls matters. The media functions stand
 * apart: they sign a folder or read a key file, and set the media keys.
 */
#include "tdb40/TDB40Builder.h"

#include "nlib/core/Rtti.h"
#include "nlib/core/TNLCustomListNode.h"
#include "nlib/core/TValue.h"
#include "nlib/math/TSIValue.h"
#include "nlib/occ/OccMediaDescription.h"
#include "nlib/util/Ed25519Signature.h"
#include "nlib/core/TNLCustomLink.h"
#include "tdb40/TDB40ArmaturGrp.h"
#include "tdb40/TDB40BasicGrp.h"
#include "tdb40/TDB40BauteilGrp.h"
#include "tdb40/TDB40File.h"
#include "tdb40/TDB40Func.h"
#include "tdb40/TDB40ParamGrp.h"
#include "tdb40/TDB40Root.h"
#include "tdb40/armatur/TDB40Armatur.h"
#include "tdb40/armatur/TDB40ArmaturArt.h"
#include "tdb40/armatur/TDB40Bedienelement.h"
#include "tdb40/bauteil/TDB40Bauteil.h"
#include "tdb40/bauteil/TDB40BauteilZugabe.h"
#include "tdb40/grunddaten/TDB40ArmaturNorm.h"
#include "tdb40/grunddaten/TDB40DataNorm.h"
#include "tdb40/grunddaten/TDB40Dimension.h"
#include "tdb40/grunddaten/TDB40Werkstoff.h"
#include "tdb40/maschine/TDB40BSM.h"
#include "tdb40/maschine/TDB40Maschine.h"
#include "tdb40/maschine/TDB40MaschineGrp.h"
#include "tdb40/vorkalk/TDB40VorkalkSaegen.h"
#include "tdb40/vorkalk/TDB40Vorkalkulation.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QDir>
#include <QFile>

#include <openssl/evp.h>

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace tdb40::test {

namespace {

/// Every node below `node` (itself included), depth first in child order.
void ForEachNode(TNLCustomNode* node, const std::function<void(TNLCustomNode&)>& visit)
{
    // The node is visited before its children are counted, so children that a visitor adds to it
    // are walked as well. Callers that would add entries during the walk therefore collect the
    // nodes first and add afterwards.
    visit(*node);
    for (int32_t i = 0; i < node->GetCount(); ++i)
        if (TNLCustomNode* child = node->GetItem(i))
            ForEachNode(child, visit);
}

// Nodes of sampled functions and intervals are kept out of the generic filling, since
// BuildFunktionen gives them bounds and samples. FillTree skips just the node itself; the walk
// still goes on to its children.
bool IsFuncNode(TNLCustomNode& node)
{
    return dynamic_cast<TTDB40Interval*>(&node) || dynamic_cast<TTDB40ApproximationFunc*>(&node)
        || dynamic_cast<TTDB40Sample*>(&node);
}

/// Every stored number, text and quantity of the node gets a value of its own.
void FillValues(TNLCustomNode& node, int& n)
{
    // The counter is shared by reference and moves on with each value set, so numbers do not
    // repeat from node to node. Starting at n = 1, a double, an int, a text and a quantity in that
    // order get 1.5, 2, "Wert 3" with a second line, and 1.0 (4 * 0.25). Fields of other types,
    // links among them, keep what they have and use up no number.
    for (const FieldInfo* f : node.ClassType().StoredFields()) {
        if (f->Name() == u"FName"_s)
            continue;
        // Types are compared by the address of their TypeInfo, so a field must have exactly one of
        // these four types; a derived type does not match.
        const TypeInfo& t = f->FieldType();
        if (&t == &TypeOf<double>())
            f->SetValue(&node, TValue::From(double(n++) + 0.5));
        else if (&t == &TypeOf<int32_t>())
            f->SetValue(&node, TValue::From(int32_t(n++)));
        else if (&t == &TypeOf<QString>())
            f->SetValue(&node, TValue::From(u"Wert %1\r\nzweite Zeile"_s.arg(n++)));
        else if (&t == &TypeOf<TSIValue>())
            f->SetValue(&node, TValue::From(TSIValue(double(n++) * 0.25)));
    }
}

void FillTree(TNLCustomNode* root, int& n)
{
    ForEachNode(root, [&](TNLCustomNode& node) {
        if (!IsFuncNode(node))
            FillValues(node, n);
    });
}

void BuilderWriteFile(const QString& fileName, const QString& text)
{
    // The QFile is closed, and its buffer flushed, when it goes out of scope. The text is
    // therefore on disk when this returns, which BuildArtikel needs for the import that follows.
    QFile f(fileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text.toUtf8()) < 0)
        throw std::runtime_error("cannot write " + fileName.toStdString());
}

void BuildWerkstoffe(TWerkstoffGrp& grp, const TTDB40BuildSize& size)
{
    for (int32_t i = 0; i < size.WerkstoffeProListe; ++i) {
        // For i = 0 this gives S235 with number 1.0038, padded to four digits, and V4A with
        // 1.4571; i = 1 gives S236 with 1.0039 and V5A with 1.4572. Only the first stainless entry
        // gets the Vorgabe flag.
        TWSStahl* s = grp.StahlList()->Add(u"S%1"_s.arg(235 + i));
        s->SetDichte(7.85 + i * 0.001);
        s->SetWerkstoffnummer(u"1.%1"_s.arg(38 + i, 4, 10, QChar(u'0')));
        TWSEdelStahl* e = grp.EdelStahlList()->Add(u"V%1A"_s.arg(4 + i));
        e->SetDichte(7.98 + i * 0.001);
        e->SetWerkstoffnummer(u"1.%1"_s.arg(4571 + i));
        e->SetVorgabe(i == 0);
    }
}

void BuildDimensionen(TDimensionGrp& grp, const TTDB40BuildSize& size)
{
    for (int32_t i = 0; i < size.DimensionenProArt; ++i) {
        TRohrDimension* r = grp.RohrDimensionList()->Add();
        // Sizes rise with the index: the first three tubes get 10, 15 and 20, and the series
        // alternates from one to the next. BuildFunktionen relies on this rise when it takes the
        // first and last tube as the ends of an interval.
        r->SetWert(10 + 5 * i);
        r->SetReihe(i % 2 ? TRohrDimReihe::rdrReihe2 : TRohrDimReihe::rdrReihe1);
        r->SetDurchm(17.2 + 6.1 * i);
        r->SetMinAbst(40 + i);
        r->SetNuttiefe(1.6);
        r->SetMinWandst(2 + 0.1 * i);
        r->SetStandardArmaturHoehe(100 + i);
        // An alias is stored under the index of a pressure stage and names another stage. The one
        // for pn40 is pnNone for i = 0, 3, 6 and so on, and pn25 otherwise, so both an empty and a
        // set alias occur once there are two tubes.
        r->SetAlias(int(TNenndruckTyp::pn06), TNenndruckTyp::pn10);
        r->SetAlias(int(TNenndruckTyp::pn40), i % 3 ? TNenndruckTyp::pn25 : TNenndruckTyp::pnNone);
        r->ArmaturNormF1()->SetHoehe(130 + i);
        // The three valve standards share out the five stages without overlap: F1 has 6 and 10, F4
        // has 16 and 25, K1 has 40. Their heights lie 20 apart, so they can be told apart within
        // one tube size.
        r->ArmaturNormF1()->SetNennduecke({TNenndruckTyp::pn06, TNenndruckTyp::pn10});
        r->ArmaturNormF4()->SetHoehe(150 + i);
        r->ArmaturNormF4()->SetNennduecke({TNenndruckTyp::pn16, TNenndruckTyp::pn25});
        r->ArmaturNormK1()->SetHoehe(170 + i);
        r->ArmaturNormK1()->SetNennduecke({TNenndruckTyp::pn40});

        TGewindeDimension* g = grp.GewindeDimensionList()->Add(u"R %1"_s.arg(i + 1));
        g->SetWert(8 + 4 * i);
        g->SetAussenDurchm(13.16 + i);
        g->SetKernDurchm(11.45 + i);
        g->SetFlankenDurchm(12.3 + i);
        g->SetSteigung(1.337);
        g->SetGewindeTiefe(0.86);
        g->SetNutzbareGewindeLaenge(10 + i);
        g->SetBezugsebene(6 + i);

        TPressfDimension* p = grp.PressfDimensionList()->Add(u"%1 mm"_s.arg(12 + 3 * i));
        p->SetWert(12 + 3 * i);
        p->SetDurchm(12 + 3 * i);
        p->SetEinpresstiefe(18 + i);

        grp.MetrischDimensionList()->Add()->SetWert(6 + 2 * i);
    }
}

void BuildArtikel(TDataNormGrp& grp, const TTDB40BuildSize& size, const QString& workDir)
{
    QString articles = u"VKZ;NUMMER;ALTERNR;HWG;KURZTEXT1;KURZTEXT2;MEH;PKZ;MATCHCODE\r\n"_s;
    QString texts = u"ATNUMMER;POS1;TEXT1\r\n"_s;
    // The reserved lengths are estimates per article that spare repeated growth with large counts;
    // a wrong estimate costs time, not correctness. The cast comes first so that the product is
    // computed in qsizetype.
    articles.reserve(qsizetype(size.Artikel) * 80);
    texts.reserve(qsizetype(size.Artikel) * 150);
    for (int32_t i = 0; i < size.Artikel; ++i) {
        const QString nr = QString::number(100000 + i);
        // The fields follow the order of the header line above. For i = 5 the row is
        // N;100005;A100005;H5;Flansch DN 20;PN 16 Stahl;Stk;9;FL100005, as every fifth article
        // gets 9 and the others 1.
        articles += u"N;"_s + nr + u";A"_s + nr + u";H"_s + QString::number(i % 97) + u";Flansch DN "_s
            + QString::number(15 + i % 300) + u";PN 16 Stahl;Stk;"_s + (i % 5 ? u"1"_s : u"9"_s) + u";FL"_s + nr
            + u"\r\n"_s;
        texts += nr + u";1;Vorschweißflansch nach Norm, Dichtfläche Form B1\r\n"_s;
        texts += nr + u";2;Werkstoff P250GH, Druckstufe PN 16\r\n"_s;
        texts += nr + u";3;Lieferung ohne Schrauben und Dichtungen\r\n"_s;
    }
    // Import is handed the article path alone. The long texts are written first, into the same
    // folder and under the name that TDataNormGrp itself defines.
    const QString articleFile = QDir(workDir).filePath(u"artikel.csv"_s);
    BuilderWriteFile(articleFile, articles);
    BuilderWriteFile(QDir(workDir).filePath(QString::fromUtf16(TDataNormGrp::kLangtextFileName)), texts);
    grp.Import(articleFile);
}

/// Samples on every function below the node and the tube sizes or bounds on every interval.
void BuildFunktionen(TNLCustomNode* root, TRohrDimensionList& dims, const TTDB40BuildSize& size)
{
    // Functions are gathered during the walk and sampled after it, so the walk does not run into
    // samples just added. Intervals get no new children and are set on the spot.
    std::vector<TTDB40ApproximationFunc*> funcs;
    ForEachNode(root, [&](TNLCustomNode& node) {
        if (auto* f = dynamic_cast<TTDB40ApproximationFunc*>(&node))
            funcs.push_back(f);
        else if (auto* r = dynamic_cast<TTDB40RohrDimInterval*>(&node)) {
            // Without tube sizes the links stay unset, and no item of an empty list is asked for.
            if (dims.GetCount() > 0) {
                r->MinDimLink()->SetTypedObject(dims.GetListItem(0));
                r->MaxDimLink()->SetTypedObject(dims.GetListItem(dims.GetCount() - 1));
            }
        } else if (auto* l = dynamic_cast<TTDB40LinearInterval*>(&node)) {
            l->SetMin(10);
            l->SetMax(500);
            l->SetIntervalCount(4);
        }
    });
    // The running number k shifts the curve of each function. With three samples the second
    // function (k = 2) gets the points (10, 1.0), (20, 1.25) and (30, 1.5). It starts again with
    // every call.
    int k = 0;
    for (TTDB40ApproximationFunc* f : funcs) {
        ++k;
        for (int32_t i = 0; i < size.Stuetzstellen; ++i) {
            TTDB40Sample* s = f->Add();
            s->SetX(10.0 * (i + 1));
            s->SetY(0.5 * k + 0.25 * i);
        }
    }
}

/// One or more new entries on every parameter list, with values of their own.
void BuildParamListen(TTDB40ParamGrp& params, const TTDB40BuildSize& size, int& n)
{
    // Lists are gathered before anything is added, so lists inside the new entries get no entries
    // in turn. Function nodes are passed over because their entries are samples, which
    // BuildFunktionen adds.
    std::vector<TNLCustomListNode*> lists;
    ForEachNode(&params, [&](TNLCustomNode& node) {
        if (auto* l = dynamic_cast<TNLCustomListNode*>(&node); l && !IsFuncNode(node))
            lists.push_back(l);
    });
    for (TNLCustomListNode* l : lists)
        for (int32_t i = 0; i < size.ParamListenEintraege; ++i)
            FillValues(*l->Add(), n);
}

void BuildMaschinen(TTDB40MaschineGrp& grp, const TTDB40BuildSize& size)
{
    grp.SaegeList()->SetStandardSchnittbreite(2.5);
    for (int32_t i = 0; i < size.Saegen; ++i) {
        TTDB40Saege* s = grp.SaegeList()->Add(u"Säge %1"_s.arg(i + 1));
        s->SetMaxWerkstueckHoehe(300 + 10 * i);
        s->SetMaxWerkstueckBreite(500 + 10 * i);
        s->SetSchnittbreite(1.8);
        s->SetVorschubgeschwindigkeit(TSIValue(40 + i, u"mm/IndMinute"));
        s->SetMaxHubLaenge(6000);
    }
    for (int32_t i = 0; i < size.Hebezeuge; ++i) {
        TTDB40Hebezeug* h = grp.HebezeugList()->Add(u"Kran %1"_s.arg(i + 1));
        h->SetMaxHublast(1000 + 500 * i);
        h->SetMaxLaenge(6000 + 100 * i);
    }
    // The cutting-row lists are found by class anywhere below the group and collected first, since
    // rows are added to them. Their wall thicknesses run 2.0, 3.0, 4.0 and so on.
    std::vector<TTDB40BSMWerkstoff*> rows;
    ForEachNode(&grp, [&](TNLCustomNode& node) {
        if (auto* l = dynamic_cast<TTDB40BSMWerkstoff*>(&node))
            rows.push_back(l);
    });
    for (TTDB40BSMWerkstoff* l : rows)
        for (int32_t i = 0; i < size.BSMZeilen; ++i)
            l->Add()->SetWandst(2.0 + i);
}

void BuildVorkalkulation(TTDB40VorkalkulationGrp& vk, TTDB40MaschineGrp& maschinen, const TTDB40BuildSize& size)
{
    vk.SetStundensatz(TSIValue(55, u"€/h"));
    vk.Fertigstellen()->SetLaenge(TSIValue(3, u"IndMinute/m"));
    // The casts give both materials one common pointer type, which the braced list needs.
    for (TTDB40VorkalkWerkstoff* w : {static_cast<TTDB40VorkalkWerkstoff*>(vk.Stahl()),
                                      static_cast<TTDB40VorkalkWerkstoff*>(vk.Edelstahl())}) {
        TTDB40VorkalkArbeitsgangSaegen& s = *w->ArbeitsgangGrp()->Saegen();
        for (int32_t e = 0; e < size.SaegenEintraege; ++e) {
            TTDB40VKSaegenMaschine* entry = s.MaschineList()->Add();
            // Saws are taken in turn: three entries with two saws link saws 0, 1 and 0. The check
            // also keeps the remainder from dividing by zero when there are no saws.
            // BuildMaschinen must have run before, or entries are left without a saw.
            if (maschinen.SaegeList()->GetCount() > 0)
                entry->SaegeLink()->SetTypedObject(maschinen.SaegeList()->GetListItem(e % maschinen.SaegeList()->GetCount()));
            entry->SetVerschiebezeit(TSIValue(0.5 + e, u"IndMinute"));
            for (TTDB40VKSaegeKeyValueList* table : {entry->Rohr(), entry->Einkammer(), entry->Doppelkammer(), entry->TypQ()})
                for (int32_t r = 0; r < size.TabellenZeilen; ++r) {
                    TTDB40VKSaegeKeyValue* row = table->Add();
                    row->SetKey(15 + 5 * r);
                    row->SetRuestzeitProDim(TSIValue(1 + 0.1 * r, u"IndMinute"));
                    row->SetRuestzeitSchnitt(TSIValue(2 + 0.1 * r, u"IndMinute"));
                }
        }
        // The number of hoist entries follows the hoists that exist in the machine group, not a
        // size of its own.
        for (int32_t i = 0; i < maschinen.HebezeugList()->GetCount(); ++i) {
            TTDB40VKSaegenHebezeug* h = s.HebezeugList()->Add();
            h->HebezeugLink()->SetTypedObject(maschinen.HebezeugList()->GetListItem(i));
            h->SetZeit(TSIValue(4 + i, u"IndMinute"));
        }
    }
}

/// The library's creatable classes a list takes, in the order of their registration: its own
/// child class first when it is one of them.
std::vector<const TypeInfo*> BuilderListClasses(const TNLCustomListNode& list)
{
    std::vector<const TypeInfo*> classes;
    // A list that names no child class yields no classes, so BuildListen adds nothing to it.
    const TypeInfo* own = list.DefaultChildClass();
    if (!own)
        return classes;
    // The scope check keeps out classes registered elsewhere, and IsValidChild lets the list
    // itself refuse a class that merely inherits from the right base.
    for (const TypeInfo* t : TypeRegistry::Types())
        if (t->CanCreateWithParent() && t->InheritsFrom(*own) && TypeRegistry::ScopeOf(*t) == u"tdb40"_s
            && list.IsValidChild(t))
            classes.push_back(t);
    return classes;
}

bool BuilderIsLeaf(const TNLCustomNode& node)
{
    return dynamic_cast<const TTDBBauteil*>(&node) || dynamic_cast<const TTDB40Armatur*>(&node);
}

/// Fills every list below `node` (the additions table aside): components and valves
/// `perClass` times per class, the nodes of a nested tree once per class, each with its values.
void BuildListen(TNLCustomNode* node, int32_t perClass, int depth, int& n)
{
    // A list may take classes that hold such lists again, so the depth ends the recursion: the
    // group passed in is level 0 and level 8 is the last one filled.
    if (depth > 8 || dynamic_cast<TTDBBauteilZugabe*>(node))
        return;
    if (auto* list = dynamic_cast<TNLCustomListNode*>(node)) {
        // Remembering the old count limits the descent to children added here; those the list
        // already had are neither filled nor entered.
        const int32_t before = list->GetCount();
        for (const TypeInfo* cls : BuilderListClasses(*list)) {
            for (int32_t i = 0; i < perClass; ++i) {
                TNLCustomNode* child = list->Add(cls);
                if (!child)
                    throw std::runtime_error("the list " + list->ClassName().toStdString() + " refuses "
                                             + cls->Name().toStdString());
                FillValues(*child, n);
                // The break follows the first child, so a class that is no component or valve gets
                // one child however large perClass is. With perClass = 3 a component class gets
                // three. With perClass = 0 nothing is added, groups included.
                if (!BuilderIsLeaf(*child))
                    break;
            }
        }
        // The new children may hold lists of their own (the valve trees, nested groups).
        for (int32_t i = before; i < list->GetCount(); ++i)
            BuildListen(list->GetItem(i), perClass, depth + 1, n);
        return;
    }
    for (int32_t i = 0; i < node->GetCount(); ++i)
        if (TNLCustomNode* child = node->GetItem(i))
            BuildListen(child, perClass, depth + 1, n);
}

/// Every valve gets a kind and an operating element, the classes taken in turn.
void BuildArmaturen(TNLCustomNode* root)
{
    // Counts valves, not nodes. Kinds repeat every five valves and operating elements every three,
    // so all pairings occur once there are 15. Valve 4, for example, gets the Schraegsitz kind and
    // a lever.
    int k = 0;
    ForEachNode(root, [&](TNLCustomNode& node) {
        auto* valve = dynamic_cast<TTDB40Armatur*>(&node);
        if (!valve)
            return;
        TTDB40ArmaturArt* art = nullptr;
        switch (k % 5) {
        case 0: art = new TTDB40ArmaturArtVentil; break;
        case 1: art = new TTDB40ArmaturArtKlappe; break;
        case 2: art = new TTDB40ArmaturArtKugelhahn; break;
        case 3: art = new TTDB40ArmaturArtSchieber; break;
        default: art = new TTDB40ArmaturArtSchraegsitz; break;
        }
        art->SetBreite(100 + k);
        art->SetHoehe(200 + k);
        valve->SetArmaturArt(art);
        // The remaining third (k = 2, 5, 8 and so on) is given no operating element, so that case
        // is covered too.
        if (k % 3 == 0) {
            auto* rad = new TTDB40BedienelementHandrad;
            rad->SetDurchmesser(160 + k);
            rad->SetAusladungMin(150);
            rad->SetAusladungMax(180);
            valve->SetBedienelement(rad);
        } else if (k % 3 == 1) {
            auto* hebel = new TTDB40BedienelementHebel;
            hebel->SetLaenge(250 + k);
            valve->SetBedienelement(hebel);
        }
        ++k;
    });
}

/// Every empty link of the nodes below `below` is set to an object of its class: for each
/// class the objects of the whole database in tree order taken in turn, never the node itself.
void BuildLinks(TTDBRoot& root, TNLCustomNode* below)
{
    // Candidates come from the whole database, not just from below the starting node, so a
    // component can link to basic data or a valve. Nodes without an object ID are left out; an ID
    // of 0 marks an empty link further down.
    std::vector<TNLCustomNode*> objects;
    ForEachNode(&root, [&](TNLCustomNode& node) {
        if (node.ObjID() != 0)
            objects.push_back(&node);
    });
    struct Targets {
        std::vector<TNLCustomNode*> Nodes;
        size_t Next = 0;
    };
    // The candidates of a link class are gathered once, at its first link, and kept for the rest
    // of the call. Next stays with them, so successive links of that class go to successive
    // objects.
    std::map<const TypeInfo*, Targets> byClass;
    ForEachNode(below, [&](TNLCustomNode& node) {
        for (const FieldInfo* f : node.ClassType().StoredFields()) {
            if (!f->FieldType().InheritsFrom(TypeOf<TNLCustomLink>()))
                continue;
            auto* link = dynamic_cast<TNLCustomLink*>(f->GetValue(&node).AsObject());
            // Links that are already set are kept.
            if (!link || link->ID() != 0 || !link->GetLinkClass())
                continue;
            const TypeInfo* cls = link->GetLinkClass();
            auto [it, added] = byClass.try_emplace(cls);
            if (added)
                for (TNLCustomNode* o : objects)
                    if (o->ClassType().InheritsFrom(*cls))
                        it->second.Nodes.push_back(o);
            Targets& t = it->second;
            // At most one round through the candidates. With A and B, Next at A and A itself
            // holding the link, A is passed over, B is linked and Next is back at A. If there are
            // no candidates, or the node is the only one, the link stays empty.
            for (size_t tried = 0; tried < t.Nodes.size(); ++tried) {
                TNLCustomNode* target = t.Nodes[t.Next];
                t.Next = (t.Next + 1) % t.Nodes.size();
                if (target != &node) {
                    link->SetObj(target);
                    break;
                }
            }
        }
    });
}

/// Entries for the first components of the walk, each with two additions linking the
/// components after it; the last entry's second addition links nothing.
void BuildZugaben(TTDBBauteilGrp& grp, int32_t count)
{
    std::vector<TTDBBauteil*> parts;
    grp.IterateBauteil([&](TTDBBauteil* b, bool&) { parts.push_back(b); });
    // Each entry needs two components after its own. With count = 3 and five components the
    // entries are 0 with 1 and 2, 1 with 2 and 3, and 2 with 3 and an empty link. That empty link
    // belongs to entry count - 1, so it needs at least count + 2 components.
    for (int32_t i = 0; i < count && size_t(i) + 2 < parts.size(); ++i) {
        TTDBBZBauteil* entry = grp.BauteilZugabe()->Add();
        entry->BauteilLink()->SetTypedObject(parts[size_t(i)]);
        TTDBBZZugabe* first = entry->Add();
        first->BauteilLink()->SetTypedObject(parts[size_t(i) + 1]);
        first->SetFactor(2 + i);
        TTDBBZZugabe* second = entry->Add();
        if (i + 1 < count)
            second->BauteilLink()->SetTypedObject(parts[size_t(i) + 2]);
        second->SetSummand(0.5 + i);
    }
}

} // namespace

std::vector<const TypeInfo*> CatalogueClasses()
{
    std::vector<const TypeInfo*> all;
    for (const TypeInfo* t : TypeRegistry::Types())
        if (t->CanCreateWithParent() && t->InheritsFrom(TypeOf<TTDBBauteil>()) && TypeRegistry::ScopeOf(*t) == u"tdb40"_s)
            all.push_back(t);
    // The bases the families derive from are no components of their own.
    std::vector<const TypeInfo*> classes;
    // A class is dropped as soon as another one in the first list inherits from it. From a chain
    // A, B, C, each derived from the one before, only C remains.
    for (const TypeInfo* t : all)
        if (std::none_of(all.begin(), all.end(), [t](const TypeInfo* o) { return o != t && o->InheritsFrom(*t); }))
            classes.push_back(t);
    return classes;
}

void BuildBauteile(TTDB40& tdb, const TTDB40BuildSize& size)
{
    TTDBRoot& root = *tdb.Root();
    // Starts far above the counter in BuildTDB40, which begins at 1, to keep the values of the two
    // apart.
    int n = 100000;
    BuildListen(root.BauteilGrp(), size.BauteileProKlasse, 0, n);
    BuildListen(root.ArmaturGrp(), size.BauteileProKlasse, 0, n);
    // Both trees must stand before links are set, since each can hold targets for the other. The
    // additions come last because one of their links is meant to stay empty, and BuildLinks sets
    // empty links.
    BuildArmaturen(root.ArmaturGrp());
    BuildLinks(root, root.BauteilGrp());
    BuildLinks(root, root.ArmaturGrp());
    BuildZugaben(*root.BauteilGrp(), size.Zugaben);
}

TTDB40BuildSize RealisticBuildSize()
{
    // BauteileProKlasse and Zugaben keep their defaults of 1 and 3.
    TTDB40BuildSize size;
    size.WerkstoffeProListe = 20;
    size.DimensionenProArt = 75;
    size.Artikel = 100000;
    size.Stuetzstellen = 20;
    size.ParamListenEintraege = 10;
    size.Saegen = 5;
    size.Hebezeuge = 5;
    size.BSMZeilen = 20;
    size.SaegenEintraege = 5;
    size.TabellenZeilen = 40;
    return size;
}

// The build must define KP7_DEMO_TDB_FILE as a string literal, since QStringLiteral takes nothing
// else.
QString DemoTDBPath() { return QStringLiteral(KP7_DEMO_TDB_FILE); }

QString DemoMediaPath() { return QFileInfo(DemoTDBPath()).absolutePath() + QStringLiteral("/Media/"); }

void UseDemoMediaKeys()
{
    nlib::SetOccMediaKeys(nlib::ReadOccMediaKeys(QFileInfo(DemoTDBPath()).absolutePath() + QStringLiteral("/media-signing-key.pub")));
}

void SignTestMedia(const QString& folder)
{
    const QDir media(folder);
    QStringList files;
    QDirIterator it(media.absolutePath(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relative = media.relativeFilePath(it.next());
        // The description and signature of an earlier call are left out, so a folder can be signed
        // again after a change. The comparison uses the relative path, so files of the same name
        // in a subfolder are still listed.
        if (relative != QString::fromUtf16(nlib::kOccMediaDescriptionName) && relative != QString::fromUtf16(nlib::kOccMediaSignatureName))
            files << relative;
    }
    // Directory iteration has no fixed order; sorting makes the description depend on the files
    // alone.
    files.sort();
    QByteArray description;
    for (const QString& relative : files) {
        QFile file(media.filePath(relative));
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + relative.toStdString());
        // One line per file: the hash of its content, two spaces, the path relative to the folder,
        // and a line feed.
        description += nlib::OccSha256Hex(file.readAll()) + "  " + relative.toUtf8() + '\n';
    }
    EVP_PKEY* key = nullptr;
    EVP_PKEY_CTX* kctx = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    // The chain stops at the first failing step, and the context is released either way; freeing a
    // null context does nothing.
    const bool made = kctx && EVP_PKEY_keygen_init(kctx) == 1 && EVP_PKEY_keygen(kctx, &key) == 1;
    EVP_PKEY_CTX_free(kctx);
    if (!made)
        throw std::runtime_error("no key");
    // The signature covers exactly the bytes written below. Both results are taken before the key
    // is freed, and the private key is not stored, so a later change of the folder needs a new
    // call.
    const QByteArray signature = nlib::SignEd25519(key, description);
    const QByteArray publicKey = nlib::Ed25519PublicKey(key);
    EVP_PKEY_free(key);
    const bool ok = !signature.isEmpty() && !publicKey.isEmpty();
    QFile out(media.filePath(QString::fromUtf16(nlib::kOccMediaDescriptionName)));
    QFile sig(media.filePath(QString::fromUtf16(nlib::kOccMediaSignatureName)));
    // An Ed25519 signature is 64 bytes long, so another count means a failed write. Neither file
    // is opened if signing failed.
    if (!ok || !out.open(QIODevice::WriteOnly) || out.write(description) != description.size()
        || !sig.open(QIODevice::WriteOnly) || sig.write(signature) != 64)
        throw std::runtime_error("cannot sign " + folder.toStdString());
    nlib::SetOccMediaKeys({publicKey});
}

void BuildBasicData(TTDB40& tdb, const TTDB40BuildSize& size)
{
    TTDBBasicGrp& basic = *tdb.Root()->BasicGrp();
    BuildWerkstoffe(*basic.WerkstoffGrp(), size);
    BuildDimensionen(*basic.DimensionGrp(), size);
}

void BuildTDB40(TTDB40& tdb, const TTDB40BuildSize& size, const QString& workDir)
{
    TTDBRoot& root = *tdb.Root();
    TTDBBasicGrp& basic = *root.BasicGrp();
    BuildWerkstoffe(*basic.WerkstoffGrp(), size);
    BuildDimensionen(*basic.DimensionGrp(), size);
    BuildArtikel(*basic.DatanormGrp(), size, workDir);
    // A document stores its segments in the order they were made, and a loaded one makes them
    // in the order the root's groups refer to them: the catalogue and the valves before the
    // machines and the pre-calculation. Built in that order, a reloaded document saves the
    // same bytes again.
    BuildBauteile(tdb, size);

    // The generic values go in first, and the builders below then overwrite the fields they care
    // about. Run the other way round, FillTree would replace saw widths, rates and times with
    // counter values.
    int n = 1;
    FillTree(root.ParamGrp(), n);
    FillTree(root.MaschineGrp(), n);
    FillTree(root.VorkalkulationGrp(), n);
    BuildParamListen(*root.ParamGrp(), size, n);
    BuildMaschinen(*root.MaschineGrp(), size);
    BuildVorkalkulation(*root.VorkalkulationGrp(), *root.MaschineGrp(), size);
    // The tube sizes made at the start serve as bounds for the intervals in both groups.
    TRohrDimensionList& dims = *basic.DimensionGrp()->RohrDimensionList();
    BuildFunktionen(root.ParamGrp(), dims, size);
    BuildFunktionen(root.VorkalkulationGrp(), dims, size);
    for (int32_t i = 0; i < 3; ++i)
        root.IncRevision();
    // Setup runs once, after the last value and link is in place.
    tdb.Setup();
}

} // namespace tdb40::test
