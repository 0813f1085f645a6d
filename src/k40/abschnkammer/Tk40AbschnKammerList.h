#pragma once

#include "k40/abschnkammer/Tk40AbschnKammer.h"
#include "nlib/core/TNLListNode.h"

namespace k40 {

/// The section chambers of a section: section chamber i belongs to product chamber i.
class Tk40AbschnKammerList : public nlib::TNLListNode<Tk40AbschnKammer> {
    NL_OBJECT(Tk40AbschnKammerList, nlib::TNLListNode<Tk40AbschnKammer>)
public:
    using nlib::TNLListNode<Tk40AbschnKammer>::TNLListNode;

    const nlib::TypeInfo* DefaultChildClass() const override;
};

void RegisterTypesOfTk40AbschnKammerList();

} // namespace k40
