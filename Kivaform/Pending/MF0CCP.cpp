// The paste management does not keep the document's duplicators yet.

#include "Kivaform/MF0CCP/QORMf3DGeometricalElementCCP.h"
#include "Kivaform/MF0CCP/QORMfPrtContCCP.h"

HRESULT QORMfPrtContCCP::AddDuplicator(QORBaseUnknown*) { return E_NOTIMPL; }
HRESULT QORMfPrtContCCP::RemoveDuplicator(QORBaseUnknown*) { return E_NOTIMPL; }
std::unique_ptr<QORListValQORBaseUnknown_var> QORMfPrtContCCP::GetDuplicators() { return nullptr; }

// The paste of a 3D geometrical element through the part's import factories is not written yet: it makes
// nothing, the element answers the mechanical copy-paste questions plainly, and the class is bound to no
// late type of its own, so that 3D elements keep the mechanical feature's copy and paste meanwhile.
QOR_REGISTER(QORMf3DGeometricalElementCCP).Kind(2).Base("ObjectCCP_SPEC").Component("Kivaform");
int QORMf3DGeometricalElementCCP::Create(QORBaseUnknown_Associations&, const QORFormat*) { return 0; }
QORListValQORISpecObject_var QORMf3DGeometricalElementCCP::GiveMeYourFavoriteSpecifications() { return {}; }
int QORMf3DGeometricalElementCCP::IsElementValidForPaste(const QORPathElement_var&) { return 0; }
QORMathPoint QORMf3DGeometricalElementCCP::GetAnchorPoint() { return QORMathPoint(0, 0, 0); }
QORMathDirection QORMf3DGeometricalElementCCP::GetReferenceNormal() { return QORMathDirection(1, 0, 0); }
int QORMf3DGeometricalElementCCP::CanBeDeleted(const QORListValQORISpecObject_var&) { return 1; }
int QORMf3DGeometricalElementCCP::CanBeCopied() { return 1; }
int QORMf3DGeometricalElementCCP::CanBePatterned() { return 0; }
