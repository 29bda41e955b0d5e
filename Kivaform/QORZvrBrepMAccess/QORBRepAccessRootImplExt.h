#pragma once
// What makes every B-rep access and every geometrical feature something a delegate can stand for: it builds
// its delegates under a resolution contract, and answers what a delegate asks of its target (its cells, its
// kind and dimension, its level, its selector, and the identifier it is stored under).
//
// The identifier of a target under a dynamic contract keeps the #ids of the contract's tool and initial
// levels, so that the delegate finds its resolution level again after a save:
//   {1, tool #id, initial #id, label}, where the plain form is {support #id, label}.

#include "Host/Modeler/Delegation/QORIZviDelegateBuilder.h"
#include "Host/Modeler/Delegation/QORIZvrDelegateTarget.h"
#include "Host/Runtime/QORMetaClass.h"

class QORBRepAccessRootImplExt : public QORIZviDelegateBuilder, public QORIZvrDelegateTarget {
  QOR_CLASS(QORBRepAccessRootImplExt);

 public:
  /// Kinds of target, as GetTargetType answers them.
  enum TargetKind : int { NoTarget = 0, FeatureTarget = 1, BRepAccessTarget = 2 };

  // QORIZviDelegateBuilder.
  /// The delegate of the delegate factory, registered in the container's delegate manager; S_OK, with no
  /// delegate when the factory cannot be had or makes none.
  HRESULT CreateDelegate(QORIZviContract_var contract, QORIZviDelegateObject_var& delegate) override;
  HRESULT GetDelegates(const QORListPtrQORIZviContract& contracts, QORListPtrQORIZviDelegateObject& delegates) override;
  /// As CreateDelegate, but always a new delegate that no manager knows.
  HRESULT CreateIntraPartDelegate(QORIZviContract_var contract, QORIZviDelegateObject_var& delegate);

  // QORIZvrDelegateTarget.
  HRESULT GetTargetCells(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells) override;
  HRESULT GetTargetType(int& kind) override;
  /// Volumes and domains leave both outputs as they are; an undetermined element gives -1 and E_FAIL.
  HRESULT GetTargetDimension(int& dimension, int& category) override;
  HRESULT GetTargetSpecFromSelector(QORISpecObject_var& spec, QORBaseUnknown_var context) override;
  /// The access itself without contract or under a static one; under a dynamic one, the access as the
  /// selecting contract it turns into formats it.
  HRESULT GetFormattedBRepAccess(QORIZviContract_var contract, QORIBRepAccess_var& access) override;
  HRESULT GetTargetSpecLevel(QORDocument* document, QORZvrSpecLevel& level,
                             QORListPtrQORBrpObject& startObjects) override;
  HRESULT GetTargetIdentifier(QORIZviContract_var contract, _SEQUENCE_octet& identifier) override;
  HRESULT GetTargetSelector(QORReportSelect_var& selector) override;
  /// Not answered here: E_NOTIMPL.
  HRESULT GetTargetReferenceObject(QORBaseUnknown_var& object) override;

 private:
  HRESULT CreateDelegateThroughFactory(const QORIZviContract_var& contract, QORIZviDelegateObject_var& delegate,
                                       int noManager);
  /// The dynamic form of an access's identifier under the contract; E_FAIL when the contract cannot give it.
  static HRESULT ApplyDynamicForm(const QORIZviContract_var& contract, _SEQUENCE_octet& identifier);
  QORBaseUnknown_var Target() const;
  TargetKind KindOf() const;
};
