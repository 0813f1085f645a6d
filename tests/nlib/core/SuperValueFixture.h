#pragma once

#include "TestSupport.h"
#include "SuperValueSample.h"

#include "nlib/util/Exception.h"
#include "nlib/core/TNLSuperValueHandler.h"
#include "nlib/core/TNLSuperValueList.h"

#include <gtest/gtest.h>

#include <functional>

namespace nlib::svsample {

/// "state|caption|text[|hidden]" per message, in list order.
inline QStringList Texts(const TNLMessageList& list)
{
    QStringList out;
    for (int32_t i = 0; i < list.GetCount(); ++i) {
        const TNLMessage* m = list.GetListItem(i);
        QString line = TypeOf<TNLMessageState>().EnumName(int64_t(m->State())) + u'|' + m->Caption() + u'|' + m->Message();
        if (m->Hidden())
            line += QStringLiteral("|hidden");
        out << line;
    }
    return out;
}

/// The application's message dialog: records what it was shown and answers as told.
class TDialog {
public:
    bool Answer = true;
    int Calls = 0;
    QStringList Seen;
    void Show(TNLMessageList* list, bool& takeOver)
    {
        ++Calls;
        Seen = Texts(*list);
        takeOver = Answer;
    }
    void Attach() { SuperValueHandler().OnShowMessages = TNLShowMessageEvent(this, &TDialog::Show); }
};

inline TSVInt* ValueOf(const TSVNode& node, const QString& caption)
{
    const TNLSuperValueList* list = node.SuperValueList();
    for (int32_t i = 0; list && i < list->Count(); ++i)
        if (list->GetSuperValue(i)->GetCaption() == caption)
            return static_cast<TSVInt*>(list->GetSuperValue(i));
    throw Exception(QStringLiteral("no value ") + caption);
}

/// Valid once the input is valid.
inline TRule DependsOn(const TSVNode* node, const QString& caption)
{
    return [node, caption](TSVInt& self, bool& valid) {
        if (self.CheckAbort(valid, {ValueOf(*node, caption)}))
            return;
        valid = true;
    };
}

using kp7test::MessageOf;

/// A fresh handler per test, a root named "Modul" and the callback log.
class SuperValueFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateSuperValueHandler();
        SuperValueHandler().SetTraceEnabled(true);
        TSVNode::Log = &log;
        root.SetName(QStringLiteral("Modul"));
    }
    void TearDown() override
    {
        TSVNode::Log = nullptr;
        CreateSuperValueHandler();
    }
    TNLSuperValueHandler& Handler() { return SuperValueHandler(); }
    /// For a test whose callbacks read what no value carries: the handler of this test runs
    /// the full passes only, whatever the environment asks (TearDown makes a new one).
    void FullPassesOnly()
    {
        Handler().SetCheckIncremental(false);
        Handler().SetIncremental(false);
    }

    QStringList log;
    TSVNode root;
    TDialog dialog;
};

} // namespace nlib::svsample
