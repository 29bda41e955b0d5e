// The root of a generic feature's log: its transactions, its children by key, and the branches made on
// first use (operation access and engine, inputs, geometric factory, construction, outputs).

#include "Kivaform/MF0STARTUP/QOREZvrGenericFeatureLog.h"

#include <array>

#include "Host/Documents/QORIContainer.h"
#include "Host/Modeler/GenericFeatures/QORIZviGenericFeatureAccess.h"
#include "Host/Modeler/GenericFeatures/QORIZviGeometricalElement3DWithASet.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORObject.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/MF0STARTUP/QORZvrConstructionLog.h"
#include "Kivaform/MF0STARTUP/QORZvrGeoFactoryAccessLog.h"
#include "Kivaform/MF0STARTUP/QORZvrInputsLog.h"
#include "Kivaform/MF0STARTUP/QORZvrLogTransaction.h"
#include "Kivaform/MF0STARTUP/QORZvrOperationAccessLog.h"
#include "Kivaform/MF0STARTUP/QORZvrOperationEngineLog.h"
#include "Kivaform/MF0STARTUP/QORZvrOutputsLog.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

QOR_REGISTER(QOREZvrGenericFeatureLog)
    .Kind(2)
    .Base("QORZviLogAdapter")
    .Component("Kivaform")
    .Extends("GenericFeature")
    .Answers<QORIZviLog>();

namespace GFLog = QORZviLogProtocolKeys::GFLog;

HRESULT QOREZvrGenericFeatureLog::CreateLogTransaction(QORIZviLogTransaction_var& transaction) {
  constexpr QORTrail trail{"QOREZvrGenericFeatureLog::CreateLogTransaction"};
  QORHandle<QORZvrLogTransaction> opened;
  const HRESULT created = QORZvrLogTransaction::CreateTransaction(QORIZviLogElement_var(this), opened);
  if (FAILED(created) || !opened) return trail.Fail(100);
  transaction = As<QORIZviLogTransaction>(opened);
  if (!transaction) return trail.Fail(200);
  return S_OK;
}

HRESULT QOREZvrGenericFeatureLog::GetParent(QORIZviLog_var& parent) {
  parent = nullptr;
  return S_OK;
}

HRESULT QOREZvrGenericFeatureLog::GetChildLog(const QORString& key, unsigned int index, QORIZviLog_var& child) {
  constexpr QORTrail trail{"QOREZvrGenericFeatureLog::GetChildLog"};
  if (index != 1) return trail.Fail(1000);
  using Maker = HRESULT (QOREZvrGenericFeatureLog::*)(QORIZviLog_var&);
  struct Branch {
    const QORString& key;
    Maker make;
    int failure;
  };
  // Compared in this order; the first equal key decides.
  const std::array<Branch, 6> branches{{
      {GFLog::_Inputs, &QOREZvrGenericFeatureLog::_GetOrCreateInputsComponent, 2000},
      {GFLog::_OperationAccess, &QOREZvrGenericFeatureLog::GetOrCreateOperationAccessLog, 3000},
      {GFLog::_OperationEngine, &QOREZvrGenericFeatureLog::GetOrCreateOperationEngineLog, 4000},
      {GFLog::_Outputs, &QOREZvrGenericFeatureLog::_GetOrCreateOutputsComponent, 5000},
      {GFLog::_Construction, &QOREZvrGenericFeatureLog::GetOrCreateConstructionLog, 5000},
      {GFLog::_GeoFactoryAccess, &QOREZvrGenericFeatureLog::GetOrCreateGeoFactoryAccessLog, 6000},
  }};
  for (const Branch& branch : branches) {
    if (key != branch.key) continue;
    if (FAILED((this->*branch.make)(child))) return trail.Fail(branch.failure);
    return S_OK;
  }
  return S_OK;
}

HRESULT QOREZvrGenericFeatureLog::GetChildrenKeys(QORList<QORString>& keys) {
  for (const QORString& key : {GFLog::_Construction, GFLog::_GeoFactoryAccess, GFLog::_Inputs, GFLog::_OperationAccess,
                               GFLog::_OperationEngine, GFLog::_Outputs})
    keys.Append(key);
  return S_OK;
}

HRESULT QOREZvrGenericFeatureLog::GetOrCreateOperationAccessLog(QORIZviLog_var& log) {
  if (!operationAccess_) operationAccess_ = QORIZviLog_var(QORMake<QORZvrOperationAccessLog>(this, this));
  log = operationAccess_;
  return S_OK;
}

HRESULT QOREZvrGenericFeatureLog::GetOrCreateOperationEngineLog(QORIZviLog_var& log) {
  if (!operationEngine_) operationEngine_ = QORIZviLog_var(QORMake<QORZvrOperationEngineLog>(this, this));
  log = operationEngine_;
  return S_OK;
}

HRESULT QOREZvrGenericFeatureLog::_GetOrCreateInputsComponent(QORIZviLog_var& log) {
  constexpr QORTrail trail{"QOREZvrGenericFeatureLog::_GetOrCreateInputsComponent"};
  if (!inputs_) {
    const auto withASet = As<QORIZviGeometricalElement3DWithASet>(Identity());
    if (!withASet) return trail.Fail(1000);
    const auto inputs = QORMake<QORZvrInputsLog>(this, this);
    if (!inputs) return trail.Fail(2000);
    QORISpecObject_var component;
    if (FAILED(withASet->GetInputComponent(component))) return trail.Fail(3000);
    if (component) {
      if (FAILED(inputs->SetInputsRepository(component))) return trail.Fail(8000);
    } else if (HRESULT failed = CreateInputsRepository(*inputs); FAILED(failed)) {
      return failed;
    }
    inputs_ = QORIZviLog_var(inputs);
  }
  log = inputs_;
  return S_OK;
}

HRESULT QOREZvrGenericFeatureLog::CreateInputsRepository(QORZvrInputsLog& inputs) {
  constexpr QORTrail trail{"QOREZvrGenericFeatureLog::_GetOrCreateInputsComponent"};
  const auto feature = As<QORISpecObject>(Identity());
  const auto container = feature ? feature->GetFeatContainer() : QORIContainer_var();
  if (!container) return trail.Fail(4000);
  if (FAILED(inputs.CreateInputsRepository(container))) return trail.Fail(5000);
  QORISpecObject_var repository;
  if (FAILED(inputs.GetInputsRepository(repository)) || !repository) return trail.Fail(6000);
  if (FAILED(As<QORIZviGeometricalElement3DWithASet>(Identity())->SetInputComponent(repository)))
    return trail.Fail(7000);
  return S_OK;
}

HRESULT QOREZvrGenericFeatureLog::GetOrCreateGeoFactoryAccessLog(QORIZviLog_var& log) {
  constexpr QORTrail trail{"QOREZvrGenericFeatureLog::GetOrCreateGeoFactoryAccessLog"};
  if (!geoFactoryAccess_) {
    QORIContainer_var specification, brep, geometry;
    QORBrpGraph* graph = nullptr;
    QORZvlGNServices::GetAssociatedContainers(QORBaseUnknown_var(Identity()), specification, graph, brep, geometry);
    const auto factory = geometry ? As<QORGeoFactory>(geometry) : QORGeoFactory_var();
    if (!factory) return trail.Fail(100);
    geoFactoryAccess_ = QORIZviLog_var(QORMake<QORZvrGeoFactoryAccessLog>(this, this, factory));
  }
  log = geoFactoryAccess_;
  return S_OK;
}

HRESULT QOREZvrGenericFeatureLog::GetOrCreateConstructionLog(QORIZviLog_var& log) {
  constexpr QORTrail trail{"QOREZvrGenericFeatureLog::GetOrCreateConstructionLog"};
  if (!construction_) {
    QORBrpGraph* graph = QORMfGNServices::GetGraph(QORBaseUnknown_var(Identity()));
    if (!graph) return trail.Fail(1000);
    const std::uint32_t number = QORZvlGNServices::GetDiezele(QORBaseUnknown_var(Identity()));
    QORBrpLogManager* manager = nullptr;
    if (FAILED(graph->GetOrCreateLogManager(manager)) || !manager) return trail.Fail(2000);
    QORBrpLog* part = nullptr;
    if (FAILED(manager->GetLogPart(number, part))) return trail.Fail(3000);
    if (!part && (FAILED(manager->CreateLogPart(number, part)) || !part)) return trail.Fail(4000);
    QORSoftwareConfiguration_var configuration;
    if (FAILED(GetSoftwareConfig(configuration)) || !configuration) return trail.Fail(5000);
    const auto root = As<QORIZvrConstructionLog>(QORBaseUnknown_var(part));
    if (!root) return trail.Fail(6000);
    if (FAILED(root->SetConstructionLogRoot(GFLog::_Construction, QORIZviLog_var(this)))) return trail.Fail(7000);
    if (FAILED(root->SetConstructionLogData(configuration.Get(), graph))) return trail.Fail(8000);
    construction_ = As<QORIZviLog>(root);
    constructionConfiguration_ = std::move(configuration);
  }
  log = construction_;
  return S_OK;
}

HRESULT QOREZvrGenericFeatureLog::_GetOrCreateOutputsComponent(QORIZviLog_var& log) {
  constexpr QORTrail trail{"QOREZvrGenericFeatureLog::_GetOrCreateOutputsComponent"};
  if (!outputs_) {
    QORBrpGraph* graph = QORMfGNServices::GetGraph(QORBaseUnknown_var(Identity()));
    if (!graph) return trail.Fail(50);
    const auto generic = As<QORIZviGenericFeatureAccess>(Identity());
    if (!generic) return trail.Fail(150);
    QORSoftwareConfiguration_var configuration;
    if (FAILED(GetSoftwareConfig(configuration)) || !configuration) return trail.Fail(75);
    const auto outputs = QORMake<QORZvrOutputsLog>(this, this, graph, configuration.Get());
    if (!outputs) return trail.Fail(200);
    QORISpecObject_var map;
    if (FAILED(generic->GetOutputMap(map))) return trail.Fail(300);
    if (!map) {
      if (HRESULT failed = CreateOutputsMap(*outputs); FAILED(failed)) return failed;
    } else if (FAILED(outputs->SetOutputsMap(map))) {
      return trail.Fail(8000);
    }
    outputs_ = QORIZviLog_var(outputs);
    outputsConfiguration_ = std::move(configuration);
  }
  log = outputs_;
  return S_OK;
}

HRESULT QOREZvrGenericFeatureLog::CreateOutputsMap(QORZvrOutputsLog& outputs) {
  constexpr QORTrail trail{"QOREZvrGenericFeatureLog::_GetOrCreateOutputsComponent"};
  const auto feature = As<QORISpecObject>(Identity());
  if (!feature) return trail.Fail(400);
  const auto container = feature->GetFeatContainer();
  if (!container) return trail.Fail(500);
  if (FAILED(outputs.CreateOutputsMap(container))) return trail.Fail(5000);
  QORISpecObject_var map;
  if (FAILED(outputs.GetOutputsMap(map)) || !map) return trail.Fail(6000);
  if (FAILED(As<QORIZviGenericFeatureAccess>(Identity())->SetOutputMap(map))) return trail.Fail(7000);
  return S_OK;
}

HRESULT QOREZvrGenericFeatureLog::GetSoftwareConfig(QORSoftwareConfiguration_var& configuration) {
  constexpr QORTrail trail{"QOREZvrGenericFeatureLog::GetSoftwareConfig"};
  const auto feature = As<QORISpecObject>(Identity());
  int toStore = 0;
  if (FAILED(QORMfAlgoConfigServices::GetConfiguration(feature, configuration, toStore))) return trail.Fail(100);
  if (toStore && FAILED(QORMfAlgoConfigServices::StoreConfiguration(feature, configuration.Get()))) {
    configuration = nullptr;  // the caller gets nothing
    return trail.Fail(200);
  }
  return S_OK;
}
