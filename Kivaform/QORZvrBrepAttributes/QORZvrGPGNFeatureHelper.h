#pragma once
// The graphic properties of one feature as its naming nodes carry them: which nodes a colour of it impacts,
// whether its colour is recomputed from another feature, whether mixed boolean management applies to it, and
// what follows a change of its continuity behaviour.

#include "Host/Features/QORISpecObject.h"
#include "Host/Kernel/QORSoftwareConfiguration.h"
#include "Host/Modeler/QORZvlColor.h"
#include "Kivaform/QORZvrBrepAttributes/QORIZvrColorOnContextServices.h"

class QORBrpScope;

class QORZvrGPGNFeatureHelper {
 public:
  /// Keeps the feature and its scope.
  explicit QORZvrGPGNFeatureHelper(const QORBaseUnknown_var& feature);
  QORZvrGPGNFeatureHelper(const QORZvrGPGNFeatureHelper&) = delete;
  QORZvrGPGNFeatureHelper& operator=(const QORZvrGPGNFeatureHelper&) = delete;

  HRESULT SetNodeResearchMode(QORIZvrColorOnContextServices::NodeManagement mode) {
    nodeResearchMode_ = mode;
    return S_OK;
  }
  /// The part's colour software configuration, which the helper does not own (may be null).
  void SetConfiguration(QORSoftwareConfiguration* configuration) { configuration_ = configuration; }
  /// 2 when the colour context works on an unfolded view, 1 otherwise.
  void SetBRepSearchMode(unsigned int mode) { brepSearchMode_ = mode; }

  /// The nodes that a colour of the feature impacts; the list is emptied first.
  HRESULT GetImpactedNodesForColor(QORListPtrQORBrpObject& nodes);
  /// The feature whose colour the feature's colour comes from; empty when none.
  HRESULT GetFeatureForRecompute(QORISpecObject_var& feature);
  /// `should` 1 when the feature's colour on nodes is computed from the feature itself.
  HRESULT ShouldIRecomputeGPGNForGivenFeature(unsigned char& should);
  /// `enable` 1 when the graphic properties on nodes of this boolean feature follow mixed management.
  HRESULT EnableGP_GNMixedBoolForThisFeature(unsigned char& enable);
  /// The type for colour of the scope that holds the feature's visual properties; 1 first.
  HRESULT GetFeatureTypeForColor(QORZvrBehaviorType& type);
  /// Marks or unmarks the feature's scope as a graphic-property putter after a change of its continuity.
  HRESULT OnBreaksGPContinuityChange();

 private:
  QORBaseUnknown_var feature_;
  QORBrpScope* scope_ = nullptr;
  unsigned int brepSearchMode_ = 1;
  QORSoftwareConfiguration* configuration_ = nullptr;
  QORIZvrColorOnContextServices::NodeManagement nodeResearchMode_ = QORIZvrColorOnContextServices::RefinedNodes;
};
