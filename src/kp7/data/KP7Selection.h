#pragma once

namespace nlib {
class TNLFileHandler;
class TObject;
} // namespace nlib

namespace kp7 {

/// The program's selection over its open documents: the first object whose Selected state is
/// set, searching each document's data depth-first in child order, documents in the
/// handler's order; none when nothing is selected.
nlib::TObject* FindSelection(const nlib::TNLFileHandler& AFileHandler);

/// Makes the object the only selected one: the document whose data holds it (a document item
/// stands for its data) becomes the active one, and every object of every open document gets
/// the Selected state exactly when it is the object. None clears every selection and activates
/// nothing.
void SelectObject(nlib::TNLFileHandler& AFileHandler, nlib::TObject* AObject);

} // namespace kp7
