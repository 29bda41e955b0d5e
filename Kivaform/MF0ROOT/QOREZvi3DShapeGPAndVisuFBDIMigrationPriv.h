#pragma once
// Prepares the naming graph of an old part for graphic properties on nodes: declares the copy nodes of its
// master features, re-evaluates the default colours of its datums, and recomputes the node colours. An
// extension of the late type "MechanicalPart"; it holds data only during a migration.

#include <memory>

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Colors/QORIZvi3DShapeGPAndVisuBehaviors.h"
#include "Host/Naming/QORBrpBucketTable.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Host/Runtime/QORWeakRef.h"

class QOREZvi3DShapeGPAndVisuFBDIMigrationPriv : public QORIZvi3DShapeGPAndVisuFBDIMigrationPriv {
  QOR_CLASS(QOREZvi3DShapeGPAndVisuFBDIMigrationPriv);

 public:
  HRESULT MigratePart() override;

 private:
  /// Collects one feature and one master feature per scope number, and the masters that are datums.
  HRESULT BrowseElements();
  void DeclareGenerCopyNodes();
  void RecomputeDatumContextColours();
  HRESULT RecomputeGP();
  HRESULT LoadDefaultsAndUpgradeVisu();
  void ClearMigrationData();

  std::unique_ptr<QORBrpBucketTable> featureScopes_;
  std::unique_ptr<QORBrpBucketTable> masterScopes_;
  QORBrpGraph* graph_ = nullptr;
  QORListPtrQORBrpScope scopes_;
  QORListValQORBaseUnknown_var features_;
  QORListValQORBaseUnknown_var masters_;
  QORListValQORBaseUnknown_var datumMasters_;
  /// Held weakly: the part owns this extension.
  QORWeakRef<QORISpecObject> part_;
};
