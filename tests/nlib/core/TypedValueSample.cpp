#include "TypedValueSample.h"

#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLMessage.h"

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

TKammer::~TKammer() { delete m_messages; }

void TKammer::ValidateValue(TNLSuperValue* sender, bool& valid)
{
    auto rule = Rules.find(sender);
    if (rule == Rules.end() || !rule->second)
        valid = true;
    else
        rule->second(*sender, valid);
}

void TAnswer::Show(TNLMessageList* list, bool& takeOver)
{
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

void RegisterTypedValueSamples()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    TypeRegistry::BeginRegistration(u"TypedSample");
    TypeOf<TKammer>();
    TypeRegistry::EndRegistration();
}

} // namespace nlib::typedsample
