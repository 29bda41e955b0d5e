// Featurization of B-rep features: asked to become a feature of a given family, a B-rep feature answers with
// itself, a copy of itself, a new feature of a related kind made by its container's B-rep feature factory,
// or an empty handle when the family does not fit its kind. The base answers every main operation with an
// empty handle; its other forms reach their family's main operation.

#include <type_traits>

#include "Host/Modeler/BRepFeatures/QORIMfBRepFactory.h"
#include "Host/Modeler/BRepFeatures/QORMfFeaturizeModes.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBorderFvertex.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBorderRedge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfDomain.h"
#include "Kivaform/QORZvrBrepAccess/QORMfFedge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfFsur.h"
#include "Kivaform/QORZvrBrepAccess/QORMfFvertex.h"
#include "Kivaform/QORZvrBrepAccess/QORMfRedge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfRsur.h"
#include "Kivaform/QORZvrBrepAccess/QORMfVolume.h"
#include "Kivaform/QORZvrBrepAccess/QORMfWireFvertex.h"
#include "Kivaform/QORZvrBrepAccess/QORMfWireRedge.h"

namespace {

// Tests that the flag is present whatever other flags stand beside it. QORMfRedge::FeaturizeBorder
// does not use this test but compares the whole word.
bool HoldsDuplicate(std::uint32_t mode) { return (mode & MfDuplicateFeature) == MfDuplicateFeature; }

// The way a feature answers "myself": no factory is involved, and the handle refers to the
// existing feature, so a change made through it changes the original.
QORISpecObject_var Itself(QORMfBRep& feature) { return As<QORISpecObject>(QORBaseUnknown_var(feature.Identity())); }

QORIMfBRep_var AsBRep(QORMfBRep& feature) { return As<QORIMfBRep>(QORBaseUnknown_var(feature.Identity())); }

/// The B-rep feature factory of the feature's container; empty when the container offers none.
QORIMfBRepFactory_var BRepFactoryOf(QORMfBRep& feature) {
  // The factory is looked up afresh at each call, from the container that holds the feature at
  // that moment. A feature that is no QORISpecObject, or has no container, gives an empty handle.
  const QORISpecObject_var self = Itself(feature);
  const QORIContainer_var container = self ? self->GetFeatContainer() : QORIContainer_var();
  return container ? As<QORIMfBRepFactory>(container) : QORIMfBRepFactory_var();
}

/// A new feature made from this one by the factory's operation `create`, given the support when the
/// operation takes one; the factory's absence is the null-handle error.
template <class Kind, class... Support>
QORISpecObject_var NewBy(QORMfBRep& feature,
                         void (QORIMfBRepFactory::*create)(QORHandle<Kind>&, const QORIMfBRep_var&, const Support&...),
                         const std::type_identity_t<Support>&... support) {
  // `Support` is deduced from the member pointer alone, because type_identity_t keeps the trailing
  // arguments out of deduction. CreateMfFsurFromMfBRep gives an empty pack and
  // CreateMfRsurFromMfBRep a pack of one. The temporary factory handle lives until the call has
  // ended, so the factory stays referenced while it creates.
  QORHandle<Kind> created;
  ((*BRepFactoryOf(feature)).*create)(created, AsBRep(feature), support...);
  // A factory that leaves `created` empty makes the answer empty as well, so callers have to test
  // it.
  return As<QORISpecObject>(created);
}

/// @name New features from this one, one family each
///@{
using Factory = QORIMfBRepFactory;
QORISpecObject_var NewFsur(QORMfBRep& feature) { return NewBy(feature, &Factory::CreateMfFsurFromMfBRep); }
QORISpecObject_var NewRsur(QORMfBRep& feature, const QORISpecObject_var& support) {
  return NewBy(feature, &Factory::CreateMfRsurFromMfBRep, support);
}
QORISpecObject_var NewFedge(QORMfBRep& feature) { return NewBy(feature, &Factory::CreateMfFedgeFromMfBRep); }
QORISpecObject_var NewRedge(QORMfBRep& feature, const QORISpecObject_var& support) {
  return NewBy(feature, &Factory::CreateMfRedgeFromMfBRep, support);
}
QORISpecObject_var NewFvertex(QORMfBRep& feature) { return NewBy(feature, &Factory::CreateMfFvertexFromMfBRep); }
QORISpecObject_var NewBorderRedge(QORMfBRep& feature, const QORISpecObject_var& support) {
  return NewBy(feature, &Factory::CreateMfBorderRedgeFromMfBRep, support);
}
QORISpecObject_var NewBorderFvertex(QORMfBRep& feature) {
  return NewBy(feature, &Factory::CreateMfBorderFvertexFromMfBRep);
}
QORISpecObject_var NewWireRedge(QORMfBRep& feature, const QORISpecObject_var& support) {
  return NewBy(feature, &Factory::CreateMfWireRedgeFromMfBRep, support);
}
QORISpecObject_var NewWireFvertex(QORMfBRep& feature) {
  return NewBy(feature, &Factory::CreateMfWireFvertexFromMfBRep);
}
///@}

/// A new feature when the mode asks for a duplicate, else the feature itself.
template <class Make>
QORISpecObject_var DuplicateBy(QORMfBRep& feature, std::uint32_t mode, Make&& make) {
  // `make` runs only for a duplicate, so without the flag no factory is needed and none can be
  // missing. It runs before this function returns, which is why the callers' lambdas may capture
  // by reference.
  return HoldsDuplicate(mode) ? make() : Itself(feature);
}

}  // namespace

// ---- The base: empty main operations, forwarding forms ------------------------------------------------------
// A form without a mode passes no-duplicate; one without a support passes the feature's own support; extra
// arguments are not used.

QORISpecObject_var QORMfBRep::FeaturizeF(const QORBaseUnknown_var&, const QORBaseUnknown_var&) { return FeaturizeF(); }
// The empty handle is the refusal: a kind that defines no main operation for a family does not fit
// that family.
QORISpecObject_var QORMfBRep::FeaturizeF(std::uint32_t) { return {}; }
QORISpecObject_var QORMfBRep::FeaturizeF() { return FeaturizeF(MfNoDuplicateFeature); }

QORISpecObject_var QORMfBRep::FeaturizeR(const QORBaseUnknown_var&, const QORISpecObject_var& support) {
  return FeaturizeR(support);
}
// The static type of the second argument picks the form. A support passed in a QORBaseUnknown_var
// lands here and is dropped in favour of the feature's own, whereas a QORISpecObject_var lands in
// the form above and is used.
QORISpecObject_var QORMfBRep::FeaturizeR(const QORBaseUnknown_var&, const QORBaseUnknown_var&) { return FeaturizeR(); }
QORISpecObject_var QORMfBRep::FeaturizeR(const QORISpecObject_var&, std::uint32_t) { return {}; }
QORISpecObject_var QORMfBRep::FeaturizeR(const QORISpecObject_var& support) {
  return FeaturizeR(support, MfNoDuplicateFeature);
}
QORISpecObject_var QORMfBRep::FeaturizeR(std::uint32_t mode) { return FeaturizeR(GetSupport(), mode); }
// The chain goes one default at a time: FeaturizeR() adds the no-duplicate mode, the form with a
// mode adds GetSupport(), and the form with both is the main operation.
QORISpecObject_var QORMfBRep::FeaturizeR() { return FeaturizeR(MfNoDuplicateFeature); }

// Same scheme as the R family, with the form taking support and mode as the main operation.
QORISpecObject_var QORMfBRep::FeaturizeBorder(const QORISpecObject_var&, std::uint32_t) { return {}; }
QORISpecObject_var QORMfBRep::FeaturizeBorder(const QORISpecObject_var& support) {
  return FeaturizeBorder(support, MfNoDuplicateFeature);
}
QORISpecObject_var QORMfBRep::FeaturizeBorder(std::uint32_t mode) { return FeaturizeBorder(GetSupport(), mode); }
QORISpecObject_var QORMfBRep::FeaturizeBorder() { return FeaturizeBorder(MfNoDuplicateFeature); }
QORISpecObject_var QORMfBRep::FeaturizeBorder(const QORBaseUnknown_var&, const QORISpecObject_var& support) {
  return FeaturizeBorder(support);
}
// A single QORBaseUnknown_var is ignored, while a single QORISpecObject_var is taken as the
// support by the overload above. Changing the declared type of a caller's variable can thus change
// the support used.
QORISpecObject_var QORMfBRep::FeaturizeBorder(const QORBaseUnknown_var&) { return FeaturizeBorder(); }

QORISpecObject_var QORMfBRep::FeaturizeWire(const QORISpecObject_var&, std::uint32_t) { return {}; }
QORISpecObject_var QORMfBRep::FeaturizeWire(const QORISpecObject_var& support) {
  return FeaturizeWire(support, MfNoDuplicateFeature);
}
QORISpecObject_var QORMfBRep::FeaturizeWire(std::uint32_t mode) { return FeaturizeWire(GetSupport(), mode); }
QORISpecObject_var QORMfBRep::FeaturizeWire() { return FeaturizeWire(MfNoDuplicateFeature); }
QORISpecObject_var QORMfBRep::FeaturizeWire(const QORBaseUnknown_var&, const QORISpecObject_var& support) {
  return FeaturizeWire(support);
}
// The same distinction as in the border family: this argument is not a support, and the feature's
// own is used.
QORISpecObject_var QORMfBRep::FeaturizeWire(const QORBaseUnknown_var&) { return FeaturizeWire(); }

// Unlike the other families, none of the four base forms forwards to another. A class that wants
// them to answer has to define each one, as QORMfRedge does below.
QORISpecObject_var QORMfBRep::FeaturizeIntersectionRedge(const QORISpecObject_var&, const QORISpecObject_var&,
                                                         std::uint32_t) {
  return {};
}
QORISpecObject_var QORMfBRep::FeaturizeIntersectionRedge(const QORISpecObject_var&, const QORISpecObject_var&) {
  return {};
}
QORISpecObject_var QORMfBRep::FeaturizeIntersectionRedge(const QORISpecObject_var&, std::uint32_t) { return {}; }
QORISpecObject_var QORMfBRep::FeaturizeIntersectionRedge(const QORISpecObject_var&) { return {}; }

// ---- Faces ----------------------------------------------------------------------------------------------------

QORISpecObject_var QORMfRsur::FeaturizeF(std::uint32_t) { return NewFsur(*this); }
// Becoming its own kind, the feature answers itself and `support` goes unused unless a duplicate
// is asked for. FeaturizeF above changes the kind, so it makes a new feature whatever the mode.
QORISpecObject_var QORMfRsur::FeaturizeR(const QORISpecObject_var& support, std::uint32_t mode) {
  return DuplicateBy(*this, mode, [&] { return NewRsur(*this, support); });
}

// The mirror of QORMfRsur: here the F family is the feature's own kind and follows the mode, while
// the R family is the other kind and always creates.
QORISpecObject_var QORMfFsur::FeaturizeF(std::uint32_t mode) {
  return DuplicateBy(*this, mode, [&] { return NewFsur(*this); });
}
QORISpecObject_var QORMfFsur::FeaturizeR(const QORISpecObject_var& support, std::uint32_t) {
  return NewRsur(*this, support);
}

// ---- Edges ----------------------------------------------------------------------------------------------------

QORISpecObject_var QORMfFedge::FeaturizeF(std::uint32_t mode) {
  // The edge pair follows the same rule as the faces: F may answer the edge itself, and R below
  // always makes a new feature on the given support.
  return DuplicateBy(*this, mode, [&] { return NewFedge(*this); });
}
QORISpecObject_var QORMfFedge::FeaturizeR(const QORISpecObject_var& support, std::uint32_t) {
  return NewRedge(*this, support);
}

// The relimited edge answers by the B-rep type of its flag word: each family fits one type.

QORISpecObject_var QORMfRedge::FeaturizeF(std::uint32_t) {
  // For a border or wire edge the F and R families both answer empty; only FeaturizeBorder or
  // FeaturizeWire fits those types.
  if (GetBRepType() != MfRelimitedBRepType) return {};
  // This lookup is only a check, as NewFedge finds the factory again. It turns a missing factory
  // into a report and an empty answer, where the other operations that create would raise the
  // null-handle error from NewBy.
  const QORIMfBRepFactory_var factory = BRepFactoryOf(*this);
  if (!factory) {
    QORSysBftier(9001, "QORMfRedge::FeaturizeF, pb GetFeatContainer", 0);
    return {};
  }
  return NewFedge(*this);
}

QORISpecObject_var QORMfRedge::FeaturizeR(const QORISpecObject_var& support, std::uint32_t mode) {
  // The type is tested before the mode, so an edge of another type never answers itself here, even
  // when no duplicate is asked for.
  if (GetBRepType() != MfRelimitedBRepType) return {};
  return DuplicateBy(*this, mode, [&] { return NewRedge(*this, support); });
}

QORISpecObject_var QORMfRedge::FeaturizeBorder(const QORISpecObject_var& support, std::uint32_t mode) {
  if (GetBRepType() != MfBorderBRepType) return {};
  // The whole word must be the duplicate flag: with any other flag beside it the edge answers itself.
  return mode == MfDuplicateFeature ? NewBorderRedge(*this, support) : Itself(*this);
}

QORISpecObject_var QORMfRedge::FeaturizeWire(const QORISpecObject_var& support, std::uint32_t mode) {
  // The duplicate flag is tested as a bit here, so a mode that holds it beside other flags still
  // creates a new wire edge, unlike in FeaturizeBorder above.
  if (GetBRepType() != MfWireBRepType) return {};
  return DuplicateBy(*this, mode, [&] { return NewWireRedge(*this, support); });
}

// The edge answers itself through its QORIMfRedge interface. Both features and the mode are
// ignored, so even a duplicate mode makes no copy, and the B-rep type is not tested.
QORISpecObject_var QORMfRedge::FeaturizeIntersectionRedge(const QORISpecObject_var&, const QORISpecObject_var&,
                                                          std::uint32_t) {
  return As<QORISpecObject>(As<QORIMfRedge>(QORBaseUnknown_var(Identity())));
}
QORISpecObject_var QORMfRedge::FeaturizeIntersectionRedge(const QORISpecObject_var& other,
                                                          const QORISpecObject_var& support) {
  return FeaturizeIntersectionRedge(other, support, MfNoDuplicateFeature);
}
// The shorter forms fill in the feature's own support and the no-duplicate mode, then end in the
// three-argument form, so all four give the same answer.
QORISpecObject_var QORMfRedge::FeaturizeIntersectionRedge(const QORISpecObject_var& other, std::uint32_t mode) {
  return FeaturizeIntersectionRedge(other, GetSupport(), mode);
}
QORISpecObject_var QORMfRedge::FeaturizeIntersectionRedge(const QORISpecObject_var& other) {
  return FeaturizeIntersectionRedge(other, GetSupport(), MfNoDuplicateFeature);
}

// For a border edge the F and R families are other names for the border one: F takes the feature's
// own support, and R the one it is given.
QORISpecObject_var QORMfBorderRedge::FeaturizeF(std::uint32_t mode) { return FeaturizeBorder(GetSupport(), mode); }
QORISpecObject_var QORMfBorderRedge::FeaturizeR(const QORISpecObject_var& support, std::uint32_t mode) {
  return FeaturizeBorder(support, mode);
}
// There is no type test here, unlike in QORMfRedge, and the duplicate flag counts even beside
// other flags.
QORISpecObject_var QORMfBorderRedge::FeaturizeBorder(const QORISpecObject_var& support, std::uint32_t mode) {
  return DuplicateBy(*this, mode, [&] { return NewBorderRedge(*this, support); });
}

// The wire edge follows the border edge's pattern, with both families led to FeaturizeWire.
QORISpecObject_var QORMfWireRedge::FeaturizeF(std::uint32_t mode) { return FeaturizeWire(GetSupport(), mode); }
QORISpecObject_var QORMfWireRedge::FeaturizeR(const QORISpecObject_var& support, std::uint32_t mode) {
  return FeaturizeWire(support, mode);
}
QORISpecObject_var QORMfWireRedge::FeaturizeWire(const QORISpecObject_var& support, std::uint32_t mode) {
  return DuplicateBy(*this, mode, [&] { return NewWireRedge(*this, support); });
}

// ---- Vertices -------------------------------------------------------------------------------------------------

QORISpecObject_var QORMfFvertex::FeaturizeF(std::uint32_t mode) {
  // The vertex operations take no support from the factory's side, so a copy depends on this
  // feature alone.
  return DuplicateBy(*this, mode, [&] { return NewFvertex(*this); });
}
// A vertex has no relimited form: the support is not used.
QORISpecObject_var QORMfFvertex::FeaturizeR(const QORISpecObject_var&, std::uint32_t mode) { return FeaturizeF(mode); }

QORISpecObject_var QORMfBorderFvertex::FeaturizeF(std::uint32_t mode) { return FeaturizeBorder(GetSupport(), mode); }
QORISpecObject_var QORMfBorderFvertex::FeaturizeR(const QORISpecObject_var& support, std::uint32_t mode) {
  return FeaturizeBorder(support, mode);
}
// The support arrives through the forms above but is not used: the factory's operation for border
// vertices takes none. Passing another support therefore changes nothing in the answer.
QORISpecObject_var QORMfBorderFvertex::FeaturizeBorder(const QORISpecObject_var&, std::uint32_t mode) {
  return DuplicateBy(*this, mode, [&] { return NewBorderFvertex(*this); });
}

QORISpecObject_var QORMfWireFvertex::FeaturizeF(std::uint32_t mode) { return FeaturizeWire(GetSupport(), mode); }
QORISpecObject_var QORMfWireFvertex::FeaturizeR(const QORISpecObject_var& support, std::uint32_t mode) {
  return FeaturizeWire(support, mode);
}
// As with the border vertex, only the mode matters and the support is dropped.
QORISpecObject_var QORMfWireFvertex::FeaturizeWire(const QORISpecObject_var&, std::uint32_t mode) {
  return DuplicateBy(*this, mode, [&] { return NewWireFvertex(*this); });
}

// ---- Volumes and domains --------------------------------------------------------------------------------------

// The factory accepts faces only, so a volume's answers come back empty from it.
QORISpecObject_var QORMfVolume::FeaturizeF(std::uint32_t) { return NewFsur(*this); }
// Without the duplicate flag the volume answers itself and the factory is never asked; only a
// duplicate goes through it.
QORISpecObject_var QORMfVolume::FeaturizeR(const QORISpecObject_var& support, std::uint32_t mode) {
  return DuplicateBy(*this, mode, [&] { return NewRsur(*this, support); });
}

QORISpecObject_var QORMfDomain::FeaturizeR(const QORISpecObject_var&, std::uint32_t mode) {
  // A domain can stand for itself but cannot be copied, so asking for a duplicate gives an empty
  // handle and not the original. The F family is not defined for it here.
  return HoldsDuplicate(mode) ? QORISpecObject_var() : Itself(*this);
}
