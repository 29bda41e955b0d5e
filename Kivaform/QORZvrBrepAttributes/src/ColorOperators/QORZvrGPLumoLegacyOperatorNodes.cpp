// The legacy operator's colours carried from the naming nodes of an import feature to the cells of the
// feature that takes its result.

#include <memory>
#include <string>

#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/ZvrTraceObject.h"
#include "Kivaform/MF0GEOM/QORMfAlgoConfigServices.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrGPLumoLegacyOperator.h"
#include "Kivaform/QORZvrBrepAttributes/QORZvrVisPropServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORZvrUnGroupOperator.h"

namespace {

// Carries colour and opacity from the nodes of an import scope to result cells, in two parallel
// lists where entry n of the cells belongs to entry n of the property records.
// GetLumoColorsOnNodes hands over to GetColorFromBRepAttributes, which does the work. There an
// ungroup operator maps an import node to its target nodes, and the operator chosen by
// GetGPOperator turns those targets into cells. Import nodes that are null or whose properties
// cannot be read are skipped without failing the call.
constexpr const char* kTrace = "TRACES_ZVR_SG_GP";
constexpr const char* kImportNode = "QORZvrGPLumoLegacyOperator::GetColorFromBRepAttributes : Le noeud import ";
constexpr QORZviDimension kFaces = 2;

// Joins the keys for the trace, with a space after each; a null node is written as 0 and so keeps
// its place: keys 12, null and 7 give "12 0 7 ".
std::string KeysOf(const QORListPtrQORBrpObject& nodes) {
  std::string keys;
  for (const QORBrpObject* node : nodes) keys += (node ? std::to_string(node->GetKey()) : "0") + " ";
  return keys;
}

std::string CellsOf(const QORListValQORBaseUnknown_var& cells) { return std::to_string(cells.Size()) + " cellules"; }

}  // namespace

HRESULT QORZvrGPLumoLegacyOperator::GetColorFromBRepAttributes(QORISpecObject_var& import, QORISpecObject_var& result,
                                                               QORListValQORBaseUnknown_var& cells,
                                                               std::unique_ptr<QORRawCollPV>* values,
                                                               QORZvrUnGroupOperator* ungroup) {
  // The caller passes the address of an empty pointer; a list already there is refused.
  if (!values || *values) return E_FAIL;
  QORBrpScope* importScope = QORMfGNServices::GetScope(import, nullptr, 0);
  QORBrpScope* resultScope = QORMfGNServices::GetScope(result, nullptr, 0);
  if (!importScope || !resultScope) return E_FAIL;
  std::unique_ptr<QORZvrGPOperator> op;
  GetGPOperator(import, op);
  if (!op) return E_FAIL;
  // Declared outside the branch because ungroup points into it during the whole loop. An operator
  // given by the caller is used as it comes, with neither Initialize nor Run called on it here.
  QORHandle<QORZvrUnGroupOperator> own;
  if (!ungroup) {
    own = QORMake<QORZvrUnGroupOperator>();
    own->Initialize(resultScope, MfNodeGeneration, importScope, kFaces);
    own->Run();
    ungroup = own.Get();
  }
  for (QORBrpObject* node : importScope->GetNodes()) {
    QORVisPropertiesValues read;
    if (!node || FAILED(QORZvrVisPropServices::GetVisPropertiesFromNode(node, read, QORVPAllPropertyType))) continue;
    unsigned int red = 0, green = 0, blue = 0, opacity = 0;
    read.GetColor(red, green, blue);
    read.GetOpacity(opacity);
    ZvrTraceObject::Trace(kTrace, "%s%u%s%u %u %u %u", kImportNode, node->GetKey(), " nous rend comme GPs : ", red,
                          green, blue, opacity);
    QORListPtrQORBrpObject targets;
    ungroup->GetNodesTargetFromNodeSource(node, targets);
    ZvrTraceObject::Trace(kTrace, "%s%u%s%s", kImportNode, node->GetKey(),
                          " impacte les noeuds resultat suivant : ", KeysOf(targets).c_str());
    QORListValQORBaseUnknown_var coloured;
    op->GetCellsToColor(targets, import, coloured, nullptr, 0);
    ZvrTraceObject::Trace(kTrace, "%s%s",
                          "QORZvrGPLumoLegacyOperator::GetColorFromBRepAttributes : GetCellsToColor a rendu : ",
                          CellsOf(coloured).c_str());
    for (const QORBaseUnknown_var& cell : coloured) {
      if (!cell) continue;
      cells.Append(cell);
      // The list is made with the first cell, so *values stays null when nothing is coloured. Each
      // cell gets its own copy of the node's record.
      if (!*values) *values = std::make_unique<QORRawCollPV>();
      (*values)->push_back(std::make_unique<QORVisPropertiesValues>(read));
    }
  }
  const std::size_t given = *values ? (*values)->size() : 0;
  // Holds only when cells came in empty: 2 cells on entry and 3 added make 5 against 3 records,
  // hence E_FAIL. No cell at all is S_OK.
  return cells.IsEmpty() || static_cast<std::size_t>(cells.Size()) == given ? S_OK : E_FAIL;
}

HRESULT QORZvrGPLumoLegacyOperator::GetLumoColorsOnNodes(const QORISpecObject_var& import,
                                                         const QORISpecObject_var& result,
                                                         QORListValQORBaseUnknown_var& cells,
                                                         std::unique_ptr<QORRawCollPV>& values, unsigned char& flag,
                                                         QORZvrUnGroupOperator* ungroup) {
  flag = 0;
  try {
    // The configuration of the import's master is read and let go; nothing of it enters the result.
    const QORISpecObject_var master = QORMfProceduralServices::GetMasterFeature(import, 0);
    QORSoftwareConfiguration_var configuration;
    int toStore = 0;
    if (master) QORMfAlgoConfigServices::GetConfiguration(master, configuration, toStore);
  } catch (const QORThrown& thrown) {
    // A failed configuration read does not stop the colours from being read below.
    thrown.Flush();
  }
  // GetColorFromBRepAttributes takes its features by non-const reference, so it works on these
  // local handles.
  QORISpecObject_var importFeature = import, resultFeature = result;
  return GetColorFromBRepAttributes(importFeature, resultFeature, cells, &values, ungroup);
}
