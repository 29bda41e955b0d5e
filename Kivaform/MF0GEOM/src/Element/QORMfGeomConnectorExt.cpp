// The connector of a geometrical-data feature: its connectable, type, state, options, transformation and
// evaluated geometry, and the feature as the object linked to.

#include "Kivaform/MF0GEOM/QORMfGeomConnectorExt.h"

#include "Host/Documents/QORILinkableObject.h"
#include "Host/Modeler/GeometricalElements/QORIMfGeom.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

// Presents a geometrical-data feature as a connector, with answers drawn from the feature itself:
// its father is the connectable, its type the connector type. State and options are constant and
// the connectable cannot be changed. Evaluate adds the one real computation, passing the feature
// and the caller's transformation to QORMfBRepUtils.
QOR_REGISTER(QORMfGeomConnectorExt).Kind(4).Extends("GeometricalData").Answers<QORIConnector>();

namespace {
/// The source that the error of a missing transformation names.
constexpr const char* kSource = "Kivaform/MF0GEOM/src/QORMfGeomConnectorExt";
}  // namespace

QORISpecObject_var QORMfGeomConnectorExt::Feature() { return As<QORISpecObject>(QORBaseUnknown_var(Identity())); }

QORIConnectable_var QORMfGeomConnectorExt::GetConnectable() {
  const QORISpecObject_var feature = Feature();
  // A feature without a father, such as the root of a tree, has no connectable, and the result is
  // a null handle.
  if (!feature) return {};
  const QORISpecObject_var father = feature->GetFather();
  return father ? As<QORIConnectable>(father) : QORIConnectable_var();
}

void QORMfGeomConnectorExt::SetConnectable(const QORBaseUnknown_var&) {}

QORUnicodeString QORMfGeomConnectorExt::GetConnectorType() {
  const QORISpecObject_var feature = Feature();
  return feature ? QORUnicodeString(feature->GetType()) : QORUnicodeString();
}

int QORMfGeomConnectorExt::GetConnectorState() { return 0; }

int QORMfGeomConnectorExt::GetConnectorOptions() { return 0; }

// Each call makes a new default transformation that the caller owns, so changing it does not
// affect the connector.
std::unique_ptr<QORMathTransformation> QORMfGeomConnectorExt::GetConnectorTransformation() {
  return std::make_unique<QORMathTransformation>();
}

QORListValQORBaseUnknown_var& QORMfGeomConnectorExt::Evaluate(QORListValQORBaseUnknown_var& list,
                                                              const QORUnicodeString& name,
                                                              const QORMathTransformation* transformation) {
  // Checked before the geometry, so a null transformation raises even for a feature that would
  // have nothing to evaluate.
  if (!transformation) QORMfRaiseInternal(kSource, L"Matrice is Null");
  const QORBaseUnknown_var self(Identity());
  const auto geometry = As<QORIMfGeom>(self);
  // Without geometry the caller's list comes back as it was passed in.
  if (!geometry) return list;
  QORMfBRepUtils::Evaluate(self, nullptr, name, transformation, list);
  if (QORZvrBrepDump::Debug(ZVRDebug_Evaluate)) {
    // The dump receives a copy, which keeps the caller's const transformation out of its reach.
    QORMathTransformation shown(*transformation);
    QORZvrBrepDump::DumpEvaluate(QORBaseUnknown_var(static_cast<QORIConnector*>(this)), geometry->GetQORGeometry(),
                                 name.ConvertToChar().c_str(), &shown, list);
  }
  return list;
}

QORBaseUnknown_var QORMfGeomConnectorExt::GetConnectedObject() {
  const QORBaseUnknown_var self(Identity());
  if (const auto geometry = As<QORIMfGeom>(self)) geometry->GetQORGeometry();
  const auto linkable = As<QORILinkableObject>(self);
  return linkable;
}
