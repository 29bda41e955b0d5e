// The copy and paste answers of a back-up mechanical element or set: a generic copy, a paste that makes
// nothing, and fixed answers to the mechanical questions.

#include "Kivaform/QORZvrBackupStartup/QORZvrBackUpMechElemCCP.h"

QOR_REGISTER(QORZvrBackUpMechElemCCP)
    .Kind(2)
    .Base("ObjectCCP_SPEC")
    .Component("Kivaform")
    .Extends("FeatureBackUpMechaElem", "FeatureBackUpMechaSet")
    .Answers<QORICutAndPastable, QORIMechanicalCCP>();

int QORZvrBackUpMechElemCCP::Create(QORBaseUnknown_Associations&, const QORFormat*) { return 0; }
QORListValQORISpecObject_var QORZvrBackUpMechElemCCP::GiveMeYourFavoriteSpecifications() { return {}; }
int QORZvrBackUpMechElemCCP::IsElementValidForPaste(const QORPathElement_var&) { return 0; }
QORMathPoint QORZvrBackUpMechElemCCP::GetAnchorPoint() { return QORMathPoint(0, 0, 0); }
QORMathDirection QORZvrBackUpMechElemCCP::GetReferenceNormal() { return QORMathDirection(1, 0, 0); }
int QORZvrBackUpMechElemCCP::CanBeDeleted(const QORListValQORISpecObject_var&) { return 1; }
int QORZvrBackUpMechElemCCP::CanBeCopied() { return 1; }
int QORZvrBackUpMechElemCCP::CanBePatterned() { return 0; }
