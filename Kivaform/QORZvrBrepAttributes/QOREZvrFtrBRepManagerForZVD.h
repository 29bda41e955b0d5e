#pragma once
// The manager of colour and attribute B-rep features: given a configuration and one sub-element, it tells
// which feature owns the sub-element's visual properties, which earlier feature last kept its connexity,
// and which colour or attribute B-rep feature designates it, making one when asked.

#include <vector>

#include "Host/Modeler/Colors/QORIZviFtrBRepManagerForZVD.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORWeakRef.h"
#include "Kivaform/QORZvrBrepModel/QORZvrConnexityChangeOperator.h"

class QOREZvrFtrBRepManagerForZVD : public QORIZviFtrBRepManagerForZVD {
  QOR_CLASS(QOREZvrFtrBRepManagerForZVD);

 public:
  QOREZvrFtrBRepManagerForZVD();
  ~QOREZvrFtrBRepManagerForZVD() override;

  HRESULT SetConfiguration(QORSoftwareConfiguration* configuration) override;
  void SetBRepAccess(const QORBaseUnknown_var& object) override;
  void GetBRepAccess(QORIBRepAccess_var& access) override;
  QORBaseUnknown_var FindAttributeHolder(const QORUnicodeString& name, int mode, QORZvrNodesAndFeatureList* list,
                                         int propertyType) override;
  HRESULT GetBRepFeatureOfFeature(const QORISpecObject_var& feature, QORZvrNodesAndFeatureList* list,
                                  QORISpecObject_var& brep, int type) override;
  HRESULT GetFeatureForVisProperties(QORZvrVisPropOwner& owner, int mode, int flag) override;
  HRESULT FindBRepFeature(const QORISpecObject_var& feature, QORIMfBRep_var& brep, int type) override;
  int FindBRepFeatureInList(const QORISpecObject_var& owner, const QORListValQORISpecObject_var& candidates, int type,
                            int mode) override;
  HRESULT GetLastConnexityFeature(QORISpecObject_var& last, QORISpecObject_var& master,
                                  QORIBRepAccess_var& access) override;
  HRESULT GetNodesOfBRepFeature(const QORIMfBRep_var& feature, QORListPtrQORBrpObject& nodes, int views) override;
  HRESULT GetOrCreateBRepFeature(const QORZvrVisPropOwner& owner, QORISpecObject_var& feature, int type) override;
  HRESULT CreateBRepFeature(const QORISpecObject_var& owner, int type, QORIMfBRep_var& brep,
                            const QORISpecObject_var& selecting) override;

 private:
  /// Whether the B-rep feature's colour (type 0), opacity (1) or both (11) is what the current sub-element's
  /// cells show.
  HRESULT IsDisplayedColour(const QORISpecObject_var& brep, int propertyType, bool& same);
  /// Fills the owner cache for the current sub-element.
  HRESULT ComputeFeatureForVisProperties(int mode, int flag);
  struct OwnerSearch;
  /// Leaves the failure's breadcrumb and drops the cache.
  HRESULT FailToCompute(int code);
  /// The master and the selecting feature of the sub-element, with the latter's type; the failure's code, or 0.
  int FindMasterAndHolder(QORIBRepAccess& access, OwnerSearch& search);
  /// The last feature of the sub-element's connexity and its initial master, with the latter's type; the
  /// failure's code, or 0.
  int FindLastConnexity(OwnerSearch& search);
  /// Whether, from the continuity-break level on, a master that breaks for other types owns the sub-element
  /// itself, the selecting feature's type being other than the initial master's.
  bool BreaksContinuity(const OwnerSearch& search) const;
  /// Where colours live on naming nodes, the last feature's delegation may name the feature that aggregates
  /// the sub-element.
  void TakeAggregatingFeature(OwnerSearch& search);
  /// The owner: the master directly, or the last feature through the history.
  HRESULT TakeOwner(const OwnerSearch& search, int mode, int flag);
  /// The owner is the master feature itself: the face belongs to it directly.
  HRESULT OwnedDirectly(const QORISpecObject_var& master, QORZvrBehaviorType type);
  HRESULT GetLastConnexityFeatureWithGNOperator(QORISpecObject_var& feature, QORIBRepAccess_var& access);
  HRESULT GetLastConnexityFeatureWithBuggyAlgo(QORISpecObject_var& feature, QORIBRepAccess_var& access);
  /// The level of the graph-property-and-attribute infrastructure of the configuration held; -1 without.
  int InfrastructureLevel() const;
  /// The scope in which the owner's colour and attribute B-rep features are resolved.
  QORBrpScope* ResolutionScopeOf(const QORISpecObject_var& owner);
  /// The naming nodes of the current sub-element in a scope.
  QORListPtrQORBrpObject AccessNodesIn(QORBrpScope* scope);
  /// The naming nodes that the B-rep feature's selector resolves to in a scope.
  QORListPtrQORBrpObject ResolvedNodesIn(const QORIMfBRep_var& feature, QORBrpScope* scope);
  /// The same, one list per object resolved.
  std::vector<QORListPtrQORBrpObject> ResolvedGroupsIn(const QORIMfBRep_var& feature, QORBrpScope* scope);

  QORSoftwareConfiguration_var configuration_;
  QORHandle<QORZvrConnexityChangeOperator> connexity_;
  QORBaseUnknown_WR access_;
  QORZvrVisPropOwner owner_;
  bool cacheValid_ = false;
};
