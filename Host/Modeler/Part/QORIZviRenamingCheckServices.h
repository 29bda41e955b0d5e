#pragma once
// The renaming rules of a part: whether a feature may take a name, and which name it should take instead.

#include "Host/Features/QORISpecObject.h"
#include "Host/Visualization/QORPathElement.h"

class QORIZviRenamingCheckServices : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviRenamingCheckServices);

 public:
  /// How pasted features are renamed: 0 not at all, 1 one by one, 2 in one batch.
  virtual int GetRenamingLevel() = 0;
  /// S_OK when `feature` may be called `proposal`; S_FALSE with the name it should take in `name`, which is
  /// empty when the rules have none to offer; E_FAIL when the feature is not of the part's container.
  virtual HRESULT CheckNameProposalForFeature(const QORISpecObject_var& feature, const QORUnicodeString& proposal,
                                              QORUnicodeString& name) = 0;
  /// 1 with the name the leaf of the path should take in `name`, in place of `name`; 0 when it may keep it.
  virtual int CheckNameProposalForPath(const QORPathElement* path, QORUnicodeString& name) = 0;
  /// The same for each path with the name at the same position: one result per path, and each name of a
  /// result 1 replaced by the one to take.
  virtual HRESULT CheckNameProposalsForPaths(const QORListValQORPathElement_var& paths,
                                             QORListValQORUnicodeString& names, QORRawCollint& results) = 0;
};
using QORIZviRenamingCheckServices_var = QORHandle<QORIZviRenamingCheckServices>;
