// What the B-rep feature base answers for the operations that each kind answers for itself: no
// sub-elements, no card, and featurization forms that reach their family's main operation, which makes
// nothing here.

#include "Host/Modeler/QORMfFeaturizeModes.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"

// ---- Sub-elements -------------------------------------------------------------------------------------------

QORListValQORBaseUnknown_var QORMfBRep::GetFaces(QORBrpScope*, int) { return {}; }
QORListValQORBaseUnknown_var QORMfBRep::GetFaces(const QORISpecObject_var&, int) { return {}; }
QORListValQORBaseUnknown_var QORMfBRep::GetFaces(int) { return {}; }
// The orientations are left as the caller passed them, not emptied, so their size need not match
// the empty list returned.
QORListValQORBaseUnknown_var QORMfBRep::GetEdgeOrientations(QORRawCollint&) { return {}; }
QORListValQORBaseUnknown_var QORMfBRep::GetEdgeOrientations(const QORISpecObject_var&, QORRawCollint&) { return {}; }
QORListValQORBaseUnknown_var QORMfBRep::GetEdges(const QORISpecObject_var&) { return {}; }
QORListValQORBaseUnknown_var QORMfBRep::GetRSurs(const QORISpecObject_var&, int) { return {}; }
QORListValQORBaseUnknown_var QORMfBRep::GetRSurs(int) { return {}; }
int QORMfBRep::GetCard() { return 0; }

// ---- Featurization ------------------------------------------------------------------------------------------
// An overload without a mode passes no-duplicate; one without a support passes the feature's own support;
// extra arguments are not used.

QORISpecObject_var QORMfBRep::FeaturizeF(const QORBaseUnknown_var&, const QORBaseUnknown_var&) { return FeaturizeF(); }
// The main operation of this family: the two other forms end here.
QORISpecObject_var QORMfBRep::FeaturizeF(std::uint32_t) { return {}; }
// The argument is what selects the overload with a mode; without it this form would call itself.
QORISpecObject_var QORMfBRep::FeaturizeF() { return FeaturizeF(MfNoDuplicateFeature); }

// The support is passed on because its handle is a QORISpecObject_var; compare the next overload,
// which differs in that type alone.
QORISpecObject_var QORMfBRep::FeaturizeR(const QORBaseUnknown_var&, const QORISpecObject_var& support) {
  return FeaturizeR(support);
}
// A second argument held as a QORBaseUnknown_var is dropped as well, and the feature's own support
// is used. The static type of the caller's handle thus decides whether its support counts.
QORISpecObject_var QORMfBRep::FeaturizeR(const QORBaseUnknown_var&, const QORBaseUnknown_var&) { return FeaturizeR(); }
// The main operation of this family, which the forms around it reach with a support and a mode.
QORISpecObject_var QORMfBRep::FeaturizeR(const QORISpecObject_var&, std::uint32_t) { return {}; }
QORISpecObject_var QORMfBRep::FeaturizeR(const QORISpecObject_var& support) {
  return FeaturizeR(support, MfNoDuplicateFeature);
}
// The support is asked for at each call and passed on without a test, so a null one is left to the
// main operation.
QORISpecObject_var QORMfBRep::FeaturizeR(std::uint32_t mode) { return FeaturizeR(GetSupport(), mode); }
// Goes through two more forms: the mode is added here, the support in the form above, and the main
// operation then answers with an empty handle.
QORISpecObject_var QORMfBRep::FeaturizeR() { return FeaturizeR(MfNoDuplicateFeature); }

// The main operation for borders; the forms below fill in the support and the mode as those of
// FeaturizeR do.
QORISpecObject_var QORMfBRep::FeaturizeBorder(const QORISpecObject_var&, std::uint32_t) { return {}; }
QORISpecObject_var QORMfBRep::FeaturizeBorder(const QORISpecObject_var& support) {
  return FeaturizeBorder(support, MfNoDuplicateFeature);
}
QORISpecObject_var QORMfBRep::FeaturizeBorder(std::uint32_t mode) { return FeaturizeBorder(GetSupport(), mode); }
QORISpecObject_var QORMfBRep::FeaturizeBorder() { return FeaturizeBorder(MfNoDuplicateFeature); }
QORISpecObject_var QORMfBRep::FeaturizeBorder(const QORBaseUnknown_var&, const QORISpecObject_var& support) {
  return FeaturizeBorder(support);
}
// With a single argument the handle type decides again: a QORISpecObject_var is taken as the
// support, a QORBaseUnknown_var is ignored.
QORISpecObject_var QORMfBRep::FeaturizeBorder(const QORBaseUnknown_var&) { return FeaturizeBorder(); }

// The main operation for wires, reached through the same chain of forms as borders.
QORISpecObject_var QORMfBRep::FeaturizeWire(const QORISpecObject_var&, std::uint32_t) { return {}; }
QORISpecObject_var QORMfBRep::FeaturizeWire(const QORISpecObject_var& support) {
  return FeaturizeWire(support, MfNoDuplicateFeature);
}
QORISpecObject_var QORMfBRep::FeaturizeWire(std::uint32_t mode) { return FeaturizeWire(GetSupport(), mode); }
QORISpecObject_var QORMfBRep::FeaturizeWire() { return FeaturizeWire(MfNoDuplicateFeature); }
QORISpecObject_var QORMfBRep::FeaturizeWire(const QORBaseUnknown_var&, const QORISpecObject_var& support) {
  return FeaturizeWire(support);
}
// Ends in the form without arguments, hence with the feature's own support and no-duplicate,
// whatever object was passed.
QORISpecObject_var QORMfBRep::FeaturizeWire(const QORBaseUnknown_var&) { return FeaturizeWire(); }

// This family does not forward: each of its four forms answers an empty handle by itself, so a
// change to this one does not reach the three others.
QORISpecObject_var QORMfBRep::FeaturizeIntersectionRedge(const QORISpecObject_var&, const QORISpecObject_var&,
                                                         std::uint32_t) {
  return {};
}
QORISpecObject_var QORMfBRep::FeaturizeIntersectionRedge(const QORISpecObject_var&, const QORISpecObject_var&) {
  return {};
}
QORISpecObject_var QORMfBRep::FeaturizeIntersectionRedge(const QORISpecObject_var&, std::uint32_t) { return {}; }
QORISpecObject_var QORMfBRep::FeaturizeIntersectionRedge(const QORISpecObject_var&) { return {}; }
