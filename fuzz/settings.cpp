// A settings file: the XML fields of a setting holding a text, an address and a title list,
// read from the document, written back and read again.

#include "nlib/app/NLibAppInit.h"
#include "nlib/app/TNLAddress.h"
#include "nlib/app/TNLSetting.h"
#include "nlib/core/NLibInit.h"
#include "nlib/core/RttiRegistration.h"
#include "nlib/core/TNLCustomAttribute.h"
#include "nlib/math/NLibMathInit.h"

#include <QByteArray>
#include <QDomDocument>

#include <cstddef>
#include <cstdint>
#include <exception>

using namespace nlib;

namespace kp7fuzz {

// Declares a setting whose registered fields map its members to XML names, then drives it through
// a round trip. Start-up registers the type once; each input that parses as XML is loaded into one
// setting, saved under a new root and loaded into a second, and the two are compared.
class TFuzzSetting : public TNLSetting {
    NL_OBJECT(TFuzzSetting, TNLSetting)
public:
    explicit TFuzzSetting(TNLCustomNode* parent = nullptr)
        : TNLSetting(parent), Address(new TNLAddress(this)), Titles(new TNLTitleList(this))
    {
        SetName(QStringLiteral("Fuzz"));
        SetMode(TSettingsMode::smReadWrite);
    }
    // Both objects are made with this setting as parent, yet they are deleted here, before the
    // base destructor runs.
    ~TFuzzSetting() override
    {
        delete Address;
        delete Titles;
    }
    QString Text;
    TNLAddress* Address;
    TNLTitleList* Titles;
};

NL_REGISTER_CLASS(TFuzzSetting, "FuzzSettings")
{
    c.Field(u"FText", &TFuzzSetting::Text).Attr<XMLAttribute>(u"Text", false);
    c.Field(u"FAddress", &TFuzzSetting::Address).Attr<XMLAttribute>(u"Address", false);
    c.Field(u"FTitles", &TFuzzSetting::Titles).Attr<XMLAttribute>(u"Titles", false);
}

} // namespace kp7fuzz

namespace {
// Passed to StartUpLibraries as a callback; TypeOf must stay between the begin and end calls to
// fall within this registration.
void RegisterFuzzTypes()
{
    TypeRegistry::BeginRegistration(u"FuzzSettings");
    TypeOf<kp7fuzz::TFuzzSetting>();
    TypeRegistry::EndRegistration();
}
} // namespace

// Never shut down: the fuzzer ends the process.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static const TStartUpUnit* const units[] = {&kNLibCoreStartUp, &kNLibMathStartUp, &kNLibAppStartUp};
    StartUpLibraries(units, &RegisterFuzzTypes);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QDomDocument doc;
    if (!doc.setContent(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))))
        return 0;
    try {
        kp7fuzz::TFuzzSetting setting;
        setting.Load(doc.documentElement());
        QDomDocument out;
        QDomElement root = out.createElement(QStringLiteral("Root"));
        out.appendChild(root);
        setting.Save(root);
        kp7fuzz::TFuzzSetting again;
        // Reads the element tree just built, without a pass through XML text, so the check covers
        // Save and Load.
        again.Load(root);
        // Compares the title count and the address line, not Text or the titles' contents. Three
        // titles saved but two read back would abort, which the catch below cannot intercept.
        if (again.Titles->GetCount() != setting.Titles->GetCount() || again.Address->TextLine() != setting.Address->TextLine())
            std::abort();
    } catch (const std::exception&) {
    }
    return 0;
}
