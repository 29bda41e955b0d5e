/*
 * Static forwarders let a test call single steps of the generic-naming walks and read or write the
 * feature numbers cached on nodes. ValidNode and GetAllAncestors pass a null first argument and
 * fix the B-rep type to MfRelimitedBRepType, so a test varies just the node, the report type and
 * the mode. The class has no state of its own: results come back as return values or through the
 * caller's lists and arrays.
 */
#pragma once
// Test access to the private operations of the generic-naming services.

#include "Host/Modeler/Structure/QORMfModes.h"
#include "Host/Naming/QORBrpBucketTable.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"

/// Reaches the private steps of the walks and the node attributes that cache initial features.
class QORMfGNServicesAccess {
 public:
  // Gathers the status and outputs of one ValidNode call, so a test can check them side by side.
  // The node pointers are plain and own nothing.
  struct Step {
    HRESULT result;
    QORMfNodeReportType type;
    QORBrpObject* kept;
    QORBrpObject* next;
  };
  static Step ValidNode(QORBrpObject* node, QORMfNodeReportType type, std::uint32_t mode) {
    // Type, kept and next start as invalid and null, so an output that ValidNode leaves unwritten
    // does not read as a found node.
    Step step{E_FAIL, MfNodeInvalidReport, nullptr, nullptr};
    // The derived selector and the table are new for each call and dropped on return, so no step
    // sees what an earlier one put in them.
    QORReportSelect_var derived;
    QORBrpBucketTable table;
    step.result = QORMfGNServices::ValidNode(nullptr, node, type, mode, MfRelimitedBRepType, step.type, step.kept,
                                             step.next, derived, &table);
    return step;
  }
  static int GetAllAncestors(QORBrpObject* node, QORMfNodeReportType type, std::uint32_t mode,
                             QORListPtrQORBrpObject& ancestors, QORRawCollint& types) {
    return QORMfGNServices::GetAllAncestors(nullptr, node, type, mode, MfRelimitedBRepType, ancestors, types);
  }
  static int IsInSpecsList(int position, const QORISpecObject_var& feature, const QORListValQORISpecObject_var& ro,
                           const QORRawCollint& counts) {
    return QORMfGNServices::IsInSpecsList(position, feature, ro, counts);
  }
  static int GetBridgesAncestorsFeatures(QORListValQORISpecObject_var& features, QORListPtrQORBrpObject* nodes,
                                         QORRawCollint* codes, QORRawCollint* crossings) {
    // The crossing record is dropped on return. The count comes from the list itself, read before
    // the callee can change the list.
    QORMfGNServices::BridgeCrossing crossing;
    return QORMfGNServices::GetBridgesAncestorsFeatures(MfNodeModification, MfFathersOrSons_CrossingBridge,
                                                        features.Size(), features, nodes, codes, crossings, crossing);
  }
  static int CachedFeatureNumber(QORBrpObject* node) { return QORMfGNServices::GetDiezeleIFOnNode(node); }
  static void CacheFeatureNumber(QORBrpObject* node, int number) { QORMfGNServices::PutDiezeleIFOnNode(node, number); }
  static unsigned int CachedNodeTag(QORBrpObject* node) { return QORMfGNServices::GetBrpeleINOnNode(node); }
};
