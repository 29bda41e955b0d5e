// The B-rep mode container of a document, the marking of the scopes that keep bodies in the light design
// mode, and the start and stop of the kernel's buffering of the bodies that scopes let go.

#include "Kivaform/QORZvrBrepReport/QORBRepModeServices.h"

#include "Host/Documents/QORICompoundContainer.h"
#include "Host/Documents/QOROmbAutoSaveManager.h"
#include "Host/Documents/QOROmbWarmStartServices.h"
#include "Host/Frame/QORShowWarning.h"
#include "Host/Kernel/QORRZLTransaction.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DAxisSystemManager.h"
#include "Host/Modeler/Naming/QORIMfBrepContainer.h"
#include "Host/Modeler/Naming/QORIMfScopeAccess.h"
#include "Host/Modeler/Part/QORIMfLoadMode.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMsgCatalog.h"
#include "Host/Runtime/QORRuntimeLevels.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"

namespace {

constexpr const char* kPartContainer = "QORPrtCont";
constexpr const char* kModeContainer = "QORBRepModeContainer";

/// What the two-argument lookup requires of the part container; nothing changes it.
int partContainerRequired = 1;

/// 1 when the document's load mode loads its part container: the document is loaded for design and the
/// container is there and loaded.
int PartContainerLoaded(QORDocument* document, const QORIMfLoadMode_var& loadMode) {
  if (loadMode->GetLoadMode() != QORIMfLoadMode::Design) return 0;
  const QORContainer_var container = document->Container(kPartContainer);
  return container && container->GetLoadState() != 0 ? 1 : 0;
}

/// The member container of that name in the document's compound container.
QORBaseUnknown_var FindModeContainer(QORDocument* document) {
  const auto compound = As<QORICompoundContainer>(document->GetCompoundContainer());
  if (!compound) return {};
  return compound->FindMember(kModeContainer);
}

/// The kind of the kernel transaction that brackets the marking.
constexpr int kMarkingTransaction = 1;

/// Marks the scope of each body of the iterator: 0 when every body had a scope, 1 when some had none.
HRESULT MarkBodyScopes(QORVisuBodyIteratorBase& bodies, QORBrpGraph& graph) {
  graph.InitGraphBeforeStream();
  std::unique_ptr<QORRZLTransaction> transaction = QORRZLTransaction::Create(kMarkingTransaction, 0);
  int bodyCount = 0, markedCount = 0;
  try {
    while (const QORGeometry_var body = bodies.Next()) {
      ++bodyCount;
      if (QORBrpScope* scope = graph.FindScopeAssociatedTo(body.Get())) {
        scope->SmartBody();
        ++markedCount;
      }
    }
  } catch (const QORThrown&) {
    // A kernel error ends the walk; the transaction is closed before the error goes on.
    transaction->End();
    transaction.reset();
    throw;
  }
  transaction->End();
  return markedCount == bodyCount ? S_OK : 1;
}

/// Marks the scopes of the part's internal 3D axis systems.
void MarkAxisSystemScopes(const QORIContainer_var& brepContainer) {
  QORIContainer_var specification, geometry, brep;
  QORMfBRepUtils::GetInternalAssociatedContainers(brepContainer, specification, geometry, brep);
  const auto manager = As<QORIMf3DAxisSystemManager>(specification);
  if (!manager) return;
  QORListValQORISpecObject_var systems;
  manager->GetAxisSystems(systems);
  for (const QORISpecObject_var& system : systems) {
    const auto access = As<QORIMfScopeAccess>(system);
    if (QORBrpScope* scope = access ? access->GetScope() : nullptr) scope->SmartBody();
  }
}

/// Whether the host's warm start is there and on; its statuses answer, not its flags.
bool WarmStartIsActive() {
  bool available = false, active = false;
  return SUCCEEDED(QOROmbWarmStartServices::IsAvailable(available)) &&
         SUCCEEDED(QOROmbWarmStartServices::IsActive(active));
}

/// Switches the automatic save off, and in a development stage shows the manager's message.
void SwitchAutoSaveOffForWarmStart() {
  QORUnicodeString message;
  QOROmbAutoSaveManager::DesactivateAutoSave(message, 0);
  if (message.GetLengthInChar() == 0 || !QORDevelopmentStage(0)) return;
  const QORUnicodeString title =
      QORMsgCatalog::BuildMessage("QORWarmStartBase", "WarmStart", nullptr, 0, QORUnicodeString("Warstart"));
  QORShowWarning(message, title, "Warning");
}

}  // namespace

HRESULT QORBRepModeServices::GetQORIBRepModeCont(QORDocument* document, QORIBRepModeCont_var& container, int required,
                                                 int& partContainerMissing) {
  container = {};
  partContainerMissing = 0;
  if (!document) return E_FAIL;
  QORIMfLoadMode_var loadMode = As<QORIMfLoadMode>(document);
  if (!loadMode) return E_FAIL;
  const int loaded = PartContainerLoaded(document, loadMode);
  loadMode = {};
  if (!loaded) {
    partContainerMissing = 1;
    if (required) return E_FAIL;
  }
  const QORBaseUnknown_var found = FindModeContainer(document);
  if (!found) return E_FAIL;
  void* answer = nullptr;
  const HRESULT status = found->QueryInterface(QORIBRepModeCont::IID(), &answer);
  container = QORIBRepModeCont_var::Adopt(static_cast<QORIBRepModeCont*>(answer));
  return status;
}

HRESULT QORBRepModeServices::GetQORIBRepModeCont(QORDocument* document, QORIBRepModeCont_var& container) {
  int missing = 0;
  return GetQORIBRepModeCont(document, container, partContainerRequired, missing);
}

HRESULT QORBRepModeServices::GetQORIBRepModeCont(QORDocument* document, QORBaseUnknown_var& container) {
  container = {};
  QORIBRepModeCont_var modeContainer;
  const HRESULT status = GetQORIBRepModeCont(document, modeContainer);
  container = modeContainer;
  return status;
}

HRESULT QORBRepModeServices::MarkOutFeaturesForLightDesignMode(const QORIVisuBodyContainer_var& visuBodies,
                                                               const QORIContainer_var& brepContainer) {
  const auto brep = As<QORIMfBrepContainer>(brepContainer);
  HRESULT result = E_FAIL;
  if (visuBodies && brepContainer) {
    std::unique_ptr<QORVisuBodyIteratorBase> bodies;
    result = visuBodies->GetIterator(bodies, 0);
    QORBrpGraph* graph = brep ? brep->GetNamingGraph() : nullptr;
    if (SUCCEEDED(result) && bodies && graph) result = MarkBodyScopes(*bodies, *graph);
  }
  if (brepContainer) MarkAxisSystemScopes(brepContainer);
  return result;
}

void QORBRepModeServices::StartRZLBuffer() { QORBrpScope::StartRZLBuffer(); }

void QORBRepModeServices::StopRZLBuffer() {
  if (WarmStartIsActive()) SwitchAutoSaveOffForWarmStart();
  QORBrpScope::StopRZLBuffer();
}
