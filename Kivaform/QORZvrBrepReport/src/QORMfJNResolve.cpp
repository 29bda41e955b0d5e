// Resolution of B-rep feature references and B-rep access references into B-rep accesses.

#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORBRepAccessFactory.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepReport/QORMfJNServices.h"
#include "Kivaform/QORZvrBrepReport/src/QORMfJNReading.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

using namespace QORMfJN;

namespace {

/// What a reference resolves: the selector, where, how, and whether it names a characteristic sub-element.
struct Resolution {
  // Borrowed, not owned: in both ResolveBRep overloads a QORReportSelect_var holds the selector
  // and has to outlive this structure.
  QORReportSelect* selector;
  QORBrpScope* scope;
  QORBRepAccessFactory* factory;
  std::uint32_t resolveMode;
  QORMfBRepSelectInitMode initMode;
  // The version handed to the access resolution. One overload derives it from the decoded feature
  // version, the other passes the decoded value on unchanged.
  double version;
};

/// The characteristic sub-element of the first face that the selector resolves to, for "A", "X" and "T";
/// nothing for the other extensions, which the accesses do not resolve.
void ResolveCharacteristic(const Resolution& resolution, const QORUnicodeString& extension,
                           QORListValQORBaseUnknown_var& accesses) {
  using Characteristic = QORIBRepAccess_var (QORBRepAccessFactory::*)(const QORIBRepAccess_var&);
  // Stays null for an extension outside the three below, and that null is what marks it as
  // unsupported.
  Characteristic characteristic = nullptr;
  if (extension == MfLabelAxisExtension)
    characteristic = &QORBRepAccessFactory::GetCharacteristicAxis;
  else if (extension == MfLabelExtremityExtension)
    characteristic = &QORBRepAccessFactory::GetCharacteristicExtremity;
  else if (extension == MfLabelPlanarSubElementExtension)
    characteristic = &QORBRepAccessFactory::GetCharacteristicPlanarSubElement;
  // Leaves before any resolution is run, so an unsupported extension costs nothing and accesses
  // keeps what it held.
  if (!characteristic) return;
  QORListValQORBaseUnknown_var faces;
  // Resolves into a local list because the faces are only a means here: the caller must receive
  // the characteristic element, not the face it was taken from.
  QORMfBRepResolve::ResolveBRep(resolution.selector, resolution.scope, resolution.resolveMode, resolution.initMode,
                                resolution.version, faces);
  if (faces.IsEmpty()) return;
  // Lists count from 1, so this is the first face; further faces are ignored. When the factory
  // finds no characteristic element, nothing is appended and nothing is raised.
  if (QORIBRepAccess_var access = (resolution.factory->*characteristic)(As<QORIBRepAccess>(faces[1])))
    accesses.Append(access);
}

// Both overloads end up here once the reference is decoded. Any non-zero isSubElement takes the
// characteristic path, which adds at most one access; zero passes the caller's list straight to
// the resolution.
void ResolveSelector(const Resolution& resolution, int isSubElement, const QORUnicodeString& extension,
                     QORListValQORBaseUnknown_var& accesses) {
  if (isSubElement)
    ResolveCharacteristic(resolution, extension, accesses);
  else
    QORMfBRepResolve::ResolveBRep(resolution.selector, resolution.scope, resolution.resolveMode, resolution.initMode,
                                  resolution.version, accesses);
}

// One of the three debug levels is enough. It guards the dumps of a failed resolution, not the
// breadcrumb, which is left in either case.
bool ResolutionTraced() {
  return QORZvrBrepDump::Debug(ZVRDebug_Error) || QORZvrBrepDump::Debug(ZVRDebug_ResolutionGN) ||
         QORZvrBrepDump::Debug(ZVRDebug_ResolutionGNKO);
}

}  // namespace

// Resolves a reference that carries no scope of its own, so the caller supplies it. A null
// reference or context raises, whereas a null scope, a scope without a factory or a reference that
// does not decode returns quietly with accesses untouched.
void QORMfJNServices::ResolveBRep(QORNamingReference* reference, const QORINamingContext_var& context,
                                  QORBrpScope* scope, QORMfBRepSelectInitMode initMode,
                                  QORListValQORBaseUnknown_var& accesses) {
  if (!reference) QORMfRaiseNull(L"MfNamingReference");
  if (!context) QORMfRaiseNull(L"namingContext");
  QORNamingReference* gnReference = nullptr;
  QORUnicodeString label, extension;
  int isSubElement = 0;
  std::uint32_t bodyMode = 0, featurizeMode = 0;
  double version = MFBRepVersion_UNKNOWN;
  const int decoded =
      DecodeMfNamingReference(reference, gnReference, label, isSubElement, extension, bodyMode, featurizeMode, version);
  QORBRepAccessFactory* factory = scope ? QORMfBRepUtils::GetInternalBRepAccessFactory(scope) : nullptr;
  if (!factory || decoded == 0 || !gnReference) return;
  // The decoded version belongs to the MFBRepVersion scale, but the resolution expects a
  // BRepAccessVersion. From MFBRepVersion_KVL15 on it becomes the current access version, below
  // that the unknown one.
  const double accessVersion = version >= MFBRepVersion_KVL15 ? BRepAccessVersion_CURRENT : BRepAccessVersion_UNKNOWN;
  try {
    const QORReportSelect_var selector = GetSelector(gnReference, context);
    const Resolution resolution{
        selector.Get(), scope, factory, QORMfBRepUtils::GetBRepResolveMode(featurizeMode), initMode, accessVersion};
    ResolveSelector(resolution, isSubElement, extension, accesses);
  } catch (const QORThrown& thrown) {
    // The breadcrumb is left for a QORError only; the exception goes on to the caller whatever its
    // kind.
    if (thrown->IsAKindOf("QORError")) QORSysBftier(-9399, "QORMfJNServices::ResolveBRep_2 ayayay", 0);
    thrown.Rethrow();
  }
}

// Here the reference also names the feature whose scope is to be used, so the scope is found
// through the context instead of being passed in. The decoded view and level serve the
// initialization of the accesses after they are resolved.
void QORMfJNServices::ResolveBRep(QORNamingReference* reference, const QORINamingContext_var& context,
                                  QORMfBRepSelectInitMode initMode, QORListValQORBaseUnknown_var& accesses) {
  if (!reference) QORMfRaiseNull(L"MfNamingReference");
  if (!context) QORMfRaiseNull(L"namingContext");
  QORNamingReference* gnReference = nullptr;
  QORNamingReference* scopeReference = nullptr;
  QORUnicodeString label, extension;
  int isSubElement = 0, view = 0, level = 0;
  std::uint32_t mode = 0;
  double version = BRepAccessVersion_UNKNOWN;
  const int decoded = DecodeMfNamingReference(reference, gnReference, label, isSubElement, extension, scopeReference,
                                              mode, view, version, level);
  if (decoded == 0 || !gnReference || !scopeReference) return;
  const QORISpecObject_var feature = FindFeature(scopeReference, context);
  // Each step depends on the one before: no feature gives no scope, no scope gives no factory, and
  // the method then returns without an error.
  QORBrpScope* scope = feature ? QORMfGNServices::GetScope(feature, nullptr, 0) : nullptr;
  QORBRepAccessFactory* factory = scope ? QORMfBRepUtils::GetInternalBRepAccessFactory(scope) : nullptr;
  if (!factory) return;
  // Declared outside the try block so that the handler can still dump it.
  QORReportSelect_var selector;
  try {
    selector = GetSelector(gnReference, context);
    const Resolution resolution{selector.Get(), scope,  factory, QORMfBRepUtils::GetBRepResolveMode(mode),
                                initMode,       version};
    ResolveSelector(resolution, isSubElement, extension, accesses);
    // Lets go of the selector before the accesses are initialized. The resolution structure still
    // holds the raw pointer, so it must not be used after this line.
    selector = nullptr;
    // Runs only when the resolution did not raise, on the same list that was just given to it.
    QORMfBRepUtils::InitializeBReps(mode, view, level, 0, accesses);
  } catch (const QORThrown& thrown) {
    if (thrown->IsAKindOf("QORError")) {
      if (ResolutionTraced()) {
        QORZvrBrepDump::DumpERR("Resolution BRep KO", thrown.Get());
        QORMfTrace::trace << QORMfTraceManip::comError;
        QORZvrBrepDump::DumpScope(scope, 0, 1, 0);
        QORMfTrace::trace << QORMfTraceManip::comError;
        QORZvrBrepDump::DumpSelector(selector.Get(), scope, 0);
      }
      QORSysBftier(-9299, "QORMfJNServices::ResolveBRep_1 ayayay", 0);
    }
    thrown.Rethrow();
  }
}
