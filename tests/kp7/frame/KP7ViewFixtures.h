#pragma once

// What the view tests share: a project of the application in a file's owner reading the demo
// parts database, whose distributors are planned through the model's own value updates.

#include "kp7/data/KP7Fixtures.h"
#include "tdb40/types/K40Types.h"

#include <QString>

#include <memory>

class QWidget;

namespace nlib {
class TNLOwner;
}

namespace k40 {
class Tk40Modul;
}

namespace kp7 {
class Tkp7Project;
}

namespace kp7::test {

class KP7ViewFixture : public KP7DemoTDBFixture {
protected:
    KP7ViewFixture();
    ~KP7ViewFixture() override;

    /// A new module of the kind at the end of the project.
    k40::Tk40Modul* AddModul(tdb40::Tk40ProductTyp ATyp);
    /// A distributor whose first section holds that many distance nozzles in its upper (and,
    /// when asked, lower) row and that many extra nozzles, planned in one value update; the
    /// update's success is checked.
    k40::Tk40Modul* AddVerteiler(int ANozzles, int ALowerNozzles = 0, int AExtraNozzles = 0);
    /// More extra nozzles on the first section of a planned distributor, in one value update.
    static void AddExtraStutzen(k40::Tk40Modul* AModul, int ACount);
    /// The widget as a PNG in the folder KP7_UI_SCREENSHOTS names (nothing without it).
    static void Shoot(QWidget& AWidget, const QString& AName);

    std::unique_ptr<nlib::TNLOwner> file;
    Tkp7Project* project = nullptr;
};

} // namespace kp7::test
