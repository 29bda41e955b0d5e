#include "Kivaform/QORZvrBrepReport/QORMfReportNamingHelper.h"

#include <vector>

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/QORIMechanicalTool.h"
#include "Host/Naming/QORMfKeys.h"
#include "Host/Product/QORISketch.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepReport/QORMfReportNamingStructure.h"

namespace {
constexpr const char* kSource = "Kivaform/QORZvrBrepReport/src/QORMfReportNamingHelper";

QORBrpScope* ScopeOf(const QORBaseUnknown_var& feature) {
  return QORMfGNServices::GetScope(As<QORISpecObject>(feature), nullptr, 0);
}
}  // namespace

MfReportNamingStructureType QORMfReportNamingHelper::GetNamingStructureType(const QORBaseUnknown_var& operand,
                                                                            const QORUnicodeString&) {
  if (dynamic_cast<QORCell*>(operand.Get())) return MfNamingCell;
  if (!As<QORISpecObject>(operand)) return MfNamingNoStructure;
  if (As<QORI2DWFGeometry>(operand) || As<QORISketch>(operand)) return MfNamingWireframe;
  if (As<QORIMechanicalTool>(operand)) return MfNamingMechanicalTool;
  if (As<QORIShapeFeatureBody>(operand)) return MfNamingShapeFeatureBody;
  return MfNamingFeature;
}

QORMfReportNamingStructure* QORMfReportNamingHelper::CreateNamingStructure(
    QORSoftwareConfiguration*, QORBrpGraph* graph, const QORBaseUnknown_var& operand, const QORUnicodeString& key,
    const QORBaseUnknown_var&, const QORBaseUnknown_var& booleanFeature, QORRZLJournalList*, int& keyUsed) {
  keyUsed = 0;
  const bool keyed = !(key == MfKeyNone);
  QORBrpScope* scope = nullptr;
  QORBaseUnknown_var geometry;
  std::vector<QORBaseUnknown_var> associated;
  switch (GetNamingStructureType(operand, key)) {
    case MfNamingCell:
      geometry = operand;
      if (keyed) associated.push_back(operand);
      break;
    case MfNamingNoStructure:
      return nullptr;
    default:
      scope = ScopeOf(operand);
      break;
  }
  const QORBaseUnknown_var feature = booleanFeature ? booleanFeature : owner_;
  QORMfReportNamingStructure* structure = nullptr;
  if (scope) {
    const auto spec = As<QORISpecObject>(feature);
    if (scope->GetGraph() != graph && spec) {
      QORUnicodeString text(L"Scope Operand of feature ");
      text += spec->GetName();
      text += QORUnicodeString(L"not autorized");
      QORMfRaise<QORMfErrInternalError>(QORRaiseSite::General, kSource, __LINE__, text);
    }
    structure = new QORMfReportNamingStructure(scope, feature);
  } else {
    structure = new QORMfReportNamingStructure(0, geometry, feature);
  }
  for (const auto& object : associated) {
    try {
      structure->SetAssociatedObject(key, object);
    } catch (const QORThrown& thrown) {
      thrown.Flush();
    }
  }
  if (keyed && structure->HasAKeyAndUsesIt()) keyUsed = 1;
  return structure;
}
