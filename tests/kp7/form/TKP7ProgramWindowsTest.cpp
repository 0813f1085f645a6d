// The program's windows as its start makes them: the main form, the style module and the eleven
// dialogs in their order, handed to the views that show them, and all of it undone at the end.

#include "KP7ProgramFixture.h"

#include "kp7/form/TKP7ProgramWindows.h"
#include "kp7/form/TfrmK40MainView.h"
#include "kp7/form/TfrmKP7MainForm.h"
#include "kp7/frame/IKP7ProductDrawing.h"
#include "kp7/frame/TK40DM.h"
#include "kp7/frame/TKP7Dialogs.h"
#include "kp7/frame/TKP7ProductDrawing.h"
#include "kp7/frame/TdlgMemo.h"
#include "kp7/frame/TdlgTextEditHInt.h"
#include "kp7/frame/TfrmAufbauelemente.h"
#include "kp7/frame/stutzen/TfrmK40VerStutzenList.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace kp7::test {
namespace {

class KP7ProgramWindows : public KP7ProgramFixture {};

TEST_F(KP7ProgramWindows, TheStartMakesTheElevenDialogsInOrderAndTheViewsUseThem)
{
    auto windows = std::make_unique<TKP7ProgramWindows>();
    windows->Create();
    EXPECT_EQ(windows->CreationOrder(),
              (QStringList{u"TfrmKP7MainForm"_s, u"TK40DM"_s, u"TdlgCalcDurchsatz"_s, u"TdlgElementVorlagen"_s,
                           u"TdlgK40HInt"_s, u"TdlgSuperValueMessage"_s, u"TdlgTextEditHInt"_s,
                           u"TdlgOccDocumentProgress"_s, u"TdlgOwnerInspector"_s, u"TdlgMemo"_s,
                           u"TdlgProductTemplate"_s, u"TdlgLaengeTrimmen"_s, u"TdlgTemplateName"_s}));
    const TKP7Dialogs& dialogs = KP7Dialogs();
    EXPECT_EQ(dialogs.CalcDurchsatz, windows->CalcDurchsatz.get());
    EXPECT_EQ(dialogs.ElementVorlagen, windows->ElementVorlagen.get());
    EXPECT_EQ(dialogs.K40HInt, windows->K40HInt.get());
    EXPECT_EQ(dialogs.SuperValueMessage, windows->SuperValueMessage.get());
    EXPECT_EQ(dialogs.TextEditHInt, windows->TextEditHInt.get());
    EXPECT_EQ(dialogs.OwnerInspector, windows->OwnerInspector.get());
    EXPECT_EQ(dialogs.Memo, windows->Memo.get());
    EXPECT_EQ(TdlgMemo::dlgMemo(), windows->Memo.get());
    EXPECT_EQ(TK40DM::Instance(), windows->DM.get());
    EXPECT_EQ(TfrmK40VerStutzenList::dlgLaengeTrimmen, windows->LaengeTrimmen.get());
    EXPECT_TRUE(TemplateDialogs().AskTemplateName);
    EXPECT_TRUE(TemplateDialogs().EditTemplates);
    EXPECT_TRUE(ProductDrawingFactory());

    // The build-up element view labels through the program's one title editor; a view that
    // goes while it shows the editor leaves it hidden and empty.
    {
        TfrmAufbauelemente view;
        EXPECT_EQ(view.TextEdit(), windows->TextEditHInt.get());
        windows->TextEditHInt->ShownBy = &view;
        windows->TextEditHInt->show();
    }
    EXPECT_FALSE(windows->TextEditHInt->isVisible());
    EXPECT_FALSE(windows->TextEditHInt->OnHide);

    windows.reset();
    EXPECT_EQ(KP7Dialogs().SuperValueMessage, nullptr);
    EXPECT_EQ(KP7Dialogs().Memo, nullptr);
    EXPECT_EQ(TK40DM::Instance(), nullptr);
    EXPECT_EQ(TfrmK40VerStutzenList::dlgLaengeTrimmen, nullptr);
    EXPECT_FALSE(TemplateDialogs().EditTemplates);
    // Without the program's dialogs a view makes its own.
    TfrmAufbauelemente alone;
    EXPECT_NE(alone.TextEdit(), nullptr);
}

} // namespace
} // namespace kp7::test
