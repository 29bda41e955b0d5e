// The initial edge's build: the configuration it computes under, the computation recorded into the
// internal scope, the update error that records a failure instead of throwing it, and what the internal
// scope hands out afterwards.

#include <cstring>

#include "Host/Kernel/QORCell.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/BRepFeatures/QORMfBRepVersions.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Kivaform/Diagnostics/QORMfErrBRep.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfInitialEdge.h"
#include "Kivaform/QORZvrBrepAccess/QORMfUpdateErrorFunctions.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

namespace {

constexpr const char* kSource = "Kivaform/QORZvrBrepAccess/src/QORMfInitialEdge";

/// The modification of this module, which every initial edge computed for the first time records.
constexpr const char* kModificationIdentifier = "{5BB2F17B-1C80-4493-B485-DB24FDF2D2D1}";
constexpr std::int32_t kModificationNumber = 0x5BB2F17B;
constexpr int kModificationLevel = 1;
/// Known to the running software from load on; configurations receive it only from an initial edge.
const QORSoftwareModification kModification = [] {
  QORSoftwareConfiguration::RegisterModification(kModificationNumber, kModificationLevel, 0);
  return QORSoftwareModification(kModificationIdentifier, kModificationNumber, kModificationLevel);
}();

/// Dimension filters of GetInternalCells besides the feature's own.
constexpr int kAnyDimension = -1;
constexpr int kKindDimension = -2;

constexpr int kCompletedMade = 1;

using QORMfFamilyErrors::IsFamilyError;

/// The configuration of one build.
struct ConfigurationLoan {
  QORSoftwareConfiguration_var configuration;
  int storeFlag = 0;
};

}  // namespace

// ---- Build ----------------------------------------------------------------------------------------------------

HRESULT QORMfInitialEdge::Build() {
  ConfigurationLoan loan;
  loan.configuration = GetConfiguration(loan.storeFlag);
  QORError_var cause;
  QORListValQORBaseUnknown_var cells;
  bool resolved = false;
  try {
    resolved = GNResolve(cells) != 0;
  } catch (const QORThrown& thrown) {
    if (!thrown->IsAKindOf("QORMfErrInvalidBRepFeature") && !thrown->IsAKindOf("QORReportConnexityError")) {
      if (IsFamilyError(thrown)) DeleteScope();
      thrown.Rethrow();
    }
    cause = thrown.Error();
    thrown.Flush();
  }
  QORBrpScope* scope = nullptr;
  if (resolved) {
    try {
      scope = GetInternalScope();
    } catch (const QORThrown& thrown) {
      if (!IsFamilyError(thrown)) thrown.Rethrow();
      cause = thrown.Error();
      thrown.Flush();
    }
  }
  if (scope) {
    UnsetFeatureUpdateError(Self());
    StoreConfiguration(loan.configuration.Get(), loan.storeFlag);
  } else {
    // A failed computation is recorded, never thrown: the part's update goes on.
    DeleteScope();
    SetBRepUpdateError(cause.Get());
  }
  QORMfBRepServices::Completed(QORBaseUnknown_var(Identity()), kCompletedMade);
  return 0;
}

int QORMfInitialEdge::GNResolve(QORListValQORBaseUnknown_var& cells) {
  constexpr QORTrail trail{"Erreur QORMfInitialEdge::Resolve;"};
  try {
    if (const QORBody_var body = ComputeBody())
      if (UpdateInternalScope(body)) return GetInternalCells(cells, 0, kKindDimension, 1);
  } catch (const QORThrown& thrown) {
    if (IsFamilyError(thrown)) cells.RemoveAll();
    thrown.Rethrow();
  }
  trail.Leave(1000);
  return 0;
}

int QORMfInitialEdge::Resolve(QORListValQORBaseUnknown_var& cells) {
  if (const auto errors = As<QORIUpdateError>(this); errors && errors->TestExistingUpdateError())
    QORMfBRepResolve::ThrowErrorIfUnresolve(errors->GetUpdateError().Get());
  try {
    if (GetInternalCells(cells, 0, kKindDimension, 1) == 0) return GNResolve(cells);
  } catch (const QORThrown& thrown) {
    if (IsFamilyError(thrown)) cells.RemoveAll();
    thrown.Rethrow();
  }
  return cells.Size();
}

// ---- Internal scope -------------------------------------------------------------------------------------------

QORBrpGraph* QORMfInitialEdge::GetGraph() {
  const QORISpecObject_var self = Self();
  const QORIContainer_var container = self ? self->GetFeatContainer() : QORIContainer_var();
  if (!container) return nullptr;
  QORIContainer_var specification, geometry, brep;
  QORMfBRepUtils::GetInternalAssociatedContainers(container, specification, geometry, brep);
  return brep ? QORMfBRepUtils::GetGraph(brep) : nullptr;
}

QORBrpScope* QORMfInitialEdge::GetInternalScope() {
  QORBrpGraph* graph = GetGraph();
  return graph ? graph->FindScope(QORMfBRepServices::GetDiezele(QORBaseUnknown_var(Identity()))) : nullptr;
}

QORBody_var QORMfInitialEdge::InternalBody() { return SingleBodyOf(GetInternalScope()); }

QORBrpScope* QORMfInitialEdge::UpdateInternalScope(const QORBody_var& body) {
  if (!body) return nullptr;
  if (GetInternalScope()) DeleteScope();
  QORGeometry_var geometry;
  return QORMfBRepUtils::CreateInternalScopeAndNodes(Self(), body, GetBRepBuildType(), GetDimension(), GetBRepVersion(),
                                                     geometry);
}

int QORMfInitialEdge::GetInternalCells(QORListValQORBaseUnknown_var& cells, int, int typeFilter, int) {
  QORBrpScope* scope = GetInternalScope();
  if (!scope) return 0;
  if (typeFilter != GetDimension() && typeFilter != kAnyDimension && typeFilter != kKindDimension) return 0;
  QORBrpObject* node = scope->GetNbNodes() > 0 ? scope->GetNode(1) : nullptr;
  if (!node) QORMfRaise<QORMfErrNullPointerAccess>(QORRaiseSite::General, kSource, 2621, QORUnicodeString(L"node"));
  QORListValQORBaseUnknown_var objects;
  QORMfGNServices::GetAssociatedObject(node, objects);
  const int first = cells.Size();
  for (const QORBaseUnknown_var& object : objects) {
    if (!QORMfKernelCast<QORCell>(object)) {
      cells.RemoveAll();
      return 0;
    }
    cells.Append(object);
  }
  return cells.Size() - first;
}

void QORMfInitialEdge::DeleteScope() {
  try {
    QORBrpGraph* graph = GetGraph();
    QORBrpScope* scope = graph ? GetInternalScope() : nullptr;
    if (scope) QORMfGNServices::DeleteScope(Self(), graph, scope, nullptr);
  } catch (const QORThrown& thrown) {
    if (!IsFamilyError(thrown)) thrown.Rethrow();
    thrown.Flush();
  }
}

// ---- Update error -----------------------------------------------------------------------------------------

QORMfErrBRepUpdate* QORMfInitialEdge::SetBRepUpdateError(QORError* cause) {
  const auto errors = As<QORIUpdateError>(this);
  if (!errors) return nullptr;
  auto error = QORMake<QORMfErrBRepUpdate>(InternalBody(), cause ? cause->GetId() : 0u);
  if (!cause) {
    error->SetDiagnostic(QORUnicodeString(L"Error Feature BRep"));
  } else {
    const QORUnicodeString message = cause->GetNLSMessage();
    error->SetDiagnostic(message.IsEmpty() ? cause->GetMessageText() : message);
  }
  if (errors->TestExistingUpdateError()) errors->UnsetUpdateError();
  errors->SetUpdateError(error.Get());
  return error.Get();
}

// ---- Configuration --------------------------------------------------------------------------------------------

namespace {

[[noreturn]] void RaiseConfiguration(int line, const wchar_t* text) {
  QORMfRaise<QORMfErrInternalError>(QORRaiseSite::General, kSource, line, QORUnicodeString(text));
}

}  // namespace

QORSoftwareConfiguration_var QORMfInitialEdge::GetConfiguration(int& storeFlag) {
  storeFlag = 0;
  const QORISpecObject_var self = Self();
  QORMfConfigStatus status = QORMfConfigInvalid;
  QORMfAlgoConfigServices::GetConfigurationStatus(self, status);
  // The configuration that the algorithm services give, held; null when they fail.
  const auto stored = [&] {
    QORSoftwareConfiguration_var held;
    const bool succeeded = SUCCEEDED(QORMfAlgoConfigServices::GetConfiguration(self, held, storeFlag));
    return succeeded ? held : QORSoftwareConfiguration_var();
  };
  switch (status) {
    case QORMfConfigInvalid:
      RaiseConfiguration(1425, L" GetConfiguration KO status invalid ");
    case QORMfConfigNotValuated:
    case QORMfConfigOpen: {
      // An edge already computed without a stored configuration keeps computing as it did: with none.
      if (GetInternalScope()) return QORMake<QORSoftwareConfiguration>(nullptr, 0L, 0);
      QORSoftwareConfiguration_var configuration = stored();
      if (!configuration || storeFlag != 1) RaiseConfiguration(1413, L" GetConfiguration KO ");
      configuration->AddModification(kModification.GetNumber(), kModification.GetCurrentLevel());
      return configuration;
    }
    case QORMfConfigValuated: {
      QORSoftwareConfiguration_var configuration = stored();
      if (!configuration || storeFlag != 0) RaiseConfiguration(1392, L" GetConfiguration KO ");
      return configuration;
    }
    default:
      return nullptr;
  }
}

void QORMfInitialEdge::StoreConfiguration(QORSoftwareConfiguration* configuration, int storeFlag) {
  if (storeFlag == 0) return;
  if (!configuration)
    QORMfRaise<QORMfErrNullPointerAccess>(QORRaiseSite::General, kSource, 1436, QORUnicodeString(L"iConfig"));
  if (FAILED(QORMfAlgoConfigServices::StoreConfiguration(Self(), configuration)))
    QORMfRaise<QORMfErrInternalError>(QORRaiseSite::General, kSource, 1439, QORUnicodeString(L"StoreConfiguration KO"));
}

/// The current version, once the configuration was read.
double QORMfInitialEdge::GetBRepVersion() {
  int storeFlag = 0;
  // Asked for its failures only: an edge whose configuration cannot be read raises here.
  GetConfiguration(storeFlag);
  return MFBRepVersion_CURRENT;
}

// ---- What the spec object hands out -----------------------------------------------------------------------

std::unique_ptr<QORListValQORBaseUnknown_var> QORMfInitialEdge::GetImplementationValue(const char* className) {
  if (className && std::strcmp(className, "QORBody") == 0) {
    if (const auto errors = As<QORIUpdateError>(this); errors && errors->TestExistingUpdateError())
      QORMfBRepResolve::ThrowErrorIfUnresolve(errors->GetUpdateError().Get());
    const QORBody_var body = GetBody();
    if (!body) return nullptr;
    auto values = std::make_unique<QORListValQORBaseUnknown_var>();
    values->Append(body);
    return values;
  }
  QORListValQORBaseUnknown_var cells;
  if (Resolve(cells) == 0) return nullptr;
  auto values = std::make_unique<QORListValQORBaseUnknown_var>();
  for (const QORBaseUnknown_var& cell : cells)
    if (QORBaseUnknown_var answer = QORQueryAnswerer(cell.Get(), className ? className : "")) values->Append(answer);
  return values;
}

void QORMfInitialEdge::remove(int mode) {
  if (mode == 0) DeleteScope();
  QORMfGeom::remove(mode);
}
