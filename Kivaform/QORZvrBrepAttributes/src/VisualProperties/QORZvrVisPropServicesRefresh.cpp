// The refresh of 3D views by visual-property change notifications: every node colour of a part's bodies,
// the properties of a solid, and new properties of faces.

#include <memory>
#include <unordered_set>

#include "Host/Kernel/QORCell.h"
#include "Host/Modeler/Bodies/QORIBodyRequest.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Modeler/Part/QORIPrtPart.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Visualization/QORIVisProperties.h"
#include "Host/Visualization/QORIZviGraphicPropertiesForVisu.h"
#include "Host/Visualization/QORModify.h"
#include "Host/Visualization/QORViews.h"
#include "Kivaform/QORZvrActivity/QORZvrActivityServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORIZvrColorOnContextServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnContextGPSingleton.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrColorOnNodeServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrVisPropServices.h"
#include "Kivaform/QORZvrBrepAttributes/src/QORZvrAttributeManager.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"

namespace {

constexpr const char* kColorOnContextServices = "ZvrColorOnContextServices";
/// The expected number of nodes sent in one refresh of a part.
constexpr std::size_t kSentNodes = 5000;
/// The argument that a visual-property change notification carries.
constexpr int kNotifiedArgument = 1;

/// Tells the visualization that the properties of the cell of the object are now the values.
void NotifyCell(QORI3DGeoVisu& visualization, QORBaseUnknown* object, const QORBaseUnknown_var& cell,
                QORVisPropertyType type, const QORVisPropertiesValues& values) {
  // The path holds the cell alone, while the object that shows it travels separately in the
  // notification. The values are therefore addressed to one cell and not to the whole object.
  const auto path = QORMake<QORPathElement>(cell.Get());
  QORModifyVisProperties notification(object, path.Get(), kNotifiedArgument, type, values);
  visualization.ReceiveNotification(notification);
}

/// Sends the colours of the nodes of the feature's result to the part's view, each node once.
class PartViewRefresh {
 public:
  // The reservation only avoids rehashing while the set grows; a part with more nodes is still
  // sent in full.
  explicit PartViewRefresh(QORI3DGeoVisu& view) : view_(view) { sent_.reserve(kSentNodes); }

  // Walks the nodes of the scope of the feature's result, or of the feature itself when it has no
  // result. A feature without a scope sends nothing.
  void SendFeature(const QORBaseUnknown_var& feature, QORVisPropertiesValues& values) {
    const QORISpecObject_var asSpec = As<QORISpecObject>(feature);
    const QORISpecObject_var resultOut = QORMfProceduralServices::GetFeatResultOut(asSpec, 0);
    const QORBaseUnknown_var result = resultOut ? QORBaseUnknown_var(resultOut) : feature;
    QORBrpScope* scope = QORZvlGNServices::GetScope(result, nullptr, 0);
    if (!scope) return;
    const QORISpecObject_var master = QORZvrMasterOf(As<QORISpecObject>(result));
    // The status of the activity call is not tested, so the initial 0 stands if the call leaves it
    // unwritten, and each node is then coloured in its own scope.
    unsigned char active = 0;
    QORZvrActivityServices::ActivityStatus(QORBaseUnknown_var(master), active);
    QORBrpScope* masterScope = QORZvlGNServices::GetScope(QORBaseUnknown_var(master), nullptr, 0);
    // Node positions start at 1 and are taken from the last down: with three nodes the order is 3,
    // 2, 1.
    for (int position = scope->GetNbNodes(QORBrpScope::Cells); position >= 1; --position) {
      QORBrpObject* node = scope->GetNode(position);
      // The key is recorded before the node is sent, so a node met again through another feature
      // is skipped even if its first sending gave up early.
      if (!node || !sent_.insert(node->GetKey()).second) continue;
      // The context decides which colour is computed: with an active master, all nodes take the
      // master's scope; otherwise each takes the scope it belongs to.
      SendNode(result, node, active != 0 ? masterScope : node->GetScope(), values);
    }
  }

 private:
  // Asks the context services for the node's colour and opacity, puts them into the values and
  // notifies the view once for each cell of the node.
  void SendNode(const QORBaseUnknown_var& result, QORBrpObject* node, QORBrpScope* context,
                QORVisPropertiesValues& values) {
    const auto colours = QORCreateInstance<QORIZvrColorOnContextServices>(kColorOnContextServices);
    if (!colours) return;
    std::unique_ptr<QORZvrColorOnContextGPSingleton> record;
    const HRESULT computed = colours->GetGPOnContext(context, node, record);
    if (record) {
      unsigned char flag = 1;
      record->GetValue(QORVPColor, values, flag);
      record->GetValue(QORVPOpacity, values, flag);
    }
    if (FAILED(computed)) return;
    const QORListValQORBaseUnknown_var& cells = node->GetAssociatedObjects();
    // The associated objects may include some that are not cells; these are passed over.
    for (int position = cells.Size(); position >= 1; --position)
      if (As<QORCell>(cells[position])) NotifyCell(view_, result.Get(), cells[position], QORVPAllPropertyType, values);
  }

  QORI3DGeoVisu& view_;
  // Keys of the nodes already handled. One set serves all bodies of the part, because the refresh
  // object is made once, outside the loop over the bodies.
  std::unordered_set<std::uint32_t> sent_;
};

}  // namespace

HRESULT QORZvrVisPropServices::RefreshPart3DView(QORISpecObject_var part) {
  const auto view = As<QORI3DGeoVisu>(part);
  const auto request = As<QORIPartRequest>(part);
  if (!As<QORIPrtPart>(part) || !view || !request) return E_FAIL;
  // A part that does not carry colours on nodes has nothing to send, which counts as success and
  // not as a failure.
  if (!QORZvrColorOnNodeServices::COLORS_ON_NODES(part)) return S_OK;
  QORListValQORBaseUnknown_var bodies;
  request->ListShownBasicTools(MfDefault3DView, bodies);
  PartViewRefresh refresh(*view);
  QORVisPropertiesValues values;
  for (const QORBaseUnknown_var& body : bodies) {
    const auto features = As<QORIBodyRequest>(body);
    const auto properties = As<QORIVisProperties>(body);
    if (!body || !features || !properties || !As<QORI3DGeoVisu>(body)) continue;
    // The mesh properties are read again for each body, so its nodes start from that body's values
    // before colour and opacity are taken from a node's record.
    properties->GetPropertiesAtt(values, QORVPAllPropertyType, QORVPMesh, nullptr, 0);
    QORListValQORBaseUnknown_var shown;
    features->GetResultsInView(MfDefault3DView, shown);
    for (const QORBaseUnknown_var& feature : shown) refresh.SendFeature(feature, values);
  }
  return S_OK;
}

HRESULT QORZvrVisPropServices::RefreshSolid3DView(QORISpecObject_var feature, QORI3DGeoVisu_var visualization,
                                                  QORISpecObject_var second, QORVisPropertiesValues& values) {
  return RefreshSolid3DView(feature, visualization, second, values, MfDefault3DView);
}

HRESULT QORZvrVisPropServices::RefreshSolid3DView(QORISpecObject_var feature, QORI3DGeoVisu_var visualization,
                                                  QORISpecObject_var second, QORVisPropertiesValues& values,
                                                  const QORUnicodeString& view) {
  constexpr QORTrail trail{"QORZvrVisPropServices::RefreshSolid3DView"};
  QORIZviGraphicPropertiesForVisu_var services;
  if (FAILED(QORZviGraphicPropertiesForVisu::CreateZvrGraphicPropertiesForVisuFactory(services)) || !services)
    return trail.Fail(100);
  // The view name must be set before the refresh call, which takes no view argument of its own.
  services->SetViewName(view);
  if (FAILED(services->RefreshGraphicProperties(feature, visualization, second, values))) return trail.Fail(200);
  return S_OK;
}

// Works in two passes: it first collects the B-rep accesses of the list, then sends each one its
// entry. The status returned after sending is that of the last non-null object's interface query,
// S_OK for a list without any; it does not tell whether a notification went out.
HRESULT QORZvrVisPropServices::UpdateFacesProperties(QORListValQORBaseUnknown_var& faces, QORRawCollPV*& values,
                                                     QORVisPropertyType type) {
  HRESULT answer = S_OK;
  QORListValQORIBRepAccess_var accesses;
  for (const QORBaseUnknown_var& object : faces) {
    if (!object) continue;
    void* asked = nullptr;
    answer = object->QueryInterface(QORIBRepAccess::IID(), &asked);
    // The query hands over a reference already counted, so the handle adopts it; taking another
    // one here would leak the access.
    if (asked) accesses.Append(QORIBRepAccess_var::Adopt(static_cast<QORIBRepAccess*>(asked)));
  }
  // For other property types nothing is sent and the values are not even looked at, so they may be
  // null.
  const bool sent = type == QORVPAllPropertyType || type == QORVPColor || type == QORVPOpacity;
  if (!sent) return answer;
  // Entry i of the values belongs to the i-th access found, whatever lay between in the list; values that
  // cannot give every access its entry are refused before anything is sent.
  if (!values || static_cast<int>(values->size()) < accesses.Size()) return E_INVALIDARG;
  // Accesses count from 1 and entries from 0. For the list face A, null, face B, the accesses are
  // A at 1 and B at 2, which take entries 0 and 1; two entries are enough for the three objects.
  for (int position = 1; position <= accesses.Size(); ++position) {
    const QORIBRepAccess_var& access = accesses[position];
    const QORVisPropertiesValues* entry = (*values)[position - 1].get();
    const auto visualization = As<QORI3DGeoVisu>(access->GetBody());
    // A null entry leaves its face unchanged yet keeps its place, so the later faces still find
    // their own entries.
    if (!entry || !visualization) continue;
    for (const QORCell_var& cell : access->GetCellsOfDimension(2))
      NotifyCell(*visualization, access.Get(), QORBaseUnknown_var(cell), type, *entry);
  }
  return answer;
}
