/*
 * Supplies sample nodes for tests of typed values, together with their registration. Each value a
 * TKammer or TVerteiler creates reports to the one ValidateValue method, which looks up a rule for
 * the sender, so a test steers validation by filling Rules. TRechnung is a calculation that fails
 * in the way its fields ask for, and TAnswer stands in for the message display by recording what
 * it is shown and giving a prepared answer. RegisterTypedValueSamples brings the classes into the
 * type registry.
 */
#include "TypedValueSample.h"

#include "nlib/core/ESuperValue.h"
#include "nlib/core/TNLEnumSuperValueTRtti.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLListNodeRtti.h"
#include "nlib/core/TNLMessage.h"
#include "TestSupport.h"

namespace nlib::typedsample {

TKammer::TKammer(TNLCustomNode* parent)
    : TNLCustomNode(parent),
      m_anzahl(new TNLSVInteger(this, TNLValidateEvent(this, &TKammer::ValidateValue))),
      m_laenge(new TNLSVDouble(this, TNLValidateEvent(this, &TKammer::ValidateValue))),
      m_aktiv(new TNLSVBoolean(this, TNLValidateEvent(this, &TKammer::ValidateValue))),
      m_bezeichnung(new TNLSVString(this, TNLValidateEvent(this, &TKammer::ValidateValue))),
      m_farbe(new TNLSVColor(this, TNLValidateEvent(this, &TKammer::ValidateValue))),
      m_ebene(new TNLSVPlane(this, TNLValidateEvent(this, &TKammer::ValidateValue))),
      m_seite(new TNLSVSide(this, TNLValidateEvent(this, &TKammer::ValidateValue))),
      m_messages(new TNLMessageList)
{
}

// The values were given this node when they were created, but the message list was not, so it has
// to be freed here.
TKammer::~TKammer() { delete m_messages; }

// A sender without a rule, or with an empty one, is valid. Otherwise the rule decides, and if it
// leaves the flag alone, the caller's setting stands.
void TKammer::ValidateValue(TNLSuperValue* sender, bool& valid)
{
    auto rule = Rules.find(sender);
    if (rule == Rules.end() || !rule->second)
        valid = true;
    else
        rule->second(*sender, valid);
}

// The added values use the inherited handler, so one Rules table serves the values of both
// classes, told apart by the sender's address.
TVerteiler::TVerteiler(TNLCustomNode* parent)
    : TKammer(parent),
      m_kammern(new TNLSVIntegerEnum(this, TNLValidateEvent(this, &TKammer::ValidateValue))),
      m_durchmesser(new TNLSVDoubleEnum(this, TNLValidateEvent(this, &TKammer::ValidateValue))),
      m_seiten(new TNLSVSideEnum(this, TNLValidateEvent(this, &TKammer::ValidateValue))),
      m_berechnung(new TNLActionSuperValue(this, TNLValidateEvent(this, &TKammer::ValidateValue))),
      m_abgaenge(new TNLListNodeSuperValue(this, this, TypeOf<TNLListNode<TKammer>>(),
                                           TNLValidateEvent(this, &TKammer::ValidateValue))),
      m_typ(new TSVKammerTyp(this, TNLValidateEvent(this, &TKammer::ValidateValue))),
      m_typen(new TSVKammerTypEnum(this, TNLValidateEvent(this, &TKammer::ValidateValue)))
{
    m_seiten->AddDirect(TNLSide::Above, QStringLiteral("oben"));
    m_seiten->AddDirect(TNLSide::Under, QStringLiteral("unten"));
}

int TRechnung::Alive = 0;

// A delegating constructor cannot initialise members in its list, so both fields are assigned in
// the body.
TRechnung::TRechnung(TNLCustomNode* parent, int32_t errorID, bool strict) : TRechnung(parent)
{
    ErrorID = errorID;
    Strict = strict;
}

// The run is counted before anything can throw, so failed runs count as well. The first matching
// setting wins: with Foreign and Strict both set, the plain exception is thrown, and ErrorID
// matters only when neither is set.
void TRechnung::Execute()
{
    ++Runs;
    if (Foreign)
        throw Exception(QStringLiteral("Katalog fehlt"));
    if (Strict)
        throw ESVStrictError(QStringLiteral("Kein Stutzen passt."));
    // The ID serves twice, as the error's number and in its text: 7 gives "Kein Artikel für 7
    // gefunden."
    if (ErrorID != 0)
        throw ESVError::CreateFmt(ErrorID, u"Kein Artikel für %d gefunden.", {ErrorID});
}

void TAnswer::Show(TNLMessageList* list, bool& takeOver)
{
    // Seen holds the lines of the latest call only. Each is the state's name, a bar and the
    // message, with "|hidden" added for hidden messages, so a test can compare plain strings.
    Seen.clear();
    for (int32_t i = 0; i < list->GetCount(); ++i) {
        const TNLMessage* m = list->GetListItem(i);
        QString line = TypeOf<TNLMessageState>().EnumName(int64_t(m->State())) + u'|' + m->Message();
        if (m->Hidden())
            line += QStringLiteral("|hidden");
        Seen << line;
    }
    takeOver = TakeOver;
}

NL_REGISTER_CLASS(TKammer, "TypedSample")
{
    c.Property(u"Anzahl", &TKammer::Anzahl);
    c.Property(u"Laenge", &TKammer::Laenge);
    c.Property(u"Aktiv", &TKammer::Aktiv);
    c.Property(u"Bezeichnung", &TKammer::Bezeichnung);
    c.Property(u"Farbe", &TKammer::Farbe);
    c.Property(u"Ebene", &TKammer::Ebene);
    c.Property(u"Seite", &TKammer::Seite);
    c.Property(u"Messages", &TKammer::Messages);
}

// Only names are given, without values, so their order has to follow that of the enumerators.
NL_REGISTER_ENUM(TKammerTyp, "TypedSample") { e.Names({u"Rund", u"Eckig", u"Oval"}); }
NL_REGISTER_CLASS(TSVKammerTyp, "TypedSample") {}
NL_REGISTER_CLASS(TSVKammerTypEnum, "TypedSample") {}

// Lists just the properties this class adds; those of TKammer are registered with TKammer above.
NL_REGISTER_CLASS(TVerteiler, "TypedSample")
{
    c.Property(u"Typ", &TVerteiler::Typ);
    c.Property(u"Typen", &TVerteiler::Typen);
    c.Property(u"Kammern", &TVerteiler::Kammern);
    c.Property(u"Durchmesser", &TVerteiler::Durchmesser);
    c.Property(u"Seiten", &TVerteiler::Seiten);
    c.Property(u"Berechnung", &TVerteiler::Berechnung);
    c.Property(u"Abgaenge", &TVerteiler::Abgaenge);
}

// The two settings are registered as fields marked for IO. Runs and Foreign are not registered, so
// they stay plain test controls.
NL_REGISTER_CLASS(TRechnung, "TypedSample")
{
    c.Field(u"FErrorID", &TRechnung::ErrorID).IO();
    c.Field(u"FStrict", &TRechnung::Strict).IO();
}

void RegisterTypedValueSamples()
{
    // The list node of TKammer is named as a type of its own, because m_abgaenge is created with
    // its type information.
    kp7test::RegisterSamplePhase<TKammer, TVerteiler, TRechnung, TNLListNode<TKammer>>(u"TypedSample");
}

} // namespace nlib::typedsample

// These stand outside the namespace and therefore spell out the full type names.
NL_INSTANTIATE_LIST_NODE(nlib::typedsample::TKammer)
NL_INSTANTIATE_SUPER_VALUE(nlib::typedsample::TKammerTyp)
NL_INSTANTIATE_ENUM_SUPER_VALUE(nlib::typedsample::TKammerTyp)
