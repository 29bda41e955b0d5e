// The axis, extremity and planar sub-element accesses: their kind letter and dimension, naming
// reference, temporary geometry, featurization and sameness.

#include "Kivaform/QORZvrBrepAccess/QORAxisImpl.h"

#include "Host/Modeler/BRepFeatures/QORIMfBRepFactory.h"
#include "Host/Naming/QORNamingReference.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNServices.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNVocabulary.h"

// Gives three kinds of sub-element access that stand on a supporting BRep access. Temporary
// geometry is built in the access's geometry factory from the support's internal body or the
// access's own cell, then wrapped for the access, after which the raw geometry and the body are
// removed from the factory. Naming takes the support's reference and adds the kind's letter.
// Sameness first asks for the same kind, then compares the two supports. Featurization hands the
// access to the BRep factory of the spec container. The macro registers one kind, with its own
// interfaces ahead of the shared ones.
#define QOR_SUBELEM_ACCESS(Class, ...)                                                                           \
  QOR_REGISTER(Class)                                                                                            \
      .Kind(1)                                                                                                   \
      .Base("QORBRepAccessSubElemImpl")                                                                          \
      .Component("Kivaform")                                                                                     \
      .Answers<__VA_ARGS__, QORIBRepAccess, QORIBRepAccessPriv, QORIFeaturize, QORIZviFeaturize, QORIPathAccess, \
               QORIConnector, QORIOrientation, QORIMove, QORIDump, QORIAlias, QORIAlternateSelection,            \
               QORIAccessReferenceObject>()

QOR_SUBELEM_ACCESS(QORAxisImpl, QORICharacteristicAxis, QORIZviUseCharacteristicAxis);
QOR_SUBELEM_ACCESS(QORExtremityImpl, QORICharacteristicExtremity, QORIZviUseCharacteristicExtremity);
QOR_SUBELEM_ACCESS(QORPlanarSubElementImpl, QORICharacteristicPlanarSubElement,
                   QORIZviUseCharacteristicPlanarSubElement);

namespace {

constexpr const char* kAxisSource = "Kivaform/QORZvrBrepAccess/src/QORAxisImpl";
// The text is the same for the three early exits of the axis; the number passed with it, 2001,
// 2003 or 2005, tells whether the support, its body or the factory was missing.
constexpr const char* kAxisGeometryError = "QORAxisImpl::CreateTemporaryGeometry erreur ";

/// The geometry of the kind, made in the factory from the object.
using GeometryBuilder = QORGeometry_var (*)(const QORGeoFactory_var&, const QORBaseUnknown_var&);

/// Wraps the built geometry as a temporary geometry of the access; the built one leaves the factory.
int WrapTemporary(QORBRepAccessSubElemImpl& access, const QORGeoFactory_var& factory, const QORGeometry_var& built,
                  QORBaseUnknown_var& geometry) {
  QORBaseUnknown_var temporary;
  const int made =
      QORMfTopoServices::CreateTemporaryGeo(QORBaseUnknown_var(static_cast<QORIBRepAccess*>(&access)), built, nullptr,
                                            QORUnicodeString(L"QORGeometry"), nullptr, temporary);
  // Written only on success, so the caller's handle keeps its earlier value when the wrapping
  // gives 0.
  if (made) geometry = temporary;
  // The raw geometry is removed whether or not the wrapping worked; the caller must not use
  // `built` afterwards.
  factory->Remove(built.Get());
  return made;
}

/// Whether the other object is a sub-element of the same kind whose support is the same as `mine`.
template <class Support>
bool SameSupport(const QORIBRepAccess_var& mine, const QORBaseUnknown_var& other,
                 bool (*compare)(const QORIBRepAccess_var&, const QORIBRepAccess_var&)) {
  // Asking for the kind's own interface is the kind test: an extremity and a planar sub-element on
  // one support already differ here, before the supports are looked at.
  const auto characteristic = As<Support>(other);
  if (!characteristic) return false;
  const QORIBRepAccess_var theirs = characteristic->GetSupportingBRepAccess();
  // A missing support on either side means not the same, so two accesses without support are
  // unequal too.
  if (!mine || !theirs) return false;
  return compare(mine, theirs);
}

// A free function with the signature that SameSupport takes as a pointer. The label comparison
// also needs a type, for which this signature has no place, so the IsSameBRepLabel methods spell
// out the steps themselves.
bool SameBRep(const QORIBRepAccess_var& mine, const QORIBRepAccess_var& theirs) { return mine->IsSameBRep(theirs); }

// Asks the support for its own reference with the same type and kind, then has a service build the
// sub-element's from it and the letter. Kind 1, which the GetNamingReference without arguments
// passes, takes the first service; other kinds take the second. `support` is used without a test,
// so callers demand it first.
QORHandle<QORNamingReference> SubElementReference(const QORIBRepAccess_var& support, QORMfBRepType type, int kind,
                                                  const QORUnicodeString& letter) {
  const QORHandle<QORNamingReference> reference = support->GetNamingReference(type, kind);
  if (!reference) return {};
  if (kind == 1) return QORMfJNServices::GetBRepSubElemNamingReference(reference.Get(), letter);
  return QORMfJNServices::GetBRepAccessSubElemNamingReference(reference.Get(), letter);
}

/// The extremity and planar geometries: the kind's builder on the support's internal body, the axis of the
/// access's own cell when it gives nothing.
int CreateKindGeometry(QORBRepAccessSubElemImpl& access, GeometryBuilder builder, QORBaseUnknown_var& geometry) {
  // Support, body and factory are needed in turn; if one is missing the result is 0 and `geometry`
  // is left alone.
  const QORIBRepAccess_var support = access.GetSupportingBRepAccess();
  if (!support) return 0;
  const QORBody_var body = support->CreateInternalBody();
  if (!body) return 0;
  const QORGeoFactory_var factory = access.GetGeoFactory();
  if (!factory) return 0;
  QORGeometry_var built = builder(factory, body);
  // This is the reverse of QORAxisImpl, which tries its cell first and the body second.
  if (!built) built = QORMfTopoServices::CreateAxis(factory, access.GetCell());
  int made = 0;
  if (built) made = WrapTemporary(access, factory, built, geometry);
  // The body is input for the builder, so it leaves the factory last, after the geometry made from
  // it has been wrapped, and also when nothing was built.
  factory->Remove(body.Get());
  return made;
}

}  // namespace

// Axis.

int QORAxisImpl::GetDimension() {
  QORSysBftier(-1515, "QORAxisImpl::GetDimension on donne 1 mais 2 serait plus adequat, non ?", 0);
  return 1;
}

// Tries the access's cell, then the support's body when there is no cell or the cell gives no
// axis. ComputeCharacteristicGeometry ignores the returned number and keeps the handle, so
// `geometry` is what shows whether an axis was made.
int QORAxisImpl::CreateTemporaryGeometry(QORBaseUnknown_var& geometry) {
  const QORIBRepAccess_var support = GetSupportingBRepAccess();
  if (!support) {
    QORSysBftier(2001, kAxisGeometryError, 0);
    return 0;
  }
  const QORBody_var body = support->CreateInternalBody();
  if (!body) {
    QORSysBftier(2003, kAxisGeometryError, 0);
    return 0;
  }
  const QORGeoFactory_var factory = GetGeoFactory();
  if (!factory) {
    QORSysBftier(2005, kAxisGeometryError, 0);
    return 0;
  }
  QORGeometry_var axis;
  if (const QORCell_var cell = GetCell()) axis = QORMfTopoServices::CreateAxis(factory, cell);
  if (!axis) axis = QORMfTopoServices::CreateAxis(factory, body);
  // With no axis from cell or body the call gives 1 and leaves `geometry` as it came; with an
  // axis, the wrapping decides.
  int result = 1;
  if (axis) result = WrapTemporary(*this, factory, axis, geometry);
  factory->Remove(body.Get());
  return result;
}

// `support` comes empty from the FeaturizeF calls and carries the other object from FeaturizeR;
// `mode` has already been adjusted by the base, so both go on unchanged. The spec container must
// answer QORIMfBRepFactory, since the factory is used without a test.
QORISpecObject_var QORAxisImpl::FeaturizeSubElement(const QORBaseUnknown_var& support, std::uint32_t mode) {
  const QORIMfBRepFactory_var factory = As<QORIMfBRepFactory>(GetSpecContainer());
  QORIMfAxis_var created;
  factory->CreateMfAxis(created, QORIBRepAccess_var(static_cast<QORICharacteristicAxis*>(this)), mode, support);
  return As<QORISpecObject>(created);
}

QORHandle<QORNamingReference> QORAxisImpl::GetNamingReference(QORMfBRepType type, int kind) {
  const QORIBRepAccess_var support = GetSupportingBRepAccess();
  // SubElementReference uses the support directly, so it is demanded here.
  QORMfAssume(static_cast<bool>(support), "!!rsur", kAxisSource, __LINE__);
  return SubElementReference(support, type, kind, MfLabelAxisExtension);
}

// After the kind test the other support is read through the private interface; an `other` without
// that interface or without a support counts as different.
bool QORAxisImpl::IsSameBRep(const QORHandle<QORIBRepAccess>& other) {
  if (!As<QORICharacteristicAxis>(other)) return false;
  const QORIBRepAccess_var mine = GetSupportingBRepAccess();
  if (!mine) return false;
  const auto priv = As<QORIBRepAccessPriv>(other);
  const QORIBRepAccess_var theirs = priv ? priv->GetSupportingBRepAccess() : QORIBRepAccess_var();
  return theirs && mine->IsSameBRep(theirs);
}

// Takes the steps of IsSameBRep but compares the supports by label for the given `type`, so the
// two methods may answer differently for one pair.
bool QORAxisImpl::IsSameBRepLabel(const QORHandle<QORIBRepAccess>& other, QORMfBRepType type) {
  if (!As<QORICharacteristicAxis>(other)) return false;
  const QORIBRepAccess_var mine = GetSupportingBRepAccess();
  if (!mine) return false;
  const auto priv = As<QORIBRepAccessPriv>(other);
  const QORIBRepAccess_var theirs = priv ? priv->GetSupportingBRepAccess() : QORIBRepAccess_var();
  return theirs && mine->IsSameBRepLabel(theirs, type);
}

// Equality means an axis on the same supporting BRep, not the same object in memory.
int QORAxisImpl::IsEqual(QORBaseUnknown* other) {
  if (!other) return 0;
  return IsSameBRep(As<QORIBRepAccess>(QORBaseUnknown_var(other))) ? 1 : 0;
}

// The base puts this letter in the mechanical labels. GetNamingReference names the same constant
// directly, so change both together to keep labels and references alike.
const QORUnicodeString& QORAxisImpl::GetKindLetter() { return MfLabelAxisExtension; }

QORIRSur_var QORAxisImpl::GetSupportingRSur() { return As<QORIRSur>(GetSupportingBRepAccess()); }

// Extremity.

int QORExtremityImpl::CreateTemporaryGeometry(QORBaseUnknown_var& geometry) {
  // The service function must fit GeometryBuilder, with factory and object in and geometry out.
  return CreateKindGeometry(*this, &QORMfTopoServices::CreateExtremity, geometry);
}

QORISpecObject_var QORExtremityImpl::FeaturizeSubElement(const QORBaseUnknown_var& support, std::uint32_t mode) {
  const QORIMfBRepFactory_var factory = As<QORIMfBRepFactory>(GetSpecContainer());
  QORIMfExtremity_var created;
  factory->CreateMfExtremity(created, QORIBRepAccess_var(static_cast<QORICharacteristicExtremity*>(this)), mode,
                             support);
  return As<QORISpecObject>(created);
}

QORHandle<QORNamingReference> QORExtremityImpl::GetNamingReference(QORMfBRepType type, int kind) {
  return SubElementReference(SupportOrRaise("!!rsur"), type, kind, MfLabelExtremityExtension);
}

bool QORExtremityImpl::IsSameBRep(const QORHandle<QORIBRepAccess>& other) {
  return SameSupport<QORICharacteristicExtremity>(GetSupportingBRepAccess(), other, &SameBRep);
}

// An `other` of a different kind leaves `theirs` empty, hence `support` empty too, and the answer
// is false.
bool QORExtremityImpl::IsSameBRepLabel(const QORHandle<QORIBRepAccess>& other, QORMfBRepType type) {
  const auto theirs = As<QORICharacteristicExtremity>(other);
  const QORIBRepAccess_var mine = GetSupportingBRepAccess();
  const QORIBRepAccess_var support = theirs ? theirs->GetSupportingBRepAccess() : QORIBRepAccess_var();
  return mine && support && mine->IsSameBRepLabel(support, type);
}

int QORExtremityImpl::IsEqual(QORBaseUnknown* other) {
  if (!other) return 0;
  return SameSupport<QORICharacteristicExtremity>(GetSupportingBRepAccess(), QORBaseUnknown_var(other), &SameBRep);
}

// Replaces the base's single name, the alias, with a fixed one that does not change when an alias
// is set.
QORList<QORUnicodeString> QORExtremityImpl::GetAlternateSelectionNames() {
  QORList<QORUnicodeString> names;
  names.Append(QORUnicodeString(L"Extremity"));
  return names;
}

const QORUnicodeString& QORExtremityImpl::GetKindLetter() { return MfLabelExtremityExtension; }

// Planar sub-element.

int QORPlanarSubElementImpl::CreateTemporaryGeometry(QORBaseUnknown_var& geometry) {
  return CreateKindGeometry(*this, &QORMfTopoServices::CreatePlanarSubElem, geometry);
}

QORISpecObject_var QORPlanarSubElementImpl::FeaturizeSubElement(const QORBaseUnknown_var& support, std::uint32_t mode) {
  const QORIMfBRepFactory_var factory = As<QORIMfBRepFactory>(GetSpecContainer());
  QORIMfPlanarSubElement_var created;
  factory->CreateMfPlanarSubElement(created, QORIBRepAccess_var(static_cast<QORICharacteristicPlanarSubElement*>(this)),
                                    mode, support);
  return As<QORISpecObject>(created);
}

QORHandle<QORNamingReference> QORPlanarSubElementImpl::GetNamingReference(QORMfBRepType type, int kind) {
  const QORIBRepAccess_var support = SupportOrRaise("!!rsur");
  // Beyond having a support, the planar kind needs one implemented on QORBRepAccessRootImpl with a
  // naming context, which the axis and the extremity do not ask for.
  const auto root = dynamic_cast<QORBRepAccessRootImpl*>(support.Get());
  QORMfAssume(root && root->GetNamingContext(), "!!part");
  return SubElementReference(support, type, kind, MfLabelPlanarSubElementExtension);
}

bool QORPlanarSubElementImpl::IsSameBRep(const QORHandle<QORIBRepAccess>& other) {
  return SameSupport<QORICharacteristicPlanarSubElement>(GetSupportingBRepAccess(), other, &SameBRep);
}

bool QORPlanarSubElementImpl::IsSameBRepLabel(const QORHandle<QORIBRepAccess>& other, QORMfBRepType type) {
  const auto theirs = As<QORICharacteristicPlanarSubElement>(other);
  const QORIBRepAccess_var mine = GetSupportingBRepAccess();
  const QORIBRepAccess_var support = theirs ? theirs->GetSupportingBRepAccess() : QORIBRepAccess_var();
  return mine && support && mine->IsSameBRepLabel(support, type);
}

// Null gives 0; otherwise the bool of the support comparison becomes 1 or 0.
int QORPlanarSubElementImpl::IsEqual(QORBaseUnknown* other) {
  if (!other) return 0;
  return SameSupport<QORICharacteristicPlanarSubElement>(GetSupportingBRepAccess(), QORBaseUnknown_var(other),
                                                         &SameBRep);
}

QORList<QORUnicodeString> QORPlanarSubElementImpl::GetAlternateSelectionNames() {
  QORList<QORUnicodeString> names;
  names.Append(QORUnicodeString(L"PlanarSubElement"));
  return names;
}

const QORUnicodeString& QORPlanarSubElementImpl::GetKindLetter() { return MfLabelPlanarSubElementExtension; }
