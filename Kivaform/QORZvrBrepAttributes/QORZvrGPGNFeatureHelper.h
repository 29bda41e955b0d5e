#pragma once
// What colours on naming nodes ask about one feature: the nodes that a colour of the feature reaches, its
// priority and type for colour, the scope of its visual properties, whether mixed boolean management
// applies to it, whether its colour is recomputed from another feature, what a sub-element's node stores,
// and what follows a change of its continuity behaviour. Made for one question.

#include <cstdint>
#include <memory>

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/Colors/QORZvlColor.h"
#include "Host/Modeler/Colors/QORZvlColorPriority.h"
#include "Kivaform/QORZvrBrepAttributes/QORIZvrColorOnContextServices.h"

class QORBrpScope;
class QORZvrColorOnContextGPSingleton;

class QORZvrGPGNFeatureHelper {
 public:
  QORZvrGPGNFeatureHelper();
  /// Keeps the feature and its scope.
  explicit QORZvrGPGNFeatureHelper(const QORBaseUnknown_var& feature);
  QORZvrGPGNFeatureHelper(const QORZvrGPGNFeatureHelper&) = delete;
  QORZvrGPGNFeatureHelper& operator=(const QORZvrGPGNFeatureHelper&) = delete;
  virtual ~QORZvrGPGNFeatureHelper();

  /// Works on another feature, with the default modes and no configuration. E_FAIL for none.
  HRESULT SetFeature(const QORBaseUnknown_var& feature);
  HRESULT SetNodeResearchMode(QORIZvrColorOnContextServices::NodeManagement mode) {
    nodeResearchMode_ = mode;
    return S_OK;
  }
  /// The part's colour software configuration, which the helper does not own (may be null).
  void SetConfiguration(QORSoftwareConfiguration* configuration) { configuration_ = configuration; }
  /// 2 when the colour context works on an unfolded view, 1 otherwise.
  void SetBRepSearchMode(unsigned int mode) { brepSearchMode_ = mode; }

  /// 80 for a B-rep feature, 20 for a set, 40 for any other feature.
  HRESULT GetPriority(QORZvlColorPriority::ZvlGraphicPropertyOwnerPriorityLevel& level);
  /// The type for colour of the scope that holds the feature's visual properties; 1 first.
  HRESULT GetFeatureTypeForColor(QORZvrBehaviorType& type);
  /// The scope that holds the feature's visual properties.
  HRESULT GetScopeOwningVisProperties(QORBrpScope*& scope);
  /// The face and volume nodes that a colour of the feature impacts; the list is emptied first.
  HRESULT GetImpactedNodesForColor(QORListPtrQORBrpObject& nodes);
  /// `enable` 1 when the graphic properties on nodes of this boolean feature follow mixed management.
  HRESULT EnableGP_GNMixedBoolForThisFeature(unsigned char& enable);
  /// The feature whose colour the feature's colour comes from; empty when none.
  HRESULT GetFeatureForRecompute(QORISpecObject_var& feature);
  /// `should` 1 when the feature's colour on nodes is computed from the feature itself.
  HRESULT ShouldIRecomputeGPGNForGivenFeature(unsigned char& should);
  /// A new record of what the access's node stores in the feature's context, in `record`.
  HRESULT GetStoredGPOnSubElem(const QORIBRepAccess_var& access,
                               std::unique_ptr<QORZvrColorOnContextGPSingleton>& record);
  /// Marks or unmarks the master's scope as a graphic-property putter after a change of its continuity.
  HRESULT OnBreaksGPContinuityChange();

 private:
  HRESULT FeatureHasMixedGeometry(unsigned char& mixed);
  HRESULT GetImpactednodesForColorOnBRepFtr(QORListPtrQORBrpObject& nodes);
  HRESULT GetImpactedNodesForColorOnBreakGPContinuity(QORListPtrQORBrpObject& nodes);
  HRESULT GetImpactedNodesForColorOnFeature(QORListPtrQORBrpObject& nodes);

  QORBaseUnknown_var feature_;
  QORBrpScope* scope_ = nullptr;
  unsigned int brepSearchMode_ = 1;
  QORSoftwareConfiguration* configuration_ = nullptr;
  QORIZvrColorOnContextServices::NodeManagement nodeResearchMode_ = QORIZvrColorOnContextServices::RefinedNodes;
};
