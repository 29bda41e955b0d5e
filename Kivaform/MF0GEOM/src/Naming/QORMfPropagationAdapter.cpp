// The propagation base: the forwarding to the super B-rep feature, the plain resolution, the naming
// reference, the sameness of two propagations and the dump.

#include "Kivaform/MF0GEOM/QORMfPropagationAdapter.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Services/QORKivaServicesLive.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfGlobalTrace.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNServices.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNVocabulary.h"

// Gives a propagation its basic behaviour by asking the feature that owns it. GetSuperBRepFeature
// climbs from feature_ to its father, and the cells, the body, the initial B-rep and the number of
// inits all come from there, so these calls need a propagation that is already aggregated. The
// Resolve here adds nothing to the initial cells. The naming reference and the sameness test both
// rest on the journaling name, which is read through the interface of feature_.
QOR_REGISTER(QORMfPropagationAdapter).LateType("QORNull");

namespace {

using namespace QORMfTraceManip;

constexpr const char* kSource = "Kivaform/MF0GEOM/src/QORMfPropagationAdapter";

QORUnicodeString InternalNameOf(const QORBaseUnknown_var& object) {
  return QORKivaServicesLive::GetCorrectName(object, QORUnicodeString(), 0, QORKivaServicesLive::InternalName);
}

}  // namespace

// Built without an argument, the adapter is its own feature, and the interface lookups on feature_
// start from the adapter itself.
QORMfPropagationAdapter::QORMfPropagationAdapter() : feature_(this) {}
QORMfPropagationAdapter::QORMfPropagationAdapter(QORBaseUnknown* feature) : feature_(feature) {}
QORMfPropagationAdapter::QORMfPropagationAdapter(const QORMfPropagationAdapter& other)
    : QORBaseUnknown(other), feature_(other.feature_) {}
QORMfPropagationAdapter& QORMfPropagationAdapter::operator=(const QORMfPropagationAdapter& other) {
  feature_ = other.feature_;
  return *this;
}
QORMfPropagationAdapter::~QORMfPropagationAdapter() { feature_ = nullptr; }

// Looks the father up afresh on each call and keeps no result. A missing father and a father of
// another type raise the same error class with different texts, so callers can use the returned
// handle without testing it.
QORIMfSuperBRepFeature_var QORMfPropagationAdapter::GetSuperBRepFeature() {
  const auto feature = As<QORISpecObject>(feature_);
  QORMfAssume(bool(feature), "!!feature", kSource, 101);
  const QORISpecObject_var father = feature->GetFather();
  if (!father) QORMfRaise<QORMfErrInternalError>(QORRaiseSite::General, kSource, 106, L"Propagation not aggregated");
  auto superBRep = As<QORIMfSuperBRepFeature>(father);
  if (!superBRep)
    QORMfRaise<QORMfErrInternalError>(QORRaiseSite::General, kSource, 109, L"Feature SuperBRep doesnt exist");
  return superBRep;
}

int QORMfPropagationAdapter::GetNbInits() { return GetSuperBRepFeature()->GetNbInits(); }

int QORMfPropagationAdapter::GetCells(int index, QORBrpScope* scope, QORListValQORBaseUnknown_var& cells) {
  return GetSuperBRepFeature()->ResolveInit(index, scope, cells);
}

QORBody_var QORMfPropagationAdapter::GetBody(QORBrpScope* scope) {
  return GetSuperBRepFeature()->GetBodyOfScope(scope);
}

// The returned value matters to the adjacent and tangency kinds, which stop when it is 0.
int QORMfPropagationAdapter::ResolveInitialCells(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells,
                                                 QORMfResolution resolution) {
  return GetSuperBRepFeature()->ResolveWithoutPropagation(scope, cells, resolution);
}

QORIMfBRep_var QORMfPropagationAdapter::GetInitialBRep() { return GetSuperBRepFeature()->GetInitialBRep(); }

void QORMfPropagationAdapter::Resolve(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells,
                                      QORMfResolution resolution) {
  QORListValQORBaseUnknown_var initial;
  // The result needs no test here, since appending an empty list changes nothing.
  ResolveInitialCells(scope, initial, resolution);
  cells.Append(initial);
}

// Passes the inputs on unchanged and in order, behind whatever the list already holds; neither
// scope nor resolution plays a part.
void QORMfPropagationAdapter::ResolveSecours(QORBrpScope*, const QORListValQORBaseUnknown_var& inputs,
                                             QORListValQORBaseUnknown_var& cells, QORMfResolution) {
  cells.Append(inputs);
}

void QORMfPropagationAdapter::ResolveSecondaryInits(QORBrpScope*, const QORListValQORBaseUnknown_var& inputs,
                                                    QORListValQORBaseUnknown_var& cells, QORMfResolution) {
  cells.Append(inputs);
}

QORNamingReference_var QORMfPropagationAdapter::GetNamingReference() {
  // The name is asked of the interface rather than of this object, so when the adapter stands for
  // another feature, that feature's own name decides the reference.
  const auto propagation = As<QORIMfPropagation>(feature_);
  QORMfAssume(bool(propagation), "!!feature", kSource, 204);
  return QORMfJNServices::GetPropagationNamingReference(propagation->GetJournalingName());
}

QORUnicodeString QORMfPropagationAdapter::GetJournalingName() { return strMfNonePropagation; }

// Compares kinds, not geometry: two propagations with equal journaling names are the same even if
// they belong to different super B-rep features. An empty argument, or a feature without the
// interface, gives 0.
int QORMfPropagationAdapter::IsSame(const QORIMfPropagation_var& other) {
  if (!other) return 0;
  const auto propagation = As<QORIMfPropagation>(feature_);
  if (!propagation) return 0;
  return propagation->GetJournalingName() == other->GetJournalingName() ? 1 : 0;
}

void QORMfPropagationAdapter::Dump(int) {
  try {
    DumpLines();
  } catch (const QORThrown& thrown) {
    // Errors of the QORError family end here with one line in the trace; whatever else is thrown
    // passes on to the caller.
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    // DumpLines opens an indentation with enter before it reads anything that can fail on the
    // father, so this leave closes it in place of the final one.
    Out() << red << leave << "*** ERROR *** Dump Feature Propagation  (Catchee)" << endl;
    thrown.Flush();
  }
}

void QORMfPropagationAdapter::DumpLines() {
  Out() << red << enter << red << "--- Dump Feature Propagation ------" << endl;
  Out() << comment << "name           : " << InternalNameOf(QORBaseUnknown_var(feature_)) << endl;
  // Each value is read before its line is begun, so that a failure leaves no half line.
  const QORUnicodeString superBRep = InternalNameOf(GetSuperBRepFeature());
  Out() << comment << "SuperBRep      : " << superBRep << endl;
  const QORUnicodeString initial = InternalNameOf(GetInitialBRep());
  Out() << comment << "initial BRep   : " << initial << endl;
  const int inits = GetNbInits();
  Out() << comment << "nb Inits       : " << inits << endl;
  Out() << red << leave << red << "--- Dump Feature Propagation -------" << endl;
}
