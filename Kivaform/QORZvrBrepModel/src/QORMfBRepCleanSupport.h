#pragma once
// What the rules of the naming-data clean share: the feature under clean, what it counted, and the
// preamble that finds its containers.

#include <array>
#include <optional>

#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/BRepAccess/QORZvlTopoServices.h"
#include "Host/Modeler/Part/QORIPrtContainer.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepClean.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"

namespace QORMfBRepCleanSupport {

/// The feature under clean and how it is cleaned.
struct Cleaned {
  const QORISpecObject_var& feature;
  QORBrpGraph* graph;
  QORBRepAccessFactory* factory;
  int mode;
  int action;
};

/// What the rules found: a KO counted in report action, a repair that failed, a warning.
struct Count {
  bool ko = false;
  bool failed = false;
  bool warning = false;
  bool Failed() const { return ko || failed; }
};

inline std::uint32_t Number(const QORISpecObject_var& feature) { return QORMfBRepServices::GetDiezele(feature); }

/// The feature's algorithm configuration; empty when the services give none.
inline QORSoftwareConfiguration_var ConfigurationOf(const QORISpecObject_var& feature) {
  QORSoftwareConfiguration_var configuration;
  int toStore = 0;
  if (FAILED(QORMfAlgoConfigServices::GetConfiguration(feature, configuration, toStore))) return {};
  return configuration;
}

/// A duplicate of a scope's body, with the cells that stand for the scope's initiating cells and their names,
/// position by position: what a scope rebuilt on the duplicate names its nodes with.
struct DuplicatedScopeBody {
  QORBody_var body;
  QORListValQORBaseUnknown_var cells;
  QORListValQORUnicodeString names;
};

inline DuplicatedScopeBody DuplicateScopeBody(QORBrpScope* scope, const QORBody_var& body, int duplication,
                                              QORSoftwareConfiguration* config) {
  QORListValQORBaseUnknown_var initiating;
  QORListValQORUnicodeString names;
  QORMfGNServices::GetInitiatingScopeKey(scope, initiating, names);
  DuplicatedScopeBody duplicate;
  if (!body) return duplicate;
  QORListPtrQORCell inputs, outputs;
  for (int position = 1; position <= initiating.Size(); ++position)
    if (auto* cell = CellOf(initiating[position])) {
      inputs.Append(cell);
      duplicate.names.Append(position <= names.Size() ? names[position] : QORUnicodeString());
    }
  duplicate.body = QORMfTopoServices::DuplicateBody(body, &inputs, nullptr, QORGeoFactory_var(body->GetFactory()),
                                                    &outputs, nullptr, duplication, config, 0);
  for (QORCell* cell : outputs) duplicate.cells.Append(QORBaseUnknown_var(cell));
  return duplicate;
}

/// A repaired feature that was up to date is rebuilt on its new naming.
inline void UpdateIfUpToDate(const QORISpecObject_var& feature) {
  if (!feature->IsUpToDate(QORBaseUnknown_var())) return;
  feature->SetUpToDate(0);
  feature->Update(QORBaseUnknown_var());
}

/// Finds the feature's containers and its access factory. The breadcrumbs say what is missing: no part
/// container, no geometric container, a container that cannot be loaded (these three end with OK), no
/// factory or no graph (KO). Empty when the clean may go on.
inline std::optional<QORMfCheckCode> Prepare(Cleaned& cleaned, const char* text, const std::array<int, 4>& codes) {
  const QORIPrtContainer_var part = As<QORIPrtContainer>(cleaned.feature->GetFeatContainer());
  if (!part) return QORSysBftier(codes[0], text, 0), MfCheckOK;
  if (!part->GetGeometricContainer()) return QORSysBftier(codes[1], text, 0), MfCheckOK;
  // The host's geometric containers are loaded whole with their document: codes[2] never applies here.
  if (!cleaned.factory) {
    const QORIContainer_var brep = part->GetBRepContainer();
    if (brep) cleaned.factory = QORMfBRepUtils::GetInternalBRepAccessFactory(brep);
  }
  if (!cleaned.factory || !cleaned.graph) return QORSysBftier(codes[3], text, 0), MfCheckKO;
  return std::nullopt;
}

}  // namespace QORMfBRepCleanSupport
