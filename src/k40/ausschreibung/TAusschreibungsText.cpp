/*
 * Keeps a tree of tender-text templates per language and expands them into finished text. The
 * catalogue owns a language list and one parameter object; below each language lie product sets,
 * some nested, with items at the leaves that hold a long and a short template. An item asked for
 * its text looks up the catalogue above it and passes the template and the shared parameters to
 * ExpandAuTxt. That function resolves the section markers, then inserts the parameter values, then
 * wraps the lines. The sets create their children in their constructors and delete them in the
 * common base class. The registrations at the end name the members that are read and written.
 */
#include "k40/ausschreibung/TAusschreibungsText.h"

#include "k40/ausschreibung/TAuTxtParameter.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLBinReader.h"
#include "nlib/util/NLib5StrUtils.h"

#include <QLocale>

using namespace nlib;
using namespace Qt::StringLiterals;

namespace k40 {

namespace {

// Markers stand between blanks, line breaks or the ends of the text.
bool AuTxtIsSeparator(QChar ch) { return ch == u' ' || ch == u'\r' || ch == u'\n'; }

/// The first whole-word occurrence of AWord at or after AFrom; -1 when there is none.
qsizetype AuTxtFindWord(const QString& AText, const QString& AWord, qsizetype AFrom)
{
    // After a hit inside a longer word the search resumes one character further on. The comparison
    // is case-sensitive, unlike the one for parameter names.
    for (qsizetype pos = AText.indexOf(AWord, AFrom); pos >= 0; pos = AText.indexOf(AWord, pos + 1)) {
        const qsizetype end = pos + AWord.size();
        // The end-of-text tests come first so that no character outside the string is read.
        // Punctuation and tabs are not separators, so "endStahl," with its comma does not count as
        // a marker.
        if ((pos == 0 || AuTxtIsSeparator(AText[pos - 1])) && (end == AText.size() || AuTxtIsSeparator(AText[end])))
            return pos;
    }
    return -1;
}

/// Removes AText[AFrom, ATo) with one blank on each side of it; one blank stays where the words on
/// both sides would otherwise touch.
void AuTxtRemoveSpan(QString& AText, qsizetype AFrom, qsizetype ATo)
{
    // At most one blank is taken on each side. With two blanks in front, one survives and already
    // separates the words.
    if (AFrom > 0 && AText[AFrom - 1] == u' ')
        --AFrom;
    if (ATo < AText.size() && AText[ATo] == u' ')
        ++ATo;
    // Looks at the neighbours that remain after the widening. In "Rohr beginX a endX blank" the
    // span from 5 to 18 grows to 4 to 19, its neighbours are "r" and "b", and one blank is put
    // back: "Rohr blank". Next to a line break or a text end nothing is put back, so no stray
    // blank is left there.
    const bool wordBefore = AFrom > 0 && !AuTxtIsSeparator(AText[AFrom - 1]);
    const bool wordAfter = ATo < AText.size() && !AuTxtIsSeparator(AText[ATo]);
    AText.replace(AFrom, ATo - AFrom, wordBefore && wordAfter ? u" "_s : QString());
}

/// One section: each pass pairs the first end marker left with the nearest begin marker before it;
/// the enclosed text stays when the section is on and goes with the markers when it is off. An end
/// marker without a begin marker is removed alone; a lone begin marker stays.
void AuTxtExpandSection(QString& AText, const QString& AName, bool AOn)
{
    // AName comes without "sec", so section secStahl is written as beginStahl and endStahl in a
    // template.
    const QString beginWord = u"begin"_s + AName;
    const QString endWord = u"end"_s + AName;
    // Each pass starts again at 0 because a removal shifts the positions. The loop ends because
    // every pass removes the end marker it found.
    for (qsizetype e = AuTxtFindWord(AText, endWord, 0); e >= 0; e = AuTxtFindWord(AText, endWord, 0)) {
        qsizetype b = -1;
        // Keeps the last begin marker before e. In "beginX a beginX b endX c endX" the first end
        // marker thus takes the inner begin marker, and the next pass pairs the outer two.
        for (qsizetype hit = AuTxtFindWord(AText, beginWord, 0); hit >= 0 && hit < e;
             hit = AuTxtFindWord(AText, beginWord, hit + 1))
            b = hit;
        // Requires a begin marker: without one there is no telling where the dropped text would
        // start, so the code below removes just the end marker.
        if (b >= 0 && !AOn) {
            AuTxtRemoveSpan(AText, b, e + endWord.size());
            continue;
        }
        // The end marker goes first. It lies behind the begin marker, so b stays correct; in the
        // reverse order e would have to be recalculated. "Rohr beginX a endX blank" becomes "Rohr
        // beginX a blank" and then "Rohr a blank".
        AuTxtRemoveSpan(AText, e, e + endWord.size());
        if (b >= 0)
            AuTxtRemoveSpan(AText, b, b + beginWord.size());
    }
}

} // namespace

// Works on a copy, so the stored template keeps its markers and names and can be expanded again
// with other parameters.
QString ExpandAuTxt(const QString& ATemplate, const TAuTxtParameter& AParameter)
{
    QString text = ATemplate;
    // Sections come before parameters, so that a parameter value containing a marker word is not
    // taken for a marker. An outer section that is off takes the markers inside it along, whatever
    // the switches of those inner sections say.
    for (int32_t i = 0; i < AParameter.SectionCount(); ++i)
        AuTxtExpandSection(text, AParameter.GetSectionName(i), AParameter.GetSectionValue(AParameter.GetSectionID(i)));
    // Plain substring replacement without regard to case or word limits, so
    // "pardeltat/parLeistungIst" has both names filled in. The names are handled one after
    // another: a value that itself contains the name of a later parameter is expanded as well.
    for (int32_t i = 0; i < AParameter.ParamCount(); ++i)
        text.replace(AParameter.GetParamName(i), AParameter.GetParamValue(AParameter.GetParamID(i)),
                     Qt::CaseInsensitive);
    // Wrapping has to come last, because dropped sections and inserted values change the line
    // lengths.
    return WrapText(text, 40);
}

// -- TAuTxtItem

TAuTxtItem::TAuTxtItem(TNLCustomNode* parent) : TNLNode(parent) {}

// Stores the raw template; markers and names are neither checked nor expanded before LangText is
// called.
void TAuTxtItem::SetDefineLang(const QString& AValue)
{
    FDefineLang = AValue;
    Change();
}

void TAuTxtItem::SetDefineKurz(const QString& AValue)
{
    FDefineKurz = AValue;
    Change();
}

// Expands anew on each call, so the result follows the current switches and values without any
// refresh. The item must sit below a TAusschreibungsText, as the parent found is dereferenced at
// once.
QString TAuTxtItem::LangText() const
{
    return ExpandAuTxt(FDefineLang, *FindParent<TAusschreibungsText>()->Parameter());
}

// Uses the same parameter object as LangText, so both texts of an item always reflect the same
// settings.
QString TAuTxtItem::KurzText() const
{
    return ExpandAuTxt(FDefineKurz, *FindParent<TAusschreibungsText>()->Parameter());
}

// Replaces both templates. The long one lists all sections and parameters, so that one item shows
// the effect of each; the short one has two fixed lines without markers. Like LangText it needs
// the catalogue above it.
void TAuTxtItem::CreateTestData()
{
    SetDefineLang(FindParent<TAusschreibungsText>()->Parameter()->GetTestData());
    SetDefineKurz(u"Kurztext Zeile 1\r\nKurztext Zeile 2"_s);
}

// -- the sets

TAuTxtCustomSet::TAuTxtCustomSet(TNLCustomNode* parent) : TNLCustomNode(parent) {}

// The set owns the nodes in FChildren and deletes them from last to first. The members of the
// derived set are already destroyed by then, so a child's destructor must not reach back into
// them.
TAuTxtCustomSet::~TAuTxtCustomSet()
{
    for (auto it = FChildren.rbegin(); it != FChildren.rend(); ++it)
        delete *it;
}

// Any index outside the list, negative ones included, gives null and does not throw, so callers
// that walk the tree can test the result.
TNLCustomNode* TAuTxtCustomSet::GetItem(int32_t AIndex) const
{
    return AIndex >= 0 && size_t(AIndex) < FChildren.size() ? FChildren[size_t(AIndex)] : nullptr;
}

// The same set class is used twice, once per material. The name handed to Own is what tells the
// two apart.
TAuTxtWSHeizungsverteiler::TAuTxtWSHeizungsverteiler(TNLCustomNode* parent)
    : TAuTxtCustomSet(parent), FStahl(Own(new TAuTxtHeizungsverteiler(this), u"Stahl"_s)),
      FEdelstahl(Own(new TAuTxtHeizungsverteiler(this), u"Edelstahl"_s))
{}

// Sets with a fixed name return it here and are passed to Own without one. TAuTxtHeizungsverteiler
// has no such method, because its two instances need different names.
QString TAuTxtWSHeizungsverteiler::GetName() { return u"Heizungsverteiler"_s; }

// C++ initialises members in the order of their declaration in the class, not in the order of this
// list. Keep both orders the same when adding an item, or the Own calls run in another sequence
// than it appears here.
TAuTxtHeizungsverteiler::TAuTxtHeizungsverteiler(TNLCustomNode* parent)
    : TAuTxtCustomSet(parent), FEinkammer(Own(new TAuTxtItem(this), u"Einkammer"_s)),
      FDoppelkammer(Own(new TAuTxtItem(this), u"Doppelkammer"_s)),
      FDoppelkVorekA(Own(new TAuTxtItem(this), u"Doppelk. Vorek a"_s)),
      FDoppelkVorekB(Own(new TAuTxtItem(this), u"Doppelk. Vorek b"_s)), FTypQ(Own(new TAuTxtItem(this), u"TypQ"_s)),
      FTypQVorekA(Own(new TAuTxtItem(this), u"TypQ Vorek a"_s)),
      FTypQVorekB(Own(new TAuTxtItem(this), u"TypQ Vorek b"_s)), FRundrohr(Own(new TAuTxtItem(this), u"Rundrohr"_s))
{}

// "Doppelkammer" and "TypQ" are also item names in other sets, so a name identifies an item only
// together with the set above it.
TAuTxtKesselverteiler::TAuTxtKesselverteiler(TNLCustomNode* parent)
    : TAuTxtCustomSet(parent), FMORVI(Own(new TAuTxtItem(this), u"MORVI"_s)),
      FDoppelkammer(Own(new TAuTxtItem(this), u"Doppelkammer"_s)), FCalvex(Own(new TAuTxtItem(this), u"Calvex"_s)),
      FTypQ(Own(new TAuTxtItem(this), u"TypQ"_s)), FFERNO(Own(new TAuTxtItem(this), u"FERNO"_s)),
      FFERNOF(Own(new TAuTxtItem(this), u"FERNO-F"_s))
{}

QString TAuTxtKesselverteiler::GetName() { return u"Kesselverteiler"_s; }

TAuTxtLUNOX::TAuTxtLUNOX(TNLCustomNode* parent)
    : TAuTxtCustomSet(parent), FDoppelkammer(Own(new TAuTxtItem(this), u"Doppelkammer"_s))
{}

QString TAuTxtLUNOX::GetName() { return u"LUNOX"_s; }

TAuTxtSanEinkammer::TAuTxtSanEinkammer(TNLCustomNode* parent)
    : TAuTxtCustomSet(parent), FEdelstahlFixAbst(Own(new TAuTxtItem(this), u"Edelstahl Fix. Abst"_s)),
      FEdelstahlVarAbst(Own(new TAuTxtItem(this), u"Edelstahl Var. Abst"_s)),
      FVerzinkt(Own(new TAuTxtItem(this), u"Verzinkt"_s))
{}

QString TAuTxtSanEinkammer::GetName() { return u"Einkammer"_s; }

TAuTxtSanTypQ::TAuTxtSanTypQ(TNLCustomNode* parent)
    : TAuTxtCustomSet(parent), FEdelstahl(Own(new TAuTxtItem(this), u"Edelstahl"_s)),
      FVerzinkt(Own(new TAuTxtItem(this), u"Verzinkt"_s))
{}

QString TAuTxtSanTypQ::GetName() { return u"TypQ"_s; }

TAuTxtSanRundrohr::TAuTxtSanRundrohr(TNLCustomNode* parent)
    : TAuTxtCustomSet(parent), FEdelstahl(Own(new TAuTxtItem(this), u"Edelstahl"_s))
{}

QString TAuTxtSanRundrohr::GetName() { return u"Rundrohr"_s; }

// Its children are sets and not items, which puts the items one level deeper than in most
// neighbouring sets. Code that walks the catalogue must not assume a fixed depth.
TAuTxtSanitaerverteiler::TAuTxtSanitaerverteiler(TNLCustomNode* parent)
    : TAuTxtCustomSet(parent), FSanEinkammer(Own(new TAuTxtSanEinkammer(this))), FSanTypQ(Own(new TAuTxtSanTypQ(this))),
      FSanRundrohr(Own(new TAuTxtSanRundrohr(this)))
{}

QString TAuTxtSanitaerverteiler::GetName() { return u"Sanitärverteiler"_s; }

TAuTxtIsolierung::TAuTxtIsolierung(TNLCustomNode* parent)
    : TAuTxtCustomSet(parent), FPUStandardEnd(Own(new TAuTxtItem(this), u"PU Standard-2 Böden"_s)),
      FPUStandardMitte(Own(new TAuTxtItem(this), u"PU Standard-lfdm"_s)),
      FPUKessel(Own(new TAuTxtItem(this), u"PU Kesselverteiler"_s)),
      FPUFERNOEnd(Own(new TAuTxtItem(this), u"PU FERNO-Endstück"_s)),
      FPUFERNOMitte(Own(new TAuTxtItem(this), u"PU FERNO-Mittelstück"_s)),
      FPULUNOXEnd(Own(new TAuTxtItem(this), u"PU LUNOX-Endstück"_s)),
      FPULUNOXMitte(Own(new TAuTxtItem(this), u"PU LUNOX-Mittelstück"_s)),
      FPUshadeKessel(Own(new TAuTxtItem(this), u"PUshade Kesselverteiler"_s)),
      FPUshadeFERNOEnd(Own(new TAuTxtItem(this), u"PUshade FERNO-Endstück"_s)),
      FPUshadeFERNOMitte(Own(new TAuTxtItem(this), u"PUshade FERNO-Mittelstück"_s)),
      FMineralfaserEnd(Own(new TAuTxtItem(this), u"Mineralfaser-2 Böden"_s)),
      FMineralfaserMitte(Own(new TAuTxtItem(this), u"Mineralfaser-lfdm"_s))
{}

QString TAuTxtIsolierung::GetName() { return u"Isolierung"_s; }

// Assigns the same twelve names that the constructor passes to Own, replacing whatever names the
// items have at that moment. A name changed in one of the two places must be changed in the other
// too.
void TAuTxtIsolierung::Setup()
{
    // The base class runs first, so the names assigned below have the last word.
    TAuTxtCustomSet::Setup();
    FPUStandardEnd->SetName(u"PU Standard-2 Böden"_s);
    FPUStandardMitte->SetName(u"PU Standard-lfdm"_s);
    FPUKessel->SetName(u"PU Kesselverteiler"_s);
    FPUFERNOEnd->SetName(u"PU FERNO-Endstück"_s);
    FPUFERNOMitte->SetName(u"PU FERNO-Mittelstück"_s);
    FPULUNOXEnd->SetName(u"PU LUNOX-Endstück"_s);
    FPULUNOXMitte->SetName(u"PU LUNOX-Mittelstück"_s);
    FPUshadeKessel->SetName(u"PUshade Kesselverteiler"_s);
    FPUshadeFERNOEnd->SetName(u"PUshade FERNO-Endstück"_s);
    FPUshadeFERNOMitte->SetName(u"PUshade FERNO-Mittelstück"_s);
    FMineralfaserEnd->SetName(u"Mineralfaser-2 Böden"_s);
    FMineralfaserMitte->SetName(u"Mineralfaser-lfdm"_s);
}

TAuTxtKonsole::TAuTxtKonsole(TNLCustomNode* parent)
    : TAuTxtCustomSet(parent), FWandkonsole85(Own(new TAuTxtItem(this), u"Wandkonsole 85"_s)),
      FWandkonsole200(Own(new TAuTxtItem(this), u"Wandkonsole 200"_s)),
      FStandkonsole85(Own(new TAuTxtItem(this), u"Standkonsole 85"_s)),
      FStandkonsole200(Own(new TAuTxtItem(this), u"Standkonsole 200"_s))
{}

QString TAuTxtKonsole::GetName() { return u"Konsole"_s; }

TAuTxtWandbefestigung::TAuTxtWandbefestigung(TNLCustomNode* parent)
    : TAuTxtCustomSet(parent), FTyp6055mitBand(Own(new TAuTxtItem(this), u"60/55 mit Band"_s)),
      FTyp6055(Own(new TAuTxtItem(this), u"60/55"_s)), FTyp8070mitBand(Own(new TAuTxtItem(this), u"80/70 mit Band"_s)),
      FTyp8070(Own(new TAuTxtItem(this), u"80/70"_s)), FTyp110100(Own(new TAuTxtItem(this), u"110/100"_s)),
      FTyp110150(Own(new TAuTxtItem(this), u"110/150"_s)), FTyp160130(Own(new TAuTxtItem(this), u"160/130"_s))
{}

QString TAuTxtWandbefestigung::GetName() { return u"Wandbefestigung"_s; }

TAuTxtZubehoer::TAuTxtZubehoer(TNLCustomNode* parent)
    : TAuTxtCustomSet(parent), FLufttopf(Own(new TAuTxtItem(this), u"Lufttopf"_s)),
      FBezeichnungsschild(Own(new TAuTxtItem(this), u"Bezeichnungsschild"_s)),
      FEntleerrinne(Own(new TAuTxtItem(this), u"Entleerrinne"_s)),
      FHalterungEntlRinne(Own(new TAuTxtItem(this), u"Halterung für Entleerrinne"_s)),
      FRedStueck(Own(new TAuTxtItem(this), u"Red.-Stück"_s)),
      FRedStueck2inch(Own(new TAuTxtItem(this), u"Red.-Stück 2\""_s)),
      FFERNOFlanschStutzen(Own(new TAuTxtItem(this), u"FERNO Flanschstutzen"_s)),
      FStopfen(Own(new TAuTxtItem(this), u"Stopfen"_s)),
      FReduktionsnippel(Own(new TAuTxtItem(this), u"Reduktionsnippel"_s))
{}

QString TAuTxtZubehoer::GetName() { return u"Zubehör"_s; }

TAuTxtHydraulischeWeiche::TAuTxtHydraulischeWeiche(TNLCustomNode* parent)
    : TAuTxtCustomSet(parent), FHYS6080(Own(new TAuTxtItem(this), u"HYS Typ 60 und 80"_s)),
      FHYSVierkant(Own(new TAuTxtItem(this), u"HYS Vierkant"_s)),
      FHYSVierkantMitReinigung(Own(new TAuTxtItem(this), u"HYS Vierkant mit Reinigung"_s)),
      FHYSRund(Own(new TAuTxtItem(this), u"HYS Rund"_s)),
      FHYSRundMitReinigung(Own(new TAuTxtItem(this), u"HYS Rund mit Reinigung"_s))
{}

QString TAuTxtHydraulischeWeiche::GetName() { return u"Hydraulische Weiche"_s; }

TAuTxtHYSIsolierung::TAuTxtHYSIsolierung(TNLCustomNode* parent)
    : TAuTxtCustomSet(parent), FKleinPU(Own(new TAuTxtItem(this), u"HYS-ISO 60/80 PU-Hartschaum"_s)),
      FKleinPUshade(Own(new TAuTxtItem(this), u"HYS-ISO 60/80 PUshade"_s)),
      FVierkantPU(Own(new TAuTxtItem(this), u"HYS-ISO Vierkant PU-Hartschaum"_s)),
      FVierkantMF(Own(new TAuTxtItem(this), u"HYS-ISO Vierkant Mineralfaser"_s)),
      FRundMF(Own(new TAuTxtItem(this), u"HYS-ISO Rund Mineralfaser"_s))
{}

QString TAuTxtHYSIsolierung::GetName() { return u"HYS Isolierug"_s; }

TAuTxtHYSZubehoer::TAuTxtHYSZubehoer(TNLCustomNode* parent)
    : TAuTxtCustomSet(parent), FEntlueftungsSet(Own(new TAuTxtItem(this), u"Entlueftungs-und Entleerset 1/2\""_s)),
      FMagnetitabscheider(Own(new TAuTxtItem(this), u"Magnetitabscheider"_s))
{}

QString TAuTxtHYSZubehoer::GetName() { return u"HYS Zubehör"_s; }

// -- languages

TAuTxtLanguage::TAuTxtLanguage(TNLCustomNode* parent)
    : TAuTxtCustomSet(parent), FWSHeizungsverteiler(Own(new TAuTxtWSHeizungsverteiler(this))),
      FKesselverteiler(Own(new TAuTxtKesselverteiler(this))), FLUNOX(Own(new TAuTxtLUNOX(this))),
      FSanitaerverteiler(Own(new TAuTxtSanitaerverteiler(this))), FIsolierung(Own(new TAuTxtIsolierung(this))),
      FKonsole(Own(new TAuTxtKonsole(this))), FWandbefestigung(Own(new TAuTxtWandbefestigung(this))),
      FZubehoer(Own(new TAuTxtZubehoer(this))), FHydraulischeWeiche(Own(new TAuTxtHydraulischeWeiche(this))),
      FHYSIsolierung(Own(new TAuTxtHYSIsolierung(this))), FHYSZubehoer(Own(new TAuTxtHYSZubehoer(this)))
{}

// Sets both halves of the Windows language identifier together, without calling Change. LangID,
// and with it GetName and the search in the language list, depends on them.
void TAuTxtLanguage::SetLanguage(uint16_t APrimary, uint16_t ASub)
{
    FPrimaryLanguage = APrimary;
    FSubLanguage = ASub;
}

QString TAuTxtLanguage::GetName()
{
    // The operating system's name of the language identifier: the two identifiers the catalogue
    // knows map to their locales; the name is the language's own.
    QLocale locale = QLocale::c();
    // The C locale serves as the mark for "not known" and is replaced only for the two identifiers
    // tested here.
    if (LangID() == 1031)
        locale = QLocale(QLocale::German, QLocale::Germany);
    else if (LangID() == 2057)
        locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
    // An identifier without a locale is shown as its decimal number, so the name is never empty.
    if (locale.language() == QLocale::C)
        return QString::number(LangID());
    // For 1031 this gives "Deutsch (Deutschland)", whatever language the system runs in.
    return locale.nativeLanguageName() + u" ("_s + locale.nativeTerritoryName() + u")"_s;
}

TAuTxtLanguageList::TAuTxtLanguageList(TNLCustomNode* parent)
    : TAuTxtCustomSet(parent), FDe(Own(new TAuTxtLanguage(this))), FEn(Own(new TAuTxtLanguage(this)))
{
    // A Windows language identifier is the sublanguage times 1024 plus the primary language: 1 *
    // 1024 + 7 = 1031 and 2 * 1024 + 9 = 2057. These are the two values GetName tests for, so a
    // further language needs a branch there as well.
    FDe->SetLanguage(7, 1);
    FEn->SetLanguage(9, 2);
}

// Compares the low 16 bits only, so a locale identifier with a sort order in its upper bits still
// matches: 66567 is 65536 + 1031 and finds German. There is no fallback to the primary language;
// 3079, Austrian German, gives null.
TAuTxtLanguage* TAuTxtLanguageList::GetAuTxtLanguage(int32_t ALangID) const
{
    // The static cast relies on the list holding nothing but TAuTxtLanguage children. A child of
    // another type added to the list would make it undefined behaviour.
    for (int32_t i = 0; i < GetCount(); ++i)
        if (auto* language = static_cast<TAuTxtLanguage*>(GetItem(i)); language->LangID() == (ALangID & 0xFFFF))
            return language;
    return nullptr;
}

// -- the catalogue

TAusschreibungsText::TAusschreibungsText(TNLCustomNode* parent)
    : TAuTxtCustomSet(parent), FLanguageList(Own(new TAuTxtLanguageList(this))),
      FParameter(Own(new TAuTxtParameter(this)))
{}

// Forwards to the parameter object, so the rules for unknown identifiers are the ones given there:
// false here, the error text in GetParamValue.
bool TAusschreibungsText::GetSectionValue(int32_t AIndex) const { return FParameter->GetSectionValue(AIndex); }

QString TAusschreibungsText::GetParamValue(int32_t AIndex) const { return FParameter->GetParamValue(AIndex); }

namespace {
// Visits the tree below ANode depth first and fills the items it meets; sets are merely passed
// through.
void AuTxtCreateTestData(TNLCustomNode* ANode)
{
    for (int32_t i = 0; i < ANode->GetCount(); ++i) {
        TNLCustomNode* child = ANode->GetItem(i);
        // GetItem may answer null, and the calls below need a real node.
        if (!child)
            continue;
        if (auto* item = dynamic_cast<TAuTxtItem*>(child))
            item->CreateTestData();
        // Descends into every child whatever its type, so nested sets such as those of the
        // Sanitärverteiler are reached without special treatment.
        AuTxtCreateTestData(child);
    }
}
} // namespace

// Starts at the language list and not at the catalogue itself, so the parameter object is not
// visited and keeps its values. The templates of both languages are overwritten.
void TAusschreibungsText::CreateTestData() { AuTxtCreateTestData(FLanguageList); }

// Sets the flag and never takes it back. Code that loads into the same object again and wants to
// learn from the flag whether this load reached the catalogue has to clear it beforehand.
void TAusschreibungsText::RTTI_PostLoad(TNLBinReader&) { FLoadedAsCatalogue = true; }

// Hands out the slot by reference, so that callers can fill it as well as read it.
ProcessSlot<TAusschreibungsText*>& AusschreibungsTextSlot()
{
    // A local static is created on the first call, which keeps it independent of the
    // initialisation order of other global objects, and C++ makes that creation thread-safe.
    static ProcessSlot<TAusschreibungsText*> slot("tender-text catalogue");
    return slot;
}

// Reads the slot on each call. A caller that keeps the pointer does not notice when the slot is
// given another catalogue.
TAusschreibungsText* AusschreibungsText() { return AusschreibungsTextSlot().Get(); }

NL_REGISTER_CLASS(TAuTxtItem, "K40.Ausschreibung.Text")
{
    using C = TAuTxtItem;
    // The long template is registered under a second name, FDefineText; the short one has no
    // alias.
    c.Field(u"FDefineLang", &C::FDefineLang).IO().Alias(u"FDefineText");
    c.Field(u"FDefineKurz", &C::FDefineKurz).IO();
}

// Registers no member, so the child list as such is not described. Each derived set must therefore
// name its children itself: an item that is created with Own but has no Field line below is left
// out.
NL_REGISTER_CLASS(TAuTxtCustomSet, "K40.Ausschreibung.Text") {}

NL_REGISTER_CLASS(TAuTxtWSHeizungsverteiler, "K40.Ausschreibung.Text")
{
    using C = TAuTxtWSHeizungsverteiler;
    // These strings are the registered names of the members and independent of the display names
    // given to Own, so a display name can change without touching them.
    c.Field(u"FStahl", &C::FStahl).IO();
    c.Field(u"FEdelstahl", &C::FEdelstahl).IO();
}

NL_REGISTER_CLASS(TAuTxtHeizungsverteiler, "K40.Ausschreibung.Text")
{
    using C = TAuTxtHeizungsverteiler;
    c.Field(u"FEinkammer", &C::FEinkammer).IO();
    c.Field(u"FDoppelkammer", &C::FDoppelkammer).IO();
    c.Field(u"FDoppelkVorekA", &C::FDoppelkVorekA).IO();
    c.Field(u"FDoppelkVorekB", &C::FDoppelkVorekB).IO();
    c.Field(u"FTypQ", &C::FTypQ).IO();
    c.Field(u"FTypQVorekA", &C::FTypQVorekA).IO();
    c.Field(u"FTypQVorekB", &C::FTypQVorekB).IO();
    c.Field(u"FRundrohr", &C::FRundrohr).IO();
}

NL_REGISTER_CLASS(TAuTxtKesselverteiler, "K40.Ausschreibung.Text")
{
    using C = TAuTxtKesselverteiler;
    c.Field(u"FMORVI", &C::FMORVI).IO();
    c.Field(u"FDoppelkammer", &C::FDoppelkammer).IO();
    c.Field(u"FCalvex", &C::FCalvex).IO();
    c.Field(u"FTypQ", &C::FTypQ).IO();
    c.Field(u"FFERNO", &C::FFERNO).IO();
    c.Field(u"FFERNOF", &C::FFERNOF).IO();
}

NL_REGISTER_CLASS(TAuTxtLUNOX, "K40.Ausschreibung.Text")
{
    using C = TAuTxtLUNOX;
    c.Field(u"FDoppelkammer", &C::FDoppelkammer).IO();
}

NL_REGISTER_CLASS(TAuTxtSanEinkammer, "K40.Ausschreibung.Text")
{
    using C = TAuTxtSanEinkammer;
    c.Field(u"FEdelstahlFixAbst", &C::FEdelstahlFixAbst).IO();
    c.Field(u"FEdelstahlVarAbst", &C::FEdelstahlVarAbst).IO();
    c.Field(u"FVerzinkt", &C::FVerzinkt).IO();
}

NL_REGISTER_CLASS(TAuTxtSanTypQ, "K40.Ausschreibung.Text")
{
    using C = TAuTxtSanTypQ;
    c.Field(u"FEdelstahl", &C::FEdelstahl).IO();
    c.Field(u"FVerzinkt", &C::FVerzinkt).IO();
}

NL_REGISTER_CLASS(TAuTxtSanRundrohr, "K40.Ausschreibung.Text")
{
    using C = TAuTxtSanRundrohr;
    c.Field(u"FEdelstahl", &C::FEdelstahl).IO();
}

NL_REGISTER_CLASS(TAuTxtSanitaerverteiler, "K40.Ausschreibung.Text")
{
    using C = TAuTxtSanitaerverteiler;
    c.Field(u"FSanEinkammer", &C::FSanEinkammer).IO();
    c.Field(u"FSanTypQ", &C::FSanTypQ).IO();
    c.Field(u"FSanRundrohr", &C::FSanRundrohr).IO();
}

NL_REGISTER_CLASS(TAuTxtIsolierung, "K40.Ausschreibung.Text")
{
    using C = TAuTxtIsolierung;
    c.Field(u"FPUStandardEnd", &C::FPUStandardEnd).IO();
    // The alias leads the single name FPUStandard to the item "PU Standard-lfdm"; the item for the
    // two ends answers to its own name alone.
    c.Field(u"FPUStandardMitte", &C::FPUStandardMitte).IO().Alias(u"FPUStandard");
    c.Field(u"FPUKessel", &C::FPUKessel).IO();
    c.Field(u"FPUFERNOEnd", &C::FPUFERNOEnd).IO();
    c.Field(u"FPUFERNOMitte", &C::FPUFERNOMitte).IO();
    c.Field(u"FPULUNOXEnd", &C::FPULUNOXEnd).IO();
    c.Field(u"FPULUNOXMitte", &C::FPULUNOXMitte).IO();
    c.Field(u"FPUshadeKessel", &C::FPUshadeKessel).IO();
    c.Field(u"FPUshadeFERNOEnd", &C::FPUshadeFERNOEnd).IO();
    c.Field(u"FPUshadeFERNOMitte", &C::FPUshadeFERNOMitte).IO();
    c.Field(u"FMineralfaserEnd", &C::FMineralfaserEnd).IO();
    // The same arrangement as for FPUStandardMitte: FMineralfaser leads to the "lfdm" item.
    c.Field(u"FMineralfaserMitte", &C::FMineralfaserMitte).IO().Alias(u"FMineralfaser");
}

NL_REGISTER_CLASS(TAuTxtKonsole, "K40.Ausschreibung.Text")
{
    using C = TAuTxtKonsole;
    c.Field(u"FWandkonsole85", &C::FWandkonsole85).IO();
    c.Field(u"FWandkonsole200", &C::FWandkonsole200).IO();
    c.Field(u"FStandkonsole85", &C::FStandkonsole85).IO();
    c.Field(u"FStandkonsole200", &C::FStandkonsole200).IO();
}

NL_REGISTER_CLASS(TAuTxtWandbefestigung, "K40.Ausschreibung.Text")
{
    using C = TAuTxtWandbefestigung;
    c.Field(u"FTyp6055mitBand", &C::FTyp6055mitBand).IO();
    c.Field(u"FTyp6055", &C::FTyp6055).IO();
    c.Field(u"FTyp8070mitBand", &C::FTyp8070mitBand).IO();
    c.Field(u"FTyp8070", &C::FTyp8070).IO();
    c.Field(u"FTyp110100", &C::FTyp110100).IO();
    c.Field(u"FTyp110150", &C::FTyp110150).IO();
    c.Field(u"FTyp160130", &C::FTyp160130).IO();
}

NL_REGISTER_CLASS(TAuTxtZubehoer, "K40.Ausschreibung.Text")
{
    using C = TAuTxtZubehoer;
    c.Field(u"FLufttopf", &C::FLufttopf).IO();
    c.Field(u"FBezeichnungsschild", &C::FBezeichnungsschild).IO();
    c.Field(u"FEntleerrinne", &C::FEntleerrinne).IO();
    c.Field(u"FHalterungEntlRinne", &C::FHalterungEntlRinne).IO();
    c.Field(u"FRedStueck", &C::FRedStueck).IO();
    c.Field(u"FRedStueck2inch", &C::FRedStueck2inch).IO();
    c.Field(u"FFERNOFlanschStutzen", &C::FFERNOFlanschStutzen).IO();
    c.Field(u"FStopfen", &C::FStopfen).IO();
    c.Field(u"FReduktionsnippel", &C::FReduktionsnippel).IO();
}

NL_REGISTER_CLASS(TAuTxtHydraulischeWeiche, "K40.Ausschreibung.Text")
{
    using C = TAuTxtHydraulischeWeiche;
    c.Field(u"FHYS6080", &C::FHYS6080).IO();
    c.Field(u"FHYSVierkant", &C::FHYSVierkant).IO();
    c.Field(u"FHYSVierkantMitReinigung", &C::FHYSVierkantMitReinigung).IO();
    c.Field(u"FHYSRund", &C::FHYSRund).IO();
    c.Field(u"FHYSRundMitReinigung", &C::FHYSRundMitReinigung).IO();
}

NL_REGISTER_CLASS(TAuTxtHYSIsolierung, "K40.Ausschreibung.Text")
{
    using C = TAuTxtHYSIsolierung;
    c.Field(u"FKleinPU", &C::FKleinPU).IO();
    c.Field(u"FKleinPUshade", &C::FKleinPUshade).IO();
    c.Field(u"FVierkantPU", &C::FVierkantPU).IO();
    c.Field(u"FVierkantMF", &C::FVierkantMF).IO();
    c.Field(u"FRundMF", &C::FRundMF).IO();
}

NL_REGISTER_CLASS(TAuTxtHYSZubehoer, "K40.Ausschreibung.Text")
{
    using C = TAuTxtHYSZubehoer;
    c.Field(u"FEntlueftungsSet", &C::FEntlueftungsSet).IO();
    c.Field(u"FMagnetitabscheider", &C::FMagnetitabscheider).IO();
}

// The primary language and sublanguage are not registered here. They come from the constructor of
// the language list, so which language a branch belongs to is decided by its place as FDe or FEn.
NL_REGISTER_CLASS(TAuTxtLanguage, "K40.Ausschreibung.Text")
{
    using C = TAuTxtLanguage;
    c.Field(u"FWSHeizungsverteiler", &C::FWSHeizungsverteiler).IO();
    c.Field(u"FKesselverteiler", &C::FKesselverteiler).IO();
    c.Field(u"FLUNOX", &C::FLUNOX).IO();
    c.Field(u"FSanitaerverteiler", &C::FSanitaerverteiler).IO();
    c.Field(u"FIsolierung", &C::FIsolierung).IO();
    c.Field(u"FKonsole", &C::FKonsole).IO();
    c.Field(u"FWandbefestigung", &C::FWandbefestigung).IO();
    c.Field(u"FZubehoer", &C::FZubehoer).IO();
    c.Field(u"FHydraulischeWeiche", &C::FHydraulischeWeiche).IO();
    c.Field(u"FHYSIsolierung", &C::FHYSIsolierung).IO();
    c.Field(u"FHYSZubehoer", &C::FHYSZubehoer).IO();
}

NL_REGISTER_CLASS(TAuTxtLanguageList, "K40.Ausschreibung.Text")
{
    using C = TAuTxtLanguageList;
    c.Field(u"FDe", &C::FDe).IO();
    c.Field(u"FEn", &C::FEn).IO();
}

// The parameter object is registered along with the texts, so the switches and values belong to
// the catalogue's data and not just the templates.
NL_REGISTER_CLASS(TAusschreibungsText, "K40.Ausschreibung.Text")
{
    using C = TAusschreibungsText;
    c.Field(u"FLanguageList", &C::FLanguageList).IO();
    c.Field(u"FParameter", &C::FParameter).IO();
    // The hook is registered by its name as a string; renaming the method requires changing this
    // string with care, as the compiler does not compare the two.
    c.Method(u"RTTI_PostLoad", &C::RTTI_PostLoad);
}

// Names the root type alone; the types of the sets and items are not requested here one by one.
void RegisterTypesOfTAusschreibungsText() { TypeOf<TAusschreibungsText>(); }

} // namespace k40
