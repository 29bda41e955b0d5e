#pragma once
// Keeps the colour and attribute B-rep features of the part on faces that still exist.

#include "Host/Features/QORISpecObject.h"

class QORBrpBucketTable;
class QORBrpGraph;
class QORBrpObject;
class QORBrpScope;

class QORZvrBRepAttributeServices {
 public:
  /// Removes the colour and attribute features of `feature` whose face is gone.
  static HRESULT Clean_FB_on_Feature(const QORISpecObject_var& feature, int mode, int noCheck);
  /// S_OK for an import without link, S_FALSE otherwise.
  static HRESULT IsImportWithoutLink(const QORBaseUnknown_var& feature);
  /// Kind 0 removes the node's colour visu attribute, kind 1 its opacity visu attribute (or resets it to
  /// the default colour when its scope still carries a visual property).
  static HRESULT RemoveGNColorOnNode(QORBrpObject* node, int kind, int option);

  /// Whether the colours and attributes of a copied scope must be synchronised: `need` 1 when they must.
  /// `sortedGraph`, when given, is the graph whose order of scopes serves the decision.
  static HRESULT IsSynchronizationNecessary(QORBrpScope* scope, int mode, int& need, int& flag, int option,
                                            QORBrpBucketTable* buckets, QORBrpGraph* sortedGraph);
  /// Synchronises the colours and attributes of a pasted scope with those of the scope it was copied from.
  static HRESULT SynchroAttributesOnCopyPaste(QORBrpScope* source, QORBrpScope* target, int priorityLevel, int first,
                                              int second);
};
