#pragma once
// A propagation: the rule by which a super B-rep feature widens its initial cells (none, to the cells around
// them, or to their tangency closure). It is aggregated under its super B-rep feature and asks it for the
// initial cells, the body and the B-reps; its type name is its journaling name.

#include "Host/Kernel/QORBody.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Naming/QORNamingReference.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"

class QORBrpScope;
class QORIMfPropagation;
using QORIMfPropagation_var = QORHandle<QORIMfPropagation>;

/// The resolution mode passed through to the super B-rep feature's resolution.
using QORMfResolution = int;

class QORIMfPropagation : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMfPropagation);

 public:
  virtual void Init() = 0;
  /// The super B-rep feature's count of initial B-reps.
  virtual int GetNbInits() = 0;
  /// The cells of the initial B-rep at `index` in the scope, into `cells`; their count.
  virtual int GetCells(int index, QORBrpScope* scope, QORListValQORBaseUnknown_var& cells) = 0;
  virtual QORBody_var GetBody(QORBrpScope* scope) = 0;
  /// The initial cells resolved without propagation, into `cells`; their count.
  virtual int ResolveInitialCells(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells,
                                  QORMfResolution resolution) = 0;
  virtual QORIMfBRep_var GetInitialBRep() = 0;
  /// The naming reference of the propagation's kind.
  virtual QORNamingReference_var GetNamingReference() = 0;
  /// 1 when the other propagation is of the same kind, whatever its super B-rep feature.
  virtual int IsSame(const QORIMfPropagation_var& other) = 0;
  /// The kind's name, which is also the type name that its factory makes it from.
  virtual QORUnicodeString GetJournalingName() = 0;
  virtual int IsSolvable(QORBrpScope* scope, QORMfResolution resolution) = 0;
  /// The propagated cells, into `cells`.
  virtual void Resolve(QORBrpScope* scope, QORListValQORBaseUnknown_var& cells, QORMfResolution resolution) = 0;
  virtual void ResolveSecondaryInits(QORBrpScope* scope, const QORListValQORBaseUnknown_var& inputs,
                                     QORListValQORBaseUnknown_var& cells, QORMfResolution resolution) = 0;
  virtual void ResolveSecours(QORBrpScope* scope, const QORListValQORBaseUnknown_var& inputs,
                              QORListValQORBaseUnknown_var& cells, QORMfResolution resolution) = 0;
};
