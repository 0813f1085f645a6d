/*
 * Runs a modal edit in a fixed order: load, show, save or cancel, finish. Subclasses change the
 * single steps through virtual methods, while Execute keeps the order and turns caught exceptions
 * into a false result. Closing passes through done, which consults FormCloseQuery before QDialog
 * may end the loop.
 */
#include "nlib/ui/TNLCustomDialog.h"

#include "nlib/core/TNLCustomObject.h"
#include "nlib/util/Exception.h"
#include "nlib/util/ExceptionHandler.h"

namespace nlib {

TNLCustomDialog::TNLCustomDialog(QWidget* owner) : QDialog(owner)
{
    m_upd = std::make_unique<TNLUpdateHandler>();
    RegisterUpd(&TNLCustomDialog::updMain, 0);
    RegisterUpd(&TNLCustomDialog::updButtons, 999);
}

TNLCustomDialog::~TNLCustomDialog()
{
    m_upd.reset();
}

void TNLCustomDialog::updMain() { Upd(&TNLCustomDialog::updButtons); }

void TNLCustomDialog::LoadFromData()
{
    // With no data set there is no clone either, and the dialog still runs.
    if (m_data)
        m_tempData.reset(m_data->Clone());
}

void TNLCustomDialog::SaveToData()
{
    if (m_tempData && m_data)
        m_data->LoadFromObject(m_tempData.get());
}

void TNLCustomDialog::FinishExecute()
{
    m_tempData.reset();
    m_data = nullptr;
}

bool TNLCustomDialog::Execute(TNLCustomObject* data)
{
    m_data = data;
    return Execute();
}

bool TNLCustomDialog::Execute()
{
    bool result = true;
    bool failed = false;
    QString message;
    try {
        if (!SkipDialog()) {
            LoadFromData();
            result = ExecModal() == m_defaultModalResult;
            if (result)
                SaveToData();
            else
                CancelData();
        }
    } catch (const Exception& e) {
        failed = true;
        message = e.Message();
    } catch (const std::exception& e) {
        failed = true;
        message = QString::fromUtf8(e.what());
    }
    // Finishing has its own try block so that it also runs after a failed load or save. If both
    // fail, the first message is the one reported.
    try {
        FinishExecute();
    } catch (const Exception& e) {
        if (!failed)
            message = e.Message();
        failed = true;
    } catch (const std::exception& e) {
        if (!failed)
            message = QString::fromUtf8(e.what());
        failed = true;
    }
    // The copy goes in every case, also when a subclass's FinishExecute failed before freeing it.
    m_tempData.reset();
    if (failed) {
        HandleApplicationException(Exception(message));
        return false;
    }
    return result;
}

bool TNLCustomDialog::FormCloseQuery()
{
    return result() != m_defaultModalResult || CanCloseOK();
}

void TNLCustomDialog::done(int r)
{
    // FormCloseQuery reads result(), so the new result must be stored before the question is
    // asked.
    setResult(r);
    if (!FormCloseQuery()) {
        setResult(mrNone);
        return;
    }
    QDialog::done(r);
}

void TNLCustomDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Upd(&TNLCustomDialog::updMain);
}

} // namespace nlib
