// The new support of a B-rep feature inside a user feature: the input of the first user feature above it
// that sits directly under the father of its start feature.

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRepPriv.h"
#include "Host/Modeler/Bodies/QORIShapeInOutAccess.h"
#include "Host/Modeler/Configuration/QORKivoVersionning.h"
#include "Host/Product/QORZviUdfServices.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

namespace {

constexpr int kSupportTypedLevel = 5;

/// Whether the feature's support type lets a new support be looked for: from the typed level on, only
/// selecting and default supports do; before it, every support does.
bool SupportMayMove(const QORIMfBRep_var& brep) {
  QORSoftwareConfiguration_var configuration;
  int toStore = 0;
  QORMfAlgoConfigServices::GetConfiguration(QORISpecObject_var(As<QORISpecObject>(brep)), configuration, toStore);
  if (!configuration) return true;
  const int level = QORKivoVersionning::GetKivoVersionningLevel(configuration.Get());
  if (level < kSupportTypedLevel) return true;
  const auto priv = As<QORIMfBRepPriv>(brep);
  const std::uint32_t mode = priv ? priv->GetFeaturizeMode() : 0;
  return QORMfBRepUtils::GetBRepSupportType(mode) >= MfSelectingSupportType;
}

/// The first specification father of the feature that gives its input and output; null when none does.
QORISpecObject_var InOutFatherOf(const QORISpecObject_var& feature) {
  for (auto father = feature ? feature->GetFather() : QORISpecObject_var(); father; father = father->GetFather())
    if (As<QORIShapeInOutAccess>(father)) return father;
  return {};
}

}  // namespace

HRESULT QORMfProceduralServices::FindNewSupport(const QORHandle<QORIMfBRep>& brep, const QORISpecObject_var& feature,
                                                QORBaseUnknown_var& newSupport) {
  if (!brep || !SupportMayMove(brep)) return E_FAIL;
  const QORISpecObject_var start = feature ? feature : brep->GetSupport();
  const auto startAccess = As<QORIShapeInOutAccess>(start);
  const QORISpecObject_var startFather = startAccess ? As<QORISpecObject>(startAccess)->GetFather() : nullptr;
  if (!startFather) return E_FAIL;
  QORISpecObject_var current = As<QORISpecObject>(brep);
  while ((current = InOutFatherOf(current))) {
    const bool underStartFather = current->GetFather() == startFather;
    if (!underStartFather || current == start) continue;
    if (QORZviUdfServices::IsAUserFeature(current) != S_OK) continue;
    QORISpecAttribute_var input;
    As<QORIShapeInOutAccess>(current)->GetAttributeInOnCurrentContext(input);
    if (!input) continue;
    newSupport = input;
    return S_OK;
  }
  return E_FAIL;
}
