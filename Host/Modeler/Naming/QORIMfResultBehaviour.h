#pragma once
// How a feature's result behaves for the naming: whether it has a naming scope or a bridge, how face keywords
// of its kind translate into modeler codes, which key a naming node carries, how an extended label is built,
// and which features stand behind it. Each query fails when the feature has nothing to say, and the caller
// then keeps its own answer.

#include "Host/Features/QORISpecObject.h"
#include "Host/Naming/QORBrpObject.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

class QORIMfResultBehaviour : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfResultBehaviour);

 public:
  /// 1 in `bridge` when the feature's datum keeps a bridge.
  virtual HRESULT HasBridge(int& bridge) = 0;
  /// The face keyword of a modeler code for the feature's kind.
  virtual HRESULT SyntaxeFsur(QORString code, QORUnicodeString& keyword) = 0;
  /// The modeler code of a face keyword for the feature's kind.
  virtual HRESULT SyntaxeFsur(const QORUnicodeString& keyword, QORString& code) = 0;
  /// The keyword that a naming node of the feature carries.
  virtual HRESULT GetKey(QORBrpObject* node, QORUnicodeString& key) = 0;
  /// The nodes of the feature's scope that carry the same key as `node`, appended to `nodes`.
  virtual HRESULT GetSimilarKeyNodes(QORBrpObject* node, QORListPtrQORBrpObject& nodes) = 0;
  /// The extended label that the parallel lists name; `kind` receives the dimension it names.
  virtual HRESULT CreateGNExtendedLabel(const QORListValQORISpecObject_var& features,
                                        const QORListValQORUnicodeString& keys,
                                        const QORListValQORISpecObject_var& generating, int& kind,
                                        QORUnicodeString& label) = 0;
  /// The nodes that `node` comes from.
  virtual HRESULT GetAncestorsNodes(QORBrpObject* node, QORListPtrQORBrpObject& ancestors) = 0;
  /// The features that the result comes from.
  virtual HRESULT GetAncestorsFeatures(QORListValQORISpecObject_var& ancestors) = 0;
  /// The feature that holds the algorithm configuration of the result.
  virtual HRESULT GetAlgoConfigHolder(QORISpecObject_var& holder) = 0;
  /// Whether the feature has a naming scope of its own, as IsElemWithScope codes it.
  virtual HRESULT HasScope(int& scope) = 0;
  /// Whether a slave of this master feature has a naming scope of its own.
  virtual HRESULT HasScopeFromSlave(const QORISpecObject_var& slave, int& scope) = 0;
  /// Whether a feature shown through this one has a naming scope of its own.
  virtual HRESULT HasScopeFromVisibleChild(const QORISpecObject_var& child, int& scope) = 0;
  /// Whether a search in the result's scope must go through all its nodes (`all` non-zero).
  virtual HRESULT SearchWithAllNodes(int& all) = 0;
  /// The feature that the result operates on.
  virtual HRESULT GetOperatedFeature(QORISpecObject_var& feature) = 0;
  /// The feature that stands as the initial feature of what this result names.
  virtual HRESULT GetValidInitialFeature(QORISpecObject_var& feature) = 0;
  /// The feature that this result exposes to the features that point at it.
  virtual HRESULT GetExposedFeature(QORISpecObject_var& feature) = 0;
  /// The feature that stands for this master's result; success without a feature when none does.
  virtual HRESULT GetResultFeature(QORISpecObject_var& feature) = 0;
  /// Whether the result carries cells of its own (`modified` non-zero) or only passes on its inputs'.
  virtual HRESULT GetModificationStatus(int& modified) = 0;
};
using QORIMfResultBehaviour_var = QORHandle<QORIMfResultBehaviour>;
