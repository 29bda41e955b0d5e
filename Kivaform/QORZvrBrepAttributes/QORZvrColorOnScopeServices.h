#pragma once
// The colour absorption status that the naming scope of each feature keeps on its visual attribute. In an
// ordered body a modifying feature absorbs the feature it modifies: only the last result shows, so only
// its scope gives colours to the view.

#include "Host/Features/QORISpecObject.h"
#include "Host/Naming/QORBrpVisuAttributeOnNodeComputer.h"
#include "Host/Visualization/QORVisPropertiesValues.h"

class QORBrpGraph;
class QORBrpScope;

class QORZvrColorOnScopeServices {
 public:
  /// The absorption status of the scope of the feature's master: 1 not absorbed, 0 absorbed (a status never
  /// set counts as absorbed); E_FAIL, -1, when the scope has no visual attribute.
  static HRESULT GetFeatureAbsorptionStatus(const QORISpecObject_var& feature, int& status);
  /// Writes, after the feature's update (mode 0) or on demand (mode 1), its own status and those of the
  /// features it absorbs. The scope is not consulted.
  static HRESULT InitializeAbsorptionStatus(QORBrpScope* scope, const QORISpecObject_var& feature, unsigned char mode);
  /// Appends the active features that the feature absorbs, searching through inactive ones; with filter 1 a
  /// solid follows its main input only.
  static HRESULT LookForActiveInputsAccordingActivationFilter(const QORISpecObject_var& feature,
                                                              QORListValQORISpecObject_var& list, unsigned char filter);
  /// The status of a scope from the absorption relation, for a part brought to colours on nodes.
  static HRESULT InitializeAbsorptionStatusOnMigration(QORBrpScope* scope, const QORISpecObject_var& feature);
  /// The same for every scope of the graph.
  static HRESULT InitializeAllAbsorptionAttributes(QORBrpGraph* graph);
  /// The features whose colours are visible in the graph of the feature (else of the scope); with
  /// `addCurrent`, the part's current feature is added and the features after it dropped.
  static HRESULT GetListOfVisualizedFeatures(QORBrpScope* scope, const QORISpecObject_var& feature,
                                             unsigned char showTest, unsigned char addCurrent,
                                             QORListValQORISpecObject_var* list);
  /// The owner of the scope's colour (ColorAttribute) or opacity (OpacityAttribute), and its value when it
  /// has one.
  static HRESULT GetScopePropertyOwner(QORBrpScope* scope,
                                       QORBrpVisuAttributeOnNodeComputer::QORBrpAttributeOnNodeType type,
                                       unsigned int& owner, QORVisPropertiesValues& values);

 private:
  /// 1 when the scope shows its colours (not absorbed, and shown with the show test), 0 otherwise, -1 when
  /// it cannot be read.
  static HRESULT GetScopeVisibilityStatus(QORBrpScope* scope, unsigned char showTest, int& status);
  static HRESULT SetScopeVisibilityStatus(QORBrpScope* scope, int& status);
  static HRESULT GetListOfNonAbsorbedVisibleFeatures(QORBrpScope* scope, const QORISpecObject_var& feature,
                                                     unsigned char showTest, QORListValQORISpecObject_var* list);
};
