// The outputs branch of a generic feature's log and its output logs: the main result, the reading,
// writing and check of an output's geometry, the logs to hide and the feature of a result.

#include "Kivaform/MF0STARTUP/QORZvrOutputsLog.h"

#include "Host/Features/QORSpecAttrKinds.h"
#include "Host/Modeler/GenericFeatures/QORIZviGenericFeatureAccess.h"
#include "Host/Modeler/GenericFeatures/QORIZviGeometricalElement3DWithASet.h"
#include "Host/Modeler/GeometricalElements/QORI3DGeometricalElement.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORObject.h"
#include "Kivaform/MF0STARTUP/QORZvrGNLogHelper.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

QOR_REGISTER(QORZvrOutputsLog).Base("QORZvrIOsLogAdapter").Answers<QORIZviLog>();
QOR_REGISTER(QORZvrOutputLog).Base("QORZvrGenericFeatureLogAdapter").Answers<QORIZviLog>();

namespace {
namespace Keys = QORZviLogProtocolKeys;

/// The value types an output takes: geometry, stored or bridged, and the types it accepts without storing.
bool IsOutputType(const QORString& type) {
  return type == Keys::GeometryToStore::_Type || type == Keys::Geometry::_Type || type == Keys::Undefined::_Type ||
         type == Keys::Collection::_Type || type == Keys::Spec::_Type;
}

/// A helper on the graph and configuration of a log; E_FAIL with the breadcrumb of the missing one.
HRESULT SetUpHelper(QORZvrGNLogHelper& helper, QORBrpGraph* graph, QORSoftwareConfiguration* configuration,
                    const QORTrail& trail, int graphFailure, int configurationFailure) {
  if (FAILED(helper.SetGraph(graph)) || !graph) return trail.Fail(graphFailure);
  if (FAILED(helper.SetSoftwareConfiguration(configuration)) || !configuration) return trail.Fail(configurationFailure);
  return S_OK;
}
}  // namespace

// The branch.

QORZvrOutputsLog::QORZvrOutputsLog(QORIZviLog* root, QORIZviLog* parent, QORBrpGraph* graph,
                                   QORSoftwareConfiguration* configuration)
    : QORZvrIOsLogAdapter(root, parent, Keys::GFLog::_Outputs), graph_(graph), configuration_(configuration) {}

HRESULT QORZvrOutputsLog::_CreateLog(const QORString& key, QORIZviLog_var& child) {
  constexpr QORTrail trail{"QORZvrOutputsLog::_CreateLog"};
  child = nullptr;
  QORISpecObject_var map;
  if (FAILED(GetOutputsMap(map)) || !map) return trail.Fail(100);
  child = QORIZviLog_var(QORMake<QORZvrOutputLog>(Root(), this, key, map, graph_, configuration_));
  if (!child) return trail.Fail(200);
  return S_OK;
}

// One output.

QORZvrOutputLog::QORZvrOutputLog(QORIZviLog* root, QORIZviLog* parent, const QORString& key,
                                 const QORISpecObject_var& map, QORBrpGraph* graph,
                                 QORSoftwareConfiguration* configuration)
    : QORZvrGenericFeatureLogAdapter(root, parent, key),
      key_(key),
      map_(map),
      graph_(graph),
      configuration_(configuration) {}

bool QORZvrOutputLog::IsMainResult() const { return key_ == Keys::Outputs::_MainResult; }

HRESULT QORZvrOutputLog::ReadLogValue(std::unique_ptr<QORZviLogValue>& value) {
  constexpr QORTrail trail{"QORZvrOutputLog::ReadLogValue"};
  QORZvrLogValueFactory* factory = nullptr;
  if (FAILED(_GetLogValueFactory(factory)) || !factory) return trail.Fail(100);
  const auto access = map_ ? As<QORISpecAttrAccess>(map_) : QORISpecAttrAccess_var();
  if (!access) return trail.Fail(200);
  const auto key = access->GetAttrKey(key_.Str().c_str());
  if (!key) {
    if (FAILED(factory->CreateLogUndefined(value)) || !value) return trail.Fail(300);
    return S_FALSE;
  }
  const QORISpecObject_var result = access->GetSpecObject(key);
  if (!result) {
    if (FAILED(factory->CreateLogUndefined(value))) return trail.Fail(400);
    return S_FALSE;
  }
  QORZvrGNLogHelper helper;
  if (HRESULT failed = SetUpHelper(helper, graph_, configuration_, trail, 500, 600); FAILED(failed)) return failed;
  QORBody_var body;
  if (FAILED(helper.GetGNAssociatedBody(result, body)) || !body) return trail.Fail(700);
  if (FAILED(factory->CreateLogGeometry(body, value)) || !value) return trail.Fail(800);
  return S_OK;
}

HRESULT QORZvrOutputLog::WriteLogValue(const QORZviLogValue& value) {
  constexpr QORTrail trail{"QORZvrOutputLog::WriteLogValue"};
  if (FAILED(CheckGeometryValue(value))) return trail.Fail(100);
  QORString type;
  if (FAILED(value.GetType(type))) return trail.Fail(200);
  // A type no output holds is refused before the output and its secondary result are made.
  if (!IsOutputType(type)) return trail.Fail(6969);
  QORISpecObject_var feature;
  const auto result = SUCCEEDED(GetResultFeature(feature)) && feature ? As<QORIGnAssociatedObject>(feature)
                                                                      : QORIGnAssociatedObject_var();
  if (!result) return trail.Fail(300);
  QORZvrGNLogHelper helper;
  if (HRESULT failed = SetUpHelper(helper, graph_, configuration_, trail, 400, 500); FAILED(failed)) return failed;
  QORListValQORIGnAssociatedObject_var hidden;
  if (FAILED(GetLogsToHide(hidden))) return trail.Fail(600);

  if (type == Keys::GeometryToStore::_Type) {
    if (FAILED(helper.StoreOperator(result, value))) return trail.Fail(700);
  } else if (type == Keys::Geometry::_Type) {
    if (FAILED(helper.PartialBridgeOperator(result, hidden, value))) return trail.Fail(800);
  } else if (type == Keys::Undefined::_Type) {
    if (FAILED(UnsetAttribute())) return trail.Fail(900);
  }
  return S_OK;
}

HRESULT QORZvrOutputLog::CheckGeometryValue(const QORZviLogValue& value) {
  constexpr QORTrail trail{"QORZvrOutputLog::CheckGeometryValue"};
  QORString type;
  if (FAILED(value.GetType(type))) return trail.Fail(100);
  if (type == Keys::GeometryToStore::_Type) {
    QORListValQORIGnAssociatedObject_var logs;
    if (FAILED(GetLogsToHide(logs))) return trail.Fail(200);
    if (!logs.IsEmpty()) return trail.Fail(300);
    return S_OK;
  }
  if (type != Keys::Geometry::_Type) return S_OK;
  const std::uint32_t number = QORMfBRepServices::GetDiezele(QORBaseUnknown_var(Root()));
  QORBaseUnknown_var held;
  const QORBody_var body =
      SUCCEEDED(value.GetModelObject(Keys::Geometry::_Body, held)) ? As<QORBody>(held) : QORBody_var();
  if (!body) return trail.Fail(400);
  QORZvrGNLogHelper helper;
  if (HRESULT failed = SetUpHelper(helper, graph_, configuration_, trail, 500, 600); FAILED(failed)) return failed;
  QORIGnAssociatedObject_var owner;
  if (FAILED(helper.GetGNAssociatedSpec(body, owner)) || !owner) return trail.Fail(700);
  QORGnIdentifier identifier;
  if (FAILED(owner->GetGNIdentifier(identifier))) return trail.Fail(800);
  if (identifier.GetFormat() != 3) return trail.Fail(700);
  std::uint32_t feature = 0, node = 0;
  if (FAILED(identifier.GetULong32X2(feature, node))) return trail.Fail(900);
  if (feature != number) return trail.Fail(1000);
  return S_OK;
}

HRESULT QORZvrOutputLog::GetLogsToHide(QORListValQORIGnAssociatedObject_var& logs) {
  constexpr QORTrail trail{"QORZvrOutputLog::GetLogsToHide"};
  logs.RemoveAll();
  QORBrpLogManager* manager = nullptr;
  if (!graph_ || FAILED(graph_->GetOrCreateLogManager(manager)) || !manager) return trail.Fail(100);
  const std::uint32_t number = QORMfBRepServices::GetDiezele(QORBaseUnknown_var(Root()));
  if (number == 0) return trail.Fail(200);
  QORBrpLog* part = nullptr;
  if (FAILED(manager->GetLogPart(number, part))) return trail.Fail(300);
  if (!part) return S_OK;
  QORListPtrQORBrpLog children;
  if (FAILED(part->GetChildrenLogs(children, 0))) return trail.Fail(400);
  for (QORBrpLog* child : children) logs.Append(QORIGnAssociatedObject_var(child));
  return S_OK;
}

HRESULT QORZvrOutputLog::GetResultFeature(QORISpecObject_var& feature) {
  constexpr QORTrail trail{"QORZvrOutputLog::GetResultFeature"};
  const auto access = map_ ? As<QORISpecAttrAccess>(map_) : QORISpecAttrAccess_var();
  if (!access) return trail.Fail(100);
  auto key = access->GetAttrKey(key_.Str().c_str());
  const bool made = !key;
  if (made) {
    if (FAILED(map_->AddAttribute(key_.Str().c_str(), QORAttr::Specobject, 0))) return trail.Fail(200);
    key = access->GetAttrKey(key_.Str().c_str());
    if (!key) return trail.Fail(300);
    const auto generic = As<QORIZviGenericFeatureAccess>(QORBaseUnknown_var(Root()));
    if (!generic) return trail.Fail(400);
    QORISpecObject_var result;
    if (IsMainResult()) {
      result = As<QORISpecObject>(generic);
      if (!result) return trail.Fail(500);
    } else {
      QORI3DGeometricalElement_var secondary;
      if (FAILED(generic->InstanciateGenericFeatureSecondaryResult(secondary)) || !secondary) return trail.Fail(600);
      result = As<QORISpecObject>(secondary);
    }
    if (!result || FAILED(access->SetSpecObject(key, result.Get()))) return trail.Fail(700);
  }
  feature = access->GetSpecObject(key);
  if (!feature) return trail.Fail(800);
  return made ? S_OK : S_FALSE;
}

HRESULT QORZvrOutputLog::UnsetAttribute() {
  constexpr QORTrail trail{"QORZvrOutputLog::UnsetAttribute"};
  const auto access = map_ ? As<QORISpecAttrAccess>(map_) : QORISpecAttrAccess_var();
  if (!access) return trail.Fail(100);
  const auto key = access->GetAttrKey(key_.Str().c_str());
  if (!key) return trail.Fail(200);
  const QORISpecObject_var result = access->GetSpecObject(key);
  if (!result) return trail.Fail(300);
  if (IsMainResult()) {
    QORBrpGraph* graph = QORMfGNServices::GetGraph(result);
    if (!graph) return trail.Fail(400);
    const std::uint32_t number = QORMfBRepServices::GetDiezele(result);
    if (number == 0) return trail.Fail(500);
    if (QORBrpScope* scope = graph->FindScope(number)) graph->DeleteScope(scope);
  } else {
    const auto element = As<QORI3DGeometricalElement>(result);
    if (!element) return trail.Fail(600);
    const auto withASet = As<QORIZviGeometricalElement3DWithASet>(QORBaseUnknown_var(Root()));
    if (!withASet) return trail.Fail(700);
    if (FAILED(withASet->RemoveSecondaryResult(element))) return trail.Fail(800);
  }
  if (FAILED(access->UnsetAttributeValue(key))) return trail.Fail(900);
  return S_OK;
}
