#pragma once
// A mechanical feature's place in the part: its father and the chain of fathers, its neighbours in the
// father's feature list, insertion and change of father, its parents and children, its family and path.

#include <memory>

#include "Host/Features/QORISpecObject.h"
#include "Host/Runtime/QORList.h"
#include "Host/Runtime/QORString.h"
#include "Host/Visualization/QORPathElement.h"

class QORIMechanicalFeature;
using QORIMechanicalFeature_var = QORHandle<QORIMechanicalFeature>;

class QORIMechanicalFeature : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIMechanicalFeature);

 public:
  /// The next and previous mechanical feature in the father's list; empty at the ends.
  virtual QORIMechanicalFeature_var GetNext() = 0;
  virtual QORIMechanicalFeature_var GetPrevious() = 0;
  /// Places the feature right after `target`, in the target's father.
  virtual void InsertAfter(QORIMechanicalFeature_var target) = 0;
  /// The father when it is a mechanical feature; empty otherwise.
  virtual QORIMechanicalFeature_var GetMechanicalFather() = 0;
  /// The fathers from the nearest up to the first whose father is no mechanical feature.
  virtual QORListValQORISpecObject_var ListMechanicalFathers() = 0;
  /// Moves the feature into the "_FtrList" of `newFather`: S_OK when it is there afterwards, E_FAIL when
  /// the aggregation rules refuse.
  virtual HRESULT ChangeMechanicalFather(QORIMechanicalFeature_var newFather) = 0;
  virtual void SearchByName(const QORUnicodeString& name, QORListValQORISpecObject_var& found) = 0;
  /// Parents and children answering the interface of that name.
  virtual void AnalyseParents(const char* interfaceName, QORListValQORBaseUnknown_var& parents) = 0;
  virtual void AnalyseChildren(const char* interfaceName, QORListValQORBaseUnknown_var& children) = 0;
  virtual void AnalyseDirectParents(const char* interfaceName, QORListValQORBaseUnknown_var& parents) = 0;
  virtual void AnalyseDirectChildren(const char* interfaceName, QORListValQORBaseUnknown_var& children) = 0;
  /// Of `elements`, the ones that come last (first) in the part's order.
  virtual std::unique_ptr<QORListValQORISpecObject_var> GetLastParents(
      const char* name, const QORListValQORBaseUnknown_var& elements) = 0;
  virtual std::unique_ptr<QORListValQORISpecObject_var> GetFirstChildren(
      const char* name, const QORListValQORBaseUnknown_var& elements) = 0;
  virtual void Analyse(const char* name, QORListValQORBaseUnknown_var& found, int option) = 0;
  virtual void Analyse(const char* name, QORListValQORBaseUnknown_var& found, int option, int secondOption) = 0;
  virtual QORListValQORISpecObject_var ListParents() = 0;
  virtual QORListValQORISpecObject_var ListChildren() = 0;
  /// A selectable path from the part to the feature (to `object` below it when given), under `context`.
  virtual QORPathElement_var BuildPathElement(QORPathElement* context, QORBaseUnknown* object) = 0;
  /// Appends every descendant of the feature.
  virtual void GetFamily(QORListValQORISpecObject_var& family) = 0;
  virtual void GetExternalSpecifications(QORListValQORISpecObject_var& features,
                                         QORListValQORISpecObject_var& externals) = 0;
  virtual void ResetAllExternalSpecifications(QORListValQORISpecObject_var& features) = 0;
  /// The part feature of the feature's container; empty when none.
  virtual QORISpecObject_var GetPart() = 0;
};
